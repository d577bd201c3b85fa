/*
 * Reads the running scene and turns it into two things: names for what can be seen, and the first
 * rule that is broken. Both start from openLayers(), which sorts the scene's children into the
 * base and what lies over it. Names come from the run-time type of a node, except that play is
 * told apart by its pictures, texts and map. Nothing is kept between calls, so the rules can be
 * checked after any step.
 */
#include "monkey/Rules.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "actors/Role.h"
#include "core/CacheKeys.h"
#include "core/LocalVaribles.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "level/GameScene.h"
#include "level/PauseLayerInGame.h"
#include "shop/BulletGiftDialog.h"
#include "shop/BuyBulletDialog.h"

using namespace engine;

namespace {

// True if the node is of one of the kinds or derives from one. A null node is of no kind.
template <class... Kinds>
bool isA(const Node* node) {
    return (dynamic_cast<const Kinds*>(node) || ...);
}

// __cxa_demangle allocates the name with malloc, hence std::free as the deleter. The name is
// copied into the result before it is freed.
std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    return name.get();
}

// Special levels show themselves only by what is on screen, so "level" is the answer when no mark
// is found.
std::string kindOfPlay(const Game& game) {
    if (isShop(game)) return "shop";
    if (game.shows("small_dino_head_img.png")) return "hunt level";
    for (const std::string& text : game.texts()) {
        if (text.starts_with("存活时间")) return "survival level";
        if (text.starts_with("奖励时间")) return "gold level";
    }
    return "level";
}

bool isAllPaused(const Node& node, bool paused) {
    return node.isPaused() == paused &&
           std::ranges::all_of(node.children(),
                               [=](const auto& child) { return isAllPaused(*child, paused); });
}

// Needs a play scene. Play must be paused exactly while something is open, except in the shop,
// where only the three kinds named below must pause it. A gift pack over running play thus passes
// in the shop and fails in a level.
std::optional<std::string> brokenPauseRule(const Game& game, const std::vector<Node*>& open) {
    const GameScene& play = *game.scene();
    if (!isAllPaused(play, play.isPaused())) return "only a part of play is paused";
    if (play.isPaused()) {
        if (open.empty()) return "play is paused with nothing open";
    } else if (std::ranges::any_of(open,
                                   isA<PauseLayerInGame, BuyBulletDialog, BulletGiftDialog>) ||
               (!open.empty() && !isShop(game))) {  // the shop's own offers do not pause
        return "play runs under a pop-up";
    }
    return std::nullopt;
}

}  // namespace

// The scene's first child is the base and does not count as open; toasts do not count either. The
// pointers do not own their nodes, so use them before the game takes another step.
std::vector<Node*> openLayers() {
    std::vector<Node*> open;
    const Scene& scene = *director().runningScene();
    for (const Handle<Node>& layer : scene.children()) {
        const bool isBase = layer.get() == scene.children().front().get();
        if (!isBase && !isA<Toast>(layer.get())) open.push_back(layer.get());
        if (auto* pack = layer->childOfType<GiftPackDialog>()) open.push_back(pack);
    }
    return open;
}

bool isShop(const Game& game) {
    // The shop has no far background behind its map.
    return game.scene() && !isA<TileMap>(game.scene()->children()[1].get());
}

std::vector<std::string> sightsOf(const Game& game) {
    std::vector<std::string> sights{
        game.scene() ? kindOfPlay(game) : classOf(*director().runningScene()->children().front())};
    if (GameScene* play = game.scene()) {
        // Must come before anything else is added, while the front is still the kind of play:
        // "shop" gives "end of shop".
        if (play->isGameCompleted()) sights.push_back("end of " + sights.front());
        if (game.role()->getIsEnterHouse()) sights.push_back("house");
    }
    for (const Node* layer : openLayers()) sights.push_back(classOf(*layer));
    return sights;
}

std::optional<std::string> brokenRule(const Game& game) {
    if (game.log.hasErrors()) return "an error was logged";
    if (game.gold() < 0) return format("the gold is %d", game.gold());

    const std::vector<Node*> open = openLayers();
    for (const Node* layer : open) {
        // Each layer is its own twin, so a count of 1 is normal and 2 means a second one of
        // exactly the same class.
        const auto isTwin = [&](const Node* other) { return typeid(*other) == typeid(*layer); };
        if (std::ranges::count_if(open, isTwin) > 1) return classOf(*layer) + " is open twice";
    }
    // The game's own count must match the dialogs on stage in both directions. A host with its
    // gift pack open counts as 2.
    const int counted = LocalVaribles::getInstance()->getInt(CacheKey::kOpenDialogs);
    if (counted != std::ranges::count_if(open, isA<GiftPackDialog, OfferListDialog>)) {
        return format("%d purchase dialogs are counted open", counted);
    }
    return game.scene() ? brokenPauseRule(game, open) : std::nullopt;
}
