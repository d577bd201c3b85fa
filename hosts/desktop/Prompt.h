// A yes-or-no question on a board over the game. It is no part of the game's scene: the host draws
// it and hands it its input.
#pragma once

#include <optional>

#include "engine/input/InputRouter.h"
#include "engine/scene/Layer.h"
#include "hosts/desktop/DesktopActivity.h"

class Prompt final : public engine::ColorLayer {
public:
    explicit Prompt(Question question);
    ~Prompt() override;
    bool init() override;

    void touch(engine::TouchPhase phase, const engine::Touch& touch);
    void cancelTouches() { input_.cancelAll(*this); }
    // Enter is yes and Esc is no.
    void pressKey(int scancode);

    Question question() const { return question_; }
    // Nothing until the player has chosen.
    std::optional<bool> answer() const { return answer_; }

private:
    const Question question_;
    std::optional<bool> answer_;
    engine::InputRouter input_;
};
