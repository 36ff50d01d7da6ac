#!/usr/bin/env python3
"""Reads the books of a player's save as the disk holds it, and compares two readings.

  save-ledger.py read DATA_DIR > FILE        every value of every section of the save, flattened to path = value
  save-ledger.py diff BEFORE AFTER           the values that a start of the game changed, save what time changes
  save-ledger.py played BEFORE AFTER         the features whose books moved between the two: what was played

A start of the game that buys and claims nothing may move the clock-driven values (the bills of a few seconds, the
dice and power that come back with time, the earnings of the absence, times), reset what a new day resets when it is
the first start of its day, and deal the market's board when there is none; nothing else: a reward paid again at a start shows here as more diamonds, items or claims, a lost one as fewer. The street's dice
may move only as their refill allows: no more than the intervals since the refill's saved start could bring, never
past the cap but by the last refill, and no fewer than the rolls taken could spend. `diff` prints the other changes and
exits 1 when there are any.
"""

import csv
import json
import os
import re
import sqlite3
import sys

OWN_FILES = {"accounts.db", "settings.db", "server.db"}

# What time and the few seconds of a start may move: the restaurant's own play (bills, guests, tables, staff at work,
# tasks counting served dishes), what comes back with time, and the clocks themselves.
MOVED_BY_TIME = re.compile(
    r"([Tt]ime|[Dd]ate|[Dd]ay|Online|Login|loginCount|seconds|Seconds|"
    r"^SerializationGameData_/(gold|playerExp|playerLevelScore|diningTables|CreateCustomerCount|billNumber|"
    r"offlineReward|merchantVisit/stay)|"
    r"^SerializationGameData_/refreshDiceTime$|"  # the start of the dice's refill interval
    r"^AnyData_/items/101|"  # the market's power, which does too
    r"_enemyRewardNum|_enemyRewardCount|"  # the street's rival scores as time passes
    r"^FrequencyData_|^ADGiftData_/_infos/\d+/(start|end|firstEnd)|"
    r"branch.*(cash|Cash|income|Income|earn))")


# What a new day resets, when the start was the first of its day.
NEW_DAY = "SerializationGameData_/resetDays/"
RESET_DAILY = re.compile(
    r"^ADGiftData_/dailyData|^ADGiftData_/_infos/\d+/(dailyReward$|rewards/)|^SerializationGameData_/(adMap/\d+/_limit|dailyTaskDatas|isSignDaily|isFirstLoginInDay|"
    r"maxPraiseRewardGetCount|praiseGetRewardCount|restCraftMap|shopData/|shopFoodData/|shopFruitSlotsDailyPlayCount|"
    r"shopItemBuyCount|commissionFreeRefreshCount|commissionRefreshCount|replenishment|drinkNum|"
    r"breakingTaskMap/3$|monopolyTaskDatas/[^/]+/getRewardNum$)|"  # the street contest's praise draws of the day
    r"^IapData_/data/[^/]*/(payCount|payTime)$|^IapLimitData_/iapIds/|"
    r"^MonopolyGameData_/npcEveryDayBattleCount")

# A street buff lasts so long, and is gone at the first start after.
STREET_BUFFS = "SerializationGameData_/streetBuffMap/"

# A rush order runs for so long; when its time is up the next start ends it and its tasks start afresh.
RUSH_ORDER_START = "SerializationGameData_/breakingTaskMap/2"
RUSH_ORDER = re.compile(r"^SerializationGameData_/(breakingTaskMap|breakOutTaskDatas)/")

# A street task runs for a period; the first start after its end begins the next one afresh, with the task's item
# (the contest's balloons, the main task's ribbons) and a new rival, and pays the diamonds of a won contest with the old
# one.
STREET_TASKS = re.compile(r"^(SerializationGameData_/monopolyTaskDatas/[^/]+/)StartTime$")
STREET_PERIOD_END = ["SerializationGameData_/propsDatas/#18/", "SerializationGameData_/propsDatas/#19/",
                     "SerializationGameData_/streetEnemyData/", "SerializationGameData_/diamond"]

# Values that time moves one way only: a commission under way (1) is done (2) once its time has passed.
TIME_STEPS = [(re.compile(r"^SerializationGameData_/commissionDataList/[^/]+/taskState$"), 1, 2)]

# An activity runs in cycles; the first start of a new cycle counts its item afresh.
ACTIVITY_CYCLES = re.compile(r"^(ADGiftData_/_infos/[^/]+/)activityCount$")
ACTIVITY_ITEMS = ["ADGiftData_/dailyData/", "SerializationGameData_/propsDatas/#18/",
                  "SerializationGameData_/propsDatas/#19/"]

# A paid draw of the fruit slots that the game's end cut off is handed out at the next start: exactly its amount of
# its item, once (wheel kind, item id, amount, prize kind).
SLOTS_PENDING = "SerializationGameData_/fruitSlotsPending/"
DIAMOND = 2

MARKET_BOARD = "SerializationGameData_/marketCellDatas/"

# The street's dice, the start of their refill interval (Unix seconds, 0 before the first), and the counts of rolls.
DICE = "SerializationGameData_/propsDatas/#6/"
DICE_HELD = DICE + "num"
DICE_REFILL_START = "SerializationGameData_/refreshDiceTime"
ROLLS = re.compile(r"^(MonopolyGameData_/rollDiceCount|SerializationGameData_/monopolyMapDataMap/[^/]+/_rollDiceCount)$")
TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "tables")


def table(name):
    with open(os.path.join(TABLES, name), newline="", encoding="utf-8") as rows:
        return list(csv.DictReader(rows))


def ints(text):
    return [int(part) for part in text.split("|") if part.strip()]


def dice_rules():
    """The refill's rules from the street's tables: the shortest interval that any investment allows (seconds), dice
    per refill, the cap, and the most dice that one roll spends (its highest multiple)."""
    street = {int(row["id"]): ints(row["param"]) for row in table("StreetGlobalConfig.csv")}
    refill, cap, multiples = street[1], street[3][0], street[2]
    # The dice investment takes its first parameter and the street level's share off the interval, in milliseconds.
    shortening = [row for row in table("CellLevelConfig.csv") if row["type"] == "5"]
    cut = max((ints(row["param1"])[0] for row in shortening if row["param1"]), default=0)
    subs = {int(row["sub_id"]) for row in shortening}
    levels = [ints(row["attr"]) for row in table("StreetLevelConfig.csv")]
    share = max((attr[sub - 1] for attr in levels for sub in subs if sub - 1 < len(attr)), default=0)
    interval = max(1.0, (refill[0] - cut - share) / 1000)
    return interval, refill[1] if len(refill) > 1 else 1, cap, max(multiples[0::2], default=1)


def dice_explained(before, after, rules):
    """Whether the dice held moved as the refill and the rolls allow."""
    interval, per_refill, cap, most_per_roll = rules
    held, now_held = before.get(DICE_HELD) or 0, after.get(DICE_HELD) or 0
    start, now_start = before.get(DICE_REFILL_START) or 0, after.get(DICE_REFILL_START) or 0
    # The rolls counted, over the game and each map: a start rolls none, so this only widens what a played run spends.
    rolls = sum(max((after.get(path) or 0) - (before.get(path) or 0), 0)
                for path in before.keys() | after.keys() if ROLLS.match(path))
    if start == 0:
        # A first look fills the dice; the refill runs from then on.
        most, ceiling = cap + per_refill, held + cap + per_refill
    else:
        # Each refill moves the interval's start on by a whole interval at least; a clock set back starts it afresh, so
        # only the cap bounds what came.
        most = per_refill * int((now_start - start + 1) // interval) if now_start >= start else cap + per_refill
        # A refill comes only below the cap, so the last one passes it by less than one refill.
        ceiling = max(held, cap - 1 + per_refill)
    return held - rolls * most_per_roll <= now_held <= min(held + most, ceiling)

# Where each feature keeps its books, by path.
FEATURES = [
    ("battle", re.compile(r"_bossIndex|_isBattleWin|_winCount|battleLoseCount")),
    ("street", re.compile(r"^MonopolyGameData_/rollDiceCount|monopolyMapDataMap/.*/(_gridDataMap|_score)|"
                          r"branchStoreDatas/.*/(workStaff|_work)")),
    ("market", re.compile(r"^MarketGameData_/(marketCompoundCount|marketBoxData)|^SerializationGameData_/marketCurExp")),
    ("shop", re.compile(r"^IapData_/data/.*/historyCount|^SerializationGameData_/(shopData|shopFoodData|shopFruitSlots)")),
    ("restaurant", re.compile(r"^SerializationGameData_/(billNumber|goldSpent)")),
]


def flatten(value, path, into):
    if isinstance(value, dict):
        for key, item in value.items():
            flatten(item, f"{path}/{key}", into)
    elif isinstance(value, list):
        # A list of records with ids is read by id, so that a record that moves up the list is the same record.
        ids = [item.get("id") if isinstance(item, dict) else None for item in value]
        keyed = None not in ids and len(set(ids)) == len(ids)
        for index, item in enumerate(value):
            flatten(item, f"{path}/{'#' + str(ids[index]) if keyed else index}", into)
    else:
        into[path] = value


def read(data):
    saves = [name for name in os.listdir(data) if name.endswith(".db") and name not in OWN_FILES]
    if len(saves) != 1:
        raise SystemExit(f"{data} holds {len(saves)} saves")
    connection = sqlite3.connect(f"file:{os.path.join(data, saves[0])}?mode=ro", uri=True)
    values = {}
    for key, _, text in connection.execute("SELECT key, checksum, value FROM entries"):
        try:
            record = json.loads(text)
        except (TypeError, ValueError):
            # A sealed entry (the login's key) is no record of the books: it is neither read nor written out.
            continue
        flatten(record, key, values)
    connection.close()
    return values


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "read":
        json.dump(read(sys.argv[2]), sys.stdout, ensure_ascii=False, sort_keys=True)
        return 0
    if len(sys.argv) == 4 and sys.argv[1] == "diff":
        before, after = (json.load(open(name)) for name in sys.argv[2:])
        # The market's board is dealt at the first start that finds none.
        dealt = not any(path.startswith(MARKET_BOARD) for path in before)
        new_day = any(before.get(path) != after.get(path) for path in before.keys() | after.keys()
                      if path.startswith(NEW_DAY))

        new_rush = before.get(RUSH_ORDER_START) != after.get(RUSH_ORDER_START)
        def window_ended(task):
            # The task's first window, or one that begins where the old one had ended: not a window begun again
            # before its end, nor one that came back along its grid when the clock was set back.
            old_start, old_end, new_start = before.get(task + "StartTime"), before.get(task + "EndTime"), \
                after.get(task + "StartTime")
            return not old_start or (old_end or 0) > 0 and (new_start or 0) >= old_end

        new_periods = [match.group(1) for match in map(STREET_TASKS.match, before.keys() | after.keys())
                       if match and before.get(match.group(0)) != after.get(match.group(0)) and
                       window_ended(match.group(1))]
        if new_periods:
            new_periods += STREET_PERIOD_END
        new_cycles = [match.group(1) for match in map(ACTIVITY_CYCLES.match, before.keys() | after.keys())
                      if match and before.get(match.group(0)) != after.get(match.group(0))]
        if new_cycles:
            new_periods += new_cycles + ACTIVITY_ITEMS

        # The draw handed out, as the only change of its item's count.
        handed = set()
        pending = [before.get(f"{SLOTS_PENDING}{i}") for i in range(4)]
        if None not in pending and not any(path.startswith(SLOTS_PENDING) for path in after):
            handed.update(f"{SLOTS_PENDING}{i}" for i in range(4))
            # Diamonds are held in the progress, other items in the bag.
            count = ("SerializationGameData_/diamond" if pending[1] == DIAMOND else
                     f"SerializationGameData_/propsDatas/#{pending[1]}/num")
            if (after.get(count) or 0) - (before.get(count) or 0) == pending[2]:
                handed.update({count, f"SerializationGameData_/propsDatas/#{pending[1]}/id"})

        dice_moved_rightly = dice_explained(before, after, dice_rules())

        def explained(path):
            # A flag that a save from an older game lacks is written with the rest, unset: no books move.
            if path not in before and after.get(path) is False:
                return True
            if path.startswith(DICE) and path not in handed:
                return dice_moved_rightly
            expired = path.startswith(STREET_BUFFS) and after.get(path) is None
            stepped = any(pattern.search(path) and (before.get(path), after.get(path)) == (old, new)
                          for pattern, old, new in TIME_STEPS)
            return (MOVED_BY_TIME.search(path) or expired or stepped or path in handed or any(path.startswith(task) for task in new_periods) or (new_rush and RUSH_ORDER.search(path)) or (dealt and path.startswith(MARKET_BOARD)) or
                    (new_day and (path.startswith(NEW_DAY) or RESET_DAILY.search(path))))
        changed = sorted(path for path in before.keys() | after.keys()
                         if before.get(path) != after.get(path) and not explained(path))
        for path in changed:
            print(f"{path}: {before.get(path)!r} -> {after.get(path)!r}")
        return 1 if changed else 0
    if len(sys.argv) == 4 and sys.argv[1] == "played":
        before, after = (json.load(open(name)) for name in sys.argv[2:])
        moved = [path for path in before.keys() | after.keys() if before.get(path) != after.get(path)]
        for feature, paths in FEATURES:
            if any(paths.search(path) for path in moved):
                print(feature)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
