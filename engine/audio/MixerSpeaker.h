// The speaker of the real machine, silent when there is no sound device. A thread of its own opens
// the device and reads the files, in the order asked, so that neither a launch nor a frame waits.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/audio/Speaker.h"

namespace engine {

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker();
    ~MixerSpeaker() override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void stopEffects() override;

private:
    class Device;
    using Order = std::function<void(Device&)>;

    void post(Order order);
    void serve(std::stop_token stop);
    // Waits for one. Empty when asked to stop and none is left.
    Order nextOrder(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Order> orders_;
    std::jthread thread_;  // never started when the system has no sound at all
};

}  // namespace engine
