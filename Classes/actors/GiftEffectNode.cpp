#include "actors/GiftEffectNode.h"

#include "actors/Weapons.h"
#include "core/DigitStrips.h"
#include "core/Plate.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
// Each digit is given a cell of this size, and fills most of it.
constexpr Size kDigitCell{35, 47};
constexpr float kDigitFill = 0.8f;
}  // namespace

GiftEffectNode::GiftEffectNode(GIFT_TYPE type, int amount) {
    GlyphLabel* number = add(GlyphLabel::create(kGoldDigits, std::to_string(amount)));
    Sprite* times = add(Sprite::fromFrame("X.png"));
    Sprite* icon = add(
        Sprite::fromFrame(is_gun(type) ? kGunRules[type].bulletFrame : "buy_gold_icon_gold1.png"));

    const Vec2 toCell{kDigitCell.width / kGoldDigits.cell.width,
                      kDigitCell.height / kGoldDigits.cell.height};
    const float numberWidth = number->width() * toCell.x;
    number->setScale(toCell * kDigitFill);

    setSize({numberWidth + icon->width() + times->width() + 20, icon->height()});
    setAnchor(anchors::kCentre);
    // It rises past signs and roofs, so it carries its own dark ground.
    plate::cover(*plate::add(*this, -1), Rect::of(size()));
    times->setPosition(size().centre());
    icon->setPosition({times->bounds().left() - icon->width() / 2 + 5, times->y()});
    number->setPosition({times->bounds().right() + numberWidth / 2 + 5, times->y()});
}
