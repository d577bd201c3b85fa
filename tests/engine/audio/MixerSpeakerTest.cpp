#include "engine/audio/MixerSpeaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/Stage.h"
#include "support/Waiting.h"

using namespace engine;

namespace {

constexpr const char* kMusic = "sfx/music/menu_bg.mp3";
constexpr const char* kEffect = "sfx/effects/penzi.mp3";

// SDL's "disk" device writes what it plays to a file.
struct Mixer : testing::Test {
    Mixer() {
        create_symlink(std::filesystem::path(FANGTRAIL_ASSETS) / "sfx",
                       stage.assets.path() / "sfx");
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), true);
    }
    ~Mixer() override { unsetenv("SDL_AUDIODRIVER"); }

    // Whether the latest tenth of a second is sound or silence; nothing before that much is played.
    std::optional<bool> isSounding() const {
        std::string latest(44100 * 4 / 10, '\0');
        std::ifstream file(tape, std::ios::binary);
        if (!file.seekg(-std::ssize(latest), std::ios::end).read(latest.data(), std::ssize(latest)))
            return std::nullopt;
        return latest.find_first_not_of('\0') != latest.npos;
    }
    bool becomes(bool sounding) const {
        return eventually([&] { return isSounding() == sounding; });
    }

    Stage stage;
    const std::filesystem::path tape = stage.saves.path() / "tape";
};

TEST_F(Mixer, MusicIsHeardUntilPausedMutedOrStopped) {
    MixerSpeaker speaker;
    speaker.playMusic(kMusic, true);
    ASSERT_TRUE(becomes(true));
    speaker.pauseMusic();
    ASSERT_TRUE(becomes(false));
    speaker.resumeMusic();
    ASSERT_TRUE(becomes(true));
    speaker.setMusicVolume(0);
    ASSERT_TRUE(becomes(false));
    speaker.setMusicVolume(0.4f);
    ASSERT_TRUE(becomes(true));
    speaker.stopMusic();
    ASSERT_TRUE(becomes(false));
}

TEST_F(Mixer, ABadFileIsLoggedOnceAndOtherEffectsStillPlay) {
    stage.assets.write("garbage.mp3", "no sound in here");
    MixerSpeaker speaker;
    for (int i = 0; i < 3; ++i) {
        speaker.playEffect("garbage.mp3");
        speaker.playMusic("missing.mp3", false);
    }
    ASSERT_TRUE(eventually([&] {
        speaker.playEffect(kEffect);
        return isSounding() == true;
    }));
    EXPECT_EQ(stage.log.takeErrors("garbage.mp3"), 1);
    EXPECT_EQ(stage.log.takeErrors("missing.mp3"), 1);
}

TEST_F(Mixer, WithoutADriverOrADeviceItIsSilentAndNoError) {
    for (const char* variable : {"SDL_DISKAUDIOFILE", "SDL_AUDIODRIVER"}) {
        setenv(variable, "/no/such/thing", true);
        MixerSpeaker speaker;
        speaker.playMusic(kMusic, true);
        speaker.playEffect(kEffect);
        speaker.stopEffects();
    }
    EXPECT_FALSE(stage.log.hasErrors());
}

}  // namespace
