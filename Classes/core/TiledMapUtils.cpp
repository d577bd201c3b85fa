/*
 * Looks up groups and objects on a tile map and converts points to its coordinates. It holds no
 * state; the require methods build on the plain look-up and add a log entry for what is missing.
 */
#include "core/TiledMapUtils.h"

#include "core/GameHelper.h"
#include "engine/base/Log.h"

using namespace engine;

const ObjectGroup* TiledMapUtils::getObjectsGroup(const TileMap* map, const char* name) const {
    return map->group(name);
}

const ObjectGroup* TiledMapUtils::requireObjectsGroup(const TileMap* map, const char* name) const {
    const ObjectGroup* group = getObjectsGroup(map, name);
    if (!group) logError("%s has no object group \"%s\"", map->path().c_str(), name);
    return group;
}

std::optional<Rect> TiledMapUtils::requireObjectRect(const TileMap* map, const char* group,
                                                     const char* object) const {
    // A missing group has been logged by this call already, so the next line returns without a
    // second message.
    const ObjectGroup* objects = requireObjectsGroup(map, group);
    if (!objects) return std::nullopt;
    if (const ValueMap* found = objects->object(object))
        return GameHelper::getRectFromValue(*found);
    logError("%s has no object \"%s\" in the group \"%s\"", map->path().c_str(), object, group);
    return std::nullopt;
}

Vec2 TiledMapUtils::convertScreenPointToMapPoint(const TileMap* map, Vec2 point) const {
    // With the map scrolled to x -200, a screen point at x 300 lies at 500 on the map.
    return {point.x - map->x(), point.y};
}

Handle<TileMap> TiledMapUtils::getTiledMapByName(const std::string& file) const {
    return TileMap::create(file);
}
