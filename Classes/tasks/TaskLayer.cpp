/*
 * Shows the daily tasks or the achievements in a table and pays out finished rows. The rows are
 * sorted copies taken from TaskManager, and the table asks for its cells through cellCount and
 * fillCell, which both follow the chosen tab. A claim stores the reward together with a note of
 * it, then has TaskManager mark the row; the event this posts comes back to show(), which fetches
 * fresh copies and rebuilds the table.
 */
#include "tasks/TaskLayer.h"

#include <algorithm>

#include "actors/RoleDataManager.h"
#include "actors/WeaponManager.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/Lettering.h"
#include "core/LocalVaribles.h"
#include "core/MyStringUtils.h"
#include "core/Toast.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextLabel.h"
#include "shop/DialogParts.h"
#include "tasks/TaskManager.h"

using namespace engine;
using namespace TaskColumn;

namespace {

constexpr Color kVeil = colors::kBlack.withAlpha(75);
constexpr char kRowPicture[] = "img/task/task_item_bg.png";
constexpr float kRowGap = 15;
constexpr float kTextSize = 20, kProgressTextSize = 15;
// Keeps the close button and the tabs above the table and the black box, which are added without
// an order of their own.
constexpr int kButtonsZOrder = 50;
constexpr lettering::Face kRewardFace = lettering::plain({254, 205, 53});

struct TabFrames {
    const char *chosen, *other;
};
constexpr TabFrames kDailyTab{"select_every_task_top.png", "unselect_every_task_top.png"};
constexpr TabFrames kAchievementsTab{"select_task_top.png", "unselect_task_top.png"};

// By TaskRowState.
constexpr struct {
    // getBtnLabel indexes this array by state without a check, so a new state needs an entry at
    // its own value.
    const char *face, *text;
} kClaimButtons[] = {
    {"task_orange_button.png", "task_get_text.png"},
    {"blue_button_bg.png", "task_not_compltet_text.png"},
    {"blue_button_bg.png", "task_compltet_text.png"},
};

// The text and the flags must agree, because setRewardIcon prints the amounts in the order of the
// text while saveReward pays by the flags. A reward with both flags needs two placeholders, gold
// first.
struct RewardRules {
    TaskRewardType type;
    const char *icon, *text;
    bool paysGold = false;                // the first amount
    bool paysBullets = false;             // the amount after the gold's, or the only one
    WEAPON_TYPE gun = WEAPON_COLD_STEEL;  // with no gun, the bullets go to all four
};

// clang-format off
constexpr RewardRules kRewards[] = {
    {REWARD_GOLD,                  "task_gold_icon.png",                  "金币X%d", true},
    {REWARD_SHOUQIANG_BULLET,      "task_shouqiang_bullet_icon.png",      "子弹X%d", false, true, WEAPON_SHOUQIANG},
    {REWARD_PENZI_BULLET,          "task_penzi_bullet_icon.png",          "子弹X%d", false, true, WEAPON_PENZI},
    {REWARD_CHONGFENGQIANG_BULLET, "task_chongfengqiang_bullet_icon.png", "子弹X%d", false, true, WEAPON_CHONGFENGQIANG},
    {REWARD_JIGUANQIANG_BULLET,    "task_jiguanqiang_bullet_icon.png",    "子弹X%d", false, true, WEAPON_JIGUANQIANG},
    {REWARD_ALL_BULLET,            "task_all_bullet_icon.png",            "所有枪子弹X%d", false, true},
    {REWARD_BULLET_AND_GOLD,       "task_bullet_and_gold_icon.png",       "金币X%d 所有枪子弹X%d", true, true},
};
// clang-format on

// Null for a kind of reward that does not exist.
const RewardRules* reward_of(const TaskRow& row) {
    // The stored number is not checked here; one that matches no entry makes the search fail and
    // the result null, which callers must handle.
    const TaskRewardType type{number_in(row, kRewardType)};
    const auto* found = std::ranges::find(kRewards, type, &RewardRules::type);
    return found == std::end(kRewards) ? nullptr : found;
}

// The numbers before and after the comma; one that is missing is 0.
std::pair<int, int> amounts_of(const TaskRow& row) {
    std::vector<std::string> pieces;
    MyStringUtils::split(member(row, kRewardAmount).asString(), ",", pieces);
    // Pads a lone amount with an empty piece and cuts whatever follows the second, so both indexes
    // below exist: "500" gives 500 and 0, "500,20" gives 500 and 20.
    pieces.resize(2);
    return {leadingInteger(pieces[0]), leadingInteger(pieces[1])};
}

// The progress with its slash, and the goal.
std::pair<std::string, std::string> progress_texts(const TaskRow& row) {
    if (type_of(row) != TASK_ONLINE_TIME) {
        return {format("%d/", number_in(row, kNow)), format("%d", number_in(row, kTotal))};
    }
    // The online time comes from the running counter, not from the row, and its goal is a fixed
    // text. 754 seconds read as "12:34/".
    const int seconds = LocalVaribles::getInstance()->getInt(kOnlineSecondsKey);
    return {format("%d:%d/", seconds / 60, seconds % 60), "60:00"};
}

void dress_tab(MenuItem* tab, const TabFrames& frames, bool isChosen) {
    tab->showFrame(isChosen ? frames.chosen : frames.other);
    // While pressed, a tab shows the frame of its opposite state.
    tab->setPressedPicture(Sprite::fromFrame(isChosen ? frames.other : frames.chosen));
}

}  // namespace

TaskLayer::TaskLayer() : ColorLayer(kVeil) {}

bool TaskLayer::init() {
    GameHelper::getInstance()->getTouchDispachter()->swallowTouchesOfNode(this);
    loadEveryTask();
    loadTask();
    // Creates the tabs and the table, which show() uses without a null check, so it has to come
    // first.
    init_ui();
    show();
    return true;
}

void TaskLayer::onEnter() {
    ColorLayer::onEnter();
    // Registered only while the layer is on stage, since the callback holds a bare pointer to it;
    // onExit takes it off again.
    GlobalNotificationCenter::getInstance()->addListenerWithTarget(
        EventName::kTaskRewardClaimed, [this](const Event&) { show(); }, this);
    pop_in(m_pPanel, 0);
}

void TaskLayer::onExit() {
    GlobalNotificationCenter::getInstance()->removeListenerByTarget(EventName::kTaskRewardClaimed,
                                                                    this);
    ColorLayer::onExit();
}

void TaskLayer::init_ui() {
    // Measured before the table exists, because the table gets its cell size from this member. The
    // gap is part of the cell, so rows stay apart without further layout.
    m_cellSize = Sprite::fromFile(kRowPicture)->size();
    m_cellSize.height += kRowGap;

    m_pPanel = addAt(Sprite::fromFile("img/dialog/dialog_bg.png"), size().centre());
    const Size panel = m_pPanel->size();
    m_pTable =
        m_pPanel->addAt(TableView::create(*this, {0.92f * panel.width, 0.85f * panel.height}),
                        panel.at(0.055f, 0.07f));
    m_pPanel->addAt(Sprite::fromFile("img/task/black_box.png"), panel.centre());
    add_buttons();
}

void TaskLayer::add_buttons() {
    const Size panel = m_pPanel->size();
    Menu* menu = m_pPanel->add(Menu::create(), kButtonsZOrder);
    menu->addAt(MenuItem::create(Sprite::fromFrame("close_button.png"), [this](auto) { close(); }),
                panel.at(0.94f, 0.94f));

    const auto add_tab = [&](const TabFrames& frames, bool isDaily) {
        // Both tabs start with their chosen frame, which gives them a size to be placed by; show()
        // then dresses them for the current tab.
        return menu->add(MenuItem::create(Sprite::fromFrame(frames.chosen),
                                          [this, isDaily](auto) { choose_tab(isDaily); }));
    };
    m_pDailyTab = add_tab(kDailyTab, true);
    m_pDailyTab->setPosition(panel.at(0.1f, 0.92f) + m_pDailyTab->size().centre());
    m_pAchievementsTab = add_tab(kAchievementsTab, false);
    // The second tab overlaps the first by 5: if the daily tab ends at 200 and this one is 100
    // wide, its centre is at 245 and its left edge at 195.
    m_pAchievementsTab->setPosition(
        {m_pDailyTab->bounds().right() - 5 + m_pAchievementsTab->width() / 2, m_pDailyTab->y()});
}

void TaskLayer::loadEveryTask() { v_everyTasks = TaskManager::getInstance()->getEveryTaskData(); }

void TaskLayer::loadTask() { v_tasks = TaskManager::getInstance()->getTaskData(); }

void TaskLayer::show() {
    dress_tab(m_pDailyTab, kDailyTab, b_isDaily);
    dress_tab(m_pAchievementsTab, kAchievementsTab, !b_isDaily);
    if (b_isDaily) {
        showEveryTask();
    } else {
        showTask();
    }
}

void TaskLayer::showEveryTask() {
    // Fetched again each time, because the layer holds copies that do not follow a claim made in
    // TaskManager.
    loadEveryTask();
    m_pTable->reload();
}

void TaskLayer::showTask() {
    loadTask();
    m_pTable->reload();
}

void TaskLayer::choose_tab(bool isDaily) {
    play_effect(btn_click_effect);
    b_isDaily = isDaily;
    show();
}

void TaskLayer::close() {
    play_effect(btn_click_effect);
    if (m_closeBack) m_closeBack();
    // Must stay last: leaving the parent may destroy the layer, and with it the callback run
    // above.
    removeFromParent();
}

int TaskLayer::cellCount() const {
    return static_cast<int>((b_isDaily ? v_everyTasks : v_tasks).size());
}

void TaskLayer::fillCell(Node& cell, int index) { cell.add(createWidget(b_isDaily, index)); }

void TaskLayer::cellTouched(int) { logDebug("TableView被点击"); }

Handle<Node> TaskLayer::createWidget(bool isDaily, int index) {
    // The index is valid only for the list that cellCount measured, so both must choose by the
    // same tab.
    const TaskRow& row = (isDaily ? v_everyTasks : v_tasks)[index];
    const auto widget = make<Node>();
    Sprite* background = widget->addAt(Sprite::fromFile(kRowPicture), {}, anchors::kBottomLeft);
    const Size item = background->size();
    widget->setSize(item);

    const Rect caption = background
                             ->addAt(Sprite::fromFrame("task_reward_text.png"),
                                     {10, 0.7f * item.height}, anchors::kLeft)
                             ->bounds();
    background->addAt(setRewardIcon(row), {caption.midX(), caption.bottom() - 5}, anchors::kTop);
    getRewardInfo(background, row);

    // The button keeps its own copy of the row, because show() replaces the lists behind the
    // reference. The face given here only sets the size for placing; getBtnLabel puts on the one
    // for the row's state.
    const auto button = MenuItem::create(Sprite::fromFrame(kClaimButtons[ROW_IN_PROGRESS].face),
                                         [this, row](auto) { claim(row); });
    button->setPosition({item.width - button->width() / 2 - 5, item.height / 2});
    getBtnLabel(button.get(), row);
    background->add(Menu::of(button));
    return widget;
}

Handle<Sprite> TaskLayer::setRewardIcon(const TaskRow& row) const {
    const RewardRules* reward = reward_of(row);
    // An empty sprite lets createWidget place the icon as usual when the reward is unknown.
    if (!reward) return make<Sprite>();

    const auto icon = Sprite::fromFrame(reward->icon);
    icon->setScale(0.8f);
    const auto [first, second] = amounts_of(row);
    icon->addAt(lettering::label(format(reward->text, first, second), kTextSize, kRewardFace),
                {icon->width() + 10, 0.35f * icon->height()}, anchors::kLeft);
    return icon;
}

void TaskLayer::getRewardInfo(Node* background, const TaskRow& row) const {
    const auto write = [&](const std::string& text, float fontSize, Vec2 position, Vec2 anchor) {
        return background->addAt(lettering::label(text, fontSize), position, anchor)->bounds();
    };
    const auto [progressText, goalText] = progress_texts(row);
    // The texts are laid out from right to left: the name fixes the right edge, the goal hangs
    // below it, and the progress ends where the goal begins.
    const Rect name = write(member(row, kName).asString(), kTextSize,
                            background->size().at(0.63f, 0.7f), anchors::kRight);
    const Rect goal =
        write(goalText, kProgressTextSize, {name.right(), name.bottom() - 5}, anchors::kTopRight);
    // Close up, so that the progress, its slash and the goal read as one.
    write(progressText, kProgressTextSize,
          {goal.left() + lettering::joint(kProgressTextSize), goal.midY()}, anchors::kRight);
}

void TaskLayer::getBtnLabel(MenuItem* button, const TaskRow& row) const {
    const TaskRowState state = state_of(row);
    button->showFrame(kClaimButtons[state].face);
    button->addAt(Sprite::fromFrame(kClaimButtons[state].text), button->size().centre());
    // An unfinished row keeps its button enabled, so a tap on it still clicks; claim() then stops
    // it.
    button->setEnabled(state != ROW_REWARDED);
}

void TaskLayer::claim(const TaskRow& row) {
    play_effect(btn_click_effect);
    if (state_of(row) != ROW_CLAIMABLE) return;
    // Copied out because the row may be gone by the end of this method.
    const int id = number_in(row, kId);
    // Such a row shows no reward, and is claimed for nothing; so is a copy of a row already paid.
    const bool isKnown = reward_of(row) != nullptr;
    // Asks TaskManager's current rows, as the row in hand only knows its own state from when its
    // cell was filled.
    const bool pays = isKnown && !TaskManager::getInstance()->isPaid(id);
    if (!isKnown) {
        logError("task %d pays with the unknown kind %d; it is claimed for nothing", id,
                 number_in(row, kRewardType));
    } else if (!pays) {
        logError("task %d has been paid already; its copy is claimed for nothing", id);
    }
    // Paid and noted together, so that neither a kill nor a locked task database can pay twice.
    if (pays) {
        Settings::Change claim(settings());
        saveReward(row);
        TaskManager::getInstance()->noteClaim(id);
        // On failure the method leaves before the row is marked, so no event is posted and the
        // button stays as it is.
        if (!claim.commit()) {
            logError("the reward of task %d could not be stored; it waits to be claimed", id);
            return;
        }
    }
    // The next claimable row is about to move under the finger.
    GameHelper::getInstance()->getTouchDispachter()->swallowSecondTap(m_pTable);
    // Posts the event that makes show() rebuild the table, which may drop the button and the row
    // it holds. Only local values may be used after this call.
    TaskManager::getInstance()->setRewrdedTask(id);
    if (pays) Toast::show(Toast::kRewardClaimed);
}

void TaskLayer::saveReward(const TaskRow& row) const {
    const RewardRules* reward = reward_of(row);
    if (!reward) return;
    const auto [first, second] = amounts_of(row);
    if (reward->paysGold) RoleDataManager().setUserGold(first);
    if (!reward->paysBullets) return;

    // With gold in the reward the bullets are the second amount: "500,20" pays 20 bullets there,
    // while a reward of bullets alone takes the first.
    const int bullets = reward->paysGold ? second : first;
    if (is_gun(reward->gun)) {
        WeaponManager::getInstance()->add_weapon_bullets(reward->gun, bullets);
    } else {
        WeaponManager::getInstance()->add_all_weapons_bullets(bullets);
    }
}
