// The pictures from which numbers are shown.
#pragma once

#include "engine/text/GlyphLabel.h"

inline constexpr engine::GlyphStrip kGoldDigits{"img/nums/game_gold_num.png", {20, 27}};
inline constexpr engine::GlyphStrip kBulletDigits{"img/nums/bullet_nums.png", {24, 31}};
inline constexpr engine::GlyphStrip kCountDownDigits{"img/nums/timer_num.png", {28, 39}};
inline constexpr engine::GlyphStrip kLevelDigits{"img/nums/game_level_num.png", {35, 52}};
// Its eleventh glyph, which stands for ':', is a times sign.
inline constexpr engine::GlyphStrip kLifeDigits{"img/nums/life_num.png", {22, 30}};

// The plus at the right end of "entry_gold_bg.png", which a purse's count stays clear of.
inline constexpr float kPursePlusWidth = 40;

// A number wider than its room is drawn smaller, so that even the largest an int holds fits.
inline void fit_width(engine::Node& label, float room) {
    label.setScale(label.width() > room ? room / label.width() : 1.0f);
}
