/*
 * Narrows source and target rectangle alike, so the picture is cut, not squeezed: at 25 percent,
 * 200 becomes 50.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/render/Canvas.h"

namespace engine {

void ProgressBar::draw(Canvas& canvas, const Transform& toWorld) {
    if (!picture().texture || percentage_ == 0) return;
    Rect source = picture().source;
    source.width *= percentage_ / 100;
    canvas.draw(*picture().texture, source, Rect::of(source.size()), toWorld, color());
}

}  // namespace engine
