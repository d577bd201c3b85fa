// The main menu: starts or resumes play, opens the help, settings, about page, task list and gold
// dialog, and greets the player with the daily reward or the weekly gift.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/text/GlyphLabel.h"
#include "engine/ui/Menu.h"
#include "shop/PayPoints.h"

class EntryScene : public engine::ColorLayer {
public:
    enum Tag : int {
        TAG_HUNTER = 5,
        TAG_HELP = 11,
        TAG_SETTING,
        TAG_START,
        TAG_RESUME,
        TAG_TITLE,
        TAG_ABOUT,
        TAG_TASK,
        TAG_GOLD,
        TAG_BUTTON_MENU = 20,
        TAG_START_MENU = 30,
    };

    static engine::Handle<engine::Scene> createScene() { return engine::Scene::holding(create()); }
    static engine::Handle<EntryScene> create() { return engine::make<EntryScene>(); }
    EntryScene();
    bool init() override;

    // Grants what a dialog of the menu has sold.
    void buy_gift_callback(POINTID point, bool isSuccess);

private:
    struct Reaction {
        const char* event;
        void (EntryScene::*react)();
    };
    static const Reaction kReactions[];

    void onEnter() override;
    void onExit() override;

    void init_ui();
    void add_buttons();
    void add_gold_button();
    void add_start_menu();
    engine::MenuItem* add_item(engine::Menu* menu, const char* frame, Tag tag);
    engine::MenuItem* button(Tag tag) const;
    // Where the exit animation has taken them from.
    void place_title_and_inner_buttons();

    void enter_in_anim_callback(float);
    void enter_out_anim_callback();
    void setting_anim(float);
    void about_anim(float);
    void slide_in(engine::Handle<engine::Node> layer, float fromX);

    void event_callback(engine::MenuItem* sender);
    void event_4_help();
    void event_4_setting();
    void event_4_about();
    void event_4_task();
    void event_4_gold();
    void event_4_start_game();
    void event_4_resume_game();
    void confirm_new_game();
    void leave_by(Tag tag);
    void resume_game_callback();

    void showEveryRewardDialog(float);
    void showWeeksGift();
    PaySuccessCallback grant_callback();

    void come_back();
    void daily_reward_claimed();
    void task_reward_claimed();
    // The system may end the app in the background, and purchases here advance tasks.
    void enter_background_event();
    void refresh_gold();
    void refresh_badge();

    std::vector<engine::MenuItem*> v_startItems;  // from the top
    engine::Listener* m_pBackKeyListener = nullptr;
    engine::GlyphLabel* m_pGoldLabel = nullptr;
    float m_goldRoom = 0;  // for the count, in the purse's pixels
    engine::Sprite* m_pTaskBadge = nullptr;
    engine::Sprite* m_pTitle = nullptr;
    engine::Sprite* m_pHunter = nullptr;
    engine::Menu* m_pButtonMenu = nullptr;
    engine::Menu* m_pStartMenu = nullptr;
};
