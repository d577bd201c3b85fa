// The one scene of play: a normal level, a special level or the shop, as the scene before it left
// word in LocalVaribles. Pop-ups and the pause panel are its siblings in the running scene, and go
// on while it is paused.
//
// Each group of private operations below has a source file of its own.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/text/TextLabel.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Menu.h"
#include "level/ControlLayer.h"
#include "level/Delegates.h"
#include "shop/PayPoints.h"

class CameraFunctionTools;
class CountTimeUtils;
class Dino;
class Door;
class DoorHelper;
class GameLevelLoader;
class GamePattenUtils;
class GameStatusUILayer;
class GiftAndBuyResultHelper;
class GiftHandler;
class PauseLayerInGame;
class PopWindowHelper;
class Role;
class RoleDataManager;
class ScreenTouchHelper;
class ShootCountsUtils;
namespace SHOP_PRODUCT_NS {
class ShopProductHandler;
}

class GameScene final : public engine::Layer,
                        public ControlDelegate,
                        public GameDeleagate,
                        public GiftDelegate,
                        public CLICK_PRODUCT_DELEGATE,
                        public DinoDelegate {
public:
    static engine::Handle<engine::Scene> createScene() { return engine::Scene::holding(create()); }
    static engine::Handle<GameScene> create() { return engine::make<GameScene>(); }

    GameScene();
    ~GameScene() override;
    bool init() override;

    // The title has gone, the hunter lives and the level is not over.
    bool isCanHandleRoleControl() const;
    // For a host that presses the controls from a keyboard: where a finger would press this one,
    // or nothing while it would be pressing something else.
    std::optional<engine::Vec2> getLiveControlPoint(ControlLayer::Control control) const;

    void left_btn_down() override { arrow_down(FACE_LEFT); }
    void left_btn_up() override { arrow_up(); }
    void right_btn_down() override { arrow_down(FACE_RIGHT); }
    void right_btn_up() override { arrow_up(); }
    void gun_btn_up() override;
    void gun_btn_down() override;
    void cool_steel_btn_up() override {}
    void cool_steel_btn_down() override;

    void set_gold_num(int gold) override;
    void change_bullets_num(WEAPON_TYPE gun, int spent) override;
    void set_user_blood_num(int blood) override;
    void cold_steel_weapon_used_done() override;
    void role_dead() override;
    bool isGameCompleted() override { return b_isGameCompleted; }
    void game_buy_bullet_dlg_user_denied(WEAPON_TYPE gun) override;

    void addGift(engine::Vec2 position) override;
    void shop_buy_item(SHOP_PRODUCT_NS::ShopProductSprite* product) override;
    void dino_dead(const WEAPON_TYPE& weapon, bool byColdSteel, const DINO_TYPE& kind) override;

    // What every purchase dialog reports to: grants the pay point's goods.
    void buy_items_event_callback(POINTID point, bool isSuccess);

protected:
    void onEnter() override;
    void onExit() override;

private:
    static constexpr float kWalkSpeed = 5.0f;  // pixels per frame
    static constexpr int kControlsZOrder = 10;
    // The verdict slides in over the controls, which are of no more use by then.
    static constexpr int kVerdictZOrder = kControlsZOrder + 1;

    // --- GameScene.cpp: building, entering and leaving.
    bool isSpecialLevel() const;
    void init_ui();
    void init_bg_ui();
    void init_role();
    void init_control_ui();
    void init_status_ui();
    void init_others_ui();
    void init_variables();
    void add_black_banner(int zOrder = 0);
    void add_guide_arrow();
    void create_doors();
    void preload_fight();
    void play_bg_music_logic();
    void enter_game_anim();
    void enter_game_anim_callback();
    void black_banner_remove_callback();
    void enter_game_anim_complete_event_callback();
    void role_enter_game_anim();
    void start_track_role_pos_camera_pos();
    void regiseter_event();
    void unregiseter_event();
    void route_touches(engine::TouchPhase phase, const engine::Touches& touches);
    void enter_background_event(const engine::Event&);
    void game_to_entry_event(const engine::Event&);
    void leave_for_menu();
    void leave_game_event();
    void clear_cache();
    void load_shoot_times();
    void save_shoot_times();

    // --- GameSceneMovement.cpp: walking, the camera, the finish and what comes next.
    void role_move_schedule(float seconds);
    void handle_role_move_logic(float seconds);
    void camera_move_schedule(float);
    void do_fix_camera_if_needed();
    void fix_camera_logic(float);
    void handle_role_enter_in_right_screen_event();
    void complete_game();
    void normal_patten_game_finish_event();
    void play_role_enter_complete_zone_anim();
    void store_completed_level();
    void role_enter_complete_zone_anim_callback();

    // --- GameSceneWaves.cpp: the dinosaurs, and the special levels' goals.
    void create_first_wave_dino(float seconds);
    void start_generate_dino() { generate_dinos_logic(); }
    void generate_dinos_logic();
    void create_dino();
    void create_next_dinos_schedule(float) { generate_dinos_logic(); }
    void wait_for_next_wave_schedule(float);
    void show_special_level_counter();
    void special_game_level_schedule(float) { handle_special_game_level_event(); }
    void handle_special_game_level_event();
    void special_game_count_time_schedule(float);
    void special_game_level_kill_dino_if_nesscary();
    void speical_game_patten_game_finish_event();

    // --- GameSceneControls.cpp: the controls, the status display's buttons and the reports.
    void arrow_down(FACE_DIRECTION direction);
    void arrow_up();
    void control_role_move_direction_4_btn_pressed(FACE_DIRECTION direction);
    void handle_role_speed_and_camera_fix_logic(FACE_DIRECTION direction);
    FACE_DIRECTION getCurrentRoleFaceDirection() const;
    void changeCurrentRoleFaceDirection(FACE_DIRECTION direction);
    FACE_DIRECTION getPrevRoleFaceDirection() const;
    void changePrevRoleFaceDirection(FACE_DIRECTION direction);
    void releaseAllControlEvents();
    void plus_button_click_event();
    void gold_bg_click_event();
    void change_weapon_click_event();
    void handle_gift_logic(int amount, GIFT_TYPE type);

    // --- GameSceneWeapons.cpp: the gun in hand, and its unlimited seconds.
    WEAPON_TYPE getGunInHand() const;
    void saveSingleWeaponBullets();
    void change_weapon_event_logic();
    // Reads the guns and their bullets from the store again; may also take `gun` in hand.
    void upgrade_all_weapon(WEAPON_TYPE gun, bool takeInHand);
    void reload_gun_in_hand() { upgrade_all_weapon(WEAPON_COLD_STEEL, false); }
    void start_countdown();
    void show_countdown(float);
    void end_countdown();
    void unlimite_shoot_schedule();
    void start_unlimite_shoot(float seconds);

    // --- GameScenePause.cpp: pausing, the pause panel and death.
    void pause_game_logic();
    void resuem_game_logic();
    void open_pause_panel();
    void pause_menu_click_event();
    void key_released_event();
    void pause_game_event(const engine::Event&);
    void resume_game_event(const engine::Event&);
    void show_life_gift_dlg();
    void show_dead_layer();
    void dead_layer_disappear();
    void settle_death();
    void role_reborn_logic(bool isBought);
    void add_role_life(int lives);

    // --- GameScenePurchases.cpp: the offers, and what a purchase grants.
    PaySuccessCallback getPurchaseCallback();
    std::function<void()> getCloseCallback();
    void pop_weekly_by_when_entry_scene_complete();
    void show_no_bullet_dialog();
    void show_buy_bullet_event();
    void shoot_times_count_callback(const WEAPON_TYPE& gun);
    void close_dlg_event_callback();
    void buy_items_event_4_bullet(POINTID point);
    void buy_items_event_4_other_buy_point(POINTID point);
    void updateGoldForBuyBulletComplete(POINTID point);
    void grant_gold(int gold);
    void grant_bullets(WEAPON_TYPE gun, int bullets);
    void grant_bullets_for_all_guns(int bullets);
    void grant_small_gift();

    // --- GameSceneShop.cpp: the shop.
    void init_shop_ui();
    void create_shop_product();
    void create_shop_product_level_ui();
    void create_shop_product_price_ui();
    void modify_shop_product_level(int index);
    void modify_shop_product_price(int index);
    void refresh_shop_product(int index);
    int getClickProductIndex(const SHOP_PRODUCT_NS::ShopProductSprite* product) const;
    bool isProductUseless(int index) const;
    void touch_product_event(int index, int price);
    void shop_click_event(engine::MenuItem* item);
    void buy_daliangjinbi_event();
    void buy_shaoliangjinbi_event();
    void buy_xiaolibao_event();
    void shop_show_task_event();
    void noti_event_4_buy_gold_4_shop_scene(const engine::Event& event);
    void noti_event_4_buy_or_upgraed_ak(const engine::Event& event);
    void noti_event_4_shop_task_get_reward(const engine::Event&);
    void noti_event_4_have_task_complete(const engine::Event&);
    void attach_hit_shopscene_right_guidearrow_scheudle(float);

    // What this scene is.
    const int i_level;
    const bool b_isLevel;     // false for the shop
    const int i_maxBloodNum;  // the scale of the blood bar

    // Its helpers.
    std::unique_ptr<RoleDataManager> m_pRoleDataManager;
    std::unique_ptr<PopWindowHelper> m_pPopWindowHelper;
    std::unique_ptr<GiftAndBuyResultHelper> m_pGiftAndBuyResultHelper;
    std::unique_ptr<CountTimeUtils> m_pCountTimeUtils;
    std::unique_ptr<GamePattenUtils> m_pGamePattenUtils;
    std::unique_ptr<ShootCountsUtils> m_pShootCountsUtils;
    std::unique_ptr<CameraFunctionTools> m_pCameraFunctionTools;
    std::unique_ptr<GiftHandler> m_pGiftHandler;
    std::unique_ptr<SHOP_PRODUCT_NS::ShopProductHandler> m_pShopProductHandler;
    std::unique_ptr<DoorHelper> m_pDoorHelper;
    std::unique_ptr<ScreenTouchHelper> m_pScreenTouchHelper;
    std::unique_ptr<GameLevelLoader> m_pGameLevelLoader;

    // Its nodes.
    engine::TileMap* m_pGameTiledMap = nullptr;
    engine::TileMap* m_pBackGroundTiledMap = nullptr;  // levels only
    Role* m_pRole = nullptr;
    std::vector<Dino*> v_dinoVs;  // the living
    std::vector<Door*> v_doorVs;
    ControlLayer* m_pControlLayer = nullptr;
    GameStatusUILayer* m_pGameStatusUILayer = nullptr;
    engine::Sprite *m_pBlackBanner = nullptr, *m_pLevelTitle = nullptr, *m_pGuideArrow = nullptr;
    PauseLayerInGame* m_pPauseLayer = nullptr;
    engine::Listener* m_pKeyboardListener = nullptr;
    std::vector<const char*> v_listenedEvents;
    std::vector<engine::TexturePtr> v_latePictures;

    // The shop's nodes, by product index.
    std::vector<SHOP_PRODUCT_NS::ShopProductSprite*> v_shopProductVs;
    std::array<engine::TextLabel*, 5> m_pLevelLabels{};
    std::array<engine::TextLabel*, 6> m_pPriceLabels{};
    engine::Sprite* m_pTaskRemindDot = nullptr;
    engine::MenuItem* m_pSmallGiftItem = nullptr;

    // Places on the map.
    engine::Vec2 m_roleStartPos;
    std::optional<engine::Rect> m_completeZone;
    engine::Rect m_shopGuideArrowRect;

    // The course of play.
    bool b_isCanControlRole = false;
    bool b_isGuideArrowHintDone = false;
    bool b_isColdSteelUsing = false;
    bool b_isPaused = false;      // the pause panel is up
    bool b_isOutOfLives = false;  // from the resurrection offer to a revival or the end
    bool b_isGameOver = false;    // the death layer has run its course, or was left
    bool b_isGameCompleted = false;
    float f_roleSpeed = 0;  // pixels per frame, signed
    int i_goldNum = 0;      // mirrors the stored gold
    int i_oneWaveDinoNums = 0, i_thisWaveLeftCanCreateDinoNums = 0;

    // The guns. The count in hand is newer than the stored one, so it is saved before anything
    // reads or changes that.
    std::vector<WEAPON_TYPE> v_gameWeaponIndexVs;
    int i_currentBulletIndex = 0, i_currentBulletNum = 0;
    bool b_isUnlimitedShooting = false, b_isUnlimitedEffectShown = false;
    float f_unlimitedSeconds = 0;
    std::optional<WEAPON_TYPE> m_countdownGun;  // whose seconds those are, while they are loaded
};
