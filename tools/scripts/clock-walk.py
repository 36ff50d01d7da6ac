#!/usr/bin/env python3
"""Walks the device's clock across midnight, New Year, a year ahead and back, a year back and forward, and
2038-01-19 03:14:07 UTC and back, with every timed feature running, and checks what each walk leaves behind.

  clock-walk.py BIN_DIR SAVE [--seed N] [--walks NAME,...] [--modes "during play,across kills"] [--keep DIR]

SAVE is a data folder in which the timers run: dice refilling on the street, the market's board waiting or its power
coming back, staff in the branch stores, commissions, offers. It is copied, not changed. Every walk is played twice
on a fresh copy: once during play (the `clock` step, as a player sets the date while the game runs, and a restart at
each moment) and once across kills (the game started at each moment and killed with SIGKILL at a random frame).

After every start: no fault, no hang (each run has a time limit), nothing unpaid, the dice and the power within their
caps (or what they held), and the save's books changed only by what time moves (save-ledger.py: nothing paid twice or
lost). At the end the clock is set true again and the game left running for longer than the dice's, the power's and
the branch stores' intervals, and the market opened (its power comes back as it shows): each must have moved on, or be
at its cap, or a countdown stood still.
"""

import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta, timezone

SCRIPTS = os.path.dirname(os.path.realpath(__file__))
TRUE = datetime(2026, 1, 6, 3, 0, tzinfo=timezone.utc)  # 11:00 of the game's day
DICE_CAP, POWER_CAP = 30, 30
LONGEST = 700  # game seconds: past the dice's 600, the power's 300 and the branch stores' 60
RUN_LIMIT = 600  # wall seconds for any one run

# Each walk: the moments, in order, with the seconds played at each; the clock comes back to the true time after.
MIDNIGHT = datetime(2026, 1, 6, 15, 59, 0, tzinfo=timezone.utc)  # the game's days begin at 16:00 UTC
NEW_YEAR = datetime(2026, 12, 31, 15, 59, 0, tzinfo=timezone.utc)
LAST_32_BIT = datetime(2038, 1, 19, 3, 14, 7, tzinfo=timezone.utc)
WALKS = {
    "midnight": [(MIDNIGHT, 120)],
    "new-year": [(NEW_YEAR, 120)],
    "year-ahead-and-back": [(TRUE + timedelta(days=365), 120), (TRUE + timedelta(minutes=5), 60)],
    "year-back-and-forward": [(TRUE - timedelta(days=365), 120), (TRUE + timedelta(minutes=5), 60)],
    "2038-and-back": [(LAST_32_BIT - timedelta(seconds=60), 120), (TRUE + timedelta(minutes=5), 60)],
}


def stamp(moment):
    return moment.strftime("%Y-%m-%dT%H:%M:%SZ")


class Walker:
    def __init__(self, bin_dir, work, seed, keep=None):
        self.keep = keep
        self.bin = os.path.join(bin_dir, "bistro-play")
        self.work = work
        self.random = random.Random(seed)
        self.seed = seed
        self.faults = []

    def play(self, data, clock, script, kill_after=None):
        """Runs a script; returns its state lines, or None when it was killed."""
        path = os.path.join(self.work, "walk.play")
        with open(path, "w") as out:
            out.write(script)
        command = [self.bin, "--seed", str(self.seed), "--data", data, "--clock", stamp(clock), path]
        process = subprocess.Popen(command, cwd=self.work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            output, _ = process.communicate(timeout=kill_after if kill_after is not None else RUN_LIMIT)
        except subprocess.TimeoutExpired:
            process.kill()
            output, _ = process.communicate()
            if kill_after is None:
                raise RuntimeError(f"hung at {stamp(clock)}: {output[-600:]}")
            return None
        if process.returncode != 0:
            raise RuntimeError(f"failed at {stamp(clock)} (exit {process.returncode}): {output[-1200:]}")
        return [json.loads(line) for line in output.splitlines() if line.startswith("{")]

    def ledger(self, data):
        return subprocess.run([sys.executable, os.path.join(SCRIPTS, "save-ledger.py"), "read", data], check=True,
                              capture_output=True, text=True).stdout

    def checked_start(self, data, clock, what, before_state=None):
        """A start that buys and claims nothing: its state, with the books compared before and after it."""
        before = os.path.join(self.work, "before.json")
        after = os.path.join(self.work, "after.json")
        with open(before, "w") as out:
            out.write(self.ledger(data))
        states = self.play(data, clock, "gone Launcher 60\nexpect unpaid == 0\nexpect unowned == 0\nstate\n")
        with open(after, "w") as out:
            out.write(self.ledger(data))
        self.check_refills(before, after, f"{what}, the start at {stamp(clock)}")
        diff = subprocess.run([sys.executable, os.path.join(SCRIPTS, "save-ledger.py"), "diff", before, after],
                              capture_output=True, text=True)
        if diff.returncode != 0:
            self.faults.append(f"{what}: the start at {stamp(clock)} changed the books beyond time:\n{diff.stdout}")
            if self.keep:
                kept = os.path.join(self.keep, f"books-{len(self.faults)}")
                os.makedirs(kept, exist_ok=True)
                shutil.copy(before, kept)
                shutil.copy(after, kept)
        state = states[-1]
        self.check_balances(state, what)
        return state

    def check_refills(self, before, after, what):
        """A start refills the dice and the power up to their caps, never past them (rewards may hold more)."""
        readings = [json.load(open(name)) for name in (before, after)]
        for name, item, cap in (("dice", 6, DICE_CAP), ("power", 4, POWER_CAP)):
            held, now = (reading.get(f"SerializationGameData_/propsDatas/#{item}/num", 0) for reading in readings)
            if now > max(cap, held):
                self.faults.append(f"{what}: {name} {held} -> {now}, past the cap {cap}")

    def check_balances(self, state, what):
        if state["gold"] < 0 or state["diamonds"] < 0:
            self.faults.append(f"{what}: a balance below nothing: {state}")

    def during_play(self, data, walk):
        """One run: the clock set at each moment while the game runs, a restart there, and play."""
        lines = ["gone Launcher 60", "state"]
        for moment, seconds in walk:
            lines += [f"clock {stamp(moment)}", f"wait {seconds // 2}", "state", "restart", "gone Launcher 60",
                      f"wait {seconds - seconds // 2}", "expect unpaid == 0", "expect unowned == 0", "state"]
        lines += [f"clock {stamp(walk[-1][0] + timedelta(seconds=walk[-1][1]))}", "state"]
        states = self.play(data, TRUE, "\n".join(lines) + "\n")
        for index, state in enumerate(states):
            self.check_balances(state, f"during play, reading {index}")
            for key, cap in (("dice", DICE_CAP), ("power", POWER_CAP)):
                if index > 0 and state[key] > max(cap, states[index - 1][key]):
                    self.faults.append(f"during play, reading {index}: {key} {states[index - 1][key]} -> "
                                       f"{state[key]}, past the cap {cap}")
        return states[0]

    def across_kills(self, data, walk):
        """The game started at each moment and killed at a random frame, then started cleanly there."""
        first = None
        for moment, seconds in walk:
            self.play(data, moment, f"gone Launcher 60\nautoplay {max(1, seconds // 60)}\n",
                      kill_after=self.random.uniform(0.2, 4.0))
            state = self.checked_start(data, moment + timedelta(seconds=seconds), f"across kills, {stamp(moment)}")
            first = first or state
        return first

    def true_again(self, data, name, clock):
        """The clock true again: autoplay spends a while (dice, power, the branch stores' cash), and then the dice,
        the power and the branch stores move on within their intervals."""
        start = self.checked_start(data, clock, f"{name}, true again")
        states = self.play(data, clock + timedelta(seconds=5),
                           f"gone Launcher 60\nautoplay 3\nsettle\nstate\nwait {LONGEST}\nshow MarketPanel\nwait 2\n"
                           "state\n")
        early, late = states[0], states[-1]
        for key, cap in (("dice", DICE_CAP), ("power", POWER_CAP)):
            if early[key] < cap and late[key] <= early[key]:
                self.faults.append(f"{name}: {key} stood at {early[key]} for {LONGEST} s with the clock true")
        if early["branch_staff"] > 0 and not early["branch_full"] and late["branch_cash"] <= early["branch_cash"]:
            self.faults.append(f"{name}: the branch stores earned nothing in {LONGEST} s with the clock true "
                               f"({early['branch_cash']} -> {late['branch_cash']})")
        return start, early, late


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin_dir")
    parser.add_argument("save")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--walks", default=",".join(WALKS))
    parser.add_argument("--modes", default="during play,across kills")
    parser.add_argument("--keep")
    options = parser.parse_args()

    work = tempfile.mkdtemp(prefix="clock-walk-")
    walker = Walker(os.path.realpath(options.bin_dir), work, options.seed, options.keep)
    try:
        for name in options.walks.split(","):
            walk = WALKS[name]
            after = walk[-1][0] + timedelta(seconds=walk[-1][1] + 60)
            true_time = max(TRUE + timedelta(hours=1), after if after.year < 2030 else TRUE + timedelta(hours=1))
            for mode in options.modes.split(","):
                data = os.path.join(work, "data")
                shutil.rmtree(data, ignore_errors=True)
                shutil.copytree(options.save, data)
                faults = len(walker.faults)
                try:
                    first = (walker.during_play if mode == "during play" else walker.across_kills)(data, walk)
                    start, early, late = walker.true_again(data, f"{name} {mode}", true_time)
                    print(f"{name:22} {mode:13} dice {first['dice']} -> {early['dice']} -> {late['dice']}, "
                          f"power {first['power']} -> {early['power']} -> {late['power']}, "
                          f"branch cash {first['branch_cash']} -> {early['branch_cash']} -> {late['branch_cash']}, "
                          f"diamonds {first['diamonds']} -> {late['diamonds']}: "
                          f"{'ok' if len(walker.faults) == faults else 'FAULTS'}", flush=True)
                except RuntimeError as error:
                    walker.faults.append(f"{name} {mode}: {error}")
                    print(f"{name:22} {mode:13} FAILED", flush=True)
                if options.keep and len(walker.faults) > faults:
                    shutil.copytree(data, os.path.join(options.keep, f"{name}-{mode.replace(' ', '-')}"))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for fault in walker.faults:
        print("FAULT", fault)
    sys.exit(1 if walker.faults else 0)


if __name__ == "__main__":
    main()
