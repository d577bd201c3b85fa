/*
 * Turns the map's "house" objects into doors, gives each its doorway from the "doors" objects, and
 * picks the door that a touch means. createDoors has to run first, because the doorways are
 * matched by name against the list that it fills. The list holds bare pointers to nodes on the
 * map, so it must not be used once they are gone.
 */
#include "actors/DoorHelper.h"

#include <algorithm>

#include "actors/Role.h"
#include "core/GameHelper.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

const ObjectGroup* group_of(const TileMap* map, const char* name) {
    return GameHelper::getInstance()->getTiledMapUtils()->requireObjectsGroup(map, name);
}

}  // namespace

bool DoorHelper::createDoors(std::vector<Door*>& doors, bool isClosed) {
    const ObjectGroup* houses = group_of(m_info.pTiledMap, "house");
    // The list is left as it was.
    if (!houses) return false;
    for (const ValueMap& house : houses->objects) {
        const std::string name = member(house, "name").asString();
        const std::string picture = member(house, "house_img").asString();
        const Rect box = GameHelper::getRectFromValue(house);
        logDebug("=====objName====>%s", name.c_str());
        logDebug("x:%f===y:%f === typeString :%s", box.x, box.y, picture.c_str());

        Door* door = m_info.pTiledMap->add(
            Door::createDoor({picture, box.midX(), box.midY(), m_info.pRole, isClosed}));
        door->setGiftDelegate(m_info.pGiftDelegate);
        door->setDoorName(name);
        doors.push_back(door);
    }
    return true;
}

void DoorHelper::setDoorsClickRectBox(const std::vector<Door*>& doors) {
    const ObjectGroup* doorways = group_of(m_info.pTiledMap, "doors");
    if (!doorways) return;
    for (const ValueMap& doorway : doorways->objects) {
        const std::string house = member(doorway, "belong").asString();
        // The first door of that name gets the doorway, so house names have to differ. A doorway
        // whose house is not in the list is passed over.
        const auto door = std::ranges::find(doors, house, &Door::getDoorName);
        if (door == doors.end()) continue;
        logDebug("belong:%s ===  doorName:%s", house.c_str(), (*door)->getDoorName().c_str());
        (*door)->setDoorClickBox(GameHelper::getRectFromValue(doorway));
    }
}

Door* DoorHelper::isTouchClickedDoor(const std::vector<Door*>& doors, Vec2 point) const {
    const float roleX = m_info.pRole->bounds().midX();
    for (Door* door : doors) {
        const Rect box = door->getDoorClickBox();
        // The touch must lie inside the doorway, but of the hunter only the middle's x counts,
        // ends included: a doorway from 100 to 180 accepts him at 180, not at 181.
        if (box.contains(point) && box.left() <= roleX && roleX <= box.right()) return door;
    }
    return nullptr;
}
