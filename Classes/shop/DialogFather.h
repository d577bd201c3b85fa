// The base of every dialog: a dark veil that swallows all touches, with a panel that pops in.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class DialogFather : public engine::ColorLayer {
public:
    DialogFather();

    // No other dialog of the running scene is drawn over this one.
    bool isInFront() const;

protected:
    // Adds the panel at the centre. It pops in when the dialog enters the stage.
    engine::Sprite* add_panel(const char* file = "img/dialog/dialog_bg.png");

    void onEnter() override;

    engine::Sprite* m_pPanel = nullptr;
    float f_popInScale = 0.5f;  // what the panel grows from
};
