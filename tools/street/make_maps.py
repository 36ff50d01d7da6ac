#!/usr/bin/env python3
"""Writes the street boards' templates from their rows, so that ring, rows and art stay in step.

Each map of MapConfig with a map_url gets content/templates/street/<map_url>.xml: one square for each of its
StreetConfig rows in the order of sub_id, laid out round the city block, with the look of the map's district.
Run it again after changing StreetConfig or MapConfig:  tools/street/make_maps.py [TABLES_DIR]
"""
import csv
import math
import random
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLES = os.path.join(ROOT, "content", "tables")
OUT = os.path.join(ROOT, "content", "templates", "street")

STEP = 1.6  # tiles from one square to the next
TILE_X, TILE_Y = 0.64, 0.32  # world units of one tile down-right (x, -y)
GRID_TYPES = ["Empty", "FixedReward", "RandomChest", "RandomEvent", "TaskItem", "TaxCash", "NeutralGrid",
              "OpponentGrid", "ChestGrid", "TrapGrid"]
# type -> (slab, emblem, emblem scale)
# A row's own `icon` takes the emblem's place.
KINDS = {
    0: ("plain", None, 1), 1: ("reward", "street_sq_reward", 1), 2: ("chest", "street_sq_bag", 1),
    3: ("event", "street_sq_event", 1), 4: ("score", "street_sq_task", 1), 5: ("tax", "street_sq_tip", 1),
    6: ("plain", None, 1), 7: ("battle", "street_sq_rival", 1), 8: ("gift", "street_sq_chest", 1),
    9: ("trap", "street_sq_trap", 1),
}

# The districts: ground, the block's floor, and what stands in and round the block. `lane` paves the streets of the
# town round the board, `lots` says how its plots are drawn (houses, parks, squares, and for the harbour open water),
# `yard` is what grows and stands in a park, `square` what stands on a paved square.
DISTRICTS = {
    1: dict(ground="street_ground_grass", floor="floor_paving",
            shops=["shop_bakery", "shop_florist"], trees=["tree_blossom", "tree_fruit", "tree_green"],
            props=["street_lamp", "park_bench", "flowers_2", "street_cat", "bicycle"],
            walkers=["grandma", "student", "artist"],
            lane="floor_paving", plot=None, town=["shop_bakery", "shop_florist", "shop_grocer"],
            lots=[("house", 5), ("park", 4), ("square", 1)],
            yard=["flowers_1", "flowers_2", "flowers_3", "flower_bush", "park_bench", "grass_patch"],
            square=["fountain_1", "street_lamp", "park_bench", "menu_board"], pond="pond"),
    2: dict(ground="street_ground_water", floor="floor_deck",
            shops=["shop_grocer", "shop_bakery"], trees=["tree_pine", "tree_green"],
            props=["parasol_1", "fountain_1", "menu_board", "street_lamp", "bicycle"],
            walkers=["sailor", "clerk", "grandpa"],
            lane="floor_deck", plot="floor_deck", town=["shop_grocer", "shop_bakery", "shop_florist"],
            lots=[("house", 5), ("water", 3), ("square", 2)],
            yard=["parasol_1", "menu_board", "flower_bush", "bicycle"],
            square=["parasol_1", "parasol_2", "fountain_1", "menu_board", "street_lamp"], pond=None),
    3: dict(ground="street_ground_brick", floor="floor_dusty",
            shops=["shop_florist", "shop_grocer"], trees=["tree_pine", "tree_blossom"],
            props=["parasol_3", "fountain_lantern", "sign_2", "till_lantern", "street_lamp"],
            walkers=["clerk", "farmer", "grandma"],
            lane="floor_dusty", plot=None, town=["shop_grocer", "shop_florist", "shop_bakery"],
            lots=[("house", 4), ("square", 4), ("park", 2)],
            yard=["flower_bush", "flowers_3", "sign_2", "till_lantern"],
            square=["parasol_3", "fountain_lantern", "till_lantern", "table_lantern", "sign_3", "street_lamp"],
            pond=None),
}

# The town round the board reaches this far from the ring's middle, in world units, so that a window far wider than
# the screen shows streets out to its edges; and the town keeps this many tiles clear round the ring.
TOWN_REACH_X, TOWN_REACH_Y = 40, 18
TOWN_CLEAR_BACK, TOWN_CLEAR_FRONT = 5, 6.5
LOT, LANE = 7, 1  # tiles of a plot, and of the street between two plots


def read(name):
    tables = sys.argv[1] if len(sys.argv) > 1 else TABLES
    with open(os.path.join(tables, name + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def ints(text):
    return [int(v) for v in text.split("|") if v.strip()] if text else []


def world(left, right):
    return (right - left) * TILE_X, -(left + right) * TILE_Y


def order_of(y):
    # Nearer the viewer (lower on the screen) draws later; the token and figures add 50.
    return int(round(-y * 100)) + 2000


def ring_sides(n):
    a = (n + 3) // 4 + 1
    return a, n // 2 - a


def ring(n):
    """Tile positions of n squares round a rectangle, walking from the front corner up the left side."""
    a, b = ring_sides(n)
    points = []
    left, right = b * STEP, a * STEP  # front corner
    moves = [(0, -STEP)] * a + [(-STEP, 0)] * b + [(0, STEP)] * a + [(STEP, 0)] * b
    for dl, dr in moves[:n]:
        points.append((left, right))
        left, right = left + dl, right + dr
    return points, a, b


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def sprite(name, x, y, extra=""):
    return '    <Sprite sprite="%s" pos="%s,%s" sortingOrder="%d"%s/>' % (name, fmt(x), fmt(y), order_of(y), extra)


def town(look, a, b, seed):
    """The streets and plots round the board, beside and behind it, drawn under the ring so that nothing of it ever
    covers a square, the token or a figure. Plots lie on a grid of LOT tiles with streets between them, aligned with
    the ring's sides."""
    rng = random.Random(seed)
    inner_l, inner_r = b * STEP, a * STEP
    cx, cy = world(inner_l / 2, inner_r / 2)
    lo_l, hi_l = -TOWN_CLEAR_BACK, inner_l + TOWN_CLEAR_FRONT
    lo_r, hi_r = -TOWN_CLEAR_BACK, inner_r + TOWN_CLEAR_FRONT
    pitch = LOT + LANE

    def near_ring(l0, r0, l1, r1):
        return l1 > lo_l and l0 < hi_l and r1 > lo_r and r0 < hi_r

    def in_reach(l, r):
        x, y = world(l, r)
        return abs(x - cx) <= TOWN_REACH_X and abs(y - cy) <= TOWN_REACH_Y

    span = int((TOWN_REACH_X / TILE_X + TOWN_REACH_Y / TILE_Y) / 2) + pitch
    # plots start where the ring's clear border ends, so that streets run along the board's sides
    base_l, base_r = hi_l + LANE, hi_r + LANE
    ks = range(-span // pitch - 2, span // pitch + 2)
    floors, things = [], []
    for i in ks:
        for j in ks:
            l0, r0 = base_l + i * pitch, base_r + j * pitch
            l1, r1 = l0 + LOT, r0 + LOT
            if near_ring(l0 - 1, r0 - 1, l1 + 1, r1 + 1):
                continue
            ml, mr = (l0 + l1) / 2, (r0 + r1) / 2
            if not in_reach(ml, mr):
                continue
            kind = rng.choices([k for k, _ in look["lots"]], [w for _, w in look["lots"]])[0]
            if kind == "water":
                continue
            if look["plot"]:
                floors.append((look["plot"], l0, r0, LOT, LOT))
            if kind == "house":
                shop = rng.choice(look["town"])
                things.append((shop, ml - 0.6, mr - 0.6, 0.55))
                things.append((rng.choice(look["trees"]), l0 + 0.8, r1 - 0.8, 0.8))
                for k in range(rng.randint(1, 3)):
                    things.append((rng.choice(look["yard"]), l1 - 0.9, r0 + 1.2 + k * 1.6, 0.8))
                if rng.random() < 0.5:
                    things.append((rng.choice(look["trees"]), l1 - 0.8, r1 - 0.8, 0.75))
            elif kind == "park":
                if look["pond"] and rng.random() < 0.3:
                    things.append((look["pond"], ml, mr, 0.8))
                for _ in range(rng.randint(3, 5)):
                    things.append((rng.choice(look["trees"]), l0 + rng.uniform(0.8, LOT - 0.8),
                                   r0 + rng.uniform(0.8, LOT - 0.8), rng.uniform(0.7, 0.9)))
                for _ in range(rng.randint(1, 2)):
                    things.append((rng.choice(look["yard"]), l0 + rng.uniform(1, LOT - 1),
                                   r0 + rng.uniform(1, LOT - 1), 0.8))
            else:
                floors.append((look["lane"], l0 + 1, r0 + 1, LOT - 2, LOT - 2))
                things.append((rng.choice(look["square"]), ml, mr, 0.9))
                for dl, dr in [(1.2, 1.2), (LOT - 1.2, LOT - 1.2)]:
                    things.append((rng.choice(look["square"][:3]), l0 + dl, r0 + dr, 0.8))
                things.append((rng.choice(look["trees"]), l0 + 0.7, r1 - 0.7, 0.75))
                things.append((rng.choice(look["trees"]), l1 - 0.7, r0 + 0.7, 0.75))
    # the streets along both sides of every plot, stopping short of the ring's clear border: each street one run of
    # tiles from one gap to the next
    lanes = []
    starts = [k * pitch - LANE for k in ks]
    for across in (False, True):
        for a0 in starts:
            run = None
            for b0 in starts + [None]:
                ok = False
                if b0 is not None:
                    l, r = ((base_l + a0, base_r + b0) if not across else (base_l + b0, base_r + a0))
                    nl, nr = (LANE, pitch) if not across else (pitch, LANE)
                    ok = not near_ring(l, r, l + nl, r + nr) and in_reach(l + nl / 2, r + nr / 2)
                if ok and run is None:
                    run = (l, r, nl, nr)
                elif ok:
                    run = (run[0], run[1], run[2] + (nl if across else 0), run[3] + (0 if across else nr))
                elif run is not None:
                    lanes.append((look["lane"],) + run)
                    run = None
    out = ['  <Node name="town">']
    for sprite_name, l, r, nl, nr in lanes + floors:
        out.append('    <Tiles sprite="%s" tile="%s,%s" count="%d,%d" step="1,1" sortingLayer="Background" '
                   'sortingOrder="2"/>' % (sprite_name, fmt(l), fmt(r), nl, nr))
    placed = [(name, world(l, r), scale) for name, l, r, scale in things]
    placed.sort(key=lambda t: -t[1][1])  # from the back to the front
    for rank, (name, (x, y), scale) in enumerate(placed):
        flat = name in ("pond", "grass_patch")
        out.append('    <Sprite sprite="%s" pos="%s,%s" scale="%s" sortingLayer="Background" sortingOrder="%d"/>' %
                   (name, fmt(x), fmt(y), fmt(scale), 3 if flat else 10 + rank))
    out.append('  </Node>')
    return out


def write_map(map_row, rows, branch):
    map_id = int(map_row["id"])
    name = map_row["map_url"]
    look = DISTRICTS.get((map_id - 1) % 3 + 1)
    rows = sorted(rows, key=lambda r: int(r["sub_id"]))
    subs = [int(r["sub_id"]) for r in rows]
    if subs != list(range(1, len(rows) + 1)):
        sys.exit("map %d: sub_id must run 1..%d, found %s" % (map_id, len(rows), subs))
    points, a, b = ring(len(rows))
    out = []
    out.append("<!-- Made by tools/street/make_maps.py from StreetConfig and MapConfig; run it again after changing them. -->")
    out.append('<Node>')
    out.append('  <MonopolyMap originalGrids="%s" branchStoreBtn="#branchStore"/>' %
               " ".join("#g%d" % s for s in subs))
    # ground and the block's floor
    cx, cy = world(b * STEP / 2, a * STEP / 2)
    out.append('  <Node name="ground">')
    out.append('    <Sprite sprite="%s" pos="%s,%s" drawSize="%d,%d" tiled="true" sortingLayer="Background"/>' %
               (look["ground"], fmt(cx), fmt(cy), (TOWN_REACH_X + 6) * 200, (TOWN_REACH_Y + 4) * 200))
    out.append('    <Tiles sprite="%s" tile="%s,%s" count="%d,%d" step="1,1" sortingLayer="Background" sortingOrder="1"/>'
               % (look["floor"], fmt(0.9), fmt(0.9), int(b * STEP) - 1, int(a * STEP) - 1))
    out.append('    <Tiles sprite="floor_paving" tile="%s,%s" count="%d,%d" step="1,1" sortingLayer="Background" sortingOrder="1"/>'
               % (fmt(-1.4), fmt(-1.4), int(b * STEP) + 4, 1))
    out.append('  </Node>')
    out.extend(town(look, a, b, map_id))
    # the ring
    out.append('  <Node name="ring">')
    for row, (left, right) in zip(rows, points):
        sub = int(row["sub_id"])
        types = ints(row["type"])
        gtype = types[0] if types else 0
        kind, emblem, scale = KINDS.get(gtype, KINDS[0])
        if sub == 1:
            kind, emblem, scale = "start", "street_sq_start", 1
        if row.get("icon"):
            emblem = row["icon"]
        x, y = world(left, right)
        attrs = 'name="g%d" gridId="%d" type="%s" kind="%s" order="%d" pos="%s,%s"' % (
            sub, sub, GRID_TYPES[gtype] if 0 <= gtype < len(GRID_TYPES) else "Empty", kind, order_of(y), fmt(x), fmt(y))
        if emblem:
            attrs += ' emblem="%s" emblemScale="%s"' % (emblem, fmt(scale))
        out.append('    <StreetSquare %s/>' % attrs)
    out.append('  </Node>')
    # the block: shops and trees, props and people walking the pavements. Whatever stands tall keeps to the front
    # of the block, where it cannot hide the squares along the back sides of the ring or the token on them.
    out.append('  <Node name="block">')
    inner_l, inner_r = b * STEP, a * STEP
    spots = [(inner_l * 0.52, inner_r * 0.42), (inner_l * 0.56, inner_r * 0.76)]
    for shop, (l, r) in zip(look["shops"], spots):
        x, y = world(l, r)
        out.append(sprite(shop, x, y, ' scale="0.5"'))
    trees = look["trees"]
    for i, (l, r) in enumerate([(inner_l * 0.85, inner_r * 0.4), (inner_l * 0.82, inner_r * 0.58),
                                (inner_l * 0.7, inner_r * 0.86), (inner_l * 0.9, inner_r * 0.72)]):
        x, y = world(l, r)
        out.append(sprite(trees[i % len(trees)], x, y, ' scale="0.7"'))
    for i, (l, r) in enumerate([(inner_l * 0.62, inner_r * 0.38), (inner_l * 0.58, inner_r * 0.66),
                                (inner_l * 0.86, inner_r * 0.36), (inner_l * 0.2, inner_r * 0.5),
                                (inner_l * 0.5, inner_r * 0.9)]):
        prop = look["props"][i % len(look["props"])]
        x, y = world(l, r)
        out.append(sprite(prop, x, y, ' scale="0.8"'))
    # outside the ring: trees along the far sides
    for i in range(a + 1):
        x, y = world(-1.8, i * STEP)
        out.append(sprite(trees[i % len(trees)], x, y, ' scale="0.75"'))
    gate_l = b * STEP * 0.5
    for i in range(b + 1):
        if abs(i * STEP - gate_l) < 1.7:
            continue  # the boss gate stands in this gap of the row
        x, y = world(i * STEP, -1.8)
        out.append(sprite(trees[(i + 1) % len(trees)], x, y, ' scale="0.75"'))
    for i, walker in enumerate(look["walkers"]):
        l0 = inner_l * (0.45 + 0.1 * i)
        x0, y0 = world(l0, inner_r * 0.2)
        x1, y1 = world(l0, inner_r * 0.8)
        out.append('    <StreetPasserbyFigure look="%s" pos="%s,%s" to="%s,%s" delay="%s"/>' %
                   (walker, fmt(x0), fmt(y0), fmt(x1), fmt(y1), fmt(i * 1.3)))
    out.append('  </Node>')
    # The boss gate behind the ring's far side, so that every square, and the token on it, draws over it; and the
    # map's branch store, which a tap opens.
    gx, gy = world(gate_l, -2.4)
    # While a boss can be fought the gate breathes, as the bar's Boss Battle button does (MonopolyMap.ShowBossDue).
    out.append('  <Sprite name="bossGate" sprite="street_boss_gate" pos="%s,%s" scale="0.7" sortingOrder="%d">' %
               (fmt(gx), fmt(gy), order_of(gy)))
    out.append('    <ClipPlayer clips="BattleBossPulse"/>')
    out.append('  </Sprite>')
    if branch:
        # The store stands behind the ring and is broad: it draws over the trees beside it but under every square,
        # and under the token on any of them.
        sx, sy = world(-2.0, a * STEP * 0.55)
        store_order = order_of(0) - 1
        out.append('  <Node name="branchStore" tag="BranchStoreBtn" pos="%s,%s">' % (fmt(sx), fmt(sy)))
        out.append('    <BranchStoreButton branchId="%s" openLook="#open" closedLook="#shut"/>' % branch["id"])
        out.append('    <Sprite name="open" sprite="street_branch_store" scale="0.5" sortingOrder="%d"/>' % store_order)
        out.append('    <Sprite name="shut" sprite="street_branch_store_closed" scale="0.5" sortingOrder="%d"/>'
                   % store_order)
        out.append('    <BoxCollider pos="0,1.2" size="3,2.4"/>')
        out.append('  </Node>')
    else:
        out.append('  <Node name="branchStore"/>')
    out.append('</Node>')
    with open(os.path.join(OUT, name + ".xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    return name, len(rows)


def main():
    maps = read("MapConfig")
    squares = read("StreetConfig")
    branches = read("BranchStoreConfig")
    made = []
    for m in maps:
        if not m.get("map_url"):
            continue
        rows = [r for r in squares if r["map"] == m["id"]]
        if not rows:
            sys.exit("map %s has no StreetConfig rows" % m["id"])
        branch = next((r for r in branches if r["sub_id"] == m["id"]), None)
        made.append(write_map(m, rows, branch))
    for name, count in made:
        print("%s: %d squares" % (name, count))


if __name__ == "__main__":
    main()
