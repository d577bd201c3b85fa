// The status display of a level and of the shop. It decides nothing: the scene pushes every number
// in, and its four buttons only call the scene's callbacks.
#pragma once

#include <functional>
#include <utility>

#include "actors/Weapons.h"
#include "engine/scene/Layer.h"
#include "engine/text/GlyphLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressBar.h"

class GameStatusUILayer : public engine::Layer {
public:
    using Callback = std::function<void()>;

    // The shop shows no lives and no pause button.
    static engine::Handle<GameStatusUILayer> createGameStatusUILayer(int blood, bool isLevel,
                                                                     int bullets) {
        return engine::make<GameStatusUILayer>(blood, isLevel, bullets);
    }
    GameStatusUILayer(int blood, bool isLevel, int bullets);

    Callback getSwitchWeaponCallback() const { return m_switchWeaponCallback; }
    void setSwitchWeaponCallback(Callback callback) {
        m_switchWeaponCallback = std::move(callback);
    }
    Callback getPauseCallback() const { return m_pauseCallback; }
    void setPauseCallback(Callback callback) { m_pauseCallback = std::move(callback); }
    Callback getPlusCallback() const { return m_plusCallback; }
    void setPlusCallback(Callback callback) { m_plusCallback = std::move(callback); }
    Callback getGoldClickCallback() const { return m_goldClickCallback; }
    void setGoldClickCallback(Callback callback) { m_goldClickCallback = std::move(callback); }

    void initCurrentWeapon(const WEAPON_TYPE& gun);
    // Shows the gun with its stored bullets. The unlimited look is only ever turned on here.
    void completeSwitchWeapon(const WEAPON_TYPE& gun, bool isUnlimited);
    void setCurrnetBulletNum(int bullets);
    void showUnlimitBulletEffect() { show_unlimited(true); }
    void showNormalBulletEffect() { show_unlimited(false); }
    void setCountDownNum(int seconds);
    void setCountDonwVisable(bool isVisible) { m_pCountDownLabel->setVisible(isVisible); }

    void setGoldNum(int gold);
    void setBloodNum(int percent) { m_pBloodBar->setPercentage(static_cast<float>(percent)); }
    void setLifeNum(int lives);

    // A special level shows one of these three counters, and then keeps it up to date.
    void showSpecialLevelKillDinoLabel(int killed, int target);
    void showSpecialLevelGoldCountTime(int minute, int second);
    void showSpecialLevelSurviceCountTime(int minute, int second);
    void setSpecialLevelKillDinoLabel(int killed, int target);
    void setSpecialLevelGoldCountTime(int minute, int second);
    void setSpecialLevelSurviceCountTime(int minute, int second);

private:
    enum Tag { kPauseTag = 10, kWeaponTag, kPlusTag, kGoldTag };

    engine::MenuItem* add_button(const char* frame, Tag tag);
    void add_gold_button();
    void add_bullet_count(int bullets);
    void add_blood_bar(int blood);
    void add_lives(const engine::Rect& pauseBox, const engine::Rect& goldBox);
    void add_counter_label(float fontSize, engine::Vec2 position, engine::Vec2 anchor);
    void add_clock_label();
    void set_counter(const char* pattern, int first, int second);
    void show_unlimited(bool isUnlimited);
    void show_gold(int gold);

    void menu_click_event_callback(engine::MenuItem* sender);
    void click_pause_menu_event();
    void click_swich_weapon_event();
    void click_plus_event();
    void click_gold_event();

    Callback m_switchWeaponCallback, m_pauseCallback, m_plusCallback, m_goldClickCallback;
    engine::Menu* m_pMenu = nullptr;
    engine::MenuItem *m_pWeaponButton = nullptr, *m_pGoldButton = nullptr;
    engine::Sprite *m_pMoneyIcon = nullptr, *m_pUnlimitedPicture = nullptr;
    engine::GlyphLabel *m_pGoldLabel = nullptr, *m_pBulletLabel = nullptr;
    engine::GlyphLabel *m_pCountDownLabel = nullptr, *m_pLifeLabel = nullptr;
    engine::Rect m_bulletRoom;  // where the bullet count may be
    engine::ProgressBar* m_pBloodBar = nullptr;
    engine::TextLabel* m_pCounterLabel = nullptr;
    engine::Sprite* m_pCounterPlate = nullptr;
    std::pair<int, int> m_shownCounter{-1, -1};
    float m_countDownRoom = 0, m_lifeRoom = 0;  // the widths the counts fit in
};
