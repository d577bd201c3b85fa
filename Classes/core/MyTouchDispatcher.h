// Makes a layer modal.
#pragma once

#include "engine/scene/Node.h"

class MyTouchDispatcher {
public:
    // While the node is on the stage, no touch reaches anything that is drawn below it.
    void swallowTouchesOfNode(engine::Node* node) const {
        node->listen(engine::TouchListener{.began = [](const engine::Touch&) { return true; }});
    }
};
