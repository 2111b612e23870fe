#!/usr/bin/env python3
"""Random sweep of valid input files through the quarn host (a manual check, not a test).

--mode random (the default) generates input files whose values lie in their documented ranges
(read from the range header, input/value_ranges.h, or the one --ranges names), over every soil
criterion, section type and elastic shape, the LRFD blocks, the pile-length study and the
optional analyses, in US customary and SI units. Two modes sweep whole designs instead, each a
pile of one to three sections, 20 to 100 ft long, in a soil profile, drawn with the same
generators from realistic ranges (REALISTIC_RANGES), run with section tables and every node
printed; --runs counts designs, and each design runs step by step until a run stops with an
error or its last step. Moment curves (types 13, -13) rise with the curvature, their secant
stiffness falling (or now and then rising) all along them, as a real section's. Three designs
in five have end nodes of unequal stiffness: tapered elastic sections (the top one elastic), or
an elastic pipe shorter than a node spacing at the head (over an elastic section, which keeps
its own stiffness at node 2) or at the tip:
  --mode loads   every section type and soil criterion, US and SI, under one head load of a
                 random type and a fixed axial thrust: the head shear (types 1 to 3) or head
                 deflection (4, 5) rises geometrically in 12 steps from 1/1000 to 10 times a
                 reference load of the pile (a shear of 200 lb/in^2 times its width squared, or
                 a deflection of its width), past its capacity;
  --mode thrust  elastic piles (types 11, 12) in soft or stiff clay, sand or elastic subgrade,
                 every other one with the ground surface a third of the pile length below the
                 head, under a small head shear (one pair of designs in three under none): after
                 a run at thrust 0, the axial thrust rises geometrically in 10 steps from 0.1 to
                 20 times an Euler estimate (a cantilever from the head to 5 widths below the
                 ground, of the smallest bending stiffness that run printed), past buckling. A
                 design without head shear also runs a buckling analysis (free head, the small
                 head shear, 101 trial thrusts up to the top step, then again up to the first
                 trial it did not reach: a step of 1 %); its buckling load is that first trial.
The host runs each input; the runs are sorted into:
  1. status classes: normal (0), warning (<0), input error (100+n), runtime error (200+n),
     internal error (999), and runs without a status line (crashed or timed out);
  2. runs that ended normally or with a warning whose report, plot, run-message or
     moment-versus-EI files hold NaN, Not-a-Number, Infinity or a field of asterisks;
  3. such runs with a load case or LRFD combination that converged with a pile-head
     deflection at or beyond the deflection limit;
  4. such runs with an answer no pile can have, from the node tables of the report (runs
     without section tables print none) and its summaries:
     (i) a node moment more than 5 % above the largest moment of the moment-curvature curve
         of its own section under the case's thrust, interpolated in thrust between the two of
         that section's tables that bracket the case's, as the engine interpolates its
         stiffness and capacity: for a section computed from its geometry, its moment-versus-EI
         files at the thrusts of the report's list; for a section given by moment curves (types
         13, -13), its curves at their own thrusts; where that curve cannot be found and every
         section's curves are computed, above the largest moment of every curve; nodes of
         elastic sections (types 11, 12) are not judged; each finding names the curve it was
         judged against;
     (ii) a node slope, a chord slope between two printed neighbouring nodes (the head's
         segment included; beyond the rounding of their deflections) or a pile-head slope or
         rotation above 1 radian in magnitude;
     (iii) a head deflection of the sign opposite to the head shear under a compressive
         thrust, in a case without head moment or rotation (load types 1, 2) or with a
         rotational restraint (3), and without distributed loads or soil movements.
The designs' lines tell how far each design went. A design refused with runtime error 56 after
a normal end is narrowed by up to 8 more runs that bisect the step between the two (probes).
Then the checks of the designs, each of which should find nothing:
  - normal ends out of balance: the head shear (the shear of the head node in the plot file)
    against the soil reactions of the plot file's nodes summed over the pile by the trapezoid
    rule (the designs carry no distributed load and no tip shear), beyond 1E-6 of the larger of
    the head shear and the sum of the reactions' magnitudes, plus half a unit in the last printed
    digit of each value summed;
  - refusals below 0.99 of the critical thrust of the difference equations, and normal ends
    above 1.01 of it: the smallest thrust at which the determinant of the rows with each node's
    own stiffness (the general rows; the head's rows of the load type, its shear from the
    moments on either side of the head with the thrust's term; zero moment and shear at the
    tip; the imaginary nodes with the stiffness of the end node they extend) changes its sign,
    under the bending stiffness and soil moduli of a normal end (the nearest one below a
    refusal), found by 48 trials from 0 up to the thrust judged (over its margin) and
    bisection;
  - runtime error 10 below half the capacity: in the load sweep, the largest node moment over
    its capacity at the nearest normal end, scaled by the load, below one half (or a design that
    fails at its first step, or whose capacity is not known); in the thrust sweep, a thrust below
    half the critical thrust of the nearest normal end;
  - normal ends of a design without head shear more than a step above the buckling load of
    its buckling analysis, when that analysis ended by buckling: not where a trial ended it
    without reaching the buckling load (its report says so; the designs are listed apart), nor
    where every trial was reached.
Last, the hinges: how many cases ending normally hold a node moment at or above its capacity,
and how far above (from the printed moments, so within the rounding of their texts).
With --remedies, every run that stopped with runtime error 10 (status 210; in the design modes,
steps and probes alike) runs again, after the sweep, with each remedy its block offers, as
offered, each a change of one option of the same input (a value outside the option's input
range is counted apart and not run):
  - a tolerance (a cycle's largest change of the plain iterations that checked it, below the
    recommended limit; or the last change of deflection, without a cycle): ConvergenceTolerance
    the printed figure raised by one in its last digit, in the run's units;
  - without a cycle, more iterations: IterationsLimit the estimate plus one (at most 1000), and
    1000 where the block offers it;
  - after a cycle, another number of pile increments (unless a node cycles at its capacity):
    NumberPileIncrements one more and one fewer than the run's (100 where the file gives none).
The section "Remedies of runtime error 10" counts the blocks by variant and, per remedy, its
reruns that ended normally (in the design modes also those in balance, by the check of the
designs; random inputs, which may carry loads along the pile or tip shear, are not judged),
that stopped with error 10 again (cycled again; the cycle's figure above the limit), with
another status, or timed out, and the blocks that a rerun of the remedy ended normally.

Needs Python 3. The host is build/quarn, the program that README's build command makes
(cmake -S . -B build && cmake --build build); when it is missing the sweep runs that command
first. --host names another host, which must exist. A wrong argument stops the sweep with one
line. For example, from the top of the source tree:
    tests/sweep/random_sweep.py --runs 3000 --seed 1 --jobs 4 --keep /tmp/keep
    tests/sweep/random_sweep.py --mode loads --runs 60 --seed 1 --jobs 3 --keep /tmp/keep
    tests/sweep/random_sweep.py --mode thrust --runs 20 --seed 1 --jobs 3 --keep /tmp/keep
    tests/sweep/random_sweep.py --mode loads --runs 1500 --seed 1 --jobs 5 --remedies
--keep keeps the input of each run with a finding, in a folder per class, and of each run
that did not end normally, in a folder per status; a remedy's rerun is named after its run
(-tol, -itN, -incN). Input or design K of seed S depends on the mode, S and K alone (the
remedies run after the sweep): --seed S --first K --runs 1 makes it again.
"""

import argparse
import collections
import decimal
import itertools
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import time
from concurrent.futures import ThreadPoolExecutor

EDGE_SHARE = 0.08      # share of drawn values set to an end of their range (or to 0 where it is allowed)
MAGNITUDE_SPAN = 1e-9  # ranges from or across 0 spread their magnitudes log-uniformly down to this share of the top

# Factors from US customary to SI file units of the loads scaled to the pile.
SI = {'ft': 0.3048,          # lengths along the pile: ft -> m
      'in': 0.0254,          # head deflections and tip displacements: in -> m
      'lb': 4.4482216e-3,    # lb -> kN
      'inlb': 1.1298483e-4,  # in-lb -> kN-m, in-lb/rad -> kN-m/rad
      'lbin': 0.17512684}    # lb/in -> kN/m
MM_PER_IN = 25.4

# Strand types: diameters (in) by size code.
STRAND_DIAMETERS = [[0.34, 0.25, 0.3125, 0.375, 0.4375, 0.5, 0.6],
                    [0.34, 0.375, 0.4375, 0.5, 0.5, 0.5625, 0.6, 0.7],
                    [0.375, 0.438, 0.5, 0.5, 0.6],
                    [0.75, 0.875, 1.0, 1.125, 1.25, 1.375],
                    [0.75, 0.875, 1.0, 1.125, 1.25, 1.375],
                    [0.625, 1.0, 1.0, 1.25, 1.25, 1.375]]
# Their areas (in^2) by size code, and ultimate strengths (psi) by type (deformed bars: by size).
STRAND_AREAS = [[0.058, 0.036, 0.058, 0.08, 0.108, 0.144, 0.216],
                [0.058, 0.085, 0.115, 0.153, 0.167, 0.192, 0.217, 0.294],
                [0.085, 0.115, 0.153, 0.167, 0.217],
                [0.442, 0.601, 0.785, 0.994, 1.227, 1.485],
                [0.442, 0.601, 0.785, 0.994, 1.227, 1.485],
                [0.28, 0.85, 0.85, 1.25, 1.25, 1.58]]
STRAND_FPU = [250000.0, 270000.0, 300000.0, 145000.0, 160000.0]
DEFORMED_BAR_FPU = [157000.0, 150000.0, 160000.0, 150000.0, 160000.0, 150000.0]

TABLE_TYPES = [0, 1, 2, 3, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -13]  # sections of runs with section tables
ELASTIC_TYPES = [4, 11, 12]                                             # sections of runs without them
LOESS = 14
LOESS_MAX_CYCLES = 10        # loess takes at most 10.1 cycles of loading
MAX_TILT = 22.0              # degrees of ground slope or batter: their difference stays below 45
DEFAULT_LIMIT_IN, DEFAULT_LIMIT_M = 100.0, 2.54  # deflection limit of a file that gives none
REFERENCE_SHEAR = 200.0      # lb per in^2 of pile width squared: a head shear of the order of the pile's capacity


class Missing_Range(Exception):
    """A range the generator asks for and the ranges header does not give."""


class Ranges(dict):
    """The ranges of a header by name: (lo US, hi US, lo SI, hi SI)."""

    def __init__(self, header, ranges):
        super().__init__(ranges)
        self.header = header

    def __missing__(self, name):
        raise Missing_Range('the ranges header %s gives no range k_%s' % (self.header, name))

    def narrowed(self, overrides):
        """These ranges with overrides (name -> range) in place of theirs."""
        return Ranges(self.header, dict(self, **overrides))


def read_ranges(header):
    """The ranges of value_ranges.h (or the header given); a header that cannot be read or that
    defines no range stops the sweep."""
    pattern = re.compile(r'k_(\w+)\s*=\s*\{\s*([-\d.eE+]+),\s*([-\d.eE+]+),\s*"[^"]*",'
                         r'\s*([-\d.eE+]+),\s*([-\d.eE+]+),\s*"[^"]*"\s*\}')
    try:
        with open(header) as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as error:
        sys.exit('random_sweep.py: cannot read the ranges header %s: %s' % (header, getattr(error, 'strerror', None)
                                                                              or error))
    ranges = {m.group(1): tuple(float(m.group(i)) for i in range(2, 6)) for m in pattern.finditer(text)}
    if not ranges:
        sys.exit('random_sweep.py: %s is not a ranges header: it defines no range k_Name = {lo US, hi US, "unit", '
                 'lo SI, hi SI, "unit"}' % header)
    return Ranges(header, ranges)


def pipe_area_inertia(d, t):
    """Area and moment of inertia of a circular pipe of diameter d and wall t."""
    return math.pi / 4 * (d ** 2 - (d - 2 * t) ** 2), math.pi / 64 * (d ** 4 - (d - 2 * t) ** 4)


def fmt(x):
    """A value as the file gives it: integers without a point, reals in the fewest digits that
    read back as the same number (so that a depth written twice is one depth)."""
    return str(x) if isinstance(x, int) else repr(float(x))


class Input_Generator:
    """One random input data file: its lines and what it covers."""

    consistent_share = 0.7  # elastic shapes whose area and inertia follow from their dimensions

    def __init__(self, ranges, seed, index):
        self.r = random.Random('%d-%d' % (seed, index))
        self.ranges = ranges
        self.si = self.r.random() < 0.5
        self.lines = []
        self.covered = []  # labels of what the file covers, for the coverage summary
        self.case_types = {}  # load type by load case
        self.loads_along = False  # distributed loads or soil movements push the pile below its head
        self.force_taper = False  # every elastic section of shapes 1 to 3 and 6 tapers
        self.section_tops = []  # largest moments the sections' lines give: plastic moments, tops of moment curves

    # ---- values ----
    def draw(self, lo, hi, zero=False, floor=None):
        """A value from lo to hi, or 0 where zero: now and then an end of the range (or 0), else
        log-uniform where it spans two decades or more and uniform otherwise; a range from or
        across 0 spreads its magnitudes log-uniformly from floor up."""
        r = self.r
        if r.random() < EDGE_SHARE:
            return r.choice([lo, hi, 0.0] if zero else [lo, hi])
        if lo > 0:
            return math.exp(r.uniform(math.log(lo), math.log(hi))) if hi >= 100 * lo else r.uniform(lo, hi)
        negative = lo < 0 and (hi <= 0 or r.random() < 0.5)
        top = -lo if negative else hi
        floor = min(floor or top * MAGNITUDE_SPAN, top)
        magnitude = math.exp(r.uniform(math.log(floor), math.log(top))) if top >= 100 * floor else r.uniform(0, top)
        return -magnitude if negative else magnitude

    def span(self, name):
        """lo and hi of the named range in the units of the file."""
        lo_us, hi_us, lo_si, hi_si = self.ranges[name]
        return (lo_si, hi_si) if self.si else (lo_us, hi_us)

    def val(self, name, zero=False, lo=None, hi=None, floor=None):
        """A value of the named range, narrowed to lo..hi where given."""
        rlo, rhi = self.span(name)
        lo = rlo if lo is None else min(max(rlo, lo), rhi)
        hi = rhi if hi is None else max(min(rhi, hi), lo)
        return self.draw(lo, hi, zero, floor)

    def fitted(self, area, inertia):
        """area and inertia moved into their ranges."""
        (alo, ahi), (ilo, ihi) = self.span('AreaRange'), self.span('InertiaRange')
        return min(max(area, alo), ahi), min(max(inertia, ilo), ihi)

    def dimension(self, x):
        """x moved into the range of dimensions."""
        lo, hi = self.span('DimensionRange')
        return min(max(x, lo), hi)

    def us(self, x, unit):
        """A US customary value in the file's units."""
        return x * SI[unit] if self.si else x

    def count(self, hi, typical, lo=1):
        """A count from lo to hi: mostly up to typical, now and then an end."""
        x = self.r.random()
        if x < EDGE_SHARE / 2:
            return hi
        if x < EDGE_SHARE:
            return lo
        return self.r.randint(lo, max(lo, min(typical, hi)))

    def log_between(self, lo, hi):
        """A value spread log-uniformly from lo to hi."""
        return math.exp(self.r.uniform(math.log(lo), math.log(hi)))

    def put(self, *values):
        """One value line of the file."""
        self.lines.append(' '.join(v if isinstance(v, str) else fmt(v) for v in values))

    # ---- the file ----
    def build(self):
        """The text of the whole file: options, sections, soil, loads and the optional blocks."""
        r = self.r
        self.mode = r.choices(['tables', 'elastic', 'ei-only'], [0.45, 0.45, 0.10])[0]
        self.lrfd = self.mode != 'ei-only' and r.random() < 0.3
        self.wide_loads = r.random() < 0.5  # loads over their whole ranges, else scaled to the pile
        self.covered += ['SI' if self.si else 'US', 'mode ' + self.mode] + (['LRFD'] if self.lrfd else [])
        self.plan_pile()
        self.plan_soil()
        analysis = self.mode != 'ei-only'
        self.opt = {
            'tip': analysis and r.random() < 0.2, 'modifiers': analysis and r.random() < 0.2,
            'dist': r.choice(['ONE', 'ALL']) if analysis and not self.lrfd and r.random() < 0.2 else None,
            'move': (r.choice(['ONE', 'ALL'] if not self.lrfd else ['ONE']) if analysis and r.random() < 0.15
                     else None),
            'kmatrix': analysis and r.random() < 0.2, 'pushover': analysis and r.random() < 0.2,
            'buckling': analysis and r.random() < 0.2, 'pycurves': analysis and r.random() < 0.2,
            'cyclic': analysis and r.random() < 0.3,
            'interaction': self.mode != 'elastic' and r.random() < 0.05}
        self.covered += [k for k, v in self.opt.items() if v]
        self.write_head()
        self.write_options()
        self.write_sections()
        if analysis:
            self.write_soil()
            if self.opt['tip']:
                self.write_tip_shear()
            self.write_batter()
            if self.opt['modifiers']:
                self.write_groupeff()
            if self.lrfd:
                self.write_lrfd()
            else:
                self.write_loading()
            if self.opt['move']:
                self.write_movements()
            if self.opt['pycurves']:
                self.write_py_depths()
            if self.opt['kmatrix']:
                self.write_stiffness()
            if self.opt['pushover']:
                self.write_pushover()
            if self.opt['buckling']:
                self.write_buckling()
        else:
            self.write_thrusts()
        self.lines.append('END')
        return '\n'.join(self.lines) + '\n'

    def write_head(self):
        """The first line and the TITLE block."""
        self.put('QUARNP9')
        self.lines += ['TITLE', 'Random sweep input', 'seeded', '', 'generated file', 'of the sweep']

    # ---- pile and soil plans ----
    def plan_pile(self):
        """Section count, lengths and types; the pile length is their sum."""
        r = self.r
        self.n_sections = self.count(20, 3)
        lo, hi = self.span('SectionLengthRange')
        total = self.val('SectionLengthRange', lo=lo * self.n_sections)
        weights = [r.uniform(0.2, 1.0) for _ in range(self.n_sections)]
        self.lengths = [max(lo, total * w / sum(weights)) for w in weights]
        self.lengths[-1] -= max(0.0, sum(self.lengths) - hi)  # the tip within reach of the soil layers
        self.plan_section_types()

    def plan_section_types(self, types=None):
        """The pile length and a type for each section, of types (default: those of the run's mode)."""
        self.length = sum(self.lengths)
        types = types or (TABLE_TYPES if self.mode != 'elastic' else ELASTIC_TYPES)
        self.types = [self.r.choice(types) for _ in range(self.n_sections)]
        self.covered += ['section %d' % t for t in self.types]
        self.width_in = None  # width of the first section facing the soil, in inches

    def plan_soil(self, ground=None):
        """Criterion codes and layer depths from the ground surface (ground, else drawn) to at or
        below the pile tip."""
        r = self.r
        n = self.count(40, 5)
        self.codes = [r.randint(1, 17) for _ in range(n)]
        dlo, dhi = self.span('DepthRange')
        x = r.random()
        if ground is None:
            ground = 0.0 if x < 0.7 else self.length * r.uniform(0, 0.5) * (1 if x < 0.85 else -1)
        self.ground = ground
        bottom = min(dhi, self.length * (1.0 if r.random() < 0.1 else r.uniform(1.0, 1.5)))
        inner = sorted(r.uniform(max(self.ground, 0.0), bottom) for _ in range(n - 1))
        self.depths = [self.ground] + inner + [bottom]
        # Ground slope and batter as shares of their bound (set by the friction angles of the sands).
        self.tilt = (r.uniform(-1, 1), r.uniform(-1, 1)) if r.random() < 0.3 else (0.0, 0.0)

    # ---- blocks ----
    def write_options(self):
        """The OPTIONS block; options left out take their defaults. Sets the deflection limit of the run."""
        r, o = self.r, self.opt
        lines = ['OPTIONS', 'Units SI' if self.si else 'Units USCS']
        optional = []
        if self.mode == 'ei-only':
            optional.append(['ComputeEIOnly YES'])
        elif self.mode == 'tables':
            lines.append('ComputeEIOnly NO')
        optional.append(['UseLRFD YES' if self.lrfd else 'UseLRFD NO'] if self.lrfd or r.random() < 0.5 else [])
        if o['cyclic']:
            cycles = (r.uniform(2, LOESS_MAX_CYCLES) if LOESS in self.codes
                      else self.draw(2.0, 5000.0))
            optional.append(['Loading CYCLIC', fmt(cycles)])
        else:
            optional.append(['Loading STATIC'])
        for key, word in (('modifiers', 'UsePYModifiers'), ('tip', 'UseTipShear'), ('kmatrix', 'ComputeKmatrix'),
                          ('pushover', 'ComputePushover'), ('buckling', 'ComputePileBuckling'),
                          ('pycurves', 'PrintPYCurves')):
            optional.append([word + (' YES' if o[key] else ' NO')])
        optional.append(['UseDistributedLoading ' + (o['dist'] or 'NO')])
        optional.append(['UseSoilMovement ' + (o['move'] or 'NO')])
        if o['interaction']:
            optional.append(['ComputeInteraction YES', r.choice(['AASHTO', 'ACI318', 'Eurocode2'])])
        else:
            optional.append(['ComputeInteraction NO'])
        optional.append(['NumberPileIncrements', fmt(int(round(self.draw(40, 500))))])
        optional.append(['IterationsLimit', fmt(int(round(self.draw(30, 1000))))])
        optional.append(['MaxDeflectionLimit', fmt(self.draw(self.us(1e-3, 'in'), self.us(1e4, 'in')))])
        tolerance = (2.5e-12, 0.00254) if self.si else (1e-10, 0.1)
        optional.append(['ConvergenceTolerance', fmt(self.draw(*tolerance))])
        x = r.random()
        optional.append(['PrintSummaryOnly YES'] if x < 0.3 else ['PrintSummaryOnly NO', str(r.randint(1, 10))])
        optional.append(['PrintNarrowReport ' + r.choice(['YES', 'NO'])])
        for option in optional:
            # Options that change what the file holds are always given; the others now and then.
            changes = option and option[0].split()[-1] in ('YES', 'CYCLIC', 'ONE', 'ALL')
            if option and (changes or r.random() < 0.6):
                lines += option
        self.lines += lines + ['END OPTIONS']
        given = lines.index('MaxDeflectionLimit') if 'MaxDeflectionLimit' in lines else None
        self.limit = float(lines[given + 1]) if given is not None else self.default_limit()

    def default_limit(self):
        """The deflection limit of a file that gives none (in; m)."""
        return DEFAULT_LIMIT_M if self.si else DEFAULT_LIMIT_IN

    def write_sections(self):
        """The SECTIONS block."""
        self.put('SECTIONS')
        self.put(self.n_sections)
        self.curve_thrusts = None
        self.section_curves = {}  # section number -> (thrust, largest moment) of each of its moment curves
        for s, (t, length) in enumerate(zip(self.types, self.lengths), start=1):
            self.put(s)
            self.put(t)
            self.put(length)
            width = self.write_section(abs(t), t, s)
            if self.width_in is None:
                self.width_in = width / (MM_PER_IN if self.si else 1.0)

    def shear_capacity(self):
        """A shear capacity line: 0 (none given) or a value of its range."""
        return 0.0 if self.r.random() < 0.4 else self.val('ShearCapacityRange')

    def write_section(self, kind, code, s):
        """The lines of a section after its length; returns its width facing the soil (in; mm)."""
        r = self.r
        dlo, dhi = self.span('DimensionRange')
        if kind == 11:
            return self.write_elastic(plastic=False)
        if kind == 12:
            return self.write_elastic(plastic=True)
        self.put(self.shear_capacity())
        if kind == 4:
            d = self.val('SectionDimensionRange', lo=dlo * 3)  # room for a wall
            self.put(d)
            self.put(self.val('DimensionRange', hi=0.45 * d))
            self.put(self.val('YieldStressRange'))
            self.put(self.val('ModulusRange'))
            return d
        if kind == 13:
            d = self.val('SectionDimensionRange')
            self.put(d)
            self.write_moment_curves(code)
            self.section_curves[s] = self.curve_tops
            return d
        # Concrete sections: wide enough for their bars or strands.
        d = self.val('SectionDimensionRange', lo=dlo * 200)
        if kind == 0:
            depth, width = d, self.val('SectionDimensionRange', lo=dlo * 200)
            self.put(depth)
            self.put(width)
            self.write_concrete()
            self.write_rebar(s, rect=(width, depth))
            return width
        if kind in (1, 2, 3):
            self.put(d)
            inner, outer = 0.0, d / 2
            if kind >= 2:
                t = self.val('DimensionRange', hi=0.1 * d)
                self.put(t)
                self.put(self.val('YieldStressRange'))
                self.put(self.val('ModulusRange'))
                outer = d / 2 - t
                if kind == 3:
                    core = (d - 2 * t) * r.uniform(0.2, 0.6)
                    self.put(core)
                    self.put(self.val('DimensionRange', hi=0.2 * core))
                    self.put(self.val('YieldStressRange'))
                    self.put(self.val('ModulusRange'))
                    inner = core / 2
            self.write_concrete()
            self.write_rebar(s, round_=(inner, outer))
            return d
        # Prestressed sections 5 to 10: wide enough for six strands across.
        strand = self.r.randint(0, 5)
        size = self.r.randrange(len(STRAND_DIAMETERS[strand]))
        d = max(d, 6 * STRAND_DIAMETERS[strand][size] * (MM_PER_IN if self.si else 1.0))
        self.put(d)
        void = d * r.uniform(0.2, 0.5) if kind in (6, 8, 10) else 0.0
        if void:
            self.put(void)
        if kind in (7, 8):
            self.put(0.0 if r.random() < 0.3 else d * r.uniform(0.005, 0.03))  # a chamfer within the cover
        self.write_concrete()
        self.write_strands(d, void / 2, kind in (7, 8), strand, size)
        return d

    def write_elastic(self, plastic):
        """Types 11 and 12: the shape code and lines, with the plastic moments of type 12."""
        r = self.r
        shape = r.randint(1, 6)
        self.covered.append('shape %d%s' % (shape, ' plastic' if plastic else ''))
        if plastic:
            top = self.shear_capacity()
            self.put(top)
            self.put(self.val('ShearCapacityRange') if top > 0 else 0.0)
        self.put(shape)
        self.put(self.val('ModulusRange'))
        if plastic:
            moments = [self.val('PlasticMomentRange') for _ in range(1 if shape in (4, 5) else 2)]
            for m in moments:
                self.put(m)
            self.section_tops += moments
        consistent = r.random() < self.consistent_share  # area and inertia from the dimensions, else drawn on their own

        def area_inertia(a, i):
            """Area and inertia from the dimensions (moved into their ranges), or drawn on their own."""
            if consistent:
                return self.fitted(a, i)
            return self.val('AreaRange', zero=True), self.val('InertiaRange')

        taper = r.random() < 0.3 or self.force_taper
        w_top = self.elastic_width()
        w_bot = self.dimension(w_top * r.uniform(0.5, 1.5)) if taper else w_top
        if shape in (1, 3):
            if shape == 1:
                d_top = self.elastic_width()
                d_bot = self.dimension(d_top * (r.uniform(0.5, 1.5) if taper else 1.0))
                ends = [area_inertia(w * d, w * d ** 3 / 12) for w, d in ((w_top, d_top), (w_bot, d_bot))]
            else:
                d_top = self.val('DimensionRange', hi=0.45 * w_top)
                d_bot = self.dimension(min(d_top, 0.45 * w_bot))
                ends = [area_inertia(*pipe_area_inertia(w, t)) for w, t in ((w_top, d_top), (w_bot, d_bot))]
            for v in (w_top, w_bot, d_top, d_bot, ends[0][0], ends[1][0], ends[0][1], ends[1][1]):
                self.put(v)
            return w_top
        if shape in (2, 6):
            ends = [area_inertia(math.pi / 4 * w ** 2, math.pi / 64 * w ** 4) for w in (w_top, w_bot)]
            for v in (w_top, w_bot, ends[0][0], ends[1][0], ends[0][1], ends[1][1]):
                self.put(v)
            if shape == 6:
                hole = self.dimension(max(w_top, w_bot) * r.uniform(1.0, 2.0))
                self.put(hole)
                return hole
            return w_top
        # H-piles: flange width, depth, flange and web thickness, area, inertia.
        depth = self.dimension(w_top * r.uniform(0.8, 1.2))
        tf, tw = (self.val('DimensionRange', hi=0.1 * x) for x in (depth, w_top))
        area, inertia = area_inertia(2 * w_top * tf + depth * tw, w_top * depth ** 3 / 12 * 0.6)
        for v in (w_top, depth, tf, tw, area, inertia):
            self.put(v)
        return w_top if shape == 4 else depth

    def elastic_width(self):
        """The width or depth at the top of an elastic shape: any dimension."""
        return self.val('DimensionRange')

    def write_moment_curves(self, code):
        """Type 13 (moment, stiffness) or -13 (moment, curvature); every such section has the same
        thrusts. Keeps each curve's thrust and largest moment in curve_tops."""
        if self.curve_thrusts is None:
            self.curve_thrusts = sorted({self.val('ForceRange') for _ in range(self.count(100, 4))})
        self.put(len(self.curve_thrusts))
        self.curve_tops = []
        for thrust in self.curve_thrusts:
            self.put(thrust)
            n = self.count(150, 6)
            self.put(n)
            moments = sorted(self.val('MomentRange', lo=self.span('MomentRange')[1] * MAGNITUDE_SPAN) for _ in range(n))
            curvatures = sorted(self.val('CurvatureRange') for _ in range(n))
            self.section_tops.append(moments[-1])
            self.curve_tops.append((thrust, max(0.0, moments[-1])))
            for m, phi in zip(moments, curvatures):
                self.put(m)
                self.put(self.val('BendingStiffnessRange') if code > 0 else phi)

    def write_concrete(self):
        """Concrete strength, aggregate size, tensile strength and stress-strain lines."""
        r = self.r
        fc = self.val('ConcreteStrengthRange')
        self.put(fc)
        self.put(0.0 if r.random() < 0.3 else self.val('AggregateSizeRange'))
        if r.random() < 0.2:
            self.lines += ['Override concrete tensile strength', fmt(fc * r.uniform(0.05, 0.15))]
        else:
            self.lines.append('Use default concrete tensile strength')
        if r.random() < 0.2:
            self.lines.append('Input stress-strain curve for concrete')
            n = self.count(100, 6, lo=2)
            self.put(n)
            for i in range(n):
                strain = 0.003 * i / (n - 1)
                x = strain / 0.002
                self.put(i + 1, strain, max(0.0, fc * (2 * x - x * x)) if i else 0.0)
        else:
            self.lines.append('Use internal stress-strain curve for concrete')

    def bar_size(self, room):
        """Bar diameter and area for a bar with room (in; mm) of space."""
        lo = self.span('DimensionRange')[0]
        d = self.val('DimensionRange', lo=lo, hi=max(lo, room))
        alo, ahi = self.span('BarAreaRange')
        area = min(max(math.pi / 4 * d * d * self.r.uniform(0.9, 1.1), alo), ahi)
        return d, area

    def write_rebar(self, s, round_=None, rect=None):
        """Bars of types 0 to 3: a circle or a pattern inside the concrete and clear of any core."""
        r = self.r
        if r.random() < 0.1:
            self.lines.append('No rebar')
            return
        self.lines.append('Rebar Arrangement Same As Section Above' if s > 1 and r.random() < 0.2
                          else 'Rebar Arrangement Not Same As Section Above')
        circle = round_ is not None and r.random() < 0.7
        self.lines.append('Rebar in circle' if circle else 'Rebar in noncircular pattern')
        self.put(self.val('YieldStressRange'))
        self.put(self.val('ModulusRange'))
        if round_:
            inner, outer = round_  # the core's radius; the radius inside the casing, where the cover starts
            space = outer - inner
            radius = inner + space * r.uniform(0.4, 0.85)         # centre of the cage's bars
            bar, area = self.bar_size(min(0.1 * space, 0.9 * 2 * (outer - radius), 0.9 * 2 * (radius - inner)))
            room = 2 * math.pi * radius / (1.2 * bar)               # bars that fit the circle side by side
        if circle:
            per = r.randint(1, 3)
            # One bundle lies at the centre: not where a core is.
            bundles = max(2 if inner else 1, min(300 // per, int(room / per), self.count(300, 24)))
            for v in (bundles, per, bar, area, outer - bar / 2 - radius, 0.0):
                self.put(v)
            return
        n = self.count(300, 12)
        if round_:
            n = max(1, min(n, int(room)))
            self.put(n)
            for i in range(n):
                phi = 2 * math.pi * i / n
                self.put(i + 1, 0, bar, area, radius * math.cos(phi), radius * math.sin(phi))
            return
        width, depth = rect
        bar, area = self.bar_size(0.1 * min(width, depth))
        hx, hy = width / 2 - bar, depth / 2 - bar
        self.put(n)
        for i in range(n):
            self.put(i + 1, 0, bar, area, r.uniform(-hx, hx), r.uniform(-hy, hy))

    def prestress(self, kind, size, n):
        """A prestressing force within what n strands carry at their ultimate strength (and its range)."""
        fpu = DEFORMED_BAR_FPU[size] if kind == 5 else STRAND_FPU[kind]
        top = min(n * STRAND_AREAS[kind][size] * fpu, self.span('PrestressForceRange')[1] / self.us(1.0, 'lb'))
        share = 1.0 if self.r.random() < EDGE_SHARE / 2 else self.log_between(1e-4, 1.0)
        return 0.0 if self.r.random() < EDGE_SHARE / 2 else self.us(share * top, 'lb') * (1 - 1e-9)

    def write_strands(self, d, inner, square, kind, size):
        """Strands of type kind and size code size, laid out by the program or one by one, between
        the void (radius inner) and the outside of the concrete."""
        r = self.r
        sd = STRAND_DIAMETERS[kind][size] * (MM_PER_IN if self.si else 1.0)
        outer = (d - sd) / 2
        radius = inner + sd / 2 + max(0.0, outer - inner - sd / 2) * r.uniform(0.3, 0.85)
        fits = max(1, int(2 * math.pi * radius / (1.2 * sd)))
        loss = self.val('LossFractionRange', zero=True)
        if r.random() < 0.6:
            self.lines.append('Autoposition strands')
            pattern = r.choice([0, 1, 2]) if square else 0
            n = max(1, min(self.count(150, 16), fits))
            if inner and (n == 1 or pattern and n % 2):
                n += 1  # a single strand, or the odd one of a square, lies at the centre
            if pattern and n in (2, 3):
                n = 4
            force = self.prestress(kind, size, n)
            self.covered.append('strands %d auto' % kind)
            for v in (kind, size, n, force, loss, outer - radius, pattern):
                self.put(v)
            return
        self.lines.append('Manually-positioned strands')
        n = max(1, min(self.count(150, 12), fits))
        force = self.prestress(kind, size, n)
        self.covered.append('strands %d manual' % kind)
        for v in (kind, n, force, loss):
            self.put(v)
        for i in range(n):
            phi = 2 * math.pi * i / n
            self.put(i + 1, size, radius * math.cos(phi), radius * math.sin(phi))

    def soil_line(self, code, top):
        """The values after the unit weight on a TOP or BOTTOM line of a layer of criterion code."""
        v = self.val
        strength = lambda: v('ShearStrengthRange', lo=self.span('ShearStrengthRange')[1] * 1e-6) if not top \
            else v('ShearStrengthRange', zero=True)
        e50 = lambda: v('E50Range', zero=True)
        k = lambda: v('SubgradeModulusRange', zero=True)
        phi = lambda: self.r.uniform(1.0, 75.0) if self.r.random() > EDGE_SHARE else 75.0
        field = lambda: v('FieldTestRange', lo=self.span('FieldTestRange')[1] * 1e-7)
        cone = lambda: v('ConeTipRange', lo=self.span('ConeTipRange')[1] * 1e-7)
        if code in (1, 4):
            return [strength(), e50()]
        if code == 2:
            return [strength(), e50(), v('JRange')]
        if code in (3, 5):
            return [strength(), e50(), k()]
        if code in (6, 7):
            self.phis.append(phi())
            return [self.phis[-1], k()]
        if code == 8:
            return []
        if code == 9:
            return [v('BlowCountRange'), strength(), e50()]
        if code == 10:
            rock = v('RockStrengthRange', lo=self.span('RockStrengthRange')[1] * 1e-7)
            krm = self.draw(1e-6, 0.01)
            return [rock, v('RockModulusRange'), self.r.uniform(0, 100), krm]
        if code == 11:
            return [v('RockStrengthRange', lo=self.span('RockStrengthRange')[1] * 1e-7)]
        if code == 12:
            return [self.r.randint(1, 4), v('BlowCountRange'), cone(), field(), field()]
        if code == 13:
            ei, em = v('RockModulusRange', zero=True), v('RockModulusRange', zero=True)
            if ei == 0 and em == 0:
                ei = v('RockModulusRange')
            return [v('MassiveRockStrengthRange'), self.r.randint(1, 71), self.r.uniform(0.01, 0.49),
                    v('GSIRange'), ei, em]
        if code == 14:
            return [cone()]
        if code == 15:
            self.phis.append(phi())
            return [strength() if top else v('ShearStrengthRange', lo=self.span('ShearStrengthRange')[1] * 1e-6),
                    self.phis[-1], e50(), k()]
        return [v('ElasticSubgradeRange', zero=True)]

    def write_user_curve(self):
        """A user p-y curve line: unit weight, point count, then points from 0 0 with rising deflections."""
        n = self.count(50, 5, lo=2)
        ys = sorted({self.val('UserDeflectionRange') for _ in range(n - 1)})
        ps = sorted(self.val('UserResistanceRange') for _ in ys)
        self.put(self.val('UnitWeightRange'), len(ys) + 1)
        self.put(0.0, 0.0)
        for y, p in zip(ys, ps):
            self.put(y, p)

    def write_soil(self):
        """The SOIL LAYERS block."""
        self.phis = []
        self.put('SOIL LAYERS')
        self.put(len(self.codes))
        self.covered += ['criterion %d' % c for c in self.codes]
        for i, code in enumerate(self.codes):
            self.put(code, self.depths[i], self.depths[i + 1])
            if code == 17:
                self.write_user_curve()
                self.write_user_curve()
                continue
            for top in (True, False):
                self.put(self.val('UnitWeightRange'), *self.soil_line(code, top))

    def write_batter(self):
        """Ground slope and batter, each below a third of the smallest friction angle of the sands and
        below MAX_TILT, so that their difference, the effective slope, lies within 45 degrees either way."""
        bound = min(min(self.phis + [75.0]) / 3, MAX_TILT)
        self.put('PILE BATTER AND SLOPE')
        self.put(self.tilt[0] * bound)
        self.put(self.tilt[1] * bound)

    def write_tip_shear(self):
        """The TIP SHEAR block: from 0 0, rising displacements and shears."""
        n = self.count(52, 4, lo=2)
        ys = sorted({self.log_between(1e-4, 10.0) for _ in range(n - 1)})
        vs = sorted(self.log_between(1.0, self.ranges['TipShearRange'][1]) for _ in ys)  # lb, to the top of the range
        self.put('TIP SHEAR')
        self.put(len(ys) + 1)
        self.put(1, 0.0, 0.0)
        for i, (y, v) in enumerate(zip(ys, vs), start=2):
            self.put(i, self.us(y, 'in'), min(self.us(v, 'lb'), self.span('TipShearRange')[1]))

    def pile_depths(self, n, lo=None):
        """n ascending depths from lo (the ground surface) to the pile tip."""
        lo = max(self.ground, 0.0) if lo is None else lo
        return sorted(self.r.uniform(lo, self.length) for _ in range(n))

    def write_groupeff(self):
        """The GROUPEFF block, its first row at the ground surface."""
        n = self.count(80, 4)
        depths = self.pile_depths(n)
        depths[0] = self.ground
        self.put('GROUPEFF')
        self.put(n)
        for i, x in enumerate(depths, start=1):
            self.put(i, x, self.val('PMultiplierRange', zero=True), self.val('YMultiplierRange'))

    # ---- loads ----
    def load(self, kind, name=None):
        """A pile-head load of kind shear, moment, axial, slope, stiffness, deflection or line (lb/in; kN/m),
        within the range of its kind (or the named range): over the whole range, or scaled to the pile."""
        ranges = {'shear': 'HeadShearRange', 'moment': 'HeadMomentRange', 'axial': 'AxialThrustRange',
                  'slope': 'HeadSlopeRange', 'stiffness': 'HeadRestraintRange', 'deflection': 'HeadDeflectionRange',
                  'line': 'DistributedLoadRange'}
        name = name or ranges[kind]
        if self.wide_loads:
            floor = {'stiffness': self.us(1.0, 'inlb'), 'slope': 1e-9}.get(kind)
            return self.val(name, zero=kind in ('moment', 'slope', 'axial'), floor=floor)
        w = self.width_in or 12.0
        shear = REFERENCE_SHEAR * w * w
        sign = -1 if self.r.random() < 0.2 else 1
        scale = self.log_between(1e-4, 1.0)
        value = {'shear': self.us(scale * shear, 'lb'), 'moment': self.us(scale * shear * 10 * w, 'inlb'),
                 'axial': self.us(scale * 5 * shear, 'lb'), 'slope': scale * 0.01,
                 'stiffness': self.us(self.log_between(1e3, self.ranges[name][1]), 'inlb'),  # to the top of its range
                 'deflection': self.us(scale * 0.1 * w, 'in'), 'line': self.us(scale * shear / (10 * w), 'lbin')}[kind]
        lo, hi = self.span(name)  # the largest piles' loads, converted to SI, would leave it
        return min(max(sign * value if kind != 'stiffness' else value, lo), hi)

    def write_profile(self):
        """A distributed-load profile: count, then n depth load."""
        n = self.count(50, 3, lo=0)
        self.put(n)
        self.loads_along = self.loads_along or n > 0
        for i, x in enumerate(self.pile_depths(n, lo=0.0), start=1):
            self.put(i, x, self.load('line'))

    def write_loading(self):
        """The LOADING block of head load cases (some with the pile-length study) and distributed loads."""
        n = self.count(100, 4)
        self.put('LOADING')
        self.put(n)
        for c in range(1, n + 1):
            kind = self.r.randint(1, 5)
            first = self.load('deflection' if kind >= 4 else 'shear')
            second = self.load({1: 'moment', 2: 'slope', 3: 'stiffness', 4: 'moment', 5: 'slope'}[kind])
            study = 0 if self.r.random() < 0.15 else 1
            self.covered.append('load type %d' % kind)
            self.case_types[c] = kind
            if study == 0:
                self.covered.append('length study')
            self.put(c, kind, first, second, self.load('axial'), study)
        self.n_cases = n
        if self.opt['dist'] == 'ONE':
            self.write_profile()
        elif self.opt['dist'] == 'ALL':
            for _ in range(n):
                self.write_profile()

    def write_lrfd(self):
        """The LRFD LOADS and LRFD FACTORS AND CASES blocks."""
        r = self.r
        n = self.count(100, 4)
        self.put('LRFD LOADS')
        self.put(n)
        for g in range(1, n + 1):
            points = 0 if r.random() < 0.7 else self.count(50, 4, lo=2)
            self.loads_along = self.loads_along or points > 0
            # a group's loads take the ranges of the head loads of a load case
            self.put(g, r.randint(1, 13), self.load('shear'), self.load('moment'), self.load('axial'), points)
            for j, x in enumerate(self.pile_depths(points, lo=0.0), start=1):
                self.put(j, x, self.load('line'))
        m = self.count(100, 3)
        self.put('LRFD FACTORS AND CASES')
        self.put(m)
        for c in range(1, m + 1):
            factors = [0.0 if r.random() < 0.6 else round(r.uniform(0, 2), 3) for _ in range(13)]
            if sum(factors) <= 0:
                factors[r.randrange(13)] = round(r.uniform(0.5, 2), 3)
            resist = [r.choice([0.0, 1.0, round(r.uniform(0.5, 1.0), 3)]) for _ in range(2)]
            self.put(c, *factors, *resist)
            self.lines.append('Combination %d' % c)
        self.n_cases = 0

    def write_movements(self):
        """The SOIL MOVEMENTS block: one profile, or one per load case."""
        self.put('SOIL MOVEMENTS')
        self.loads_along = True
        for _ in range(1 if self.opt['move'] == 'ONE' else self.n_cases):
            n = self.count(100, 4, lo=2)
            self.put(n)
            depths = sorted(self.val('DepthRange', lo=min(self.ground, 0.0), hi=self.depths[-1]) for _ in range(n))
            for i, x in enumerate(depths, start=1):
                movement = self.val('SoilMovementRange', zero=True) if self.wide_loads else \
                    self.load('deflection') * (1000.0 if self.si else 1.0)  # m -> mm
                self.put(i, x, movement)

    def write_py_depths(self):
        """The DEPTHS OF PRINTED P-Y CURVES block: depths from the ground surface to the pile tip."""
        n = self.count(100, 4)
        self.put('DEPTHS OF PRINTED P-Y CURVES')
        self.put(n)
        for i, x in enumerate(self.pile_depths(n), start=1):
            self.put(i, x)

    def steps(self, lo=0):
        """A step count of an optional analysis."""
        return self.count(101, 8, lo=lo)

    def write_stiffness(self):
        """The FOUNDATION STIFFNESS block."""
        mode = self.r.randint(0, 2)
        self.put('FOUNDATION STIFFNESS')
        for v in (mode, self.steps(), self.r.randint(0, 1)):
            self.put(v)
        if mode == 2:
            self.put(self.val('StiffnessDeflectionRange', zero=True))
            self.put(self.val('StiffnessRotationRange', zero=True))
        self.covered.append('stiffness mode %d' % mode)

    def write_pushover(self):
        """The PILE PUSHOVER ANALYSIS DATA block."""
        spacing, n = self.r.randint(0, 2), self.steps()
        self.put('PILE PUSHOVER ANALYSIS DATA')
        for v in (self.r.randint(0, 2), spacing, n):
            self.put(v)
        deflection = lambda: abs(self.load('deflection')) if not self.wide_loads else \
            self.val('PushoverDeflectionRange', zero=True)
        if spacing < 2:
            small, large = sorted((deflection(), deflection()), key=abs)
            self.put(large)
            self.put(small)
        else:
            for _ in range(n):
                self.put(deflection())
        self.put(self.load('axial'))
        self.covered.append('pushover spacing %d' % spacing)

    def write_buckling(self):
        """The PILE BUCKLING ANALYSIS DATA block."""
        self.put('PILE BUCKLING ANALYSIS DATA')
        for v in (self.r.randint(0, 2), self.steps(lo=2), self.load('shear', 'ForceRange'),
                  self.load('moment', 'MomentRange'), self.load('slope'),
                  self.load('stiffness', 'RotationalRestraintRange'),
                  self.val('CompressionRange') if self.wide_loads else
                  min(abs(self.load('axial')) * 10, self.span('CompressionRange')[1])):
            self.put(v)

    def write_thrusts(self):
        """The AXIAL THRUST LOADS block of a bending-properties-only run."""
        n = self.count(100, 4, lo=0)
        self.put('AXIAL THRUST LOADS')
        self.put(n)
        for i in range(1, n + 1):
            self.put(i, self.load('axial'))


# ---- the designs of the load and thrust sweeps ----
# Ranges of realistic designs (lo US, hi US, lo SI, hi SI in the file's units), in place of the
# header's for the designs of the load and thrust sweeps.
REALISTIC_RANGES = {
    'SectionDimensionRange': (12.0, 72.0, 300.0, 1800.0),          # in; mm
    'DimensionRange': (0.1, 72.0, 2.5, 1800.0),                    # walls and bars too, hence from 0.1 in
    'AreaRange': (1.0, 5000.0, 645.0, 3.2e6),                      # in^2; mm^2
    'InertiaRange': (10.0, 1e7, 4.2e6, 4.2e12),                    # in^4; mm^4
    'YieldStressRange': (36000.0, 75000.0, 250000.0, 520000.0),    # psi; kPa
    'ModulusRange': (3e6, 3e7, 2e7, 2e8),                          # psi; kPa: concrete to steel
    'ConcreteStrengthRange': (3000.0, 8000.0, 20000.0, 55000.0),   # psi; kPa
    'PlasticMomentRange': (1e6, 1e8, 113.0, 11300.0),              # in-lb; kN-m
    'UnitWeightRange': (50.0, 140.0, 8.0, 22.0),                   # pcf; kN/m3: submerged to dry
    'ShearStrengthRange': (200.0, 4000.0, 10.0, 200.0),            # psf; kPa
    'E50Range': (0.004, 0.02, 0.004, 0.02),
    'JRange': (0.25, 0.5, 0.25, 0.5),
    'SubgradeModulusRange': (20.0, 2000.0, 5400.0, 540000.0),      # pci; kN/m3
    'ElasticSubgradeRange': (10.0, 5000.0, 2700.0, 1.36e6),        # pci; kN/m3
    'BlowCountRange': (2.0, 60.0, 2.0, 60.0),
    'ConeTipRange': (50.0, 5000.0, 350.0, 35000.0),                # psi; kPa
    'FieldTestRange': (50.0, 5000.0, 350.0, 35000.0),              # psi; kPa
    'RockStrengthRange': (100.0, 20000.0, 700.0, 140000.0),        # psi; kPa
    'MassiveRockStrengthRange': (500.0, 30000.0, 3500.0, 200000.0),  # psi; kPa
    'RockModulusRange': (1e4, 5e6, 7e4, 3.5e7),                    # psi; kPa
    'GSIRange': (20.0, 90.0, 20.0, 90.0),
    'UserDeflectionRange': (0.01, 10.0, 0.00025, 0.25),            # in; m
    'UserResistanceRange': (10.0, 20000.0, 1.75, 3500.0),          # lb/in; kN/m
    'ForceRange': (0.0, 2e6, 0.0, 9000.0),                         # lb; kN: thrusts of given curves
    'MomentRange': (1e5, 1e8, 11.3, 11300.0),                      # in-lb; kN-m
    'CurvatureRange': (1e-7, 1e-3, 4e-6, 0.04),                    # rad/in; rad/m
    'BendingStiffnessRange': (1e9, 1e13, 2870.0, 2.87e7)}          # lb-in^2; kN-m^2
DESIGN_LENGTH_FT = (20.0, 100.0)   # pile lengths of the designs
DESIGN_SECTIONS = 3                # sections of a design, at most
# Section types of the designs: every type, and the elastic ones (11, 12) of the thrust sweep.
DESIGN_TYPES = {'loads': TABLE_TYPES + [11, 12], 'thrust': [11, 12]}
IN_PER_FT = 12.0
THRUST_SOILS = (1, 4, 6, 7, 16)    # soft clay, stiff clay, sand, API sand, elastic subgrade
LOAD_STEPS = 12                    # head loads of the load sweep: geometric from LOAD_START to LOAD_END
LOAD_START, LOAD_END = 1e-3, 10.0  # times the reference head shear (REFERENCE_SHEAR w^2) or deflection (w)
THRUST_STEPS = 10                  # thrusts of the thrust sweep after its run at thrust 0: geometric
THRUST_START, THRUST_END = 0.1, 20.0  # from THRUST_START to THRUST_END times the Euler estimate
THRUST_SWEEP_SHEAR = 1e-3          # head shear of the thrust sweep, times the reference head shear
FIXITY_WIDTHS = 5.0                # the Euler estimate takes the pile as fixed this many widths below the ground
# Designs whose end nodes differ in stiffness: a tapered top section, or an elastic pipe shorter
# than a node spacing at the head or at the tip; the rest plain.
VARIANTS = ('plain', 'taper', 'short top', 'short tip')
VARIANT_WEIGHTS = (0.4, 0.2, 0.2, 0.2)
DESIGN_INCREMENTS = 100            # pile increments of the designs (the default of NumberPileIncrements)
SHORT_SPACINGS = (0.2, 0.9)        # length of a short end section, in node spacings
SHORT_WALL = (0.02, 0.15)          # its wall thickness, a share of its diameter
SOFTENING_SHARE = 0.8              # moment curves that soften; the others stiffen
SOFTENING_POWER = (0.2, 0.9)       # secant stiffness falling as curvature**-s, with s from this range
STIFFENING_POWER = (-0.5, -0.05)   # or rising, with a negative s
CURVATURE_SPAN = (10.0, 1000.0)    # ratio of a moment curve's last curvature to its first
NO_SHEAR_SHARE = 3                 # one design in this many of the thrust sweep carries no head shear
BUCKLING_TRIALS = 101              # trial thrusts of the buckling analysis of the no-shear designs


def geometric_steps(start, end, n):
    """n values rising geometrically from start to end."""
    return [start * (end / start) ** (k / (n - 1)) for k in range(n)]


class Design_Generator(Input_Generator):
    """A realistic design of the load or thrust sweep (sweep 'loads' or 'thrust'), drawn with the
    sweep's generators from REALISTIC_RANGES: pile, soil and head condition, written again with
    each step's head load. Designs of the thrust sweep are elastic piles in THRUST_SOILS, every
    other one with the ground surface a third of the pile length below the head. Every design
    computes the section tables, so that its report prints the node tables (a run without
    them prints none)."""

    consistent_share = 1.0

    def __init__(self, ranges, seed, index, sweep):
        super().__init__(ranges.narrowed(REALISTIC_RANGES), seed, index)
        self.r = r = random.Random('%s-%d-%d' % (sweep, seed, index))
        self.si = r.random() < 0.5
        self.variant = r.choices(VARIANTS, VARIANT_WEIGHTS)[0]
        self.force_taper = self.variant == 'taper'
        self.no_shear = sweep == 'thrust' and (index // 2) % NO_SHEAR_SHARE == 0
        self.mode, self.sweep = 'tables', sweep
        self.lrfd, self.wide_loads = False, False
        self.limit = self.default_limit()
        self.covered += ['SI' if self.si else 'US', 'mode ' + self.mode, 'variant ' + self.variant]
        if self.no_shear:
            self.covered.append('no head shear')
        self.plan_pile()
        self.plan_soil(ground=self.length / 3 if sweep == 'thrust' and index % 2 == 0 else None)
        if sweep == 'thrust':
            self.codes = [r.choice(THRUST_SOILS) for _ in self.codes]
        self.write_sections()
        self.write_soil()
        self.write_batter()
        self.body = self.lines
        self.load_type = 1 if sweep == 'thrust' else r.randint(1, 5)
        self.case_types = {1: self.load_type}
        self.covered.append('load type %d' % self.load_type)
        self.second = self.us(self.log_between(1e6, 1e12), 'inlb') if self.load_type == 3 else 0.0
        self.thrust = self.load('axial')  # of the load sweep; of the order of the pile, now and then a pull

    def plan_pile(self):
        """One to DESIGN_SECTIONS sections over a pile length of DESIGN_LENGTH_FT; a taper or a
        short top section sits on an elastic section, so that node 2 keeps its own stiffness, and a
        short section is added at the head or the tip."""
        r = self.r
        self.n_sections = r.randint(1, DESIGN_SECTIONS)
        total = r.uniform(*DESIGN_LENGTH_FT) * (SI['ft'] if self.si else 1.0)
        weights = [r.uniform(0.2, 1.0) for _ in range(self.n_sections)]
        self.lengths = [total * w / sum(weights) for w in weights]
        self.plan_section_types(DESIGN_TYPES[self.sweep])
        if self.variant in ('taper', 'short top') and self.types[0] not in (11, 12):
            self.types[0] = r.choice([11, 12])
        self.short = None  # index of the short end section
        if self.variant.startswith('short'):
            short = r.uniform(*SHORT_SPACINGS) * total / DESIGN_INCREMENTS
            self.short = 0 if self.variant == 'short top' else self.n_sections
            self.lengths.insert(self.short, short)
            self.types.insert(self.short, 11)
            self.n_sections += 1
            self.length = sum(self.lengths)

    def write_sections(self):
        """The SECTIONS block; a short end section is an elastic pipe about as wide as its
        neighbour."""
        self.curve_thrusts = None
        self.section_curves = {}  # section number -> (thrust, largest moment) of each of its moment curves
        blocks, widths = {}, {}
        order = [s for s in range(self.n_sections) if s != self.short]
        if self.short is not None:
            order.append(self.short)
        self.section_capacity = {}  # section index -> moment capacity, for types 12, 13 and -13
        for s in order:
            lines, self.lines = self.lines, []
            self.section_tops = []
            if s == self.short:
                neighbour = widths[1 if s == 0 else s - 1]
                widths[s] = self.write_short_section(neighbour)
            else:
                widths[s] = self.write_section(abs(self.types[s]), self.types[s], s + 1)
            blocks[s], self.lines = self.lines, lines
            if self.section_tops:
                self.section_capacity[s] = min(self.section_tops)
        self.put('SECTIONS')
        self.put(self.n_sections)
        for s in range(self.n_sections):
            self.put(s + 1)
            self.put(self.types[s])
            self.put(self.lengths[s])
            self.lines += blocks[s]
        self.width_in = widths[0] / (MM_PER_IN if self.si else 1.0)

    def write_short_section(self, width):
        """The lines of an elastic circular pipe (type 11, shape 3) about as wide as width (in;
        mm), its wall and modulus drawn: stiffer or softer than its neighbour. Returns its width."""
        r = self.r
        d = self.dimension(width * r.uniform(0.9, 1.1))
        t = self.dimension(d * r.uniform(*SHORT_WALL))
        area, inertia = self.fitted(*pipe_area_inertia(d, t))
        for v in (3, self.val('ModulusRange'), d, d, t, t, area, area, inertia, inertia):
            self.put(v)
        return d

    def write_moment_curves(self, code):
        """Type 13 (moment, stiffness) or -13 (moment, curvature) curves as real sections give them:
        the moment rises with the curvature, up to a largest moment at a last curvature of their
        realistic ranges, and the secant stiffness falls (or, now and then, rises) all along the
        curve, as curvature**-s; every such section has the same thrusts. Keeps each curve's thrust
        and largest moment in curve_tops."""
        r = self.r
        if self.curve_thrusts is None:
            self.curve_thrusts = sorted({self.val('ForceRange') for _ in range(self.count(100, 4))})
        self.put(len(self.curve_thrusts))
        self.curve_tops = []
        for thrust in self.curve_thrusts:
            self.put(thrust)
            n = self.count(150, 6, lo=2)
            self.put(n)
            power = r.uniform(*(SOFTENING_POWER if r.random() < SOFTENING_SHARE else STIFFENING_POWER))
            span = self.log_between(*CURVATURE_SPAN)
            phi_last, top = self.val('CurvatureRange'), self.val('MomentRange')
            self.section_tops.append(top)
            largest = 0.0
            for i in range(n):
                share = (n - 1 - i) / (n - 1)  # of the curve's span below its last point, in the logarithm
                phi = phi_last / span ** share
                moment = top / span ** (share * (1 - power))
                largest = max(largest, moment)
                self.put(moment)
                self.put(moment / phi if code > 0 else phi)
            self.curve_tops.append((thrust, largest))

    def text(self, first, thrust, buckling=None):
        """The design's file with one load case: first value first (shear or deflection), the
        design's second value, axial thrust thrust; every node printed in the wide report. With
        buckling (head shear, largest thrust), a buckling analysis of a free head under that
        shear up to that thrust."""
        self.lines = []
        self.write_head()
        self.lines += ['OPTIONS', 'Units SI' if self.si else 'Units USCS', 'ComputeEIOnly NO', 'Loading STATIC',
                       'PrintSummaryOnly NO', '1', 'PrintNarrowReport NO']
        if buckling:
            self.lines.append('ComputePileBuckling YES')
        self.lines.append('END OPTIONS')
        self.lines += self.body
        self.put('LOADING')
        self.put(1)
        self.put(1, self.load_type, first, self.second, thrust, 1)
        if buckling:
            self.put('PILE BUCKLING ANALYSIS DATA')
            for v in (0, BUCKLING_TRIALS, buckling[0], 0.0, 0.0, 0.0, buckling[1]):
                self.put(v)
        self.lines.append('END')
        return '\n'.join(self.lines) + '\n'

    def elastic_width(self):
        """The width or depth at the top of an elastic shape: that of a pile."""
        return self.val('SectionDimensionRange')

    def reference_shear(self):
        """REFERENCE_SHEAR w^2 in the file's units (lb; kN)."""
        return self.us(REFERENCE_SHEAR * self.width_in ** 2, 'lb')

    def load_steps(self):
        """The first head values of the load sweep: shears (types 1 to 3) or deflections (4, 5)."""
        shares = geometric_steps(LOAD_START, LOAD_END, LOAD_STEPS)
        if self.load_type <= 3:
            name, reference = 'HeadShearRange', self.reference_shear()
        else:
            name, reference = 'HeadDeflectionRange', self.us(self.width_in, 'in')
        return [min(share * reference, self.span(name)[1]) for share in shares]

    def euler_thrust(self, ei):
        """An Euler estimate of the buckling thrust (lb; kN) from the smallest bending stiffness
        (lb-in^2; kN-m^2): a cantilever from the head to FIXITY_WIDTHS widths below the ground."""
        free = max(self.ground, 0.0) * (1.0 if self.si else IN_PER_FT) + FIXITY_WIDTHS * self.us(self.width_in, 'in')
        return math.pi ** 2 * ei / (2 * free) ** 2

    def thrust_steps(self, euler):
        """The thrusts of the thrust sweep after its first run, within their range."""
        top = self.span('AxialThrustRange')[1]
        return [min(share * euler, top) for share in geometric_steps(THRUST_START, THRUST_END, THRUST_STEPS)]


# ---- the outputs ----
NON_FINITE = re.compile(r'\bnan\b|not-a-n|infinit', re.IGNORECASE)
# Texts that print these words as labels: the elastic capacities of the LRFD tables, the
# cemented silt parameter without bound, and the warning on bad soil moduli.
LEGIT_TEXTS = (' Infinite ', '   unbounded', 'A negative or not-a-number soil modulus was computed by a p-y criterion.')
ASTERISKS = re.compile(r'\*{2,}')
BANNER = re.compile(r'^\s*\*{3,} [^*]*[^* ] \*{3,}\s*$')  # "**** Warning ****" and the like
UNIT_POWER = re.compile(r'\*\*\d')                       # "in**2"
STATUS = re.compile(r'^status (-?\d+):', re.MULTILINE)
SUMMARY_TABLE = re.compile(r'Summary of Pile-head Responses for Conventional Analyses|'
                           r'Summary of Pile Responses for LRFD Analyses')
COLUMN_RULE = re.compile(r'^-+ +-+')
CASE = re.compile(r'^Output Summary for Load Case No\. *(\d+):')
CASE_DEFLECTION = re.compile(r'^Pile-head deflection\s+=\s*(\S+)')
HEAD_SLOPE = re.compile(r'^(Computed slope at pile head|Maximum pile-head rotation)\s+=\s*(\S+) radians')
CASE_MOMENT = re.compile(r'^Maximum bending moment\s+=\s*(\S+)')
CASE_BLOCK = 'Computed Values of Pile Loading and Deflection'    # opens a case's head values and node table
CASE_NUMBER = re.compile(r'Load Case Number\s+(\d+)')
LOAD_TYPE = re.compile(r'\(Loading Type (\d)\)')
HEAD_SHEAR = re.compile(r'^Shear force at pile head\s*=\s*(\S+)')
HEAD_TURN = re.compile(r'^(?:Applied moment at pile head|Moment at pile head|Rotation of pile head)\s*=\s*(\S+)')
HEAD_THRUST = re.compile(r'^Axial (?:thrust )?load (?:on|at) pile head\s*=\s*(\S+)')
NODE_TABLE = re.compile(r'^\s+Depth\s+Deflect\.')
WIDE_COLUMNS, NARROW_COLUMNS = 10, 6  # fields of a row of the wide and the narrow node table
THRUST_LIST = re.compile(r'^Number of Axial Thrust Force Values Determined from .*=\s*(\d+)')
DEFLECTION_PER_DEPTH_UNIT = {'feet': IN_PER_FT, 'meters': 1.0}  # node tables: depth ft, deflection in; m, m
LB_PER_KIP = 1000.0
MAX_SLOPE = 1.0          # rad: no real pile rotates further
MOMENT_MARGIN = 1.05     # a moment this far above its capacity is beyond it


def bad_output_lines(stem_path):
    """(file, line number, line) of every non-finite number or asterisk field in a run's output files."""
    folder, stem = os.path.split(stem_path)
    names = [stem + ext for ext in ('.out', '.plt', '.msg')]
    names += sorted(n for n in os.listdir(folder or '.') if n.startswith(stem + '.mei-') and n.endswith('.txt'))
    found = []
    for name in names:
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            continue
        with open(path, errors='replace') as f:
            for number, line in enumerate(f, start=1):
                text = line.rstrip('\n')
                cleaned = text
                for legit in LEGIT_TEXTS:
                    cleaned = cleaned.replace(legit, ' ')
                fields = '' if BANNER.match(text) else UNIT_POWER.sub('', text)
                if NON_FINITE.search(cleaned) or ASTERISKS.search(fields):
                    found.append((name, number, text.strip()))
    return found


def deflections_beyond_limit(report, limit, case_types):
    """(what, deflection) of each converged load case or LRFD combination whose pile-head
    deflection reaches the limit, from the case summaries and the summary tables of the report
    (whose rows end with the deflection and three other numbers); what names the case and its
    load type (case_types: case -> type) or the combination."""
    if not os.path.exists(report):
        return []
    deflections = {}  # (LRFD, case) -> deflection text
    case, table, lrfd = None, None, False
    with open(report, errors='replace') as f:
        for line in f:
            lrfd = lrfd or line.startswith('Factored Load Combination No.')
            m = SUMMARY_TABLE.search(line)
            if m:
                table = 'heading'
                continue
            if table == 'heading' and COLUMN_RULE.match(line):
                table = 'rows'
                continue
            if table == 'rows':
                fields = line.split()
                if not fields or not fields[0].isdigit():
                    table = None
                    continue
                deflections[(lrfd, int(fields[0]))] = fields[-4]
                continue
            m = CASE.match(line)
            if m:
                case = int(m.group(1))
                continue
            m = CASE_DEFLECTION.match(line)
            if m and case:
                deflections.setdefault((lrfd, case), m.group(1))
                case = None
    found = []
    for (combination, case), text in sorted(deflections.items()):
        try:
            y = float(text)
        except ValueError:
            y = math.inf  # a field of asterisks: too wide for its columns
        if abs(y) >= limit:
            what = ('LRFD combination %d' % case if combination
                    else 'load case %d of type %d' % (case, case_types.get(case, 0)))
            found.append((what, y))
    return found


def number(text):
    """A report number, decimal point or comma; infinity for a field that is no number."""
    try:
        return float(text.replace(',', '.'))
    except ValueError:
        return math.inf


def resolution(text):
    """Half a unit in the last printed digit of a report number: what its rounding may hide."""
    mantissa, _, exponent = text.replace(',', '.').upper().partition('E')
    decimals = len(mantissa.partition('.')[2])
    return 0.5 * 10.0 ** (int(exponent or 0) - decimals)


class Case_Table:
    """One load case of a report that prints its node table: head values and node rows."""

    def __init__(self):
        self.number, self.load_type = 0, 0
        self.shear = self.turn = self.thrust = None  # head shear, applied moment or rotation, axial thrust
        self.wide = False            # the wide table, with the slope column
        self.depth_unit = 1.0        # deflection units in a unit of depth: 12 in a ft, 1 m in a m
        self.rows = []               # (depth text, deflection text, moment, slope or None, bending stiffness)
        self.springs = []            # soil spring Es*h of each row (wide table), half at the end nodes
        self.nodes = []              # the case's node records of the plot file (plot_cases)


def case_tables(report):
    """The cases of a report that print a node table, one at a time."""
    case, state = None, None
    with open(report, errors='replace') as f:
        for line in f:
            if CASE_BLOCK in line:
                case, state = Case_Table(), 'head'
            elif case is None:
                continue
            elif state == 'head':
                for pattern, field in ((CASE_NUMBER, 'number'), (LOAD_TYPE, 'load_type')):
                    m = pattern.search(line)
                    if m:
                        setattr(case, field, int(m.group(1)))
                for pattern, field in ((HEAD_SHEAR, 'shear'), (HEAD_TURN, 'turn'), (HEAD_THRUST, 'thrust')):
                    m = pattern.match(line)
                    if m:
                        setattr(case, field, number(m.group(1)))
                if NODE_TABLE.match(line):
                    case.wide, state = 'Slope' in line, 'names'
            elif state == 'names':
                state = 'units'
            elif state == 'units':
                case.depth_unit = DEFLECTION_PER_DEPTH_UNIT.get((line.split() or [''])[0], 1.0)
                state = 'rule'
            elif state == 'rule':
                state = 'rows'
            else:
                fields = line.split()
                if len(fields) < (WIDE_COLUMNS if case.wide else NARROW_COLUMNS) or math.isinf(number(fields[0])):
                    yield case
                    case = None
                    continue
                slope = number(fields[4]) if case.wide else None
                ei = number(fields[6 if case.wide else 5])
                case.rows.append((fields[0], fields[1], number(fields[2]), slope, ei))
                if case.wide:
                    case.springs.append(number(fields[8]))
    if case is not None and case.rows:
        yield case


class Capacities:
    """Moment capacities of a run's nodes, each from its own section's tables under the case's
    thrust, interpolated in thrust between the two tables that bracket it as the engine
    interpolates (below the first and above the last, that table's): for a section computed from
    its geometry, the largest moment of its moment-versus-EI files (STEM.mei-K.txt, K = (section
    - 1) x thrusts + thrust) at the thrusts of the report's list; for a section given by moment
    curves, the largest moment of each of its curves at their own thrusts. Where a node's
    section has neither and every section has computed curves, the largest moment of every curve
    of the run."""

    def __init__(self, stem_path, gen):
        self.stem, self.largest = stem_path, {}
        tables = gen.mode == 'tables'
        computed = [t not in (11, 12, 13, -13) for t in gen.types] if tables else [False] * len(gen.types)
        self.own = gen.section_curves if tables else {}
        self.all_computed = all(computed)
        bottoms = list(itertools.accumulate(gen.lengths))
        self.sections = [(bottom - length, bottom, s, ok) for s, (length, bottom, ok)
                         in enumerate(zip(gen.lengths, bottoms, computed), start=1)]
        self.tolerance = 1e-4 * bottoms[-1]  # a node at a section's end may print in either section
        self.thrusts = self.thrust_list(stem_path + '.out') if any(computed) else []

    @staticmethod
    def thrust_list(report):
        """The first list of axial thrusts of the section tables in a report (lb; kN)."""
        thrusts, count, scale = [], None, 1.0
        with open(report, errors='replace') as f:
            for line in f:
                m = THRUST_LIST.match(line)
                if m:
                    count = int(m.group(1))
                elif count is not None:
                    fields = line.split()
                    if fields == ['kips']:
                        scale = LB_PER_KIP
                    elif len(fields) == 2 and fields[0].isdigit():
                        thrusts.append(number(fields[1]) * scale)
                        if len(thrusts) == count:
                            return thrusts
        return []

    def curve_top(self, k):
        """The largest moment magnitude of file K (0: of every file), or None without it."""
        if k not in self.largest:
            folder, stem = os.path.split(self.stem)
            names = [n for n in os.listdir(folder or '.') if n.startswith(stem + '.mei-') and n.endswith('.txt')]
            if k:
                names = [n for n in names if n == '%s.mei-%d.txt' % (stem, k)]
            moments = []
            for name in names:
                with open(os.path.join(folder, name), errors='replace') as f:
                    moments += [abs(number(line.split()[0])) for line in f if line.split()]
            self.largest[k] = max(moments) if moments else None
        return self.largest[k]

    def sections_at(self, depth):
        """(section number, computed) of the sections that hold a node at depth."""
        return [(s, ok) for top, bottom, s, ok in self.sections
                if top - self.tolerance <= depth <= bottom + self.tolerance]

    @staticmethod
    def bracket(thrusts, thrust):
        """As the engine: the table t (from 1) whose thrust is at or below thrust and the share of
        the way to table t + 1 (0 below the first table and from the last on)."""
        n = len(thrusts)
        t = max([i for i in range(1, n + 1) if thrusts[i - 1] <= thrust] or [1])
        if t < n and thrusts[0] < thrust:
            return t, (thrust - thrusts[t - 1]) / (thrusts[t] - thrusts[t - 1])
        return t, 0.0

    def table_top(self, s, thrust):
        """(capacity, basis) of section s under thrust from its own tables; None without them."""
        if s in self.own:
            curves = self.own[s]
            t, share = self.bracket([p for p, _ in curves], thrust)
            low = curves[t - 1][1]
            top = low + share * (curves[t][1] - low) if share else low
            return top, 'moment curves of section %d' % s, t, share
        if not self.thrusts:
            return None, '', 0, 0.0
        n = len(self.thrusts)
        t, share = self.bracket(self.thrusts, thrust)
        low = self.curve_top((s - 1) * n + t)
        if not share or low is None:
            return low, 'curve of section %d' % s, t, share
        high = self.curve_top((s - 1) * n + t + 1)
        return (None if high is None else low + share * (high - low)), 'curve of section %d' % s, t, share

    def of_node(self, depth, thrust):
        """(capacity, how it was found) of a node at depth under thrust, or (None, '') where it is not judged."""
        sections = self.sections_at(depth)
        if not sections or not all(ok or s in self.own for s, ok in sections):
            return None, ''
        if thrust is not None:
            found = [self.table_top(s, thrust) for s, _ in sections]
            if None not in [top for top, _, _, _ in found]:
                top, what, t, share = max(found, key=lambda f: f[0])
                basis = 'thrust %d' % t if not share else 'between thrusts %d and %d' % (t, t + 1)
                return top, '%s, %s' % (what, basis)
        if self.all_computed and self.curve_top(0):
            return self.curve_top(0), 'largest of every curve'
        return None, ''


class Findings:
    """The unphysical answers of a run that ended normally: (i) moments beyond capacity, (ii)
    slopes above MAX_SLOPE, (iii) head deflections against the head shear under compression;
    the smallest bending stiffness of its node tables; and, for the designs, the cases whose
    head shear the soil reactions do not balance, the node tables and each case's largest
    moment over its capacity."""

    def __init__(self, stem_path, gen):
        self.moments, self.slopes, self.against = [], [], []
        self.hinges = []  # per case, its largest node moment over the capacity, where at or above it
        self.smallest_ei = None
        self.unbalanced, self.cases = [], []
        self.moment_share = None  # the largest node moment over its capacity, where one is known
        report = stem_path + '.out'
        if not os.path.exists(report):
            return
        capacities = Capacities(stem_path, gen)
        design = isinstance(gen, Design_Generator)
        tables = 0
        for case in case_tables(report):
            tables += 1
            self.judge_case(case, capacities, gen.loads_along)
            if design:
                self.cases.append(case)
        if design:
            plots = plot_cases(stem_path + '.plt')
            for case, nodes in zip(self.cases, plots):
                case.nodes = nodes
            self.judge_balance(plots)
            self.moment_share = self.largest_share(capacities, gen.section_capacity)
        # A report without node tables: each case's largest moment against the largest of every curve.
        top = capacities.curve_top(0) if capacities.all_computed and not tables else None
        with open(report, errors='replace') as f:
            for line in f:
                m = HEAD_SLOPE.match(line)
                if m and abs(number(m.group(2))) > MAX_SLOPE:
                    self.slopes.append('%s %s rad' % (m.group(1), m.group(2)))
                m = CASE_MOMENT.match(line)
                if m and top and abs(number(m.group(1))) > MOMENT_MARGIN * top:
                    self.moments.append('largest moment %s beyond the largest of every curve (%g)' % (m.group(1), top))

    def judge_balance(self, plots):
        """The cases whose head shear the soil reactions of their node records in the plot file
        do not balance within the allowance of imbalance()."""
        for case, nodes in enumerate(plots, start=1):
            shear, off, allowed = imbalance(nodes)
            if abs(off) > allowed:
                self.unbalanced.append('case %d: head shear %g, soil reactions %g, off by %.3g (allowed %.3g)'
                                       % (case, shear, off - shear, off, allowed))

    def largest_share(self, capacities, given):
        """The largest node moment of the node tables over its capacity: that of its section's
        computed curves, else the capacity given (section index -> moment) for a section of type
        12, 13 or -13; None where no node's capacity is known."""
        shares = []
        for case in self.cases:
            for depth_text, _, moment, _, _ in case.rows:
                depth = number(depth_text)
                capacity, _ = capacities.of_node(depth, case.thrust)
                if not capacity:
                    tops = [given.get(s - 1) for s, _ in capacities.sections_at(depth)]
                    capacity = min(tops) if tops and None not in tops else None
                if capacity:
                    shares.append(abs(moment) / capacity)
        return max(shares) if shares else None

    def judge_case(self, case, capacities, loads_along):
        """The findings of one case's node table."""
        label = 'case %d: ' % case.number
        previous = None
        hinge = 0.0
        for depth_text, y_text, moment, slope, ei in case.rows:
            depth = number(depth_text)
            self.smallest_ei = ei if self.smallest_ei is None else min(self.smallest_ei, ei)
            capacity, basis = capacities.of_node(depth, case.thrust)
            if capacity and abs(moment) > MOMENT_MARGIN * capacity:
                self.moments.append(label + 'moment %g at depth %g beyond %g (%s)' % (moment, depth, capacity, basis))
            if capacity and abs(moment) >= capacity:
                hinge = max(hinge, abs(moment) / capacity)
            if slope is not None and abs(slope) > MAX_SLOPE:
                self.slopes.append(label + 'slope %g rad at depth %g' % (slope, depth))
            if previous:
                # The chord's rise at its least and its run at its most, within the rounding of the texts.
                depth0_text, y0_text = previous
                rise = abs(number(y_text) - number(y0_text)) - resolution(y_text) - resolution(y0_text)
                run = (depth - number(depth0_text) + resolution(depth_text) + resolution(depth0_text)) * case.depth_unit
                if rise > MAX_SLOPE * run:
                    self.slopes.append(label + 'chord slope %.3g rad from depth %s to %s' % (rise / run, depth0_text,
                                                                                           depth_text))
            previous = depth_text, y_text
        if hinge:
            self.hinges.append(hinge)
        # Without a head moment or rotation, nor loads along the pile, the head moves with its shear.
        pushed = (case.load_type == 3 or case.load_type in (1, 2) and case.turn == 0) and not loads_along
        if pushed and case.shear and case.thrust and case.thrust > 0 and case.rows:
            y = number(case.rows[0][1])
            if y * case.shear < 0:
                self.against.append(label + 'head deflection %s against head shear %g under thrust %g'
                                    % (case.rows[0][1], case.shear, case.thrust))


# ---- equilibrium and the critical thrust of the difference equations ----
PLOT_NODE = re.compile(r'Line 10\( *(\d+)\)')
BALANCE_TOLERANCE = 1e-6   # of the larger of the head shear and the soil reactions' magnitudes
CRITICAL_SCAN = 48         # thrusts tried from 0 up to a bound before the first sign change is bisected
CRITICAL_PRECISION = 1e-5  # relative width of the bisected critical thrust


def plot_cases(plot):
    """The node records of each load case of a plot file: lists of the texts of (depth,
    deflection, moment, shear, soil reaction, bending stiffness), from the head down."""
    cases = []
    if not os.path.exists(plot):
        return cases
    with open(plot, errors='replace') as f:
        for line in f:
            m = PLOT_NODE.search(line)
            if not m:
                continue
            if int(m.group(1)) == 1:
                cases.append([])
            cases[-1].append(line.split()[:6])
    return cases


def imbalance(nodes):
    """(head shear, its imbalance, the imbalance allowed) of one case's node records: the head
    shear against the soil reactions summed over the pile by the trapezoid rule. The allowance is
    BALANCE_TOLERANCE of the larger of the head shear and the reactions' magnitudes, plus what
    the rounding of the printed values may hide. The designs carry no distributed load and no
    tip shear."""
    depths = [number(node[0]) for node in nodes]
    shear, shear_text = number(nodes[0][3]), nodes[0][3]
    total = magnitude = rounding = 0.0
    for i, node in enumerate(nodes):
        left = depths[i] - depths[i - 1] if i else 0.0
        right = depths[i + 1] - depths[i] if i + 1 < len(nodes) else 0.0
        weight = (left + right) / 2
        p = number(node[4])
        total += weight * p
        magnitude += weight * abs(p)
        rounding += weight * resolution(node[4])
    allowed = BALANCE_TOLERANCE * max(abs(shear), magnitude) + rounding + resolution(shear_text)
    return shear, shear + total, allowed


def determinant_sign(rows, size):
    """The sign of the determinant of a banded system (rows as dictionaries column -> value,
    ordered by their first column), by Gaussian elimination with partial pivoting."""
    sign, rows = 1, [dict(row) for row in rows]
    window = 8  # rows that can hold the column: the band is narrow
    for c in range(size):
        candidates = [i for i in range(min(window, len(rows))) if rows[i].get(c, 0.0) != 0.0]
        if not candidates:
            return 0
        i = max(candidates, key=lambda i: abs(rows[i][c]))
        if i % 2:
            sign = -sign
        pivot = rows.pop(i)
        if pivot[c] < 0:
            sign = -sign
        for row in rows[:window]:
            f = row.get(c, 0.0) / pivot[c]
            if f:
                for j, v in pivot.items():
                    row[j] = row.get(j, 0.0) - f * v
                del row[c]
    return sign


def difference_rows(h, stiffness, moduli, thrust, head, restraint):
    """The rows of the pile's difference equations without loads, each node with its own bending
    stiffness (R) and soil modulus (k): the general row of nodes 1 to n - 1, the tip row
    (zero moment and shear at the tip), and the head rows of load type head (1 to 5; restraint
    for type 3). The moment at node j is R(j) times its second difference; the imaginary nodes
    take the stiffness of the end node they extend; the head shear follows from the moments on
    either side of the head with the thrust's term. Unknowns y(-1), y(0), y(1) ... y(n) are
    columns 0 to n + 1."""
    n = len(stiffness)
    qh2 = thrust * h * h

    def r(j):
        return stiffness[max(j, 1) - 1]

    def moment(j, f=1.0):
        """h^2 M(j) times f: R(j) times the second difference at node j."""
        return {j: f * r(j), j + 1: -2 * f * r(j), j + 2: f * r(j)}

    def add(row, part):
        for c, v in part.items():
            row[c] = row.get(c, 0.0) + v
        return row

    rows = []
    if head <= 3:
        shear = add(add(moment(2), moment(0, -1.0)), {3: qh2, 1: -qh2})
        if head == 1:
            turn = {1: 1.0, 2: -2.0, 3: 1.0}
        elif head == 2:
            turn = {1: -1.0, 3: 1.0}
        else:
            d = h * restraint / (2 * r(1))
            turn = {1: 1 + d, 2: -2.0, 3: 1 - d}
        rows += [shear, turn]
    else:
        rows += [{2: 1.0}, {1: 1.0, 2: -2.0, 3: 1.0} if head == 4 else {1: -1.0, 3: 1.0}]
    for j in range(1, n):
        row = add(moment(j - 1), moment(j, -2.0))
        if j + 1 < n:
            add(row, moment(j + 1))  # the tip's moment is zero
        add(row, {j: qh2, j + 1: -2 * qh2 + moduli[j - 1] * h ** 4, j + 2: qh2})
        rows.append(row)
    tip = add(moment(n - 1, 2.0), {n: 2 * qh2, n + 1: -2 * qh2 + moduli[n - 1] * h ** 4})
    rows.append(tip)
    rows.sort(key=min)
    return rows, n + 2


def critical_thrust(case, gen, bound):
    """The smallest compressive thrust up to bound at which the determinant of the case's
    difference equations, under the bending stiffness and soil moduli it converged with, changes
    its sign from that under no thrust; None when it keeps it up to bound. The stiffness and the
    moduli (soil reaction over deflection) come from the plot file's eight digits; a node without
    deflection takes its modulus from the report's spring Es*h (half at the end nodes)."""
    depths = [number(row[0]) for row in case.rows]
    h = (depths[-1] - depths[0]) / (len(depths) - 1) * case.depth_unit
    stiffness = [number(node[5]) for node in case.nodes]
    moduli = []
    for i, (node, spring) in enumerate(zip(case.nodes, case.springs)):
        y = number(node[1])
        moduli.append(-number(node[4]) / y if y else spring / h * (2 if i in (0, len(case.springs) - 1) else 1))
    head, restraint = gen.load_type, gen.second

    def sign(thrust):
        return determinant_sign(*difference_rows(h, stiffness, moduli, thrust, head, restraint))

    unloaded = sign(0.0)
    lo = 0.0
    for i in range(1, CRITICAL_SCAN + 1):
        hi = bound * i / CRITICAL_SCAN
        if sign(hi) != unloaded:
            while hi - lo > CRITICAL_PRECISION * hi:
                mid = (lo + hi) / 2
                lo, hi = (mid, hi) if sign(mid) == unloaded else (lo, mid)
            return hi
        lo = hi
    return None


class Run:
    """One run: the input's name, the status, the findings of classes 2 to 4."""

    def __init__(self, name, gen):
        self.name, self.covered = name, gen.covered
        self.limit, self.case_types = gen.limit, gen.case_types
        self.status, self.note, self.bad_lines, self.beyond, self.message = None, '', [], [], ''
        self.findings = None
        self.max_thrust = None  # the largest thrust its buckling analysis reached
        self.ended_short = None  # (trial, thrust, reason) of the trial that ended it without reaching the buckling load
        self.notional = False   # refused under the notional head shear of a straight pile
        self.offer, self.rerun = None, None  # of a runtime error 10: its block's offer, and (input text, generator)
        self.remedies = []      # (remedy, rerun) of each remedy of its offer that was tried

    def kind(self):
        """The status class of the run."""
        s = self.status
        if s is None:
            return self.note or 'no status'
        if s == 0:
            return 'normal'
        if s < 0:
            return 'warning'
        if s == 999:
            return 'internal error'
        return 'input error' if s < 200 else 'runtime error'

    def ended_normally(self):
        """The run ended normally or with a warning."""
        return self.status is not None and self.status <= 0

    def groups(self):
        """The folders of --keep that take its input: by finding, else by a status other than normal."""
        found = self.findings
        groups = [g for g, hit in (('class2', self.bad_lines), ('class3', self.beyond),
                                   ('class4-moment', found and found.moments), ('class4-slope', found and found.slopes),
                                   ('class4-against', found and found.against)) if hit]
        if not groups and not self.ended_normally():
            group = self.kind().replace(' ', '-')
            groups.append(group + ('-%d' % self.status if self.status is not None and 0 < self.status < 999 else ''))
        return groups


def error_cause(report):
    """The first line of text after the error banner of a report, to name an error's cause."""
    if not os.path.exists(report):
        return ''
    with open(report, errors='replace') as f:
        lines = [line.strip() for line in f]
    for i, line in enumerate(lines):
        if re.search(r'error no\. *\d+', line, re.IGNORECASE):
            return next((text for text in lines[i + 1:] if re.search(r'[A-Za-z]', text)), '')
    return ''


def run_input(args, name, text, gen, work):
    """Runs the host on input text (of generator gen) in a folder of its own and classifies the run."""
    run = Run(name, gen)
    folder = tempfile.mkdtemp(prefix=name + '.', dir=work)
    path = os.path.join(folder, name + '.dat')
    with open(path, 'w') as f:
        f.write(text)
    try:
        done = subprocess.run([args.host, name + '.dat'], cwd=folder, capture_output=True, text=True,
                              timeout=args.timeout)
        m = STATUS.search(done.stdout)
        if m:
            run.status = int(m.group(1))
        else:
            run.note = 'no status (exit %d)' % done.returncode
            run.message = (done.stderr.strip().splitlines() or [''])[-1]
    except subprocess.TimeoutExpired:
        run.note = 'timed out'
    stem = os.path.join(folder, name)
    if run.ended_normally():
        run.bad_lines = bad_output_lines(stem)
        run.beyond = deflections_beyond_limit(stem + '.out', run.limit, run.case_types)
        run.findings = Findings(stem, gen)
    elif run.status is not None and run.status < 999:
        run.message = error_cause(stem + '.out')
        if run.status == RUNTIME_ERROR['iteration']:
            run.offer, run.rerun = error_10_offer(stem + '.out'), (text, gen)
    if os.path.exists(stem + '.out'):
        with open(stem + '.out', errors='replace') as f:
            lines = f.readlines()
        run.max_thrust = next((number(m.group(1)) for m in map(MAX_THRUST.match, lines) if m), None)
        run.ended_short = ended_without_buckling(lines)
        run.notional = NOTIONAL_LINE in lines
    if args.keep:
        for group in run.groups():
            os.makedirs(os.path.join(args.keep, group), exist_ok=True)
            shutil.copy(path, os.path.join(args.keep, group, name + '.dat'))
    shutil.rmtree(folder, ignore_errors=True)
    return run


def run_one(args, ranges, index, work):
    """Generates input index of the random sweep and runs it."""
    gen = Input_Generator(ranges, args.seed, index)
    text = gen.build()
    return run_input(args, 'sweep-%d-%05d-%s' % (args.seed, index, 'si' if gen.si else 'us'), text, gen, work)


BISECTIONS = 8                     # host runs that narrow the step between a design's last normal end and its refusal
REFUSAL_MARGIN, NORMAL_MARGIN = 0.99, 1.01  # refusals below, and normal ends above, these shares of the critical thrust
HALF = 0.5                         # runtime error 10 below this share of the capacity is a design the iteration failed
RUNTIME_ERROR = {'buckling': 256, 'iteration': 210}  # statuses of runtime errors 56 and 10
# The line of error 56's block that says the pile was judged under the notional head shear.
NOTIONAL_LINE = '          Its head shear is less than 0.2 % of the thrust, so the pile was judged under a\n'
MAX_THRUST = re.compile(r'^Maximum axial thrust from analysis\s.*=\s*(\S+)')
# The buckling analysis's lines on a trial that ended the trials without reaching the buckling load.
ENDED_TRIAL = re.compile(r'^Trial (\d+), at an axial thrust of (\S+) \S+, ended the trials without$')
ENDED_REASON = re.compile(r'^reaching the buckling load: (.*)\.$')


def ended_without_buckling(lines):
    """(trial, thrust, what ended it) of the trial that ended a report's buckling analysis
    without reaching the buckling load; None when no trial did."""
    for i, line in enumerate(lines[:-1]):
        trial, reason = ENDED_TRIAL.match(line), ENDED_REASON.match(lines[i + 1])
        if trial and reason:
            return int(trial.group(1)), number(trial.group(2)), reason.group(1)
    return None


class Design_Sweep:
    """One design of the load or thrust sweep and its runs, step by step until a run stops with
    an error or the last step; for the thrust sweep, its Euler estimate, and for a design without
    head shear, the buckling load of its buckling analysis. A refusal (runtime error 56) after a
    normal end is narrowed by bisection of the step between them (the probes). Then the checks:
    normal ends out of balance; a refusal below REFUSAL_MARGIN of the critical thrust of the
    difference equations of the nearest normal end, and normal ends above NORMAL_MARGIN of
    their own; runtime error 10 below half the capacity; and normal ends of a design without
    head shear more than the analysis's step above the buckling load of a buckling analysis
    that ended by buckling."""

    def __init__(self, args, ranges, index, work):
        self.gen = gen = Design_Generator(ranges, args.seed, index, args.mode)
        self.name = '%s-%d-%05d-%s' % (args.mode, args.seed, index, 'si' if gen.si else 'us')
        self.runs, self.steps, self.euler, self.buckling_load = [], [], None, None
        # the buckling analysis that gave the load: its step, and how it ended: 'buckled', 'top'
        # (every trial reached) or 'short' (a trial ended it without reaching the buckling load)
        self.buckling_step, self.buckling_end, self.ended_short = None, None, None
        self.probes = []  # (step, run) of the bisection after a refusal
        self.thrust_mode = args.mode == 'thrust'
        self.what = 'thrust' if self.thrust_mode else 'shear' if gen.load_type <= 3 else 'deflection'
        if not self.thrust_mode:
            self.shear = None
            for first in gen.load_steps():
                if not self.step(args, work, first):
                    break
        else:
            sweep_shear = THRUST_SWEEP_SHEAR * gen.reference_shear()
            self.shear = 0.0 if gen.no_shear else sweep_shear
            if self.step(args, work, 0.0) and self.runs[0].findings.smallest_ei:
                self.euler = gen.euler_thrust(self.runs[0].findings.smallest_ei)
                if gen.no_shear:
                    self.buckling_load = self.buckling_analysis(args, work, sweep_shear)
                for thrust in gen.thrust_steps(self.euler):
                    if not self.step(args, work, thrust):
                        break
        self.narrow_refusal(args, work)
        self.check()

    def text(self, value, buckling=None):
        """The design's file at step value (a head load, or a thrust)."""
        if self.thrust_mode:
            return self.gen.text(self.shear, value, buckling)
        return self.gen.text(value, self.gen.thrust, buckling)

    def thrust_of(self, value):
        """The axial thrust of step value."""
        return value if self.thrust_mode else self.gen.thrust

    def step(self, args, work, value):
        """Runs the design at one step; True when the run ended normally."""
        name = '%s-step%02d' % (self.name, len(self.runs))
        self.runs.append(run_input(args, name, self.text(value), self.gen, work))
        self.steps.append(value)
        return self.runs[-1].ended_normally()

    def buckling_analysis(self, args, work, shear):
        """The buckling load of the design's buckling analysis (free head, head shear shear),
        within its trial step: the first trial thrust above the largest it reaches, up to
        THRUST_END times the Euler estimate, then again up to that thrust, for a step of a
        hundredth of it; None when it reports none. Keeps the step and the end of the analysis
        that gave it: its trials reached the top (within half a step, the printed thrust's
        rounding aside), or a trial ended them without reaching the buckling load (as its report
        says), or else by buckling."""
        top, load = min(THRUST_END * self.euler, self.gen.span('CompressionRange')[1]), None
        for attempt in range(2):
            name = '%s-buckling%d' % (self.name, attempt)
            run = run_input(args, name, self.text(0.0, (shear, top)), self.gen, work)
            if run.max_thrust is None:
                return load
            self.buckling_step = top / (BUCKLING_TRIALS - 1)
            self.ended_short = run.ended_short
            self.buckling_end = 'short' if run.ended_short else \
                'top' if run.max_thrust > top - self.buckling_step / 2 else 'buckled'
            load = run.max_thrust + self.buckling_step
            top = load
        return load

    def narrow_refusal(self, args, work):
        """Bisects the step between the last normal end and a refusal that follows it."""
        if len(self.runs) < 2 or self.runs[-1].status != RUNTIME_ERROR['buckling'] or \
                not self.runs[-2].ended_normally():
            return
        lo, hi = self.steps[-2], self.steps[-1]
        for k in range(BISECTIONS):
            mid = math.sqrt(lo * hi) if lo > 0 else hi / 2
            run = run_input(args, '%s-probe%02d' % (self.name, k), self.text(mid), self.gen, work)
            self.probes.append((mid, run))
            if run.ended_normally():
                lo = mid
            elif run.status == RUNTIME_ERROR['buckling']:
                hi = mid
            else:
                break

    def all_runs(self):
        """(step, run) of every run of the design at a step: steps and probes."""
        return list(zip(self.steps, self.runs)) + self.probes

    def normal_ends(self):
        """(step, run) of every run of the design that ended normally, steps and probes."""
        return [(v, run) for v, run in self.all_runs() if run.ended_normally()]

    def check(self):
        """The findings of the checks, each a list of (run name, text)."""
        gen = self.gen
        self.unbalanced, self.above, self.refused_low, self.failed_low, self.past_buckling = [], [], [], [], []
        self.notional, self.short_buckling = [], []
        if gen.no_shear and self.buckling_end == 'short':
            self.short_buckling.append((self.name, 'trial %d, thrust %g: %s' % self.ended_short))
        normal = self.normal_ends()
        for value, run in normal:
            self.unbalanced += [(run.name, text) for text in run.findings.unbalanced]
            thrust = self.thrust_of(value)
            if thrust > 0:
                for case in run.findings.cases:
                    critical = critical_thrust(case, gen, thrust / NORMAL_MARGIN)
                    if critical is not None:
                        self.above.append((run.name, 'thrust %g = %.4f x the critical thrust %g'
                                           % (thrust, thrust / critical, critical)))
            if gen.no_shear and self.buckling_end == 'buckled' and thrust > self.buckling_load + self.buckling_step:
                self.past_buckling.append((run.name, 'thrust %g = %.3g x the buckling load %g of the buckling analysis'
                                           % (thrust, thrust / self.buckling_load, self.buckling_load)))
        stops = [(v, run) for v, run in self.all_runs() if run.status in RUNTIME_ERROR.values()]
        if not stops:
            return
        value, stop = min(stops, key=lambda s: s[0])
        below = [(v, run) for v, run in normal if v < value and run.findings.cases]
        nearest = max(below, key=lambda s: s[0]) if below else None
        thrust = self.thrust_of(value)
        if stop.status == RUNTIME_ERROR['buckling'] and stop.notional:
            self.notional.append((stop.name, 'refused at thrust %g under the notional head shear' % thrust))
        elif stop.status == RUNTIME_ERROR['buckling'] and nearest and thrust > 0:
            critical = critical_thrust(nearest[1].findings.cases[0], gen, thrust / REFUSAL_MARGIN)
            if critical is None:
                self.refused_low.append((stop.name, 'refused at thrust %g, below %g of the critical thrust of %s'
                                         % (thrust, REFUSAL_MARGIN, nearest[1].name)))
        if stop.status == RUNTIME_ERROR['iteration']:
            text = self.iteration_failure(value, thrust, nearest)
            if text:
                self.failed_low.append((stop.name, text))

    def iteration_failure(self, value, thrust, nearest):
        """Why a runtime error 10 at step value lies below half the capacity, or None: in the
        thrust sweep, a thrust below half the critical thrust of the nearest normal end; in the
        load sweep, a load at which the largest moment over its capacity, scaled from the nearest
        normal end in proportion to the load, stays below half (a design whose capacity is not
        known, or that stops at its first step, counts)."""
        if self.thrust_mode:
            if nearest and critical_thrust(nearest[1].findings.cases[0], self.gen, thrust / HALF) is None:
                return 'thrust %g below half the critical thrust of %s' % (thrust, nearest[1].name)
            return None
        if not nearest:
            return 'at the first step, %s %g' % (self.what, value)
        share = nearest[1].findings.moment_share
        if share is None:
            return '%s %g; no section capacity known' % (self.what, value)
        scaled = share * value / nearest[0]
        if scaled < HALF:
            return '%s %g: moment about %.3g of its capacity (%.3g at %s %g)' % (
                self.what, value, scaled, share, self.what, nearest[0])
        return None

    def summary(self):
        """One line: the design, its steps that ended normally and how the sweep ended."""
        gen, last = self.gen, self.runs[-1]
        normal = [step for step, run in zip(self.steps, self.runs) if run.ended_normally()]
        reach = '%s %g' % (self.what, normal[-1]) if normal else 'none'
        if self.euler and normal:
            reach += ' = %.3g x the Euler estimate %g' % (normal[-1] / self.euler, self.euler)
        ended = 'reached the last step' if last.ended_normally() else 'stopped by ' + (
            'status %d' % last.status if last.status is not None else last.kind())
        if self.probes:
            refused = [v for v, run in self.probes if run.status == RUNTIME_ERROR['buckling']]
            ended += ', refused from %s %g' % (self.what, min(refused + [self.steps[-1]]))
        if self.buckling_load is not None:
            ended += '; buckling analysis %g (%s)' % (self.buckling_load, {
                'buckled': 'ended by buckling', 'top': 'reached its largest thrust',
                'short': 'ended without reaching the buckling load'}[self.buckling_end])
        return '%s: %s, sections %s, soils %s, load type %d%s: %d of %d steps normal, up to %s; %s' % (
            self.name, gen.variant, gen.types, sorted(set(gen.codes)), gen.load_type,
            ', no head shear' if gen.no_shear else '', len(normal), len(self.runs), reach, ended)


# ---- remedies of runtime error 10 ----
# What a runtime error 10 block offers: whether the iterations cycled, the block's variant, the
# tolerance (printed figure, unit), the iteration limits (the estimate plus one, 1000), and
# whether another number of increments.
Offer = collections.namedtuple('Offer', 'cycle variant tolerance iterations increments')
FIGURE = r'(\d[.,]\d+E[-+]\d+) (\w+)'
TOLERANCE_RANGE = {'in': (1e-10, 0.1), 'm': (2.5e-12, 0.00254)}  # of ConvergenceTolerance, by unit
ITERATIONS_RANGE, INCREMENTS_RANGE = (30, 1000), (40, 500)        # of IterationsLimit and NumberPileIncrements
REMEDIES = (('tolerance', 'the tolerance as offered'), ('more iterations', 'the estimated iterations plus one'),
            ('iterations to 1000', 'an iteration limit of 1000'), ('increments', 'one increment more or fewer'))


def error_10_offer(report):
    """The offer of the runtime error 10 block of a report, read with its lines joined (its
    sentences break across them)."""
    with open(report, errors='replace') as f:
        text = ' '.join(f.read().split())
    start = text.find('Runtime Error No. 10 ')
    text = text[start:] if start >= 0 else ''
    if 'The iterations fell into a cycle at iteration' in text:
        m = re.search('deflections by %s at most(.)' % FIGURE, text)
        if 'The bending stiffness cycles at' in text:
            return Offer(True, 'a node at its capacity (no remedy)', None, [], False)
        if m and m.group(3) == ':':
            return Offer(True, 'offered a tolerance', m.group(1, 2), [], True)
        if m:
            return Offer(True, 'change above the tolerance limit (increments only)', None, [], True)
        if 'else a solution may be possible with a larger convergence tolerance' in text:
            return Offer(True, 'no figure (increments only)', None, [], True)
        return Offer(True, 'not recognised', None, [], False)
    m = re.search(r'raised to a value greater than %s\.' % FIGURE, text)
    tolerance = m and m.group(1, 2)
    estimate = re.search(r'tolerance value is (\d+) iterations\.', text)
    iterations = []
    if estimate and 'by increasing the maximum number of iterations to above this value' in text:
        iterations.append(('more iterations', min(int(estimate.group(1)) + 1, ITERATIONS_RANGE[1])))
    if 'raising the maximum number of iterations to 1000' in text:
        iterations.append(('iterations to 1000', ITERATIONS_RANGE[1]))
    offered = ['a tolerance'] * bool(tolerance) + [remedy for remedy, _ in iterations]
    return Offer(False, ' and '.join(offered) or 'nothing usable', tolerance, iterations, False)


def raised(figure):
    """A printed figure (d.ddddE-ee) raised by one in its last printed digit, printed alike."""
    mantissa, exponent = figure.replace(',', '.').split('E')
    decimals = len(mantissa.split('.')[1])
    value = (decimal.Decimal(mantissa) + decimal.Decimal(1).scaleb(-decimals)).scaleb(int(exponent))
    return '%.*E' % (decimals, value)


def option_value(text, option):
    """The value line of an option of an input's OPTIONS block (the line after the option's own), or None."""
    lines = text.split('\n')
    block = lines[lines.index('OPTIONS'):lines.index('END OPTIONS')]
    return block[block.index(option) + 1] if option in block else None


def with_option(text, option, value):
    """An input with an option of its OPTIONS block set to value: its value line replaced, or the
    option and its value added at the end of the block."""
    lines = text.split('\n')
    start, end = lines.index('OPTIONS'), lines.index('END OPTIONS')
    if option in lines[start:end]:
        lines[lines.index(option, start, end) + 1] = value
    else:
        lines[end:end] = [option, value]
    return '\n'.join(lines)


def remedy_trials(run):
    """The reruns the block of a runtime error 10 run offers: (remedy, name suffix, input), the
    input None where the value lies outside the option's input range."""
    offer, text = run.offer, run.rerun[0]
    values = []
    if offer.tolerance:
        figure, unit = offer.tolerance
        value = raised(figure)
        lo, hi = TOLERANCE_RANGE[unit]
        values.append(('tolerance', '-tol', 'ConvergenceTolerance', value, lo <= float(value) <= hi))
    for remedy, n in offer.iterations:
        values.append((remedy, '-it%d' % n, 'IterationsLimit', str(n), ITERATIONS_RANGE[0] <= n))
    if offer.increments:
        n = int(option_value(text, 'NumberPileIncrements') or DESIGN_INCREMENTS)
        for k in (n + 1, n - 1):
            values.append(('increments', '-inc%d' % k, 'NumberPileIncrements', str(k),
                           INCREMENTS_RANGE[0] <= k <= INCREMENTS_RANGE[1]))
    return [(remedy, suffix, with_option(text, option, value) if valid else None)
            for remedy, suffix, option, value, valid in values]


def run_remedy(args, run, trial, work):
    """The rerun of one remedy trial of a runtime error 10 run (None for a value out of range)."""
    _, suffix, text = trial
    return text and run_input(args, run.name + suffix, text, run.rerun[1], work)


def outcomes(rerun, design):
    """The outcomes a remedy's rerun counts in."""
    if rerun.ended_normally():
        return ['ended normally'] + ['in balance'] * (design and not rerun.findings.unbalanced)
    if rerun.status == RUNTIME_ERROR['iteration']:
        offer = rerun.offer
        return ['error 10 again'] + ['cycled again'] * offer.cycle + \
            ['its figure above the limit'] * offer.variant.startswith('change above')
    return ['status %d' % rerun.status if rerun.status is not None else rerun.kind()]


def line_shape(line):
    """A line with its numbers and asterisk fields as #, and the load type of an LRFD load
    table as <type>: one shape per cause."""
    shape = re.sub(r'[-+]?[\d*][\d.,*]*(E[-+]?\d+)?', '#', line)
    shape = re.sub(r'[A-Z][\w. ]*\((DL|LL|EQ|IM|W|HW|Ice|Hs|Lr|Rn|Sn|Tm|Sp)\)', '<type>', shape)
    return re.sub(r'\s+', ' ', shape.replace('#', ' # ')).strip()


def wrapped(names):
    """Run names, several to a line."""
    return textwrap.fill(' '.join(names), 110, initial_indent=' ' * 6, subsequent_indent=' ' * 6)


def print_status_classes(runs, seconds):
    """Counts per status class, per input and runtime error number and per warning status."""
    kinds = collections.Counter(run.kind() for run in runs)
    total = len(runs)
    print('%d runs in %.0f s (%d US, %d SI)' % (total, seconds, sum('US' in r.covered for r in runs),
                                              sum('SI' in r.covered for r in runs)))
    print('\nStatus classes:')
    for kind in ('normal', 'warning', 'input error', 'runtime error', 'internal error'):
        n = kinds.pop(kind, 0)
        print('  %-16s %6d  %5.1f%%' % (kind, n, 100.0 * n / max(total, 1)))
    for kind, n in sorted(kinds.items()):
        print('  %-16s %6d' % (kind, n))
    for title, low, high, offset in (('Input errors', 100, 199, 100), ('Runtime errors', 200, 299, 200)):
        by_number = collections.defaultdict(list)
        for run in runs:
            if run.status is not None and low <= run.status <= high:
                by_number[run.status - offset].append(run)
        print('\n%s by number:' % title)
        for number in sorted(by_number):
            example = by_number[number][0]
            print('  %3d: %5d   e.g. %s  %s' % (number, len(by_number[number]), example.name, example.message[:90]))
    warnings = collections.Counter(run.status for run in runs if run.status is not None and run.status < 0)
    print('\nWarning statuses: ' + ', '.join('%d: %d' % kv for kv in sorted(warnings.items())))
    for run in runs:
        if run.status is None:
            print('  %s: %s %s' % (run.name, run.kind(), run.message))


def print_class_2(runs):
    """The runs with non-finite or asterisk fields, grouped by the shape of the offending line."""
    bad = [run for run in runs if run.bad_lines]
    print('\nClass 2, non-finite numbers or asterisk fields after a normal end: %d runs' % len(bad))
    groups = collections.defaultdict(list)  # (file kind, line shape) -> (run, file, line number, line)
    for run in bad:
        for name, number, line in run.bad_lines:
            groups[(os.path.splitext(name)[1], line_shape(line))].append((run, name, number, line))
    for (ext, shape), hits in sorted(groups.items(), key=lambda g: -len({h[0].name for h in g[1]})):
        names = sorted({h[0].name for h in hits})
        run, name, number, line = hits[0]
        print('  %d runs, %s: %s' % (len(names), ext, shape[:140]))
        print('      e.g. %s:%d: %s' % (name, number, line.strip()[:140]))
        print(wrapped(names))


def print_class_3(runs):
    """The runs with a case or combination converged beyond the limit, grouped by its kind."""
    beyond = [run for run in runs if run.beyond]
    print('\nClass 3, converged with the pile-head deflection at or beyond the limit: %d runs' % len(beyond))
    groups = collections.defaultdict(list)
    for run in beyond:
        for kind in sorted({re.sub(r' \d+', ' N', what, count=1) for what, _ in run.beyond}):
            groups[kind].append(run)
    for kind, members in sorted(groups.items()):
        print('  %d runs, %s:' % (len(members), kind))
        for run in members:
            what, y = next(b for b in run.beyond if re.sub(r' \d+', ' N', b[0], count=1) == kind)
            print('      %s (status %d): %s: deflection %g >= limit %g' % (run.name, run.status, what, y, run.limit))


def print_class_4(runs):
    """The runs with each kind of unphysical answer, with their first findings."""
    print('\nClass 4, unphysical answers after a normal end (each moment names the curve it is judged against):')
    kinds = (('(i) node moment more than %.0f %% above its capacity' % (100 * (MOMENT_MARGIN - 1)), 'moments'),
             ('(ii) node, segment chord or head slope above %g rad' % MAX_SLOPE, 'slopes'),
             ('(iii) head deflection against the head shear under compression', 'against'))
    for title, field in kinds:
        hits = [run for run in runs if run.findings and getattr(run.findings, field)]
        print('  %s: %d runs' % (title, len(hits)))
        for run in hits:
            found = getattr(run.findings, field)
            more = ' (and %d more)' % (len(found) - 2) if len(found) > 2 else ''
            print('      %s (status %d): %s%s' % (run.name, run.status, '; '.join(found[:2]), more))


def print_hinges(runs):
    """How far the hinges of cases that ended normally lie above their capacity: each case's
    largest node moment at or above the capacity of its node (the printed moment, so within
    the rounding of its text)."""
    hinges = sorted((h, run.name) for run in runs if run.findings for h in run.findings.hinges)
    ratios = [h for h, _ in hinges]
    print('\nHinges (cases ending normally with a node moment at or above its capacity): %d' % len(ratios))
    if ratios:
        above = ', '.join('above %g %%: %d' % (100 * t, sum(r > 1 + t for r in ratios)) for t in (2e-5, 1e-3, 1e-2))
        print('  %s; the largest %.3f %% above (%s)' % (above, 100 * (ratios[-1] - 1), hinges[-1][1]))


def print_checks(designs):
    """The checks of the load and thrust sweeps: each count with its runs, by design variant."""
    variant_of = {run.name: design.gen.variant for design in designs for _, run in design.all_runs()}
    print('\nChecks of the designs (each should be 0):')
    for title, field in (('normal ends out of balance (head shear against the soil reactions by the trapezoid '
                          'rule, to %g of the larger plus the printed rounding)' % BALANCE_TOLERANCE, 'unbalanced'),
                         ('refusals (runtime error 56) below %g of the critical thrust of the difference equations'
                          % REFUSAL_MARGIN, 'refused_low'),
                         ('normal ends above %g of the critical thrust of their difference equations' % NORMAL_MARGIN,
                          'above'),
                         ('runtime error 10 below half the capacity', 'failed_low'),
                         ('thrusts more than its step above the load of a buckling analysis that ended by buckling, '
                          'that end normally with no head shear', 'past_buckling')):
        found = [hit for design in designs for hit in getattr(design, field)]
        by_variant = collections.Counter(variant_of[name] for name in {name for name, _ in found})
        print('  %s: %d runs%s' % (title, len({name for name, _ in found}), ' (%s)' % ', '.join(
            '%s %d' % (v, by_variant[v]) for v in VARIANTS if by_variant[v]) if found else ''))
        for name, text in found[:20]:
            print('      %s: %s' % (name, text))
        if len(found) > 20:
            print('      (and %d more)' % (len(found) - 20))
    notional = [hit for design in designs for hit in design.notional]
    print('  (refusals judged under the notional head shear of a straight pile, which the critical thrust of '
          'its own solution does not bound: %d runs)' % len({name for name, _ in notional}))
    ends = collections.Counter(design.buckling_end for design in designs if design.buckling_load is not None)
    if ends:
        print('  (buckling analyses of designs without head shear: %d ended by buckling, %d reached their largest '
              'thrust, %d ended without reaching the buckling load, their loads not judged%s)'
              % (ends['buckled'], ends['top'], ends['short'], ':' if ends['short'] else ''))
        for name, text in [hit for design in designs for hit in design.short_buckling]:
            print('      %s: %s' % (name, text))
    judged = sum(len(design.normal_ends()) for design in designs)
    probes = sum(run.ended_normally() for design in designs for _, run in design.probes)
    print('  (%d normal ends judged, %d of them bisection probes)' % (judged, probes))


def print_remedies(stops, design, seconds):
    """The runtime error 10 blocks of the runs stopped by it, by variant, and per variant and
    remedy the outcomes of the reruns (run in seconds) and the blocks that one of them ended normally."""
    reruns = sum(rerun is not None for run in stops for _, rerun in run.remedies)
    print('\nRemedies of runtime error 10 (each block\'s offer rerun as offered): %d runs ended in it; %d reruns in '
          '%.0f s' % (len(stops), reruns, seconds))
    if not design:
        print('  (random inputs may carry distributed loads, soil movements or tip shear, which the balance check '
              'leaves out: balance not judged)')
    for cycle, title in ((True, 'cycle blocks'), (False, 'blocks without a cycle')):
        variants = collections.Counter(run.offer.variant for run in stops if run.offer.cycle == cycle)
        print('  %s: %d' % (title, sum(variants.values())))
        for variant, n in sorted(variants.items()):
            print('    %s: %d' % (variant, n))
            blocks = [run for run in stops if run.offer.variant == variant]
            for remedy, what in REMEDIES:
                tried = [(run, rerun) for run in blocks for r, rerun in run.remedies if r == remedy]
                if not tried:
                    continue
                counts = collections.Counter(o for _, rerun in tried if rerun for o in outcomes(rerun, design))
                again = counts.pop('error 10 again', 0)
                ended = counts.pop('ended normally', 0)
                balanced = ' (in balance: %d)' % counts.pop('in balance', 0) if design else ''
                details = ', '.join('%s %d' % (o, counts.pop(o)) for o in ('cycled again', 'its figure above the limit')
                                    if o in counts)
                solved = len({run.name for run, rerun in tried if rerun and rerun.ended_normally()})
                print('      %s: %d runs, %d outside the input range (not run); ended normally: %d%s; error 10 '
                      'again: %d%s; %s; blocks ended normally by it: %d' % (
                          what, len(tried), sum(rerun is None for _, rerun in tried), ended, balanced, again,
                          ' (%s)' % details if details else '',
                          ', '.join('%s: %d' % kv for kv in sorted(counts.items())) or 'no other status', solved))


def print_coverage(runs):
    """How many runs hold each section type, shape, criterion, load type and block."""
    coverage = collections.Counter(label for run in runs for label in set(run.covered))
    reached = collections.Counter(label for run in runs if run.status is not None and (run.status <= 0 or
                                  run.status >= 200) for label in set(run.covered))
    print('\nCoverage (runs holding it: all / past the input checks):')
    print(textwrap.fill(', '.join('%s %d/%d' % (label, n, reached[label]) for label, n in sorted(coverage.items())),
                        110, initial_indent='  ', subsequent_indent='  '))


def find_host(host, root, jobs):
    """The host to run: the one named, which must be an executable, or build/quarn of the source tree
    at root, built with README's command when it is missing."""
    if host is None:
        host = os.path.join(root, 'build', 'quarn')
        if not os.path.exists(host):
            print('building %s as README says' % host, file=sys.stderr)
            build = os.path.join(root, 'build')
            for command in (['cmake', '-S', root, '-B', build], ['cmake', '--build', build, '-j%d' % jobs]):
                if subprocess.run(command).returncode != 0:
                    sys.exit('random_sweep.py: "%s" failed' % ' '.join(command))
    host = os.path.abspath(host)
    if not (os.path.isfile(host) and os.access(host, os.X_OK)):
        sys.exit('random_sweep.py: the host %s is not an executable file' % host)
    return host


def main():
    """Parses the options, runs the sweep in parallel and prints the summary."""
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.error = lambda message: sys.exit('random_sweep.py: ' + message)  # one line, without the usage
    p.add_argument('--mode', choices=('random', 'loads', 'thrust'), default='random',
                   help='random inputs (default), or designs under rising head loads or axial thrusts')
    p.add_argument('--host', help='the quarn host to run (default: build/quarn of the source tree, built when missing)')
    p.add_argument('--runs', type=int, default=100, help='number of inputs, or of designs in the load and thrust sweeps')
    p.add_argument('--seed', type=int, default=1, help='seed of the inputs')
    p.add_argument('--first', type=int, default=0, help='number of the first input or design')
    p.add_argument('--jobs', type=int, default=4, help='runs at a time')
    p.add_argument('--keep', help='folder that keeps the inputs of runs that failed or hold findings')
    p.add_argument('--timeout', type=float, default=600, help='seconds a run may take')
    p.add_argument('--remedies', action='store_true',
                   help='rerun each runtime error 10 with the remedies its block offers and count the outcomes')
    p.add_argument('--ranges', default=os.path.join(root, 'input', 'value_ranges.h'),
                   help='the C++ header whose Value_Range constants (k_Name = {lo US, hi US, "unit", lo SI, hi SI, '
                        '"unit"}) give the ranges the values are drawn from (default: input/value_ranges.h of the '
                        'source tree)')
    args = p.parse_args()
    for name, what, least in (('runs', 'a count', 1), ('jobs', 'a count', 1), ('first', 'a number', 0)):
        if getattr(args, name) < least:
            p.error('argument --%s: %s of %d or more, not %d' % (name, what, least, getattr(args, name)))
    if not args.timeout > 0:
        p.error('argument --timeout: seconds above 0, not %g' % args.timeout)
    ranges = read_ranges(args.ranges)
    args.host = find_host(args.host, root, args.jobs)
    start = time.time()
    indices = range(args.first, args.first + args.runs)
    with tempfile.TemporaryDirectory(prefix='quarn-sweep.') as work, ThreadPoolExecutor(args.jobs) as pool:
        task = run_one if args.mode == 'random' else Design_Sweep
        futures = [pool.submit(task, args, ranges, i, work) for i in indices]
        done = []
        try:
            for n, future in enumerate(futures, start=1):
                done.append(future.result())
                if n % 100 == 0:
                    print('%d of %d done' % (n, len(futures)), file=sys.stderr)
        except Missing_Range as error:
            pool.shutdown(cancel_futures=True)
            sys.exit('random_sweep.py: %s' % error)
        seconds = time.time() - start
        if args.remedies:
            every = done if args.mode == 'random' else [run for design in done for _, run in design.all_runs()]
            stops = [run for run in every if run.offer]
            trials = [(run, trial) for run in stops for trial in remedy_trials(run)]
            for (run, trial), rerun in zip(trials, pool.map(lambda t: run_remedy(args, t[0], t[1], work), trials)):
                run.remedies.append((trial[0], rerun))
    runs = done if args.mode == 'random' else [run for design in done for run in design.runs]
    print_status_classes(runs, seconds)
    if args.mode != 'random':
        print('\nDesigns (%d):' % len(done))
        for design in done:
            print('  ' + design.summary())
        print_checks(done)
    print_class_2(runs)
    print_class_3(runs)
    print_class_4(runs)
    print_hinges(runs)
    if args.remedies:
        print_remedies(stops, args.mode != 'random', time.time() - start - seconds)
    print_coverage(runs)


if __name__ == '__main__':
    main()
