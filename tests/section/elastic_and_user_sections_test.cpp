// Sections that are not sliced: elastic-plastic sections and the user's moment curves.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "section/elastic_sections.h"
#include "section_run.h"

using namespace quarn;

namespace quarn_test {
namespace {

// Elastic-plastic rectangle, E = 29e6 psi, I = 1000 in^4, Mp = 3e6 in-lb: phi_y = Mp / EI.
Section_Record& Elastic_Plastic_Rectangle(double width_bottom) {
    Section_Record& r = New_Section(1, 12);
    r.i_ElasticShape = 1;
    r.El_Modulus = 29e6;
    r.El_InertiaTop = r.El_InertiaBottom = 1000.0;
    r.El_MpTop = 3e6;
    r.El_MpBottom = 9e9;  // never used
    r.El_WidthTop = 24.0;
    r.El_WidthBottom = width_bottom;
    r.El_DepthTop = r.El_DepthBottom = 12.0;
    r.ShearCapacity = 1e5;
    r.XSectionTop = 0.0;
    r.XSectionBottom = r.SectionLength = 120.0;
    return r;
}

TEST(ElasticPlasticSection, CurveReachesThePlasticMomentAtPoint100) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0, 50.0});
    Elastic_Plastic_Rectangle(24.0);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    const double mp = 3000.0, phi_y = 3e6 / (29e6 * 1000.0);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_NEAR(MPhi_Tables.MPhi_Moment(1, t, 100), mp, 1e-9 * mp);
        EXPECT_NEAR(MPhi_Tables.MPhi_Curvature(1, t, 100), phi_y, 1e-12 * phi_y);
        EXPECT_NEAR(MPhi_Tables.MPhi_Curvature(1, t, 150), 11.0 * phi_y, 1e-12 * phi_y);
        EXPECT_NEAR(MPhi_Tables.MPhi_Moment(1, t, 150), (1.0 + 1e-6) * mp, 1e-12 * mp);
        EXPECT_GT(MPhi_Tables.MPhi_Moment(1, t, 150), MPhi_Tables.MPhi_Moment(1, t, 149));
        EXPECT_EQ(MPhi_Tables.MPhi_NomMomentCap(1, t), 0.0);
    }
    // No node grid in a bending-only run: only the start and end lines.
    const Lines messages = {"Start of computing elastic-plastic stiffness and moment capacity of Section 1",
                            "Completed computing elastic-plastic stiffness of Section 1"};
    EXPECT_EQ(out.messages, messages);
    const Lines report = {"Moment-curvature properties were derived from elastic-plastic section properties", "", ""};
    EXPECT_EQ(Block(out.report, report[0], 3), report);
}

// Tapered width 24 to 36 in: at mid-length b = 30, and fy = Mp (h/2) / I gives the node's
// capacity fy b h^2 / 6.
TEST(ElasticPlasticSection, NodeCapacitiesAlongATaperedSection) {
    Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
    Set_Thrusts({0.0});
    Section_Record& r = Elastic_Plastic_Rectangle(36.0);
    r.b_Tapered = true;
    r.ShearCapacityBottom = 3e5;
    Pile_Nodes.n_Nodes = 3;
    for (int j = 1; j <= 3; ++j) Pile_Nodes.X_Node(j) = 60.0 * (j - 1);
    Pile_Sections.SectionFirstNode(1) = 1;
    Pile_Sections.SectionLastNode(1) = 3;
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    const double fy = 3e6 * 6.0 / 1000.0;
    EXPECT_EQ(Pile_Nodes.Node_PlasticMomentCapacity(1), 3e6);
    EXPECT_NEAR(Pile_Nodes.Node_PlasticMomentCapacity(2), fy * 30.0 * 144.0 / 6.0, 1e-6);
    EXPECT_NEAR(Pile_Nodes.Node_PlasticMomentCapacity(3), fy * 36.0 * 144.0 / 6.0, 1e-6);
    EXPECT_NEAR(Pile_Nodes.Node_ShearCapacity(2), 2e5, 1e-9);
    EXPECT_EQ(Pile_Nodes.EI_Node(2), 29e9);
    const Lines node = {"Node   2   Mom. Cap. =      12960000.0   EI =    2.900000E+10"};
    EXPECT_EQ(Block(out.messages, node[0], 1), node);
}

// Without section tables the nodes of an elastic-plastic section take the same shear
// capacities as with them: the top's at the head, linear to the bottom's along a tapered
// section (1e5 to 3e5 lb over 120 in), the top's along an untapered one; the nodes of
// other sections, the stiffness and plastic moments of every node are left alone, and no
// line is written.
TEST(ElasticPlasticSection, NodeShearCapacitiesWithoutSectionTables) {
    constexpr int k_NoSectionTables = 0;  // analysis type of a run without the ComputeEIOnly line
    for (bool tapered : {true, false}) {
        SCOPED_TRACE(tapered ? "tapered" : "untapered");
        Start_Section_Run(k_USCS, k_NoSectionTables);
        Section_Record& r = Elastic_Plastic_Rectangle(tapered ? 36.0 : 24.0);
        r.b_Tapered = tapered;
        r.ShearCapacityBottom = 3e5;
        Section_Record& below = New_Section(2, 4);
        below.ShearCapacity = 7e4;
        below.XSectionTop = 120.0;
        below.XSectionBottom = 180.0;
        Pile_Nodes.n_Nodes = 4;
        for (int j = 1; j <= 4; ++j) {
            Pile_Nodes.X_Node(j) = 60.0 * (j - 1);
            Pile_Nodes.EI_Node(j) = 5e9;
            Pile_Nodes.Node_PlasticMomentCapacity(j) = 4e6;
        }
        Pile_Sections.SectionFirstNode(1) = 1, Pile_Sections.SectionLastNode(1) = 3;
        Pile_Sections.SectionFirstNode(2) = Pile_Sections.SectionLastNode(2) = 4;
        Set_Node_Shear_Capacities();
        const Section_Output out = Finish_Section_Run();
        const double expected[] = {1e5, tapered ? 2e5 : 1e5, tapered ? 3e5 : 1e5, 0.0};
        for (int j = 1; j <= 4; ++j) {
            EXPECT_NEAR(Pile_Nodes.Node_ShearCapacity(j), expected[j - 1], 1e-9) << j;
            EXPECT_EQ(Pile_Nodes.EI_Node(j), 5e9) << j;
            EXPECT_EQ(Pile_Nodes.Node_PlasticMomentCapacity(j), 4e6) << j;
        }
        EXPECT_TRUE(out.messages.empty());
        EXPECT_TRUE(out.report.empty());
    }
}

// A user curve of n points with moments m_i = 1000 i kip-in and stiffness 1e6 / i kip-in^2.
Section_Record& User_Curve_Section(int n, bool zero_first_moment) {
    Section_Record& r = New_Section(1, 13);
    r.n_UserMEI_Thrusts = 1;
    r.UserMEI_Thrust(1) = 0.0;
    r.n_UserMEI_Points(1) = n;
    for (int i = 1; i <= n; ++i) {
        const int k = zero_first_moment ? i - 1 : i;
        r.UserMEI_Moment(i, 1) = 1e6 * k;
        r.UserMEI_EI(i, 1) = 1e9 / i;
    }
    return r;
}

TEST(UserMomentCurves, ResampledToAtMost150Points) {
    const struct {
        int n;
        bool zero_first;
        int points;
        double last_moment;  // kip-in
    } cases[] = {{10, false, 141, 10000.0}, {75, true, 75, 74000.0},   {76, true, 76, 75000.0},
                 {100, false, 101, 100000.0}, {150, true, 150, 149000.0}, {150, false, 150, 149000.0},
                 {2, true, 149, 1000.0}};
    for (const auto& c : cases) {
        Start_Section_Run(k_USCS, k_AnalysisEIOnly);
        User_Curve_Section(c.n, c.zero_first);
        ASSERT_TRUE(Analyse_Sections()) << c.n;
        Finish_Section_Run();
        EXPECT_EQ(MPhi_Tables.n_MPhiPoints(1, 1), c.points) << c.n;
        const int last = MPhi_Tables.n_MPhiPoints(1, 1);
        EXPECT_EQ(MPhi_Tables.MPhi_Moment(1, 1, 1), 0.0) << c.n;
        EXPECT_EQ(MPhi_Tables.MPhi_Curvature(1, 1, 1), 0.0) << c.n;
        EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_Moment(1, 1, last), c.last_moment) << c.n;
        for (int k = 2; k <= last; ++k)
            EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_Curvature(1, 1, k), MPhi_Tables.MPhi_Moment(1, 1, k) / MPhi_Tables.MPhi_EI(1, 1, k));
    }
}

// Ten points: q = 140 / 10 = 14 steps per interval after the added origin.
TEST(UserMomentCurves, OriginAndEvenStepsBetweenInputPoints) {
    Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
    User_Curve_Section(10, false);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_EI(1, 1, 1), 1e6);        // the first input stiffness, in kip-in^2
    EXPECT_NEAR(MPhi_Tables.MPhi_Moment(1, 1, 8), 500.0, 1e-9); // half-way to the first input point
    EXPECT_NEAR(MPhi_Tables.MPhi_Moment(1, 1, 15), 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_NomMomentCap(1, 1), 1e7);  // 10000 kip-in, stored in in-lb
    const Lines report = {"Moment-Curvature properties for Section 1 were determined from input nonlinear ",
                          "M-EI properties. Bending stiffness values for computations will be determined by ",
                          "interpolation along and in between curves using curvature and axial thrust values. ", ""};
    EXPECT_EQ(Block(out.report, report[0], report.size()), report);
    ASSERT_GE(out.plot.size(), 3u);
    EXPECT_EQ(out.plot[0], Plot_Line("    1", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(out.plot[1], Plot_Line("  141            0.0000000E+00  1.0000000E+04",
                                     "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                                     "Cap. (in-kips), Section 1"));
    // The added origin: moment 0, the first input stiffness 1e9 lb-in^2 in kip-in^2, curvature 0.
    EXPECT_EQ(out.plot[2], Plot_Line("  0.0000000E+00  1.0000000E+06  0.0000000E+00",
                                     "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, "
                                     "AxLd#=1, CurvPnt#=1"));
}

// A curve given by moment and curvature starts at (0, 0), whose stiffness the input leaves 0.
TEST(UserMomentCurves, OriginWithoutStiffnessTakesTheNextPointsStiffness) {
    Start_Section_Run(k_SI, k_AnalysisEIOnly);
    Section_Record& r = User_Curve_Section(3, true);
    r.UserMEI_EI(1, 1) = 0.0;
    ASSERT_TRUE(Analyse_Sections());
    Finish_Section_Run();
    EXPECT_DOUBLE_EQ(MPhi_Tables.MPhi_EI(1, 1, 1), 1e9 / 2.0);
    for (int k = 1; k <= MPhi_Tables.n_MPhiPoints(1, 1); ++k) EXPECT_TRUE(std::isfinite(MPhi_Tables.MPhi_Curvature(1, 1, k)));
}

}  // namespace
}  // namespace quarn_test
