/*
 * Shows a line of text as a single texture, made in window pixels and drawn at a size in design
 * units. A changed text or style makes the texture and the node's size anew at once, with the
 * view's pixel scale at that moment. Drawing then only places the finished texture.
 */
#include "engine/text/TextLabel.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

namespace engine {

Handle<TextLabel> TextLabel::create(const std::string& text, float fontSize,
                                    const std::string& family) {
    TextStyle style;
    style.family = family;
    return create(text, fontSize, style);
}

Handle<TextLabel> TextLabel::create(const std::string& text, float fontSize,
                                    const TextStyle& style) {
    auto label = make<TextLabel>();
    label->setAnchor(anchors::kCentre);
    label->fontSize_ = fontSize;
    label->style_ = style;
    // Last, since it rasterises with the size and style set above. An empty text equals the
    // initial one, so it returns early and the label has no texture.
    label->setText(text);
    return label;
}

void TextLabel::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    rasterise();
}

void TextLabel::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    rasterise();
}

void TextLabel::rasterise() {
    const View* view = director().view();
    const Vec2 scale = view ? view->pixelScale() : Vec2{1, 1};
    TextStyle inPixels = style_;
    // At a scale of 1.5, an outline of 2 becomes 3 pixels and a font size of 24 becomes 36.
    inPixels.outline *= scale.y;
    inPixels.shadow = {style_.shadow.x * scale.x, style_.shadow.y * scale.y};
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * scale.y));
    texture_ = text_.empty() ? nullptr : fonts().rasterise(text_, inPixels, pixelSize);
    const Size pixels = texture_ ? texture_->size() : Size{};
    // Back to design units: 90 pixels at a scale of 1.5 make a label 60 wide. Without a texture
    // the size is zero.
    setSize({pixels.width / scale.x, pixels.height / scale.y});
}

void TextLabel::draw(Canvas& canvas, const Transform& toWorld) {
    if (!texture_) return;
    Transform placed = toWorld;
    // Between two pixels, filtering would blur every stroke.
    if (toWorld.xAxis.y == 0) placed.origin = canvas.snapToPixel(toWorld.origin);
    canvas.draw(*texture_, Rect::of(texture_->size()), Rect::of(size()), placed, color());
}

}  // namespace engine
