#!/usr/bin/env python3
"""Whole-process cost of a run against that of `quarn --help` on the same machine.

usage: process_ratio.py QUARN [INPUT] [ROUNDS]

Runs the host on INPUT (default: the pile in API sand beside this script, api_sand_us.dat,
with 500 pile increments in place of its 100) and with --help, alternately, ROUNDS times
each (default 200), from a scratch folder, and prints the median wall time of each and
their ratio (goal: a run at most 2.5 times `quarn --help`).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The project's goal for the ratio: a run costs at most 2.5 times `quarn --help`.
GOAL_RATIO = 2.5


def wall_time(command, cwd):
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    quarn = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    with tempfile.TemporaryDirectory(prefix="quarn-bench-") as work:
        if len(sys.argv) > 2:
            shutil.copy(sys.argv[2], os.path.join(work, "run.dat"))
        else:
            with open(os.path.join(here, "api_sand_us.dat")) as f:
                text = f.read().replace("NumberPileIncrements\n100\n", "NumberPileIncrements\n500\n")
            with open(os.path.join(work, "run.dat"), "w") as f:
                f.write(text)
        status = subprocess.run([quarn, "run.dat"], cwd=work, capture_output=True, text=True)
        print(status.stdout.strip())
        run, help_ = [], []
        for _ in range(rounds):
            # The previous run's files go first (untimed): replacing a file makes the file
            # system write it back at once, which would time the disk rather than the run.
            for name in ("run.out", "run.plt", "run.msg"):
                os.remove(os.path.join(work, name))
            run.append(wall_time([quarn, "run.dat"], work))
            help_.append(wall_time([quarn, "--help"], work))
    t_run, t_help = statistics.median(run), statistics.median(help_)
    print(f"quarn run.dat   median {t_run * 1e3:8.3f} ms over {rounds} runs")
    print(f"quarn --help    median {t_help * 1e3:8.3f} ms over {rounds} runs")
    print(f"ratio {t_run / t_help:.2f} (goal: at most {GOAL_RATIO})")


if __name__ == "__main__":
    main()
