/*
 * Shows two sound switches on a dark veil and turns each tap into a stored setting. The
 * constructor reads both values from the settings, add_switches builds the rows from them, and a
 * click runs through toggle before the switch's picture is changed. Music also needs an event, so
 * that playing starts or stops at once. The switch pointers are null until add_switches has run,
 * so the click and getInit methods may only be called after it.
 */
#include "core/SoundSwitchLayer.h"

#include <algorithm>

#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/StoredKeys.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr Color kVeil = colors::kBlack.withAlpha(200);
constexpr float kCaptionColumn = 0.3f, kSwitchColumn = 0.7f;  // of the window's width

constexpr char kBoardPicture[] = "img/game/pause_board.png";
// Its timber frame and brass corners, which stay as drawn when the board is stretched.
constexpr float kBoardMargin = 72;

// Works on edges rather than widths: boxes spanning x 10 to 30 and 20 to 50 give left 10 and width
// 40.
Rect enclosing(const Rect& a, const Rect& b) {
    const float left = std::min(a.left(), b.left()), bottom = std::min(a.bottom(), b.bottom());
    return {left, bottom, std::max(a.right(), b.right()) - left,
            std::max(a.top(), b.top()) - bottom};
}

const char* switch_frame(int value) { return value == 0 ? "close_text.png" : "open_text.png"; }

// Clicks first, so switching the effects off is heard and switching them on is not.
void toggle(int& value, const char* key) {
    play_effect(btn_click_effect);
    // Anything but 0 counts as on, so a stored 5 turns into 0, and 0 turns into 1.
    value = value == 0 ? 1 : 0;
    settings().setInt(key, value);
    settings().flush();
}

}  // namespace

SoundSwitchLayer::SoundSwitchLayer(const char* musicRequest)
    : ColorLayer(kVeil),
      m_pMusicRequest(musicRequest),
      i_music(settings().getInt(StoredKey::kMusic)),
      i_effect(settings().getInt(StoredKey::kEffect)) {}

Rect SoundSwitchLayer::add_switches(float musicHeight, float effectHeight) {
    Menu* menu = add(Menu::create());
    Rect rows;
    const auto add_row = [&](const char* caption, float up, int value, MenuItem::Callback click) {
        const Rect left =
            addAt(Sprite::fromFrame(caption), size().at(kCaptionColumn, up))->bounds();
        MenuItem* button =
            menu->addAt(MenuItem::create(Sprite::fromFrame(switch_frame(value)), click),
                        size().at(kSwitchColumn, up));
        const Rect both = enclosing(left, button->bounds());
        // The first row replaces the empty box instead of joining it; otherwise the result would
        // stretch to the window's origin.
        rows = rows.width > 0 ? enclosing(rows, both) : both;
        return button;
    };
    m_pMusicSwitch = add_row("music_text.png", musicHeight, i_music,
                             [this](MenuItem* item) { click_music_event(item); });
    m_pEffectSwitch = add_row("music_effect_text.png", effectHeight, i_effect,
                              [this](MenuItem* item) { click_effect_event(item); });
    return rows;
}

void SoundSwitchLayer::add_board(float left, float bottom, float right, float top) {
    // The order of -1 puts the board behind the captions and switches even when it is added after
    // them.
    Sprite* board = add(Sprite::fromFile(kBoardPicture), -1);
    board->setSlices({kBoardMargin, kBoardMargin, kBoardMargin, kBoardMargin});
    board->setSize({right - left, top - bottom});
    board->setPosition({(left + right) / 2, (bottom + top) / 2});
}

void SoundSwitchLayer::click_music_event(Ref*) {
    // Flips and stores the value first, so the test below sees the new state.
    // SoundUtils::playMusic drops any request while the stored value is still 0.
    toggle(i_music, StoredKey::kMusic);
    getInitMusicLabelText(i_music);
    if (i_music == 0) {
        events().dispatch(EventName::kStopMusic);
    } else {
        events().dispatch(EventName::kPlayMusic, m_pMusicRequest);
    }
}

void SoundSwitchLayer::click_effect_event(Ref*) {
    // Sends no event: SoundUtils::playEffect reads the stored value on each call.
    toggle(i_effect, StoredKey::kEffect);
    getInitEffectLabelText(i_effect);
}

void SoundSwitchLayer::getInitMusicLabelText(int value) {
    m_pMusicSwitch->showFrame(switch_frame(value));
}

void SoundSwitchLayer::getInitEffectLabelText(int value) {
    m_pEffectSwitch->showFrame(switch_frame(value));
}
