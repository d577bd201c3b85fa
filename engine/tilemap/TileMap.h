// An orthogonal TMX map with CSV layers. Its size is the map's in pixels, its origin the lower left
// corner, and its children are drawn over its tiles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TileGrid.h"

namespace engine {

struct ObjectGroup {
    std::string name;
    // In file order. Each has "name", "x", "y", "width" and "height", with (x, y) its lower left
    // corner and y upward, and its own properties.
    std::vector<ValueMap> objects;

    // The first of that name, or null.
    const ValueMap* object(std::string_view objectName) const;
};

class TileMap : public Node {
public:
    // Never null: a map that cannot be read is logged and empty.
    static Handle<TileMap> create(const std::string& path);

    const std::string& path() const { return path_; }
    // Null when the map has no such group.
    const ObjectGroup* group(std::string_view name) const;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::string path_;
    TileGrid grid_;
    std::vector<ObjectGroup> groups_;
};

}  // namespace engine
