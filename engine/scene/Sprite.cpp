/*
 * Fills the node's rectangle with a colour, or stretches a region of a texture over it in three
 * rows and three columns. Each way of choosing a picture passes through show, which sets picture,
 * name and size together; draw later combines them with the slices and the flip.
 */
#include "engine/scene/Sprite.h"

#include <array>

#include "engine/render/Canvas.h"
#include "engine/render/FrameCache.h"

namespace engine {

Handle<Sprite> Sprite::fromFrame(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->showFrame(name);
    return sprite;
}

Handle<Sprite> Sprite::fromFile(const std::string& path) {
    auto sprite = make<Sprite>();
    sprite->showFile(path);
    return sprite;
}

void Sprite::showFrame(const std::string& name) { show(frames().get(name), name); }

void Sprite::showFile(const std::string& path) {
    show(Picture::whole(textures().load(path)), path);
}

void Sprite::showSolid(Size size) {
    show({nullptr, Rect::of(size)}, "");
    // Has to follow show, which clears it.
    solid_ = true;
}

void Sprite::show(Picture picture, const std::string& name) {
    picture_ = std::move(picture);
    pictureName_ = name;
    solid_ = false;
    // Overwrites any earlier setSize, so stretching a sprite has to come after choosing its
    // picture.
    setSize(picture_.source.size());
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    if (solid_) {
        canvas.fill(Rect::of(size()), toWorld, color());
    } else if (picture_.texture) {
        // Takes x to width - x: at width 100, 10 lands on 90. As the right-hand factor it acts in
        // the node's own space, before toWorld.
        const Transform mirror{{-1, 0}, {0, 1}, {width(), 0}};
        const Transform placed = flipped_ ? toWorld * mirror : toWorld;
        const Rect& source = picture_.source;
        const Margins& cut = slices_;
        // Columns left to right; the source's rows count down, the node's up.
        const std::array<float, 4> across{source.x, source.x + cut.left, source.right() - cut.right,
                                          source.right()};
        const float last = source.y + source.height;
        const std::array<float, 4> down{source.y, source.y + cut.top, last - cut.bottom, last};
        // At width 100 with bands of 10 and 20 this gives 0, 10, 80, 100: the middle column takes
        // up the stretch.
        const std::array<float, 4> x{0, cut.left, width() - cut.right, width()};
        const std::array<float, 4> y{height(), height() - cut.top, cut.bottom, 0};
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const Rect from{across[column], down[row], across[column + 1] - across[column],
                                down[row + 1] - down[row]};
                const Rect to{x[column], y[row + 1], x[column + 1] - x[column],
                              y[row] - y[row + 1]};
                // Without slices the outer cells are empty and one draw covers the whole picture.
                if (from.width > 0 && from.height > 0 && to.width > 0 && to.height > 0) {
                    canvas.draw(*picture_.texture, from, to, placed, color());
                }
            }
        }
    }
}

}  // namespace engine
