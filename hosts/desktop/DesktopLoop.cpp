#include "hosts/desktop/DesktopLoop.h"

#include <thread>

#include "core/JNITools.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
constexpr int kPaid = 1, kNotPaid = 0;
}

void DesktopLoop::touch(TouchPhase phase, const Touch& touch) {
    if (prompt_) prompt_->touch(phase, touch);
    if (gameTakesInput()) MainLoop::touch(phase, touch);
    tendPrompt();
}

void DesktopLoop::key(int scancode, bool down) {
    keyFingers_.setKey(scancode, down);
    if (prompt_ && down) prompt_->pressKey(scancode);
    if (gameTakesInput()) {
        MainLoop::key(scancode, down);
        // At once, or a press and its release within one frame would cancel out.
        keyFingers_.update();
    }
    tendPrompt();
}

void DesktopLoop::focus(bool focused) {
    if (!focused) {
        // Their releases will go to another window.
        keyFingers_.forgetKeys();
        keyFingers_.lift();
        if (prompt_) prompt_->cancelTouches();
    }
    MainLoop::focus(focused);
}

void DesktopLoop::step() {
    MainLoop::step();
    answerIsOnItsWay_ = false;
    keyFingers_.update();
    tendPrompt();
}

void DesktopLoop::tendPrompt() {
    if (prompt_ && prompt_->answer()) closePrompt(*prompt_->answer());
    if (prompt_) return;
    const std::optional<Question> question = activity_.takeQuestion();
    if (!question) return;
    // The game would not hear of these fingers being lifted.
    keyFingers_.lift();
    director().cancelTouches();
    prompt_ = make<Prompt>(*question);
}

void DesktopLoop::closePrompt(bool yes) {
    logDebug("prompt: %s", yes ? "yes" : "no");
    if (prompt_->question() == Question::Payment) {
        // From a thread of its own, as a payment service answers.
        std::thread(payCallBack, yes ? kPaid : kNotPaid).join();
        answerIsOnItsWay_ = true;
    } else if (yes) {
        director().end();
    }
    prompt_ = nullptr;
}
