// Concrete of a section: its constants from f'c, and the stress of every slice of the
// outer concrete and of the concrete inside a core. Compression is positive.
#pragma once

namespace quarn {

inline constexpr double k_CrushingStrain = 0.0038;  // beyond it the concrete has crushed
inline constexpr double k_CrushedStress = 0.001;    // residual stress of crushed concrete (ksi; kPa)

// Ec, modulus of rupture, strain at peak stress and cracking strain for the model code.
void Compute_Concrete_Parameters(int model);

// The outer concrete's law for one trial state, applied slice by slice in order from the
// compression edge: a tension slice beyond the modulus of rupture (or any, when the thrust
// alone has cracked the section) cracks the concrete from there on.
struct Concrete_Trial {
    bool none;            // no concrete model: every stress is 0
    double fc;            // f'c
    double eps0;          // strain at peak stress
    double inv_eps0;      // 1 / eps0
    double fr;            // modulus of rupture (negative)
    double fall_rate;     // slope of the falling branch
    bool thrust_cracked;  // the thrust alone has cracked the section
    bool cracked;         // the concrete has cracked so far in this trial
};

// The law of the current trial, cracked from the start when the extreme fibre is.
Concrete_Trial Start_Concrete_Trial();

// The compression parabola at strain e, 0 < e <= the strain at peak stress.
inline double Concrete_Parabola(const Concrete_Trial& t, double e) {
    const double x = e * t.inv_eps0;
    return t.fc * (2.0 * x - x * x);
}

// Stress at a compressive strain e > 0: the residual stress beyond crushing, else the
// parabola up to the peak and the falling line from there (a peak strain beyond crushing,
// as of a very strong concrete, leaves the parabola all the way to crushing).
inline double Concrete_Compression_Stress(const Concrete_Trial& t, double e) {
    if (e > k_CrushingStrain) return k_CrushedStress;
    if (e <= t.eps0) return Concrete_Parabola(t, e);
    return t.fc - t.fall_rate * (e - t.eps0);
}

// Stress of the next slice, at strain e.
inline double Concrete_Slice_Stress(Concrete_Trial& t, double e) {
    if (t.none) return 0.0;
    if (e <= 0.0) {
        if (t.cracked) return 0.0;
        const double x = -e * t.inv_eps0;
        const double s = -t.fc * (2.0 * x - x * x);
        if (s < t.fr || t.thrust_cracked) {
            t.cracked = true;
            return 0.0;
        }
        return s;
    }
    return Concrete_Compression_Stress(t, e);
}

// Once the concrete has cracked, a slice in tension and at least as strained as the last
// slice carries nothing, nor does any slice after it: the strains fall from slice to slice.
inline bool Concrete_Done(const Concrete_Trial& t, double e, double e_last) {
    return t.cracked && e <= 0.0 && e_last <= e;
}

// Ends the trial: b_ConcreteCracked (left as it is without a concrete model).
void Finish_Concrete_Trial(const Concrete_Trial& t);

// Stresses of the leading compression slices at depth c and curvature phi under trial law t,
// when the strains fall from slice to slice (phi > 0, the slices numbered down from the
// compression edge): those beyond the peak strain or the crushing strain by the whole
// compression law, those on the parabola by its formula alone. Returns their count: 0
// without a concrete model or when the strains do not fall (the whole law then takes every
// slice).
int Compression_Stresses(const Concrete_Trial& t, double c, double phi, double* stress);

// Net forces of the outer concrete at the n (at most k_SearchDepths) neutral-axis depths c
// (one, or the three of a search iteration) for curvature phi under one trial law: each the
// sum of the slice forces from the compression edge up to the slice after which nothing is
// carried, in slice order, as the slice tables would hold them. ends holds each depth's
// trial as its sum left it, for Finish_Concrete_Trial in the order of the caller's
// evaluations.
void Concrete_Force_Sums(int n, const double* c, double phi, double* sum, Concrete_Trial* ends);

// Stress of every slice of the concrete inside a core; can only add to b_ConcreteCracked.
void Compute_Core_Concrete_Stresses();

}  // namespace quarn
