// The tests' driver with the real mixer, a real OpenGL window and the desktop's own loop. Only the
// clock is not real: every frame takes exactly one step and none waits, so each run plays the same.
#pragma once

#include <optional>

#include "engine/audio/MixerSpeaker.h"
#include "hosts/desktop/DesktopLoop.h"
#include "support/Game.h"

class WindowedGame : public Game {
public:
    // Ends the program when there is no display, or no OpenGL on it.
    explicit WindowedGame(const Save& save);
    ~WindowedGame() { shutDown(); }

    // Input, a step and the drawing. Returns when the picture is finished.
    void frame();
    // Waits until OpenGL has done all that it was given.
    void finishDrawing() const { glFinish_(); }

private:
    engine::MixerSpeaker mixer_;
    DesktopActivity questions_;
    std::optional<DesktopLoop> loop_;
    void (*glFinish_)() = nullptr;
};
