// Keeps touches away from what they must not reach.
#pragma once

#include "engine/scene/Node.h"

class MyTouchDispatcher {
public:
    static constexpr float kDoubleTapSeconds = 0.4f;

    // While the node is on the stage, no touch reaches anything that is drawn below it.
    void swallowTouchesOfNode(engine::Node* node) const;
    // For a button that appears under the finger: no touch reaches the node's children until the
    // time for a double tap is over.
    void swallowSecondTap(engine::Node* node) const;
};
