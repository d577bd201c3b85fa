"""data/taskinfo.plist: the daily tasks and achievements, as the statements that fill the task table.

The game reloads its progress counters from fixed row positions, so the rows must keep their order.
"""

import plistlib

from kit.catalogue import job

# TaskType
ENTER_HOUSE, KILL, BUY_BULLETS, UPGRADE, BUY_BLOOD, ENTER_SHOP, LEVEL_KILLS, LEVEL_GOLD = range(2, 10)
REACH_LEVEL, OWN_ALL_GUNS, OWN_GUN, SPECIAL_LEVELS, TOTAL_GOLD = range(10, 15)

# TaskRewardType
GOLD, PISTOL_BULLETS, SHOTGUN_BULLETS, SUBMACHINE_BULLETS, MACHINE_BULLETS, ALL_BULLETS, GOLD_AND_BULLETS = range(1, 8)

# Name (11 characters fit), type, sub-kind, goal, reward kind, amount(s).
# Each day draws two tasks that pay gold and one that doesn't, from those that suit the player's guns.
DAILY_TASKS = [
    ("搜查8间房屋", ENTER_HOUSE, 0, 8, GOLD, 300),
    ("猎杀100只恐龙", KILL, 1, 100, GOLD, 500),
    ("猎杀30只速龙", KILL, 3, 30, GOLD, 500),
    ("猎杀60只暴龙", KILL, 2, 60, PISTOL_BULLETS, 150),
    ("猎杀10只霸王龙", KILL, 4, 10, GOLD_AND_BULLETS, 400, 50),
    ("购买2次子弹", BUY_BULLETS, 1, 2, GOLD, 500),
    ("升级任意枪械2次", UPGRADE, 1, 2, GOLD, 600),
    ("在商店补血2次", BUY_BLOOD, 0, 2, GOLD, 200),
    ("光顾商店2次", ENTER_SHOP, 0, 2, GOLD, 150),
    ("用钩子猎杀20只恐龙", KILL, 5, 20, GOLD, 400),
    ("单关猎杀25只恐龙", LEVEL_KILLS, 0, 25, ALL_BULLETS, 60),
    ("单关获得400金币", LEVEL_GOLD, 0, 400, PISTOL_BULLETS, 120),
    ("购买1次手枪子弹", BUY_BULLETS, 2, 1, PISTOL_BULLETS, 100),
    ("升级冲锋枪1次", UPGRADE, 4, 1, SUBMACHINE_BULLETS, 200),
    ("升级霰弹枪1次", UPGRADE, 3, 1, SHOTGUN_BULLETS, 60),
    ("升级机关枪1次", UPGRADE, 5, 1, MACHINE_BULLETS, 250),
    ("霰弹枪猎杀50只恐龙", KILL, 10, 50, GOLD, 600),
    ("冲锋枪猎杀60只恐龙", KILL, 14, 60, GOLD, 700),
    ("机关枪猎杀80只恐龙", KILL, 18, 80, GOLD, 900),
    ("手枪猎杀30只暴龙", KILL, 7, 30, GOLD, 350),
    ("手枪猎杀15只速龙", KILL, 8, 15, PISTOL_BULLETS, 180),
    ("机关枪猎杀8只霸王龙", KILL, 21, 8, MACHINE_BULLETS, 200),
    ("冲锋枪猎杀30只暴龙", KILL, 15, 30, SUBMACHINE_BULLETS, 200),
    ("冲锋枪猎杀20只速龙", KILL, 16, 20, GOLD, 600),
    ("手枪猎杀50只恐龙", KILL, 6, 50, PISTOL_BULLETS, 200),
    ("机关枪猎杀40只暴龙", KILL, 19, 40, GOLD, 700),
    ("霰弹枪猎杀30只暴龙", KILL, 11, 30, SHOTGUN_BULLETS, 80),
    ("购买1次机关枪子弹", BUY_BULLETS, 5, 1, GOLD, 500),
    ("购买1次冲锋枪子弹", BUY_BULLETS, 4, 1, GOLD, 400),
]

# Only REACH_LEVEL and OWN_GUN may have several rows: of any other kind just the first advances.
# Passing levels 1, 2 and 3 pays the way to the shotgun after level 1 and to the submachine gun after level 2,
# with what those levels earn; level 2's row comes last, since the rows before it keep their places. Level 5's
# pays for the submachine gun's first upgrades, which level 10's tougher dinosaurs call for.
ACHIEVEMENTS = [
    ("通过第1关", REACH_LEVEL, 0, 1, GOLD_AND_BULLETS, 800, 100),
    ("通过第3关", REACH_LEVEL, 0, 3, GOLD_AND_BULLETS, 400, 100),
    ("通过第5关", REACH_LEVEL, 0, 5, GOLD, 2000),
    ("通过第50关", REACH_LEVEL, 0, 50, GOLD_AND_BULLETS, 1500, 300),  # reloads the counter: keep it the highest
    ("猎杀1000只恐龙", KILL, 1, 1000, GOLD_AND_BULLETS, 1500, 200),
    ("猎杀300只暴龙", KILL, 2, 300, GOLD, 1000),
    ("猎杀200只速龙", KILL, 3, 200, GOLD, 1200),
    ("猎杀100只霸王龙", KILL, 4, 100, GOLD, 1500),
    ("获得霰弹枪", OWN_GUN, 1, 1, SHOTGUN_BULLETS, 60),
    ("获得冲锋枪", OWN_GUN, 2, 1, SUBMACHINE_BULLETS, 200),
    ("获得机关枪", OWN_GUN, 3, 1, MACHINE_BULLETS, 300),
    ("集齐4把枪械", OWN_ALL_GUNS, 0, 4, ALL_BULLETS, 200),
    ("完成5个特殊关卡", SPECIAL_LEVELS, 0, 5, GOLD, 1200),
    ("搜查60间房屋", ENTER_HOUSE, 0, 60, ALL_BULLETS, 150),
    ("累计获得20000金币", TOTAL_GOLD, 0, 20000, GOLD, 1500),
    ("通过第15关", REACH_LEVEL, 0, 15, GOLD_AND_BULLETS, 800, 80),
    ("通过第30关", REACH_LEVEL, 0, 30, GOLD_AND_BULLETS, 1200, 150),
    ("通过第2关", REACH_LEVEL, 0, 2, GOLD, 1000),
]


def insert_statement(task_id, is_daily, name, task_type, sub_kind, goal, reward, *amounts):
    amounts = ",".join(map(str, amounts))
    return (
        "insert into taskinfo (id,isevery,type,additionaltype,now,total,rewardtype,rewardnum,isget,iscan,name) "
        f"values ({task_id},{is_daily:d},{task_type},{sub_kind},0,{goal},{reward},'{amounts}',0,0,'{name}')"
    )


@job("data/taskinfo.plist")
def write_tasks(root):
    rows = [(True, *task) for task in DAILY_TASKS] + [(False, *task) for task in ACHIEVEMENTS]
    statements = [insert_statement(task_id, *row) for task_id, row in enumerate(rows, start=1)]
    (root / "data").mkdir(parents=True, exist_ok=True)
    (root / "data/taskinfo.plist").write_bytes(plistlib.dumps(statements))
