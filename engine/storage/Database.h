// An SQLite connection and its statements, which release themselves.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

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
    friend class Row;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> handle_;
    int lastStep_ = 0;  // SQLite's code
};

// A row's columns, copied out of the statement that read them.
class Row {
public:
    explicit Row(const Statement& statement);

    // As a statement's.
    int intAt(int column) const;
    std::optional<long long> wholeNumberAt(int column) const;
    std::string textAt(int column) const;

    // Alike in every column's kind and every byte of its value.
    bool operator==(const Row& other) const;

private:
    struct Free {
        void operator()(sqlite3_value* value) const;
    };
    std::vector<std::unique_ptr<sqlite3_value, Free>> columns_;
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

    // True when the file is no database, is not a whole number of its pages, fails its integrity
    // check, or has a header that SQLite refuses or lets it only read; not when it is merely
    // locked, on a full disk, or one that the system lets us only read.
    bool isDamaged();

    // Moves a closed database and its journals to a name that is still free, and logs it.
    static bool setAside(const std::filesystem::path& file);

private:
    friend class DamagedDatabase;
    // Nothing when it cannot be told, as of a file that another holds locked.
    std::optional<bool> endsAtAPagesEdge();
    // Of page 1 as SQLite reads it; nothing when that cannot be read.
    std::optional<int> pageSize();
    bool isReadOnly() const;
    std::filesystem::path path() const;

    struct Close {
        void operator()(sqlite3* connection) const;
    };
    std::unique_ptr<sqlite3, Close> handle_;
    // By the system, as a file without the right to write it is opened.
    bool isOpenedReadOnly_ = false;
};

// What a damaged database still holds, for carrying it into a new file; the damaged one is never
// written. SQLite reads the lost end of a page cut through as zeros, and a row cut partway can pass
// for a real value, such as a gold of 0. So a file cut inside a page is read from two copies in
// memory, whose lost bytes are zeros in one and ones in the other, and only the rows that both read
// alike are given: none of them reaches into what was lost.
class DamagedDatabase {
public:
    explicit DamagedDatabase(Database& damaged);

    struct Rows {
        std::vector<Row> rows;
        // The query came to its end, and no row was left out for reading unlike in the copies.
        bool isWhole = false;
    };
    // A scan stops at the first page that it cannot read, and its index may be what was lost: a
    // table is best read NOT INDEXED, from either end.
    Rows read(const std::string& query);

private:
    Database& damaged_;
    // Of a file cut inside a page; the damaged connection is read for any other.
    std::vector<Database> copies_;
    // False when a file cut inside a page could not be copied: none of it is given then.
    bool isReadable_ = true;
};

}  // namespace engine
