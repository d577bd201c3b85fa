/*
 * Formats printf-style lines and hands them, one at a time, to the installed sink or to standard
 * error. The logging functions collect their variable arguments and pass them to write, which
 * formats before it takes the mutex that also guards the sink's replacement. verify reports
 * through the same path, and format shares the formatter without logging anything.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> isVerbose = false;
std::mutex sinkMutex;
LogSink currentSink;

std::string formatList(const char* pattern, va_list arguments) {
    va_list again;
    // Measuring uses up `arguments`, so the second pass needs a copy of its own.
    va_copy(again, arguments);
    // A negative length, which reports an encoding error, becomes an empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, pattern, arguments), 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, again);
    va_end(again);
    return text;
}

void write(LogLevel level, const char* pattern, va_list arguments) {
    constexpr const char* kPrefixes[] = {"debug", "info", "error"};
    const std::string line = formatList(pattern, arguments);
    const std::lock_guard lock(sinkMutex);
    // The sink runs with the mutex held, so it must neither log nor call setLogSink.
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s: %s\n", kPrefixes[static_cast<int>(level)], line.c_str());
    }
}

}  // namespace

void setVerbose(bool verbose) { isVerbose = verbose; }

void setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void logDebug(const char* pattern, ...) {
    // Relaxed order is enough, since the flag publishes no other data.
    if (!isVerbose.load(std::memory_order_relaxed)) return;
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, pattern, arguments);
    va_end(arguments);
}

void logInfo(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Info, pattern, arguments);
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, pattern, arguments);
    va_end(arguments);
}

bool verify(bool condition, const char* message, std::source_location where) {
    if (!condition) {
        logError("Assert failed: %s (%s, %s, line %u)", message,
                 std::filesystem::path(where.file_name()).stem().c_str(), where.function_name(),
                 where.line());
    }
    return condition;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace engine
