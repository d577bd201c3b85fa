#include "engine/storage/Settings.h"

#include <sqlite3.h>

#include <climits>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A new file has nothing to lose, so it is made without waiting for the disk.
constexpr const char* kCreate =
    "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value INTEGER)";

// Flushes happen inside frames. They only append to the journal; the disk is waited for when the
// journal is folded into the file, and few sittings are long enough to need that before they end.
constexpr const char* kTune = "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 4000";

// An update in place leaves the key's index alone, and so writes one page instead of two. A table
// without a unique key cannot take it.
constexpr const char* kWrite =
    "INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";

constexpr const char* kReadAll = "SELECT key, value FROM settings";
// Of a damaged file, the rows are read from the table alone: the keys' index may be what was lost.
constexpr const char* kReadForwards = "SELECT key, value FROM settings NOT INDEXED";
constexpr const char* kReadBackwards =
    "SELECT key, value FROM settings NOT INDEXED ORDER BY rowid DESC";
// From the index alone, which holds every key.
constexpr const char* kReadKeys = "SELECT key FROM settings ORDER BY key";

// SQLite takes a file of no bytes for a new database, and deletes the journal beside it as it opens
// it; a file of one byte it reports as empty. Such a stump is set aside before SQLite sees it, so
// that its journal is kept. A longer one is read as any other damaged file: its first page, and
// what the journal holds of the rest.
bool isStump(const std::filesystem::path& file) {
    constexpr std::uintmax_t kLargestStump = 1;  // bytes
    std::error_code error;
    const std::uintmax_t size = file_size(file, error);
    return !error && size <= kLargestStump;
}

}  // namespace

Settings::Settings(const std::filesystem::path& file) : file_(file) {
    Opening opening = isStump(file) ? Opening::Damaged : open("NORMAL");
    // Sharing the file takes an index on the disk. On a full one it can still be read alone.
    if (opening == Opening::Unavailable) opening = open("EXCLUSIVE");
    if (opening == Opening::Damaged) {
        auto found = std::exchange(entries_, {});
        database_.reset();
        if (Database::setAside(file)) opening = open("NORMAL");
        if (opening == Opening::Done) carryOver(std::move(found));
    }
    if (opening == Opening::Done) return;

    logError("cannot use %s (%s); progress will not be saved", file.c_str(),
             database_ ? database_->errorMessage().c_str() : "damaged");
    database_.reset();
}

Settings::Opening Settings::open(const char* lockingMode) {
    Database& database = database_.emplace(file_);
    database.execute(format("PRAGMA locking_mode = %s", lockingMode));
    if (database.isDamaged()) {
        salvage();
        return Opening::Damaged;
    }
    if (database.execute(kCreate) && database.execute(kTune) && readAll(kReadAll)) {
        return hasOwnShape() ? Opening::Done : Opening::Damaged;
    }
    const bool hasOtherColumns = database.errorCode() == SQLITE_ERROR;
    return hasOtherColumns ? Opening::Damaged : Opening::Unavailable;
}

bool Settings::readAll(const char* query) {
    Statement rows = database_->prepare(query);
    while (rows.nextRow()) keep(rows.textAt(0), rows.wholeNumberAt(1));
    return database_->errorCode() == SQLITE_DONE;
}

void Settings::keep(const std::string& key, std::optional<long long> value) {
    if (value && *value >= INT_MIN && *value <= INT_MAX) {
        entries_[key] = {static_cast<int>(*value), false};
    } else {
        logError("the stored %s is not a number that fits; it reads as unset", key.c_str());
    }
}

// A scan stops at the first page it cannot read, so the rows are read from both ends. The keys'
// index may still know the names of those on the pages between, and of those that reach into what
// a file cut short has lost.
void Settings::salvage() {
    DamagedDatabase damaged(*database_);
    std::set<std::string> seen;
    for (const char* query : {kReadForwards, kReadBackwards}) {
        const DamagedDatabase::Rows found = damaged.read(query);
        for (const Row& row : found.rows) {
            if (seen.insert(row.textAt(0)).second) keep(row.textAt(0), row.wholeNumberAt(1));
        }
        if (found.isWhole) return;
    }
    const DamagedDatabase::Rows index = damaged.read(kReadKeys);
    std::string lost;
    for (const Row& row : index.rows) {
        if (std::string key = row.textAt(0); !seen.contains(key)) lost += " " + key;
    }
    // Of a file with nothing to read, the line that sets it aside says all.
    if (lost.empty() && seen.empty()) return;
    logError("cannot read these values of the damaged %s:%s%s", file_.c_str(),
             lost.empty() ? " some that it cannot name" : lost.c_str(),
             lost.empty() || index.isWhole ? "" : ", and maybe more");
}

bool Settings::hasOwnShape() {
    if (database_->prepare(kWrite)) return true;
    logError("the settings table of %s has no unique key", file_.c_str());
    return false;
}

void Settings::carryOver(std::map<std::string, Entry, std::less<>> found) {
    if (found.empty()) return;
    for (auto& [key, entry] : found) {
        if (entries_.try_emplace(key, Entry{entry.value, true}).second) hasChanges_ = true;
    }
    logInfo("%zu values were carried over into the new %s", found.size(), file_.c_str());
    flush();
}

int Settings::getInt(std::string_view key, int unset) const {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    return found == entries_.end() ? unset : found->second.value;
}

bool Settings::getBool(std::string_view key, bool unset) const { return getInt(key, unset) != 0; }

bool Settings::contains(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    return entries_.contains(key);
}

void Settings::setInt(std::string_view key, int value) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second.value == value) return;
    if (changeDepth_ > 0 && !beforeChange_.contains(key)) {
        beforeChange_.emplace(
            key, found == entries_.end() ? std::nullopt : std::optional(found->second));
    }
    if (found == entries_.end()) {
        entries_.emplace(key, Entry{value, true});
    } else {
        found->second = {value, true};
    }
    hasChanges_ = true;
}

void Settings::setBool(std::string_view key, bool value) { setInt(key, value); }

bool Settings::flush() {
    const std::lock_guard lock(mutex_);
    if (changeDepth_ > 0 || !hasChanges_) return true;
    if (!database_) return false;  // as was logged at the start
    Statement write = database_->prepare(kWrite);
    if (!write || !writeChanges(write)) {
        logError("cannot save to %s: %s", file_.c_str(), database_->errorMessage().c_str());
        database_->execute("ROLLBACK");
        return false;
    }
    for (auto& [key, entry] : entries_) entry.changed = false;
    hasChanges_ = false;
    return true;
}

bool Settings::writeChanges(Statement& write) {
    if (!database_->execute("BEGIN IMMEDIATE")) return false;
    for (const auto& [key, entry] : entries_) {
        if (!entry.changed) continue;
        write.bind(1, key);
        write.bind(2, entry.value);
        if (!write.run()) return false;
    }
    return database_->execute("COMMIT");
}

Settings::Change::Change(Settings& store)
    : store_(store), lock_(store.mutex_), isOutermost_(store.changeDepth_++ == 0) {
    if (!isOutermost_) return;
    store_.beforeChange_.clear();
    store_.hadChangesBefore_ = store_.hasChanges_;
}

Settings::Change::~Change() {
    if (end()) store_.flush();
}

bool Settings::Change::commit() {
    if (!end() || store_.flush()) return true;
    for (auto& [key, entry] : store_.beforeChange_) {
        if (entry) {
            store_.entries_.insert_or_assign(key, *entry);
        } else {
            store_.entries_.erase(key);
        }
    }
    store_.hasChanges_ = store_.hadChangesBefore_;
    return false;
}

// True once, for the outermost change.
bool Settings::Change::end() {
    if (!std::exchange(isOpen_, false)) return false;
    --store_.changeDepth_;
    return isOutermost_;
}

}  // namespace engine
