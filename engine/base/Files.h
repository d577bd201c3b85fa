// The two directories of the game: the assets that it ships with and the one it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace engine {

class Files {
public:
    Files(std::filesystem::path assetRoot, std::filesystem::path writableDirectory)
        : assetRoot_(std::move(assetRoot)), writableDirectory_(std::move(writableDirectory)) {}

    std::filesystem::path assetPath(std::string_view name) const { return assetRoot_ / name; }
    std::filesystem::path writablePath(std::string_view name) const {
        return writableDirectory_ / name;
    }

    // Both read an asset, and log an error that names it when it is missing or malformed.
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<Value> readPropertyList(const std::string& name) const;

private:
    std::filesystem::path assetRoot_, writableDirectory_;
};

const Files& files();

// The name of `file` in the folder of the asset `neighbour`.
std::string assetBeside(std::string_view neighbour, std::string_view file);

}  // namespace engine
