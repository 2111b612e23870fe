// Distributed lateral load falling on a node: a piecewise-linear load profile
// integrated over the node's tributary segment of the pile.
#pragma once

namespace quarn {

// Integral over [a, b] of the profile of m points with depths D(1..m) (non-decreasing;
// two points at one depth make a step) and intensities W(1..m). The segment is clipped
// to the profile's depth range; outside it the profile carries no load. At a step at a
// the value below the step counts, at a step at b the value above it. (lb; kN)
template <class Depth, class Value>
double Integrate_Load_Profile(double a, double b, int m, Depth D, Value W) {
    if (m < 1 || D(1) >= b || a > D(m)) return 0.0;
    auto at = [&](int i, double x) { return W(i - 1) + (x - D(i - 1)) * (W(i) - W(i - 1)) / (D(i) - D(i - 1)); };
    int i1 = 1;
    double wa = W(1);
    if (a < D(1)) {
        a = D(1);
    } else {
        while (D(i1) < a) ++i1;
        wa = a == D(i1) ? W(i1) : at(i1, a);
    }
    if (a == D(i1) && i1 < m && D(i1 + 1) == a) wa = W(++i1);
    int i2 = m;
    double wb = W(m);
    if (b > D(m)) {
        b = D(m);
    } else {
        i2 = 1;
        while (D(i2) < b) ++i2;
        wb = b == D(i2) ? W(i2) : at(i2, b);
    }
    if (i2 < i1) return 0.0;
    if (i2 == i1) return (b - a) * (wa + wb) / 2.0;
    double f = (D(i1) - a) * (wa + W(i1)) / 2.0;
    for (int j = i1; j < i2; ++j) f += (D(j + 1) - D(j)) * (W(j) + W(j + 1)) / 2.0;
    return f + (b - D(i2)) * (wb + W(i2)) / 2.0;  // not positive: takes off the part from b to D(i2)
}

// Load intensity of distributed-load profile p averaged over the tributary segment of
// node i, [x - h/2, x + h/2] within the pile: h long, h/2 at the head and tip nodes.
// (lb/in; kN/m)
double fn_Dist_Load_On_Segment(int i, int p);

}  // namespace quarn
