/*
 * Turns throws of the dice into touch events for the running scene. A target is chosen first, from
 * the nodes on screen, the level's controls or a bare point, and is then sent to the director in a
 * batch of touches. Fingers that stay down are kept in fingers_, so that a later move or lift
 * carries the id its finger began with.
 */
#include "monkey/Hand.h"

#include <algorithm>

#include "actors/Door.h"
#include "actors/Role.h"
#include "engine/ui/Menu.h"
#include "level/GameScene.h"
#include "monkey/Rules.h"
#include "shop/ShopProductSprite.h"

using namespace engine;

namespace {

constexpr std::size_t kFingers = 5;

bool isOnScreen(const Node& node) {
    return node.isShown() && Rect::of(windowSize()).contains(Game::centreOf(node));
}

// Goes on to the children even where the node itself is hidden or off screen, and lists a parent
// before its children.
template <class T>
void collect(Node& node, std::vector<Node*>& found) {
    if (dynamic_cast<T*>(&node) && isOnScreen(node)) found.push_back(&node);
    for (const Handle<Node>& child : node.children()) collect<T>(*child, found);
}

template <class T>
std::vector<Node*> onScreen(Node& root) {
    std::vector<Node*> found;
    collect<T>(root, found);
    return found;
}

}  // namespace

Vec2 Hand::anywhere() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and a seed could otherwise give different points with different compilers.
    const float across = static_cast<float>(dice_.below(1000)) / 1000;
    return windowSize().at(across, static_cast<float>(dice_.below(1000)) / 1000);
}

Vec2 Hand::oneOf(const std::vector<Node*>& nodes) {
    return nodes.empty() ? anywhere() : Game::centreOf(*dice_.pick(nodes));
}

// Needs a level to be running, as it goes through the level's scene without a check.
Vec2 Hand::pointOf(Game::Control control) const {
    return game_.scene()->childOfType<ControlLayer>()->getControlBox(control).centre();
}

Vec2 Hand::buttonIn(Node& root) {
    std::vector<Node*> buttons = onScreen<MenuItem>(root);
    // The way out to the menu is rarely taken, or few levels would be played to their end.
    if (!dice_.oneIn(12)) {
        std::erase_if(buttons, [](const Node* button) {
            return static_cast<const MenuItem*>(button)->picture()->pictureName() ==
                   "menu_text.png";
        });
    }
    return oneOf(buttons);
}

Vec2 Hand::someButton() {
    const std::vector<Node*> open = openLayers();
    return buttonIn(open.empty() ? *director().runningScene() : *open.back());
}

Vec2 Hand::someTarget() {
    Node& scene = *director().runningScene();
    // Of ten throws, 0 is any point, 1 a button of the scene and 2 to 3 a button on top; 4 to 7
    // are the controls and 8 to 9 the hunter or a product. Outside a level, 2 to 9 all give a
    // button.
    const int choice = dice_.below(10);
    if (choice < 1) return anywhere();
    if (choice < 2) return buttonIn(scene);  // covered ones too
    if (choice < 4 || !game_.scene()) return someButton();
    // The pause panel's way out lies over the arrows.
    if (choice < 8 && game_.scene()->isPaused() && !dice_.oneIn(12)) return someButton();
    if (choice < 8) return pointOf(static_cast<Game::Control>(dice_.below(4)));
    if (!isShop(game_)) return Game::centreOf(*game_.role());  // a door, if he stands at one
    return oneOf(onScreen<SHOP_PRODUCT_NS::ShopProductSprite>(scene));
}

// A phone gives a new finger the lowest id that is free.
Touch Hand::add(Vec2 point) {
    // With ids 0 and 2 down, the new finger gets 1.
    int id = 0;
    while (std::ranges::count(fingers_, id, &Touch::id) > 0) ++id;
    return fingers_.emplace_back(Touch{id, point});
}

void Hand::land() {
    Touches batch;
    while (fingers_.size() < kFingers && (batch.empty() || dice_.oneIn(3))) {
        // A twin lands on the very spot of the finger before it, in the same event.
        const bool isTwin = !batch.empty() && dice_.oneIn(3);
        batch.push_back(add(isTwin ? batch.back().location : someTarget()));
    }
    director().touch(TouchPhase::Began, batch);
}

void Hand::slide() {
    Touches batch;
    // By reference, so that the finger is later lifted from where it slid to.
    for (Touch& finger : fingers_) {
        if (dice_.oneIn(2)) continue;
        finger.location = someTarget();
        batch.push_back(finger);
    }
    director().touch(TouchPhase::Moved, batch);
}

// Never three at once: the controls ignore such a batch by design, and would stay held.
void Hand::lift() {
    Touches batch;
    for (int count = 1 + dice_.below(2); count > 0 && !fingers_.empty(); --count) {
        const auto finger = fingers_.begin() + dice_.below(fingers_.size());
        // Copied before the erase, which invalidates the iterator.
        batch.push_back(*finger);
        fingers_.erase(finger);
    }
    director().touch(dice_.oneIn(6) ? TouchPhase::Cancelled : TouchPhase::Ended, batch);
}

void Hand::liftAll() {
    while (!fingers_.empty()) lift();
}

void Hand::tap(Vec2 point) {
    const Touch finger = add(point);
    // The finger is forgotten at once; adding it just found a free id, so a tap works beside held
    // fingers.
    fingers_.pop_back();
    director().touch(TouchPhase::Began, {finger});
    director().touch(TouchPhase::Ended, {finger});
}

void Hand::hold(Game::Control control) {
    const Vec2 point = pointOf(control);
    // Finds a finger by its exact point, so one that has slid elsewhere is left alone.
    const auto earlier = std::ranges::find(fingers_, point, &Touch::location);
    if (earlier != fingers_.end()) {
        director().touch(TouchPhase::Ended, {*earlier});
        fingers_.erase(earlier);
    }
    director().touch(TouchPhase::Began, {add(point)});
}
