/*
 * Draws the part of a tile grid that the canvas can show. The visible area is brought into the
 * grid's own coordinates and cut down to a range of columns and rows, and each layer then draws
 * its cells in that range, from the first layer to the last. The flags in a cell's top bits become
 * a transform about the centre of its tile.
 */
#include "engine/tilemap/TileGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

struct Range {
    int begin, end;
};

// Those of `count` cells in a line that reach into the stretch between `from` and `to`.
Range cellsBetween(float from, float to, float cellLength, int count) {
    // Clamped before the cast, so that a far-off view yields an empty range and no index outside
    // the grid. With 32-pixel cells, a stretch from 40 to 100 gives 1 to 4, end excluded: cells 1,
    // 2 and 3.
    const auto index = [count](float cells) {
        return static_cast<int>(std::clamp(cells, 0.0f, static_cast<float>(count)));
    };
    return {index(from / cellLength), index(std::ceil(to / cellLength))};
}

Transform mirroring(TileGrid::Cell cell, Vec2 centre) {
    const Vec2 signs{cell & TileGrid::kMirroredAcross ? -1.0f : 1.0f,
                     cell & TileGrid::kMirroredUp ? -1.0f : 1.0f};
    Transform mirror = Transform::of({}, 0, signs);
    // Swaps the axes as the file sees them, with y downward; here, with y upward, right becomes
    // down and up becomes left. It applies before the mirroring, so transposed and mirrored across
    // together make a clockwise quarter turn.
    if (cell & TileGrid::kTransposed) mirror = mirror * Transform{{0, -1}, {-1, 0}, {}};
    // Keeps the centre where it is, so the tile still fills its own cell.
    mirror.origin = centre - mirror.turn(centre);
    return mirror;
}

void drawTile(Canvas& canvas, const TileGrid::Tile& tile, TileGrid::Cell cell, const Rect& target,
              Transform toWorld, Color color) {
    // Above kNumberBits means that at least one flag is set; a plain tile needs no extra
    // transform.
    if (cell > TileGrid::kNumberBits) toWorld = toWorld * mirroring(cell, target.centre());
    const auto draw = tile.opaque ? &Canvas::drawOpaque : &Canvas::draw;
    (canvas.*draw)(*tile.picture.texture, tile.picture.source, target, toWorld, color);
}

}  // namespace

void TileGrid::draw(Canvas& canvas, const Transform& toWorld, Color color) const {
    const Rect seen = toWorld.inverse().apply(canvas.visibleArea());
    if (layers.empty() || !seen.intersects(Rect::of(size()))) return;
    const Range across = cellsBetween(seen.left(), seen.right(), tileSize.width, columns);
    const Range up = cellsBetween(seen.bottom(), seen.top(), tileSize.height, rows);

    const auto drawTiles = [&](const Layer& layer, bool opaque) {
        const Color tint = color.withAlpha(static_cast<std::uint8_t>(color.a * layer.opacity));
        for (int y = up.begin; y < up.end; ++y) {
            for (int x = across.begin; x < across.end; ++x) {
                // Rows are stored from the top but y counts from the bottom: with 3 rows of 4
                // columns, x = 1 and y = 0 give index 9.
                const Cell cell = layer.cells[(rows - 1 - y) * columns + x];
                // Not checked here: tiles must reach as far as the highest number in the cells.
                // The TMX reader refuses a map that breaks this.
                const Tile& tile = tiles[cell & kNumberBits];
                if (!tile.picture.texture || tile.opaque != opaque) continue;
                const Vec2 corner = tileSize.at(static_cast<float>(x), static_cast<float>(y));
                drawTile(canvas, tile, cell, {corner.x, corner.y, tileSize.width, tileSize.height},
                         toWorld, tint);
            }
        }
    };
    // Apart, so that each kind makes one batch.
    for (const Layer& layer : layers) {
        // Tiles of one layer do not overlap, so the order of the two passes is free; the order of
        // the layers is not.
        drawTiles(layer, true);
        drawTiles(layer, false);
    }
}

}  // namespace engine
