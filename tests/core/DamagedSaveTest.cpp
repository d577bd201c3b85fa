// The whole game on save files that are damaged, absurd or on a full disk.
#include <gmock/gmock.h>

#include <climits>
#include <regex>
#include <set>

#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/Database.h"
#include "shop/ShopProductSprite.h"
#include "shop/Shopping.h"
#include "support/Disk.h"
#include "support/FrontEnd.h"
#include "tasks/TaskManager.h"

namespace {

constexpr char kSettings[] = "settings.db3";
// A brand-new game starts with gold 0, so reading 4321 back proves that the gold came from a save
// and not from starting data.
constexpr int kGold = 4321;

// Leaves progress in both files: gold in the settings and, by way of setGold, a task count above
// zero, which hasTaskProgress looks for. The game is shut down before returning, so callers can
// damage the files while nothing has them open.
void saveProgress(Game& game) {
    game.launch(Save().gold(kGold));
    TaskManager::getInstance()->setGold(kGold);
    game.shutDown();
}

// Tasks marked isevery are left out, so progress on those alone does not count here.
bool hasTaskProgress(const Game& game) {
    return askTaskTable(game, "select count(*) from taskinfo where now > 0 and not isevery") > 0;
}

// Returns contents without names and in no set order, so a test can ask whether some bytes still
// exist in the folder whatever the file that holds them is called. Subfolders are not searched.
std::vector<std::string> allContents(const std::filesystem::path& folder) {
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        contents.push_back(contentOf(file));
    }
    return contents;
}

// Until the first dinosaurs have come and been shot at.
void fight(Game& game) {
    game.enterLevel();
    for (int second = 0; second < 7; ++second) {
        game.press(Game::Control::Gun);
        game.wait(1);
    }
}

// One file is damaged at a time while the other goes on from round to round with the same Game.
// The damaged contents are all made from the one sound copy taken before the first round, so a
// round's damage never builds on an earlier one.
TEST(DamagedSave, IsSetAsideWholeAndCostsNothingOfTheOtherFile) {
    for (const std::string name : {kSettings, kTaskDatabase}) {
        Game game(Game::NotLaunched{});
        saveProgress(game);
        const std::string sound = contentOf(game.saves.path() / name);
        std::string readOnly = sound, refused = sound;
        // SQLite opens a file whose write version is newer than it knows for reading only, so its
        // rows can still be copied out. A newer schema format is refused outright. That is the
        // difference isRead records for these two copies.
        defect::claimNewerWriteVersion(readOnly);
        defect::claimNewerSchemaFormat(refused);
        const struct {
            const char* damage;
            std::string content;
            // Whether the progress in the damaged file can still be taken over by the game; if
            // not, that file starts anew.
            bool isRead;
        } cases[] = {
            {"cut to 50 bytes", sound.substr(0, 50), false},
            {"cut in half", sound.substr(0, sound.size() / 2), false},
            {"of another kind", std::string(5000, '?'), false},
            {"with write version 3", readOnly, true},
            {"with schema format 118", refused, false},
        };
        int gold = kGold;  // of the other file, which each round plays on
        for (const auto& [damage, damaged, isRead] : cases) {
            SCOPED_TRACE(name + " " + damage);
            game.saves.write(name, damaged);
            game.launch();
            EXPECT_EQ(game.log.takeErrors(name + " is damaged"), 1);
            // Settings that can be read hold the 4321 of the sound copy again, not what the last
            // round earned; the others give 0. So the settings' rounds expect 0, 0, 0, 4321, 0.
            // When the tasks are the damaged file, gold keeps the value the last fight left.
            if (name == kSettings) gold = isRead ? kGold : 0;
            EXPECT_EQ(game.gold(), gold);
            // Task progress survives if the settings were the damaged file, or if the damaged task
            // file could be read.
            EXPECT_EQ(hasTaskProgress(game), name == kSettings || isRead);
            EXPECT_THAT(TaskManager::getInstance()->getEveryTaskData(), testing::SizeIs(3));
            // Both files are written as the game is played, and again as it ends.
            fight(game);
            // Taken after the fight and before the shutdown, since this is what the next launch
            // must find in the newly written settings.
            gold = game.gold();
            game.shutDown();
            // Checked only after playing and shutting down, as both of these write to the files
            // and could overwrite a copy that was not properly moved away.
            EXPECT_THAT(allContents(game.saves.path()), testing::Contains(damaged));

            // The second launch meets the replacement file. An error here would mean that the
            // replacement is itself damaged or that the old file was picked up again.
            game.launch();
            EXPECT_EQ(game.log.takeErrors(), 0) << "the next launch is quiet";
            EXPECT_EQ(game.gold(), gold);
            game.shutDown();
        }
    }
}

// A played save's table fits on one page: spoilt, it takes all of its file's rows with it.
TEST(DamagedSave, WhatCanStillBeReadIsCarriedOver) {
    const struct {
        const char* defect;
        void (*damage)(const std::filesystem::path&, const std::string& table);
        // Whether the defect destroys rows of the table, and not just pages that hold none of
        // them.
        bool losesRows;
    } defects[] = {
        {"an unused page", [](const auto& file, const auto&) { defect::addUnusedPage(file); },
         false},
        {"a bad free list", [](const auto& file, const auto&) { defect::breakFreeList(file); },
         false},
        {"lost rows", defect::spoilLastRows, true},
        // The settings' last page is their keys' index; the tasks are given one to lose.
        {"a cut at a page's edge",
         [](const auto& file, const auto& table) {
             // Without this index the last page of the task file could hold rows, and the cut
             // would then lose progress, against the false in losesRows. The new index takes that
             // place.
             if (table == "taskinfo") {
                 EXPECT_TRUE(engine::Database(file).execute("CREATE INDEX ids ON taskinfo(id)"));
             }
             defect::cutLastPage(file);
         },
         false},
    };
    for (const std::string name : {kSettings, kTaskDatabase}) {
        for (const auto& [defect, damage, losesRows] : defects) {
            SCOPED_TRACE(name + " with " + defect);
            // Each defect gets a new game, because the damage is done to the file in place. The
            // saved 5000 gold, level 12 and 300 bullets all differ from what a new game has (0, 1
            // and 0), so the checks below can tell carried values from fresh ones.
            Game game(Save().gold(5000).level(12).gun(WEAPON_PENZI, 300, 4));
            const int achievement = idsOf(TaskManager::getInstance()->getTaskData()).front();
            const std::vector<int> today = idsOf(TaskManager::getInstance()->getEveryTaskData());
            game.shutDown();
            // Marks one achievement's reward as taken, which reads back as ROW_REWARDED after the
            // launch. It has to be written before the damage, so that it is part of what must be
            // carried over.
            askTaskTable(game,
                         "update taskinfo set isget=1 where id=" + std::to_string(achievement));
            const std::filesystem::path file = game.saves.path() / name;
            damage(file, name == kSettings ? "settings" : "taskinfo");
            // Read before the launch, which puts a new file in this place; the damaged one must
            // then be found byte for byte under the added ending.
            const std::string damaged = contentOf(file);

            game.launch();
            EXPECT_EQ(game.log.takeErrors(name + " is damaged"), 1);
            EXPECT_EQ(contentOf(file.string() + ".damaged"), damaged);
            // The settings' index still names the keys; no row of the tasks can be read.
            EXPECT_EQ(game.log.takeErrors("cannot read"), losesRows && name == kSettings);
            // The gold, level and bullets live in the settings, so damage to the task file must
            // never touch them. keepsTasks is the same rule the other way round.
            const bool keepsProgress = name != kSettings || !losesRows;
            EXPECT_EQ(game.gold(), keepsProgress ? 5000 : 0);
            EXPECT_EQ(game.stored(StoredKey::kLevel), keepsProgress ? 12 : 1);
            EXPECT_EQ(game.bullets(WEAPON_PENZI), keepsProgress ? 300 : 0);

            const bool keepsTasks = name != kTaskDatabase || !losesRows;
            const TaskRows achievements = TaskManager::getInstance()->getTaskData();
            // Looks the achievement up by its id, so the check does not depend on the rows coming
            // back in the order they had before the damage.
            const auto claimed = std::ranges::find(achievements, achievement, [](const auto& row) {
                return number_in(row, TaskColumn::kId);
            });
            // Ends the test here if the row is missing, since the next line reads through the
            // iterator.
            ASSERT_NE(claimed, achievements.end());
            EXPECT_EQ(state_of(*claimed) == ROW_REWARDED, keepsTasks);
            // The day's tasks are compared only if both files kept their data: their rows are in
            // the task file, but the day stamp is in the settings.
            if (keepsTasks && keepsProgress) {
                EXPECT_THAT(idsOf(TaskManager::getInstance()->getEveryTaskData()),
                            testing::UnorderedElementsAreArray(today));
            }
        }
    }
}

// Each file's rows, as "key=value" or "id=now".
std::set<std::string> rowsOf(const std::filesystem::path& file) {
    // A set, so that two files compare equal whatever order their rows are stored in.
    std::set<std::string> rows;
    engine::Database raw(file);
    const bool isSettings = file.filename() == kSettings;
    engine::Statement query = raw.prepare(isSettings ? "SELECT key, value FROM settings"
                                                     : "SELECT id, now FROM taskinfo");
    while (query.nextRow()) rows.insert(query.textAt(0) + "=" + query.textAt(1));
    return rows;
}

// SQLite reads the lost end of a page cut through as zeros, and its integrity check can pass.
TEST(DamagedSave, AFileCutInsideAPageCarriesOverItsWholeRowsAndNoOther) {
    for (const std::string name : {kSettings, kTaskDatabase}) {
        // The number has two meanings: 1 is how many bytes are taken off the end, while 50 is how
        // many bytes of the last page are left.
        for (const std::size_t cut : {1, 50}) {
            SCOPED_TRACE(name + (cut == 1 ? " cut by a byte" : " cut 50 bytes into its last page"));
            Game game(Save().gold(5000).level(12).gun(WEAPON_PENZI, 300, 4));
            game.shutDown();
            // Gives each task its own count, none of them zero for a positive id. A row that was
            // half read as zeros, or mixed up with another, then no longer matches the saved one.
            askTaskTable(game, "update taskinfo set now = 3 * id");
            const std::filesystem::path file = game.saves.path() / name;
            const std::set<std::string> saved = rowsOf(file);
            defect::edit(file, [cut](std::string& bytes) {
                const std::size_t pageSize = defect::pageSizeOf(bytes);
                // With pages of 4096 bytes, say, and a file of 20480, the first cut leaves 20479
                // bytes and the second 20480 - 4096 + 50 = 16434, which is four whole pages and a
                // stump.
                bytes.resize(cut == 1 ? bytes.size() - 1 : bytes.size() - pageSize + cut);
            });
            const std::string damaged = contentOf(file);

            std::string lines;
            // The whole log is collected as text, because the checks below look for the names of
            // lost keys and for a count within the lines.
            engine::setLogSink(
                [&](engine::LogLevel, std::string_view line) { lines.append(line).append("\n"); });
            game.launch();
            game.shutDown();
            // The sink refers to lines, which is destroyed before game is. It must be taken off
            // before that, or a message logged while the game goes away would be written to a dead
            // string.
            engine::setLogSink({});
            EXPECT_THAT(lines, testing::HasSubstr(name + " is damaged; it was set aside"));
            EXPECT_TRUE(contentOf(file.string() + ".damaged") == damaged) << "byte for byte";
            // Two spaces in a row would mean a message about a key whose name is empty, read from
            // the zeros at the lost end.
            EXPECT_THAT(lines, testing::Not(testing::HasSubstr("the stored  ")));

            // What was carried is as it was saved; what was lost is named, and starts anew.
            const auto isNamed = [&](const std::string& key) {
                // A key counts as named only if it stands alone between spaces or at a line's end,
                // so task 1 is not taken as named by a line about task 11. One line saying that no
                // task was saved covers all of them.
                return lines.find(" " + key + " ") != lines.npos ||
                       lines.find(" " + key + "\n") != lines.npos ||
                       lines.find("no task of the damaged") != lines.npos;
            };
            const std::set<std::string> carried = rowsOf(file);
            const auto keysOf = [](const std::set<std::string>& rows) {
                std::set<std::string> keys;
                for (const std::string& row : rows) keys.insert(row.substr(0, row.find('=')));
                return keys;
            };
            // Only keys are compared here, as the launch may store new values under known keys. A
            // key outside the saved set would be one put together from damaged bytes.
            EXPECT_THAT(keysOf(carried), testing::IsSubsetOf(keysOf(saved)))
                << "a key that reaches into the lost bytes";
            int lost = 0;
            for (const std::string& row : saved) {
                // The whole row is compared, value included. A key that came back with another
                // value therefore counts as lost and must be named in the log.
                if (carried.contains(row)) continue;
                EXPECT_TRUE(isNamed(row.substr(0, row.find('='))))
                    << row << " was neither carried nor named lost";
                ++lost;
            }
            // A single missing byte can reach into one row at most.
            EXPECT_TRUE(cut != 1 || lost <= 1) << lost << " rows lost";
            // Keys that the launch writes anew are neither carried nor lost.
            std::smatch count;
            // The pattern fits both "1 row was carried" and "12 rows were carried". Without such a
            // line the count is 0.
            const int counted =
                std::regex_search(lines, count, std::regex("(\\d+) \\w+ w\\w+ carried"))
                    ? std::stoi(count[1])
                    : 0;
            // A settings row that the launch writes itself can equal the saved one without having
            // been carried, so the logged count may be lower: of 40 saved and 2 lost, at most 38.
            // The launch adds no such rows to the tasks, so there the count must be exact.
            if (name == kSettings) {
                EXPECT_LE(counted, static_cast<int>(saved.size()) - lost);
            } else {
                EXPECT_EQ(counted, static_cast<int>(saved.size()) - lost);
            }
        }
    }
}

// The two files report this differently: empty settings are called damaged, an empty task file is
// called empty. Both end in the state of a new game, with level 1 and three daily tasks.
TEST(DamagedSave, EmptyFilesStartANewGame) {
    Game game(Game::NotLaunched{});
    game.saves.write(kSettings, "");
    game.saves.write(kTaskDatabase, "");
    std::string lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines += line; });
    game.launch();
    engine::setLogSink({});
    EXPECT_THAT(lines, testing::HasSubstr("settings.db3 is damaged"));
    EXPECT_THAT(lines, testing::HasSubstr("gamedb.db3 is empty"));
    EXPECT_EQ(game.stored(StoredKey::kLevel), 1);
    EXPECT_THAT(TaskManager::getInstance()->getEveryTaskData(), testing::SizeIs(3));
}

TEST(DamagedSave, AbsurdNumbersAreLoggedAndOverflowNothing) {
    // The two ends fail in different sums: INT_MAX overflows when anything is added, INT_MIN when
    // something is taken away or its sign is turned.
    for (const int absurd : {INT_MAX, INT_MIN}) {
        Save save = Save().gold(absurd).level(absurd).lives(absurd).blood(absurd);
        save.gun(WEAPON_SHOUQIANG, absurd, absurd);
        for (const char* key :
             {StoredKey::kColdSteelLevel, StoredKey::kDailyRewardDay, StoredKey::kLastGun,
              StoredKey::kLastDay.year, kGunKeys[0].unlimitedSeconds, kGunKeys[0].presses}) {
            save.set(key, absurd);
        }
        Game game(save);
        EXPECT_EQ(game.log.takeErrors(StoredKey::kGold), 1);
        // Clears the messages about the other absurd values; how many there are is not part of the
        // test.
        game.log.takeErrors("the stored");

        // The launch alone does few sums with these numbers, so the game goes on through the
        // dialog, the shop and a fight.
        game.tap("dialog_reward_text.png");
        game.enterShop();
        fight(game);
        // Holds for the save with INT_MIN too. Gold that had run over the top would typically show
        // up as negative.
        EXPECT_GT(game.gold(), 0);
    }
}

TEST(DamagedSave, AnUnreadableFirstLaunchFlagCostsNoProgress) {
    // Text, NULL, a number too big for an int and, as the empty string, no row at all. 4294967303
    // is 2^32 + 7, so cutting it to 32 bits would give a believable 7.
    for (const char* stored : {"'yes'", "NULL", "4294967303", ""}) {
        SCOPED_TRACE(stored);
        Game game(Save().gold(5000).level(12).gun(WEAPON_PENZI, 300, 4));
        game.shutDown();
        {
            // The inner block closes this connection before the game opens the same file. The
            // value goes into the SQL as it stands, which is why 'yes' brings its own quotes.
            engine::Database raw(game.saves.path() / kSettings);
            const std::string key = StoredKey::kEnteredApp;
            ASSERT_TRUE(raw.execute(*stored ? engine::format("UPDATE settings SET value = %s "
                                                             "WHERE key = '%s'",
                                                             stored, key.c_str())
                                            : "DELETE FROM settings WHERE key = '" + key + "'"));
        }
        game.launch();
        EXPECT_EQ(game.log.takeErrors(StoredKey::kEnteredApp), *stored ? 2 : 1);
        // Taking the unreadable flag for a first launch would write the starting data over this
        // progress.
        EXPECT_EQ(game.gold(), 5000);
        EXPECT_EQ(game.stored(StoredKey::kLevel), 12);
        EXPECT_EQ(game.bullets(WEAPON_PENZI), 300);
        EXPECT_EQ(game.stored(StoredKey::kEnteredApp), 1);
    }
}

// The first launch stores level 1 for the game and for every gun, bought or not; so does the check
// at launch. The shop asks the price to buy of a gun that is not owned and shows it no level, and
// buying it stores level 1 anew.
TEST(DamagedSave, ALevelLostOrBelowOneIsStoredAsOne) {
    // Gathers every level the launch has to repair: the game's, the cold steel's and one for each
    // gun, owned or not.
    std::vector<std::string> levels{StoredKey::kLevel, StoredKey::kColdSteelLevel};
    for (const GunKeys& gun : kGunKeys) levels.emplace_back(gun.level);
    for (const char* stored : {"0", "-3", "NULL", ""}) {
        SCOPED_TRACE(*stored ? stored : "missing");
        Game game(Save().gold(5000).gun(WEAPON_PENZI, 80, 4));
        game.shutDown();
        {
            engine::Database raw(game.saves.path() / kSettings);
            for (const std::string& key : levels) {
                ASSERT_TRUE(raw.execute(
                    *stored
                        ? engine::format("UPDATE settings SET value = %s WHERE key = '%s'", stored,
                                         key.c_str())
                        : engine::format("DELETE FROM settings WHERE key = '%s'", key.c_str())));
            }
        }
        game.launch();
        for (const std::string& key : levels) {
            // The space after the key keeps it from matching a longer key that begins the same
            // way. A NULL is logged twice; a missing row or a number below one is logged once.
            EXPECT_EQ(game.log.takeErrors(key + " "), std::string_view(stored) == "NULL" ? 2 : 1);
            EXPECT_EQ(game.stored(key), 1) << key;
        }

        game.enterShop();
        std::map<std::string, std::pair<int, int>> shown;  // level and price, by product
        for (const auto* product : game.all<SHOP_PRODUCT_NS::ShopProductSprite>()) {
            shown[product->getProductString()] = {product->getLevel(), product->getCostMoney()};
        }
        using Shown = std::pair<const std::string, std::pair<int, int>>;
        // Level 0 marks a gun that is still to be bought. shouqiang shows level 1 although the
        // save names only penzi, because a new game already owns it. Products not listed here are
        // allowed.
        EXPECT_THAT(shown, testing::IsSupersetOf(
                               {Shown{"shouqiang", {1, 700}}, Shown{"penzi", {1, 800}},
                                Shown{"chongfengqiang", {0, 1500}}, Shown{"jiguanqiang", {0, 10}},
                                Shown{"lengbingqi", {1, 750}}}));
        tapProduct(game, "shop_chongfengqiang.png");
        EXPECT_EQ(game.gold(), 5000 - 1500);
        EXPECT_EQ(game.stored(keys_of(WEAPON_CHONGFENGQIANG).level), 1);
    }
}

TEST(DamagedSave, AnUnreadableDayStampIsWrittenAnewAndCountsNoNewDay) {
    for (const char* key :
         {StoredKey::kLastDay.year, StoredKey::kLastDay.month, StoredKey::kLastDay.day}) {
        // 2.5 is a case of its own: SQLite keeps it as a real number even in an integer column, as
        // it cannot be turned into an integer without loss.
        for (const char* stored : {"'14th'", "NULL", "2.5", ""}) {
            SCOPED_TRACE(std::string(key) + " as " + (*stored ? stored : "missing"));
            Game game;
            const int today = game.stored(key);
            game.shutDown();
            {
                engine::Database raw(game.saves.path() / kSettings);
                const std::string sql =
                    *stored ? engine::format("UPDATE settings SET value = %s WHERE key = '%s'",
                                             stored, key)
                            : engine::format("DELETE FROM settings WHERE key = '%s'", key);
                ASSERT_TRUE(raw.execute(sql));
                // Sets up a reward already taken, with the count at 4. If the launch mistook the
                // broken stamp for a new day, it would clear the taken mark, and the check below
                // would see it.
                ASSERT_TRUE(raw.execute(
                    engine::format("UPDATE settings SET value = 4 WHERE key = '%s';"
                                   "INSERT OR REPLACE INTO settings VALUES('%s', 1)",
                                   StoredKey::kDailyRewardDay, StoredKey::kDailyRewardTaken)));
            }
            game.launch();
            EXPECT_EQ(game.log.takeErrors(key), *stored ? 2 : 1);
            EXPECT_EQ(game.stored(key), today);
            EXPECT_TRUE(game.stored(StoredKey::kDailyRewardTaken)) << "the reward is not offered";
            EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), 4);

            // The rewritten stamp must also work as a stamp: a day later the launch has to notice
            // the change and open the reward again. The count stays at 4, as nothing has been
            // claimed yet.
            game.clock.sleep(std::chrono::hours(24));
            game.launch();
            EXPECT_FALSE(game.stored(StoredKey::kDailyRewardTaken)) << "tomorrow is a new day";
            EXPECT_EQ(game.stored(StoredKey::kDailyRewardDay), 4);
        }
    }
}

// Without a unique key, INSERT OR REPLACE finds no conflict and adds a second row for the key
// instead of replacing the first. The rows themselves are intact, so all progress must be carried
// into a proper table.
TEST(DamagedSave, ATableWithoutAUniqueKeyKeepsItsProgressAndSavesAgain) {
    Game game(Game::NotLaunched{});
    saveProgress(game);
    {
        engine::Database raw(game.saves.path() / kSettings);
        ASSERT_TRUE(
            raw.execute("ALTER TABLE settings RENAME TO old;"
                        "CREATE TABLE settings(key TEXT, value INTEGER);"
                        "INSERT INTO settings SELECT * FROM old; DROP TABLE old"));
    }
    game.launch();
    EXPECT_EQ(game.log.takeErrors("no unique key"), 1);
    EXPECT_EQ(game.log.takeErrors("set aside"), 1);
    EXPECT_EQ(game.gold(), kGold);
    fight(game);
    const int gold = game.gold();
    // If the fight earned nothing, the last check would pass even when the new table saved nothing
    // at all.
    ASSERT_GT(gold, kGold);
    game.shutDown();

    game.launch();
    EXPECT_EQ(game.gold(), gold);
}

TEST(FullDisk, TheGameIsPlayedOnAndTheLastSaveSurvives) {
    Game game(Game::NotLaunched{});
    saveProgress(game);
    // The next day gives the launch something new to store, so the full disk is met at launch as
    // well as during play.
    game.clock.sleep(std::chrono::days(1));
    {
        // The disk is full for as long as this object lives. The shutdown belongs inside the
        // block, because the final save has to fail too.
        const FullDisk full;
        game.launch();
        fight(game);
        game.shutDown();
    }
    EXPECT_GT(game.log.takeErrors("cannot save to"), 0);
    EXPECT_GT(game.log.takeErrors(kTaskDatabase), 0);

    game.launch();
    // Exactly the old amount: what the fight earned is gone, but no failed write has damaged the
    // save from before.
    EXPECT_EQ(game.gold(), kGold);
    EXPECT_TRUE(hasTaskProgress(game));
}

TEST(FullDisk, AFirstLaunchWithoutRoomDoesNotSpoilTheNext) {
    Game game(Game::NotLaunched{});
    {
        const FullDisk full;
        game.launch();
        fight(game);
        game.shutDown();
    }
    EXPECT_GT(game.log.takeErrors("progress will not be saved"), 0);
    // Drops the remaining errors of the full disk, so that they do not count against the launch
    // that follows.
    game.log.takeErrors();

    game.launch();
    game.log.takeErrors("set aside");  // the files that never got their first byte
    // The bullets show that this launch still counted as the first one and wrote the starting
    // data, although an attempt had been made before.
    EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), rules_of(WEAPON_SHOUQIANG).startBullets);
    EXPECT_THAT(TaskManager::getInstance()->getEveryTaskData(), testing::SizeIs(3));
}

}  // namespace
