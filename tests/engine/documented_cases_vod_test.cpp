// Outcomes at the limits of elastic runs and of the notional head shear, through VOD: a 24 in
// pipe standing 25 ft above soft clay, whose elastic runs take a thrust beyond its axial
// capacity and a moment beyond its plastic moment while its section tables refuse that thrust
// with error 24; an H-pile of type 12 under 3 times its squash load; and a straight 8 in pipe
// in very soft clay that the notional head shear refuses with error 56 far below the buckling
// load it has with the soil's initial moduli.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/buckled_block.h"
#include "support/buckling_load.h"
#include "support/head_balance.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// The 24 in by 0.5 in pipe (fy 50 ksi), its head 25 ft above soft clay; its file holds a free
// head under 40 kips of shear and 100 kips of thrust, with elastic bending stiffness.
std::string Standing_Pipe() { return Pile_Data("pipe_head_25ft_above_soft_clay_us.dat"); }

// The pipe held at zero slope under 2 kips of shear and 2000 kips of thrust, 1.08 A fy.
std::string Fixed_Head_Pipe() { return Pile_Data("pipe_head_25ft_above_soft_clay_fixed_head_us.dat"); }

std::string With_Section_Tables(const std::string& input) {
    return Replaced(input, "Loading STATIC\n", "ComputeEIOnly NO\nLoading STATIC\n");
}

// Elastic bending stiffness has no axial capacity: the fixed head pipe under 1.08 A fy ends
// normally, in balance. Its section tables hold the capacity A fy = 1845.686 kips and refuse
// the thrust.
TEST(DocumentedCasesThroughVod, ThrustBeyondAxialCapacityIsRefusedOnlyWithSectionTables) {
    EXPECT_EQ(Run_Vod(Fixed_Head_Pipe()).status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    const Vod_Run tables = Run_Vod(With_Section_Tables(Fixed_Head_Pipe()));
    EXPECT_EQ(tables.status, 224);
    const Lines block = {
        "**** Runtime Error No. 24 ****",
        "",
        "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression.",
        "          Axial thrust load                  =        2000.000 kips    ",
        "          Nominal axial compressive capacity =        1845.686 kips    ",
        "",
        "Solution: Change the properties of the section to increase the axial structural capacity.",
    };
    EXPECT_EQ(Lines_From(tables.report, block.front(), block.size()), block);
}

// Elastic bending stiffness has no moment capacity either: the free head pipe bends to 53.7 in
// at its head, in balance, under a largest moment of 1.45 times its plastic moment fy Z,
// Z = (D^3 - d^3) / 6.
TEST(DocumentedCasesThroughVod, ElasticFreeHeadPipeCarriesMomentBeyondItsPlasticMoment) {
    const Vod_Run run = Run_Vod(Standing_Pipe());
    ASSERT_EQ(run.status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    const Lines summary = {"Pile-head deflection             =    53.69471854 inches",
                           "Maximum bending moment           =      20082819. inch-lbs"};
    EXPECT_EQ(Head_Deflection_And_Moment(run.report), summary);
    const double outer = 24.0, inner = outer - 2.0 * 0.5, fy = 50000.0;
    const double plastic_moment = fy * (outer * outer * outer - inner * inner * inner) / 6.0;
    EXPECT_NEAR(Largest_Node_Moment() / plastic_moment, 1.45, 0.005);
    // Its section tables bend the pipe past the deflection limit.
    EXPECT_EQ(Run_Vod(With_Section_Tables(Standing_Pipe())).status, 209);
}

// An HP360x152 of type 12 about its weak axis, 12 m in an elastic subgrade, under 20,079 kN,
// 3 times its squash load A fy = 19,400 mm2 x 345 MPa: an elastic section has no axial
// capacity, so the pile ends normally, in balance, with section tables and without them.
TEST(DocumentedCasesThroughVod, ElasticSectionCarriesThreeSquashLoads) {
    const std::string hpile = Pile_Data("hpile_thrust_beyond_squash_load_si.dat");
    const struct {
        const char* name;
        std::string input;
    } k_Runs[] = {{"section tables", hpile}, {"elastic", Replaced(hpile, "ComputeEIOnly NO\n", "")}};
    for (const auto& r : k_Runs) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Run_Vod(r.input).status, 0);
        EXPECT_LE(Head_Imbalance(), 1e-6);
    }
}

// The 8 in by 0.25 in pipe, 40 ft in clay of c 100 psf from its head down, under 215 kips
// and no head shear; the notional head shear is 0.2 % of that, 430 lb.
constexpr double k_StraightThrust = 215000.0;  // lb
const std::string k_StraightLoad = "1 1 0.0 0.0 215000.0 1\n";
std::string Straight_Pipe() { return Pile_Data("small_pipe_very_soft_clay_us.dat"); }

// Under the notional shear the soft clay's secant moduli fall as the thrust bends the pile,
// and its head deflection runs to the deflection limit: error 56. The same pipe under that
// shear without thrust keeps moduli near the soil's initial ones (in balance), with which it
// buckles only at 568 kips (bisected to 0.1 %): the refused thrust is 0.38 of that.
TEST(DocumentedCasesThroughVod, StraightPipeInSoftClayRefusedFarBelowItsInitialModuliBucklingLoad) {
    Expect_Buckled(Run_Vod(Straight_Pipe()), {"load case 1", "  2.1500E+05", "lbs", "  4.3000E+02", "",
                                              "its head deflection reached the deflection limit"});

    ASSERT_EQ(Run_Vod(Replaced(Straight_Pipe(), k_StraightLoad, "1 1 430.0 0.0 0.0 1\n")).status, 0);
    EXPECT_LE(Head_Imbalance(), 1e-6);
    const double initial_moduli_load = Buckling_Load_Of_Model(k_StraightThrust, 2.0, 1e-3);
    EXPECT_NEAR(initial_moduli_load / 568.0e3, 1.0, 2e-3) << initial_moduli_load << " lb";
    EXPECT_LT(k_StraightThrust, 0.5 * initial_moduli_load)
        << "refused at " << k_StraightThrust << " lb, " << k_StraightThrust / initial_moduli_load
        << " of the initial-moduli buckling load " << initial_moduli_load << " lb";
}

}  // namespace
}  // namespace quarn_test
