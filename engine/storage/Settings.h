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
    // A damaged file is set aside and logged, and what could be read of it is carried over. When
    // no file can be had, the values live in memory.
    explicit Settings(const std::filesystem::path& file);

    // A stored value that is no whole number, or too large for an int, reads as unset; it was
    // logged with its key when the file was read.
    int getInt(std::string_view key, int unset = 0) const;
    bool getBool(std::string_view key, bool unset = false) const;
    bool contains(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

    // False, and logged, when the changes could not be written; the next flush tries them again.
    // Within a Change it only leaves them to the change.
    bool flush();

    // Makes the writes of one deed, such as a purchase and all it grants and takes, reach the disk
    // in one flush, or not at all. While it lives, other threads wait to use the store; changes
    // nested in it are part of it.
    class Change {
    public:
        explicit Change(Settings& store);
        // Flushes, unless commit() has been called.
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        // All or nothing: when the writes cannot be stored, the values in memory are put back as
        // they were before the change, and it is false. A nested change only answers true.
        bool commit();

    private:
        bool end();

        Settings& store_;
        std::unique_lock<std::recursive_mutex> lock_;
        bool isOutermost_, isOpen_ = true;
    };

private:
    enum class Opening { Done, Damaged, Unavailable };
    struct Entry {
        int value;
        bool changed;
    };

    Opening open(const char* lockingMode);
    bool readAll(const char* query);
    // A stored value that is no whole number that fits is logged, and left unset.
    void keep(const std::string& key, std::optional<long long> value);
    // Reads what it can of a damaged file, and logs what it cannot.
    void salvage();
    bool hasOwnShape();
    void carryOver(std::map<std::string, Entry, std::less<>> found);
    bool writeChanges(Statement& write);

    const std::filesystem::path file_;
    mutable std::recursive_mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool hasChanges_ = false;
    // Empty when the file could not be read: it must not be written over with starting values.
    std::optional<Database> database_;

    // What the outermost change will put back if it cannot be stored. A key that was unset has
    // nothing here.
    int changeDepth_ = 0;
    std::map<std::string, std::optional<Entry>, std::less<>> beforeChange_;
    bool hadChangesBefore_ = false;
};

Settings& settings();

}  // namespace engine
