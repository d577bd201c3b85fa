/*
 * Gives dialogs their veil and panel, and finds which dialog is on top by searching the running
 * scene.
 */
#include "shop/DialogFather.h"

#include <ranges>

#include "core/GameHelper.h"
#include "engine/scene/Director.h"
#include "shop/DialogParts.h"

using namespace engine;

namespace {

constexpr Color kVeil = colors::kBlack.withAlpha(75);

// Walks the children from last to first and goes deeper before it considers the node itself, so a
// dialog nested in another wins over its host. Null when the tree holds no dialog.
const DialogFather* front_dialog(const Node& node) {
    for (const Handle<Node>& child : node.children() | std::views::reverse) {
        if (const DialogFather* dialog = front_dialog(*child)) return dialog;
    }
    return dynamic_cast<const DialogFather*>(&node);
}

}  // namespace

DialogFather::DialogFather() : ColorLayer(kVeil) {
    GameHelper::getInstance()->getTouchDispachter()->swallowTouchesOfNode(this);
}

bool DialogFather::isInFront() const { return front_dialog(*director().runningScene()) == this; }

Sprite* DialogFather::add_panel(const char* file) {
    m_pPanel = addAt(Sprite::fromFile(file), size().centre());
    return m_pPanel;
}

void DialogFather::onEnter() {
    ColorLayer::onEnter();
    // A dialog that never added a panel enters without the animation.
    if (m_pPanel) pop_in(m_pPanel, f_popInScale);
}
