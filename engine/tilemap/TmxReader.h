// Reads a map file: its tilesets, its visible tile layers and its objects.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/TileMap.h"

namespace engine {

struct MapContent {
    TileGrid grid;
    std::vector<ObjectGroup> groups;
};

// Nothing, and one error line, when the map or a file that it refers to is missing or malformed.
std::optional<MapContent> readTmx(const std::string& path);

}  // namespace engine
