"""Sums up the match logs that tools/matches/run writes: one line per seed, and the totals."""
import pathlib
import re
import sys

kind, folder, first, last = sys.argv[1], pathlib.Path(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
names = {"watch": {"0": "hard", "1": "easy"}, "idle-hard": {"0": "player", "1": "hard"},
         "raid-hard": {"0": "player", "1": "hard"}}.get(
    kind, {"0": "player", "1": "easy"})


def fields(line):
    return dict(pair.split("=", 1) for pair in line.split(" ") if "=" in pair)


def number(record, key):
    return int(record.get(key, "0") or 0)


print(f"{'seed':>4} {'end':>6} {'winner':>7} {'faults':>6} {'ledger':>6}   "
      "per faction: gathered ore/crystal, after a field ran out, trained, built, repaired, upgraded, "
      "most centres at once, blows struck in the enemy's base and at home, minutes with no free population")
wins, problems = {}, 0
for seed in range(first, last + 1):
    log = (folder / f"seed-{seed}.log").read_text()
    rc = (folder / f"seed-{seed}.rc").read_text().strip()
    # The newcomer's opening takes its first two minutes; the others count from the start.
    minute, end, winner, ledger_ok, records, full = 2 if kind == "newcomer" else 0, "-", "-", True, {}, {}
    for line in log.splitlines():
        if line.startswith("match = "):
            minute += 1
            state, _, active = line[len("match = "):].partition(" ")
            if end == "-" and (state in ("won", "lost") or (kind == "watch" and "," not in active)):
                end, winner = f"{minute}m", {"won": "player", "lost": names["1"]}.get(state, active)
        elif line.startswith("ledger = ") and line != "ledger = 0":
            ledger_ok = False
        elif m := re.match(r"record:(\d) = (.*)", line):
            records[m.group(1)] = fields(m.group(2))
            # A minute at which it had no room for one more unit, while it was still in the match.
            amount, _, capacity = records[m.group(1)].get("stock:population", "0/1").partition("/")
            if end == "-" and records[m.group(1)].get("state") == "active" and int(amount) >= int(capacity.split("-")[0]):
                full[m.group(1)] = full.get(m.group(1), 0) + 1
    faults = "none" if rc == "0" else f"rc {rc}"
    problems += (rc != "0") + (not ledger_ok)
    wins[winner] = wins.get(winner, 0) + 1
    summary = []
    for faction, name in names.items():
        r = records.get(faction, {})
        after = number(r, "afterEmptied:ore") + number(r, "afterEmptied:crystal")
        missing = [what for what, done in (
            ("ore", number(r, "gathered:ore")), ("crystal", number(r, "gathered:crystal")), ("moved on", after),
            ("trained", number(r, "trained")), ("built", number(r, "built")),
            ("repaired", number(r, "repaired") or not number(r, "hitAtHome")),
            ("upgraded", number(r, "upgraded")), ("centre", number(r, "mostCentres") > 1),
            ("attacked", number(r, "attacked")), ("defended", number(r, "defended") or not number(r, "hitAtHome")))
            if not done]
        summary.append(
            f"{name}: {number(r, 'gathered:ore')}/{number(r, 'gathered:crystal')} +{after} "
            f"t{number(r, 'trained')} b{number(r, 'built')} r{number(r, 'repaired')} u{number(r, 'upgraded')} "
            f"c{number(r, 'mostCentres')} a{number(r, 'attacked')} d{number(r, 'defended')} "
            f"full {full.get(faction, 0)}m" + (f" (not: {', '.join(missing)})" if missing else ""))
    print(f"{seed:>4} {end:>6} {winner:>7} {faults:>6} {'ok' if ledger_ok else 'BAD':>6}   " + "; ".join(summary))
print("winners:", ", ".join(f"{name} {count}" for name, count in sorted(wins.items())),
      "| runs with a fault or a bad ledger:", problems)
