// One line of text in a system font, sharp at the window's resolution. White until it is tinted,
// anchored at its centre, and as large as its text.
#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class TextLabel : public Node {
public:
    // Without a family, the system's default font that can show Chinese. Never null.
    static Handle<TextLabel> create(const std::string& text, float fontSize,
                                    const std::string& family = "");

    const std::string& text() const { return text_; }
    // Costs nothing when the text is the same.
    void setText(const std::string& text);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::string text_, family_;
    float fontSize_ = 0;
    TexturePtr texture_;
};

}  // namespace engine
