"""Titles, prompts and prices of the gift packs, and the rows of the gold and bullet stores."""

from functools import partial

from interface import symbols
from interface.dialogs import PANEL_HEIGHT, PANEL_WIDTH, banner_title, hide_strip, panel_picture, title_with_banner
from interface.lettering import WORDS, english, lettering, sentence, text_width
from interface.widgets import centred, drop_shadow, plank, socket
from kit.catalogue import frame, picture
from kit.drawing import Drawing, box, ellipse, star
from kit.palette import BLUE, BONE, BRASS, INK, PLUM, RED, STONE, TEAL
from props.guns import GUN_NAMES
from props.loot import coin, coin_pile, gold_chest, gold_sack

# These must agree with what the game charges.
PACK_PRICES = {  # in yuan
    "bullet_gift_price_sq_pz": 4,
    "bullet_gift_price_cfq_jgq": 6,
    "resurrection_gift_price": 4,
    "week_and_gold_gift_price": 15,
    "small_gift_gold_price": 1,
    "small_gift_bullet_price": 2,
    "small_gift_resurrection_price": 2,
}
GOLD_PRICES = (3, 10)  # in yuan
BULLET_PRICES = (700, 800, 900, 1000)  # in gold, by gun



def yuan(d, amount, y, size, material):
    """An amount of money, centred on x = 0."""
    unit = size * 0.66
    split = (text_width(str(amount), size) - text_width(WORDS["yuan"], unit)) / 2
    lettering(d, str(amount), split - 2, y, size, material, "end", 0)
    lettering(d, WORDS["yuan"], split + 2, y - 1, unit, material, "start", 0)


def price_seal(amount):
    d = centred(88, 88)
    with d.group(rotate=-10):
        seal = star(0, 0, 40, 34, 16)
        drop_shadow(d, seal, 2)
        d.shape(seal, BRASS, outline=2.6, shade=3)
        d.shape(ellipse(0, 0, 30), RED, outline=1.8, shade=4, light=2.5)
        yuan(d, amount, 11, 34 if amount < 10 else 29, BONE)
    return d


def prompt(caption, backed):
    d = centred(340, 38)
    if backed:
        hide_strip(d, 340)
    sentence(d, WORDS[caption], 0, 6.5, 20)
    return d


for name, price in PACK_PRICES.items():
    frame(f"{name}.png")(partial(price_seal, price))
for pack in ("bullet", "week", "gold", "resurrection"):
    # The dialog raises a title by a quarter of its height.
    frame(f"{pack}_gift_title.png")(partial(banner_title, f"{pack}_gift_title", 104, 26))
for name in ("week_gift_prompt", "gold_gift_prompt", "resurrection_gift_prompt",
             *(f"bullet_gift_prompt_{gun}" for gun in GUN_NAMES)):
    frame(f"{name}.png")(partial(prompt, name, backed=False))
for pack, cloth in (("gold", PLUM), ("bullet", BLUE), ("resurrection", RED)):
    frame(f"small_gift_{pack}_title.png")(partial(title_with_banner, f"small_gift_{pack}_title", cloth, 370))
    frame(f"small_gift_{pack}_prompt.png")(partial(prompt, f"small_gift_{pack}_prompt", backed=True))


def store_sign(d, caption, y):
    """The rows begin right under the top of a store's panel, so its name is nailed to the foot."""
    chinese, words = WORDS[caption]
    with d.group(PANEL_WIDTH / 2, y):
        plank(d, -128, -18, 256, 36, RED.toward(INK, 0.15), seed=12)
        lettering(d, chinese, 10, 8, 24, BRASS, "end")
        english(d, words, 19, 6, 13, anchor="start")


@picture("img/dialog/buy_bullet_bg.png")
def bullet_store():
    d = panel_picture(PANEL_WIDTH, PANEL_HEIGHT)
    store_sign(d, "bullet_store", PANEL_HEIGHT - 23)
    return d


@picture("img/dialog/buy_gold_bg.png")
def gold_store():
    height, middle = 326, PANEL_WIDTH / 2
    d = panel_picture(PANEL_WIDTH, height)
    hoard = ((coin_pile, -158, 0.5), (coin_pile, 160, 0.56), (gold_sack, -100, 0.76), (gold_sack, 104, 0.68),
             (coin_pile, -52, 0.7), (coin_pile, 56, 0.74), (gold_chest, 0, 0.9))
    for prop, x, scale in hoard:
        d.place(prop(), middle + x, height - 36 - 48 * scale, scale=scale)
    store_sign(d, "gold_store", height - 23)
    return d


def store_row(material):
    d = Drawing(566, 68)
    plank(d, 2.5, 3, 560, 61, material, seed=15, nails=False)
    socket(d, box(7, 6.5, 63, 54, 10), material.toward(INK, 0.45))
    return d


frame("buy_bullet_item_bg.png")(partial(store_row, TEAL.toward(INK, 0.35)))
frame("not_buy_item_bg.png")(partial(store_row, STONE.toward(INK, 0.55)))


def row_text(caption, size):
    d = Drawing(260, 48, origin=(0, 24))
    sentence(d, WORDS[caption], 12, size * 0.35, size, "start")
    return d


@frame("not_buy_item_text.png")
def locked_row_text():
    d = Drawing(260, 48, origin=(0, 24))
    d.place(symbols.padlock(), 22, -1, scale=0.56)
    lettering(d, WORDS["not_owned"], 46, 8, 23, STONE.toward(BONE.light, 0.4), "start")
    return d


def money_price(amount):
    d = centred(110, 40)
    yuan(d, amount, 9, 30, BONE)
    return d


def gold_price(amount):
    d = centred(110, 40)
    left = -(text_width(str(amount), 26) + 32) / 2
    d.place(coin(), left + 13, -1.5, scale=0.28)
    lettering(d, str(amount), left + 32, 8, 26, anchor="start", spacing=0)
    return d


for row, price in enumerate(GOLD_PRICES, 1):
    frame(f"buy_gold_content_{row}.png")(partial(row_text, f"buy_gold_content_{row}", 32))
    frame(f"buy_gold_price_{row}.png")(partial(money_price, price))
for gun, price in zip(GUN_NAMES, BULLET_PRICES):
    frame(f"content_{gun}.png")(partial(row_text, f"content_{gun}", 26))
    frame(f"price_{gun}.png")(partial(gold_price, price))
