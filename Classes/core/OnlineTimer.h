// The clock of the online-time task. The game ships no such task and starts no such clock.
#pragma once

#include "engine/scene/Node.h"

class OnlineTimer : public engine::Node {
public:
    // A timer callback, to be run once a second.
    void countDown(float seconds);
};
