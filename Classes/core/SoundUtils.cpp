/*
 * Stands between the game and the speaker, and lets sound through only while the stored switches
 * are on. The switches are read from the settings on every call, so a value written elsewhere
 * counts from the next sound on. Two listeners, held from construction to destruction, turn switch
 * events into control_music and control_effect.
 */
#include "core/SoundUtils.h"

#include "core/EventNames.h"
#include "core/StoredKeys.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

// Compares the text, not the pointer. An event without data, or with any other word, means off.
bool says_open(const Event& event) {
    return event.data && std::string_view(event.dataAs<char>()) == "open";
}

void store_switch(const char* key, bool on) {
    settings().setInt(key, on ? 1 : 0);
    settings().flush();
}

}  // namespace

SoundUtils::SoundUtils() {
    m_musicListener = events().listen(EventName::kMusicSwitch, [this](const Event& event) {
        logDebug("音乐开关");
        control_music(says_open(event));
    });
    m_effectListener = events().listen(EventName::kEffectSwitch, [this](const Event& event) {
        logDebug("音效开关");
        control_effect(says_open(event));
    });
    speaker().setMusicVolume(kMusicVolume);
}

SoundUtils::~SoundUtils() {
    // Both listeners capture this, so they must not outlive the object.
    events().remove(m_musicListener);
    events().remove(m_effectListener);
}

void SoundUtils::playMusic(const std::string& file, bool loop) {
    if (settings().getInt(StoredKey::kMusic) == 0) return;
    speaker().playMusic(file, loop);
    m_lastMusic = file;
}

void SoundUtils::playEffect(const std::string& file) {
    if (settings().getInt(StoredKey::kEffect) != 0) speaker().playEffect(file);
}

// Leaves m_lastMusic alone, so control_music can start the same track again.
void SoundUtils::stopBgMusic() { speaker().stopMusic(); }

void SoundUtils::stopAllEffect() { speaker().stopEffects(); }

void SoundUtils::control_music(bool on) {
    logDebug("SoundUtils==> control_music");
    store_switch(StoredKey::kMusic, on);
    if (!on) {
        stopBgMusic();
    } else if (!m_lastMusic.empty()) {
        speaker().playMusic(m_lastMusic, false);
    }
}

void SoundUtils::control_effect(bool on) {
    logDebug("SoundUtils==> control_effect");
    store_switch(StoredKey::kEffect, on);
    if (!on) stopAllEffect();
}
