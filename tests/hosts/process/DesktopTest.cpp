/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * printed lines and the settings database it leaves behind. The first two tests need no real
 * screen. The fixture after them drives the game through a virtual X display, clicking points that
 * a headless Rehearsal worked out beforehand on a copy of the same saves. Since the game runs on
 * its own time, a step waits for a line of output or a stored value before the next one relies on
 * it.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "core/StoredKeys.h"
#include "hosts/process/Process.h"
#include "hosts/process/Rehearsal.h"
#include "support/Waiting.h"

using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

TEST(Desktop, WhatStopsItFromStartingIsSaidPlainly) {
    const TemporaryDirectory folder;
    const std::string saves = folder.path() / "saves", strayCopy = folder.path() / "a/b/fangtrail";
    // A plain file in the path, so that no directory can be made below it. The copy needs a/b to
    // exist by now, as copying creates no parent directories.
    folder.write("a/b/file", "");
    fs::copy(kExecutable, strayCopy);

    const struct {
        Words command;
        int exitCode;
        const char* message;
    } cases[] = {
        {{kExecutable, "--help"}, 0, "--data-dir DIR"},
        {{kExecutable, "--fast"}, 2, "unknown option \"--fast\""},
        {{kExecutable, "--size"}, 2, "--size takes WxH"},
        {{kExecutable, "--size", "800"}, 2, "--size takes WxH"},
        {{kExecutable, "--size", "800x0"}, 2, "--size takes WxH"},
        {{kExecutable, "--size", "800x600x3"}, 2, "--size takes WxH"},
        {{kExecutable, "--size", "99999999999x600"}, 2, "--size takes WxH"},
        {{kExecutable, "--size", "540x960"}, 2, "--size takes a landscape size"},
        {{kExecutable, "--data-dir"}, 2, "--data-dir takes a directory"},
        {{kExecutable, "--data-dir", folder.path() / "a/b/file/saves"}, 1, "cannot write to"},
        {{kExecutable, "--data-dir", "/proc"}, 1, "cannot write to the data directory /proc"},
        {{strayCopy, "--data-dir", saves}, 1, "cannot find the game's assets"},
        {{kExecutable, "--data-dir", saves}, 1, "no display"},
    };
    for (const auto& [command, exitCode, message] : cases) {
        // The loader searches the products folder too, so the copy finds libraries there although
        // it has moved. No video driver is named and Process clears the display variables, which
        // is what lets the last case get as far as "no display".
        Process game(command, {{"LD_LIBRARY_PATH", FANGTRAIL_PRODUCTS}});
        EXPECT_EQ(game.finish(), exitCode) << message;
        EXPECT_THAT(game.output(), HasSubstr(message));
    }
}

TEST(Desktop, ItSavesInTheUsersDataDirectoryAndKeepsASecondCopyOut) {
    const TemporaryDirectory home;
    Environment user = kBlindDisplay;
    user["HOME"] = home.path();
    user["XDG_DATA_HOME"] = "";
    Process first({kExecutable, "--verbose"}, user);
    ASSERT_TRUE(first.waitFor("desktop: playing"));

    user["HOME"] = "/nowhere";
    // Spells out the folder that the first game reached through HOME. Both then want the same
    // saves, though their environments differ.
    user["XDG_DATA_HOME"] = home.path() / ".local/share";
    Process second({kExecutable}, user);
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.output(), HasSubstr("already running"));

    EXPECT_EQ(first.finishWith(SIGTERM), 0);
    const engine::Settings saved(home.path() / ".local/share/fangtrail/settings.db3");
    EXPECT_EQ(saved.getInt(StoredKey::kSdkPlatform), 1);
}

struct PlayedOnADisplay : testing::TestWithParam<int> {
    // A button may still be on its way in. One click too many lands where nothing else is.
    template <class Condition>
    bool clickUntil(const Words& point, Condition condition) const {
        return eventually([&] {
            display.act({"mousemove", point[0], point[1], "click", "1"});
            return condition();
        });
    }

    // Takes the daily reward, and says yes to the payment prompt of the weekly pack.
    void payForThePack() {
        // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(game.reachesMenu());
        ASSERT_TRUE(clickUntil(rehearsal.claim,
                               [&] { return rehearsal.stored(StoredKey::kDailyRewardTaken); }));
        ASSERT_TRUE(clickUntil(rehearsal.buy, [&] { return game.said("activity: pay(108)"); }));
        display.act({"key", "Return"});
    }

    // The order matters: the game needs the saves and the display's environment when it starts,
    // and members are destroyed in reverse, so the game ends before its X server.
    const Rehearsal rehearsal{{960, 540}};
    const Display display;
    Desktop game{rehearsal.saves.path(), display.environment()};
};

TEST_P(PlayedOnADisplay, ItSellsAPackEntersALevelAndSavesOnASignal) {
    ASSERT_NO_FATAL_FAILURE(payForThePack());
    ASSERT_TRUE(eventually([&] { return rehearsal.stored(StoredKey::kGold) == rehearsal.gold; }));
    ASSERT_TRUE(clickUntil(rehearsal.start, [&] { return game.said("startGameLevelRecord(1)"); }));

    // Both are held from before the controls come to life.
    display.act({"keydown", "Right", "keydown", "space"});
    ASSERT_TRUE(game.waitFor("右按钮被点击"));
    ASSERT_TRUE(game.waitFor("枪支抬按下"));

    EXPECT_EQ(game.finishWith(GetParam()), 0);
    // The rehearsal never fired, so one shot that reached the disk is enough to fall below its
    // count.
    EXPECT_LT(rehearsal.stored(keys_of(WEAPON_SHOUQIANG).bullets), rehearsal.bullets);
    EXPECT_EQ(game.said("error: "), 0);
}

TEST_P(PlayedOnADisplay, APaymentAnsweredJustBeforeTheSignalIsGranted) {
    ASSERT_NO_FATAL_FAILURE(payForThePack());
    EXPECT_EQ(game.finishWith(GetParam()), 0);
    // The signal may come before the key.
    if (game.said("prompt: yes")) {
        EXPECT_EQ(rehearsal.stored(StoredKey::kGold), rehearsal.gold);
    }
}

INSTANTIATE_TEST_SUITE_P(Desktop, PlayedOnADisplay, testing::Values(SIGINT, SIGTERM));

}  // namespace
