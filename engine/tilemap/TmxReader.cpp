/*
 * Turns a TMX file into a grid of tiles and groups of objects. The map's size is read first, then
 * the tilesets fill the table of tiles by number, then the layers are checked against that table,
 * and the objects come last because their y is turned over with the map's height. Each step
 * returns false on the first problem, which drops the whole result. Thanks to these checks,
 * drawing can index cells and tiles without testing them.
 */
#include "engine/tilemap/TmxReader.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Far beyond any real map; they keep a damaged file from overflowing a sum or filling the memory.
constexpr int kMaxLength = 1 << 14, kMaxTileNumber = 1 << 18;

// Returns false so that a caller can log and fail in one statement.
bool refuse(const std::string& path, const char* reason) {
    logError("cannot read %s: %s", path.c_str(), reason);
    return false;
}

bool loadXml(pugi::xml_document& document, const std::string& path) {
    const pugi::xml_parse_result parsed = document.load_file(files().assetPath(path).c_str());
    // The parse result counts as true only when the file was loaded and parsed.
    return parsed || refuse(path, parsed.description());
}

// 0 when it is missing or absurd.
int lengthOf(pugi::xml_node element, const char* name) {
    const int length = element.attribute(name).as_int();
    // 16384 passes; 16385 and negative numbers become 0. With both sides bounded, columns * rows
    // is at most 2^28 and fits an int.
    return length > 0 && length <= kMaxLength ? length : 0;
}

Size tileSizeOf(pugi::xml_node element) {
    return {static_cast<float>(lengthOf(element, "tilewidth")),
            static_cast<float>(lengthOf(element, "tileheight"))};
}

Rect grown(const Rect& rect, float by) {
    // A negative amount shrinks: by -0.5, a 32 by 32 cell at (0, 0) becomes 31 by 31 at (0.5,
    // 0.5).
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// Numbers the tiles of an image from left to right, row after row from the top. An image of 256 by
// 64 with 32-pixel tiles, no margin and number 1 gives 1 to 8 in the first row and 9 to 16 in the
// second.
bool cutTiles(TileGrid& grid, pugi::xml_node tileset, int number, const std::string& path) {
    const std::string image = tileset.child("image").attribute("source").as_string();
    if (image.empty()) return refuse(path, "a tileset has no image");
    // The map's tile size is known to be above zero, so this also ensures that the loops below
    // advance.
    if (tileSizeOf(tileset) != grid.tileSize)
        return refuse(path, "a tileset has another tile size");
    const TexturePtr texture = textures().load(assetBeside(path, image));
    if (!texture) return false;

    const auto margin = static_cast<float>(lengthOf(tileset, "margin"));
    const auto spacing = static_cast<float>(lengthOf(tileset, "spacing"));
    // Filtering reaches half a pixel beyond a tile. Without a rim, that would be another tile.
    const bool hasRims = margin >= 1 && spacing >= 2;
    const auto [width, height] = grid.tileSize;
    // A strip at the right or lower edge that is too narrow for a whole tile is left out.
    for (float y = margin; y + height <= texture->size().height; y += height + spacing) {
        for (float x = margin; x + width <= texture->size().width; x += width + spacing) {
            // Tested before the table grows. A missing firstgid reads as 0, which is refused
            // because 0 marks an empty cell.
            if (number < 1 || number > kMaxTileNumber) return refuse(path, "bad tile numbers");
            // Never shrinks, so tilesets may come in any order. Numbers between them keep a tile
            // without a texture, which readLayer treats as unknown.
            grid.tiles.resize(std::max<std::size_t>(grid.tiles.size(), number + 1));
            const Rect cell{x, y, width, height};
            grid.tiles[number++] = {{texture, hasRims ? cell : grown(cell, -0.5f)},
                                    texture->isOpaque(cell)};
        }
    }
    return true;
}

bool readTileset(TileGrid& grid, pugi::xml_node tileset, const std::string& path) {
    // Taken from the map's element even when the tileset has its own file, since the number
    // belongs to this map.
    const int first = tileset.attribute("firstgid").as_int();
    const pugi::xml_attribute source = tileset.attribute("source");
    if (!source) return cutTiles(grid, tileset, first, path);
    const std::string ownFile = assetBeside(path, source.as_string());
    pugi::xml_document document;
    // From here on paths are relative to the tileset's file, so its path is passed on in place of
    // the map's. The document must live until cutTiles returns, because the node points into it.
    return loadXml(document, ownFile) && cutTiles(grid, document.child("tileset"), first, ownFile);
}

// Stops at the first thing that is not a number.
std::vector<TileGrid::Cell> parseCsv(std::string_view text) {
    std::vector<TileGrid::Cell> cells;
    for (;;) {
        // With only separators left, the search gives npos, and the minimum empties the text;
        // from_chars then fails and ends the loop.
        text.remove_prefix(std::min(text.find_first_not_of(", \t\r\n"), text.size()));
        TileGrid::Cell cell = 0;
        // Unsigned 32 bits, since the mirroring flags fill the top ones. A larger number is an
        // error too and ends the list, as in "1,2,x,4", which gives two cells. The caller notices
        // by the count.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cell);
        if (error != std::errc{}) return cells;
        cells.push_back(cell);
        text.remove_prefix(end - text.data());
    }
}

bool readLayer(TileGrid& grid, pugi::xml_node layer, const std::string& path) {
    // Before the other checks, so a hidden layer cannot make the map fail.
    if (!layer.attribute("visible").as_bool(true)) return true;
    const pugi::xml_node data = layer.child("data");
    if (std::string_view(data.attribute("encoding").as_string()) != "csv") {
        return refuse(path, "a layer is not in CSV");
    }
    std::vector<TileGrid::Cell> cells = parseCsv(data.text().as_string());
    if (std::ssize(cells) != grid.columns * grid.rows) {
        return refuse(path, "a layer does not have the size of the map");
    }
    const auto isKnown = [&](TileGrid::Cell cell) {
        // The flags are masked off first; otherwise each mirrored tile would seem unknown.
        const std::size_t number = cell & TileGrid::kNumberBits;
        return number == 0 || (number < grid.tiles.size() && grid.tiles[number].picture.texture);
    };
    if (!std::ranges::all_of(cells, isKnown)) return refuse(path, "a tile is in no tileset");
    const float opacity = layer.attribute("opacity").as_float(1);
    // A fully transparent layer is checked but not kept. The upper limit of 1 keeps the product
    // with a colour's alpha within a byte when drawing.
    if (opacity > 0) grid.layers.push_back({std::move(cells), std::min(opacity, 1.0f)});
    return true;
}

ValueMap readObject(pugi::xml_node element, float mapHeight) {
    ValueMap object;
    // The object's own properties go in first, so that one called "x" or "name" cannot replace the
    // real value written below.
    for (const pugi::xml_node property : element.child("properties").children("property")) {
        object[property.attribute("name").as_string()] = property.attribute("value").as_string();
    }
    object["name"] = element.attribute("name").as_string();
    for (const char* key : {"x", "width", "height"})
        object[key] = element.attribute(key).as_float();
    // The file places a tile object by its lower edge, and any other by its upper one.
    const float drop = element.attribute("gid") ? 0 : object["height"].asFloat();
    // In a map 320 high, y = 64 and height = 32 give 320 - 64 - 32 = 224, or 256 for a tile
    // object.
    object["y"] = mapHeight - element.attribute("y").as_float() - drop;
    return object;
}

bool readGrid(TileGrid& grid, pugi::xml_node map, const std::string& path) {
    if (std::string_view(map.attribute("orientation").as_string()) != "orthogonal") {
        return refuse(path, "not an orthogonal map");
    }
    grid.columns = lengthOf(map, "width");
    grid.rows = lengthOf(map, "height");
    grid.tileSize = tileSizeOf(map);
    // Any length that lengthOf turned into 0 ends here, as does a file without a map element at
    // the orientation test above.
    if (grid.size().width == 0 || grid.size().height == 0) return refuse(path, "it has no size");
    grid.tiles.resize(1);  // number 0, the empty cell
    // Tilesets before layers, wherever they stand in the file, since a layer's cells are checked
    // against the finished table.
    for (const pugi::xml_node tileset : map.children("tileset")) {
        if (!readTileset(grid, tileset, path)) return false;
    }
    for (const pugi::xml_node layer : map.children("layer")) {
        if (!readLayer(grid, layer, path)) return false;
    }
    return true;
}

}  // namespace

std::optional<MapContent> readTmx(const std::string& path) {
    pugi::xml_document document;
    if (!loadXml(document, path)) return std::nullopt;
    const pugi::xml_node map = document.child("map");
    MapContent content;
    if (!readGrid(content.grid, map, path)) return std::nullopt;
    for (const pugi::xml_node element : map.children("objectgroup")) {
        ObjectGroup& group = content.groups.emplace_back();
        group.name = element.attribute("name").as_string();
        for (const pugi::xml_node object : element.children("object")) {
            group.objects.push_back(readObject(object, content.grid.size().height));
        }
    }
    return content;
}

}  // namespace engine
