// The question for a gun that has run dry. Nothing in the game asks it.
#pragma once

#include "shop/QuestionDialog.h"

class OneWeaponBulletInsufficientDialog : public QuestionDialog {
public:
    static engine::Handle<OneWeaponBulletInsufficientDialog> create() {
        return engine::make<OneWeaponBulletInsufficientDialog>();
    }
    OneWeaponBulletInsufficientDialog() : QuestionDialog("bullet_insufficient_content.png") {}
};
