// A line of digits cut from a strip of equal cells. Anchored at its centre, and as large as its
// text.
#pragma once

#include <string>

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

    const std::string& text() const;
    void setText(const std::string& text);
};

}  // namespace engine
