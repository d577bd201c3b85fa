#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <algorithm>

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

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    handle_.reset(connection);
    if (result != SQLITE_OK) handle_.reset();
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
    Statement check = prepare("PRAGMA integrity_check(1)");
    const bool damaged = check.nextRow()
                             ? check.textAt(0) != "ok"
                             : errorCode() == SQLITE_CORRUPT || errorCode() == SQLITE_NOTADB;
    // Closing would otherwise fold the journal into what is left of the file.
    if (damaged) sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return damaged;
}

void Database::readDespiteDamage() {
    // Writes are refused first: a schema whose errors are let through must never be written back.
    execute("PRAGMA query_only = ON");
    if (endsAtAPagesEdge()) execute("PRAGMA writable_schema = ON");
}

// A page cut through would be read as if the rest of it were zeros, which can pass for values.
bool Database::endsAtAPagesEdge() {
    Statement pageSize = prepare("PRAGMA page_size");
    if (!pageSize.nextRow() || pageSize.intAt(0) <= 0) return false;
    std::error_code error;
    const std::uintmax_t size =
        std::filesystem::file_size(sqlite3_db_filename(handle_.get(), "main"), error);
    return !error && size % pageSize.intAt(0) == 0;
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

}  // namespace engine
