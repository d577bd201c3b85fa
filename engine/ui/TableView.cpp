/*
 * Keeps a scroll offset and, from it, the set of cells in sight. Each change of the offset goes
 * through scrollTo(), which recycles the cells that left, fills those that came and places them
 * all. Touches drive it while a finger drags, and glide() carries on with the speed it measured
 * once the finger is gone.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {
namespace {
constexpr float kDragThreshold = 10;  // pixels that a tap may wander
constexpr float kFriction = 0.93f;    // share of the speed that is left after a step
constexpr float kRestingSpeed = 0.2f;
}  // namespace

TableView::TableView(TableSource& source, Size size) : source_(source) {
    setSize(size);
    setClipsChildren(true);
    everyFrame<&TableView::glide>();
    listen(TouchListener{
        .swallows = false,
        .beforeChildren = true,
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch, true); },
        .cancelled = [this](const Touch& touch) { touchEnded(touch, false); },
    });
}

// The range 0 to -1 holds no index, so every cell is emptied. Without that, scrollTo() would keep
// the cells in sight with their old content.
void TableView::reload() {
    recycleCellsOutside(0, -1);
    drag_.reset();
    speed_ = 0;
    scrollTo(0);
}

// With cells 100 high in a table 250 high, a scroll of 120 shows cells 1 to 3, and cell 1 sits at
// y = 250 + 120 - 200 = 170. An empty list gives last = -1, so nothing is built.
void TableView::scrollTo(float scroll) {
    const float cellHeight = source_.cellSize().height;
    if (cellHeight <= 0) return;
    const int count = source_.cellCount();
    const float overhang = static_cast<float>(count) * cellHeight - height();
    scroll_ = std::clamp(scroll, 0.0f, std::max(overhang, 0.0f));

    const int first = static_cast<int>(scroll_ / cellHeight);
    const int last = std::min(static_cast<int>((scroll_ + height()) / cellHeight), count - 1);
    recycleCellsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        Node*& cell = cells_[index];
        if (!cell) {
            if (spareCells_.empty()) spareCells_.push_back(make<Node>());
            cell = add(spareCells_.back());
            spareCells_.pop_back();
            source_.fillCell(*cell, index);
        }
        cell->setPosition({0, height() + scroll_ - static_cast<float>(index + 1) * cellHeight});
    }
}

void TableView::recycleCellsOutside(int first, int last) {
    std::erase_if(cells_, [&](const auto& entry) {
        const auto [index, cell] = entry;
        if (index >= first && index <= last) return false;
        // The map holds bare pointers, so the spare list must take its handle before the parent
        // lets go of the cell.
        spareCells_.emplace_back(cell);
        cell->removeFromParent();
        cell->removeChildren();
        return true;
    });
}

// Measures the finger's speed while it drags, and lets the list run on when it has gone.
void TableView::glide(float) {
    if (drag_) {
        // Averages the old speed with the latest step: from rest, two steps of 8 give 4, then 6.
        speed_ = std::lerp(speed_, scroll_ - scrollLastStep_, 0.5f);
    } else if (std::abs(speed_) > kRestingSpeed) {
        scrollTo(scroll_ + speed_);
        speed_ *= kFriction;
    }
    scrollLastStep_ = scroll_;
}

float TableView::localY(const Touch& touch) const {
    const float y = toWorld().inverse().apply(touch.location).y;
    // A NaN would pass through std::clamp in scrollTo(), and turning it into an int is undefined.
    return std::isnan(y) ? 0 : y;
}

bool TableView::touchBegan(const Touch& touch) {
    if (drag_ || !isShown()) return false;
    drag_ = Drag{touch.id, localY(touch), scroll_};
    speed_ = 0;
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id) return;
    const float distance = localY(touch) - drag_->startY;
    // A wander of exactly 10 is still a tap. Past it, the list catches up with the whole distance
    // at once.
    if (!drag_->scrolling && std::abs(distance) > kDragThreshold) {
        drag_->scrolling = true;
        director().captureTouch(touch.id, *this);
    }
    if (drag_->scrolling) scrollTo(drag_->startScroll + distance);
}

void TableView::touchEnded(const Touch& touch, bool isTap) {
    if (!drag_ || drag_->finger != touch.id) return;
    const Drag drag = *std::exchange(drag_, std::nullopt);
    // Cells exist only once scrollTo() has seen a positive cell height, so this check also guards
    // the division below.
    if (!isTap || drag.scrolling || cells_.empty()) return;
    const int index =
        static_cast<int>((height() + scroll_ - drag.startY) / source_.cellSize().height);
    // The space under a short list has no cell and reports nothing.
    if (cells_.contains(index)) source_.cellTouched(index);
}

}  // namespace engine
