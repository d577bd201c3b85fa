// The key-value store that outlives the process. Reads come from memory; a flush writes all changes
// in one transaction, so a kill at any moment leaves the last flush. Any thread may use it.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Database.h"

namespace engine {

class Settings {
public:
    // A damaged file is set aside and logged. When no file can be had, the values live in memory.
    explicit Settings(const std::filesystem::path& file);

    int getInt(std::string_view key, int unset = 0) const;
    bool getBool(std::string_view key, bool unset = false) const;
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

    // False, and logged, when the changes could not be written; the next flush tries them again.
    bool flush();

private:
    enum class Opening { Done, Damaged, Unavailable };
    struct Entry {
        int value;
        bool changed;
    };

    Opening open(const char* lockingMode);
    bool readAll();
    bool writeChanges(Statement& write);

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool hasChanges_ = false;
    // Empty when the file could not be read: it must not be written over with starting values.
    std::optional<Database> database_;
};

Settings& settings();

}  // namespace engine
