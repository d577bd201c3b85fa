"""The two help pages, illustrated with the game's own controls and goods.

Both are opaque, as one lies on the other, and only their middle 1000 x 500 is seen on every screen.
"""

from contextlib import contextmanager

from dinosaurs import figures as dinosaurs
from hunter import figure as hunter
from hunter.poses import SWING_TIME
from interface import widgets
from interface.lettering import bilingual, english, lettering, plain, text_width
from kit.catalogue import FRAMES, PICTURES, picture
from kit.drawing import box, ellipse
from kit.palette import BLUE, BONE, BRASS, GREEN, HAZE, INK, SAND, SKIN, TEAL, mix
from pages import jungle
from pages.menu import WORDS, stand
from props import loot

NIGHT = mix(jungle.DUSK, "#08060c", 0.62)
CARD_WIDTH, CARD_HEIGHT, SCENE_HEIGHT = 236, 282, 146
GOODS = ("shouqiang", "penzi", "chongfengqiang", "jiguanqiang", "gouzi", "blood")


def _page(title):
    d = widgets.centred(1130, 754)
    d.fill(box(-565, -377, 1130, 754), NIGHT)
    with d.group(-566.4, -377.6, 1.18):
        d.place(jungle.landscape())
        d.place(jungle.foreground())
    d.fill(box(-565, -377, 1130, 754), d.gradient((0, NIGHT, 0.5), (0.62, NIGHT, 0.86), (1, NIGHT, 0.8)))
    widgets.banner(d, -230, -251, 460, 58)
    lettering(d, title[0], -8, -215, 30, BRASS, anchor="end")
    english(d, title[1], 8, -219, 17, anchor="start")
    return d


def _show(d, name, x, y, size):
    """One of the game's frames or pictures, centred, with its longer side `size` long."""
    art = (FRAMES | PICTURES)[name]()
    with d.group(x, y, size / max(art.width, art.height)):
        d.place(art, art.origin[0] - art.width / 2, art.origin[1] - art.height / 2)


def _finger(d, x, y):
    """A hand that taps (x, y)."""
    for radius, opacity in ((11, 1), (18, 0.6)):
        d.line(ellipse(x, y, radius), BONE.light, 3, opacity)
    with d.group(x, y, rotate=-28):
        hand = ("M-5,2C-5,-6 6,-6 6,2V15Q13,11 15,18Q22,15 23,22Q30,20 30,29C30,42 26,48 22,52H0"
                "C-6,44 -14,36 -17,28Q-13,21 -5,30Z")
        with d.solid(hand, SKIN, outline=2.5):
            d.line("M6,15V25M15,18V27M23,22V29", INK, 1.5, 0.6)
        d.shape(box(-3, 49, 28, 10, 3), TEAL, outline=2.5, shade=2)


def _keys(d, names, x, y):
    """A row of key caps, centred on (x, y)."""
    widths = [max(28, text_width(name, 16) + 18) for name in names]
    x -= (sum(widths) + 4 * (len(names) - 1)) / 2
    for name, width in zip(names, widths):
        d.shape(box(x, y - 14, width, 28, 6), BONE, outline=2, shade=5, light=2)
        if name in "←→":
            with d.group(x + width / 2 - 1, y - 2, mirror=name == "→"):
                d.line("M6,0H-6M-1,-5L-6,0L-1,5", INK, 2.6)
        else:
            plain(d, name, x + width / 2 - 1, y + 4, 16, INK, weight=0.2)
        x += width + 4


def _note(d, caption, x, y, anchor="middle", size=18):
    lettering(d, caption[0], x, y, size, anchor=anchor, spacing=0.5)
    english(d, caption[1], x, y + 18, 13, BRASS.light, anchor=anchor)


@contextmanager
def _card(d, column, lesson):
    """A lesson on a board. The block draws its scene, with the origin in the middle of the ground."""
    with d.group((column - 1.5) * (CARD_WIDTH + 10), -188):
        board = box(-CARD_WIDTH / 2, 0, CARD_WIDTH, CARD_HEIGHT, 12)
        with d.clip(board):
            widgets.boards(d, -CARD_WIDTH / 2, 0, CARD_WIDTH, CARD_HEIGHT)
        d.line(board, INK, 7)
        d.line(board, BRASS.shade, 3)
        window = box(8 - CARD_WIDTH / 2, 8, CARD_WIDTH - 16, SCENE_HEIGHT, 7)
        with d.clip(window), d.group(0, SCENE_HEIGHT - 6):
            d.fill(box(-120, -140, 240, 140), d.gradient((0, BLUE.light), (0.8, BONE.light)))
            for x in (-100, -30, 45, 105):
                jungle.fern(d, x, -10, 64, mix(GREEN.shade, HAZE, 0.55))
            d.shape(box(-130, -14, 260, 50), SAND, outline=0, shade=0, light=3)
            yield
        d.line(window, INK, 2.5)
        _note(d, WORDS[lesson], 0, 249)


def _control(d, column, frames, lesson):
    """Under a card's scene: the buttons on the screen, and the keys that do the same."""
    with d.group((column - 1.5) * (CARD_WIDTH + 10), 2):
        left = -78 if len(frames) > 1 else -54
        for i, name in enumerate(frames):
            _show(d, name, left + i * 58, 0, 58 if len(frames) > 1 else 66)
        rows = WORDS["keys"][lesson]
        for i, row in enumerate(rows):
            _keys(d, row, 66 if len(frames) > 1 else 42, (i - (len(rows) - 1) / 2) * 31)


def _lessons(d):
    man = hunter.rig()
    with _card(d, 0, "walk"):
        d.line("M-92,-84h36M-100,-62h40M-84,-40h30", BONE.light, 4)
        stand(d, man.pose("runWithShouqiang", 0.2), 0, 0, 0.66, shadow=44)
    with _card(d, 1, "shoot"):
        stand(d, dinosaurs.rig("blue").pose("hit", 0.05), 104, 0, 0.6)
        stand(d, man.pose("standAttackWithChongfengqiang", 0), -74, 0, 0.62, shadow=44)
        _show(d, "gun_effect.png", 4, -57, 44)
        _show(d, "blood_gun.png", 84, -48, 48)
    with _card(d, 2, "swing"):
        stand(d, dinosaurs.rig("brown").pose("hit", 0.08), 86, 0, 0.62)
        stand(d, man.pose("attackWithGouzi", 0.7 * SWING_TIME), -62, 0, 0.62, shadow=44)
    with _card(d, 3, "raid"):
        _show(d, "map/door/door_open1.png", 0, -78, 214)
        _finger(d, 4, -46)
    _control(d, 0, ("control_left_arrow.png", "control_right_arrow.png"), "walk")
    _control(d, 1, ("weapon_btn.png",), "shoot")
    _control(d, 2, ("cold_steel_btn.png",), "swing")
    for x, prize in ((305, loot.ammo_box(0)), (369, loot.coin_pile()), (433, loot.ammo_box(1))):
        d.place(prize, x, 0, scale=0.56)


@picture("img/entry/help.png")
def playing():
    """The loading screen blinks its prompt over x = -240 to 240, y = 101 to 214, so that stays clear."""
    d = _page(WORDS["help"])
    _lessons(d)
    for x, y, name, size, tip in (
        (-452, 138, "shouqiang_with_bg.png", 70, "switch"), (-452, 208, "add_bullet.png", 50, "bullets"),
        (294, 138, "game_pause.png", 54, "pause"), (294, 208, "right_button.png", 60, "exit"),
    ):
        _show(d, name, x, y, size)
        _note(d, WORDS[tip], x + 40, y - 2, anchor="start")
    _keys(d, WORDS["keys"]["pause"], 452, 138)
    return d


@picture("img/entry/help_shop.png")
def shopping():
    d = _page(WORDS["help_shop"])
    widgets.panel(d, -490, -188, 980, 434)
    for i, (product, name) in enumerate(zip(GOODS, WORDS["goods"])):
        x = (i - 2.5) * 148
        widgets.socket(d, box(x - 68, -138, 136, 104, 10), TEAL.toward(INK, 0.35))
        jungle.glow(d, x, -86, 66, 50, TEAL.light, 0.6)
        _show(d, f"shop_{product}.png", x, -86, 124)
        bilingual(d, name, x, -6, 22)
    _finger(d, -186, -76)
    widgets.plank(d, -452, 24, 904, 14, nails=False)
    for i, (name, tip) in enumerate((
        ("money.png", "buy"), ("shop_gouzi.png", "upgrade"), ("shop_jiguanqiang.png", "machine_gun"),
        ("shop_blood.png", "heal"), ("entry_task_img.png", "tasks"), ("right_button.png", "leave"),
    )):
        x, y = -372 + i // 3 * 430, 72 + i % 3 * 56
        _show(d, name, x, y, 76 if name.startswith("shop") else 50)
        _note(d, WORDS[tip], x + 48, y - 2, anchor="start", size=20)
    return d
