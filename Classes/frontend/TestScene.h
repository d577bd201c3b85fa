// A development scene that nothing in the game opens: a workbench for the camera and the arrows,
// with a marker in place of the hunter.
#pragma once

#include "actors/ActorTypes.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"

class TestScene : public engine::Layer {
public:
    static engine::Handle<engine::Scene> createScene() { return engine::Scene::holding(create()); }
    static engine::Handle<TestScene> create() { return engine::make<TestScene>(); }
    bool init() override;

private:
    static constexpr int kNoTouch = -1;

    void touches_began(const engine::Touches& touches);
    void touches_moved(const engine::Touches& touches);
    void touches_ended(const engine::Touches& touches);
    // Holds the arrow under the touch; false when there is none.
    bool hold_arrow_at(const engine::Touch& touch);
    void update_pos(float);

    void camera_run_schedule(float);
    void camera_run_logic();
    // The map's x at which the marker stands where the camera wants it.
    float getShouldRolePosInCamera() const;
    bool isNeedFixCamera() const;
    // After a turn the camera eases over to the new side, instead of jumping.
    void do_fix_camera_if_needed();
    void fix_camera_logic(float);

    FACE_DIRECTION m_facing = FACE_RIGHT, m_previousFacing = FACE_RIGHT;
    int i_speed = 0;  // pixels per frame
    engine::Sprite* m_pMarker = nullptr;
    engine::Sprite* m_pLeftArrow = nullptr;
    engine::Sprite* m_pRightArrow = nullptr;
    int i_arrowTouch = kNoTouch;
    engine::TileMap* m_pMap = nullptr;
};
