/*
 * Turns SDL's events and the passing of time into calls on the director. Each frame() first waits,
 * for the pacer while the game plays or for an event while it rests, then handles what has
 * arrived, takes the steps that are due and draws at most once. Events and steps share
 * needsDrawing_, so a resting game that hears nothing is not drawn again. An overlay stops the
 * steps but not the events.
 */
#include "engine/MainLoop.h"

#include <SDL.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kLongestWaitMs = 250;

bool isTouchPad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

MainLoop::MainLoop(Engine& engine) : engine_(engine) {
    // A finger must not land a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Or an input method for Chinese would keep the letter keys to itself.
    SDL_StopTextInput();
}

bool MainLoop::frame() {
    int steps = 0;
    if (isPlaying()) {
        if (!pacer_) pacer_.emplace(wallClock());
        steps = pacer_->waitForSteps(director().stepSeconds());
    } else {
        // A pacer does not outlive a pause: the next playing frame makes a new one, which knows
        // nothing of the time before.
        pacer_.reset();
        // Given no place to put the event, SDL leaves it in the queue for the loop below. The wait
        // ends early when one arrives.
        SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
    }

    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Asked again before every step, because an event or the step before may have stopped the
    // play; the steps left over are then dropped.
    for (; steps > 0 && isPlaying(); --steps) {
        step();
        needsDrawing_ = true;
    }

    if (std::exchange(needsDrawing_, false)) {
        director().draw(overlay());
        director().view()->present();
    }
    return !director().hasEnded();
}

bool MainLoop::isPlaying() { return director().isAnimating() && !overlay(); }

void MainLoop::touch(TouchPhase phase, const Touch& touch) { director().touch(phase, {touch}); }

void MainLoop::key(int scancode, bool down) {
    if (scancode != SDL_SCANCODE_ESCAPE) return;
    // A release counts only if the press did: that may have gone to an overlay.
    if (std::exchange(backKeyDown_, down) && !down) director().releaseKey(kBackKey);
}

void MainLoop::focus(bool focused) {
    logDebug("window: %s", focused ? "foreground" : "background");
    if (focused) {
        engine_.enterForeground();
    } else {
        engine_.enterBackground();
    }
}

void MainLoop::step() { director().step(); }

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Returning, unlike breaking, skips needsDrawing_ below: an ignored event causes no
            // drawing.
            if (event.key.repeat) return;
            key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN: handleFinger(TouchPhase::Began, event); break;
        case SDL_FINGERMOTION: handleFinger(TouchPhase::Moved, event); break;
        case SDL_FINGERUP: handleFinger(TouchPhase::Ended, event); break;
        default: return;
    }
    needsDrawing_ = true;
}

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        // Minimising may bring both events; the engine ignores the second call.
        case SDL_WINDOWEVENT_MINIMIZED: focus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            // Some desktops leave the focus with a minimised window.
            if (SDL_GetKeyboardFocus()) focus(true);
            break;
        default: break;
    }
}

void MainLoop::handleMouse(TouchPhase phase, int x, int y) {
    const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    touch(phase, {kMouseFinger, director().view()->toDesign(point)});
}

void MainLoop::handleFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Such a device reports places on its own surface, not on the screen.
    if (isTouchPad(finger.touchId)) return;
    // The remainder is at most kFirstSpareFinger - 2, so ids run from 1 to kFirstSpareFinger - 1
    // and meet neither the mouse's 0 nor the spare ones.
    const auto id = 1 + static_cast<std::uint64_t>(finger.fingerId) % (kFirstSpareFinger - 1);
    // SDL gives fractions of the window with y growing downwards, so a finger a quarter of the way
    // down, at 0.25, becomes 0.75 from the bottom.
    touch(phase, {static_cast<int>(id), windowSize().at(finger.x, 1 - finger.y)});
}

}  // namespace engine
