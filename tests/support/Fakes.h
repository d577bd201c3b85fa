// What the tests put behind the engine's seams.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Speaker.h"
#include "engine/base/Clock.h"
#include "engine/java/Activity.h"

// Moves only when it is told to, or when somebody sleeps.
class FakeClock final : public engine::Clock {
public:
    std::time_t now() const override;
    Duration elapsed() const override { return elapsed_; }
    void sleep(Duration duration) override { elapsed_ += duration; }

    // Noon of this local date.
    void setDate(int year, int month, int day);
    void setNow(std::time_t time);

private:
    std::time_t start_ = 1'773'576'000;  // 15 March 2026
    Duration elapsed_{};
};

class RecordingSpeaker final : public engine::Speaker {
public:
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(const std::string& file) override;
    void playEffect(const std::string& file) override;
    void stopEffects() override { effects.clear(); }

    std::string music;  // empty when stopped
    bool musicLoops = false, musicPaused = false;
    float musicVolume = 1;
    std::vector<std::string> effects;
};

class RecordingActivity final : public engine::Activity {
public:
    void call(const std::string& method, const std::vector<Argument>& arguments) override;

    // As "pay(108)", "buyShopProductRecord(14, 700)" or "openBuyDlg()".
    std::vector<std::string> calls;
};

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Makes the folders on the way, and replaces what is there.
    void write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};

// Takes over the log, and fails the test for every error line that nobody came for.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Excuses the error lines so far that contain the text, and returns how many they were.
    int takeErrors(std::string_view containing = "");
    // Of the error lines still to be excused.
    bool hasErrors(std::string_view containing = "") const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
};
