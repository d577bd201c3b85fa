// The command line.
#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/render/View.h"

struct Options {
    static const char* const kUsage;

    // Takes the arguments after the program's name. Nothing, and logged, when one is wrong.
    static std::optional<Options> parse(std::span<const char* const> arguments);

    engine::Size windowSize = engine::View::kDefaultWindowSize;
    std::filesystem::path dataDirectory;  // empty: the user's own
    bool verbose = false, help = false;
};
