// A list of equal cells, filled from the top, that scrolls up and down under a finger. Only the
// cells in sight exist; one that scrolls away is used again. A drag that starts on a button
// scrolls instead of pressing it.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class TableSource {
public:
    virtual int cellCount() const = 0;
    virtual Size cellSize() const = 0;
    // Gives an empty cell its content. The cell's origin is its lower left corner.
    virtual void fillCell(Node& cell, int index) = 0;
    // A finger came and went on the cell without scrolling.
    virtual void cellTouched(int /*index*/) {}

protected:
    ~TableSource() = default;
};

class TableView : public Node {
public:
    // The source outlives the table. The table is empty until reload().
    static Handle<TableView> create(TableSource& source, Size size) {
        return make<TableView>(source, size);
    }
    TableView(TableSource& source, Size size);

    // Builds every cell in sight anew, from the top of the list.
    void reload();

    // How far the list has moved up.
    float scroll() const { return scroll_; }

private:
    struct Drag {
        int finger;
        float startY, startScroll;
        bool scrolling = false;
    };

    float localY(const Touch& touch) const;
    void scrollTo(float scroll);
    void recycleCellsOutside(int first, int last);
    void glide(float seconds);
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch, bool isTap);

    TableSource& source_;
    std::map<int, Node*> cells_;  // by index
    std::vector<Handle<Node>> spareCells_;
    std::optional<Drag> drag_;
    float scroll_ = 0, scrollLastStep_ = 0;
    float speed_ = 0;  // pixels per step
};

}  // namespace engine
