#!/usr/bin/env python3
"""Hand calculation of the printed p-y curves that tests/soil/printed_curves_test.cpp and
tests/soil/printed_curve_blocks_test.cpp check (also the values criteria_checks_test.cpp and
layering_correction_test.cpp quote).

Each curve is computed here straight from the criterion's formulas, once with US inputs
(in, lb, psi, pci) and once with the same soil and pile in SI units (m, kN, kPa, kN/m3).
The script prints the 17 printed points (y, p) of every curve and the values of its report
block; the test holds these numbers. Run: python3 tests/soil/hand_curves.py
"""

import math

IN = 0.0254                  # m per in
PSI = 6.894757293168         # kPa per psi
PCI = PSI / IN               # kN/m3 per pci
LB_IN = PSI * IN             # kN/m per lb/in
PSF = 1.0 / 144.0            # psi per psf

# The common problem: a 24 in pile, ground at the pile head, one layer from 0 to 20 ft,
# the curve printed at 4 ft.
B_US, Z_US, TOP_US, BOTTOM_US = 24.0, 48.0, 0.0, 240.0
GAMMA_US = 0.035             # pci


def units(si):
    """Conversion factors of lengths, strengths, unit weights and forces per length."""
    return (IN, PSI, PCI, LB_IN) if si else (1.0, 1.0, 1.0, 1.0)


def strength_bound(psf, si):
    return psf * PSF * (PSI if si else 1.0)


def interp(top, bottom, z):
    return top + (bottom - top) * (z - TOP_US) / (BOTTOM_US - TOP_US)


def show(name, points, extra):
    print(f"// {name}")
    for k, v in extra.items():
        print(f"//   {k} = {v!r}")
    print("{" + ", ".join(f"{{{y:.9g}, {p:.9g}}}" for y, p in points) + "}")


# Soft clay (with J = 0.5 or an input J): cube-root curve, static cap at 8 y50, cyclic decay.
def soft_clay(si, cyclic, j, c_psf_top, c_psf_bottom, e50, pm, ym, cyclic_points):
    L, S, G, F = units(si)
    b, z, gamma = B_US * L, Z_US * L, GAMMA_US * G
    c = interp(c_psf_top, c_psf_bottom, Z_US) * PSF * S
    xs = z
    x_eq = xs
    if e50 <= 0:
        bounds = [strength_bound(p, si) for p in (500, 1000, 2000, 4000)]
        values = [0.02, 0.01, 0.005, 0.005, 0.004]
        e50 = values[sum(1 for bd in bounds if c >= bd)]
    xr = 6 * c * b / (c * j + gamma * b)
    xt = max(xr, 2.5 * b)
    np_ = 3 + gamma * xs / c + j * x_eq / b
    pu = np_ * c * b if np_ < 9 else 9 * c * b
    y50 = 2.5 * e50 * b
    pc = 0.7211247851537042 * pu
    pr = min(pc, pc * x_eq / xt)
    es_lim = 0.010772173450159421 * pu / (3.0000000000000004e-05 * y50)

    def p(y):
        if abs(y) < 0.00001 * y50:
            return es_lim * y
        if y <= 3 * y50:
            return 0.5 * pu * (y / y50) ** (1 / 3)
        if not cyclic:
            return 0.5 * pu * (y / y50) ** (1 / 3) if y <= 8 * y50 else pu
        if x_eq >= xt:
            return pc
        return pc + (y - 3 * y50) * (pr - pc) / (12 * y50) if y <= 15 * y50 else pr

    if not cyclic:
        ys = [y50 * (2 * (k - 1) / 15) ** 3 for k in range(1, 17)] + [8.5 * y50]
    else:
        ys = cyclic_points(y50)
    pts = [(ym * y, pm * p(y)) for y in ys]
    return pts, dict(c=c, e50=e50, xt=xt, pu_s=np_ * c * b, pu_d=9 * c * b, y50=y50, pu=pu, pc=pc)


def matlock_cyclic_points(y50):
    return [y50 * ((k - 1) / 14 * 1.4422495703074083) ** 3 for k in range(1, 15)] + [3 * y50, 15 * y50, 16 * y50]


def j_cyclic_points(y50):
    return [m * y50 for m in (0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15, 16)]


# Stiff clay with free water.
def stiff_clay_free_water(si, cyclic, c_top_psf, c_bottom_psf, e50, k_pci):
    L, S, G, F = units(si)
    b, z, gamma = B_US * L, Z_US * L, GAMMA_US * G
    c = interp(c_top_psf, c_bottom_psf, Z_US) * PSF * S
    ca = (c_top_psf * PSF * S + c) / 2          # layer 1: the average strength from the surface down
    k = k_pci * G
    xs = x_eq = z
    a = x_eq / b
    As = 0.6 if a > 3.3 else min(0.6, 0.2345 + 0.2958796 * a - 0.0786111 * a ** 2 + 0.0068981 * a ** 3)
    Ac = 0.3 if a > 1.5 else min(0.3, 0.2 + 0.153333 * a - 0.075 * a ** 2 + 0.011667 * a ** 3)
    kx = k * xs
    pct = (gamma * xs + 2 * ca) * b + 2.83 * ca * x_eq
    pcd = 11 * c * b
    pc = min(pct, pcd)
    y50 = e50 * b
    pu = (0.5 * math.sqrt(6 * As) - 0.411 - 0.75 * As) * pc if not cyclic else (0.936 * Ac - 0.4182 * As) * pc

    def p(y):
        if not cyclic:
            if y <= As * y50:
                v = 0.5 * pc * math.sqrt(y / y50)
            elif y <= 6 * As * y50:
                v = 0.5 * pc * math.sqrt(y / y50) - 0.055 * pc * (y / (As * y50) - 1) ** 1.25
            elif y <= 18 * As * y50:
                v = 0.5 * pc * math.sqrt(6 * As) - 0.411 * pc - 0.0625 * pc * (y - 6 * As * y50) / y50
            else:
                v = (0.5 * math.sqrt(6 * As) - 0.75 * As - 0.411) * pc
        else:
            yp = 4.1 * As * y50
            if y <= 0.6 * yp:
                v = Ac * pc * (1 - abs((y - 0.45 * yp) / (0.45 * yp)) ** 2.5)
            elif y <= 1.8 * yp:
                v = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50
            else:
                v = 0.936 * Ac * pc - 0.102 * pc * yp / y50
        return min(v, kx * y)

    if not cyclic:
        ys = [(k - 1) * 0.5 * As * y50 for k in range(1, 14)] + [m * As * y50 for m in (10, 14, 18, 19)]
    else:
        yp = 4.1 * As * y50
        ys = [(k - 1) / 20 * yp for k in range(1, 14)] + [m * yp for m in (1.0, 1.4, 1.8, 1.9)]
    pts = [(y, p(y)) for y in ys]
    return pts, dict(c=c, ca=ca, k=k, y50=y50, As=As, Ac=Ac, pct=pct, pcd=pcd, pc=pc, pu=pu)


# Stiff clay without free water, without or with the initial line k x y.
def stiff_clay_no_free_water(si, cyclic, with_k, c_top_psf, c_bottom_psf, e50, k_pci, cycles):
    L, S, G, F = units(si)
    b, z, gamma = B_US * L, Z_US * L, GAMMA_US * G
    c = interp(c_top_psf, c_bottom_psf, Z_US) * PSF * S
    xs = x_eq = z
    y50 = 2.5 * e50 * b
    pct = (0.5 * x_eq + 3 * b) * c + gamma * xs * b
    pcd = 9 * c * b
    pu = min(pct, pcd)
    kx = k_pci * G * xs
    n = max(cycles, 1)
    lg = math.log10(n)

    def p(y):
        if not cyclic:
            if y > 16 * y50:
                return pu
            v = 0.5 * pu * (y / y50) ** 0.25
            return min(v, kx * y) if with_k else v
        v = min(pu, 0.5 * pu * (y / ((1 + 0.6 * lg) * y50)) ** 0.25)
        return min(v, kx * y) if with_k else v

    ys = [0.0] + [(((2 * t) ** 2) ** 2 + 9.6 * lg * (t ** 2) ** 2) * y50 for t in ((k - 1) / 15 for k in range(2, 17))]
    ys.append(1.25 * (16 + 9.6 * lg) * y50)
    pts = [(y, p(y)) for y in ys]
    return pts, dict(c=c, y50=y50, pct=pct, pcd=pcd, pu=pu, k=k_pci * G)


# Reese sand on flat ground: the wedge resistance (actual depth x_outer outside the
# bracket, x_inner inside it), the flow resistance at x_outer, and Ka and Kp.
def reese_wedge_and_flow(phi_deg, gamma, b, x_outer, x_inner):
    phi = phi_deg * math.pi / 180
    alpha, beta, K0 = phi / 2, math.pi / 4 + phi / 2, 0.4
    Ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tp, tb, ta, sb = math.tan(phi), math.tan(beta), math.tan(alpha), math.sin(beta)
    x = x_inner
    pst = gamma * x_outer * (K0 * x * tp * sb / (math.tan(beta - phi) * math.cos(alpha))
                             + tb / math.tan(beta - phi) * (b + x * tb * ta) + K0 * x * tb * (tp * sb - ta) - Ka * b)
    psd = (Ka * (tb ** 8 - 1) + K0 * tp * tb ** 4) * b * gamma * x_outer
    return pst, psd, Ka, math.tan(beta) ** 2


# Reese sand.
def sand_reese(si, cyclic, phi_deg, k_pci):
    L, S, G, F = units(si)
    b, z, gamma = B_US * L, Z_US * L, GAMMA_US * G
    k = k_pci * G
    xs = x = z
    kx = k * xs
    pst, psd, Ka, Kp = reese_wedge_and_flow(phi_deg, gamma, b, xs, x)
    ps = min(pst, psd)
    xtab = [0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6]
    tabs = {False: ([2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88],
                    [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50]),
            True: ([0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88],
                   [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55])}

    def table(ytab, t):
        if t > xtab[-1]:
            return ytab[-1]
        j = next((j for j in range(1, 10) if xtab[j] > t), 9)
        return ytab[j - 1] + (t - xtab[j - 1]) * (ytab[j] - ytab[j - 1]) / (xtab[j] - xtab[j - 1])

    A = table(tabs[cyclic][0], x / b)
    B = table(tabs[cyclic][1], x / b)
    pu, pm = A * ps, B * ps
    yu, ym = 3 * b / 80, b / 60
    m = (pu - pm) / (yu - ym)
    n = pm / (m * ym)
    C = pm / ym ** (1 / n)
    yk = (C / kx) ** (n / (n - 1))
    pk = C * yk ** (1 / n)
    assert yk < ym < yu  # the normal shape

    def uncut(y):
        if y <= yk and y < ym:
            return kx * y
        if y <= ym:
            return C * y ** (1 / n)
        if y <= yu:
            return pm + m * (y - ym)
        return pu

    ys = [0, yk] + [yk + (k - 2) * (ym - yk) / 11 for k in range(3, 13)] + [ym, 13 * b / 480, yu, 1.2 * yu, 1.4 * yu]
    pts = []
    for k, y in enumerate(ys, start=1):
        v = uncut(y)
        if kx * y < v:
            v = kx * y
            if k == 16:
                y, v = pu / kx, pu
            if k == 17:
                y, v = 1.025 * yu + pu / kx, pu
        pts.append((y, v))
    return pts, dict(Ka=Ka, Kp=Kp, pst=pst, psd=psd, ps=ps, A=A, B=B, C=C, n=n, m=m, yk=yk, pk=pk,
                     ym=ym, pm=pm, yu=yu, pu=pu, kx=kx)


# API sand.
def api_sand(si, cyclic, phi_deg, k_pci):
    L, S, G, F = units(si)
    b, z, gamma = B_US * L, Z_US * L, GAMMA_US * G
    phi = phi_deg * math.pi / 180
    alpha, beta, K0 = phi / 2, math.pi / 4 + phi / 2, 0.4
    Ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tb, ta, tp = math.tan(beta), math.tan(alpha), math.tan(phi)
    C1 = tb * (tb ** 2 * ta + K0 * (tp * math.sin(beta) * (1 / math.cos(alpha) + 1) - ta))
    C2 = tb ** 2 - Ka
    C3 = tb ** 4 * (tb ** 2 + K0 * tp) - Ka
    x = z
    pus = (C1 * x + C2 * b) * gamma * z
    pud = C3 * b * gamma * z
    pu = min(pus, pud)
    k = k_pci * G
    A = 0.9 if cyclic else max(0.9, 3 - 0.8 * z / b)
    apu = A * pu
    dy = apu * (math.pi / 16) / (k * z)
    pts = [((j - 1) * dy, apu * math.tanh(k * z * (j - 1) * dy / apu)) for j in range(1, 18)]
    return pts, dict(A=A, k=k, C1=C1, C2=C2, C3=C3, pus=pus, pud=pud, pu=pu)


# User-input curves, read at the same deflection and interpolated in depth.
def user_curves(si):
    L, S, G, F = units(si)
    b, z = B_US * L, Z_US * L
    top = [(0, 0), (0.5, 500), (2.0, 1000)]
    bottom = [(0, 0), (0.5, 1500), (2.0, 3000)]

    def curve(c, y):
        c = [(yy * L, pp * F) for yy, pp in c]
        if y > c[-1][0]:
            return c[-1][1]
        for (y0, p0), (y1, p1) in zip(c, c[1:]):
            if y0 <= y <= y1:
                return p0 + (y - y0) * (p1 - p0) / (y1 - y0)

    w = (z - TOP_US * L) / ((BOTTOM_US - TOP_US) * L)
    cs = [0, 0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875, 0.01, 0.01125, 0.0125,
          0.01375, 0.015, 0.04, 0.075, 0.1]
    pts = [(c * b, curve(top, c * b) + (curve(bottom, c * b) - curve(top, c * b)) * w) for c in cs]
    return pts, {}


def api_default_k(phi_deg, gamma_pci):
    wet = gamma_pci <= 0.045
    if phi_deg < 27.6423:
        return phi_deg * (10.206825192482938 if wet else 10.206780684071944) / 27.6423
    if phi_deg > 45:
        return 228.76571999999987 if wet else 394.71299999999997
    if wet:
        return ((0.0166 * phi_deg - 1.55262) * phi_deg + 58.42955) * phi_deg - 769.18353
    return (0.4168 * phi_deg - 8.1254) * phi_deg - 83.664


CASES = {
    "soft clay static (pm 0.8, ym 1.25)": lambda si: soft_clay(si, False, 0.5, 400, 600, 0.01, 0.8, 1.25, None),
    "soft clay cyclic": lambda si: soft_clay(si, True, 0.5, 400, 600, 0.01, 1, 1, matlock_cyclic_points),
    "soft clay J static (default e50)": lambda si: soft_clay(si, False, 0.25, 400, 600, 0.0, 1, 1, None),
    "soft clay J cyclic": lambda si: soft_clay(si, True, 0.25, 400, 600, 0.01, 1, 1, j_cyclic_points),
    "stiff clay free water static": lambda si: stiff_clay_free_water(si, False, 1400, 1600, 0.005, 500),
    "stiff clay free water cyclic": lambda si: stiff_clay_free_water(si, True, 1400, 1600, 0.005, 500),
    "stiff clay AW static": lambda si: stiff_clay_no_free_water(si, False, False, 1400, 1600, 0.005, 0, 0),
    "stiff clay AW cyclic N 100": lambda si: stiff_clay_no_free_water(si, True, False, 1400, 1600, 0.005, 0, 100),
    "stiff clay AK static k 500": lambda si: stiff_clay_no_free_water(si, False, True, 1400, 1600, 0.005, 500, 1),
    "stiff clay AK cyclic N 10 k 500": lambda si: stiff_clay_no_free_water(si, True, True, 1400, 1600, 0.005, 500, 10),
    "sand static k 90": lambda si: sand_reese(si, False, 35, 90),
    "sand cyclic default k": lambda si: sand_reese(si, True, 35, api_default_k(35, GAMMA_US)),
    "API sand static k 60": lambda si: api_sand(si, False, 32, 60),
    "API sand cyclic default k": lambda si: api_sand(si, True, 32, api_default_k(32, GAMMA_US)),
    "user curves": lambda si: user_curves(si),
}

if __name__ == "__main__":
    for name, case in CASES.items():
        for si in (False, True):
            pts, extra = case(si)
            show(f"{name}, {'SI' if si else 'US'}", pts, extra)


# Equivalent depth of a Reese sand layer (phi 35 degrees) under 5 ft of soft clay of
# constant strength 3 psi, both of unit weight 0.035 pci, a 24 in pile with its head at
# the ground surface, static loading. The clay's integral over its thickness is exact for
# its linear resistance: F1 = int_0^60 (gamma b + 0.5 c) x + 3 c b dx. The sand's depth is
# where the integral of its own resistance from the ground surface reaches F1.
def sand_under_soft_clay():
    b, gamma, c, h1 = 24.0, 0.035, 3.0, 60.0
    f1 = (gamma * b + 0.5 * c) * h1 ** 2 / 2 + 3 * c * b * h1
    assert (gamma * b + 0.5 * c) * h1 + 3 * c * b < 9 * c * b   # below the flow cap over the layer

    def pu(x):
        pst, psd, _, _ = reese_wedge_and_flow(35, gamma, b, x, x)
        r = x / b
        a = 0.88 if r > 4.5 else 2.8640755231 - 0.870099479427 * r + 0.074871794968 * r ** 2 + 0.0045936285796 * r ** 3
        return a * min(pst, psd)

    def integral(x, n=20000):
        h = x / n
        return h / 3 * (pu(0) + pu(x) + 4 * sum(pu((2 * i - 1) * h) for i in range(1, n // 2 + 1))
                        + 2 * sum(pu(2 * i * h) for i in range(1, n // 2)))

    lo, hi = 0.0, 200.0
    for _ in range(60):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if integral(mid, 2000) < f1 else (lo, mid)
    return f1, lo


if __name__ == "__main__":
    f1, x_eq = sand_under_soft_clay()
    print(f"// sand under soft clay: F1 of the clay = {f1!r} lb, equivalent depth = {x_eq!r} in = {x_eq / 12!r} ft")
