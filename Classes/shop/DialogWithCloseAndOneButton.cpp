/*
 * Fills the panel that the base class has already made, from the title down to the buttons. Goods,
 * strip and prompt form a chain in which each takes its place from the one before, so their order
 * matters. The stars come last, once all the rest stands.
 */
#include "shop/DialogWithCloseAndOneButton.h"

using namespace engine;

Handle<DialogWithCloseAndOneButton> DialogWithCloseAndOneButton::createWithContent(
    const std::string& title, const std::string& content, const std::string& buttonText,
    const std::string& prompt, const std::string& price) {
    return make<DialogWithCloseAndOneButton>(title, content, buttonText, prompt, price);
}

DialogWithCloseAndOneButton::DialogWithCloseAndOneButton(const std::string& title,
                                                         const std::string& content,
                                                         const std::string& buttonText,
                                                         const std::string& prompt,
                                                         const std::string& price) {
    const Size panel = m_pPanel->size();
    add_title(title);
    const Sprite* goods = m_pPanel->addAt(Sprite::fromFrame(content), panel.centre());
    // No gap: the strip hangs directly from the lower edge of the goods.
    const Sprite* strip = add_below(goods, "dialog_prompt_bg.png", 0);
    // The strip is a child of the same panel, so its bounds serve as panel coordinates unchanged.
    m_pPanel->addAt(Sprite::fromFrame(prompt), strip->bounds().centre());
    // Grows up and to the right from its corner: on a panel 600 wide it starts at (60, 35),
    // whatever the picture's size.
    m_pPanel->addAt(Sprite::fromFrame(price), {panel.width * 0.1f, 35}, anchors::kBottomLeft);
    add_buttons(buttonText, {panel.width / 2, 25}, close_corner_of(*m_pPanel));
    createStar();
}

void DialogWithCloseAndOneButton::add_title(const std::string& title) {
    const Sprite* ribbon = m_pPanel->addAt(Sprite::fromFrame("dialog_title_bg.png"),
                                           m_pPanel->size().at(0.5f, 0.95f), anchors::kTop);
    Sprite* words = m_pPanel->add(Sprite::fromFrame(title));
    // Lifts the words a quarter of their height above the ribbon's middle, so words 40 high stand
    // 10 higher.
    words->setPosition(ribbon->bounds().centre() + Vec2{0, words->height() / 4});
}
