/*
 * Runs the main menu: it lays out the title, hunter and buttons, animates them in and out, and
 * opens pages and dialogs over them. Every button ends in event_callback, which picks the action
 * by the sender's tag. Settings and about first send the menu out and then slide their page in;
 * the page's back event brings the menu in again through come_back. Start and resume both end in
 * resume_game_callback, which replaces the scene. Listeners are held from onEnter to onExit.
 */
#include "frontend/EntryScene.h"

#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/CacheKeys.h"
#include "core/DigitStrips.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/HelperFunction.h"
#include "core/LocalVaribles.h"
#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "frontend/AboutInEntry.h"
#include "frontend/GameSplashScene.h"
#include "frontend/HelpMeLayer.h"
#include "frontend/Pictures.h"
#include "frontend/SettingInEntry.h"
#include "frontend/StartGameDialog.h"
#include "shop/BuyGoldDialog.h"
#include "shop/EverydayReward.h"
#include "shop/WeeksGiftDialog.h"
#include "tasks/TaskLayer.h"
#include "tasks/TaskManager.h"

using namespace engine;

namespace {

constexpr int kHunterZOrder = 40;
constexpr float kButtonGap = 10;
constexpr float kPopUpDelay = 0.4f;
// Between the menu's going and a page's coming, and the other way round.
constexpr float kPageDelay = 0.5f;

// Works for a first entrance and for a return alike, since it resets the scale and shows the node
// again. The callback runs when the growth is over, so a wait of 0.5 calls it after 1.2 seconds.
void grow_in(
    Node* node, float wait, std::function<void()> grown = [] {}) {
    node->setScale(0);
    node->setVisible(true);
    node->run(sequence(delay(wait), scaleTo(0.7f, 1, elasticOut(0.8f)), call(std::move(grown))));
}

// Goes on the running scene, not on the menu, so there must be one by the time this is called.
void open_on_top(Handle<Node> layer) { director().runningScene()->add(std::move(layer)); }

// The menu sells only these.
Offer menu_offer_of(POINTID point) {
    // Any other point yields a default Offer.
    const bool isSoldHere = point == POINT_GOLD_1000 || point == POINT_GOLD_5000 ||
                            point == POINT_GOLD_GIFT || point == POINT_WEEKS_GIFT;
    return isSoldHere ? offer_of(point) : Offer{};
}

}  // namespace

// onEnter and onExit both walk this table, so a new row is registered and removed without further
// code. The methods take no arguments; what the event carries is dropped.
const EntryScene::Reaction EntryScene::kReactions[] = {
    {EventName::kSettingBack, &EntryScene::come_back},
    {EventName::kSelectBack, &EntryScene::come_back},
    {EventName::kAboutBack, &EntryScene::come_back},
    {EventName::kDailyRewardClaimed, &EntryScene::daily_reward_claimed},
    {EventName::kTaskRewardClaimed, &EntryScene::task_reward_claimed},
    {EventName::kTaskComplete, &EntryScene::refresh_badge},
    {EventName::kEnterBackground, &EntryScene::enter_background_event},
};

EntryScene::EntryScene() : ColorLayer(colors::kWhite) {
    LocalVaribles::getInstance()->setInt(CacheKey::kOpenDialogs, 0);
}

bool EntryScene::init() {
    init_ui();
    events().dispatch(EventName::kPlayMusic, kMenuMusicRequest);
    return true;
}

void EntryScene::onEnter() {
    ColorLayer::onEnter();
    // Called directly here and by the scheduler in come_back; the float is the scheduler's and is
    // not used.
    enter_in_anim_callback(0);
    once<&EntryScene::showEveryRewardDialog>(kPopUpDelay);
    for (const Reaction& reaction : kReactions) {
        // The lambda keeps its own copy of the row. The last argument is the target by which
        // onExit finds the listener again.
        GlobalNotificationCenter::getInstance()->addListenerWithTarget(
            reaction.event, [this, reaction](const Event&) { (this->*reaction.react)(); }, this);
    }
    m_pBackKeyListener = listen(KeyListener{[](int key) {
        if (key == kBackKey) GameHelper::getInstance()->getJniTools()->exitGameDialog();
    }});
}

void EntryScene::onExit() {
    // The listeners capture this, so they have to go before the menu does.
    for (const Reaction& reaction : kReactions) {
        GlobalNotificationCenter::getInstance()->removeListenerByTarget(reaction.event, this);
    }
    stopListening(m_pBackKeyListener);
    TaskManager::getInstance()->flush();
    ColorLayer::onExit();
}

// --- Layout.

void EntryScene::init_ui() {
    addAt(Sprite::fromFile(kMenuBackground), size().centre());
    m_pTitle = add(Sprite::fromFile("img/entry/entry_logo.png"));
    m_pTitle->setTag(TAG_TITLE);
    m_pHunter = add(Sprite::fromFrame("entry_role_img.png"), kHunterZOrder);
    m_pHunter->setTag(TAG_HUNTER);
    m_pHunter->setPosition({m_pHunter->width() / 2 + 10, height() - m_pHunter->height() / 2 - 5});
    // The order matters. The gold button needs the menu made by add_buttons and the hunter in its
    // final place; the last call needs the about and setting buttons placed.
    add_buttons();
    add_gold_button();
    add_start_menu();
    place_title_and_inner_buttons();
}

void EntryScene::add_buttons() {
    m_pButtonMenu = add(Menu::create());
    m_pButtonMenu->setTag(TAG_BUTTON_MENU);

    MenuItem* about = add_item(m_pButtonMenu, "about_button.png", TAG_ABOUT);
    // A button 100 wide is centred at x 70, which leaves a gap of 20 to the window's edge.
    about->setPosition(about->size().at(0.7f, 0.7f));
    MenuItem* setting = add_item(m_pButtonMenu, "setting_button.png", TAG_SETTING);
    setting->setPosition({width() - 0.7f * setting->width(), 0.7f * setting->height()});
    add_item(m_pButtonMenu, "help_button.png", TAG_HELP);

    MenuItem* task = add_item(m_pButtonMenu, "entry_task_img.png", TAG_TASK);
    // A child of the task button, so it moves and scales with it.
    m_pTaskBadge = task->addAt(Sprite::fromFrame("remind.png"), task->size().at(0.8f, 0.8f));
    refresh_badge();
}

void EntryScene::add_gold_button() {
    MenuItem* gold = add_item(m_pButtonMenu, "entry_gold_bg.png", TAG_GOLD);
    const Rect hunter = m_pHunter->bounds();
    // The button's centre lies 0.2 of its width past the hunter's right edge, so 0.3 of it reaches
    // behind the hunter, who is drawn above by kHunterZOrder.
    gold->setPosition(
        {hunter.right() + 0.2f * gold->width(), hunter.top() - 0.8f * gold->height()});

    Sprite* coin = gold->addAt(Sprite::fromFrame("money.png"), gold->size().at(0.35f, 0.5f));
    m_pGoldLabel = coin->addAt(GlyphLabel::create(kGoldDigits, ""),
                               {coin->width() + 10, coin->height() / 2}, anchors::kLeft);
    // From beside the coin to the plus.
    m_goldRoom = gold->width() - kPursePlusWidth - (coin->bounds().left() + m_pGoldLabel->x());
    // Needs m_goldRoom, so it has to follow the line that works it out.
    refresh_gold();
}

void EntryScene::add_start_menu() {
    m_pStartMenu = addAt(Menu::create(), size().at(0.5f, 0.4f));
    m_pStartMenu->setTag(TAG_START_MENU);
    // A game can be resumed only once one has been played. The order of v_startItems is also the
    // order in which the items come in and go out.
    if (settings().getBool(StoredKey::kPlayedGame)) {
        v_startItems.push_back(add_item(m_pStartMenu, "resume_game.png", TAG_RESUME));
    }
    v_startItems.push_back(add_item(m_pStartMenu, "start_game.png", TAG_START));
    m_pStartMenu->arrangeTopToBottom(kButtonGap);
}

// All items share one callback; the tag alone tells them apart.
MenuItem* EntryScene::add_item(Menu* menu, const char* frame, Tag tag) {
    return menu->add(MenuItem::create(
        Sprite::fromFrame(frame), [this](MenuItem* sender) { event_callback(sender); }, tag));
}

// Only for tags in m_pButtonMenu. The start and resume items hang in m_pStartMenu and would not be
// found here.
MenuItem* EntryScene::button(Tag tag) const {
    return static_cast<MenuItem*>(m_pButtonMenu->childWithTag(tag));
}

// Run at layout and again on each entrance, because leaving moves the title and the help button
// off screen. With the about button's right edge at 120 and a help button 100 wide, help lands at
// x 120 + 50 + 10 = 180.
void EntryScene::place_title_and_inner_buttons() {
    m_pTitle->setPosition(size().at(0.5f, 0.75f));
    MenuItem* help = button(TAG_HELP);
    help->setPosition({button(TAG_ABOUT)->bounds().right() + help->width() / 2 + kButtonGap,
                       0.7f * help->height()});
    MenuItem* task = button(TAG_TASK);
    task->setPosition({button(TAG_SETTING)->bounds().left() - task->width() / 2 - kButtonGap,
                       0.5f * task->height()});
}

// --- Coming and going.

void EntryScene::enter_in_anim_callback(float) {
    // Stays disabled until the about button has grown, so no tap can start a second change in the
    // middle of the entrance.
    m_pButtonMenu->setEnabled(false);
    m_pButtonMenu->setVisible(true);
    place_title_and_inner_buttons();

    constexpr float kButtonsWait = 0.5f;
    grow_in(m_pTitle, 0);
    for (const Tag tag : {TAG_SETTING, TAG_HELP, TAG_TASK}) grow_in(button(tag), kButtonsWait);
    grow_in(m_pHunter, kButtonsWait);
    // The inner buttons share one wait and one duration, so the end of this one stands for all of
    // them.
    grow_in(button(TAG_ABOUT), kButtonsWait, [this] { m_pButtonMenu->setEnabled(true); });
    // Leaving disables this button by itself, beyond the menu as a whole, so it has to be enabled
    // by itself too.
    grow_in(button(TAG_GOLD), kButtonsWait, [this] { button(TAG_GOLD)->setEnabled(true); });

    float wait = 0.2f;
    for (MenuItem* item : v_startItems) {
        item->setEnabled(true);
        // Brings the item back from beyond the right edge, where leaving has put it; x 0 is the
        // centre of the start menu.
        item->setX(0);
        grow_in(item, wait);
        wait += 0.2f;
    }
}

// Timed to fit kPageDelay: the first start item is gone after 0.4 seconds and a second one after
// 0.5, just when the page begins to slide in.
void EntryScene::enter_out_anim_callback() {
    m_pTitle->run(moveTo(0.1f, {m_pTitle->x(), height() + m_pTitle->height() / 2}));
    MenuItem* help = button(TAG_HELP);
    help->run(sequence(delay(0.1f), moveTo(0.2f, {help->x(), -help->height()})));

    // Only disabled here; the buttons that do not fly out stay in view until slide_in hides the
    // menu.
    m_pButtonMenu->setEnabled(false);
    button(TAG_GOLD)->setVisible(false);
    button(TAG_GOLD)->setEnabled(false);
    m_pHunter->setVisible(false);

    float wait = 0.2f;
    for (MenuItem* item : v_startItems) {
        item->setEnabled(false);
        item->run(sequence(delay(wait), moveTo(0.2f, {width() + item->width() / 2, item->y()})));
        wait += 0.1f;
    }
}

// Settings come from the right and about from the left.
void EntryScene::setting_anim(float) { slide_in(SettingInEntry::create(), width()); }

void EntryScene::about_anim(float) { slide_in(AboutInEntry::create(), -width()); }

void EntryScene::slide_in(Handle<Node> layer, float fromX) {
    m_pButtonMenu->setVisible(false);
    layer->setX(fromX);
    // Passes a copy of the handle, so layer is still valid for the move below.
    open_on_top(layer);
    logDebug("X:%f", layer->x());
    layer->run(moveTo(0.2f, {0, 0}, sineIn()));
}

// --- Buttons.

void EntryScene::event_callback(MenuItem* sender) {
    play_effect(btn_click_effect);
    // A finger that rests on another button must not press it from under what opens now.
    director().cancelTouches();
    switch (sender->tag()) {
        case TAG_HELP: return event_4_help();
        case TAG_SETTING: return event_4_setting();
        case TAG_START:
            // With a played game stored, a new one would wipe it, so the player is asked first.
            return settings().getBool(StoredKey::kPlayedGame) ? confirm_new_game()
                                                              : event_4_start_game();
        case TAG_RESUME: return event_4_resume_game();
        case TAG_ABOUT: return event_4_about();
        case TAG_TASK: return event_4_task();
        case TAG_GOLD: return event_4_gold();
    }
}

void EntryScene::event_4_help() {
    logDebug("帮助");
    open_on_top(HelpMeLayer::create());
}

void EntryScene::event_4_setting() {
    logDebug("设置");
    // The page is opened by the timer below, once the menu's items have left.
    enter_out_anim_callback();
    once<&EntryScene::setting_anim>(kPageDelay);
}

void EntryScene::event_4_about() {
    logDebug("关于");
    enter_out_anim_callback();
    once<&EntryScene::about_anim>(kPageDelay);
}

void EntryScene::event_4_task() {
    logDebug("任务");
    const auto tasks = TaskLayer::create();
    // Nothing to do on closing: claimed rewards reach the menu through kTaskRewardClaimed.
    tasks->setCloseBack([] {});
    open_on_top(tasks);
}

void EntryScene::event_4_gold() {
    logDebug("金币");
    // Both sheets are put in the cache before the dialog is built.
    frames().addSheet(kDialogContentSheet);
    frames().addSheet(kDialogTitleSheet);
    const auto dialog = BuyGoldDialog::create();
    // No dialog may come back; the tap then opens nothing.
    if (!dialog) return;
    dialog->setpaySuccessCallBack(grant_callback());
    open_on_top(dialog);
}

void EntryScene::confirm_new_game() {
    const auto prompt = StartGameDialog::create();
    prompt->setOkCallBack([this] {
        // The old game's data has to be cleared before the new one starts, since both ways into
        // the game run through the same callback.
        RoleDataManager().clearAllGameDataCacheWhenHasNoLife();
        event_4_start_game();
    });
    prompt->setNoCallBack([] {});
    open_on_top(prompt);
}

void EntryScene::event_4_start_game() {
    logDebug("开始");
    leave_by(TAG_START);
}

void EntryScene::event_4_resume_game() { leave_by(TAG_RESUME); }

// Disables the start menu first, so that a second tap cannot leave twice. The scene is replaced
// 0.3 seconds later: 0.2 of growing and fading, then 0.1 of waiting.
void EntryScene::leave_by(Tag tag) {
    m_pStartMenu->setEnabled(false);
    m_pButtonMenu->setVisible(false);
    m_pHunter->setVisible(false);
    // Whatever was paid for in a pop-up now would be answered after the menu has gone.
    cancel<&EntryScene::showEveryRewardDialog>();

    Node* item = m_pStartMenu->childWithTag(tag);
    item->stopActions();  // it may still be growing in
    item->run(sequence(together(scaleTo(0.2f, 2), fadeTo(0.2f, 0)), delay(0.1f),
                       call([this] { resume_game_callback(); })));
}

void EntryScene::resume_game_callback() {
    logDebug(" 继续游戏回掉");
    // Set before the next scene is created, so that it is already in place when that scene is
    // built.
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel, true);
    director().replaceScene(
        GameSplashScene::createScene(GameSplashScene::TO_PLACE_GAME_FROM_ENTRY));
}

// --- Pop-ups, purchases and events.

void EntryScene::showEveryRewardDialog(float) {
    // A finger that rests on a start button must not leave the menu from under the pop-up.
    director().cancelTouches();
    // Shows one pop-up at a time. While the daily reward is still open, the weekly gift waits for
    // kDailyRewardClaimed, which calls showWeeksGift.
    if (settings().getBool(StoredKey::kDailyRewardTaken)) {
        showWeeksGift();
    } else {
        open_on_top(EverydayReward::create());
    }
}

void EntryScene::showWeeksGift() {
    const auto gift = WeeksGiftDialog::create();
    if (!gift) return;
    gift->setOkCallBack([] {});
    gift->setpaySuccessCallBack(grant_callback());
    // It comes unasked, with its pay button where the player has just been tapping.
    GameHelper::getInstance()->getTouchDispachter()->swallowSecondTap(add(gift));
}

PaySuccessCallback EntryScene::grant_callback() {
    // Captures this, so the callback must not be called once the menu is gone.
    return [this](POINTID point, bool isSuccess) { buy_gift_callback(point, isSuccess); };
}

void EntryScene::buy_gift_callback(POINTID point, bool) {
    const Offer offer = menu_offer_of(point);
    if (offer.bullets > 0) {
        WeaponManager::getInstance()->add_all_weapons_bought_bullets(offer.bullets);
        // The tasks are told of bullets bought for every gun, as the line above hands them to all
        // weapons.
        for (const WEAPON_TYPE gun : kAllGuns) TaskManager::getInstance()->setBuyBullet(gun);
    }
    RoleDataManager().setUserGold(offer.gold);
    TaskManager::getInstance()->setGold(offer.gold);
    refresh_gold();
}

// The page posts its event as it starts to slide, and needs 0.2 seconds to go; the menu grows in
// after 0.5, when the window is clear.
void EntryScene::come_back() { once<&EntryScene::enter_in_anim_callback>(kPageDelay); }

void EntryScene::daily_reward_claimed() {
    refresh_gold();
    showWeeksGift();
}

// Writes the tasks out now, since the system may end an app in the background without onExit being
// run.
void EntryScene::enter_background_event() { TaskManager::getInstance()->flush(); }

void EntryScene::task_reward_claimed() {
    // A claim can change both the badge and the purse, so both are read afresh.
    refresh_badge();
    refresh_gold();
}

void EntryScene::refresh_gold() {
    m_pGoldLabel->setText(std::to_string(RoleDataManager().getUserGold()));
    // Fitted after every change of text, because a longer number, such as 1000 after 999, takes
    // more room beside the coin.
    fit_width(*m_pGoldLabel, m_goldRoom);
}

void EntryScene::refresh_badge() {
    m_pTaskBadge->setVisible(TaskManager::getInstance()->getIsTaskComplete());
}
