#!/usr/bin/env python3
"""Independent solution of the free-head steel pipes wholly in liquefied sand that
tests/soil/liquefied_sand_vod_test.cpp runs (pipe_liquefied_sand_*.dat and
pipe_hybrid_liquefied_sand_*.dat).

The problem: an elastic steel pipe of 24 in by 0.5 in (E = 29e6 psi), 40 ft long, its head
at the ground surface, free head under a lateral shear, no axial load; one soil layer from
0 to 45 ft, either liquefied sand (Rollins et al. 2005: p = Pd A (B y)^C, capped) or
hybrid liquefied sand (the lower of that dilative curve and a residual-strength curve of
the soft-clay form; (N1)60-cs from 6 at the top to 10 at the bottom of the layer, residual
strength and epsilon-50 computed from it, effective unit weight 55 pcf).

Everything is worked in SI units (m, kN, kPa). The pile is 100 equal increments; the
unknowns are the deflections of the 101 nodes and of two imaginary nodes above the head and
two below the tip; each node satisfies EI y'''' + k y = 0 in central differences, the head
takes zero moment and the given shear, the tip zero moment and zero shear. The dense system
is solved by Gaussian elimination with partial pivoting. The secant moduli k = p(|y|)/|y|
are iterated from a start of 1e4 kPa along the pile until no deflection changes by more
than 1e-10 m (the round-off of the solve lies near 1e-11 m). Prints the head deflection
(m and in) and the moment of largest magnitude (kN-m and in-lb) of each load.
Run: python3 tests/data/soil/liquefied_pipe_fd.py
"""

import math

IN = 0.0254                     # m per in
LB = 4.4482216152605e-3         # kN per lb
PSF = LB / (12 * IN) ** 2       # kPa per psf
PCF = LB / (12 * IN) ** 3       # kN/m3 per pcf

D, T = 24 * IN, 0.5 * IN        # pipe diameter and wall (m)
E = 29e6 * LB / IN ** 2         # kPa
EI = E * math.pi / 64 * (D ** 4 - (D - 2 * T) ** 4)
LENGTH = 40 * 12 * IN           # m
LAYER_BOTTOM = 45 * 12 * IN     # m
INCREMENTS = 100
GAMMA = 55 * PCF                # kN/m3 (hybrid)
N_TOP, N_BOTTOM = 6.0, 10.0     # (N1)60-cs (hybrid)


def rollins(z):
    """A, B, C of the power law at depth z (m) below the ground."""
    return 3e-7 * (z + 1) ** 6.05, 2.8 * (z + 1) ** 0.11, 2.85 * (z + 1) ** -0.41


PD = 3.81 * math.log(D) + 5.6   # diameter factor of a pile wider than 0.3 m


def liquefied(z):
    """p(y) of liquefied sand at depth z: kN/m at y in m."""
    a, b, c = rollins(z)
    pult = PD * min(a * (150 * b) ** c, 15.0)
    return lambda y: min(pult, PD * a * (1000 * b * y) ** c)


def hybrid(z):
    """p(y) of hybrid liquefied sand at depth z: kN/m at y in m."""
    n = N_TOP + (N_BOTTOM - N_TOP) * z / LAYER_BOTTOM
    sr = (((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977) * PSF
    e50 = max(min(0.1537 * math.exp(-0.229 * n), 0.05), 0.0005)
    pu_res = min(9 * sr * D, (3 + GAMMA * z / sr + 0.5 * z / D) * sr * D)
    y50 = 2.5 * e50 * D
    a, b, c = rollins(z)
    p150 = a * (150 * b) ** c
    pu_dil = PD * min(p150, 15.0)

    def p(y):
        residual = pu_res if y > 8 * y50 else 0.5 * pu_res * (y / y50) ** (1 / 3)
        return min(PD * a * (1000 * b * y) ** c, pu_dil, residual)
    return p


def solve(matrix, rhs):
    """Gaussian elimination with partial pivoting."""
    n = len(rhs)
    a = [row[:] + [r] for row, r in zip(matrix, rhs)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(a[i][k]))
        a[k], a[p] = a[p], a[k]
        for i in range(k + 1, n):
            f = a[i][k] / a[k][k]
            if f != 0.0:
                for j in range(k, n + 1):
                    a[i][j] -= f * a[k][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (a[i][n] - sum(a[i][j] * x[j] for j in range(i + 1, n))) / a[i][i]
    return x


def pile(k, shear):
    """Deflections of nodes -1 .. n + 2 (list index = node + 1) under the head shear."""
    n, h = INCREMENTS + 1, LENGTH / INCREMENTS
    size = n + 4
    col = lambda node: node + 1
    rows, rhs = [], []

    def row(terms, value):
        r = [0.0] * size
        for node, coef in terms:
            r[col(node)] += coef
        rows.append(r)
        rhs.append(value)

    row([(0, 1), (1, -2), (2, 1)], 0.0)                                   # head moment 0
    row([(3, 1), (2, -2), (0, 2), (-1, -1)], 2 * shear * h ** 3 / EI)     # head shear
    for j in range(1, n + 1):
        row([(j - 2, EI), (j - 1, -4 * EI), (j, 6 * EI + k[j - 1] * h ** 4), (j + 1, -4 * EI), (j + 2, EI)], 0.0)
    row([(n - 1, 1), (n, -2), (n + 1, 1)], 0.0)                           # tip moment 0
    row([(n + 2, 1), (n + 1, -2), (n - 1, 2), (n - 2, -1)], 0.0)          # tip shear 0
    return solve(rows, rhs)


def analyse(curve, shear):
    n, h = INCREMENTS + 1, LENGTH / INCREMENTS
    curves = [curve((j - 1) * h) for j in range(1, n + 1)]
    k = [1e4] * n
    y_old = None
    for it in range(1, 1000):
        y = pile(k, shear)
        nodes = y[2:n + 2]
        if y_old is not None and max(abs(u - v) for u, v in zip(nodes, y_old)) < 1e-10:
            break
        y_old = nodes
        k = [p(abs(v)) / abs(v) if v != 0.0 else kj for p, v, kj in zip(curves, nodes, k)]
    moments = [EI * (y[j] - 2 * y[j + 1] + y[j + 2]) / h ** 2 for j in range(1, n + 1)]
    m = max(moments[1:-1], key=abs)
    return nodes[0], m, it


for name, curve in (("liquefied sand", liquefied), ("hybrid liquefied sand", hybrid)):
    for shear_lb in (1000.0, 10000.0):
        y, m, it = analyse(curve, shear_lb * LB)
        print(f"{name}, {shear_lb:g} lb: head deflection {y:.9e} m = {y / IN:.9e} in, "
              f"max moment {m:.9e} kN-m = {m / (LB * IN):.9e} in-lb ({it} solves)")
