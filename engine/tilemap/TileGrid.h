// The tiles of a map: layers of numbered cells, and the picture that each number stands for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Canvas;

struct TileGrid {
    // A cell holds a tile's number, 0 for none, with the ways it is mirrored in its top bits.
    using Cell = std::uint32_t;
    static constexpr Cell kMirroredAcross = 1u << 31, kMirroredUp = 1u << 30,
                          kTransposed = 1u << 29, kNumberBits = kTransposed - 1;

    struct Tile {
        Picture picture;
        bool opaque = false;
    };
    struct Layer {
        std::vector<Cell> cells;  // row after row, from the top
        float opacity = 1;
    };

    Size size() const {
        return {tileSize.width * static_cast<float>(columns),
                tileSize.height * static_cast<float>(rows)};
    }

    // Visits only the cells in sight.
    void draw(Canvas& canvas, const Transform& toWorld, Color color) const;

    int columns = 0, rows = 0;
    Size tileSize;
    std::vector<Tile> tiles;  // by number
    std::vector<Layer> layers;
};

}  // namespace engine
