#!/usr/bin/env python3
"""Whole-process cost of a run against that of `quarn --help` on the same machine.

usage: process_ratio.py QUARN [INPUT] [ROUNDS]

Runs the host on INPUT (default: the pile in API sand beside this script, api_sand_us.dat,
with 500 pile increments in place of its 100) and with --help, alternately, ROUNDS times
each (default 200), from a scratch folder, and prints the median wall time of each and
their ratio (goal: a run at most 2.5 times `quarn --help`). A wrong argument (a host that is
not an executable file, an input that is not a file, ROUNDS not a count) stops it with one
line on the error stream.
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
USAGE = "usage: process_ratio.py QUARN [INPUT] [ROUNDS]"


def arguments():
    """The host, the input (None: the default pile) and the rounds; a wrong one stops the script."""
    if not 2 <= len(sys.argv) <= 4:
        sys.exit(USAGE)
    quarn = os.path.abspath(sys.argv[1])
    if not (os.path.isfile(quarn) and os.access(quarn, os.X_OK)):
        sys.exit(f"process_ratio.py: the host {sys.argv[1]} is not an executable file")
    given = sys.argv[2] if len(sys.argv) > 2 else None
    if given is not None and not os.path.isfile(given):
        sys.exit(f"process_ratio.py: the input {given} is not a file")
    rounds = sys.argv[3] if len(sys.argv) > 3 else "200"
    if not rounds.isdigit() or int(rounds) < 1:
        sys.exit(f"process_ratio.py: ROUNDS is a count of 1 or more, not {rounds}")
    return quarn, given, int(rounds)


def wall_time(command, cwd):
    """Seconds of wall time that command takes in folder cwd."""
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def main():
    quarn, given, rounds = arguments()
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory(prefix="quarn-bench-") as work:
        if given is not None:
            shutil.copy(given, os.path.join(work, "run.dat"))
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
                if os.path.exists(os.path.join(work, name)):
                    os.remove(os.path.join(work, name))
            run.append(wall_time([quarn, "run.dat"], work))
            help_.append(wall_time([quarn, "--help"], work))
    t_run, t_help = statistics.median(run), statistics.median(help_)
    print(f"quarn run.dat   median {t_run * 1e3:8.3f} ms over {rounds} runs")
    print(f"quarn --help    median {t_help * 1e3:8.3f} ms over {rounds} runs")
    print(f"ratio {t_run / t_help:.2f} (goal: at most {GOAL_RATIO})")


if __name__ == "__main__":
    main()
