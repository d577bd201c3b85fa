// The seam to sound: one music channel, and effects that overlap. Files are named as assets.
#pragma once

#include <string>

namespace engine {

class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    // An effect is decoded once: here, or when it is first played.
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopEffects() = 0;
};

Speaker& speaker();

}  // namespace engine
