#!/usr/bin/env python3
"""Hand calculation of the printed p-y curves that tests/soil/printed_field_soil_curves_test.cpp checks:
loess, Piedmont residual soil, liquefied sand, hybrid liquefied sand and cemented silt.

Each curve is computed straight from the criterion's published formulas, once with US inputs
(in, lb, psi, pci) and once with the same soil and pile in SI units (m, kN, kPa, kN/m3). The
problem: a 24 in pile, ground at the pile head, one layer from 0 to 20 ft, the curve printed
at the stated depth. Prints the 17 printed points (y, p) and the key values of each curve.
Run: python3 tests/soil/hand_curves_field_soils.py
"""

import math

IN = 0.0254                  # m per in
PSI = 6.894757293168         # kPa per psi
PCI = PSI / IN               # kN/m3 per pci
LB_IN = PSI * IN             # kN/m per lb/in

B_US, TOP_US, BOTTOM_US = 24.0, 0.0, 240.0
GAMMA_US = 0.035             # pci


def units(si):
    """Factors of lengths, stresses, unit weights and forces per length from US units."""
    return (IN, PSI, PCI, LB_IN) if si else (1.0, 1.0, 1.0, 1.0)


def interp(top, bottom, z_us):
    return top + (bottom - top) * (z_us - TOP_US) / (BOTTOM_US - TOP_US)


def show(name, pts, extra):
    print(f"// {name}")
    for k, v in extra.items():
        print(f"//   {k} = {v!r}")
    print("{" + ", ".join(f"{{{y:.9g}, {p:.9g}}}" for y, p in pts) + "}")


# Loess: cone tip resistance, cycles at least 1, p = Ei y / ((1 + 0.1 e^(-y/yr)) y/yr + 1).
def loess(si, z_us, cycles, qc_top, qc_bottom):
    L, S, G, F = units(si)
    b, x = B_US * L, z_us * L
    qc = interp(qc_top, qc_bottom, z_us) * S
    qca = qc * (x / (2 * b) + 0.5) if x < 2 * b else qc
    pu0 = 0.409 * qca
    pu = b * pu0 / (1 + 0.24 * math.log(max(abs(cycles), 1.0)))
    yr = 0.117 * L
    ei = pu / yr

    def p(y):
        return ei * y / ((1 + 0.1 * math.exp(-y / yr)) * (y / yr) + 1)

    t = [0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50]
    return [(tj * yr, p(tj * yr)) for tj in t], dict(qca=qca, pu0=pu0, pu=pu, ei=ei)


# Piedmont residual soil: E_si from the field test, linear, logarithmic, flat.
def piedmont(si, z_us, test, v_top, v_bottom):
    L, S, G, F = units(si)
    b = B_US * L
    factor = {1: 22.0, 2: 0.813581360593824, 3: 0.076, 4: 0.235}[test]
    v = interp(v_top, v_bottom, z_us) * (1.0 if test == 1 else S)
    if test == 1:
        esi = factor * v * (PSI / IN if si else 1.0)
    else:
        esi = factor * v / (IN if si else 1.0)
    y1, yu = 0.001 * b, 0.0375 * b
    ki, pu = b * esi, 0.00811202840151955 * b * b * esi

    def p(y):
        if y < y1:
            return ki * y
        if y < yu:
            return esi * b * y * (1 - 0.21624703162973105 * math.log(1000 * y / b))
        return pu

    dy = (yu - y1) / 14
    ys = [0.0] + [y1 + (j - 2) * dy for j in range(2, 16)] + [yu, 1.05 * yu]
    return [(y, p(y)) for y in ys], dict(v=v, esi=esi, pu=pu)


def rollins(zn):
    return 3e-7 * (zn + 1) ** 6.05, 2.8 * (zn + 1) ** 0.11, 2.85 * (zn + 1) ** -0.41


# Liquefied sand: the capped power law in kN/m of the deflection in mm.
def liquefied_sand(si, z_us):
    L, S, G, F = units(si)
    b_m = B_US * IN
    zn = z_us * IN                                   # layer 1: the depth below the ground
    a, bb, c = rollins(zn)
    pd = 3.81 * math.log(b_m) + 5.6 if b_m > 0.3 else b_m / 0.3
    pmax = a * (150 * bb) ** c
    capped = pmax >= 15
    yu_mm = (15 / a) ** (1 / c) / bb if capped else 150.0
    pult = pd * min(pmax, 15)

    def p(y_m):                                      # kN/m at y in m
        return min(pult, pd * a * (1000 * y_m * bb) ** c)

    yu = yu_mm / 1000
    if capped:
        ys = [(j - 1) * yu / 15 for j in range(1, 17)] + [1.05 * yu]
    elif si:
        ys = [0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09, 0.1, 0.115, 0.125, 0.14,
              0.15, 0.1575]
    else:
        ys = [y * IN for y in [0, 0.125, 0.25, 0.375, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5,
                               150 / 25.4, 1.05 * 150 / 25.4]]
    pts = [(y if si else y / IN, p(y) if si else p(y) / LB_IN) for y in ys]
    return pts, dict(zn=zn, A=a, B=bb, C=c, Pd=pd, pmax=pmax, pult=pult, yu_mm=yu_mm)


def residual_strength_psf(n):
    cubic = lambda m: ((0.083467 * m + 2.000777) * m - 12.642774) * m + 90.689977
    if n > 16:
        return cubic(16)
    if n >= 5:
        return cubic(n)
    return cubic(5) * n / 5


# Hybrid liquefied sand in m and kN: min(dilative, its limit, residual parabola).
def hybrid(si, z_us, n_top, n_bottom, sr_psf, e50):
    b_m = B_US * IN
    z_m = z_us * IN
    gamma_si = GAMMA_US * PCI
    n = interp(n_top, n_bottom, z_us)
    computed = sr_psf <= 0
    sr_kpa = (residual_strength_psf(n) if computed else sr_psf) / 144 * PSI
    if e50 <= 0:
        e50 = max(min(0.1537 * math.exp(-0.229 * n), 0.05), 0.0005)
    pd = b_m / 0.3 * 1.0128636155181834 if b_m < 0.3 else 3.81 * math.log(b_m) + 5.6
    pu_res = min(9 * sr_kpa * b_m, (3 + gamma_si * z_m / sr_kpa + 0.5 * z_m / b_m) * sr_kpa * b_m)
    y50 = 2.5 * e50 * b_m
    yu_res = 8 * y50
    a, bb, c = rollins(z_m)
    p150 = a * (150 * bb) ** c
    if p150 >= 15:
        pu_dil, yu_dil = 15 * pd, (15 / a) ** (1 / c) / bb / 1000
    else:
        pu_dil, yu_dil = pd * p150, 0.15

    def dil(y):
        return pd * a * (1000 * bb * y) ** c

    def res(y):
        return pu_res if y > yu_res else 0.5 * pu_res * (y / y50) ** (1 / 3)

    def p(y):
        return min(dil(y), pu_dil, res(y))

    y_i = (pu_res / (2 * pd * a * (1000 * bb) ** c) * y50 ** (-1 / 3)) ** (1 / (c - 1 / 3))
    p_i = dil(y_i)
    f1, f2, f3 = yu_dil < yu_res, pu_dil > pu_res, y_i > yu_dil
    case = {(True, False, True): 1, (True, True, False): 2, (False, True, True): 3,
            (True, False, False): 4, (False, False, True): 5}.get((f1, f2, f3), 0)
    if case in (1, 5):
        ys = [(k - 1) * yu_dil / 15 for k in range(1, 17)] + [1.5 * yu_dil]
    elif case == 2:
        nd = max(math.trunc(17 * p_i / pu_res) - 1, 1)
        ys = [0.0] * 18
        for k in range(2, nd + 1):
            ys[k] = (k - 1) * y_i / (nd - 1)
        for j in range(1, 16 - nd):
            ys[nd + j] = y_i + j * (yu_res - y_i) / (16 - nd)
        ys[16] = max(yu_dil, yu_res)
        ys[17] = 1.5 * ys[16]
        ys = ys[1:]
    elif case == 3:
        yb = (pu_res / (a * pd * bb ** c)) ** (1 / c) / 1000
        ys = [(k - 1) * yb / 15 for k in range(1, 17)] + [1.5 * yb]
    elif case == 4:
        ya = y50 * (2 * pu_dil / pu_res) ** 3
        ys = [(k - 1) * y_i / 8 for k in range(1, 9)] + [y_i] + [y_i + j * (ya - y_i) / 7 for j in range(1, 7)] + \
             [ya, 1.5 * ya]
    else:
        last = max(yu_dil, yu_res)
        ys = [(k - 1) * last / 15 for k in range(1, 17)] + [1.5 * last]
    if si:
        pts = [(y, p(y)) for y in ys]
    else:
        pts = [(y / IN, p(y) / LB_IN) for y in ys]
    return pts, dict(case=case, n=n, sr_kpa=sr_kpa, e50=e50, pd=pd, pu_res=pu_res, y50=y50, yu_res=yu_res,
                     pu_dil=pu_dil, yu_dil=yu_dil, y_i=y_i, p_i=p_i, A=a, B=bb, C=c)


A_STATIC = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88]
B_STATIC = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50]
A_CYCLIC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88]
B_CYCLIC = [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55]
XB = [0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6]


def table(t, ytab):
    if t > XB[-1]:
        return ytab[-1]
    j = next((j for j in range(1, 10) if XB[j] > t), 9)
    return ytab[j - 1] + (t - XB[j - 1]) * (ytab[j] - ytab[j - 1]) / (XB[j] - XB[j - 1])


# Cemented silt: sand wedge and flow with the sand's A, soft-clay bearing, three shapes.
def cemented_silt(si, z_us, cyclic, c_psf, phi_deg, k_pci):
    L, S, G, F = units(si)
    b, z, gamma = B_US * L, z_us * L, GAMMA_US * G
    c = c_psf / 144 * S
    phi = math.radians(phi_deg)
    if k_pci > 0:
        k = k_pci * G
    else:
        cls = sum(1 for bd in (1000, 2000, 4000) if c >= bd / 144 * S)
        clay = ([100, 200, 400, 800] if cyclic else [250, 500, 1000, 2000])[cls]
        band = 0 if phi_deg <= 30 else (1 if phi_deg <= 36 else 2)
        sand = ([25, 90, 225] if GAMMA_US > 0.04507112268518519 else [20, 60, 125])[band]
        k = (clay + sand) * G
    xs = x = z
    alpha, beta, k0 = phi / 2, math.pi / 4 + phi / 2, 0.4
    ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tb, tp, ta, sb = math.tan(beta), math.tan(phi), math.tan(alpha), math.sin(beta)
    tbp = math.tan(beta - phi)
    pst = gamma * xs * (k0 * x * tp * sb / (tbp * math.cos(alpha)) + tb / tbp * (b + x * tb * ta)
                        + k0 * x * tb * (tp * sb - ta) - ka * b)
    psd = (ka * (tb ** 8 - 1) + k0 * tp * tb ** 4) * b * gamma * xs
    pu_phi = min(pst, psd)
    np_ = 3 + 0.5 * x / b + gamma * xs / c
    pu_c = min(c * b * np_, 9 * c * b)
    a = table(xs / b, A_CYCLIC if cyclic else A_STATIC)
    ym, yu = b / 60, 3 * b / 80
    pm_, pu = 1.5 * pu_phi + pu_c, a * pu_phi + pu_c
    kx = k * x
    m = (pu - pm_) / (yu - ym)
    p0 = pm_ - m * ym
    n = pm_ / (abs(m) * ym)
    cs = pm_ / ym ** (1 / n)
    yk = (cs / kx) ** (n / (n - 1))
    ymu = p0 / (kx - m)
    yur = pu / kx
    if ym <= ymu < yu:
        typ = 2 if yur < yu else 3
    elif yur >= yu:
        typ = 3
    elif 0 <= yk < ym:
        typ = 1
    else:
        typ = 0

    def p(y):
        if typ == 1:
            if y < yk:
                return kx * y
            if y <= ym:
                return cs * y ** (1 / n)
            return pm_ + m * (y - ym) if y <= yu else pu
        if typ == 2:
            if y < ymu:
                return kx * y
            return kx * ymu + m * (y - ymu) if y < yu else pu
        return kx * y if y < yur else pu

    if typ == 1:
        ys = [0, yk] + [yk + (kk - 2) * (ym - yk) / 13 for kk in range(3, 15)] + [ym, yu, 1.05 * yu]
    elif typ == 2:
        ys = [0] + [(kk - 1) * ymu / 14 for kk in range(2, 16)] + [yu, 1.05 * yu]
    else:
        ys = [(kk - 1) * yur / 15 for kk in range(1, 17)] + [1.05 * yur]
    return [(y, p(y)) for y in ys], dict(type=typ, k=k, A=a, pu_phi=pu_phi, pu_c=pu_c, pm=pm_, pu=pu, yk=yk,
                                          ymu=ymu, yur=yur)


CASES = [
    ("loess, static, 4 ft", lambda si: loess(si, 48.0, 0.0, 300.0, 500.0)),
    ("loess, 5 cycles, 1 ft", lambda si: loess(si, 12.0, 5.0, 300.0, 500.0)),
    ("Piedmont, SPT", lambda si: piedmont(si, 48.0, 1, 20.0, 30.0)),
    ("Piedmont, pressuremeter", lambda si: piedmont(si, 48.0, 4, 1000.0, 1500.0)),
    ("liquefied sand, 4 ft", lambda si: liquefied_sand(si, 48.0)),
    ("liquefied sand, 8 ft", lambda si: liquefied_sand(si, 96.0)),
    ("hybrid, N 10 to 12", lambda si: hybrid(si, 48.0, 10.0, 12.0, 0.0, 0.0)),
    ("hybrid, N 3", lambda si: hybrid(si, 48.0, 3.0, 3.0, 0.0, 0.0)),
    ("hybrid, Sr 300 psf, e50 0.02", lambda si: hybrid(si, 48.0, 10.0, 10.0, 300.0, 0.02)),
    ("cemented silt, static, k 100", lambda si: cemented_silt(si, 48.0, False, 200.0, 30.0, 100.0)),
    ("cemented silt, cyclic, default k", lambda si: cemented_silt(si, 48.0, True, 200.0, 30.0, 0.0)),
    ("cemented silt, static, k 20", lambda si: cemented_silt(si, 48.0, False, 200.0, 30.0, 20.0)),
    ("cemented silt, static, k 10", lambda si: cemented_silt(si, 48.0, False, 200.0, 30.0, 10.0)),
    ("hybrid, Sr 2000 psf, e50 0.005", lambda si: hybrid(si, 48.0, 10.0, 10.0, 2000.0, 0.005)),
    ("hybrid, 1 ft, Sr 200 psf, e50 0.002", lambda si: hybrid(si, 12.0, 10.0, 10.0, 200.0, 0.002)),
    ("hybrid, 1 ft, Sr 500 psf, e50 0.02", lambda si: hybrid(si, 12.0, 10.0, 10.0, 500.0, 0.02)),
    ("hybrid, 1 ft, Sr 50 psf, e50 0.002", lambda si: hybrid(si, 12.0, 10.0, 10.0, 50.0, 0.002)),
]

if __name__ == "__main__":
    for name, f in CASES:
        for si in (False, True):
            pts, extra = f(si)
            show(name + (", SI" if si else ", US"), pts, extra)
