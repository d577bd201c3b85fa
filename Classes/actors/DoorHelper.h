// Builds a map's houses from its object groups "house" and "doors", and finds the door under a
// touch.
#pragma once

#include <vector>

#include "actors/Door.h"
#include "engine/tilemap/TileMap.h"

struct CreateDoorInfo {
    Role* pRole = nullptr;
    GiftDelegate* pGiftDelegate = nullptr;
    engine::TileMap* pTiledMap = nullptr;
};

class DoorHelper {
public:
    explicit DoorHelper(const CreateDoorInfo& info) : m_info(info) {}

    // Adds the doors to the map and to the list; false when the map has no houses.
    bool createDoors(std::vector<Door*>& doors, bool isClosed);
    void setDoorsClickRectBox(const std::vector<Door*>& doors);

    // The first door that is under the map point and has the hunter standing in front of it.
    Door* isTouchClickedDoor(const std::vector<Door*>& doors, engine::Vec2 point) const;

private:
    CreateDoorInfo m_info;
};
