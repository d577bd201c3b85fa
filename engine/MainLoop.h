// Runs a launched engine frame by frame, and turns what happens to its window into touches, the
// Back key, and going to the background and back. A host adds to that by overriding.
#pragma once

#include <optional>

#include "engine/base/FramePacer.h"
#include "engine/input/Listeners.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class Engine;
class Node;

class MainLoop {
public:
    explicit MainLoop(Engine& engine);
    virtual ~MainLoop() = default;

    // Sleeps until a step is due, then takes the input, steps and draws. While the game stands
    // still it waits for an event instead, a quarter of a second at most. False: time to end.
    bool frame();

protected:
    // The mouse and the touch screen use no finger id from here on.
    static constexpr int kFirstSpareFinger = 1 << 20;

    // One finger at a time.
    virtual void touch(TouchPhase phase, const Touch& touch);
    // Takes an SDL scancode; a key's repeats are left out.
    virtual void key(int scancode, bool down);
    virtual void focus(bool focused);
    virtual void step();
    // Drawn over the game, which gets no steps while there is one.
    virtual Node* overlay() { return nullptr; }

private:
    bool isPlaying();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(TouchPhase phase, int x, int y);
    void handleFinger(TouchPhase phase, const SDL_Event& event);

    Engine& engine_;
    std::optional<FramePacer> pacer_;  // empty while the game stands still: that time is not owed
    bool needsDrawing_ = true, backKeyDown_ = false;
};

}  // namespace engine
