// Touches and keys, and the listeners through which a node hears of them (see Node::listen).
// Any callback may be left empty.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;     // the same from the finger's landing to its lifting
    Vec2 location;  // in design coordinates
};
using Touches = std::vector<Touch>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

inline constexpr int kBackKey = 6;

// Is offered each new touch, from the topmost node down, and follows those that it claims.
struct TouchListener {
    // A swallowed touch reaches nothing further down, and no TouchBatchListener.
    bool swallows = true;
    // Hears of the touch ahead of the node's children, though they are drawn over it.
    bool beforeChildren = false;
    std::function<bool(const Touch&)> began = {};  // true claims the touch
    // `cancelled` also stands in for `ended` when the node is paused by then.
    std::function<void(const Touch&)> moved = {}, ended = {}, cancelled = {};
};

// Hears all the unswallowed touches of an event at once, unless the node is paused.
struct TouchBatchListener {
    std::function<void(TouchPhase, const Touches&)> touched;
};

// Hears keys even while its node is paused.
struct KeyListener {
    std::function<void(int keyCode)> released;
};

struct Listener {
    std::variant<TouchListener, TouchBatchListener, KeyListener> callbacks;
    bool removed = false;
};

}  // namespace engine
