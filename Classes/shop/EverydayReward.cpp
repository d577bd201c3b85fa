/*
 * Shows seven day cells on a panel and pays out one reward when the button is pressed. The stored
 * day drives both halves: init_item() picks the highlighted cell from it, and claim() pays by it
 * and then moves it on by one. The amounts on the cells and the sum paid come from the same table,
 * so they agree.
 */
#include "shop/EverydayReward.h"

#include <algorithm>

#include "actors/RoleDataManager.h"
#include "actors/Weapons.h"
#include "core/EventNames.h"
#include "core/GameHelper.h"
#include "core/GlobalNotificationCenter.h"
#include "core/Lettering.h"
#include "core/StoredKeys.h"
#include "core/Toast.h"
#include "engine/render/FrameCache.h"
#include "engine/storage/Settings.h"
#include "engine/text/TextLabel.h"
#include "shop/DialogParts.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "img/everyday/everyday.plist";

struct Reward {
    int amount;
    bool isGold = true;
};
constexpr int kDays = 7, kDaysInUpperRow = 4;
// Day 1 is at index 0, so day 2 reads {80, false}: 80 bullets. An entry without a flag is gold, by
// the default in Reward.
constexpr std::array<Reward, kDays> kRewards{
    {{50}, {80, false}, {100}, {150}, {200}, {300}, {500}}};

// The last day's reward goes on for as long as the streak does.
Reward reward_of(int day) { return day >= 1 && day <= kDays ? kRewards[day - 1] : kRewards.back(); }

// The day that the next claim pays for, 1 while nothing is stored. claim() raises it without a
// limit, so it can pass 7.
int stored_day() { return settings().getInt(StoredKey::kDailyRewardDay, 1); }

}  // namespace

EverydayReward::EverydayReward() {
    // Loaded before any frame is looked up, and dropped again by the destructor.
    frames().addSheet(kSheet);
    f_popInScale = 0;
    const Size panel = m_pPanel->size();

    Sprite* ribbon = m_pPanel->addAt(Sprite::fromFrame("dialog_title_bg.png"), panel.at(0.5f, 1));
    ribbon->addAt(Sprite::fromFrame("everyday_title.png"), ribbon->size().at(0.5f, 0.65f));

    const auto button =
        make_button("buy_button.png", "dialog_reward_text.png", [this] { claim(); });
    m_pPanel->addAt(Menu::of(button), {panel.width / 2, 10});
    add_days(ribbon->bounds().bottom());
    m_pPanel->addAt(Sprite::fromFrame("everyday_info.png"),
                    {panel.width / 2, button->bounds().top() + 5}, anchors::kBottom);
    createStar();
}

EverydayReward::~EverydayReward() { frames().removeSheet(kSheet); }

int EverydayReward::getRewardNum(int day) { return reward_of(day).amount; }

bool EverydayReward::isGoldReward(int day) { return reward_of(day).isGold; }

void EverydayReward::add_days(float top) {
    for (int i = 0; i < kDays; ++i) {
        Sprite* cell = m_pPanel->add(init_item(i + 1));
        const bool isUpper = i < kDaysInUpperRow;
        // Counted in steps of one and a half cell widths. The upper row, i = 0 to 3, gets -1.5,
        // -0.5, 0.5 and 1.5; the lower row, i = 4 to 6, gets -1, 0 and 1.
        const float column = static_cast<float>(i) - (isUpper ? 1.5f : 5);  // from the row's middle
        const float drop = isUpper ? cell->height() * 0.45f : cell->height() * 1.4f + 5;
        cell->setPosition({m_pPanel->width() / 2 + cell->width() * 1.5f * column, top - drop});
    }
}

Handle<Sprite> EverydayReward::init_item(int day) {
    // Capped so that the last cell stays highlighted in a longer streak: a stored 9 gives 7.
    const int today = std::min(stored_day(), kDays);
    auto cell =
        Sprite::fromFrame(day == today ? "everyday_selected.png" : "everyday_unselected.png");
    cell->addAt(lettering::label("第" + std::to_string(day) + "天", 20),
                {cell->width() / 2, cell->height() - 7}, anchors::kTop);

    const char* frame = isGoldReward(day) ? "every_gold_icon_gold1.png" : "every_shell.png";
    Sprite* icon = cell->addAt(Sprite::fromFrame(frame), cell->size().at(0.5f, 0.4f));
    icon->setScale(0.8f);
    TextLabel* amount =
        icon->addAt(lettering::label(std::to_string(getRewardNum(day)), 23, lettering::kBrass),
                    icon->size().at(0.75f, 0.15f));
    // Days already behind lose their amount: with today at 3, cells 1 and 2 show only the icon.
    amount->setVisible(day >= today);
    return cell;
}

void EverydayReward::claim() {
    play_effect(btn_click_effect);
    // Not capped, unlike in init_item(): a stored 9 pays the last reward, 500 gold, and then
    // becomes 10.
    const int day = stored_day();
    // Straight into the store: past the bullet cap, and unknown to the tasks.
    const char* key = isGoldReward(day) ? StoredKey::kGold : keys_of(WEAPON_SHOUQIANG).bullets;
    const int sum = settings().getInt(key) + getRewardNum(day);
    // Gold is clipped at kMostGold, so close to that limit part of the reward is lost.
    settings().setInt(key, isGoldReward(day) ? std::min(sum, kMostGold) : sum);
    settings().setInt(StoredKey::kDailyRewardDay, day + 1);
    settings().setBool(StoredKey::kDailyRewardTaken, true);
    settings().flush();

    // Posted after the flush, so that a listener reading the settings finds the new balance and
    // day.
    GlobalNotificationCenter::getInstance()->postEvent(EventName::kDailyRewardClaimed);
    removeFromParent();
    Toast::show(Toast::kRewardClaimed);
}
