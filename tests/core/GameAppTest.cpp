/*
 * Starts the whole game on a simulated device and checks what it sets up for everything else: the
 * design size, the starting data, the reaction to leaving and entering the foreground, and the
 * choice of music. Input comes in as a screen size, another launch, a lifecycle call or a
 * dispatched event. The results are read from the settings, the speaker and the screen. Time moves
 * only when a test waits or sets the clock forward, so the order of those calls matters.
 */
#include <gmock/gmock.h>

#include <set>

#include "actors/RoleDataManager.h"
#include "core/EventNames.h"
#include "core/Sounds.h"
#include "core/StoredKeys.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/Settings.h"
#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Launch, TheDesignSizeHasTheScreensShapeAndFitsIn960By640) {
    // The screen is scaled by the smaller of 960/width and 640/height. For 1024 by 768 these are
    // 0.9375 and 0.8333, so the height decides and the width becomes 1024 * 0.8333 = 853.33.
    const std::pair<Size, Size> cases[] = {{{1920, 1080}, {960, 540}},
                                           {{800, 480}, {960, 576}},
                                           {{960, 640}, {960, 640}},
                                           {{1024, 768}, {853.33f, 640}}};
    for (const auto& [screen, design] : cases) {
        Game game(Save(), screen);
        EXPECT_NEAR(windowSize().width, design.width, 0.01);
        EXPECT_NEAR(windowSize().height, design.height, 0.01);
    }
}

TEST(Launch, OnlyTheFirstWritesTheStartingData) {
    Game game;
    const std::pair<const char*, int> startingData[] = {
        {"game_level_tag", 1},       {"role_blood_num_tag_name", 100},
        {"shouqiang_exist_tag", 1},  {"shouqiang_bullet_num", 200},
        {"penzi_exist_tag", 0},      {"jiguanqiang_level_tag", 1},
        {"cold_steel_level_tag", 1}, {"COLD_STEEL_gouzi_exist_TAG", 1},
        {"music_tag_name", 1},       {"previous_game_used_game_idx", -1},
        {"effect_tag_name", 1},      {"FirstTimeOpenGame", 0},
    };
    // 99 is none of the expected values, so a key that was never written fails the check.
    for (const auto& [key, value] : startingData)
        EXPECT_EQ(settings().getInt(key, 99), value) << key;

    settings().setInt(StoredKey::kMusic, 0);
    RoleDataManager().setUserGold(30);
    // Cleared so that a track started by the second launch would show. None may start, since the
    // music was switched off.
    game.speaker.music.clear();
    game.launch();
    EXPECT_EQ(game.gold(), 30);
    EXPECT_EQ(game.speaker.music, "");
}

TEST(Lifecycle, TheBackgroundStopsTimeAndMusicAndTheForegroundAsksForAPause) {
    Game game;
    std::vector<std::string> heard;
    for (const char* name : {EventName::kEnterBackground, EventName::kPauseGame}) {
        events().listen(name, [&](const Event& event) { heard.emplace_back(event.name); });
    }
    game.instance().enterBackground();
    game.wait(1);
    EXPECT_TRUE(game.speaker.musicPaused);
    // The title would have appeared within this second if time had not stood still.
    EXPECT_FALSE(game.shows("everyday_title.png"));

    game.instance().enterForeground();
    game.wait(1);
    EXPECT_FALSE(game.speaker.musicPaused);
    EXPECT_TRUE(game.shows("everyday_title.png"));
    EXPECT_THAT(heard, ElementsAre(EventName::kEnterBackground, EventName::kPauseGame));
}

TEST(Music, ALevelGetsEitherOfItsTwoTracksAndAnUnknownRequestNothing) {
    Game game;
    events().dispatch(EventName::kPlayMusic, "polka");
    events().dispatch(EventName::kPlayMusic);
    EXPECT_EQ(game.speaker.music, menu_music);

    std::set<std::string> tracks;
    // The clock moves on between requests, giving both tracks a chance to turn up; the set keeps
    // each one once.
    for (int second = 0; second < 20; ++second) {
        game.clock.sleep(std::chrono::seconds(1));
        events().dispatch(EventName::kPlayMusic, kGameMusicRequest);
        tracks.insert(game.speaker.music);
    }
    EXPECT_THAT(tracks, UnorderedElementsAre(game_music1, game_music2));
    EXPECT_TRUE(game.speaker.musicLoops);
    EXPECT_FLOAT_EQ(game.speaker.musicVolume, 0.4f);
}

}  // namespace
