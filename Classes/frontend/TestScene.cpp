/*
 * Walks a marker over a tile map while an arrow is held, and slides the map to follow it. Touches
 * only set a speed and a facing; update_pos applies the speed each frame. Another per-frame task
 * places the map: camera_run_schedule jumps to the wanted x, while fix_camera_logic eases there
 * after a turn and then hands back.
 */
#include "frontend/TestScene.h"

#include <algorithm>
#include <utility>

#include "core/GameHelper.h"
#include "engine/base/Log.h"
#include "frontend/Pictures.h"

using namespace engine;

namespace {
// The easing step must stay above the walking speed: a marker walking on moves the target 5 pixels
// a frame, so the map gains only 1.
constexpr int kWalkSpeed = 5, kEasingStep = 6;  // pixels per frame
}

bool TestScene::init() {
    m_pMap = add(TileMap::create("map/1_1.tmx"));
    const Rect start = GameHelper::getInstance()
                           ->getTiledMapUtils()
                           ->requireObjectRect(m_pMap, "Role", "role_star")
                           .value_or(Rect{});
    m_pMarker = m_pMap->addAt(Sprite::fromFile(kPlaceholder), {start.midX(), start.bottom()});
    camera_run_logic();

    m_pLeftArrow = addAt(Sprite::fromFile("img/left_arrow.png"), {100, 100});
    m_pRightArrow = addAt(Sprite::fromFile("img/right_arrow.png"), {400, 100});
    listen(TouchBatchListener{[this](TouchPhase phase, const Touches& touches) {
        switch (phase) {
            case TouchPhase::Began: return touches_began(touches);
            case TouchPhase::Moved: return touches_moved(touches);
            default: return touches_ended(touches);
        }
    }});
    everyFrame<&TestScene::update_pos>();
    everyFrame<&TestScene::camera_run_schedule>();
    return true;
}

void TestScene::touches_began(const Touches& touches) {
    for (const Touch& touch : touches) {
        // The first finger on an arrow owns it, and others are ignored until that one lifts.
        if (i_arrowTouch != kNoTouch || !hold_arrow_at(touch)) continue;
        logDebug("%s", m_facing == FACE_LEFT ? "左按钮被点击" : "右按钮被点击");
    }
}

void TestScene::touches_moved(const Touches& touches) {
    for (const Touch& touch : touches) {
        if (touch.id == i_arrowTouch) hold_arrow_at(touch);
    }
}

void TestScene::touches_ended(const Touches& touches) {
    if (std::ranges::count(touches, i_arrowTouch, &Touch::id) == 0) return;
    i_speed = 0;
    i_arrowTouch = kNoTouch;
}

bool TestScene::hold_arrow_at(const Touch& touch) {
    const bool isLeft = m_pLeftArrow->covers(touch.location);
    if (!isLeft && !m_pRightArrow->covers(touch.location)) return false;
    i_arrowTouch = touch.id;
    i_speed = isLeft ? -kWalkSpeed : kWalkSpeed;
    m_facing = isLeft ? FACE_LEFT : FACE_RIGHT;
    // The exchange stores the new facing and yields the old one, so a finger moving about on the
    // same arrow starts no easing.
    if (std::exchange(m_previousFacing, m_facing) != m_facing) do_fix_camera_if_needed();
    return true;
}

void TestScene::update_pos(float) { m_pMarker->setX(m_pMarker->x() + static_cast<float>(i_speed)); }

void TestScene::camera_run_schedule(float) { camera_run_logic(); }

void TestScene::camera_run_logic() { m_pMap->setX(getShouldRolePosInCamera()); }

// On an 800 pixel screen a 40 pixel marker facing right belongs at 380. With the marker at 1000
// the map goes to 380 - 1000 = -620; with it at 100 the max picks 380, and the map stays at 0.
float TestScene::getShouldRolePosInCamera() const {
    const float onScreen = (width() - sign_of(m_facing) * m_pMarker->width()) / 2;
    const float onMap = std::min(std::max(m_pMarker->x(), onScreen), m_pMap->width() - width() / 2);
    return onScreen - onMap;
}

bool TestScene::isNeedFixCamera() const { return m_pMarker->x() > width() / 2; }

void TestScene::do_fix_camera_if_needed() {
    if (!isNeedFixCamera()) {
        logDebug("不需要修复镜头");
        return;
    }
    logDebug("可以修复镜头");
    cancel<&TestScene::camera_run_schedule>();
    everyFrame<&TestScene::fix_camera_logic>();
}

void TestScene::fix_camera_logic(float) {
    // Whole pixels let the two become equal: a gap of 20 closes by 6, 6, 6 and 2, and the frame
    // after that resumes following.
    const int start = static_cast<int>(m_pMap->x());
    const int end = static_cast<int>(getShouldRolePosInCamera());
    logDebug("startX : %i === endX : %i", start, end);
    m_pMap->setX(static_cast<float>(start + std::clamp(end - start, -kEasingStep, kEasingStep)));
    if (start != end) return;
    logDebug("起始点坐标距离小等于2");
    cancel<&TestScene::fix_camera_logic>();
    everyFrame<&TestScene::camera_run_schedule>();
}
