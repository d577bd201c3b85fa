/*
 * Plays music and effects through a real mixer whose output goes to a file, and judges the sound
 * by the samples found there. Playing goes on beside the test, so the checks wait until the end of
 * the tape changes instead of looking once.
 */
#include "engine/audio/MixerSpeaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/Stage.h"
#include "support/Tape.h"
#include "support/Waiting.h"

using namespace engine;

namespace {

constexpr const char* kMusic = "sfx/music/menu_bg.mp3";
constexpr const char* kEffect = "sfx/effects/penzi.mp3";

struct Mixer : testing::Test {
    // Whether the latest tenth of a second is sound or silence; nothing before that much is played.
    std::optional<bool> isSounding() const {
        // Two bytes to a sample, for a tenth of a second. Seeking back further than the file is
        // long fails, and so does the read after it.
        std::string latest(Tape::kSamplesPerSecond * 2 / 10, '\0');
        std::ifstream file(tape.path, std::ios::binary);
        if (!file.seekg(-std::ssize(latest), std::ios::end).read(latest.data(), std::ssize(latest)))
            return std::nullopt;
        return latest.find_first_not_of('\0') != latest.npos;
    }
    bool becomes(bool sounding) const {
        // An empty optional equals neither true nor false, so a tape that is still too short keeps
        // the wait going in both cases.
        return eventually([&] { return isSounding() == sounding; });
    }

    Stage stage;
    Tape tape{stage};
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
    // Muting must not have ended the music: it is heard again without another playMusic.
    speaker.setMusicVolume(0.4f);
    ASSERT_TRUE(becomes(true));
    speaker.stopMusic();
    ASSERT_TRUE(becomes(false));
}

TEST_F(Mixer, EffectsPiledOnTheMusicAreHeldUnderFullScaleNotClipped) {
    MixerSpeaker speaker;
    speaker.setMusicVolume(0.4f);
    speaker.playMusic(kMusic, true);
    for (int i = 0; i < 4; ++i) speaker.playEffect(kEffect);
    ASSERT_TRUE(eventually([&] { return tape.length() > Tape::kSamplesPerSecond; }));

    std::vector<std::int16_t> samples = tape.samples();
    // The samples are compared as int, because the absolute value of -32768 does not fit into 16
    // bits.
    const int loudest = std::abs(std::ranges::max(samples, {}, [](int s) { return std::abs(s); }));
    EXPECT_LT(loudest, 32767);
    EXPECT_GT(loudest, 0.9f * 32767) << "limited, not turned down";
}

TEST_F(Mixer, ABadFileIsLoggedOnceAndOtherEffectsStillPlay) {
    stage.assets.write("garbage.mp3", "no sound in here");
    MixerSpeaker speaker;
    for (int i = 0; i < 3; ++i) {
        speaker.playEffect("garbage.mp3");
        speaker.playMusic("missing.mp3", false);
    }
    ASSERT_TRUE(eventually([&] {
        // The effect is asked for again at each look, so the wait does not hang on one short sound
        // being caught.
        speaker.playEffect(kEffect);
        return isSounding() == true;
    }));
    EXPECT_EQ(stage.log.takeErrors("garbage.mp3"), 1);
    EXPECT_EQ(stage.log.takeErrors("missing.mp3"), 1);
}

TEST_F(Mixer, WithoutADriverOrADeviceItIsSilentAndNoError) {
    // First the output file cannot be opened, then the driver does not exist. The order matters:
    // with an unknown driver set first, the file would not be tried.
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
