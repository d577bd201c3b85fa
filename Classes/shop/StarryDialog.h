// A festive dialog, for gifts and rewards: a glow on the panel and stars that twinkle over it.
#pragma once

#include <vector>

#include "shop/DialogFather.h"

class StarryDialog : public DialogFather {
protected:
    // Adds the panel and its glow.
    StarryDialog();

    // The stars belong to the veil, so they keep their places while the panel pops in.
    void createStar();

private:
    void loadStarPoing();
    static void starAction(engine::Sprite* star);

    std::vector<engine::Vec2> v_starPoints;  // from the panel's lower left corner
};
