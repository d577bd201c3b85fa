// The log: printf-style lines on standard error. Any thread may write to it.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

// Debug lines are neither formatted nor shown unless the log is verbose.
void setVerbose(bool verbose);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

// An assertion that lets the game go on: logs a failure with its place and returns `condition`,
// so that the caller can skip the step that depends on it.
bool verify(bool condition, const char* message,
            std::source_location where = std::source_location::current());

// Sends every line to `sink` in place of standard error; an empty sink restores that.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace engine
