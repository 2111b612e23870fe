// Circular cages of drilled shafts: laid out again by the section analysis (inside the
// casing when there is one) and shifted by the cage offset.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "section/section_work.h"
#include "section_run.h"

using namespace quarn;

namespace quarn_test {
namespace {

// D = 36 in, bars of 1 in, cover 3 in: bundle centres on R = (36 - 1)/2 - 3 = 14.5 in; inside
// a casing of 0.5 in, R = (35 - 1)/2 - 3 = 14 in.
TEST(CircularCage, BarsOnTheCircleInsideTheCasingAndOffset) {
    const struct {
        int type;
        double offset, radius;
    } cases[] = {{1, 0.0, 14.5}, {2, 0.0, 14.0}, {1, 2.0, 14.5}};
    for (const auto& c : cases) {
        Start_Section_Run(k_USCS, k_AnalysisEIOnly);
        Set_Thrusts({0.0});
        Shaft_With_Cage(1, c.type, 36.0, 8, 1, c.offset);
        ASSERT_TRUE(Analyse_Sections()) << c.type;
        Finish_Section_Run();
        const Section_Work_Data& w = Section_Work;
        for (int i = 1; i <= 8; ++i) {
            const double angle = M_PI / 4.0 * (i - 1);
            EXPECT_NEAR(w.Cur_BarX(i), c.radius * std::cos(angle), 1e-9) << c.type;
            EXPECT_NEAR(w.Cur_BarY(i), c.radius * std::sin(angle) + c.offset, 1e-9) << c.type;
        }
    }
}

// D = 36 in, 12 bars of 0.79 in^2 in a circle: P = 0.85 f'c (Ag - As) + fy As.
TEST(CircularCage, DrilledShaftAxialCapacityFollowsFormula) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Shaft_With_Cage(1, 1, 36.0, 12, 1, 0.0);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    const double as = 12 * 0.79;
    const double p = 0.85 * 4.0 * (M_PI / 4.0 * 36.0 * 36.0 - as) + 60.0 * as;
    EXPECT_NEAR(Pile_Sections.SectionRecord(1).AxialCapacity, 1000.0 * p, 1e-6 * p);
    // Neighbouring bars 30 degrees apart on R = 14.5: chord 2 R sin 15 - 1 = 6.505752 in, ratio
    // to the aggregate 6.505752 / 0.75 = 8.67.
    const Lines spacing = {"Edge-to-Edge Bar Spacing                               =     6.505752 in",
                           "Maximum Concrete Aggregate Size                        =     0.750000 in",
                           "Ratio of Bar Spacing to Aggregate Size                 =         8.67",
                           "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in"};
    EXPECT_EQ(Block(out.report, spacing[0], spacing.size()), spacing);
    const Lines note = {"NOTE: The positions of the above rebars were computed by Quarn", "",
                        "Minimum spacing between any two bars not equal to zero =  6.506 inches"};
    EXPECT_EQ(Block(out.report, note[0], note.size()), note);
    const Lines ratio = {"Ratio of bar spacing to maximum aggregate size = 8.67"};
    EXPECT_EQ(Block(out.report, ratio[0], 1), ratio);
}

// Bundles of two bars side by side: the spacing is that of bars 3 and 2, the neighbouring
// bars of two bundles: 2 x 14.5 sin(30 degrees - 0.5/14.5) - 1 = 12.625526 in, 16.83 times
// the aggregate of 0.75 in (bars 1 and 2 of one bundle touch).
TEST(CircularCage, SpacingOfBundledBars) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Shaft_With_Cage(1, 1, 36.0, 6, 2, 0.0);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    const Section_Work_Data& w = Section_Work;
    const double expected = std::hypot(w.Cur_BarX(3) - w.Cur_BarX(2), w.Cur_BarY(3) - w.Cur_BarY(2)) - 1.0;
    const double delta = 0.5 / 14.5;  // half-angle between the bars of a bundle
    EXPECT_NEAR(expected, 2.0 * 14.5 * std::sin(M_PI / 6.0 - delta) - 1.0, 1e-9);
    const Lines spacing = {"Edge-to-Edge Bar Spacing                               =    12.625526 in",
                           "Maximum Concrete Aggregate Size                        =     0.750000 in",
                           "Ratio of Bar Spacing to Aggregate Size                 =        16.83"};
    EXPECT_EQ(Block(out.report, spacing[0], spacing.size()), spacing);
}

// A cage offset larger than the cover puts bars outside the section: input error 74, not a
// lost bar area.
TEST(CircularCage, OffsetBeyondTheCoverStops) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Shaft_With_Cage(1, 1, 36.0, 8, 1, 3.5);
    EXPECT_FALSE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 174);
    const Lines problem = {"Problem:  Bar 3 of pile section 1 lies outside the concrete of the section."};
    EXPECT_EQ(Block(out.report, problem[0], 1), problem);
}

// A layout error (no cover) sets the stop code though the bars were placed: the section ends
// before its report block.
TEST(CircularCage, LayoutErrorEndsTheSection) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Shaft_With_Cage(1, 1, 36.0, 8, 1, 0.0).RebarCover = 0.0;
    EXPECT_FALSE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    EXPECT_EQ(Run_State.i_ErrorFlag, 241);
    EXPECT_TRUE(Block(out.report, "Dimensions and Properties of Drilled Shaft (Bored Pile):", 1).empty());
}

}  // namespace
}  // namespace quarn_test
