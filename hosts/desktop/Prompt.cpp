/*
 * Builds a veil with a board on it that carries the wording of the question and two buttons. A
 * button or a key only stores the answer; the owner has to look at answer() after passing input
 * on, and then drop the prompt. Since no scene holds the prompt, it enters and leaves the stage by
 * its own calls.
 */
#include "hosts/desktop/Prompt.h"

#include <SDL_scancode.h>

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

struct Wording {
    const char *title, *chinese, *english, *yes, *no;
};
constexpr Wording kExitWording{"退出游戏  Quit", "确定要离开猎龙之路吗？", "Leave Fangtrail?",
                               "退出 Quit", "留下 Stay"};
constexpr Wording kPaymentWording{"模拟支付  Simulated payment", "这只是模拟，不会收取任何费用。",
                                  "This is only a simulation. Nothing is charged.", "支付 Pay",
                                  "取消 Cancel"};

struct ButtonLook {
    const char *picture, *key;
    float across;  // as a fraction of the board's width
};
constexpr ButtonLook kYesButton{"img/dialog/prompt_yes.png", "Enter", 0.3f};
constexpr ButtonLook kNoButton{"img/dialog/prompt_no.png", "Esc", 0.7f};

constexpr Color kVeil = colors::kBlack.withAlpha(170);
constexpr Color kInk{0x2b, 0x1a, 0x14}, kBrass{0xff, 0xe5, 0x8a};
constexpr Color kBone{0xff, 0xfa, 0xea}, kOldBone{0xcd, 0xb5, 0x88};

// The dark copy goes in first, so that the coloured one added after it lies on top.
void write(Node& parent, const char* text, float fontSize, Color color, Vec2 position) {
    constexpr Vec2 kShadowOffset{1, -2};
    parent.addAt(TextLabel::create(text, fontSize), position + kShadowOffset)->setTint(kInk);
    parent.addAt(TextLabel::create(text, fontSize), position)->setTint(color);
}

// The menu must already be on its board, since the parent is dereferenced here. The text belongs
// to the button, while the key's name belongs to the board, below the button.
void addButton(Menu& menu, const ButtonLook& look, const char* text, MenuItem::Callback chosen) {
    Node& board = *menu.parent();
    MenuItem* button = menu.addAt(MenuItem::create(Sprite::fromFile(look.picture), chosen),
                                  board.size().at(look.across, 0.29f));
    write(*button, text, 26, kBone, button->size().at(0.5f, 0.54f));
    write(board, look.key, 18, kOldBone, board.size().at(look.across, 0.145f));
}

}  // namespace

Prompt::Prompt(Question question) : ColorLayer(kVeil), question_(question) {}

// Undoes the onEnter() of init(), which no scene would do for it.
Prompt::~Prompt() { onExit(); }

// The board shrinks to fit but never grows: one of 1000 by 500 in a window of 800 by 600 gets the
// least of 1, 0.8 and 1.2, which is 0.8.
bool Prompt::init() {
    const Wording& wording = question_ == Question::Payment ? kPaymentWording : kExitWording;
    Sprite& board = *addAt(Sprite::fromFile("img/dialog/dialog_bg.png"), size().centre());
    // The buttons must stay within reach in a window of any shape.
    board.setScale(std::min({1.0f, width() / board.width(), height() / board.height()}));
    write(board, wording.title, 34, kBrass, board.size().at(0.5f, 0.8f));
    write(board, wording.chinese, 28, kBone, board.size().at(0.5f, 0.61f));
    write(board, wording.english, 22, kBone, board.size().at(0.5f, 0.49f));

    Menu& menu = *board.add(Menu::create());
    // Closing the prompt from here would destroy the button during its own callback, so this only
    // notes the choice.
    addButton(menu, kYesButton, wording.yes, [this](MenuItem*) { answer_ = true; });
    addButton(menu, kNoButton, wording.no, [this](MenuItem*) { answer_ = false; });
    onEnter();  // or the buttons would not listen
    return true;
}

// The prompt has a router of its own with itself as the root, apart from the director's touches.
void Prompt::touch(TouchPhase phase, const Touch& touch) { input_.touch(*this, phase, {touch}); }

// Other keys leave the answer as it is.
void Prompt::pressKey(int scancode) {
    if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) answer_ = true;
    if (scancode == SDL_SCANCODE_ESCAPE) answer_ = false;
}
