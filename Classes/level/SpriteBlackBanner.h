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
        for (const float edge : {0.0f, kHeight}) {
            Sprite* rail = addAt(Sprite::fromFrame("banner_rail.png"), {width() / 2, edge});
            rail->setSize({width(), rail->height()});
        }
    }

private:
    static constexpr float kHeight = 252;
};
