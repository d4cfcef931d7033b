"""Sums up the logs that tools/battles/run writes: a row per level, a column per seed, and what the curve must meet.

Each cell is the tries that the level took, the length of its last battle and the coins after it: "2 1:41 830"
is a level won at the second try, whose winning battle took 1:41, after which the wallet held 830 coins. A level
that was never won shows "x" after its tries. A timer level, which is won by outlasting its clock, is marked "t".
"""
import pathlib
import sys

folder, first, last, levels = pathlib.Path(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
LONGEST = 300  # Seconds: a battle that nobody ends in five minutes is a dead end.
MOST_TRIES = 3


def timer_level(level):
    return level % 5 == 0 and 10 <= level <= 95


def fights(seed):
    """Per level, its battles in order, as (result, seconds, coins, gems spent, the bunker's lowest health in
    per cent)."""
    found = {}
    for line in (folder / f"seed-{seed}.log").read_text().splitlines():
        if line.startswith("fight "):
            fields = dict(pair.split("=", 1) for pair in line.split()[1:])
            found.setdefault(int(fields["level"]), []).append(
                (fields["result"], float(fields["seconds"]), int(fields["coins"]), int(fields["spent"]),
                 int(fields["bunker"])))
    return found


def clock(seconds):
    return f"{int(seconds) // 60}:{int(seconds) % 60:02}"


seeds = list(range(first, last + 1))
played = {seed: fights(seed) for seed in seeds}
faults = [seed for seed in seeds if (folder / f"seed-{seed}.rc").read_text().strip() != "0"]

print(f"{'level':>5}  " + "".join(f"{'seed ' + str(seed):>16}" for seed in seeds))
for level in range(1, levels + 1):
    cells = []
    for seed in seeds:
        battles = played[seed].get(level, [])
        if not battles:
            cells.append("-")
            continue
        result, seconds, coins, *_ = battles[-1]
        cells.append(f"{len(battles)}{'' if result == 'won' else 'x'} {clock(seconds)} {coins}")
    print(f"{level:>4}{'t' if timer_level(level) else ' '}  " + "".join(f"{cell:>16}" for cell in cells))

problems = []
for seed in seeds:
    battles = [(level, battle) for level in sorted(played[seed]) for battle in played[seed][level]]
    losses = [level for level, (result, *_rest) in battles if result != "won"]
    too_long = [level for level, (result, seconds, *_rest) in battles if result == "left" or seconds > LONGEST]
    tries = {level: len(played[seed][level]) for level in played[seed]}
    reached = max((level for level in played[seed] if played[seed][level][-1][0] == "won"), default=0)
    gems = sum(battle[3] for _level, battle in battles)
    first_loss = losses[0] if losses else "none"
    worst = max(tries.items(), key=lambda item: (item[1], -item[0]), default=(0, 0))
    # How close the swarm came: the battles in which it reached the bunker at all.
    reached_bunker = [level for level, battle in battles if battle[4] < 100]
    print(f"seed {seed}: won up to level {reached}, first loss at {first_loss}, {len(losses)} losses, "
          f"most tries {worst[1]} (level {worst[0]}), battles of more than five minutes or given up: "
          f"{too_long or 'none'}, gems spent {gems}, "
          f"the swarm reached the bunker at {reached_bunker or 'none'}")
    if reached < levels:
        problems.append(f"seed {seed} is stuck at level {reached + 1}")
    if worst[1] > MOST_TRIES:
        problems.append(f"seed {seed} needs {worst[1]} tries at level {worst[0]}")
    if too_long:
        problems.append(f"seed {seed} has battles that nobody ended in five minutes, at {too_long}")
    if levels >= 15 and (not losses or not 8 <= losses[0] <= 15):
        problems.append(f"seed {seed} loses first at level {first_loss}")
problems += [f"seed {seed} ended with a fault (see its log)" for seed in faults]
print("the curve holds" if not problems else "the curve does not hold: " + "; ".join(problems))
sys.exit(1 if problems else 0)
