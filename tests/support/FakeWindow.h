// Queues the events of a window for a MainLoop, without a display. Points are pixels from the top
// left.
#pragma once

#include <SDL.h>

#include "engine/base/Geometry.h"

// Keeps SDL's video subsystem open on the dummy driver for as long as it lives, and pushes
// hand-made events into SDL's queue. Each event starts out zeroed in blank(), gets the few fields
// that matter and is pushed; SDL_PushEvent() copies it, so the local may go at once. Nothing is
// handled here: the events wait in the order they were sent until a loop polls them.
class FakeWindow {
public:
    FakeWindow() {
        // Has to come before the init, which is when SDL picks its driver. The override priority
        // also beats an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~FakeWindow() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    FakeWindow(const FakeWindow&) = delete;

    void key(SDL_Scancode scancode, bool down) const {
        SDL_Event event = blank(down ? SDL_KEYDOWN : SDL_KEYUP);
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }

    void hit(SDL_Scancode scancode) const {
        key(scancode, true);
        key(scancode, false);
    }

    void mouse(bool down, SDL_Point point, Uint8 button = SDL_BUTTON_LEFT) const {
        SDL_Event event = blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
        event.button.button = button;
        event.button.x = point.x;
        event.button.y = point.y;
        SDL_PushEvent(&event);
    }

    void drag(SDL_Point point) const {
        SDL_Event event = blank(SDL_MOUSEMOTION);
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = point.x;
        event.motion.y = point.y;
        SDL_PushEvent(&event);
    }

    void click(SDL_Point point) const {
        mouse(true, point);
        mouse(false, point);
    }

    // The point is in fractions of the window.
    void finger(SDL_EventType type, int id, engine::Vec2 point) const {
        SDL_Event event = blank(type);
        event.tfinger.fingerId = id;
        event.tfinger.x = point.x;
        event.tfinger.y = point.y;
        SDL_PushEvent(&event);
    }

    void announce(SDL_WindowEventID what) const {
        SDL_Event event = blank(SDL_WINDOWEVENT);
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    void close() const {
        SDL_Event event = blank(SDL_QUIT);
        SDL_PushEvent(&event);
    }

private:
    static SDL_Event blank(Uint32 type) {
        SDL_Event event;
        // Fields that a sender leaves alone, such as the window ID, are then zero rather than
        // whatever was on the stack.
        SDL_zero(event);
        event.type = type;
        return event;
    }
};
