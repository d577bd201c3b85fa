// The player's weapons and progress in the settings store.
#include "actors/WeaponManager.h"

#include <gmock/gmock.h>

#include "actors/RoleDataManager.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/storage/Settings.h"
#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

// Returns the one shared manager. Its results follow the settings that each test has stored
// beforehand.
WeaponManager& weapons() { return *WeaponManager::getInstance(); }

TEST(Weapons, AddingBulletsStopsAtTheCapAndNeverTakesAny) {
    Game game;
    // From 980 a gift of 50 gives 999 and not 1030. A store that is already over the cap, like
    // 1079, is left as it is and not cut down.
    for (const auto& [before, after] :
         {std::pair{100, 150}, {980, 999}, {999, 999}, {1079, 1079}}) {
        weapons().save_bullets_num_by_type(WEAPON_SHOUQIANG, before);
        weapons().add_weapon_bullets(WEAPON_SHOUQIANG, 50);
        EXPECT_EQ(game.bullets(WEAPON_SHOUQIANG), after);
    }
}

TEST(Weapons, ANewGunComesWithItsStartBulletsAndThenRisesToItsCap) {
    Game game(Save().set(keys_of(WEAPON_PENZI).bullets, 500));
    weapons().add_weapon(WEAPON_PENZI);
    // The 500 bullets stored before he owned the gun are replaced by the starting 80, not added to
    // it.
    EXPECT_EQ(game.bullets(WEAPON_PENZI), 80);
    EXPECT_EQ(weapons().getDamageValueByType(WEAPON_PENZI), 180);

    for (int purchase = 0; purchase < 35; ++purchase) weapons().add_weapon(WEAPON_PENZI);
    EXPECT_EQ(game.stored(keys_of(WEAPON_PENZI).level), 30);
    EXPECT_FALSE(weapons().isCanLevelUP(WEAPON_PENZI));
    // Rises from level 1 to 30 make 29. The first purchase is not a rise, and the six bought
    // beyond the cap are not counted.
    EXPECT_EQ(LocalVaribles::getInstance()->getInt("every_task_penzi_level_up"), 29);
}

TEST(Weapons, DamageGrowsWithTheLevel) {
    Game game(Save()
                  .gun(WEAPON_SHOUQIANG, 1, 30)
                  .gun(WEAPON_CHONGFENGQIANG, 1, 3)
                  .gun(WEAPON_JIGUANQIANG, 1, 40)
                  .set(StoredKey::kColdSteelLevel, 34));
    // Level 30 fits 50 at the first level and 10 for each one after it: 50 + 29 * 10 = 340. The
    // other guns climb by 12 and 14: 150 + 2 * 12 = 174 and 220 + 39 * 14 = 766.
    EXPECT_EQ(weapons().getDamageValueByType(WEAPON_SHOUQIANG), 340);
    EXPECT_EQ(weapons().getDamageValueByType(WEAPON_CHONGFENGQIANG), 174);
    EXPECT_EQ(weapons().getDamageValueByType(WEAPON_JIGUANQIANG), 766);
    // Cold steel has a level and a damage call of its own, so asking for it among the guns gives
    // zero.
    EXPECT_EQ(weapons().getDamageValueByType(WEAPON_COLD_STEEL), 0);

    EXPECT_TRUE(weapons().isCanLevelUpForSteel());
    weapons().add_cold_steel_level();
    EXPECT_EQ(weapons().getColdSteelDamageValue(), 380);
    // Level 35 is the last for cold steel, one step above the level it was stored with.
    EXPECT_FALSE(weapons().isCanLevelUpForSteel());
}

TEST(Weapons, ALevelStartsWithTheLastGunOrAfterAResetWithTheFirstThatIsLoaded) {
    Game game(Save().gun(WEAPON_SHOUQIANG, 0).gun(WEAPON_CHONGFENGQIANG, 30));
    // Put in the index beforehand to show whether the call writes to it.
    constexpr int kUntouched = 7;
    const struct {
        int lastGun, index, bullets;
    } cases[] = {{-1, 1, 30}, {WEAPON_SHOUQIANG, 0, 0}, {WEAPON_PENZI, kUntouched, 0}};
    // After a reset, marked by -1, the empty pistol is passed over for the gun with 30 bullets. A
    // remembered pistol is taken even when empty. A remembered gun he does not own leaves the
    // index alone and gives zero bullets.
    for (const auto& expected : cases) {
        settings().setInt(StoredKey::kLastGun, expected.lastGun);
        // Starts with a gun he does not own, because the call has to replace the list and not add
        // to it.
        std::vector guns{WEAPON_JIGUANQIANG};
        int index = kUntouched, bullets = -1;
        weapons().load_weapons_and_bulletsNum_and_bulletIndex_from_begin(guns, index, bullets);
        EXPECT_THAT(guns, ElementsAre(WEAPON_SHOUQIANG, WEAPON_CHONGFENGQIANG));
        EXPECT_EQ(index, expected.index) << expected.lastGun;
        EXPECT_EQ(bullets, expected.bullets) << expected.lastGun;
    }
}

TEST(StoredProgress, AGameOverHalvesTheGoldAndKeepsTheGunsRefilled) {
    Game game(Save()
                  .gold(1001)
                  .level(9)
                  .lives(2)
                  .blood(10)
                  .gun(WEAPON_PENZI, 3, 5)
                  .set(StoredKey::kPlayedGame, 1));
    RoleDataManager().clearAllGameDataCacheWhenHasNoLife();
    const std::pair<const char*, int> expected[] = {
        {StoredKey::kGold, 500},
        {StoredKey::kLevel, 1},
        {StoredKey::kLives, 0},
        {StoredKey::kBlood, 100},
        {StoredKey::kLastGun, -1},
        {StoredKey::kPlayedGame, 0},
        {keys_of(WEAPON_PENZI).level, 5},
        {keys_of(WEAPON_PENZI).bullets, 80},
        {keys_of(WEAPON_JIGUANQIANG).bullets, 0},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(game.stored(key), value) << key;
}

}  // namespace
