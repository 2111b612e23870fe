#!/usr/bin/env python3
"""Whole-process cost of a run against that of `quarn --help` on the same machine.

usage: process_ratio.py QUARN [INPUT] [ROUNDS]

Runs the host on INPUT (default: the 500-increment API-sand pile beside this script)
and with --help, alternately, ROUNDS times each (default 200), from a scratch folder,
and prints the median wall time of each and their ratio (goal: at most 2).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def wall_time(command, cwd):
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    quarn = os.path.abspath(sys.argv[1])
    here = os.path.dirname(os.path.abspath(__file__))
    source = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "api_sand_500_us.dat")
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    with tempfile.TemporaryDirectory(prefix="quarn-bench-") as work:
        shutil.copy(source, os.path.join(work, "run.dat"))
        status = subprocess.run([quarn, "run.dat"], cwd=work, capture_output=True, text=True)
        print(status.stdout.strip())
        run, help_ = [], []
        for _ in range(rounds):
            # The previous run's files go first (untimed): rewriting a file in place makes the
            # file system write it back at once, which would time the disk rather than the run.
            for name in ("run.out", "run.plt", "run.msg"):
                os.remove(os.path.join(work, name))
            run.append(wall_time([quarn, "run.dat"], work))
            help_.append(wall_time([quarn, "--help"], work))
    t_run, t_help = statistics.median(run), statistics.median(help_)
    print(f"quarn run.dat   median {t_run * 1e3:8.3f} ms over {rounds} runs")
    print(f"quarn --help    median {t_help * 1e3:8.3f} ms over {rounds} runs")
    print(f"ratio {t_run / t_help:.2f} (goal: at most 2)")


if __name__ == "__main__":
    main()
