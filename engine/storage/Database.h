// An SQLite connection and its statements, which release themselves.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Statement {
public:
    // False when the statement could not be prepared; it then yields no rows.
    explicit operator bool() const { return handle_ != nullptr; }

    // Parameters count from 1, columns from 0.
    void bind(int parameter, int value);
    void bind(int parameter, std::string_view text);
    // Moves to the next row; false at the end, or on an error.
    bool nextRow();
    // Once nextRow() is false: true when it came to the end, not to an error.
    bool isAtEnd() const;
    // Runs to the end and is ready to run again; false on an error.
    bool run();

    int intAt(int column) const;
    // Nothing unless the column holds an integer: not for text, a fraction or NULL.
    std::optional<long long> wholeNumberAt(int column) const;
    // Empty for NULL.
    std::string textAt(int column) const;

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
    int lastStep_ = 0;  // SQLite's code
};

class Database {
public:
    // Opens for reading and writing, and creates a file that is missing.
    explicit Database(const std::filesystem::path& file);

    // False when it could not be opened; everything below then fails.
    explicit operator bool() const { return handle_ != nullptr; }

    bool execute(const std::string& sql);
    Statement prepare(const std::string& sql);
    // Some failures end the transaction that they happen in.
    bool isInTransaction() const;

    // SQLite's code and words for the latest failure.
    int errorCode() const;
    std::string errorMessage() const;

    // True when the file is no database or fails its integrity check; not when it is merely
    // locked, read-only or on a full disk.
    bool isDamaged();
    // For taking what a damaged file still holds: from now on the connection writes nothing. If
    // the file ends at a page's edge, it also reads past errors in the schema, such as an index on
    // a page that the file no longer has; its tables are best read NOT INDEXED then, as their
    // indexes may be what was lost.
    void readDespiteDamage();

    // Moves a closed database and its journals to a name that is still free, and logs it.
    static bool setAside(const std::filesystem::path& file);

private:
    bool endsAtAPagesEdge();

    struct Close {
        void operator()(sqlite3* connection) const;
    };
    std::unique_ptr<sqlite3, Close> handle_;
};

}  // namespace engine
