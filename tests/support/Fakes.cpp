/*
 * Stands in for the clock, the sound output, the Java side and the log sink, and keeps what the
 * game did in plain fields for a test to read. The speaker reports a missing sound as an engine
 * error, which a living LogWatch collects and turns into a test failure unless it is taken.
 * TemporaryDirectory gives a test a folder that goes away with the object.
 */
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

void requireAsset(const std::string& file) {
    if (!exists(engine::files().assetPath(file))) engine::logError("no sound %s", file.c_str());
}

}  // namespace

std::time_t FakeClock::now() const {
    return start_ + std::chrono::duration_cast<std::chrono::seconds>(elapsed_).count();
}

void FakeClock::setDate(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    // With -1, mktime() works out itself whether summer time applies on that day.
    noon.tm_isdst = -1;
    setNow(std::mktime(&noon));
}

// Moves the start and leaves the elapsed time alone, so that running timers do not jump. With a
// start of 1000 and 5 s elapsed, setNow(2000) adds 995, and now() gives 1995 + 5.
void FakeClock::setNow(std::time_t time) { start_ += time - now(); }

void RecordingSpeaker::playMusic(const std::string& file, bool loop) {
    requireAsset(file);
    music = file;
    musicLoops = loop;
    musicPaused = false;
}

void RecordingSpeaker::preloadEffect(const std::string& file) { requireAsset(file); }

void RecordingSpeaker::playEffect(const std::string& file) {
    requireAsset(file);
    effects.push_back(file);
}

void RecordingActivity::call(const std::string& method, const std::vector<Argument>& arguments) {
    std::string list;
    for (const Argument& argument : arguments) {
        if (!list.empty()) list += ", ";
        const int* number = std::get_if<int>(&argument);
        list += number ? std::to_string(*number) : std::get<std::string>(argument);
    }
    calls.push_back(method + "(" + list + ")");
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "fangtrail-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code does not throw when a removal fails; an exception leaving a
    // destructor would end the program.
    remove_all(path_, ignored);
}

void TemporaryDirectory::write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = path_ / name;
    create_directories(file.parent_path());
    remove(file);  // it may be a link to a shipped asset
    std::ofstream(file, std::ios::binary) << content;
}

LogWatch::LogWatch() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
}

LogWatch::~LogWatch() {
    // Comes first, because the sink holds a pointer to this object and must not outlive it.
    engine::setLogSink({});
    for (const std::string& line : errors_) ADD_FAILURE() << "unexpected error: " << line;
}

int LogWatch::takeErrors(std::string_view containing) {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::erase_if(
        errors_, [&](const std::string& line) { return line.find(containing) != line.npos; }));
}

bool LogWatch::hasErrors(std::string_view containing) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(
        errors_, [&](const std::string& line) { return line.find(containing) != line.npos; });
}
