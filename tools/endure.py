#!/usr/bin/env python3
"""Long runs of the real game, for faults that only time finds.

  tools/endure.py [--build DIR] monkey [--minutes M] [--seeds N] [--scene NAME:MINUTES ...] [--jobs J]
      Random play on many seeds, best under the sanitizers (build/sanitize, the default). After each round
      of random play the player must find the way back to the scene's menu, and no stored balance may be
      negative; a fault, a leak or a sanitizer's report fails the run.
  tools/endure.py [--build DIR] kill [--rounds N] [--play battle|queue|coins|shop|store|offers ...]
      Kills the game at random moments of battles and purchases, and checks that it starts again with
      balances that agree with what was bought, that every purchase paid through the store is granted
      once, at the latest at the next start, and that so are the coins of troops paid for and not fielded.

Game time is stepped as fast as the machine allows, not at the wall clock's pace. The figures are printed.
tests/tools/disk_test.py plays on a full disk and on a read-only one."""

import argparse
import concurrent.futures
import os
import pathlib
import random
import shlex
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Where each scene's player must always be able to return to, within the seconds given.
# Leaving a match leads to a menu; in a match, its pause leads out.
MENUS = {"game": "BattleButton", "tutorial": "BattleButton", "skirmish": "Pause SingleplayerButton BattleButton",
         "main_menu": "SingleplayerButton Pause"}
LANDSCAPE = {"skirmish", "main_menu"}
LEAVE_SECONDS = 60
SANITIZERS = {"UBSAN_OPTIONS": "print_stacktrace=1"}  # As ./check --sanitize runs them.


def drive_command(build):
    """The driver of that build, after the emulator that WARLOOM_EMULATOR names for a cross-build."""
    path = pathlib.Path(build, "bin", "warloom-drive")
    if not path.exists():
        sys.exit(f"{path} is missing: build the target warloom-drive first")
    return [*shlex.split(os.environ.get("WARLOOM_EMULATOR", "")), str(path)]


def drive(build, script, *options, timeout=None):
    return subprocess.run([*drive_command(build), *options, "-"], input=script, capture_output=True, text=True,
                          timeout=timeout, env=os.environ | SANITIZERS)


def monkey_script(scene, minutes, round_seconds):
    """A round at a time: random play, then back to the menu, then the balances. Random play soon leaves a
    match for the game's menu, so the other scenes start again at each round, on the same data."""
    rounds = max(1, round(minutes * 60 / round_seconds))
    lines = ["start", "wait 1", f"repeat {rounds}"] + (["restart", "wait 1"] if scene != "game" else [])
    lines += [f"monkey {round_seconds}", f"leave {LEAVE_SECONDS} {MENUS[scene]}", "expect negative:CURRENCY_ == 0"]
    lines += ["end"]
    return "\n".join(lines) + "\n"


def run_monkey(build, scene, seed, minutes, round_seconds):
    started = time.monotonic()
    options = ["--scene", scene, "--seed", str(seed)] + (["--size", "1920x1080"] if scene in LANDSCAPE else [])
    result = drive(build, monkey_script(scene, minutes, round_seconds), *options)
    return scene, seed, minutes, time.monotonic() - started, result


def monkey(arguments):
    runs = [("game", seed, arguments.minutes) for seed in range(1, arguments.seeds + 1)]
    for named in arguments.scene:
        scene, _, minutes = named.partition(":")
        if scene not in MENUS:
            sys.exit(f"unknown scene '{scene}'; known: {', '.join(MENUS)}")
        runs += [(scene, seed, float(minutes or 10)) for seed in range(1, arguments.scene_seeds + 1)]
    failed = 0
    game_minutes = 0
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        played = pool.map(lambda run: run_monkey(arguments.build, *run, arguments.round), runs)
        for scene, seed, minutes, seconds, result in played:
            game_minutes += minutes
            verdict = "ok" if result.returncode == 0 else f"FAILED ({result.returncode})"
            print(f"{scene:10} seed {seed:3}: {minutes:5g} game minutes in {seconds:7.1f} s, "
                  f"{minutes * 60 / seconds:5.1f} times the wall clock: {verdict}", flush=True)
            if result.returncode != 0:
                failed += 1
                print("    " + "\n    ".join(result.stderr.strip().splitlines()[-40:]), flush=True)
    elapsed = time.monotonic() - started
    print(f"{len(runs)} runs, {game_minutes:g} game minutes in {elapsed / 60:.1f} wall minutes "
          f"with {arguments.jobs} at a time; {failed} failed")
    return 1 if failed else 0


# A round plays one of these over and over until it is killed; the data folder is kept from round to round.
COIN_ROW = "Coins500"
STORE_ROW = "Gems100"  # Bought with money, and granted a frame after the sheet is answered.
PLAYS = {
    "battle": ["tap BattleButton", "monkey 20", "leave 60 BattleButton"],
    # Troops paid for and queued, a few fielded, the rest given back by the exit.
    "queue": ["tap BattleButton", "wait 1", "repeat 4", "tap SpawnSoldier", "end", "tap SpawnFlamer", "wait 3",
              "tap ExitButton", "wait 0.5", "tap LeaveButton", "until visible:ResultOkButton == 1 10",
              "tap ResultOkButton", "wait 1"],
    # Nothing but the row pays or brings coins here.
    "coins": ["tap Wallet/Safe/Coins", "wait 2", "repeat 20", f"tap {COIN_ROW}/Price", "wait 1",
              "tap RewardOkButton", "wait 0.7", "end", "tap ShopPopup/Tween/CloseButton", "wait 1"],
    "shop": ["tap ShopButton", "monkey 20", "leave 60 BattleButton"],
    # Nothing but the store row brings gems here. The gem rows follow the sets, where the gem counter opens the shop.
    "store": ["tap Wallet/Safe/Gems", "wait 2", "repeat 20",
              f"tap {STORE_ROW}/Price", "wait 0.5", "tap StoreBuyButton", "wait 1", "tap RewardOkButton", "wait 0.7",
              "end", "tap ShopPopup/Tween/CloseButton", "wait 1"],
    # The two chained offers bought through the store, each once it is on: the clock moves past the four hours that
    # one waits after the other was bought, and an offer that the clock ended leaves its successor on a frame later.
    # Nothing else brings gems or coins here. What arrived is shown and collected. Ten minutes go by between two, so
    # that a round buys a few.
    "offers": ["clock 14401", "wait 1", "call /Economy OffersController.ActivateOffers", "wait 1", "tap OfferButton", "wait 1",
               "tap Buy", "wait 0.5", "tap StoreBuyButton", "wait 1", "tap ShopSetRewardPopup/Window/Body/OkButton", "wait 600"],
}
# Offers are for players past the first level, and below the energy that the coin rounds are given. The queue's
# rounds never run short of coins.
BEFORE = {"offers": ["pref PLAYER_LEVEL 2", "pref CURRENCY_Energy 0"], "queue": ["pref CURRENCY_Coin 1000000"]}
# Each start's clock begins at the same moment, so a round of offers begins a month after the one before: the
# offers' stored times then lie in the past, as they would for a player.
ROUND_SECONDS = {"offers": 30 * 24 * 3600}
OFFER_ROWS = [(500, 10_000), (1200, 25_000)]  # The gems and coins of the two offers, whatever their price.
GEMS = 100_000_000  # Enough for every coin round.
QUEUED = "BATTLE_QUEUED_COINS"  # The coins of troops paid for and not yet fielded.


def stored(folder):
    """The stored preferences, read as another program would after the game was killed."""
    with sqlite3.connect(f"file:{folder}/preferences.sqlite?mode=ro", uri=True) as database:
        return dict(database.execute("SELECT key, value FROM preferences"))


def restart_after_kill(build, folder):
    """What is wrong when the game starts again: it does not, it finds its store damaged, or a debt."""
    result = drive(build, "start\nwait 2\nexpect negative:CURRENCY_ == 0\nleave 60 BattleButton\n",
                   "--data-dir", folder, timeout=600)
    problems = [] if result.returncode == 0 else [f"it did not start again: {result.stderr.strip()}"]
    if "damaged" in result.stderr:
        problems.append("the store was found damaged")
    return problems


def pending(values):
    """The store's purchases that were paid for and not yet granted."""
    return sum(key.startswith("SANDBOX_PENDING_") for key in values)


def offers_given(gems, coins):
    """How many offers bring those gems and coins, or -1 when no mix of them does."""
    (gems1, coins1), (gems2, coins2) = OFFER_ROWS
    for second in range(max(0, gems) // gems2 + 1):
        first, rest = divmod(gems - second * gems2, gems1)
        if not rest and first * coins1 + second * coins2 == coins:
            return first + second
    return -1


def coin_row(build, folder):
    """The price in gems and the coins of the shop row that the coin rounds buy."""
    script = [f"pref CURRENCY_Gem {GEMS}", "pref CURRENCY_Coin 0", "pref CURRENCY_Energy 1000", "start",
              "tap Wallet/Safe/Coins", "wait 2", f"print text:{COIN_ROW}/Price", f"print text:{COIN_ROW}/Title",
              f"print text:{STORE_ROW}/FirstPurchase/ValueText"]
    result = drive(build, "\n".join(script) + "\n", "--data-dir", folder)
    if result.returncode != 0:
        sys.exit(result.stderr)
    return [int("".join(filter(str.isdigit, line.split(" = ")[1]))) for line in result.stdout.splitlines()]


def kill(arguments):
    random_source = random.Random(arguments.seed)
    folder = tempfile.mkdtemp(prefix="endure-kill-")
    price, amount, store_gems = coin_row(arguments.build, folder)
    failed = 0
    purchases = 0
    store_purchases = 0
    granted = {"once": 0, "twice": 0, "never": 0}  # The store's purchases, by how often their grant came.
    caught = 0  # Kills between a payment and its grant.
    queued = 0  # Kills with troops paid for and not yet fielded.
    for round_number in range(1, arguments.rounds + 1):
        play = random_source.choice(sorted(arguments.play or PLAYS))
        before = stored(folder)
        game = subprocess.Popen([*drive_command(arguments.build), "--data-dir", folder, "--seed", str(round_number),
                                 "-"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, env=os.environ | SANITIZERS)
        later = [f"clock {round_number * ROUND_SECONDS[play]}"] if play in ROUND_SECONDS else []
        game.stdin.write("\n".join([*BEFORE.get(play, []), "start", *later, "repeat 1000", *PLAYS[play], "end"]) + "\n")
        game.stdin.close()
        moment = random_source.uniform(0.5, arguments.longest)
        try:
            game.wait(moment)
            problems = [f"the play ended by itself: {game.stderr.read().strip()}"]
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            problems = []
        after = stored(folder)
        caught += bool(pending(after))
        if play == "coins":
            # Gems pay for whole rows only, and every row paid for brings its coins.
            paid = before.get("CURRENCY_Gem", 0) - after.get("CURRENCY_Gem", 0)
            bought = after.get("CURRENCY_Coin", 0) - before.get("CURRENCY_Coin", 0)
            purchases += paid // price
            if paid < 0 or paid % price or bought != paid // price * amount:
                problems.append(f"{paid} gems were paid, and {bought} coins came")
        if not game.returncode or game.returncode == -9:
            problems += restart_after_kill(arguments.build, folder)
        started = stored(folder)
        if play in ("battle", "queue") and not pending(after) and not problems:
            # What the spawn buttons held comes back at the next start, and only then.
            owed = after.get(QUEUED, 0)
            repaid = started.get("CURRENCY_Coin", 0) - after.get("CURRENCY_Coin", 0)
            queued += owed > 0
            if QUEUED in started or repaid != owed:
                problems.append(f"{owed} coins were queued, and {repaid} came back")
            elif owed:
                problems += restart_after_kill(arguments.build, folder)
                if (again := stored(folder).get("CURRENCY_Coin", 0) - started.get("CURRENCY_Coin", 0)) != 0:
                    problems.append(f"{again} coins more came back at a second start")
        if pending(started):
            problems.append(f"{pending(started)} paid purchases were still not granted after a start")
        if play in ("store", "offers"):
            # Every purchase paid for is granted once, at the latest at the next start.
            paid = started.get("SANDBOX_TRANSACTIONS", 0) - before.get("SANDBOX_TRANSACTIONS", 0)
            gems = started.get("CURRENCY_Gem", 0) - before.get("CURRENCY_Gem", 0)
            coins = started.get("CURRENCY_Coin", 0) - before.get("CURRENCY_Coin", 0)
            given = gems // store_gems if play == "store" else offers_given(gems, coins)
            store_purchases += paid
            counted = max(0, given)
            granted["once"] += min(paid, counted)
            granted["twice"] += max(0, counted - paid)
            granted["never"] += max(0, paid - counted)
            if play == "store" and gems != paid * store_gems or play == "offers" and given != paid:
                problems.append(f"{paid} store purchases were paid, and {gems} gems and {coins} coins came")
        failed += bool(problems)
        print(f"round {round_number:3}: {play:6} killed after {moment:4.1f} s; gems {after.get('CURRENCY_Gem')}, "
              f"coins {after.get('CURRENCY_Coin')}: {'; '.join(problems) or 'ok'}", flush=True)
    print(f"{arguments.rounds} rounds, {purchases} coin purchases, {store_purchases} store purchases "
          f"({granted['once']} granted once, {granted['twice']} granted twice, {granted['never']} never granted), "
          f"{caught} kills between a payment and its grant, {queued} with troops queued; {failed} failed")
    if failed:
        print(f"The data folder is kept: {folder}")
        return 1
    shutil.rmtree(folder)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=str(ROOT / "build" / "sanitize"), help="the build folder")
    commands = parser.add_subparsers(dest="command", required=True)
    monkey_command = commands.add_parser("monkey")
    monkey_command.add_argument("--minutes", type=float, default=30, help="game minutes for each seed of `game`")
    monkey_command.add_argument("--round", type=float, default=60, help="game seconds between two ways back")
    monkey_command.add_argument("--seeds", type=int, default=20)
    monkey_command.add_argument("--scene", action="append", default=[],
                                help="another scene and its game minutes, such as tutorial:10")
    monkey_command.add_argument("--scene-seeds", type=int, default=1, help="seeds for each other scene")
    monkey_command.add_argument("--jobs", type=int, default=3)
    kill_command = commands.add_parser("kill")
    kill_command.add_argument("--rounds", type=int, default=100)
    kill_command.add_argument("--longest", type=float, default=12, help="the latest moment to kill, in seconds")
    kill_command.add_argument("--seed", type=int, default=1)
    kill_command.add_argument("--play", action="append", choices=sorted(PLAYS),
                              help="what the rounds play, chosen at random (by default all of them)")
    arguments = parser.parse_args()
    return {"monkey": monkey, "kill": kill}[arguments.command](arguments)


if __name__ == "__main__":
    sys.exit(main())
