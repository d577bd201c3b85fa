#include "engine/audio/MixerSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;  // 23 ms from a shot to its sound, at most
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;

// Everything is mixed at a quarter of its strength (12 dB down) and made up afterwards, so that
// sounds piled on one another are limited instead of clipped.
constexpr float kHeadroom = 0.25f;
constexpr float kCeiling = 0.97f;         // of full scale
constexpr float kReleaseSeconds = 0.08f;  // for the limiter to let go after a peak

void logSilence() { logInfo("no sound device (%s); playing without sound", SDL_GetError()); }

// Each file is read once. One that cannot be is remembered as null, and so is logged once.
template <class Sound, Sound* (*Load)(const char*), void (*Free)(Sound*)>
class SoundCache {
public:
    Sound* get(const std::string& path) {
        const auto [entry, isNew] = sounds_.try_emplace(path, nullptr, Free);
        if (isNew) entry->second.reset(Load(path.c_str()));
        if (isNew && !entry->second) logError("cannot play %s: %s", path.c_str(), Mix_GetError());
        return entry->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<Sound, void (*)(Sound*)>> sounds_;
};

Mix_Chunk* loadEffect(const char* path) { return Mix_LoadWAV(path); }

// Makes up the headroom, and turns the gain down at once where that would pass the ceiling.
class Limiter {
public:
    // Interleaved stereo, on the sound device's thread.
    void apply(std::int16_t* samples, int count) {
        constexpr float kFullScale = 32768;
        for (int i = 0; i + 1 < count; i += 2) {
            const float left = samples[i] / kFullScale / kHeadroom;
            const float right = samples[i + 1] / kFullScale / kHeadroom;
            const float peak = std::max(std::abs(left), std::abs(right));
            gain_ = std::min(gain_ + (1 - gain_) * kRelease, peak > kCeiling ? kCeiling / peak : 1);
            samples[i] = static_cast<std::int16_t>(std::lround(left * gain_ * kFullScale));
            samples[i + 1] = static_cast<std::int16_t>(std::lround(right * gain_ * kFullScale));
        }
    }

    static void onMix(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->apply(reinterpret_cast<std::int16_t*>(stream),
                                              bytes / static_cast<int>(sizeof(std::int16_t)));
    }

private:
    static inline const float kRelease = 1 - std::exp(-1 / (kReleaseSeconds * kSampleRate));
    float gain_ = 1;
};

struct OpenMixer {
    explicit OpenMixer(Limiter& limiter) {
        if (!isOpen) return;
        Mix_AllocateChannels(kEffectChannels);
        Mix_Volume(kAllChannels, static_cast<int>(kHeadroom * MIX_MAX_VOLUME));
        Mix_SetPostMix(&Limiter::onMix, &limiter);
    }
    OpenMixer(const OpenMixer&) = delete;
    ~OpenMixer() {
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
    }

    // The limiter takes the samples as they are asked for, with no conversion allowed.
    const bool isOpen =
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
};

}  // namespace

class MixerSpeaker::Device {
public:
    Limiter limiter;           // outlives the mixer, which calls it
    OpenMixer mixer{limiter};  // outlives the sounds
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> music;
    SoundCache<Mix_Chunk, loadEffect, Mix_FreeChunk> effects;
};

// SDL counts its subsystems' users without a lock, so that much is done on the caller's thread.
MixerSpeaker::MixerSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        thread_ = std::jthread([this](std::stop_token stop) {
            serve(stop);
            SDL_TLSCleanup();  // its error text, which SDL frees only for threads of its own
        });
    } else {
        logSilence();
    }
}

MixerSpeaker::~MixerSpeaker() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSpeaker::playMusic(const std::string& file, bool loop) {
    post([path = files().assetPath(file).string(), loop](Device& device) {
        Mix_HaltMusic();
        if (Mix_Music* music = device.music.get(path)) Mix_PlayMusic(music, loop ? -1 : 1);
    });
}

void MixerSpeaker::stopMusic() {
    post([](Device&) { Mix_HaltMusic(); });
}

void MixerSpeaker::pauseMusic() {
    post([](Device&) { Mix_PauseMusic(); });
}

void MixerSpeaker::resumeMusic() {
    post([](Device&) { Mix_ResumeMusic(); });
}

void MixerSpeaker::setMusicVolume(float volume) {
    const float share = std::clamp(volume, 0.0f, 1.0f) * kHeadroom;
    const int level = static_cast<int>(std::lround(share * MIX_MAX_VOLUME));
    post([level](Device&) { Mix_VolumeMusic(level); });
}

void MixerSpeaker::preloadEffect(const std::string& file) {
    post([path = files().assetPath(file).string()](Device& device) { device.effects.get(path); });
}

void MixerSpeaker::playEffect(const std::string& file) {
    post([path = files().assetPath(file).string()](Device& device) {
        Mix_Chunk* effect = device.effects.get(path);
        if (!effect) return;
        // With every channel busy, the tail of the oldest sound is missed least.
        const int idle = Mix_GroupAvailable(kAllChannels);
        Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(kAllChannels), effect, 0);
    });
}

void MixerSpeaker::stopEffects() {
    post([](Device&) { Mix_HaltChannel(kAllChannels); });
}

void MixerSpeaker::post(Order order) {
    if (!thread_.joinable()) return;
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    posted_.notify_one();
}

void MixerSpeaker::serve(std::stop_token stop) {
    Device device;
    if (!device.mixer.isOpen) logSilence();
    while (const Order order = nextOrder(stop)) {
        if (device.mixer.isOpen) order(device);
    }
}

MixerSpeaker::Order MixerSpeaker::nextOrder(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    if (!posted_.wait(lock, stop, [this] { return !orders_.empty(); })) return {};
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
}

}  // namespace engine
