// Section tables against closed forms: elastic section, steel pipe, Whitney stress block,
// axial capacity of a drilled shaft.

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

}  // namespace
}  // namespace quarn_test
