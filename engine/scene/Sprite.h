// A node that shows one picture and has its size, anchored at the centre. A picture that cannot be
// found is logged and leaves the sprite empty.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchor(anchors::kCentre); }

    // A frame of a loaded sheet, or a picture file. Never null.
    static Handle<Sprite> fromFrame(const std::string& name);
    static Handle<Sprite> fromFile(const std::string& path);

    void showFrame(const std::string& name);
    void showFile(const std::string& path);
    // A plain rectangle in the sprite's tint.
    void showSolid(Size size);

    // The frame name or path that is shown; empty for none.
    const std::string& pictureName() const { return pictureName_; }

    // Mirrors the picture alone: neither the anchor nor the children move.
    void setFlipped(bool flipped) { flipped_ = flipped; }

    // Bands along the picture's edges, in its pixels, that keep their width when setSize stretches
    // the sprite: the corners stay as drawn, the edges stretch along their length, the middle
    // both ways.
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    void setSlices(Margins margins) { slices_ = margins; }

protected:
    const Picture& picture() const { return picture_; }
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    void show(Picture picture, const std::string& name);

    Picture picture_;
    Margins slices_;
    bool flipped_ = false, solid_ = false;
    std::string pictureName_;
};

}  // namespace engine
