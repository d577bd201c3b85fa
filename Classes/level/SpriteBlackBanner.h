// The black band across the window, behind a level's title and its verdict, edged with timber
// rails. The rails keep their own opacity whatever the band is given.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

class SpriteBlackBanner : public engine::Sprite {
public:
    static engine::Handle<SpriteBlackBanner> create() { return engine::make<SpriteBlackBanner>(); }

    SpriteBlackBanner() {
        showSolid({engine::windowSize().width, kHeight});
        setTint(engine::colors::kBlack);
        // Each rail's timber lies on an edge and its teeth point into the band, the lower upside
        // down.
        for (const float edge : {0.0f, kHeight}) {
            Sprite* rail = addAt(Sprite::fromFrame("banner_rail.png"),
                                 {width() / 2, edge + kTimber / 2 * (edge > 0 ? 1 : -1)},
                                 engine::anchors::kTop);
            rail->setSize({width(), rail->height()});
            if (edge == 0) rail->setScale({1, -1});
        }
    }

private:
    static constexpr float kHeight = 252;
    static constexpr float kTimber = 30;  // of the rail's height; the rest is teeth
};
