#!/usr/bin/env python3
"""Mesh error of the difference equations, as a Markdown table (a manual check, not a test).

The error is measured on the smallest axial thrust that runtime error 56 (status 256)
refuses, for tests/data/pile/elastic_subgrade_pipe_si.dat without its head shear (a 273 mm by
9.3 mm elastic steel pipe, 20 m long, free head, in an elastic subgrade) at 40 and at 100
pile increments, against the same file at 500; the pile without soil, its head held in
deflection and slope, is measured against Euler's load pi^2 EI / 4 L^2 at 500 increments
too. The rows:
  - no soil (k = 0), head condition type 5 with deflection and slope 0, free tip;
  - k = 2,000, 200,000, 2,000,000 and 20,000,000 kN/m^3 from the head;
  - 10 m standing free over k = 2,000 or 2,000,000 kN/m^3, the ground surface on a node;
  - the same with the ground surface at depths that lie between two nodes at 40, 100 and 500
    increments (10.05 to 10.35 m, 10.20 m left out: a node at 100 increments).
Each variant's input is the file with the head shear removed, the soil layer's top depth and
modulus and NumberPileIncrements set, written to a temporary folder. The thrust is bisected
with the host (status 256: refused; status 0 or a warning status: a normal end) to a relative
precision of 1E-7; any other status stops the script with a line that names it.

What is measured is the host's verdict. A case without head shear is judged under a notional
head shear of 0.2 % of the thrust, and just below the buckling load of its difference
equations that shear bends the pile past a slope of 1 radian, which error 56 refuses too: in
every row but the Euler one the refusals start a little below the buckling load, nearly
alike at 40, 100 and 500 increments, so that their ratios change in the third digit at most.
A ground surface at 10 m is a node at every mesh, and the host takes that node as in the
soil. The Euler row holds the head in deflection and slope (no notional shear); at 500
increments the verdict near its buckling load turns back and forth over a few parts in a
million, the rounding of the solver's arithmetic, so the errors are given to two significant
digits but none finer than 0.001 %.

The table goes to the output stream, under a line that gives the command. The host is
build/quarn of the source tree unless --host names another; a wrong argument stops the script
with one line on the error stream. For example, from the top of the source tree:
    tests/sweep/mesh_error.py --jobs 3
"""

import argparse
import math
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

SOURCE = os.path.join('tests', 'data', 'pile', 'elastic_subgrade_pipe_si.dat')
REFERENCE, MESHES = 500, (40, 100)
PRECISION = 1e-7    # relative bracket of the smallest refused thrust
TIMEOUT = 120       # seconds a run may take
BRACKET_STEPS = 40  # halvings or doublings of the first thrust that may bracket the refused one
BUCKLED = 256       # status of runtime error 56

# The file's pile: E 200,000,000 kPa, I 67,052,204 mm^4, width 0.273 m, 20 m long.
EI = 2.0e8 * 67052204.0e-12   # kN-m^2
WIDTH, LENGTH = 0.273, 20.0   # m
EULER = math.pi ** 2 * EI / (4.0 * LENGTH ** 2)

FREE_LENGTH = 10.0
BETWEEN_NODES = (10.05, 10.10, 10.15, 10.25, 10.30, 10.35)


class Host_Failure(Exception):
    """A reason to stop: a run that ended neither normally nor with runtime error 56 or gave no
    status, or a source file without a line the variants set."""


def characteristic_length(k):
    """lambda = (4 EI / (k b))^(1/4) of subgrade modulus k (m)."""
    return (4.0 * EI / (k * WIDTH)) ** 0.25


def substituted(text, pattern, replacement):
    """Text with the one match of pattern replaced; a source that does not match once stops the script."""
    new, count = re.subn(pattern, replacement, text, flags=re.MULTILINE)
    if count != 1:
        raise Host_Failure('%s has not exactly one line %s' % (SOURCE, pattern))
    return new


def variant(source, increments, k, top, head_type, thrust):
    """The source file with its soil from depth top of modulus k, its increments, and one load
    case of the head type with no shear, moment, deflection or slope under the thrust."""
    text = substituted(source, r'^(NumberPileIncrements\n)\d+$', r'\g<1>%d' % increments)
    text = substituted(text, r'^(SOIL LAYERS\n1\n16 )\S+ (\S+\n)\S+ \S+\n(\S+) \S+$',
                       r'\g<1>%r \g<2>0.0 %r\n\g<3> %r' % (top, k, k))
    return substituted(text, r'^(LOADING\n1\n1 )1 \S+ \S+ \S+ 1$', r'\g<1>%d 0.0 0.0 %r 1' % (head_type, thrust))


def refused(host, folder, text):
    """True when the host refuses the input text with runtime error 56, False when it ends
    normally; any other end raises Host_Failure."""
    with open(os.path.join(folder, 'run.dat'), 'w') as f:
        f.write(text)
    try:
        done = subprocess.run([host, 'run.dat'], cwd=folder, capture_output=True, text=True, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Host_Failure('a run timed out after %d s' % TIMEOUT)
    m = re.search(r'^status (-?\d+):', done.stdout, re.MULTILINE)
    if not m:
        raise Host_Failure('a run gave no status (exit %d): %s' % (done.returncode, done.stderr.strip()))
    status = int(m.group(1))
    if status > 0 and status != BUCKLED:
        raise Host_Failure('a run ended with status %d: %s' % (status, done.stdout.strip()))
    return status == BUCKLED


def smallest_refused(host, work, source, case):
    """The smallest thrust the host refuses for case (increments, k, ground depth, head type), by
    bisection from a bracket found by halving or doubling Euler's load of the bare pile."""
    folder = tempfile.mkdtemp(dir=work)
    def judge(thrust):
        try:
            return refused(host, folder, variant(source, *case, thrust))
        except Host_Failure as failure:
            raise Host_Failure('%s (%d increments, k %g, ground %g m, head type %d, thrust %r kN)'
                               % ((failure,) + case + (thrust,)))
    factor = 0.5 if judge(EULER) else 2.0
    stable, buckled = (0.5 * EULER, EULER) if factor < 1.0 else (EULER, 2.0 * EULER)
    for _ in range(BRACKET_STEPS):
        if judge(stable if factor < 1.0 else buckled) != (factor < 1.0):
            break
        stable, buckled = stable * factor, buckled * factor
    else:
        raise Host_Failure('no bracket of the refused thrust within %g times Euler\'s load of the bare pile (%s)'
                           % (2.0 ** BRACKET_STEPS, case))
    while buckled - stable > PRECISION * buckled:
        middle = 0.5 * (stable + buckled)
        if judge(middle):
            buckled = middle
        else:
            stable = middle
    return buckled


def percent(x):
    """Signed percentage x to two significant digits, none finer than 0.001 %."""
    decimals = min(3, max(0, 1 - math.floor(math.log10(abs(x))))) if x else 3
    text = '%+.*f' % (decimals, x)
    return text if float(text) != 0.0 else '%.3f' % 0.0


def spread(errors):
    """The errors as a signed percentage, or the range they cover."""
    low, high = percent(min(errors)), percent(max(errors))
    return (low if low == high else '%s to %s' % (low, high)) + ' %'


def depths(values):
    """Depths in metres as the table names them."""
    names = ['%.2f' % v for v in values]
    return names[0] if len(names) == 1 else ', '.join(names[:-1]) + ' and ' + names[-1]


def rows():
    """The rows: their text and their cases (k, ground depth, head type), the Euler row first."""
    def k_text(k):
        return '{:,.0f}'.format(k)
    subgrade = [(2.0e3, 'soft'), (2.0e5, 'stiff'), (2.0e6, 'very stiff'), (2.0e7, 'rock taken as a subgrade')]
    free = (2.0e3, 2.0e6)
    table = [('no soil, head deflection and slope held (head condition type 5), free tip: against Euler\'s '
              'π²EI/4L² (%.2f kN)' % EULER, [(0.0, 0.0, 5)])]
    for i, (k, name) in enumerate(subgrade):
        table.append(('k %s kN/m³%s (%s; λ = %.2f m)' % (k_text(k), ' from the head' if i == 0 else '', name,
                                                       characteristic_length(k)), [(k, 0.0, 1)]))
    table.append(('%g m standing free over k %s kN/m³, the ground surface on a node (%g m)'
                  % (FREE_LENGTH, ' or '.join(k_text(k) for k in free), FREE_LENGTH),
                  [(k, FREE_LENGTH, 1) for k in free]))
    table.append(('the same with the ground surface between two nodes (%s m)' % depths(BETWEEN_NODES),
                  [(k, top, 1) for k in free for top in BETWEEN_NODES]))
    return table


def main():
    """Parses the options, bisects every case, a few at a time, and prints the table."""
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.error = lambda message: sys.exit('mesh_error.py: ' + message)  # one line, without the usage
    p.add_argument('--host', default=os.path.join(root, 'build', 'quarn'),
                   help='the quarn host to run (default: build/quarn of the source tree)')
    p.add_argument('--jobs', type=int, default=3, help='runs at a time (default 3)')
    args = p.parse_args()
    if args.jobs < 1:
        p.error('argument --jobs: a count of 1 or more, not %d' % args.jobs)
    host = os.path.abspath(args.host)
    if not (os.path.isfile(host) and os.access(host, os.X_OK)):
        p.error('the host %s is not an executable file' % host)
    with open(os.path.join(root, SOURCE)) as f:
        source = f.read()
    table = rows()
    cases = sorted({(n,) + case for _, row in table for case in row for n in MESHES + (REFERENCE,)})
    with tempfile.TemporaryDirectory(prefix='quarn-mesh.') as work, ThreadPoolExecutor(args.jobs) as pool:
        futures = {case: pool.submit(smallest_refused, host, work, source, case) for case in cases}
        try:
            thrust = {case: future.result() for case, future in futures.items()}
        except Host_Failure as failure:
            pool.shutdown(cancel_futures=True)
            sys.exit('mesh_error.py: %s' % failure)
    command = shlex.join(['tests/sweep/mesh_error.py'] + sys.argv[1:])
    print('Made by `%s` from the top of the source tree; the error is that of the smallest thrust that '
          'runtime error 56 refuses, against that at %d increments or Euler\'s load.' % (command, REFERENCE))
    print()
    print('| pile and soil | %s | %d increments |' % (' | '.join('%d increments' % n for n in MESHES), REFERENCE))
    print('|---|---|---|---|')
    for text, row in table:
        euler = row[0][2] == 5
        def error(n):
            return [100.0 * (thrust[(n,) + case] / (EULER if euler else thrust[(REFERENCE,) + case]) - 1.0)
                    for case in row]
        last = spread(error(REFERENCE)) if euler else 'reference'
        print('| %s | %s | %s | %s |' % ((text,) + tuple(spread(error(n)) for n in MESHES) + (last,)))


if __name__ == '__main__':
    main()
