/*
 * Puts a map read from a TMX file into the scene as a node. Reading happens once, in create, which
 * moves the grid and the object groups into the node; drawing goes to the grid, and the searches
 * return pointers into the node's own vectors, so they must not outlive it.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/tilemap/TmxReader.h"

namespace engine {

const ValueMap* ObjectGroup::object(std::string_view objectName) const {
    const auto found = std::ranges::find_if(objects, [objectName](const ValueMap& candidate) {
        return member(candidate, "name").asString() == objectName;
    });
    return found == objects.end() ? nullptr : &*found;
}

Handle<TileMap> TileMap::create(const std::string& path) {
    auto map = make<TileMap>();
    map->path_ = path;
    // On failure the grid keeps no layers, so draw does nothing, and group finds nothing.
    if (std::optional<MapContent> content = readTmx(path)) {
        map->grid_ = std::move(content->grid);
        map->groups_ = std::move(content->groups);
        map->setSize(map->grid_.size());
    }
    return map;
}

const ObjectGroup* TileMap::group(std::string_view name) const {
    const auto found = std::ranges::find(groups_, name, &ObjectGroup::name);
    return found == groups_.end() ? nullptr : &*found;
}

void TileMap::draw(Canvas& canvas, const Transform& toWorld) {
    grid_.draw(canvas, toWorld, color());
}

}  // namespace engine
