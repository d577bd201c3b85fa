// The black band across the window, behind a level's title and its verdict.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

class SpriteBlackBanner : public engine::Sprite {
public:
    static engine::Handle<SpriteBlackBanner> create() { return engine::make<SpriteBlackBanner>(); }

    SpriteBlackBanner() {
        showSolid({engine::windowSize().width, 252});
        setTint(engine::colors::kBlack);
    }
};
