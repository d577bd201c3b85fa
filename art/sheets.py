"""Which frames each sprite sheet carries.

The frame cache is emptied between scenes, so a frame stands in every set that can show it. The daily reward's and
the loading scene's sheets are taken out of the cache again by their users: their frames stand nowhere else.
"""

GUNS = ("shouqiang", "penzi", "chongfengqiang", "jiguanqiang")


def frames(*names):
    return [f"{name}.png" for name in names]


def each(pattern, words):
    return frames(*(pattern.format(word) for word in words))


def small_gift(kind):
    return each(f"small_gift_{kind}_{{}}", ("title", "icon", "prompt", "price"))


# Frames that more than one set needs.
PURSE = frames("entry_gold_bg", "money")
TASK_BUTTON = frames("entry_task_img", "remind")
DIALOG_PARTS = frames(
    "blue_button_bg", "red_button_bg", "buy_button", "close_button", "dialog_star", "dialog_title_bg",
    "dialog_prompt_bg", "dialog_title_text", "dialog_reward_text", "yes_text", "no_text",
)
WEEK_GIFT = frames("week_gift_title", "week_gift_content", "week_gift_prompt", "week_and_gold_gift_price")
TOASTS = frames("pay_success", "pay_faild", "rewarded_success")

SHEETS = {
    "img/entry/entry.plist": [
        *frames("start_game", "resume_game", "start_game_content", "entry_role_img"),
        *each("{}_button", ("about", "help", "setting")),
        *PURSE, *TASK_BUTTON,
    ],
    "img/entry/gold_and_weeks_gigt.plist": [*DIALOG_PARTS, *WEEK_GIFT, *TOASTS],
    "img/setting/setting.plist": each("{}_text", ("music", "music_effect", "open", "close", "back")),
    "img/task/task.plist": [
        *each("{}_top", ("select_every_task", "unselect_every_task", "select_task", "unselect_task")),
        *each("task_{}_bullet_icon", (*GUNS, "all")),
        *each("task_{}_text", ("reward", "get", "compltet", "not_compltet")),
        *frames("task_gold_icon", "task_bullet_and_gold_icon", "task_orange_button"),
    ],
    "img/everyday/everyday.plist": [
        *each("everyday_{}", ("title", "info", "selected", "unselected")),
        *frames("every_shell", "every_gold_icon_gold1"),
    ],
    "img/loading/loading.plist": [
        *frames("loading_title", "loading_text"),
        *each("{}_mode_text", ("gold", "hunt", "survie")),
    ],
    "img/dialog/dialog_prompt_title_toast.plist": [
        *DIALOG_PARTS, *TOASTS,
        *each("{}_gift_title", ("bullet", "gold", "resurrection")),
        *each("{}_gift_prompt", ("gold", "resurrection")),
        *each("bullet_gift_prompt_{}", GUNS),
        *each("{}_content", ("life", "bullet_insufficient", "bullet_all_insufficient")),
        *frames("ok_text", "bullet_num_max"),
    ],
    "img/dialog/dialog_common_content_price_icon.plist": [
        *WEEK_GIFT, *small_gift("gold"), *small_gift("bullet"), *small_gift("resurrection"),
        *each("{}_gift_content", ("gold", "resurrection")),
        *each("bullet_gift_content_{}", GUNS),
        *frames("bullet_gift_price_sq_pz", "bullet_gift_price_cfq_jgq", "resurrection_gift_price"),
        *each("icon_{}_shell", GUNS), *each("content_{}", GUNS), *each("price_{}", GUNS),
        *each("buy_gold_icon_gold{}", (1, 2)), *each("buy_gold_content_{}", (1, 2)), *each("buy_gold_price_{}", (1, 2)),
        *frames("buy_bullet_item_bg", "not_buy_item_bg", "not_buy_item_text"),
    ],
    "img/game/game_ui.plist": [
        *frames("control_left_arrow", "control_right_arrow", "weapon_btn", "cold_steel_btn"),
        *each("{}_with_bg", GUNS), *PURSE,
        *frames("bullet_num_bg", "add_bullet", "cheng", "unlimited", "blood_bg", "blood_forground"),
        *frames("user_head", "small_dino_head_img", "game_pause", "suspend_text", "menu_text"),
        *frames("LEVEL", "special_level", "right_button", "X", "counter_plate", "banner_rail"),
        *frames("shadow", "gun_effect", "penzi_shell", "other_shell"),
    ],
    "img/game/game_blood.plist": [
        "blood.png", "blood_ground.png", "blood_gun.png", "blood_coldsteel_small.png", "blood_coldsteel_big.png",
    ],
    "map/door/door.plist": [
        "door1_yellow.png", "door1_black.png", "door1_right.png",
        "door2_yellow.png", "door2_black.png", "door2_left.png", "door2_right.png",
        "door3_yellow.png", "door3_black.png", "door3_left.png", "door3_right.png",
    ],
    "img/game/game_shop.plist": [*each("shop_{}", (*GUNS, "gouzi", "blood")), *TASK_BUTTON, *frames("xiaolibao_img")],
}
