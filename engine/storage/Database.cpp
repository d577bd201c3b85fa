#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The database comes last, so that a kill halfway never leaves its journals to a new file.
constexpr const char* kFileSuffixes[] = {"-wal", "-shm", "-journal", ""};

bool isTaken(const std::string& name) {
    return std::ranges::any_of(kFileSuffixes, [&](const char* suffix) {
        std::error_code ignored;
        return std::filesystem::exists(name + suffix, ignored);
    });
}

}  // namespace

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void Statement::bind(int parameter, int value) {
    if (handle_) sqlite3_bind_int(handle_.get(), parameter, value);
}

void Statement::bind(int parameter, std::string_view text) {
    if (!handle_) return;
    // A null pointer would be stored as NULL.
    sqlite3_bind_text(handle_.get(), parameter, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

bool Statement::nextRow() {
    lastStep_ = handle_ ? sqlite3_step(handle_.get()) : SQLITE_MISUSE;
    return lastStep_ == SQLITE_ROW;
}

bool Statement::isAtEnd() const { return lastStep_ == SQLITE_DONE; }

bool Statement::run() {
    while (nextRow()) continue;
    return handle_ && sqlite3_reset(handle_.get()) == SQLITE_OK;
}

int Statement::intAt(int column) const { return sqlite3_column_int(handle_.get(), column); }

std::optional<long long> Statement::wholeNumberAt(int column) const {
    if (sqlite3_column_type(handle_.get(), column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(handle_.get(), column);
}

std::string Statement::textAt(int column) const {
    const unsigned char* text = sqlite3_column_text(handle_.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Row::Row(const Statement& statement) {
    sqlite3_stmt* const handle = statement.handle_.get();
    for (int column = 0; column < sqlite3_column_count(handle); ++column) {
        columns_.emplace_back(sqlite3_value_dup(sqlite3_column_value(handle, column)));
    }
}

void Row::Free::operator()(sqlite3_value* value) const { sqlite3_value_free(value); }

int Row::intAt(int column) const { return sqlite3_value_int(columns_.at(column).get()); }

std::optional<long long> Row::wholeNumberAt(int column) const {
    sqlite3_value* const value = columns_.at(column).get();
    if (sqlite3_value_type(value) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_value_int64(value);
}

std::string Row::textAt(int column) const {
    const unsigned char* text = sqlite3_value_text(columns_.at(column).get());
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool Row::operator==(const Row& other) const {
    const auto alike = [](sqlite3_value* one, sqlite3_value* another) {
        const int kind = sqlite3_value_type(one);
        if (kind != sqlite3_value_type(another)) return false;
        switch (kind) {
            case SQLITE_INTEGER: return sqlite3_value_int64(one) == sqlite3_value_int64(another);
            case SQLITE_FLOAT: return sqlite3_value_double(one) == sqlite3_value_double(another);
            case SQLITE_NULL: return true;
            default: {
                // Each read as what it is, so that neither is converted.
                const auto bytesOf = [kind](sqlite3_value* value) {
                    const void* bytes =
                        kind == SQLITE_TEXT ? sqlite3_value_text(value) : sqlite3_value_blob(value);
                    return std::string_view(static_cast<const char*>(bytes),
                                            bytes ? sqlite3_value_bytes(value) : 0);
                };
                return bytesOf(one) == bytesOf(another);
            }
        }
    };
    return std::ranges::equal(columns_, other.columns_, [&](const auto& one, const auto& another) {
        return one && another && alike(one.get(), another.get());
    });
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    handle_.reset(connection);
    if (result != SQLITE_OK) handle_.reset();
    // Asked before anything is read: from then on, the header too can make it read-only.
    isOpenedReadOnly_ = handle_ && isReadOnly();
}

bool Database::execute(const std::string& sql) {
    return handle_ &&
           sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Database::prepare(const std::string& sql) {
    sqlite3_stmt* prepared = nullptr;
    if (handle_) sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &prepared, nullptr);
    Statement statement;
    statement.handle_.reset(prepared);
    return statement;
}

bool Database::isInTransaction() const { return handle_ && !sqlite3_get_autocommit(handle_.get()); }

int Database::errorCode() const {
    return handle_ ? sqlite3_errcode(handle_.get()) : SQLITE_CANTOPEN;
}

std::string Database::errorMessage() const {
    return handle_ ? sqlite3_errmsg(handle_.get()) : sqlite3_errstr(SQLITE_CANTOPEN);
}

bool Database::isDamaged() {
    bool damaged = endsAtAPagesEdge() == false;
    if (!damaged) {
        Statement check = prepare("PRAGMA integrity_check(1)");
        // The check itself is sound SQL, so an error in it is the file's: a header that SQLite
        // refuses, such as a newer schema format, is reported as one.
        damaged = check.nextRow() ? check.textAt(0) != "ok"
                                  : errorCode() == SQLITE_CORRUPT || errorCode() == SQLITE_NOTADB ||
                                        errorCode() == SQLITE_ERROR;
    }
    // A header can also allow only reading, as an unknown write version does; a file that the
    // system lets us only read is not damaged.
    if (!damaged && !isOpenedReadOnly_) damaged = isReadOnly();
    // Closing would otherwise fold the journal into what is left of the file.
    if (damaged) sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return damaged;
}

std::filesystem::path Database::path() const {
    const char* name = handle_ ? sqlite3_db_filename(handle_.get(), "main") : nullptr;
    return name ? name : "";
}

bool Database::isReadOnly() const { return sqlite3_db_readonly(handle_.get(), "main") == 1; }

std::optional<int> Database::pageSize() {
    // Until page 1 is read, SQLite gives the size that the file's header claims, or its own when
    // the header is cut. Page 1 may be the write-ahead journal's, with a size of its own.
    if (!prepare("PRAGMA schema_version").nextRow()) return std::nullopt;
    Statement size = prepare("PRAGMA page_size");
    if (!size.nextRow() || size.intAt(0) <= 0) return std::nullopt;
    return size.intAt(0);
}

std::optional<bool> Database::endsAtAPagesEdge() {
    const std::optional<int> page = pageSize();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path(), error);
    if (!page || error) return std::nullopt;
    return size % *page == 0;
}

bool Database::setAside(const std::filesystem::path& file) {
    std::string name = file.string() + ".damaged";
    for (int number = 2; isTaken(name); ++number) {
        name = format("%s.damaged-%d", file.c_str(), number);
    }
    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        std::filesystem::rename(file.string() + suffix, name + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            logError("%s is damaged and cannot be set aside: %s", file.c_str(),
                     error.message().c_str());
            return false;
        }
    }
    logError("%s is damaged; it was set aside as %s", file.c_str(), name.c_str());
    return true;
}

namespace {

struct FreeWithSqlite {
    void operator()(unsigned char* memory) const { sqlite3_free(memory); }
};
using Image = std::unique_ptr<unsigned char[], FreeWithSqlite>;

// The two bytes of a file's header that name its journal; a copy in memory keeps none beside it.
constexpr int kJournalBytes = 18;
constexpr unsigned char kRollbackJournal = 1;

// Where the bytes that the file lost begin in its image, whose last page was filled with zeros past
// the file's end. At the image's end when none are lost: that page is one that the database does
// not use, or one that the write-ahead journal holds whole. Nothing when the file cannot be read.
std::optional<std::size_t> lostFrom(const std::filesystem::path& file, const Image& image,
                                    std::size_t imageSize, std::size_t pageSize) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const std::size_t page = size - size % pageSize;
    if (page + pageSize > imageSize) return imageSize;
    std::string read(size - page, '\0');
    std::ifstream bytes(file, std::ios::binary);
    if (!bytes.seekg(static_cast<std::streamoff>(page)).read(read.data(), read.size())) {
        return std::nullopt;
    }
    const unsigned char* const inImage = image.get() + page;
    const bool isTheFiles =
        std::memcmp(read.data(), inImage, read.size()) == 0 &&
        std::all_of(inImage + read.size(), inImage + pageSize, [](auto byte) { return byte == 0; });
    return isTheFiles ? size : imageSize;
}

// Keeps the rows of `kept` that `other` has too, each matched once and in the order of `kept`.
// True when the two held the same rows.
bool keepAlike(std::vector<Row>& kept, const std::vector<Row>& other) {
    std::vector<bool> matched(other.size());
    std::size_t next = 0;  // the rows mostly come in the same order
    const std::size_t before = kept.size();
    std::erase_if(kept, [&](const Row& row) {
        for (std::size_t tried = 0; tried < other.size(); ++tried) {
            const std::size_t at = (next + tried) % other.size();
            if (!matched[at] && other[at] == row) {
                matched[at] = true;
                next = at + 1;
                return false;
            }
        }
        return true;
    });
    return kept.size() == before && kept.size() == other.size();
}

}  // namespace

DamagedDatabase::DamagedDatabase(Database& damaged) : damaged_(damaged) {
    // Writes are refused first: a schema whose errors are let through must never be written back.
    damaged.execute("PRAGMA query_only = ON");
    damaged.execute("PRAGMA writable_schema = ON");
    if (damaged.endsAtAPagesEdge() == true) return;
    isReadable_ = false;

    // Every page as the damaged connection reads it, from the file or from its journal. SQLite
    // copies each at the size that it holds when asked, so the size is settled in the same read.
    damaged.execute("BEGIN");
    const std::optional<int> pageSize = damaged.pageSize();
    sqlite3_int64 size = 0;
    const Image image(pageSize ? sqlite3_serialize(damaged.handle_.get(), "main", &size, 0)
                               : nullptr);
    damaged.execute("COMMIT");
    if (!image || size <= kJournalBytes + 1) return;
    const std::optional<std::size_t> lost =
        lostFrom(damaged.path(), image, static_cast<std::size_t>(size), *pageSize);
    if (!lost) return;
    isReadable_ = true;
    if (*lost == static_cast<std::size_t>(size)) return;

    const std::size_t pageEnd = (*lost / *pageSize + 1) * *pageSize;
    for (const unsigned char fill : {0x00, 0xff}) {
        Image copy(static_cast<unsigned char*>(sqlite3_malloc64(size)));
        if (copy) {
            std::copy_n(image.get(), size, copy.get());
            std::fill(copy.get() + *lost, copy.get() + pageEnd, fill);
            copy[kJournalBytes] = copy[kJournalBytes + 1] = kRollbackJournal;
        }
        Database& reading = copies_.emplace_back(":memory:");
        constexpr unsigned kFlags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
        // It frees the copy, also when it fails.
        if (!copy || !reading ||
            sqlite3_deserialize(reading.handle_.get(), "main", copy.release(), size, size,
                                kFlags) != SQLITE_OK) {
            isReadable_ = false;
            return;
        }
        reading.execute("PRAGMA writable_schema = ON");
    }
}

DamagedDatabase::Rows DamagedDatabase::read(const std::string& query) {
    Rows found;
    if (!isReadable_) return found;
    bool isFirst = true;
    const auto readFrom = [&](Database& reading) {
        Statement statement = reading.prepare(query);
        std::vector<Row> rows;
        while (statement.nextRow()) rows.emplace_back(statement);
        if (isFirst) {
            found = {std::move(rows), statement.isAtEnd()};
        } else {
            found.isWhole = keepAlike(found.rows, rows) && found.isWhole && statement.isAtEnd();
        }
        isFirst = false;
    };
    if (copies_.empty()) {
        readFrom(damaged_);
    } else {
        for (Database& copy : copies_) readFrom(copy);
    }
    return found;
}

}  // namespace engine
