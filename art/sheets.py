"""Which frames each sprite sheet carries.

The frame cache is emptied between scenes, so a frame stands in every set that can show it.
"""

SHEETS = {
    "img/game/game_blood.plist": [
        "blood.png", "blood_ground.png", "blood_gun.png", "blood_coldsteel_small.png", "blood_coldsteel_big.png",
    ],
    "map/door/door.plist": [
        "door1_yellow.png", "door1_black.png", "door1_right.png",
        "door2_yellow.png", "door2_black.png", "door2_left.png", "door2_right.png",
        "door3_yellow.png", "door3_black.png", "door3_left.png", "door3_right.png",
    ],
    "img/game/game_shop.plist": [
        "shop_shouqiang.png", "shop_penzi.png", "shop_chongfengqiang.png", "shop_jiguanqiang.png",
        "shop_gouzi.png", "shop_blood.png", "entry_task_img.png", "remind.png", "xiaolibao_img.png",
    ],
}
