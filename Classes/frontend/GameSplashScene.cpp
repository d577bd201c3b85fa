#include "frontend/GameSplashScene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/HelperFunction.h"
#include "core/Lettering.h"
#include "core/Plate.h"
#include "core/Random.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextLabel.h"
#include "frontend/EntryScene.h"
#include "frontend/Pictures.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

constexpr char kLoadingSheet[] = "img/loading/loading.plist";
// One of them is shown at random; it says nothing about the level to come.
constexpr std::array kModeWords{"gold_mode_text.png", "hunt_mode_text.png", "survie_mode_text.png"};
constexpr float kLoadingDelay = 1.0f, kFadeSeconds = 0.5f;
// How far the prompt's plate reaches past its words, and how clear of the help cards it stays.
constexpr Vec2 kPlatePadding{22, 8};
constexpr float kCardsClearance = 3;

ActionPtr blink() { return forever(sequence(fadeTo(1.5f, 0), fadeTo(1.5f, 255))); }

struct Destination {
    LOADING_PLIST_SCENE sheets;
    bool isGameScene;  // or else the menu
};

Destination destination_of(GameSplashScene::TO_PLACE_ENUM place) {
    switch (place) {
        case GameSplashScene::TO_PLACE_GAME_FROM_ENTRY: return {LOADING_GAME_FROM_ENTRY, true};
        case GameSplashScene::TO_PLACE_ENTRY: return {LOADING_ENTRY, false};
        case GameSplashScene::TO_PLACE_SHOP: return {LOADING_SHOP, true};
        case GameSplashScene::TO_PLACE_GAME_FROM_SHOP: return {LOADING_GAME_FROM_SHOP, true};
    }
    return {LOADING_GAME_FROM_ENTRY, false};
}

}  // namespace

GameSplashScene::GameSplashScene(TO_PLACE_ENUM place) : m_place(place) {
    frames().addSheet(kLoadingSheet);
}

GameSplashScene::~GameSplashScene() { frames().removeSheet(kLoadingSheet); }

bool GameSplashScene::init() {
    const Sprite* picture =
        add(waitsForTap() ? getUserGuideLoadingTextSprite() : getNormalLoadingTextSprite());
    verify(picture->width() > 0, "Loading Sprite 不能为空");
    listen(TouchListener{.began = [this](const Touch& touch) { return touch_began(touch); }});
    return true;
}

void GameSplashScene::onEnter() {
    Layer::onEnter();
    run(sequence(delay(kLoadingDelay), call([this] { loading_plist_logic(); })));
}

Handle<Sprite> GameSplashScene::getUserGuideLoadingTextSprite() const {
    const auto page = Sprite::fromFile(kGameHelpPage);
    page->setPosition(size().centre());
    page->setScale(kHelpPageScale);
    return page;
}

Handle<Sprite> GameSplashScene::getNormalLoadingTextSprite() {
    addAt(Sprite::fromFile(kMenuBackground), size().centre());
    const auto title = Sprite::fromFrame("loading_title.png");
    title->setPosition(size().at(0.5f, 0.8f));

    const auto mode = Sprite::fromFrame(kModeWords[Random::draw(kModeWords.size())]);
    title->addAt(mode, {title->width() / 2, -mode->height()});

    const auto word = Sprite::fromFrame("loading_text.png");
    const Vec2 corner{width() - 20, word->height() / 2};
    title->addAt(word, title->toParent().inverse().apply(corner), anchors::kBottomRight);
    return title;
}

void GameSplashScene::loading_plist_logic() {
    HELPER_FUNCITON_4_GAME::loadingPlist(destination_of(m_place).sheets,
                                         [this] { loading_plist_callback(); });
}

void GameSplashScene::loading_plist_callback() {
    logDebug("the loading scene's sheets are loaded");
    if (waitsForTap()) {
        invite_tap();
    } else {
        b_isLoaded = true;
        scene_change_logic();
    }
}

void GameSplashScene::invite_tap() {
    TextLabel* label =
        addAt(lettering::label("加载完成,点击屏幕继续", 35), size().at(0.5f, 0.25f), 1);
    // On a plate of its own, so that whatever the help picture shows behind them, the words pulse
    // against the same dark ground. On a short screen the plate hugs them, below the cards.
    const Rect words = label->bounds();
    const float cards = height() / 2 - kHelpCardsBelowCentre * kHelpPageScale;
    const float reach = std::clamp(cards - kCardsClearance - words.top(), 0.0f, kPlatePadding.y);
    Sprite* plate = plate::add(*this);
    plate::cover(*plate, plate::around(words, {kPlatePadding.x, reach}));
    // It blinks with them, so that it is never seen empty.
    plate->setOpacity(0);
    plate->run(sequence(fadeTo(1.0f, 255), blink()));
    label->setOpacity(0);
    label->run(sequence(fadeTo(1.0f, 255), call([this] { b_isLoaded = true; }), blink()));
}

bool GameSplashScene::touch_began(const Touch&) {
    if (waitsForTap() && b_isLoaded) scene_change_logic();
    return true;
}

void GameSplashScene::scene_change_logic() {
    // Two fingers can land in one event, and building a level already counts as starting it.
    if (std::exchange(b_isLeaving, true)) return;
    const Handle<Scene> next =
        destination_of(m_place).isGameScene ? GameScene::createScene() : EntryScene::createScene();
    if (verify(static_cast<bool>(next), "场景不可能为空,请查看原因")) {
        director().replaceScene(next, kFadeSeconds);
    }
}
