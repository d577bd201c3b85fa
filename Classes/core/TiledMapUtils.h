// Look-ups on tile maps.
#pragma once

#include <optional>
#include <string>

#include "engine/tilemap/TileMap.h"

class TiledMapUtils {
public:
    // Null when the map has no such group.
    const engine::ObjectGroup* getObjectsGroup(const engine::TileMap* map, const char* name) const;
    // For what a map ought to have: these two log what is missing.
    const engine::ObjectGroup* requireObjectsGroup(const engine::TileMap* map,
                                                   const char* name) const;
    std::optional<engine::Rect> requireObjectRect(const engine::TileMap* map, const char* group,
                                                  const char* object) const;

    // Maps scroll only sideways.
    engine::Vec2 convertScreenPointToMapPoint(const engine::TileMap* map, engine::Vec2 point) const;

    engine::Handle<engine::TileMap> getTiledMapByName(const std::string& file) const;
};
