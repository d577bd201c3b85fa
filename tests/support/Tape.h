// SDL's "disk" sound device, which writes what the speaker plays to a file, 16-bit stereo at the
// speaker's rate. It takes the game's sounds into the stage's assets.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "support/Stage.h"

struct Tape {
    static constexpr int kFramesPerSecond = 44100;
    static constexpr int kSamplesPerSecond = 2 * kFramesPerSecond;

    // Unless `inRealTime`, the device plays as fast as it can.
    explicit Tape(const Stage& stage, bool inRealTime = true) : path(stage.saves.path() / "tape") {
        create_symlink(std::filesystem::path(FANGTRAIL_ASSETS) / "sfx",
                       stage.assets.path() / "sfx");
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), true);
        if (!inRealTime) setenv("SDL_DISKAUDIODELAY", "0", true);
    }
    ~Tape() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    Tape(const Tape&) = delete;

    std::vector<std::int16_t> samples() const {
        std::vector<std::int16_t> samples(length());
        std::ifstream(path, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
        return samples;
    }
    std::size_t length() const {
        std::error_code missing;
        return std::filesystem::file_size(path, missing) / 2 * !missing;
    }

    const std::filesystem::path path;
};
