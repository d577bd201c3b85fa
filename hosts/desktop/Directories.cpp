/*
 * Finds the assets from the place of the running executable, and claims a directory for the saves
 * by locking a file in it. The claim goes in steps: choose a path, make it, test it, open the lock
 * file, lock it. The object handed back owns that open file and so the lock.
 */
#include "hosts/desktop/Directories.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Relative to the executable.
constexpr const char* kAssetRoots[] = {"assets", "../../assets"};
constexpr const char* kAssetFolders[] = {"anim", "data", "img", "map", "sfx"};

// A missing folder sets error and an empty one returns true, so either rules out the root.
bool holdsAssets(const fs::path& root) {
    for (const char* folder : kAssetFolders) {
        std::error_code error;
        if (is_empty(root / folder, error) || error) return false;
    }
    return true;
}

fs::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// Empty for a user without a home.
fs::path usersDataDirectory() {
    const fs::path dataHome = fromEnvironment("XDG_DATA_HOME"), home = fromEnvironment("HOME");
    // A relative XDG_DATA_HOME counts as unset.
    if (dataHome.is_absolute()) return dataHome / "fangtrail";
    return home.empty() ? home : home / ".local/share/fangtrail";
}

}  // namespace

std::optional<fs::path> findAssetRoot() {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and the candidates are relative to the working
    // directory.
    const fs::path here = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const char* candidate : kAssetRoots) {
        if (holdsAssets(here / candidate)) return (here / candidate).lexically_normal();
    }
    logError("cannot find the game's assets beside %s or two folders above it", here.c_str());
    return std::nullopt;
}

std::optional<DataDirectory> DataDirectory::claim(fs::path path) {
    if (path.empty()) path = usersDataDirectory();
    if (path.empty()) {
        logError("there is no home directory to save in; name a place with --data-dir");
        return std::nullopt;
    }

    DataDirectory directory;
    directory.path_ = path;
    std::error_code error;
    create_directories(path, error);
    if (!error && access(path.c_str(), W_OK) == 0) {
        // Mode "a" creates the file without emptying it, and "e" keeps programs started from here
        // from inheriting the lock.
        directory.lock_.reset(std::fopen((path / "lock").c_str(), "ae"));
    }
    if (!directory.lock_) {
        // When the directory was made, the failure came from access() or fopen(), which leave
        // their reason in errno.
        if (!error) error.assign(errno, std::generic_category());
        logError("cannot write to the data directory %s: %s", path.c_str(),
                 error.message().c_str());
        return std::nullopt;
    }
    // A file system that has no locks is no reason not to play.
    if (flock(fileno(directory.lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        logError("another copy of the game is already running on %s", path.c_str());
        return std::nullopt;
    }
    return directory;
}
