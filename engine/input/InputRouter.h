// Delivers touches and keys to the listeners of a scene, and remembers who claimed which finger.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace engine {

class InputRouter {
public:
    void touch(Node& scene, TouchPhase phase, const Touches& touches);
    void releaseKey(Node& scene, int keyCode);

    // Cancels every finger that is down; the rest of their movements is ignored.
    void cancelAll(Node& scene);
    // Cancels the touch for all who claimed it but `keeper`: a list that starts to scroll takes
    // the finger away from the button under it.
    void capture(int touchId, const Node& keeper);

private:
    // Holds on to both, since a callback may remove either.
    struct Target {
        Handle<Node> node;
        std::shared_ptr<Listener> listener;

        bool isListening() const { return !listener->removed && node->isOnStage(); }
    };
    struct Finger {
        Touch touch;
        bool swallowed = false;
        std::vector<Target> claims = {};
    };

    // Adds the listeners of this kind under `node`, topmost first. With a point, what is clipped
    // away there is left out.
    template <class Kind>
    static void collect(Node& node, std::optional<Vec2> point, std::vector<Target>& targets);

    static void tell(const Target& claim, TouchPhase phase, const Touch& touch);

    // Both return whether the touch goes on to the batch listeners.
    bool begin(Node& scene, const Touch& touch);
    bool follow(TouchPhase phase, const Touch& touch);

    std::vector<Finger>::iterator findFinger(int touchId);

    std::vector<Finger> fingers_;
};

}  // namespace engine
