// Plays music and effects while the player's stored switches allow it.
#pragma once

#include <string>

#include "core/Sounds.h"
#include "engine/input/EventDispatcher.h"

class SoundUtils {
public:
    // Of full strength; the effects play at full strength, and are mixed to stand above it.
    static constexpr float kMusicVolume = 0.4f;

    SoundUtils();
    ~SoundUtils();
    SoundUtils(const SoundUtils&) = delete;
    SoundUtils& operator=(const SoundUtils&) = delete;

    void playMusic(const std::string& file, bool loop);
    void playEffect(const std::string& file);
    void stopBgMusic();
    void stopAllEffect();

    // Both store the switch. Switching music on starts the last track again, once.
    void control_music(bool on);
    void control_effect(bool on);

private:
    std::string m_lastMusic;
    engine::EventDispatcher::ListenerId m_musicListener, m_effectListener;
};
