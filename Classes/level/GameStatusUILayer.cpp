/*
 * Lays out a heads-up display of weapon, bullets, blood, gold and lives, and draws the numbers it
 * is given. The constructor places each part by the bounds of those before it, and the widths it
 * measures on the way later limit how wide the counts may grow. After that the scene sends new
 * values through the setters, which rewrite a text and, for most counts, shrink it to its room. A
 * special level first has one counter shown and then updated. Taps go the other way: a shared menu
 * handler picks one of four callbacks by the button's tag.
 */
#include "level/GameStatusUILayer.h"

#include <algorithm>

#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/DigitStrips.h"
#include "core/GameHelper.h"
#include "core/Lettering.h"
#include "core/Plate.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kBulletGap = 3;       // between the count and its neighbours
constexpr Vec2 kPlatePadding{12, 4};  // how far the counter's plate reaches past it
constexpr float kScreenMargin = 3;
constexpr float kGoldSwell = 1.3f;  // how much the gold grows as it changes
constexpr int kGoldZ = 1;           // above the coin, whose edge the swelling digits reach over

// The scene sets the callbacks after the display is made. A tap on a button that has none yet is
// reported with the complaint and does nothing else.
void run_callback(const GameStatusUILayer::Callback& callback, const char* complaint) {
    if (verify(callback != nullptr, complaint)) callback();
}

}  // namespace

// --- Layout.

GameStatusUILayer::GameStatusUILayer(int blood, bool isLevel, int bullets) {
    // The menu comes first because add_button puts every button into it. Below, the weapon and
    // gold buttons must stand before add_bullet_count, which measures from both, and the weapon
    // button before the blood bar.
    m_pMenu = add(Menu::create(), 1);

    MenuItem* pause = add_button("game_pause.png", kPauseTag);
    pause->setPosition({width() - pause->width() / 2 - 3, height() - pause->height() / 2 - 3});
    pause->setVisible(isLevel);
    pause->setEnabled(isLevel);

    add_gold_button();

    m_pWeaponButton = add_button(rules_of(WEAPON_SHOUQIANG).statusFrame, kWeaponTag);
    m_pWeaponButton->setPosition(
        {m_pWeaponButton->width() / 2, height() - m_pWeaponButton->height() / 2});

    add_bullet_count(bullets);
    add_blood_bar(blood);
    // In the shop m_pLifeLabel therefore stays null, which setLifeNum allows for.
    if (isLevel) add_lives(pause->bounds(), m_pGoldButton->bounds());
}

MenuItem* GameStatusUILayer::add_button(const char* frame, Tag tag) {
    const auto click = [this](MenuItem* sender) { menu_click_event_callback(sender); };
    return m_pMenu->add(MenuItem::create(Sprite::fromFrame(frame), click, tag));
}

void GameStatusUILayer::add_gold_button() {
    MenuItem* button = m_pGoldButton = add_button("entry_gold_bg.png", kGoldTag);
    button->setPosition({width() / 2 + button->width() / 4, height() - button->height() / 2 - 5});
    m_pMoneyIcon = button->addAt(Sprite::fromFrame("money.png"), button->size().at(0.3f, 0.5f));
    m_pGoldLabel = button->add(GlyphLabel::create(kGoldDigits, ""), kGoldZ);
    // Calls show_gold and not setGoldNum, so the first amount appears without a pulse. The label
    // is a child of the button, so its place is reckoned in the button's own coordinates.
    show_gold(RoleDataManager().getUserGold());
}

void GameStatusUILayer::add_bullet_count(int bullets) {
    const Rect weapon = m_pWeaponButton->bounds();
    Sprite* background = add(Sprite::fromFrame("bullet_num_bg.png"));
    background->setPosition(
        {weapon.right() + 0.4f * background->width(), weapon.midY() - weapon.height / 6 + 5});
    // Taken after the background has been placed, since the sign, the plus and the count are all
    // lined up on it.
    const Rect box = background->bounds();

    MenuItem* plus = add_button("add_bullet.png", kPlusTag);
    plus->setPosition({box.right() - 0.4f * plus->width(), box.midY()});

    m_pBulletLabel = add(GlyphLabel::create(kBulletDigits, ""));
    m_pCountDownLabel = addAt(GlyphLabel::create(kCountDownDigits, ""),
                              {plus->bounds().right() + 10, box.midY()}, anchors::kLeft);
    m_pCountDownLabel->setVisible(false);

    Sprite* times = add(Sprite::fromFrame("cheng.png"));
    times->setPosition({box.left() + times->width(), box.midY()});
    m_pUnlimitedPicture = addAt(Sprite::fromFrame("unlimited.png"), box.centre());
    // Made transparent rather than hidden, because show_unlimited swaps the picture and the count
    // by their opacity.
    m_pUnlimitedPicture->setOpacity(0);

    const float left = times->bounds().right() + kBulletGap;
    // The room runs from the times sign to the plus, less a gap at each end: if the sign ends at
    // 100 and the plus begins at 160, it starts at 103 and is 54 wide.
    m_bulletRoom = {left, box.bottom(), plus->bounds().left() - kBulletGap - left, box.height};
    m_pBulletLabel->setPosition(m_bulletRoom.centre());
    // The count-down may run up to the purse.
    m_countDownRoom = m_pGoldButton->bounds().left() - m_pCountDownLabel->x();
    // Comes last, because the count is fitted to m_bulletRoom.
    setCurrnetBulletNum(bullets);
}

void GameStatusUILayer::add_blood_bar(int blood) {
    const Rect weapon = m_pWeaponButton->bounds();
    Sprite* background = add(Sprite::fromFrame("blood_bg.png"));
    background->setPosition(
        {weapon.right() + background->width() / 2 - 12, weapon.midY() + weapon.height / 4});
    // Anchored by its left end, so it starts flush with the background's left edge.
    m_pBloodBar =
        addAt(make<ProgressBar>(), {background->bounds().left(), background->y()}, anchors::kLeft);
    m_pBloodBar->showFrame("blood_forground.png");
    setBloodNum(blood);
}

void GameStatusUILayer::add_lives(const Rect& pauseBox, const Rect& goldBox) {
    Sprite* head = addAt(Sprite::fromFrame("user_head.png"), {}, anchors::kTop);
    head->setPosition({pauseBox.left() - 2 * head->width(), goldBox.top()});
    m_pLifeLabel = addAt(GlyphLabel::create(kLifeDigits, ""),
                         {head->bounds().right() + 8, head->bounds().midY()}, anchors::kLeft);
    // The label is anchored by its left end, so its x is where the text begins. Four units stay
    // free before the pause button.
    m_lifeRoom = pauseBox.left() - 4 - m_pLifeLabel->x();
    // A stored count below zero is shown as 0.
    setLifeNum(std::max(RoleDataManager().getUserNowLife(), 0));
}

// --- Numbers.

void GameStatusUILayer::initCurrentWeapon(const WEAPON_TYPE& gun) {
    m_pWeaponButton->showFrame(WeaponManager::getInstance()->get_weapon_name_with_param(gun));
}

void GameStatusUILayer::completeSwitchWeapon(const WEAPON_TYPE& gun, bool isUnlimited) {
    initCurrentWeapon(gun);
    setCurrnetBulletNum(WeaponManager::getInstance()->getBulletNumByType(gun));
    if (isUnlimited) showUnlimitBulletEffect();
}

// Bought bullets go past 999: a longer count shrinks to stay between the times sign and the plus.
void GameStatusUILayer::setCurrnetBulletNum(int bullets) {
    m_pBulletLabel->setText(std::to_string(bullets));
    fit_width(*m_pBulletLabel, m_bulletRoom.width);
}

void GameStatusUILayer::show_unlimited(bool isUnlimited) {
    // The two opacities are always opposite, so either the picture or the count is seen, never
    // both. The count's text is kept up to date even while it is transparent.
    m_pUnlimitedPicture->setOpacity(isUnlimited ? 255 : 0);
    m_pBulletLabel->setOpacity(isUnlimited ? 0 : 255);
}

void GameStatusUILayer::setCountDownNum(int seconds) {
    m_pCountDownLabel->setText(std::to_string(seconds));
    fit_width(*m_pCountDownLabel, m_countDownRoom);
}

// A count that had to be drawn smaller pulses from its smaller size.
void GameStatusUILayer::setGoldNum(int gold) {
    // A pulse takes 0.2 seconds, and the gold may change again within it. The old one is stopped
    // so that it can't go on scaling the newly fitted text.
    m_pGoldLabel->stopActions();
    show_gold(gold);
    const float fitted = m_pGoldLabel->scale().x;
    // With a fitted scale of 0.8 the label grows to 1.04 and returns to 0.8.
    m_pGoldLabel->run(sequence(scaleTo(0.1f, kGoldSwell * fitted), scaleTo(0.1f, fitted)));
}

// Anchored at its centre, so that it pulses evenly. At rest it is fitted so that at its largest it
// still ends before the plus; its left end then reaches over the coin's edge, so every digit is
// drawn above the coin.
void GameStatusUILayer::show_gold(int gold) {
    m_pGoldLabel->setText(std::to_string(gold));
    const Rect coin = m_pMoneyIcon->bounds();
    const float room = m_pGoldButton->width() - kPursePlusWidth - coin.right();
    // A text of width w starts at the coin and has its centre at w / 2. Swollen by 1.3 it reaches
    // 0.65 w past that centre, so it ends at 1.15 w. A room of 115 thus allows a width of 100 at
    // rest: centre at 50, right end at 115, left end 15 over the coin.
    fit_width(*m_pGoldLabel, room / ((1 + kGoldSwell) / 2));
    // Uses the width after fitting, so it has to follow fit_width.
    m_pGoldLabel->setPosition({coin.right() + m_pGoldLabel->bounds().width / 2, coin.midY()});
}

void GameStatusUILayer::setLifeNum(int lives) {
    if (!m_pLifeLabel) return;
    m_pLifeLabel->setText(format(":%i", lives));
    fit_width(*m_pLifeLabel, m_lifeRoom);
}

// --- The special levels' counters.

void GameStatusUILayer::showSpecialLevelKillDinoLabel(int killed, int target) {
    const Rect weapon = m_pWeaponButton->bounds();
    // Each call adds another head and label, so this is for the start of a level; later changes go
    // through setSpecialLevelKillDinoLabel.
    const Sprite* head = addAt(Sprite::fromFrame("small_dino_head_img.png"),
                               {weapon.midX(), weapon.bottom() - 10}, anchors::kTop);
    add_counter_label(30, {weapon.midX(), head->bounds().bottom() - 10}, anchors::kTop);
    setSpecialLevelKillDinoLabel(killed, target);
}

void GameStatusUILayer::showSpecialLevelGoldCountTime(int minute, int second) {
    add_clock_label();
    setSpecialLevelGoldCountTime(minute, second);
}

void GameStatusUILayer::showSpecialLevelSurviceCountTime(int minute, int second) {
    add_clock_label();
    setSpecialLevelSurviceCountTime(minute, second);
}

// On a plate of the display's own, since anything may walk by behind it.
void GameStatusUILayer::add_counter_label(float fontSize, Vec2 position, Vec2 anchor) {
    // Only created here. set_counter stretches the plate over the text whenever that changes.
    m_pCounterPlate = plate::add(*this);
    m_pCounterLabel = addAt(lettering::label("", fontSize), position, anchor);
}

void GameStatusUILayer::add_clock_label() {
    const Rect weapon = m_pWeaponButton->bounds();
    add_counter_label(20, {weapon.left() + 10, weapon.bottom() - 10}, anchors::kTopLeft);
}

void GameStatusUILayer::setSpecialLevelKillDinoLabel(int killed, int target) {
    // Both numbers get at least two digits: 3 of 20 reads "03/20".
    set_counter("%02d/%02d", killed, target);
}

void GameStatusUILayer::setSpecialLevelGoldCountTime(int minute, int second) {
    set_counter("奖励时间: %02d:%02d", minute, second);
}

void GameStatusUILayer::setSpecialLevelSurviceCountTime(int minute, int second) {
    set_counter("存活时间: %02d:%02d", minute, second);
}

// The scene calls every frame; the text is made only when it changes.
void GameStatusUILayer::set_counter(const char* pattern, int first, int second) {
    // One of the show functions must have run first, as they make the label and the plate.
    if (!verify(m_pCounterLabel, "label 不能为空哈")) return;
    // The pair starts at -1 and -1, so the first real numbers always differ and get drawn. Only
    // the numbers are compared, not the pattern, which is enough while a level keeps to one
    // counter.
    if (m_shownCounter == std::pair(first, second)) return;
    m_shownCounter = {first, second};
    m_pCounterLabel->setText(format(pattern, first, second));

    // Held clear of the window's edge.
    const Rect text = m_pCounterLabel->bounds();
    // A text that begins at 10 would put the plate's edge at -2, so it is held at 3. The width is
    // then taken from the held edge, which keeps the padding on the right whole.
    const float left = std::max(text.left() - kPlatePadding.x, kScreenMargin);
    const float right = text.right() + kPlatePadding.x;
    plate::cover(*m_pCounterPlate, {left, text.bottom() - kPlatePadding.y, right - left,
                                    text.height + 2 * kPlatePadding.y});
}

// --- Buttons.

void GameStatusUILayer::menu_click_event_callback(MenuItem* sender) {
    play_effect(btn_click_effect);
    // The tags are those given in add_button, so a new button needs a case here to do more than
    // make the click sound.
    switch (sender->tag()) {
        case kPauseTag: return click_pause_menu_event();
        case kWeaponTag: return click_swich_weapon_event();
        case kPlusTag: return click_plus_event();
        case kGoldTag: return click_gold_event();
    }
}

void GameStatusUILayer::click_pause_menu_event() {
    run_callback(m_pauseCallback, "暂停的回调不能为空");
}

void GameStatusUILayer::click_swich_weapon_event() {
    run_callback(m_switchWeaponCallback, "切换武器的回调不能为空");
}

void GameStatusUILayer::click_plus_event() {
    run_callback(m_plusCallback, "点击加号的回调不能为空");
}

void GameStatusUILayer::click_gold_event() {
    run_callback(m_goldClickCallback, "点击金币的回调不能为空");
}
