// The question for when every gun has run dry. Nothing in the game asks it.
#pragma once

#include "shop/QuestionDialog.h"

class BulletAllInsufficientDialog : public QuestionDialog {
public:
    BulletAllInsufficientDialog() : QuestionDialog("bullet_all_insufficient_content.png") {}
};
