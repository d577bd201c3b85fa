// A line of digits cut from a strip of equal cells. Anchored at its centre, and as large as its
// text.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// The cells stand for consecutive characters.
struct GlyphStrip {
    const char* path;
    Size cell;
    char first = '0';
};

class GlyphLabel : public Node {
public:
    // Never null. A character that the strip lacks leaves a gap.
    static Handle<GlyphLabel> create(const GlyphStrip& strip, const std::string& text);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    TexturePtr strip_;
    Size cell_;
    char first_ = 0;
    std::string text_;
};

}  // namespace engine
