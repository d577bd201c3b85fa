/*
 * Derives one x for both maps from the role's place and facing, read afresh on each call.
 * Following jumps to that x, and easing approaches it in steps.
 */
#include "level/CameraFunctionTools.h"

#include <algorithm>
#include <cmath>

#include "actors/Role.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
constexpr float kEaseStep = 8;      // pixels per frame
constexpr float kSnapDistance = 5;  // pixels
}  // namespace

CameraFunctionTools::CameraFunctionTools(TileMap* gameMap, TileMap* backgroundMap, const Role* role)
    : m_pGameMap(gameMap),
      m_pBackgroundMap(backgroundMap),
      m_pRole(role),
      f_windowWidth(windowSize().width) {}

float CameraFunctionTools::getFollowX() const {
    const float halfRole = m_pRole->width() / 2;
    const float onScreen = f_windowWidth / 2 - halfRole * sign_of(m_pRole->getRoleFaceDirection());
    // With a window of 800, a role of 100 facing right and a map of 3000, onScreen is 350 and
    // rightmost 2550, so x stops at -2200, where the map's right edge meets the window's.
    const float rightmost = getMapSize().width - f_windowWidth / 2 - halfRole;
    return onScreen - std::min(std::max(m_pRole->bounds().midX(), onScreen), rightmost);
}

void CameraFunctionTools::place_maps(float x) {
    m_pGameMap->setX(x);
    if (m_pBackgroundMap) m_pBackgroundMap->setX(x);
}

bool CameraFunctionTools::isNeedFixCamera() const {
    return m_pRole->bounds().right() > f_windowWidth / 2;
}

bool CameraFunctionTools::camera_fix_move_logic() {
    const auto target = static_cast<float>(getShouldRolePosInCamera());
    const float distance = target - m_pGameMap->x();
    // A gap of 20 shrinks to 12, then 4, and the third call snaps to the target and reports
    // arrival.
    const bool hasArrived = std::abs(distance) <= kSnapDistance;
    place_maps(hasArrived ? target : m_pGameMap->x() + std::clamp(distance, -kEaseStep, kEaseStep));
    return hasArrived;
}

bool CameraFunctionTools::isRoleEnterGameCompleteZone() const {
    return m_pRole->bounds().right() >= getMapSize().width - 4.5f * m_pRole->width();
}
