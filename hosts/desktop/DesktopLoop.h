// The engine's loop with what a desktop adds: keys for the controls, and the activity's prompts.
// While a prompt is up the game gets neither input nor steps.
#pragma once

#include "engine/MainLoop.h"
#include "hosts/desktop/DesktopActivity.h"
#include "hosts/desktop/KeyFingers.h"
#include "hosts/desktop/Prompt.h"

class DesktopLoop final : public engine::MainLoop {
public:
    DesktopLoop(engine::Engine& engine, DesktopActivity& activity)
        : MainLoop(engine), activity_(activity) {}

private:
    void touch(engine::TouchPhase phase, const engine::Touch& touch) override;
    void key(int scancode, bool down) override;
    void focus(bool focused) override;
    void step() override;
    engine::Node* overlay() override { return prompt_.get(); }

    bool gameTakesInput() const { return !prompt_ && !answerIsOnItsWay_; }
    // Acts on an answer, and puts up the next question. Not for use inside the game's callbacks.
    void tendPrompt();
    void closePrompt(bool yes);

    DesktopActivity& activity_;
    KeyFingers keyFingers_{kFirstSpareFinger};
    engine::Handle<Prompt> prompt_;
    // A payment's answer arrives with the next step. A tap before it could close the buyer.
    bool answerIsOnItsWay_ = false;
};
