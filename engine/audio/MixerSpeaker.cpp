#include "engine/audio/MixerSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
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

struct OpenMixer {
    OpenMixer() = default;
    OpenMixer(const OpenMixer&) = delete;
    ~OpenMixer() {
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
    }

    const bool isOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
};

}  // namespace

class MixerSpeaker::Device {
public:
    OpenMixer mixer;  // outlives the sounds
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
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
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
    if (device.mixer.isOpen) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        logSilence();
    }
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
