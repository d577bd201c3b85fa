/*
 * Blocks touches with listeners that claim whatever they are offered: one stays on its node, the
 * other is asked before the node's children and is removed by a timed action.
 */
#include "core/MyTouchDispatcher.h"

using namespace engine;

namespace {
bool claim(const Touch&) { return true; }
}  // namespace

void MyTouchDispatcher::swallowTouchesOfNode(Node* node) const {
    node->listen(TouchListener{.began = claim});
}

void MyTouchDispatcher::swallowSecondTap(Node* node) const {
    const Listener* shield = node->listen(TouchListener{.beforeChildren = true, .began = claim});
    node->run(sequence(delay(kDoubleTapSeconds), call([=] { node->stopListening(shield); })));
}
