// The game's sounds as the speaker mixes them, music at the game's volume.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/SoundUtils.h"
#include "engine/audio/MixerSpeaker.h"
#include "support/Stage.h"
#include "support/Tape.h"
#include "support/Waiting.h"

using namespace engine;

namespace {

constexpr const char* kMusic[] = {menu_music, game_music1, game_music2};
// What must be heard over the music.
constexpr const char* kShotsBitesAndRoars[] = {
    shouqiang_effect, penzi_effect,      chongfengqiang_effect, jiguanqiang_effect,
    rolehurt_effect,  dino_show_effect1, dino_show_effect2,     dino_show_effect3};
constexpr const char* kClicks[] = {btn_click_effect, no_bullet_effect, switchgun_effect};

// Recordings must be at least as long as the longest sound, or a peak near its end would be
// missed.
constexpr double kLongestLoop = 45, kLongestEffect = 2.5;  // seconds

// Each sound is recorded alone by a speaker of its own, and the peaks are compared afterwards.
struct Mix : testing::Test {
    // The loudest sample, as a share of full scale, in so many seconds from the first sound.
    float peakOf(const std::function<void(Speaker&)>& play, double seconds) const {
        std::vector<std::int16_t> samples;
        // Old samples left on the tape would be taken for this sound's.
        std::filesystem::remove(tape.path);  // the last speaker's
        {
            MixerSpeaker speaker;
            speaker.setMusicVolume(SoundUtils::kMusicVolume);
            play(speaker);
            const auto length = static_cast<std::ptrdiff_t>(seconds * Tape::kSamplesPerSecond);
            EXPECT_TRUE(eventually([&] {
                samples = tape.samples();
                // Skips the silence before the sound, so that a slow start does not shorten the
                // part that is measured.
                const auto first = std::ranges::find_if(samples, [](auto s) { return s != 0; });
                return samples.end() - first >= length && first != samples.end();
            }));
        }
        // The samples are widened to int first, because -32768 has no positive partner in 16 bits.
        // max returns the sample with its sign, hence the second abs below.
        const auto loudest = std::ranges::max(samples, {}, [](int s) { return std::abs(s); });
        return std::abs(loudest) / 32768.0f;
    }

    float musicPeak() const {
        float peak = 0;
        for (const char* music : kMusic) {
            peak =
                std::max(peak, peakOf([=](Speaker& s) { s.playMusic(music, true); }, kLongestLoop));
        }
        return peak;
    }
    float effectPeak(const char* effect) const {
        return peakOf([=](Speaker& s) { s.playEffect(effect); }, kLongestEffect);
    }

    Stage stage;
    // Declared after stage, which it is built from, as members are initialized in this order.
    Tape tape{stage, false};
};

TEST_F(Mix, ShotsBitesAndRoarsPeakWellAboveTheLoudestMusicWithoutClippingAndClicksBelowThem) {
    const float music = musicPeak();
    float quietest = 1;
    for (const char* effect : kShotsBitesAndRoars) {
        SCOPED_TRACE(effect);
        const float peak = effectPeak(effect);
        // Twice the music's peak is about 6 decibels and 3.16 times is 10. With music at 0.2 an
        // effect may peak between about 0.4 and 0.63.
        const float above = 20 * std::log10(peak / music);  // decibels
        EXPECT_GE(above, 6);
        EXPECT_LE(above, 10);
        // The sum is the worst case, with both peaks falling on the same sample.
        EXPECT_LT(peak + music, 1) << "clips on the loudest beat";
        quietest = std::min(quietest, peak);
    }
    for (const char* click : kClicks) EXPECT_LT(effectPeak(click), quietest) << click;
}

}  // namespace
