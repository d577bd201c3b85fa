/*
 * Draws a string by copying one equal cell of a strip for each character, the cell being found
 * from the character's distance to the strip's first one.
 */
#include "engine/text/GlyphLabel.h"

#include "engine/render/Canvas.h"

namespace engine {

Handle<GlyphLabel> GlyphLabel::create(const GlyphStrip& strip, const std::string& text) {
    auto label = make<GlyphLabel>();
    label->setAnchor(anchors::kCentre);
    label->strip_ = textures().load(strip.path);
    label->cell_ = strip.cell;
    label->first_ = strip.first;
    label->setText(text);
    return label;
}

void GlyphLabel::setText(const std::string& text) {
    text_ = text;
    // One cell per byte, so a character of several bytes would take several cells.
    setSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void GlyphLabel::draw(Canvas& canvas, const Transform& toWorld) {
    if (!strip_) return;
    // Half a pixel short on either side, where filtering would reach into the next cell.
    const auto cellAt = [this](auto index) {
        return Rect{static_cast<float>(index) * cell_.width + 0.5f, 0, cell_.width - 1,
                    cell_.height};
    };
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const Rect source = cellAt(text_[i] - first_);
        // A character below first_ gives a negative x, and one past the strip a right edge beyond
        // it. Both are skipped, but i still advances and keeps their place.
        if (source.x > 0 && source.right() < strip_->size().width) {
            canvas.draw(*strip_, source, cellAt(i), toWorld, color());
        }
    }
}

}  // namespace engine
