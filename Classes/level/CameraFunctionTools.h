// The camera: slides the maps sideways under the screen so that the hunter stands a little behind
// its middle, whichever way he faces, and eases them over when he turns.
#pragma once

#include "engine/tilemap/TileMap.h"

class Role;

class CameraFunctionTools {
public:
    // The shop has no background map.
    CameraFunctionTools(engine::TileMap* gameMap, engine::TileMap* backgroundMap, const Role* role);

    engine::Size getMapSize() const { return m_pGameMap->size(); }

    // Follows, once a frame.
    void handle_camera_move_logic() { place_maps(getFollowX()); }

    // Whether a turn needs easing: near the left end both facings give the same view.
    bool isNeedFixCamera() const;
    // Where following would put the maps now.
    int getShouldRolePosInCamera() const { return static_cast<int>(getFollowX()); }
    // One frame of easing; true when the maps have arrived.
    bool camera_fix_move_logic();

    // Whether the hunter is on the map's last stretch.
    bool isRoleEnterGameCompleteZone() const;

private:
    float getFollowX() const;
    void place_maps(float x);

    engine::TileMap* m_pGameMap;
    engine::TileMap* m_pBackgroundMap;
    const Role* m_pRole;
    float f_windowWidth;
};
