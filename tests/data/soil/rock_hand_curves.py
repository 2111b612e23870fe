#!/usr/bin/env python3
"""Hand calculation of the printed rock p-y curves that tests/soil/rock_curves_test.cpp checks.

The problem: a 24 in pile with its head at the ground surface; layer 1 is sand from 0 to
60 in (effective unit weight 0.035 pci), layer 2 the rock from 60 to 240 in (0.040 pci);
the curve is printed at 120 in with p-multiplier 0.8 and y-multiplier 1.25 (massive rock,
option 2: both 1). Each curve is computed from the criterion's formulas once with US
inputs (in, lb, psi, pci) and once with the same problem in SI units (m, kN, kPa, kN/m3).
Run: python3 tests/data/soil/rock_hand_curves.py
"""

import math

IN = 0.0254                  # m per in
PSI = 6.894757293168         # kPa per psi
PCI = PSI / IN               # kN/m3 per pci
LB_IN = PSI * IN             # kN/m per lb/in
LB_IN2 = PSI * IN ** 4       # kN-m2 per lb-in2

B, Z, TOP, BOTTOM = 24.0, 120.0, 60.0, 240.0   # in
G_SAND, G_ROCK = 0.035, 0.040                  # pci
EI = 5.863e10                                  # lb-in2


def units(si):
    """Factors of lengths, stresses, unit weights, forces per length and bending stiffness."""
    return (IN, PSI, PCI, LB_IN, LB_IN2) if si else (1.0, 1.0, 1.0, 1.0, 1.0)


def interp(top, bottom, z=Z):
    return top + (bottom - top) * (z - TOP) / (BOTTOM - TOP)


def avg_gamma(z):
    """Average effective unit weight from the ground surface (the pile head) down to z (in)."""
    return (G_SAND * TOP + G_ROCK * (z - TOP)) / z


def show(name, points, extra):
    print(f"// {name}")
    for k, v in extra.items():
        print(f"//   {k} = {v!r}")
    print("{" + ", ".join(f"{{{y:.9g}, {p:.9g}}}" for y, p in points) + "}")


def weak_rock(si, pm, ym):
    L, S, G, F, E = units(si)
    b, z = B * L, Z * L
    q = interp(500.0, 800.0) * S
    rqd = interp(40.0, 70.0)
    eir = interp(50000.0, 80000.0) * S
    krm = interp(0.0001, 0.0004)
    alpha = 1 - 0.006666666667 * rqd
    xr = (z + (2.54e-10 if si else 1e-8)) - TOP * L
    if xr <= 3 * b:
        pu = alpha * q * b * (1 + 1.4 * xr / b)
        kir = eir * (100 + 400 * xr / (3 * b))
    else:
        pu = 5.2 * alpha * q * b
        kir = 500 * eir
    yrm = krm * b
    ya = (pu / (2 * yrm ** 0.25 * kir)) ** 1.333

    def p(y):
        return kir * y if y < ya else min(pu, pu / 2 * (y / yrm) ** 0.25)

    d = 16 * yrm - ya
    ys = [0.0, ya] + [ya + f * d for f in (0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9)]
    ys += [(16 * yrm + ya) - ya, 20 * yrm]
    pts = [(ym * y, pm * p(y)) for y in ys]
    return pts, dict(q=q, rqd=rqd, eir=eir, krm=krm, alpha=alpha, xr=xr, kir=kir, yu=3 * b / 80, yrm=yrm, ya=ya,
                     pu=pu, gamma=avg_gamma(Z) * G)


def vuggy_limestone(si, pm, ym):
    L, S, G, F, E = units(si)
    b, z = B * L, Z * L
    su = interp(1500.0, 2100.0) * S / 2
    gamma = avg_gamma(Z) * G
    y1, k1, p1 = 0.0004 * b, 2000 * su, 0.8 * b * su
    y2 = (b * su - p1) / (100 * su) + y1
    dy = (y2 - y1) / 15

    def p(y):
        if y < y1:
            return k1 * y
        if y <= y2:
            return p1 + 100 * su * (y - y1)
        return 0.5 * gamma * b * z

    ys = [0.0] + [y1 + (j - 2) * dy for j in range(2, 17)] + [y2]
    pts = [(ym * y, pm * p(y)) for y in ys]
    return pts, dict(qu=2 * su, y1=y1, y2=y2, k1=k1, residual=0.5 * gamma * b * z)


def hoek_brown(s3, qu, mb, s, a):
    s1 = s3 + qu * (mb * s3 / qu + s) ** a
    d = s1 - s3
    sn = s3 + d * d / (0.5 * mb * qu + 2 * d)
    tau = (sn - s3) * math.sqrt(1 + mb * qu / (2 * d))
    phi = math.pi / 2 - math.asin(2 * tau / d)
    return s1, phi, tau - sn * math.tan(phi)


def massive_rock(si, pm, ym, em_top, em_bottom):
    L, S, G, F, E = units(si)
    b, z = B * L, Z * L
    qu = interp(3000.0, 6000.0) * S
    mi, gsi = 10.0, 60.0
    nu = interp(0.2, 0.35)
    ei_rock = interp(1.0e6, 1.3e6) * S
    em_in = interp(em_top, em_bottom) * S
    d = (Z - TOP) * L
    d3 = d / 3
    g3 = avg_gamma(TOP + (Z - TOP) / 3) * G
    gz = avg_gamma(Z) * G
    mb = mi * math.exp((gsi - 100) / 28)
    s = math.exp((gsi - 100) / 9)
    a = max(0.5, 0.65 - gsi / 200)
    sv1 = max(0.0, g3 * d3)
    sv2 = max(0.0, gz * z)
    s1us, phi1, c1 = hoek_brown(sv1, qu, mb, s, a)
    s1ud, phi2, c2 = hoek_brown(sv2, qu, mb, s, a)
    beta = math.pi / 4 + phi1 / 2
    k0 = 1 - math.sin(phi1)
    ka1 = math.tan(math.pi / 4 - phi1 / 2) ** 2
    tb, tp, th = math.tan(beta), math.tan(phi1), math.tan(phi1 / 2)
    C1 = (k0 * (sv1 + d * gz / 2) * tp + c1) * d * tb / math.cos(phi1 / 2)
    T1 = c1 * (b + 2 * d * tb * th)
    N = ((sv1 + gz * d) * b + (2 * sv1 + gz * d) * d * tb * th) * tb + 2 * C1 * math.cos(phi1 / 2) * math.cos(beta) + T1
    C2 = N / (math.sin(beta) - tp * math.cos(beta))
    C3 = T1 / math.cos(beta) + tp * C2
    C4 = k0 * d * tb * (sv1 + d * gz / 2) / math.cos(phi1 / 2)
    C5 = max(0.0, k0 * b * (gz * d + sv1 - 2 * c1 / math.sqrt(ka1)))
    pus = (2 * C1 * math.cos(phi1 / 2) + C3) * math.sin(beta) + C2 * math.cos(beta) - 2 * C4 * math.sin(phi1 / 2) - C5
    taumax = (14.23025 if si else 5.4194) * math.sqrt(qu)
    ka2 = math.tan(math.pi / 4 - phi2 / 2) ** 2
    pa = max(0.0, sv2 * ka2 - 2 * c2 * math.sqrt(ka2))
    pud = (math.pi / 4 * s1ud - pa + 2 * taumax / 3) * b
    pu = min(pus, pud)
    em = em_in if em_in > 0 else ei_rock / 100 * math.exp(gsi / 21.7)
    dref = 0.3048 if si else 12.0
    ki = b / dref * em * math.exp(-2 * nu) * (EI * E / (em * b ** 4)) ** 0.284
    c = [0, 1 / 9, 0.25, 1 / 2.3333333333333335, 1 / 1.5, 1, 1 / 0.6666666666666667, 1 / 0.4285714285714286, 4,
         1 / 0.17647058823529416, 1 / 0.11111111111111116, 1 / 0.09289617486338786, 1 / 0.07526881720430101,
         1 / 0.06382978723404253, 1 / 0.05263157894736836, 1 / 0.04166666666666674, 1.2 / 0.04166666666666674]
    r = pu / ki
    pts = [(ym * r * cj, pm * (r * cj / (r * cj / pu + 1 / ki) if cj > 0 else 0.0)) for cj in c]
    return pts, dict(qu=qu, nu=nu, ei=ei_rock, em=em, d=d, mb=mb, a=a, s=s, s1us=s1us, sv1=sv1, s1ud=s1ud, sv2=sv2,
                     taumax=taumax, pa=pa, c1=c1, phi1=phi1, C=(C1, C2, C3, C4, C5), c2=c2, phi2=phi2, pus=pus,
                     pud=pud, pu=pu, ki=ki, gamma=gz, EI=EI * E)


for si in (False, True):
    tag = "SI" if si else "US"
    show(f"weak rock, {tag}", *weak_rock(si, 0.8, 1.25))
    show(f"vuggy limestone, {tag}", *vuggy_limestone(si, 0.8, 1.25))
    show(f"massive rock, option 1, {tag}", *massive_rock(si, 0.8, 1.25, 0.0, 0.0))
    show(f"massive rock, option 2, {tag}", *massive_rock(si, 1.0, 1.0, 400000.0, 700000.0))
