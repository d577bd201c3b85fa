#include "core/SoundSwitchLayer.h"

#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/StoredKeys.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr Color kVeil = colors::kBlack.withAlpha(200);
constexpr float kCaptionColumn = 0.3f, kSwitchColumn = 0.7f;  // of the window's width

const char* switch_frame(int value) { return value == 0 ? "close_text.png" : "open_text.png"; }

// Clicks first, so switching the effects off is heard and switching them on is not.
void toggle(int& value, const char* key) {
    play_effect(btn_click_effect);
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

void SoundSwitchLayer::add_switches(float musicHeight, float effectHeight) {
    Menu* menu = add(Menu::create());
    const auto add_row = [&](const char* caption, float up, int value, MenuItem::Callback click) {
        addAt(Sprite::fromFrame(caption), size().at(kCaptionColumn, up));
        return menu->addAt(MenuItem::create(Sprite::fromFrame(switch_frame(value)), click),
                           size().at(kSwitchColumn, up));
    };
    m_pMusicSwitch = add_row("music_text.png", musicHeight, i_music,
                             [this](MenuItem* item) { click_music_event(item); });
    m_pEffectSwitch = add_row("music_effect_text.png", effectHeight, i_effect,
                              [this](MenuItem* item) { click_effect_event(item); });
}

void SoundSwitchLayer::click_music_event(Ref*) {
    toggle(i_music, StoredKey::kMusic);
    getInitMusicLabelText(i_music);
    if (i_music == 0) {
        events().dispatch(EventName::kStopMusic);
    } else {
        events().dispatch(EventName::kPlayMusic, m_pMusicRequest);
    }
}

void SoundSwitchLayer::click_effect_event(Ref*) {
    toggle(i_effect, StoredKey::kEffect);
    getInitEffectLabelText(i_effect);
}

void SoundSwitchLayer::getInitMusicLabelText(int value) {
    m_pMusicSwitch->showFrame(switch_frame(value));
}

void SoundSwitchLayer::getInitEffectLabelText(int value) {
    m_pEffectSwitch->showFrame(switch_frame(value));
}
