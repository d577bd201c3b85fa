/*
 * Checks that settings survive kills, full disks, damage and a second thread, on real SQLite files
 * in a temporary folder. A test usually writes a save, harms it or its surroundings, opens a new
 * store on it, and then compares the values, the files set aside and the logged errors. Taking
 * errors from the log by their text also counts them, so a later check for none covers whatever
 * was not expected. Tests that kill or leave the process do so in a child, and the parent then
 * reads what is on the disk.
 */
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <functional>
#include <map>
#include <thread>

#include "engine/base/Log.h"
#include "support/Disk.h"
#include "support/Fakes.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SettingsStore : testing::Test {
    // The store closes on return, so the file is finished before a test damages it or opens it
    // again.
    void saveGold(int gold) const {
        Settings store(file);
        store.setInt("gold", gold);
        EXPECT_TRUE(store.flush());
    }

    LogWatch log;
    TemporaryDirectory folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    const fs::path file = folder.path() / "settings.db3";
};

TEST_F(SettingsStore, AKillLeavesWhatWasFlushedAndNothingLater) {
    const auto playAndDie = [this] {
        Settings store(file);
        store.setInt("gold", -7);
        store.setBool("music", false);
        store.flush();
        store.setInt("gold", 8);
        store.setInt("lives", 1);
        // SIGKILL cannot be caught and no destructor runs, so the two values set after the flush
        // have no way to the disk.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Settings store(file);
    EXPECT_EQ(store.getInt("gold"), -7);
    EXPECT_FALSE(store.getBool("music", true));
    EXPECT_EQ(store.getInt("lives", 3), 3);
}

TEST_F(SettingsStore, AFlushWithoutChangesTouchesNoFile) {
    saveGold(5);
    Settings store(file);
    // Setting the value that is already stored counts as no change. If the flush wrote anyway, it
    // would fail on the full disk.
    store.setInt("gold", 5);
    const FullDisk full;
    EXPECT_TRUE(store.flush());
}

TEST_F(SettingsStore, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    saveGold(5);
    const std::string sound = contentOf(file);
    // Nothing at all, a single byte, the first half, no database whatever, and a good first page
    // followed by spoilt ones.
    const std::string damaged[] = {
        "",
        sound.substr(0, 1),
        sound.substr(0, sound.size() / 2),
        std::string(5000, '?'),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff'),
    };
    for (const std::string& content : damaged) {
        folder.write("settings.db3", content);
        saveGold(9);
        EXPECT_EQ(log.takeErrors("settings.db3 is damaged"), 1);
        EXPECT_EQ(Settings(file).getInt("gold"), 9);
    }

    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        // The first file set aside gets the plain suffix and later ones a number from 2 on, so the
        // five end with ".damaged-5" and none replaces another.
        const std::string suffix = i == 0 ? ".damaged" : ".damaged-" + std::to_string(i + 1);
        EXPECT_TRUE(fs::exists(file.string() + suffix));
        EXPECT_EQ(contentOf(file.string() + suffix), damaged[i]) << suffix;
    }
}

TEST_F(SettingsStore, AJournalIsReadWithItsFileAndSetAsideWithItWhenTheFileIsDamaged) {
    for (const std::string& content : {std::string(), std::string(5000, '?')}) {
        const TemporaryDirectory saves;
        saves.write("settings.db3", content);
        saves.write("settings.db3-wal", "the last hour of play");
        const Settings store(saves.path() / "settings.db3");
        EXPECT_EQ(log.takeErrors("set aside"), 1);
        EXPECT_EQ(contentOf(saves.path() / "settings.db3.damaged-wal"), "the last hour of play");
    }

    std::map<std::string, int> values{{"gold", 1247}, {"bullets", 200}};
    for (int i = 0; i < 80; ++i) values[format("value_%02d", i)] = i;  // pages of them
    const auto holdsThem = [&](const Settings& store) {
        return std::ranges::all_of(values, [&](const auto& value) {
            // The default of -1 is not among the values. With the usual 0 a lost "value_00" would
            // pass for a stored one.
            return store.getInt(value.first, -1) == value.second;
        });
    };

    // While the game runs, and after it is killed, the file holds only its first pages and the
    // journal beside it all that was written since: page 1 too, in a sitting where the save grew,
    // and its header is then the one that counts. A later sitting's journal holds what changed.
    struct Played {
        std::string file, journal, index;
    };
    const auto play = [&](const fs::path& save, int pageSize, bool grows) {
        // The page size has to be set before anything is written, since SQLite does not change it
        // once the file is in WAL mode. The temporary connection closes again at the end of the
        // statement.
        EXPECT_TRUE(Database(save).execute(
            format("PRAGMA page_size = %d; PRAGMA journal_mode = WAL", pageSize)));
        if (!grows) {
            // The earlier store writes other values, one higher, and closes. The sitting after it
            // then changes each value without making the file grow, so page 1 stays out of the
            // journal.
            Settings earlier(save);
            for (const auto& [key, value] : values) earlier.setInt(key, value + 1);
            EXPECT_TRUE(earlier.flush());
        }
        Settings store(save);
        for (const auto& [key, value] : values) store.setInt(key, value);
        EXPECT_TRUE(store.flush());
        // The three files are read while the store is still open. Closing the last connection
        // would move the journal into the file and delete it, and nothing like a killed game would
        // be left.
        return Played{contentOf(save), contentOf(save.string() + "-wal"),
                      contentOf(save.string() + "-shm")};
    };

    const auto cutTo = [](std::size_t size) {
        return [size](std::string& bytes) { bytes.resize(size); };
    };
    const auto claim = [](std::size_t pageSize) {
        return [pageSize](std::string& bytes) { defect::claimPageSize(bytes, pageSize); };
    };
    // Each case says how the main file is spoilt, whether it must then be set aside, and whether
    // the values must be read all the same. The header holds the page size from byte 16 on, so a
    // file cut to 16 bytes has just lost it.
    const struct {
        const char* damage;
        int pageSize;
        bool grows;
        std::function<void(std::string&)> change;
        bool isSetAside, isRead;
    } cases[] = {
        // SQLite takes a file of 0 bytes for a new one, and reports one of 1 byte as empty.
        {"cut to 0 bytes", 4096, true, cutTo(0), true, false},
        {"cut to 1 byte", 4096, true, cutTo(1), true, false},
        {"cut to 2 bytes", 4096, true, cutTo(2), true, true},
        {"cut to 100 bytes", 4096, true, cutTo(100), true, true},
        {"cut to 511 bytes", 4096, true, cutTo(511), true, true},
        // Cut before the header gives the page size, which is not SQLite's own.
        {"cut to 2 bytes", 1024, true, cutTo(2), true, true},
        {"cut to 9 bytes", 1024, true, cutTo(9), true, true},
        {"cut to 16 bytes", 1024, true, cutTo(16), true, true},
        // The journal's page 1 has the page size right, and the pair reads as a whole save.
        {"claiming 512-byte pages", 1024, true, claim(512), false, true},
        {"claiming 8192-byte pages", 1024, true, claim(8192), false, true},
        {"claiming 65536-byte pages", 1024, true, claim(65536), false, true},
        {"claiming 8192-byte pages", 4096, true, claim(8192), false, true},
        {"claiming 65536-byte pages", 4096, true, claim(65536), false, true},
        // SQLite opens the first only to read, and refuses the second.
        {"with write version 3", 4096, false, defect::claimNewerWriteVersion, true, true},
        {"with schema format 118", 4096, false, defect::claimNewerSchemaFormat, true, false},
    };
    for (const auto& [damage, pageSize, grows, change, isSetAside, isRead] : cases) {
        SCOPED_TRACE(format("%s, of %d-byte pages", damage, pageSize));
        const TemporaryDirectory saves;
        const fs::path save = saves.path() / "settings.db3";
        const Played played = play(save, pageSize, grows);
        ASSERT_EQ(defect::pageSizeOf(played.file), static_cast<std::size_t>(pageSize));
        // Makes sure that the sitting left the kind of journal that the case is about; otherwise
        // the expectations in the table would not apply.
        ASSERT_EQ(defect::pagesInJournal(played.journal).contains(1), grows);
        std::string damaged = played.file;
        change(damaged);
        saves.write("settings.db3", damaged);
        saves.write("settings.db3-wal", played.journal);
        saves.write("settings.db3-shm", played.index);
        {
            const Settings store(save);
            EXPECT_EQ(holdsThem(store), isRead);
            EXPECT_EQ(store.contains("gold"), isRead);
        }
        // The count of errors is compared with a bool: one error if the file is set aside, none if
        // not.
        EXPECT_EQ(log.takeErrors("settings.db3 is damaged; it was set aside"), isSetAside);
        if (isSetAside) {
            EXPECT_TRUE(contentOf(save.string() + ".damaged") == damaged) << "byte for byte";
            EXPECT_TRUE(contentOf(save.string() + ".damaged-wal") == played.journal)
                << "byte for byte";
            // SQLite builds the journal's index anew whenever it is the first to read the journal.
            EXPECT_EQ(contentOf(save.string() + ".damaged-shm").size(), played.index.size());
        }
        {
            // A second opening shows whether the values were really stored and not just held in
            // memory by the first store. It must be able to save as well.
            Settings store(save);
            EXPECT_EQ(holdsThem(store), isRead) << "in the new file";
            store.setInt("lives", 3);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(Settings(save).getInt("lives"), 3);
        EXPECT_EQ(log.takeErrors(), 0);
    }
}

TEST_F(SettingsStore, OnAFullDiskTheSaveIsReadAndChangesWaitForRoom) {
    saveGold(5);
    for (const bool fullFromTheStart : {true, false}) {
        std::optional<FullDisk> full;
        // In the first round the disk is full before the store opens, in the second only
        // afterwards, so both reading and saving are tried without room.
        if (fullFromTheStart) full.emplace();
        std::optional<Settings> store(file);
        if (!full) full.emplace();
        const int gold = store->getInt("gold") + 1;
        store->setInt("gold", gold);
        const bool flushed = store->flush();
        // Room is made before the results are checked, and the same store must then save the
        // change that it kept.
        full.reset();

        EXPECT_FALSE(flushed);
        EXPECT_EQ(log.takeErrors("cannot save to"), 1);
        EXPECT_TRUE(store->flush());
    }
    // Each round adds 1 to what it reads: 5 becomes 6, then 7. A save that was not read on the
    // full disk would break the chain.
    EXPECT_EQ(Settings(file).getInt("gold"), 7);
}

TEST_F(SettingsStore, ASaveThatCannotBeReadIsNotWrittenOver) {
    saveGold(5);
    std::optional<Database> other(file);
    // In WAL mode an exclusive transaction still lets others read; the exclusive locking mode
    // shuts them out too.
    ASSERT_TRUE(other->execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"));
    Settings store(file);
    // The lock is gone from here on, so the flush below could write. It must refuse all the same,
    // because the store does not know what the file holds.
    other.reset();
    EXPECT_EQ(log.takeErrors("will not be saved"), 1);

    store.setInt("gold", 0);
    EXPECT_FALSE(store.flush());
    // The value still counts while the store lives, though it will not reach the file.
    EXPECT_EQ(store.getInt("gold", -1), 0);
    EXPECT_EQ(Settings(file).getInt("gold"), 5);
}

// Only the file's own bytes make it damaged: one that the system lets us only read is read, and
// kept where it is.
TEST_F(SettingsStore, AFileThatWeMayOnlyReadIsNotSetAside) {
    saveGold(5);
    // The folder is open to everyone, so that after the change of user below the file's own
    // permissions are what forbids writing.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto playWithoutTheRight = [this] {
        // The owner of every file may write it as it likes.
        if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) std::_Exit(2);
        Settings store(file);
        EXPECT_EQ(store.getInt("gold"), 5);
        store.setInt("gold", 6);
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(log.takeErrors("cannot save to"), 1);
        EXPECT_EQ(log.takeErrors(), 0);
        // Failures noted in the child do not reach the parent, so the exit code has to carry them.
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(playWithoutTheRight(), testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
    EXPECT_EQ(Settings(file).getInt("gold"), 5);
}

TEST_F(SettingsStore, AChangeReachesTheDiskWholeOrNotAtAll) {
    const auto buyAndDie = [this] {
        Settings store(file);
        const Settings::Change purchase(store);
        store.setInt("gold", 300);
        // A flush in the midst of a change must not write its first half: after the kill, gold is
        // found unset.
        store.flush();
        store.setInt("bullets", 200);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(buyAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Settings(file).getInt("gold", -1), -1);

    saveGold(5);
    Settings store(file);
    store.setInt("lives", 2);  // not yet flushed, and not part of the change
    {
        Settings::Change claim(store);
        store.setInt("gold", 6);
        store.setInt("bullets", 50);
        // Declared after the change, so it is destroyed first, and the disk has room again by the
        // time the change ends.
        const FullDisk full;
        EXPECT_FALSE(claim.commit());
    }
    EXPECT_EQ(log.takeErrors("cannot save to"), 1);
    // A failed commit takes back the values of the change, in memory too, but leaves lives, which
    // was set before it, waiting for the next flush.
    EXPECT_EQ(store.getInt("gold"), 5);
    EXPECT_FALSE(store.contains("bullets"));
    EXPECT_TRUE(store.flush());
    const Settings saved(file);
    EXPECT_EQ(saved.getInt("lives"), 2);
    EXPECT_EQ(saved.getInt("gold"), 5);
}

TEST_F(SettingsStore, AChangeKeepsTheOtherThreadsWritesOutOfIt) {
    Settings store(file);
    // Stands outside the block because the thread starts within the change and is joined after it.
    // Joined inside, it could wait for the change to end while the change waits for it.
    std::optional<std::thread> java;
    {
        Settings::Change purchase(store);
        store.setInt("gold", 300);
        java.emplace([&] {
            store.setInt("platform", 1);
            store.flush();
        });
        // Gives the other thread time to try its write, which has to wait as long as the change is
        // open.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(store.contains("platform"));
        const FullDisk full;
        EXPECT_FALSE(purchase.commit());
    }
    java->join();
    log.takeErrors("cannot save to");
    EXPECT_EQ(Settings(file).getInt("platform"), 1);
    // The other thread's flush must not carry along the gold of the purchase that failed.
    EXPECT_FALSE(Settings(file).contains("gold"));
}

TEST_F(SettingsStore, AValueThatIsNoWholeIntReadsAsUnsetAndIsNamed) {
    saveGold(5);
    struct Case {
        const char *key, *value;
    };
    // 4294967303 is 2 to the 32nd plus 7 and would read as 7 if cut to 32 bits. The last one is
    // the lowest int and still fits.
    const Case cases[] = {{"text", "'yes'"},   {"null", "NULL"},  {"large", "4294967303"},
                          {"fraction", "2.5"}, {"blob", "x'07'"}, {"least", "-2147483648"}};
    {
        Database raw(file);
        for (const Case& stored : cases) {
            ASSERT_TRUE(raw.execute(
                format("INSERT INTO settings VALUES('%s', %s)", stored.key, stored.value)));
        }
    }
    Settings store(file);
    for (const Case& stored : cases) {
        const bool fits = std::string_view(stored.key) == "least";
        EXPECT_EQ(store.contains(stored.key), fits) << stored.key;
        // The blank after the key ends the name in the message. One error is expected for a value
        // that does not fit and none for the one that does.
        EXPECT_EQ(log.takeErrors(std::string("the stored ") + stored.key + " "), !fits);
    }
    EXPECT_EQ(store.getInt("least"), INT_MIN);
    EXPECT_EQ(store.getInt("gold"), 5);
    // Writing over an unreadable value mends it, so just four of the five are reported at the next
    // opening.
    store.setInt("text", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(Settings(file).getBool("text"));
    EXPECT_EQ(log.takeErrors("the stored"), 4);  // the others, read again
}

TEST_F(SettingsStore, ATableWithoutAUniqueKeyIsSetAsideAndItsValuesCarriedOver) {
    {
        Database raw(file);
        ASSERT_TRUE(raw.execute(
            "CREATE TABLE settings(key TEXT, value INTEGER);"
            "INSERT INTO settings VALUES('gold', 5000), ('level', 12), ('gold', 5100)"));
    }
    {
        Settings store(file);
        EXPECT_EQ(log.takeErrors("has no unique key"), 1);
        EXPECT_EQ(log.takeErrors("set aside"), 1);
        // Of two rows with the same key the later one counts, 5100 and not 5000.
        EXPECT_EQ(store.getInt("gold"), 5100);
        store.setInt("level", 13);
        EXPECT_TRUE(store.flush());
    }
    const Settings saved(file);
    EXPECT_EQ(saved.getInt("gold"), 5100);
    EXPECT_EQ(saved.getInt("level"), 13);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
}

TEST_F(SettingsStore, ADamagedFileGivesUpEveryValueItStillHolds) {
    constexpr int kValues = 600;  // enough for several pages
    const auto keyOf = [](int i) { return format("value_%03d", i); };
    const struct {
        const char* defect;
        // A plain function pointer is enough, since the lambda among the cases captures nothing.
        void (*damage)(const fs::path&);
    } cases[] = {
        {"an unused page", defect::addUnusedPage},
        {"a bad free list", defect::breakFreeList},
        {"lost rows", [](const fs::path& file) { defect::spoilLastRows(file, "settings"); }},
        {"a cut at a page's edge", defect::cutLastPage},  // the keys' index was last
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const TemporaryDirectory saves;
        const fs::path save = saves.path() / "settings.db3";
        {
            Settings store(save);
            for (int i = 0; i < kValues; ++i) store.setInt(keyOf(i), i);
            ASSERT_TRUE(store.flush());
        }
        damage(save);
        const std::string damaged = contentOf(save);

        const auto keptOf = [&](const Settings& store) {
            int kept = 0;
            // The default of -1 matches no i, so a missing value 0 is not counted as kept.
            for (int i = 0; i < kValues; ++i) kept += store.getInt(keyOf(i), -1) == i;
            return kept;
        };
        const int kept = keptOf(Settings(save));
        EXPECT_EQ(log.takeErrors("settings.db3 is damaged; it was set aside"), 1);
        // Compared as text, because name is a pointer and two equal literals need not share an
        // address.
        const bool losesRows = name == std::string_view("lost rows");
        if (losesRows) {
            // With rows destroyed, more than half must come back but not all, and the log must
            // name the last key, "value_599". The other defects leave the rows whole, so all 600
            // are expected.
            EXPECT_GT(kept, kValues / 2);
            EXPECT_LT(kept, kValues);
            EXPECT_EQ(log.takeErrors(keyOf(kValues - 1)), 1) << "names what is lost";
        } else {
            EXPECT_EQ(kept, kValues);
        }
        EXPECT_EQ(keptOf(Settings(save)), kept) << "in the new file";
        EXPECT_EQ(contentOf(save.string() + ".damaged"), damaged);
        EXPECT_EQ(log.takeErrors(), 0);
    }
}

// SQLite reads the lost end of a page cut through as zeros, and its integrity check can pass.
TEST_F(SettingsStore, AFileCutInsideAPageGivesUpTheRowsItHoldsWholeAndNoOther) {
    constexpr int kValues = 550;  // so many that the last page holds values, not their keys' index
    const auto keyOf = [](int i) { return format("countdown_%03d", i); };
    {
        Settings store(file);
        for (int i = 0; i < kValues; ++i) store.setInt(keyOf(i), i);
        ASSERT_TRUE(store.flush());
    }
    const std::string whole = contentOf(file);
    const std::size_t pageSize = defect::pageSizeOf(whole);
    constexpr char kTableLeaf = 0x0d;
    // The tests below need rows at the end of the file. If the layout changes and another kind of
    // page comes last, this stops the test, and kValues has to be chosen anew.
    ASSERT_EQ(whole[whole.size() - pageSize], kTableLeaf);

    // What a store carries over from a file of these bytes, into a new file.
    const auto carriedFrom = [&](const std::string& bytes) {
        const TemporaryDirectory saves;
        const fs::path save = saves.path() / "settings.db3";
        saves.write("settings.db3", bytes);
        { const Settings store(save); }
        EXPECT_EQ(log.takeErrors("settings.db3 is damaged; it was set aside"), 1);
        EXPECT_TRUE(contentOf(save.string() + ".damaged") == bytes) << "byte for byte";
        std::map<std::string, int> stored;
        Database raw(save);
        // The new file is read with plain SQL, so that the result shows what was stored and not
        // what Settings makes of it.
        for (Statement rows = raw.prepare("SELECT key, value FROM settings"); rows.nextRow();) {
            stored[rows.textAt(0)] = rows.intAt(1);
        }
        return stored;
    };
    const struct {
        const char* where;
        std::size_t size;
    } cuts[] = {
        {"by a byte", whole.size() - 1},
        {"50 bytes into its last page", whole.size() - pageSize + 50},
        {"amid an earlier page, with the pages after it", whole.size() - 2 * pageSize - 1000},
    };
    // Each cut is compared with a cut at the page edge below it. With pages of 4096 bytes, a file
    // of 40960 cut by one byte has 40959, and the edge below is 36864.
    for (const auto& [where, size] : cuts) {
        SCOPED_TRACE(where);
        // The same file with the page that it cuts lost whole.
        const std::size_t keptAtTheEdge =
            carriedFrom(whole.substr(0, size - size % pageSize)).size();
        // The comparison run has logged its own losses. They are dropped here, so that the count
        // at the end belongs to the real cut.
        log.takeErrors("cannot read these values");

        const std::map<std::string, int> kept = carriedFrom(whole.substr(0, size));
        for (const auto& [key, value] : kept) {
            // The value is part of the key's text, so a row that was half zeros gives itself away:
            // "countdown_300" with the value 0 would have to be "countdown_000".
            EXPECT_EQ(key, keyOf(value)) << "a key or a value that reaches into the lost bytes";
        }
        const bool isTheLastPage = size > whole.size() - pageSize;  // the keys' index is whole
        for (int i = 0; i < kValues && isTheLastPage; ++i) {
            // With the index whole, the keys of lost rows are still known, so each value must be
            // either kept or named in the log.
            EXPECT_TRUE(kept.contains(keyOf(i)) || log.hasErrors(keyOf(i))) << keyOf(i);
        }
        EXPECT_GE(kept.size(), std::max<std::size_t>(keptAtTheEdge, 1));
        if (size == whole.size() - 1) {
            // SQLite fills a page with rows from its end, so the last byte belongs to one row, and
            // 549 of 550 remain.
            EXPECT_EQ(kept.size(), kValues - 1u);
        }
        EXPECT_EQ(log.takeErrors("cannot read these values"), 1);
    }
}

TEST_F(SettingsStore, ThePaymentServicesThreadMayWriteAlongsideTheGame) {
    constexpr int kRounds = 200;
    Settings store(file);
    const auto count = [&store](const char* key) {
        for (int i = 0; i < kRounds; ++i) {
            // Reading and writing are two calls, with room for the other thread between them. The
            // sums come out right because each thread counts under a key of its own.
            store.setInt(key, store.getInt(key) + 1);
            EXPECT_TRUE(store.flush());
        }
    };
    // The thread uses the store by reference, so it must be joined before the store goes.
    std::thread java(count, "platform");
    count("gold");
    java.join();

    const Settings saved(file);
    EXPECT_EQ(saved.getInt("platform"), kRounds);
    EXPECT_EQ(saved.getInt("gold"), kRounds);
}

}  // namespace
