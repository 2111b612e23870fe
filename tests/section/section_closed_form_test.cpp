// Section tables against closed forms: elastic section, steel pipe, Whitney stress block,
// axial capacity of a drilled shaft, uncracked stiffness of a prestressed pile.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "section_run.h"

using namespace quarn;

namespace quarn_test {
namespace {

TEST(SectionClosedForm, ElasticSectionMomentIsStiffnessTimesCurvature) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0, 100.0});
    Section_Record& r = New_Section(1, 11);
    r.El_Modulus = 29e6;
    r.El_InertiaTop = 1500.0;
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    const double ei_kips = 29e6 * 1500.0 / 1000.0;
    for (int t = 1; t <= 2; ++t) {
        ASSERT_EQ(MPhi_Tables.n_MPhiPoints(1, t), 150);
        for (int k = 1; k <= 150; ++k) {
            EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_EI(1, t, k), ei_kips);
            EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_Moment(1, t, k), ei_kips * MPhi_Tables.MPhi_Curvature(1, t, k));
        }
    }
}

// Pipe 24 in x 0.5 in, Fy 50 ksi: Z = (24^3 - 23^3) / 6, I = pi/64 (24^4 - 23^4).
TEST(SectionClosedForm, SteelPipeReachesPlasticMomentAndStartsAtElasticStiffness) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Steel_Pipe(1, 24.0, 0.5, 50000.0, 29e6);
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    const double z = (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6.0;
    const double mp = 50.0 * z;
    const double ei = 29000.0 * M_PI / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const int n = MPhi_Tables.n_MPhiPoints(1, 1);
    double m_max = 0.0;
    for (int k = 1; k <= n; ++k) m_max = std::max(m_max, MPhi_Tables.MPhi_Moment(1, 1, k));
    EXPECT_LE(m_max, mp);
    EXPECT_GE(m_max, 0.99 * mp);
    EXPECT_NEAR(MPhi_Tables.MPhi_EI(1, 1, 1), ei, 1e-3 * ei);
}

// 12 x 24 in section, f'c 4 ksi, three bars of 0.79 in^2 (fy 60 ksi) at d = 21.5 in:
// a = As fy / (0.85 f'c b), Mn = As fy (d - a/2).
TEST(SectionClosedForm, RectangularSectionCapacityMatchesWhitneyBlock) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Rectangular_Section(1, 12.0, 24.0, {{-4.0, -9.5}, {0.0, -9.5}, {4.0, -9.5}});
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    const double as_fy = 3 * 0.79 * 60.0;
    const double a = as_fy / (0.85 * 4.0 * 12.0);
    const double mn = as_fy * (21.5 - a / 2.0);
    EXPECT_NEAR(MPhi_Tables.MPhi_NomMomentCap(1, 1), 1000.0 * mn, 0.02 * 1000.0 * mn);
}

// The first curvature step: 1.25e-6 rad/in divided by D / 24 in rounded half away from zero
// (at least 1); the same step in rad/m for the same diameters in metres.
TEST(SectionClosedForm, FirstCurvatureStepShrinksWithTheDiameter) {
    const struct {
        double d_in;
        int n;
    } cases[] = {{30.0, 1}, {36.0, 2}, {48.0, 2}, {60.0, 3}, {84.0, 4}};
    for (const auto& c : cases) {
        for (int units : {k_USCS, k_SI}) {
            Start_Section_Run(units, k_AnalysisEIOnly);
            Set_Thrusts({0.0});
            Section_Record& r = Drilled_Shaft(1, c.d_in, 1, 0.0);  // one bar at the centre
            const double to_units = units == k_SI ? 0.0254 : 1.0;
            const double to_kpa = units == k_SI ? 6.894757291 : 1.0;
            r.PileDiameter *= to_units;
            r.BarDiameter(1) *= to_units;
            r.BarArea(1) *= to_units * to_units;
            for (double* stress : {&r.ConcreteFc, &r.RebarFy, &r.RebarE}) *stress *= to_kpa;
            ASSERT_TRUE(Analyse_Sections()) << c.d_in;
            Finish_Section_Run();
            const double step = 1.25e-6 / c.n / to_units;
            EXPECT_NEAR(MPhi_Tables.MPhi_Curvature(1, 1, 1), step, 1e-12 * step) << c.d_in << " units " << units;
            EXPECT_NEAR(MPhi_Tables.MPhi_Curvature(1, 1, 2), 2.0 * step, 1e-12 * step) << c.d_in << " units " << units;
        }
    }
}

// D = 36 in, 12 bars of 0.79 in^2: P = 0.85 f'c (Ag - As) + fy As.
TEST(SectionClosedForm, DrilledShaftAxialCapacityFollowsFormula) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Drilled_Shaft(1, 36.0, 12, 14.5);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    const double as = 12 * 0.79;
    const double p = 0.85 * 4.0 * (M_PI / 4.0 * 36.0 * 36.0 - as) + 60.0 * as;
    EXPECT_NEAR(Pile_Sections.SectionRecord(1).AxialCapacity, 1000.0 * p, 1e-6 * p);
    EXPECT_NEAR(Pile_Sections.SectionRecord(1).AxialTensileCapacity, -1000.0 * 60.0 * as, 1e-6 * p);
    const Lines expected = {"Axial Structural Capacities:", "----------------------------", "",
                            "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     3997.346 kips    "};
    EXPECT_EQ(Block(out.report, expected[0], expected.size()), expected);
}

// The 14 in square pile of 8 strands (0.153 in^2, 270 ksi) on the square of half-side
// 4.75 in under zero thrust, Pe = 0.8 x 0.7 fpu As. At rest the concrete strain e balances
// the strands: Ac f'c (2x - x^2) + 28500 As (e + e_si) = 0 with x = e / e0 and the strands'
// initial strain e_si = -Pe / (28000 As). The curve starts as a straight line through the
// origin whose slope is the tangent moduli at that strain over the uncracked section:
// Ec,t (Ig - sum As y^2) + 28500 sum As y^2, Ec,t = 2 f'c / e0 (1 - x).
TEST(SectionClosedForm, SymmetricPrestressedPileStartsAtItsUncrackedTangentStiffness) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Square_Prestressed_Pile(1);
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    const double fc = 6.0, ec = 57.0 * std::sqrt(6000.0), e0 = 1.7 * fc / ec;  // ksi
    const double es_law = 28500.0, es_input = 28000.0;                          // ksi
    const double as = 8 * 0.153, ac = 14.0 * 14.0 - as;
    const double pe = 0.8 * 0.7 * 270.0 * as;  // kips
    const double e_si = -pe / (es_input * as);
    const double a = -ac * fc / (e0 * e0), b = 2.0 * ac * fc / e0 + es_law * as, c = es_law * as * e_si;
    const double e = 2.0 * c / (-b - std::sqrt(b * b - 4.0 * a * c));  // the root below the peak
    const double et = 2.0 * fc / e0 * (1.0 - e / e0);
    const double steel_i = 6 * 0.153 * 4.75 * 4.75;  // six strands 4.75 in off the bending axis
    const double ei = et * (std::pow(14.0, 4) / 12.0 - steel_i) + es_law * steel_i;

    const double phi1 = MPhi_Tables.MPhi_Curvature(1, 1, 1), phi2 = MPhi_Tables.MPhi_Curvature(1, 1, 2);
    const double m1 = MPhi_Tables.MPhi_Moment(1, 1, 1), m2 = MPhi_Tables.MPhi_Moment(1, 1, 2);
    const double m_at_zero_curvature = m1 - phi1 * (m2 - m1) / (phi2 - phi1);
    // The slices shift the result by under 1e-4 of it: a strand placed off its position or a
    // modulus a percent wrong lies well outside these bounds.
    EXPECT_NEAR(m_at_zero_curvature, 0.0, 1e-4 * m1);
    EXPECT_NEAR(MPhi_Tables.MPhi_EI(1, 1, 1), ei, 5e-4 * ei);
}

}  // namespace
}  // namespace quarn_test
