// GameScene: building, entering and leaving the stage.

#include "level/GameScene.h"

#include "actors/CountTimeUtils.h"
#include "actors/DoorHelper.h"
#include "actors/GiftHandler.h"
#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "actors/ShootCountsUtils.h"
#include "actors/WeaponManager.h"
#include "core/CacheKeys.h"
#include "core/DigitStrips.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "frontend/GameSplashScene.h"
#include "level/CameraFunctionTools.h"
#include "level/GameLevelLoader.h"
#include "level/GameStatusUILayer.h"
#include "level/LatePictures.h"
#include "level/ScreenTouchHelper.h"
#include "level/SpriteBlackBanner.h"
#include "shop/GiftAndBuyResultHelper.h"
#include "shop/PopWindowHelper.h"
#include "shop/ShopProductHandler.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {
// Counts among the map's children, since the hunter is added to the map and not to the scene.
constexpr int kRoleZOrder = 10;
constexpr float kWalkInSeconds = 1.5f, kGuideHintSeconds = 2.0f, kFirstWaveSeconds = 3.0f;
}  // namespace

// --- Building.

GameScene::GameScene()
    : i_level(settings().getInt(StoredKey::kLevel)),
      b_isLevel(LocalVaribles::getInstance()->getBool(CacheKey::kNextIsLevel)),
      i_maxBloodNum(kFullBlood),
      m_pRoleDataManager(std::make_unique<RoleDataManager>()),
      m_pPopWindowHelper(std::make_unique<PopWindowHelper>()),
      m_pGiftAndBuyResultHelper(std::make_unique<GiftAndBuyResultHelper>()),
      m_pCountTimeUtils(std::make_unique<CountTimeUtils>()),
      m_pGamePattenUtils(std::make_unique<GamePattenUtils>(
          i_level, b_isLevel, settings().getBool(StoredKey::kSpecialLevelNext))),
      i_goldNum(m_pRoleDataManager->getUserGold()) {
    logDebug("当前关卡的Level:%i", i_level);
    logDebug("初始化金币数字:%i", i_goldNum);
    // LocalVaribles is a singleton, so what the previous scene left in these two entries would
    // otherwise carry over into this one.
    LocalVaribles::getInstance()->setInt(CacheKey::kOpenDialogs, 0);
    LocalVaribles::getInstance()->setBool(CacheKey::kPopWindowShown, false);
    m_pPopWindowHelper->setGameDeleagate(this);
    if (b_isLevel) HELPER_FUNCITON_4_GAME::startGameLevel(i_level);
}

GameScene::~GameScene() = default;

bool GameScene::isSpecialLevel() const {
    return m_pGamePattenUtils->getGamePatten() == PATTEN_SPECIAL;
}

bool GameScene::init() {
    // The order matters: init_variables hands the map and the hunter made here to its helpers, and
    // the doors in turn need the door helper made there.
    init_ui();
    m_pShootCountsUtils = std::make_unique<ShootCountsUtils>(
        [this](const WEAPON_TYPE& gun) { shoot_times_count_callback(gun); });
    load_shoot_times();
    init_variables();
    if (b_isLevel) {
        create_doors();
        preload_fight();
    } else {
        create_shop_product();
    }
    play_bg_music_logic();
    m_pCountTimeUtils->loadCountDownData();
    if (isSpecialLevel()) everyFrame<&GameScene::special_game_level_schedule>();
    settings().setInt(StoredKey::kSceneEntries, settings().getInt(StoredKey::kSceneEntries) + 1);
    return true;
}

void GameScene::init_ui() {
    // The map comes first because the hunter becomes its child, and the hunter comes before the
    // status display, which puts the starting gun in his hand.
    init_bg_ui();
    init_role();
    init_control_ui();
    init_status_ui();
    if (b_isLevel) {
        init_others_ui();
    } else {
        init_shop_ui();
    }
    add_guide_arrow();
}

void GameScene::init_bg_ui() {
    // In the shop this pointer stays null, and the camera tools are given it as null.
    if (b_isLevel) m_pBackGroundTiledMap = add(m_pGamePattenUtils->getBackGroundTiledMap());
    m_pGameTiledMap = add(m_pGamePattenUtils->getGameTiledMap());
    // A special level ends by its goal and not by reaching a place, so its zone stays empty.
    if (!isSpecialLevel()) {
        m_completeZone = GameHelper::getInstance()->getTiledMapUtils()->requireObjectRect(
            m_pGameTiledMap, "complete", "complete");
    }
    if (!b_isLevel) {
        m_shopGuideArrowRect = m_pGamePattenUtils->getShopSceneGuideArrowCollRect(m_pGameTiledMap);
    }
}

void GameScene::init_role() {
    m_roleStartPos = m_pGamePattenUtils->getRoleStartPos(m_pGameTiledMap);
    m_pRole = m_pGameTiledMap->add(Role::createRoleByInitInfo({m_roleStartPos.y, FACE_RIGHT, this}),
                                   kRoleZOrder);
    // He gets the address of the scene's own list, so he sees dinosaurs come and go without being
    // told. The list must therefore stay this same member.
    m_pRole->setDinoVS(&v_dinoVs);
    // One body width left of the map's edge, at ground height; the walk-in brings him to
    // m_roleStartPos.
    m_pRole->setPosition({-m_pRole->width(), m_roleStartPos.y});
}

void GameScene::init_control_ui() {
    m_pControlLayer = add(ControlLayer::create(), kControlsZOrder);
    m_pControlLayer->setGameControlDelegate(this);
}

void GameScene::init_status_ui() {
    // Takes the gun list, the index and the bullet count as members to fill, so it has to run
    // before the status display is given the count and before the gun in hand is asked for.
    WeaponManager::getInstance()->load_weapons_and_bulletsNum_and_bulletIndex_from_begin(
        v_gameWeaponIndexVs, i_currentBulletIndex, i_currentBulletNum);
    m_pGameStatusUILayer = add(GameStatusUILayer::createGameStatusUILayer(
        m_pRoleDataManager->getUserBlood(), b_isLevel, i_currentBulletNum));
    m_pGameStatusUILayer->setPlusCallback([this] { plus_button_click_event(); });
    m_pGameStatusUILayer->setPauseCallback([this] { pause_menu_click_event(); });
    m_pGameStatusUILayer->setSwitchWeaponCallback([this] { change_weapon_click_event(); });
    m_pGameStatusUILayer->setGoldClickCallback([this] { gold_bg_click_event(); });

    m_pRole->init_role_start_weapon_type(getGunInHand());
    m_pGameStatusUILayer->initCurrentWeapon(getGunInHand());
    if (isSpecialLevel()) show_special_level_counter();
}

void GameScene::init_others_ui() {
    add_black_banner();
    m_pLevelTitle = add(Sprite::fromFrame(isSpecialLevel() ? "special_level.png" : "LEVEL.png"));
    // Waits beyond the right edge: with a screen 960 wide and a title 200 wide, x is 1160.
    m_pLevelTitle->setPosition({width() + m_pLevelTitle->width(), m_pBlackBanner->y()});
    // The number hangs from the title's right edge with a gap of 10, and as its child slides along
    // with it.
    if (!isSpecialLevel()) {
        m_pLevelTitle->addAt(GlyphLabel::create(kLevelDigits, std::to_string(i_level)),
                             m_pLevelTitle->size().at(1, 0.5f) + Vec2{10, 0}, anchors::kLeft);
    }
}

void GameScene::add_black_banner(int zOrder) {
    m_pBlackBanner = addAt(SpriteBlackBanner::create(), size().centre(), zOrder);
    m_pBlackBanner->setOpacity(150);
}

void GameScene::add_guide_arrow() {
    m_pGuideArrow = add(Sprite::fromFrame("right_button.png"));
    // On a screen 960 wide an arrow 100 wide has its home at x 890 and swings between 875 and 905.
    // The margin of 20 exceeds the sway of 15, so it stays on the screen.
    const Vec2 home{width() - m_pGuideArrow->width() / 2 - 20, height() / 2}, sway{15, 0};
    m_pGuideArrow->setPosition(home);
    m_pGuideArrow->run(forever(sequence(moveTo(0.6f, home + sway), moveTo(0.6f, home - sway))));
    // The swaying goes on while it is hidden; showing the arrow later is just a matter of
    // visibility.
    m_pGuideArrow->setVisible(false);
}

void GameScene::init_variables() {
    m_pCameraFunctionTools =
        std::make_unique<CameraFunctionTools>(m_pGameTiledMap, m_pBackGroundTiledMap, m_pRole);
    m_pGiftHandler = std::make_unique<GiftHandler>(i_level);
    m_pShopProductHandler = std::make_unique<SHOP_PRODUCT_NS::ShopProductHandler>();
    m_pDoorHelper = std::make_unique<DoorHelper>(CreateDoorInfo{m_pRole, this, m_pGameTiledMap});
    // Receives plain pointers to the door helper and the product handler, so both are made before
    // it. It is also declared after them in the class, which means it is destroyed before them.
    m_pScreenTouchHelper = std::make_unique<ScreenTouchHelper>(screenTouchHelper_Data{
        m_pGameTiledMap, m_pRole, m_pDoorHelper.get(), m_pShopProductHandler.get(), this});

    m_pGameLevelLoader = std::make_unique<GameLevelLoader>(i_level);
    // The special kind was drawn when init_bg_ui asked for the game map. Run before that, this
    // would pass on the default SPECIAL_HUNT whatever the level became.
    m_pGameLevelLoader->setGamePatten(m_pGamePattenUtils->getGamePatten(),
                                      m_pGamePattenUtils->getSpeicalLevelPatten());
    m_pGameLevelLoader->load();
    i_oneWaveDinoNums = m_pGameLevelLoader->getOneWaveDinoNumsByLevel();
    i_thisWaveLeftCanCreateDinoNums = i_oneWaveDinoNums;

    settings().setBool(StoredKey::kPlayedGame, true);
    settings().flush();
}

void GameScene::create_doors() {
    // Click boxes are set only when createDoors reports success.
    if (m_pDoorHelper->createDoors(v_doorVs, isSpecialLevel())) {
        m_pDoorHelper->setDoorsClickRectBox(v_doorVs);
    }
}

void GameScene::preload_fight() {
    Dino::preload_skeletons();
    for (const char* effect : kLevelEffects) speaker().preloadEffect(effect);
    // The textures are kept in a member so that they stay loaded until they are wanted late in the
    // level.
    for (const char* picture : kLatePictures) v_latePictures.push_back(textures().load(picture));
}

void GameScene::play_bg_music_logic() {
    events().dispatch(EventName::kPlayMusic, kGameMusicRequest);
}

void GameScene::load_shoot_times() { m_pShootCountsUtils->load(); }

// --- Entering.

void GameScene::onEnter() {
    Layer::onEnter();
    // Paired with unregiseter_event, which onExit reaches through leave_game_event.
    regiseter_event();
    // In a level the title and the walk-in run side by side. The walk ends after 1.5 seconds; the
    // title takes 0.3 + 0.3 + 1.8 + 0.3 = 2.7 and the banner another 0.15, so control comes at
    // about 2.85 seconds.
    if (b_isLevel) enter_game_anim();
    role_enter_game_anim();
    TaskManager::getInstance()->setNowLevelKillDinoStart();
    TaskManager::getInstance()->setNowLevelGetGoldStart();
}

void GameScene::role_enter_game_anim() {
    const auto arrived = [this] {
        start_track_role_pos_camera_pos();
        m_pRole->complete_role_enter_screen_anim();
        // The shop has no title to wait for; in a level black_banner_remove_callback gives control
        // instead.
        if (!b_isLevel) b_isCanControlRole = true;
    };
    m_pRole->run(sequence(moveTo(kWalkInSeconds, m_roleStartPos), call(arrived)));
}

void GameScene::start_track_role_pos_camera_pos() {
    // Started on arrival, so that during the walk-in the action alone moves him.
    everyFrame<&GameScene::role_move_schedule>();
    everyFrame<&GameScene::camera_move_schedule>();
    if (!b_isLevel) everyFrame<&GameScene::attach_hit_shopscene_right_guidearrow_scheudle>();
}

void GameScene::enter_game_anim() {
    const Vec2 centre{width() / 2, m_pLevelTitle->y()};
    // The extra 0.2 of a width and more makes room for the level number: a title 200 wide stops
    // with its centre at -240 and its right edge at -140, which leaves a number up to 130 wide out
    // of sight.
    const Vec2 offLeft{-1.2f * m_pLevelTitle->width(), centre.y};
    m_pLevelTitle->run(sequence(delay(0.3f), moveTo(0.3f, centre), delay(1.8f),
                                moveTo(0.3f, offLeft),
                                call([this] { enter_game_anim_callback(); })));
}

void GameScene::enter_game_anim_callback() {
    m_pBlackBanner->run(
        sequence(scaleTo(0.15f, Vec2{1, 0.1f}), call([this] { black_banner_remove_callback(); })));
}

void GameScene::black_banner_remove_callback() {
    // The member is cleared as the node goes, so it is not left pointing at a removed banner;
    // add_black_banner can fill it again.
    std::exchange(m_pBlackBanner, nullptr)->removeFromParent();
    std::exchange(m_pLevelTitle, nullptr)->removeFromParent();
    b_isCanControlRole = true;

    m_pGuideArrow->setVisible(!isSpecialLevel());
    // The flag is set after two seconds in a special level too, though the arrow was not shown
    // there.
    run(sequence(delay(kGuideHintSeconds), call([this] {
                     m_pGuideArrow->setVisible(false);
                     b_isGuideArrowHintDone = true;
                 })));
    enter_game_anim_complete_event_callback();
}

void GameScene::enter_game_anim_complete_event_callback() {
    pop_weekly_by_when_entry_scene_complete();
    // Both tests are needed. isSpecialLevel with a kind is also false in a normal level, so the
    // second test alone would start a clock there; a hunt counts kills and has no clock.
    if (isSpecialLevel() && !m_pGamePattenUtils->isSpecialLevel(SPECIAL_HUNT)) {
        every<&GameScene::special_game_count_time_schedule>(1.0f);
    }
    if (m_pGamePattenUtils->isSpecialLevel(SPECIAL_GOLD)) {
        b_isUnlimitedShooting = true;
        m_pGameStatusUILayer->showUnlimitBulletEffect();
    }
    create_first_wave_dino(kFirstWaveSeconds);
    start_countdown();
}

// --- Listening.

void GameScene::regiseter_event() {
    const auto on = [this](const char* name, void (GameScene::*handler)(const Event&)) {
        // Each name is remembered as it is registered, so leaving removes exactly what was added.
        // The handlers hold a bare pointer to this scene and must not outlast it. The list stores
        // the name pointers themselves, so names have to be lasting constants.
        GlobalNotificationCenter::getInstance()->addListenerWithTarget(
            name, std::bind_front(handler, this), this);
        v_listenedEvents.push_back(name);
    };
    on(EventName::kResumeGame, &GameScene::resume_game_event);
    on(EventName::kPauseGame, &GameScene::pause_game_event);
    on(EventName::kShopGoldPaid, &GameScene::noti_event_4_buy_gold_4_shop_scene);
    on(EventName::kEnterBackground, &GameScene::enter_background_event);
    on(EventName::kGameToEntry, &GameScene::game_to_entry_event);
    // These four concern the shop's products and its task display, so a level does not listen for
    // them.
    if (!b_isLevel) {
        on(EventName::kMachineGunPaid, &GameScene::noti_event_4_buy_or_upgraed_ak);
        on(EventName::kMachineGunUpgradePaid, &GameScene::noti_event_4_buy_or_upgraed_ak);
        on(EventName::kTaskRewardClaimed, &GameScene::noti_event_4_shop_task_get_reward);
        on(EventName::kTaskComplete, &GameScene::noti_event_4_have_task_complete);
    }
    listen(TouchBatchListener{std::bind_front(&GameScene::route_touches, this)});
    m_pKeyboardListener = listen(KeyListener{[this](int) { key_released_event(); }});
}

void GameScene::unregiseter_event() {
    // The list is emptied before the loop walks its old contents, so a second call finds nothing
    // to remove.
    for (const char* name : std::exchange(v_listenedEvents, {})) {
        GlobalNotificationCenter::getInstance()->removeListenerByTarget(name, this);
    }
    stopListening();
    // stopListening has dropped the listener, so the pointer to it must go as well.
    m_pKeyboardListener = nullptr;
}

void GameScene::route_touches(TouchPhase phase, const Touches& touches) {
    // The controls see every phase, whichever helper looked at the touches first. Products are
    // pressed in the shop and doors in normal levels; a special level offers neither.
    switch (phase) {
        case TouchPhase::Began:
            if (!b_isLevel) {
                m_pScreenTouchHelper->touches_product_began(touches, v_shopProductVs);
            } else if (!isSpecialLevel()) {
                m_pScreenTouchHelper->touches_door_began(touches, v_doorVs);
            }
            return m_pControlLayer->touches_began(touches);
        case TouchPhase::Moved: return m_pControlLayer->touches_moved(touches);
        case TouchPhase::Ended:
            m_pScreenTouchHelper->touches_product_end(touches);
            return m_pControlLayer->touches_ended(touches);
        // A cancelled touch drops the product press, yet counts as a lifted finger for the
        // controls, so no arrow or button stays held.
        case TouchPhase::Cancelled:
            m_pScreenTouchHelper->cancel_product_press();
            return m_pControlLayer->touches_ended(touches);
    }
}

void GameScene::enter_background_event(const Event&) {
    // The game may not come back from the background, so the countdown and the tasks are stored
    // now, as for a game that is not over.
    m_pCountTimeUtils->saveCountDownData(false);
    TaskManager::getInstance()->flush();
}

// --- Leaving.

void GameScene::leave_for_menu() {
    director().replaceScene(GameSplashScene::createScene(GameSplashScene::TO_PLACE_ENTRY));
}

void GameScene::onExit() {
    // The game may be closing while he lies dying.
    settle_death();
    // From here on b_isGameOver decides what is saved, for the guns as well as the countdown, so
    // the death has to be settled before this.
    leave_game_event();
    m_pCountTimeUtils->saveCountDownData(b_isGameOver);
    save_shoot_times();
    TaskManager::getInstance()->flush();
    // The base class goes last, the reverse of onEnter, where it goes first.
    Layer::onExit();
}

void GameScene::leave_game_event() {
    // Comes first so that no event reaches the scene while it is being packed up.
    unregiseter_event();
    // After a game over the store holds the refilled guns.
    if (!b_isGameOver) saveSingleWeaponBullets();
    // Frees the weapon singleton after the bullets are saved; the next scene loads its guns afresh
    // in init_status_ui.
    clear_cache();
}

void GameScene::clear_cache() { WeaponManager::free(); }

void GameScene::save_shoot_times() { m_pShootCountsUtils->save(); }
