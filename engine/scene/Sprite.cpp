#include "engine/scene/Sprite.h"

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
    solid_ = true;
}

void Sprite::show(Picture picture, const std::string& name) {
    picture_ = std::move(picture);
    pictureName_ = name;
    solid_ = false;
    setSize(picture_.source.size());
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    if (solid_) {
        canvas.fill(Rect::of(size()), toWorld, color());
    } else if (picture_.texture) {
        const Transform mirror{{-1, 0}, {0, 1}, {width(), 0}};
        canvas.draw(*picture_.texture, picture_.source, Rect::of(size()),
                    flipped_ ? toWorld * mirror : toWorld, color());
    }
}

}  // namespace engine
