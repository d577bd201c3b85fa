// One line of text in a system font, sharp at the window's resolution, anchored at its centre, and
// as large as its letters with their outline and shadow.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

namespace engine {

class TextLabel : public Node {
public:
    // Without a family, the system's default font that can show Chinese, in white. Never null.
    static Handle<TextLabel> create(const std::string& text, float fontSize,
                                    const std::string& family = "");
    // The outline and the shadow are in design units. Never null.
    static Handle<TextLabel> create(const std::string& text, float fontSize,
                                    const TextStyle& style);

    const std::string& text() const { return text_; }
    // Costs nothing when the text is the same.
    void setText(const std::string& text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    void rasterise();

    std::string text_;
    TextStyle style_;
    float fontSize_ = 0;
    TexturePtr texture_;
};

}  // namespace engine
