#!/usr/bin/env python3
"""Compares the output folders of two builds (see run_inputs.sh) file by file.

usage: compare_outputs.py BEFORE AFTER

Run both builds with the same OUT folder of run_inputs.sh (moving the first aside to
BEFORE), since the reports name the folders of their files.

Lines that state a run time or the date and time of the run are left out; every other
line must be byte-identical. Prints each file that differs and its first differing line.
"""
import os
import sys

RUN_TIMES = (b"Runtime in moment-curvature", b"Total runtime for analysis")


def varies(line):
    return any(t in line for t in RUN_TIMES) or (b"Date:  " in line and b"Time:  " in line)


def kept_lines(path):
    with open(path, "rb") as f:
        return [line for line in f.read().split(b"\n") if not varies(line)]


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    before, after = sys.argv[1], sys.argv[2]
    a, b = files_under(before), files_under(after)
    differ = 0
    for name in sorted(a ^ b):
        print(f"only in {'before' if name in a else 'after'}: {name}")
        differ += 1
    for name in sorted(a & b):
        la, lb = kept_lines(os.path.join(before, name)), kept_lines(os.path.join(after, name))
        if la != lb:
            differ += 1
            at = next((i for i, (x, y) in enumerate(zip(la, lb)) if x != y), min(len(la), len(lb)))
            print(f"differs: {name} line {at + 1}")
            print(f"  before: {la[at] if at < len(la) else '<end>'}")
            print(f"  after:  {lb[at] if at < len(lb) else '<end>'}")
    print(f"{len(a & b)} files compared, {differ} differ")
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
