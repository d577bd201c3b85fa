// Stands between any two scenes: shows a picture, loads the destination's sprite sheets and opens
// it. Whether a GameScene is a level or the shop is up to the flags in core/CacheKeys.h.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class GameSplashScene : public engine::Layer {
public:
    enum TO_PLACE_ENUM : int {
        TO_PLACE_GAME_FROM_ENTRY,  // shows the help picture, and waits for a tap
        TO_PLACE_ENTRY,
        TO_PLACE_SHOP,
        TO_PLACE_GAME_FROM_SHOP,
    };

    static engine::Handle<engine::Scene> createScene(TO_PLACE_ENUM place) {
        return engine::Scene::holding(createSplash(place));
    }
    static engine::Handle<GameSplashScene> createSplash(TO_PLACE_ENUM place) {
        return engine::make<GameSplashScene>(place);
    }
    explicit GameSplashScene(TO_PLACE_ENUM place);
    ~GameSplashScene() override;
    bool init() override;

private:
    void onEnter() override;

    bool waitsForTap() const { return m_place == TO_PLACE_GAME_FROM_ENTRY; }
    engine::Handle<engine::Sprite> getUserGuideLoadingTextSprite() const;
    // Also adds the background that goes under it.
    engine::Handle<engine::Sprite> getNormalLoadingTextSprite();

    void loading_plist_logic();
    void loading_plist_callback();
    void invite_tap();
    bool touch_began(const engine::Touch& touch);
    void scene_change_logic();

    TO_PLACE_ENUM m_place;
    bool b_isLoaded = false, b_isLeaving = false;
};
