#!/usr/bin/env python3
"""The random sweep's own checks against closed forms and the host (interpreter, then this file
with the host as its argument): the critical thrust of its difference equations against Euler's
load of a column and against the host's runtime error 56 on a uniform pile, its equilibrium
check on the host's node records, and its remedies of runtime error 10 on a pile whose iterations
cycle, the trial its reading of a buckling report finds ending the trials short of buckling, and
the capacities of nodes of sections given by moment curves.
Prints one line per failure and exits non-zero on any."""

import importlib.util
import math
import os
import shutil
import subprocess
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location('random_sweep', os.path.join(HERE, 'random_sweep.py'))
sweep = importlib.util.module_from_spec(spec)
spec.loader.exec_module(sweep)

PIPE = os.path.join(HERE, '..', 'data', 'pile', 'elastic_subgrade_pipe_si.dat')
# A pile whose iterations cycle: runtime error 10, its block offering a tolerance of 3.9156E-05 in.
CYCLING = os.path.join(HERE, '..', 'data', 'pile', 'pipe_head_25ft_above_soft_clay_20lb_us.dat')
# Buckling analyses: one whose trial 18 (11900 kN) does not converge, short of the buckling load;
# one whose last trial puts the pile past it.
BUCKLING_SHORT = os.path.join(HERE, '..', 'data', 'optional', 'tapered_pile_buckling_trial_cycles_si.dat')
BUCKLING_PAST = os.path.join(HERE, '..', 'data', 'optional', 'river_shaft_us.dat')
EI = 2e8 * 67052204e-12      # kN-m^2 of the pipe of PIPE: E I of its section
LENGTH = 20.0                # m
EULER_TOLERANCE = 2e-4       # the column's difference equations at 100 increments lie within this of Euler's load
MARGIN = 0.005               # the host refuses above, and ends normally below, the sweep's critical thrust by this share

failures, checks = [], []


def check(ok, what):
    """Records a check and its failure."""
    checks.append(what)
    if not ok:
        failures.append(what)
        print('FAILED: ' + what)


class Head:
    """The head condition of a case: load type and rotational restraint."""

    def __init__(self, load_type, second=0.0):
        self.load_type, self.second = load_type, second


def uniform_case(n, stiffness, modulus):
    """A case of n nodes over LENGTH m with one bending stiffness and one soil modulus, as the
    sweep reads it from a report and a plot file (a unit deflection, so that the reaction is the
    modulus)."""
    case = sweep.Case_Table()
    h = LENGTH / (n - 1)
    case.rows = [('%r' % (i * h), '1.0', 0.0, 0.0, stiffness) for i in range(n)]
    case.nodes = [['%r' % (i * h), '1.0', '0.0', '0.0', repr(-modulus), repr(stiffness)] for i in range(n)]
    case.springs = [modulus * h * (0.5 if i in (0, n - 1) else 1.0) for i in range(n)]
    return case


def run_host(host, folder, stem, text):
    """Runs the host on text as stem.dat in folder; its status."""
    with open(os.path.join(folder, stem + '.dat'), 'w') as f:
        f.write(text)
    done = subprocess.run([host, stem + '.dat'], cwd=folder, capture_output=True, text=True)
    m = sweep.STATUS.search(done.stdout)
    return int(m.group(1)) if m else None


def with_tables(thrust):
    """The pipe of PIPE with section tables (so that it prints its node table) under thrust kN."""
    with open(PIPE) as f:
        text = f.read()
    text = text.replace('Loading STATIC\n', 'ComputeEIOnly NO\nLoading STATIC\n', 1)
    return text.replace('1 1 10.0 0.0 1000.0 1\n', '1 1 10.0 0.0 %r 1\n' % thrust, 1)


def check_remedies(host, folder):
    """The sweep reads the tolerance that the cycle block of CYCLING offers, and its rerun at that
    tolerance raised by one in the last printed digit ends normally."""
    args = types.SimpleNamespace(host=host, timeout=600, keep=None)
    # What the sweep's run records and judges of an input: one elastic pipe of 90 ft, default limit.
    gen = types.SimpleNamespace(covered=[], limit=100.0, case_types={}, loads_along=False, mode='', types=[4],
                                lengths=[90.0])
    with open(CYCLING) as f:
        run = sweep.run_input(args, 'cycling', f.read(), gen, folder)
    offer = run.offer
    check(run.status == 210 and offer is not None and offer.cycle and offer.tolerance == ('3.9156E-05', 'in'),
          'cycling pile: status %s, offer %s' % (run.status, offer))
    if offer is None:
        return
    trials = sweep.remedy_trials(run)
    check([suffix for _, suffix, _ in trials] == ['-tol', '-inc101', '-inc99'],
          'cycling pile: remedies %s' % [suffix for _, suffix, _ in trials])
    tolerance = [trial for trial in trials if trial[0] == 'tolerance']
    if tolerance and tolerance[0][2]:
        value = sweep.option_value(tolerance[0][2], 'ConvergenceTolerance')
        rerun = sweep.run_remedy(args, run, tolerance[0], folder)
        check(value == '3.9157E-05' and rerun.status == 0,
              'cycling pile: tolerance %s ends with status %s' % (value, rerun.status))


def check_buckling_ends(host, folder):
    """The sweep reads from a buckling report the trial that ended the trials without reaching the
    buckling load, and none from one whose trials ended by buckling."""
    args = types.SimpleNamespace(host=host, timeout=600, keep=None)
    gen = types.SimpleNamespace(covered=[], limit=100.0, case_types={}, loads_along=False, mode='', types=[11],
                                lengths=[28.6])
    expected = {BUCKLING_SHORT: (18, 11900.0, 'it did not converge within the iteration limit'), BUCKLING_PAST: None}
    for path, ended in expected.items():
        with open(path) as f:
            run = sweep.run_input(args, os.path.basename(path)[:-4], f.read(), gen, folder)
        check(run.ended_short == ended, '%s: buckling trials ended %s, not %s' % (path, run.ended_short, ended))


def check_own_curve_capacities():
    """Each node of a section given by moment curves is judged against its own curves, by hand:
    section 1 (to 15 m) with curves of 100 and 300 at 0 and 1000, section 2 with curves of 50 and
    100 at 500 and 3000; under 750 a quarter and a tenth of the way, below and beyond them the
    nearest curve, and a node at the sections' common end the larger of the two."""
    gen = types.SimpleNamespace(mode='tables', types=[13, -13], lengths=[15.0, 10.0],
                                section_curves={1: [(0.0, 100.0), (1000.0, 300.0)], 2: [(500.0, 50.0), (3000.0, 100.0)]})
    capacities = sweep.Capacities('no-files', gen)
    for depth, thrust, expected in ((5.0, 750.0, 250.0), (20.0, 750.0, 55.0), (20.0, 100.0, 50.0),
                                    (5.0, 2000.0, 300.0), (15.0, 750.0, 250.0)):
        capacity, _ = capacities.of_node(depth, thrust)
        check(capacity is not None and abs(capacity - expected) < 1e-9,
              'own curves: capacity %s at %g under %g, not %g' % (capacity, depth, thrust, expected))


def main():
    """The checks."""
    host = os.path.abspath(sys.argv[1])
    check_own_curve_capacities()
    # A column without soil, its head slope held and its tip free: Euler's pi^2 EI / 4 L^2 (the
    # soil modulus, a millionth of a soft clay's, moves it by less than the tolerance).
    euler = math.pi ** 2 * EI / (4 * LENGTH ** 2)
    critical = sweep.critical_thrust(uniform_case(101, EI, 1e-6), Head(2), 2 * euler)
    check(critical is not None and abs(critical / euler - 1) < EULER_TOLERANCE,
          'column: critical thrust %s against Euler %g' % (critical, euler))
    # The same column with a rotational restraint so stiff that it holds the slope.
    critical = sweep.critical_thrust(uniform_case(101, EI, 1e-6), Head(3, 1e20), 2 * euler)
    check(critical is not None and abs(critical / euler - 1) < EULER_TOLERANCE,
          'restrained column: critical thrust %s against Euler %g' % (critical, euler))
    # Below its critical thrust no sign change is found.
    check(sweep.critical_thrust(uniform_case(101, EI, 1e-6), Head(2), 0.99 * euler) is None,
          'column: a sign change below Euler\'s load')

    folder = tempfile.mkdtemp(prefix='sweep-checks.')
    try:
        status = run_host(host, folder, 'pipe', with_tables(1000.0))
        check(status == 0, 'pipe under 1000 kN: status %s' % status)
        case = next(sweep.case_tables(os.path.join(folder, 'pipe.out')))
        nodes = sweep.plot_cases(os.path.join(folder, 'pipe.plt'))[0]
        case.nodes = nodes
        # The host's node records balance the head shear, and a head shear 1E-5 off does not.
        shear, off, allowed = sweep.imbalance(nodes)
        check(shear == 10.0 and abs(off) <= allowed, 'pipe: head shear %g off by %g (allowed %g)' % (shear, off, allowed))
        nodes[0][3] = repr(10.0 * (1 + 1e-5))
        _, off, allowed = sweep.imbalance(nodes)
        check(abs(off) > allowed, 'pipe: a head shear 1E-5 off passes')
        nodes[0][3] = '10.0'
        # The host refuses just above the sweep's critical thrust and ends normally just below it.
        critical = sweep.critical_thrust(case, Head(1), 5000.0)
        check(critical is not None, 'pipe: no critical thrust up to 5000 kN')
        if critical is not None:
            for share, expected in ((1 - MARGIN, 0), (1 + MARGIN, 256)):
                status = run_host(host, folder, 'at%g' % share, with_tables(share * critical))
                check(status == expected, 'pipe at %g of the critical thrust %g: status %s, not %d'
                      % (share, critical, status, expected))
        check_remedies(host, folder)
        check_buckling_ends(host, folder)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('%d passed, %d failed' % (len(checks) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
