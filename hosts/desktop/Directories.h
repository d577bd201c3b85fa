// Where the assets and the saved game are on a desktop.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

// Beside the executable, or in the checkout it was built in. Nothing, and logged, when in neither.
std::optional<std::filesystem::path> findAssetRoot();

// The directory of the saved game, closed to other copies of the game while this object lives.
class DataDirectory {
public:
    // Makes the directory if need be; an empty path stands for the user's own. Nothing, and logged,
    // when it cannot be written to or is in use.
    static std::optional<DataDirectory> claim(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

private:
    struct Close {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::filesystem::path path_;
    // The system lets go of the lock however the process ends.
    std::unique_ptr<std::FILE, Close> lock_;
};
