// For tests of what happens to the save files.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/storage/Database.h"

inline std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

// While it lives, no file of this process can grow.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

// Defects that SQLite reads past, though its integrity check names each of them.
namespace defect {

inline std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at, int size = 4) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 3; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xff);
}

inline std::size_t pageSizeOf(const std::string& bytes) {
    const std::uint32_t size = bigEndianAt(bytes, 16, 2);
    return size == 1 ? 65536 : size;
}

// Writes a page size into the header, where 65536 is stored as 1.
inline void claimPageSize(std::string& bytes, std::size_t size) {
    const std::uint32_t stored = size == 65536 ? 1 : static_cast<std::uint32_t>(size);
    bytes[16] = static_cast<char>(stored >> 8);
    bytes[17] = static_cast<char>(stored & 0xff);
}

// Header values that SQLite does not know: it only reads a file of a newer write version, and
// refuses one of a newer schema format.
inline void claimNewerWriteVersion(std::string& bytes) { bytes[18] = 3; }
inline void claimNewerSchemaFormat(std::string& bytes) { putBigEndian(bytes, 44, 118); }

// The pages that a write-ahead journal holds a copy of: after its 32 bytes of header, each frame
// is 24 bytes that begin with the page's number, then the page.
inline std::set<std::uint32_t> pagesInJournal(const std::string& journal) {
    std::set<std::uint32_t> pages;
    if (journal.size() < 32) return pages;
    const std::size_t frame = 24 + bigEndianAt(journal, 8);
    for (std::size_t at = 32; at + frame <= journal.size(); at += frame) {
        pages.insert(bigEndianAt(journal, at));
    }
    return pages;
}

inline void edit(const std::filesystem::path& file, const auto& change) {
    std::string bytes = contentOf(file);
    change(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A page that nothing uses, added at the end.
inline void addUnusedPage(const std::filesystem::path& file) {
    edit(file, [](std::string& bytes) {
        const std::size_t pageSize = pageSizeOf(bytes);
        putBigEndian(bytes, 28, static_cast<std::uint32_t>(bytes.size() / pageSize + 1));
        bytes.append(pageSize, '\0');
    });
}

// The header's first page of free space lies past the end of the file.
inline void breakFreeList(const std::filesystem::path& file) {
    edit(file, [](std::string& bytes) {
        putBigEndian(bytes, 32, static_cast<std::uint32_t>(bytes.size() / pageSizeOf(bytes) + 7));
        putBigEndian(bytes, 36, 1);
    });
}

// Cuts off the file's last page, as a copy that stopped short would: the file's header and schema
// then name a page past its end.
inline void cutLastPage(const std::filesystem::path& file) {
    edit(file, [](std::string& bytes) { bytes.resize(bytes.size() - pageSizeOf(bytes)); });
}

// Spoils the page that holds the table's last rows, which are lost with it.
inline void spoilLastRows(const std::filesystem::path& file, const std::string& table) {
    std::size_t rootPage = 0;
    {
        engine::Database database(file);
        engine::Statement root =
            database.prepare("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'");
        if (root.nextRow()) rootPage = root.intAt(0);
    }
    if (rootPage == 0) return;
    edit(file, [rootPage](std::string& bytes) {
        constexpr char kInteriorPage = 0x05;
        const std::size_t pageSize = pageSizeOf(bytes);
        std::size_t page = rootPage;
        const auto start = [&] { return (page - 1) * pageSize + (page == 1 ? 100 : 0); };
        while (bytes[start()] == kInteriorPage) page = bigEndianAt(bytes, start() + 8);
        bytes[start()] = 0x7f;
    });
}

}  // namespace defect
