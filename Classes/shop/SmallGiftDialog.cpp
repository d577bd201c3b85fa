/*
 * Lays out a gift pack on the inherited panel from four frame names: the title at the top, the
 * goods and the prompt below it, and the price in the lower left corner.
 */
#include "shop/SmallGiftDialog.h"

using namespace engine;

Handle<SmallGiftDialog> SmallGiftDialog::createSmallGigt(const std::string& title,
                                                         const std::string& icon,
                                                         const std::string& prompt,
                                                         const std::string& price) {
    return make<SmallGiftDialog>(title, icon, prompt, price);
}

SmallGiftDialog::SmallGiftDialog(const std::string& title, const std::string& icon,
                                 const std::string& prompt, const std::string& price) {
    const Size panel = m_pPanel->size();
    const Sprite* heading =
        m_pPanel->addAt(Sprite::fromFrame(title), panel.at(0.5f, 0.9f), anchors::kTop);
    const Sprite* goods = add_below(heading, icon, 5);
    add_below(goods, prompt, 5);

    Sprite* tag = m_pPanel->addAt(Sprite::fromFrame(price), {}, anchors::kBottomLeft);
    // The anchor is the lower left corner, so half the tag's own size is added to the margin: a
    // 100 x 40 tag on a panel 600 wide starts at (56, 40).
    tag->setPosition(tag->size().centre() + Vec2{panel.width * 0.01f, 20});
    add_buttons("dialog_reward_text.png", panel.at(0.5f, 0.07f), panel.at(0.95f, 0.95f));
    createStar();
}
