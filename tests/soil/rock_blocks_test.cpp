// The report blocks of the printed rock p-y curves compared whole, line by line, with the
// table heading that follows them, in US and SI runs; the values are those of
// tests/data/soil/rock_hand_curves.py for the problems of rock_curves_test.cpp. Then the
// criteria's warnings and errors with their blocks.

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/errors_warnings.h"
#include "engine/model.h"
#include "rock_model.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Puts a rock layer into the global model, runs the print pass or the analysis pass over it, and
// compares the captured text, the warning counts, the stop code and some node moduli with expected
// values. The order is set-up, then fill, then changes to single properties, then the run, since a
// later step overrides an earlier one. Print tests call Print_Rock_Curve or
// Print_Curve_Of_Layer_1; most checks of warnings and errors go through Run_Rock_Layer. Text has
// to be copied out while its Channel_Capture lives, whereas Run_State, Warning_Log and Pile_Nodes
// keep the results of the last run for the test to read.
Lines WeakRockUS() {
    return {
        "",
        "",
        "p-y Curve Computed Using Weak Rock Criteria",
        "",
        "Soil Layer Number                                      =            2",
        "Depth of top of Layer 2 below pile head                =        5.000 ft",
        "Depth of p-y curve below pile head                     =       10.000 ft",
        "Depth of p-y curve below ground surface                =       10.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Average effective unit weight                          =       64.800 pcf",
        "Unconfined compressive strength                        =      600.000 psi",
        "Eir                                                    =       60000. psi",
        "RQD                                                    =       50.000 %",
        "k_rm                                                   =      0.00020",
        "Alpha_r                                                =        0.667",
        "Xr                                                     =       60.000 in",
        "K_ir                                                   =  2.60000E+07 lb/in",
        "Yu                                                     =      0.90000 in",
        "Yrm                                                    =      0.00480 in",
        "Y_A                                                    =  4.63867E-04 in",
        "Pu                                                     =    43200.000 lb/in",
        "p-multiplier                                           =      0.80000",
        "y-multiplier                                           =      1.25000"
    };
}

Lines VuggyLimestoneSI() {
    return {
        "",
        "",
        "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
        "",
        "Soil Layer Number                                      =            2",
        "Depth of top of Layer 2 below pile head                =        1.524 m",
        "Depth of p-y curve below pile head                     =        3.048 m",
        "Depth of p-y curve below ground surface                =        3.048 m",
        "Pile diameter                                          =      609.600 mm",
        "Uniaxial compressive strength                          =    11721.087 kPa",
        "p-multiplier                                           =      0.80000",
        "y-multiplier                                           =      1.25000"
    };
}

// The lines follow from each other. With GSI 60, m_b = 10 exp(-40 / 28) = 2.397 and s = exp(-40 /
// 9) = 0.011744. At 10 ft the overburden is 64.8 x 10 / 144 = 4.5 psi, which gives Sigma_1 = 4.5 +
// 4000 sqrt(m_b 4.5 / 4000 + s) = 485.161 psi. Then p_ud = (485.161 pi / 4 + 342.753 x 2 / 3) x 24
// = 14629 lb/in. That is below p_us, so deep conditions control, and p_u is printed before the
// p-multiplier is applied.
Lines MassiveRockComputedModulusUS() {
    // The layer number stands two characters further left than in the weak rock and vuggy
    // limestone blocks, so these header lines cannot be shared with them.
    return {
        "",
        "",
        "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
        "",
        "Soil Layer Number                                      =          2",
        "Depth of top of Layer 2 below pile head                =        5.000 ft",
        "Depth of p-y curve below pile head                     =       10.000 ft",
        "Depth of p-y curve below ground surface                =       10.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Bending Stiffness of pile                              =   5.8630E+10 lb-in^2",
        "Uniaxial compressive strength                          =     4000.000 psi",
        "Average Effective Unit Weight                          =       64.800 pcf",
        "Poisson's Ratio                                        =       0.2500",
        "Hoek-Brown Material Index, mi                          =         10",
        "Geological Strength Index, GSI                         =       60.000",
        "H_socket                                               =       60.000 in",
        "Blast damage factor                                    =        0.000",
        "m_b                                                    =        2.397",
        "a                                                      =     0.500000",
        "s                                                      =     0.011744",
        "Intact Rock Modulus                                    =     1100000. psi",
        "Rock Mass Modulus (computed)                           =      174665. psi",
        "Sigma_1 for p_us                                       =      442.141 psi",
        "Sigma at H_socket/3 for p_us                           =        0.725 psi",
        "Sigma_1 for p_ud                                       =      485.161 psi",
        "Sigma_3 used for p_ud                                  =        4.500 psi",
        "Maximum interface shear stress, Tau_max                =      342.753 psi",
        "P_active                                               =        0.000 psi",
        "Effective cohesion for p_us                            =       62.949 psi",
        "Effective friction in radians for p_us                 =        1.006 rad",
        "Effective friction in degrees for p_us                 =       57.614 deg",
        "C1                                                     =       14950. lb/in",
        "C2                                                     =       47662. lb/in",
        "C3                                                     =      131856. lb/in",
        "C4                                                     =    67.850608 lb/in",
        "C5                                                     =       0.0000 lb/in",
        "Effective cohesion for p_ud                            =       65.782 psi",
        "Effective friction angle in radians for p_ud           =        0.984 rad",
        "Effective friction angle in degrees for p_ud           =       56.402 deg",
        "p_us                                                   =   165011.638 lb/in",
        "p_ud                                                   =    14629.121 lb/in",
        "p_u (deep conditions control)                          =    14629.121 lb/in",
        "K_i                                                    =   212583.224 psi",
        "p-multiplier                                           =      0.80000",
        "y-multiplier                                           =      1.25000",
        "",
        "Computation Option 1: Rock mass modulus value computed internally."
    };
}

// The same rock as in the US block, but with a rock mass modulus of 500000 psi = 3447379 kPa given
// as input. The strength lines are the US values converted, because they do not depend on that
// modulus. K_i does: it rises from 212583 psi to 3112364 kPa, about 451400 psi, which is less than
// in proportion since the modulus also enters the stiffness ratio EI / (E_m b^4).
Lines MassiveRockInputModulusSI() {
    return {
        "",
        "",
        "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
        "",
        "Soil Layer Number                                      =          2",
        "Depth of top of Layer 2 below pile head                =        1.524 m",
        "Depth of p-y curve below pile head                     =        3.048 m",
        "Depth of p-y curve below ground surface                =        3.048 m",
        "Pile diameter                                          =      609.600 mm",
        "Bending Stiffness of pile                              =      168257. kN-m^2",
        "Uniaxial compressive strength                          =    27579.029 kPa",
        "Average Effective Unit Weight                          =       10.179 kN/m3",
        "Poisson's Ratio                                        =       0.2500",
        "Hoek-Brown Material Index, mi                          =         10",
        "Geological Strength Index, GSI                         =       60.000",
        "H_socket                                               =        1.524 m",
        "Blast damage factor                                    =        0.000",
        "m_b                                                    =        2.397",
        "a                                                      =     0.500000",
        "s                                                      =     0.011744",
        "Intact Rock Modulus                                    =     7584233. kPa",
        "Rock Mass Modulus (from input)                         =     3447379. kPa",
        "Sigma_1 for p_us                                       =     3048.454 kPa",
        "Sigma at H_socket/3 for p_us                           =        4.999 kPa",
        "Sigma_1 for p_ud                                       =     3345.069 kPa",
        "Sigma_3 used for p_ud                                  =       31.026 kPa",
        "Maximum interface shear stress, Tau_max                =     2363.208 kPa",
        "P_active                                               =        0.000 kPa",
        "Effective cohesion for p_us                            =      434.021 kPa",
        "Effective friction in radians for p_us                 =        1.006 rad",
        "Effective friction in degrees for p_us                 =       57.614 deg",
        "C1                                                     =        2618. kN/m",
        "C2                                                     =        8347. kN/m",
        "C3                                                     =       23091. kN/m",
        "C4                                                     =    11.882462 kN/m",
        "C5                                                     =       0.0000 kN/m",
        "Effective cohesion for p_ud                            =      453.552 kPa",
        "Effective friction angle in radians for p_ud           =        0.984 rad",
        "Effective friction angle in degrees for p_ud           =       56.402 deg",
        "p_us                                                   =    28897.966 kN/m",
        "p_ud                                                   =     2561.956 kN/m",
        "p_u (deep conditions control)                          =     2561.956 kN/m",
        "K_i                                                    =  3112363.690 kPa",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "Computation Option 2: Input value for rock mass modulus used in computations."
    };
}

// One printed curve and the block expected for it. The fill receives the unit factors, so a
// problem stated in US values can run in either unit system. The block is a function pointer, and
// its lines are built when the case is compared.
struct Block_Case {
    const char* name;
    int code, units;
    // These go to Set_Up_Rock_Model and come back in the last parameter lines of the block. Values
    // that differ, 0.8 and 1.25, make an exchange of the two visible in the report.
    double pm, ym;
    void (*fill)(const Unit_Factors&);
    Lines (*block)();
};

// The report of the printed curve: its block, then the table heading of the run's units.
TEST(RockCurveBlocks, ReportBlocksAreWrittenLineByLine) {
    const Block_Case cases[] = {
        {"weak rock, US", k_WeakRockCode, k_USCS, 0.8, 1.25, Fill_Weak_Rock, WeakRockUS},
        {"vuggy limestone, SI", k_VuggyLimestoneCode, k_SI, 0.8, 1.25, Fill_Vuggy_Limestone, VuggyLimestoneSI},
        {"massive rock, computed modulus, US", k_MassiveRockCode, k_USCS, 0.8, 1.25, Fill_Massive_Rock_Default,
         MassiveRockComputedModulusUS},
        {"massive rock, input modulus, SI", k_MassiveRockCode, k_SI, 1.0, 1.0, Fill_Massive_Rock_Option_2,
         MassiveRockInputModulusSI},
    };
    for (const Block_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the inner scope because the capture ends with that scope, and the
        // comparisons below need its text afterwards.
        Lines report;
        {
            Channel_Capture capture;
            // The set-up comes before the fill: it prepares the layers and units into which the
            // fill writes the rock properties.
            Set_Up_Rock_Model(c.code, c.units, c.pm, c.ym);
            c.fill(Factors(c.units));
            Print_Rock_Curve();
            report = capture.Report();
        }
        Lines expected = c.block();
        // The table heading follows the block directly, opened by one empty line; its column names
        // are the part that depends on the unit system.
        expected.insert(expected.end(), {"", c.units == k_USCS ? "   y, inches         p, lbs/in   "
                                                               : "   y, meters          p, kN/m    ",
                                         "---------------   ---------------"});
        // The 17 are the curve's points. For weak rock that makes 23 block lines + 3 heading lines
        // + 17 points + 1 closing line = 44. The size is asserted first because the next line
        // takes iterators up to expected.size() into the report, which would run past the end of a
        // shorter one.
        ASSERT_GE(report.size(), expected.size() + 17);
        EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
        // Weak rock closes its table with an empty line.
        EXPECT_EQ(report.size(), expected.size() + 17 + (c.code == k_WeakRockCode ? 1 : 0));
        if (c.code == k_WeakRockCode) {
            EXPECT_EQ(report.back(), "");
        }
    }
}

// Under 5 ft of vuggy limestone instead of sand the depth into the rock at 10 ft counts
// both rock layers: x_r = 120 in > 3 b, so p_ur = 5.2 alpha_r q_ur b = 5.2 (2/3) 600 x 24
// = 49920 lb/in and K_ir = 500 E_ir = 3e7.
TEST(RockCurveBlocks, DepthIntoRockCountsTheRockLayersAbove) {
    Lines report;
    {
        Channel_Capture capture;
        Set_Up_Rock_Model(k_WeakRockCode, k_USCS);
        Fill_Weak_Rock(Factors(k_USCS));
        // Changing the type alone keeps the 5 ft thickness and the position of the layer, so the
        // rock under test still starts at 60 in while the rock as a whole now starts at the pile
        // head.
        Soil_Profile.i_SoilLayer_py_Type(1) = k_VuggyLimestoneCode;
        Print_Rock_Curve();
        report = capture.Report();
    }
    // Both formulas level off at x_r = 3 b = 72 in: 1 + 1.4 x 3 = 5.2 for the resistance and 100 +
    // 400 = 500 for the modulus, times E_ir = 60000 psi. If the layer's own 60 in were counted
    // alone, the lines would read 43200 and 2.6E+07 as in WeakRockUS.
    const Lines expected = {Parameter("Xr", "     120.000 in"), Parameter("K_ir", " 3.00000E+07 lb/in")};
    // Comparing one-line lists instead of a flag makes a failed check print the expected line.
    EXPECT_EQ(Lines_From(report, expected[0], 1), Lines{expected[0]});
    EXPECT_EQ(Lines_From(report, expected[1], 1), Lines{expected[1]});
    EXPECT_EQ(Lines_From(report, Parameter("Pu", "   49920.000 lb/in"), 1), Lines{Parameter("Pu", "   49920.000 lb/in")});
}

// Massive rock from the pile head down takes no overburden at a third of the socket: at
// 4 ft the wedge's stress is 0, while the deep resistance takes 0.035 pci x 48 in.
TEST(RockCurveBlocks, MassiveRockFromThePileHeadHasNoStressAtAThirdOfTheSocket) {
    Lines report;
    {
        Channel_Capture capture;
        // This set-up is used directly because the curve is printed in layer 1, whereas
        // Set_Up_Rock_Model serves the tests whose rock is layer 2.
        Set_Up_Print_Model(k_MassiveRockCode, k_USCS);
        Fill_Massive_Rock(Factors(k_USCS));
        Soil_Profile_Data& sp = Soil_Profile;
        // The rock values are read from points 3 and 4, the top and bottom of layer 2, and copied
        // to points 1 and 2 so that layer 1 becomes the same rock. A property missing from this
        // list would keep its set-up value in layer 1.
        for (auto* column : {&sp.qu_ProfilePoint, &sp.mi_ProfilePoint, &sp.GSI_ProfilePoint, &sp.Poisson_ProfilePoint,
                             &sp.Ei_ProfilePoint, &sp.Em_ProfilePoint}) {
            (*column)(1) = (*column)(3);
            (*column)(2) = (*column)(4);
        }
        // The block prints the bending stiffness of the pile, so a section starting at node 1 and
        // a stiffness at that node have to be there before the curve is printed.
        Pile_Sections.n_Sections = 1;
        Pile_Sections.SectionFirstNode(1) = 1;
        Pile_Nodes.EI_Initial_Node(1) = k_RockPileEIUS;
        Print_Curve_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        report = capture.Report();
    }
    // The printed depth is 4 ft and the rock starts at the pile head, so the socket above it is 48
    // in long. The deep resistance takes 0.035 x 48 = 1.68 psi.
    for (const std::string& line : {Parameter("H_socket", "      48.000 in"),
                                    Parameter("Sigma at H_socket/3 for p_us", "       0.000 psi"),
                                    Parameter("Sigma_3 used for p_ud", "       1.680 psi")})
        EXPECT_EQ(Lines_From(report, line, 1), Lines{line});
}

// Weak rock of no strength at its top under sand, with node 4 moved onto the interface:
// that node, the layer's first, is exempt from the strength errors and at rest takes K_ir =
// E_ir (100 + 400 x_r / 3 b) with x_r = 1e-8 in; the nodes below have strength.
TEST(RockChecks, WeakRockOfNoStrengthAtItsTopPassesAtTheLayersFirstNode) {
    Channel_Capture capture;
    Set_Up_Rock_Model(k_WeakRockCode, k_USCS);
    Fill_Weak_Rock(Factors(k_USCS));
    // Point 3 is the top of layer 2. With the strength left unchanged at point 4, it grows from 0
    // at the interface downwards, so the lower nodes pass the strength check.
    Soil_Profile.c_ProfilePoint(3) = 0.0;
    // Node 4 normally lies at 72 in, 12 in below the top of the rock, where the strength would no
    // longer be 0.
    Pile_Nodes.X_Node(4) = Pile_Nodes.Z_Node(4) = k_RockTopUS;
    Run_Rock_Criterion();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    // The exemption belongs to the layer's first node, so this confirms that the node moved onto
    // the interface was assigned to the rock and not to the sand above it.
    EXPECT_EQ(Soil_Profile.i_TopNodeInLayer(2), 4);
    // 3 b is 72 in for the 24 in pile. The term with 1e-8 in adds about 6e-8 to the factor 100, so
    // the modulus is 5000000 to the six figures compared. The 50000 psi is the value at the top of
    // the layer; the printed curve at 10 ft has 60000.
    Expect_Six_Figures(Pile_Nodes.Es_Node(4), 50000.0 * (100.0 + 400.0 * 1e-8 / 72.0), "modulus at the interface");
}

// In a pile of two sections, 10 ft each, the massive rock curve printed at the bottom of
// the first section takes that section's bending stiffness, and 1 in deeper the second's.
TEST(RockCurveBlocks, MassiveRockPrintsTheStiffnessOfTheSectionReachingTheDepth) {
    // The first depth is the shared end of the two sections, the one place where either could be
    // chosen, and there the upper section must win.
    for (const double depth : {120.0, 121.0}) {
        SCOPED_TRACE(depth);
        Channel_Capture capture;
        Set_Up_Rock_Model(k_MassiveRockCode, k_USCS);
        Fill_Massive_Rock_Default(Factors(k_USCS));
        Pile_Sections.n_Sections = 2;
        // Nodes are 24 in apart, so node 7 lies at 144 in, the first one below the boundary at 120
        // in. The stiffness loop below starts at the same node; the two must change together.
        Pile_Sections.SectionFirstNode(2) = 7;
        Pile_Geometry.NumSectionEnds = 4;
        // Two rows describe a section, its top and its bottom. Row 2 ends the first section and
        // row 3 starts the second, so both hold 120 in.
        Pile_Geometry.SectionSummary(2, 1) = Pile_Geometry.SectionSummary(3, 1) = 120.0;
        Pile_Geometry.SectionSummary(4, 1) = k_PrintLayerBottomUS;
        // The second section keeps the diameter of the first, which leaves the stiffness as the
        // sole difference between the two printed curves.
        for (int k = 3; k <= 4; ++k) Pile_Geometry.SectionSummary(k, 2) = k_PrintDiameterUS;
        // Half the stiffness turns the printed 5.8630E+10 into 2.9315E+10, so the line shows which
        // section was used.
        for (int i = 7; i <= Pile_Nodes.n_Nodes; ++i) Pile_Nodes.EI_Initial_Node(i) = 0.5 * k_RockPileEIUS;
        Print_Rock_Curve(depth);
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        const std::string line = Parameter("Bending Stiffness of pile", depth == 120.0 ? "  5.8630E+10 lb-in^2" : "  2.9315E+10 lb-in^2");
        EXPECT_EQ(Lines_From(capture.Report(), line, 1), Lines{line});
    }
}

// The lines of `lines` from the first one equal to the first line of `block`, as many as
// the block has (fewer at the end).
Lines Block_At(const Lines& lines, const Lines& block) { return Lines_From(lines, block.front(), block.size()); }

// Copies of the two channels, which stay valid after the capture that collected them has ended.
struct Rock_Run {
    Lines report, messages;
};

// The analysis pass of the rock layer (nodes at 72 to 240 in) after fill and change.
template <class Change>
Rock_Run Run_Rock_Layer(int code, int units, void (*fill)(const Unit_Factors&), Change change) {
    // The capture starts before the set-up and ends with the return, so callers find the text in
    // the result and read the moduli, the stop code and the warning counts from the global data.
    Channel_Capture capture;
    Set_Up_Rock_Model(code, units);
    fill(Factors(units));
    // Runs after the fill so that it can override single properties. It is a template parameter,
    // which lets tests pass lambdas that capture a loop value such as the number of cycles.
    change(Factors(units));
    // The counts add up over nodes, so they are cleared right before the pass; otherwise warnings
    // of an earlier row or test would be counted again.
    Clear_Warning_Counts();
    Run_Rock_Criterion();
    return {capture.Report(), capture.Messages()};
}

using Rock_Fill = void (*)(const Unit_Factors&);

// A rock layer of code in US units, filled and then changed, whose analysis pass stops the
// run with stop and writes its blocks to the report and to the run-message file.
struct Rock_Error_Case {
    const char* name;
    int code;
    // Plain function pointers, so the lambdas in the tables must not capture anything. Cases that
    // need a value from outside call Run_Rock_Layer directly.
    Rock_Fill fill, change;
    // In the cases below the stop code is the printed error number plus 100: error 62 stops with
    // 162, error 87 with 187.
    int stop;
    // Kept apart because the two texts can differ: error 63 adds a table of the input data to the
    // report, and error 82 differs by a comma.
    Lines report, messages;
};

// Each case stops the run with its stop code and writes its blocks.
void Expect_Rock_Errors(std::span<const Rock_Error_Case> cases) {
    for (const Rock_Error_Case& r : cases) {
        SCOPED_TRACE(r.name);
        // The runs share the global data, so after the loop it holds the state of the last case,
        // which a caller may still inspect.
        const Rock_Run run = Run_Rock_Layer(r.code, k_USCS, r.fill, r.change);
        EXPECT_EQ(Run_State.i_ErrorFlag, r.stop);
        // The block is compared up to its own length, so text that follows it, such as the closing
        // message of the run, does not matter here.
        EXPECT_EQ(Block_At(run.report, r.report), r.report);
        EXPECT_EQ(Block_At(run.messages, r.messages), r.messages);
    }
}

// Massive rock of q_u 4000 psi with the modulus column at psi.
void Massive_Rock_Of_4000_Psi_With(Arr1<double, k_MaxSoilPoints>& modulus, double psi, const Unit_Factors& f) {
    // The strength is equal at the top and bottom of the layer, so the ratio to the modulus is the
    // same at each node. A modulus of 20000 psi gives 20000 / 4000 = 5, and the unit factor
    // cancels out of it.
    Fill_Rock(Soil_Profile.qu_ProfilePoint, 4000.0 * f.stress, 4000.0 * f.stress);
    Fill_Rock(modulus, psi * f.stress, psi * f.stress);
}

// Each of the 8 nodes of the rock layer records the warning once; none is on an interface.
// The SI strength bounds of weak rock are 100 and 1000 psi converted exactly.
TEST(RockChecks, WarningsOfUnusualRockValues) {
    // The warning is given as the negative code, while Warning_Log is indexed by the positive one,
    // so -3071 is looked up as 3071. In a row without a warning both last numbers are 0.
    struct Row {
        const char* name;
        int code, units;
        Rock_Fill fill, change;
        int warning, count;  // the warning and its count (count 0: no warning recorded at all)
    };
    // The rows lie on both sides of the limits. Weak rock has separate codes for US and SI runs,
    // vuggy limestone uses 308 in both. A strength exactly on a limit gives no warning: 100 psi in
    // kPa for weak rock, 2500 psi for vuggy limestone. For massive rock the ratio E_m / q_u of 5
    // warns and 100 does not, and E_i / q_u of 50 warns and 200 does not.
    const Row rows[] = {
        {"weak rock 50 psi, US", k_WeakRockCode, k_USCS, Fill_Weak_Rock,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 50.0 * f.stress, 50.0 * f.stress); }, -3071, 8},
        {"weak rock 1200 psi, US", k_WeakRockCode, k_USCS, Fill_Weak_Rock,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 1200.0 * f.stress, 1200.0 * f.stress); }, -3072, 8},
        {"weak rock 50 psi, SI", k_WeakRockCode, k_SI, Fill_Weak_Rock,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 50.0 * f.stress, 50.0 * f.stress); }, -3073, 8},
        {"weak rock 1200 psi, SI", k_WeakRockCode, k_SI, Fill_Weak_Rock,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 1200.0 * f.stress, 1200.0 * f.stress); }, -3074, 8},
        {"weak rock 100 psi in kPa, SI", k_WeakRockCode, k_SI, Fill_Weak_Rock,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 100.0 * f.stress, 100.0 * f.stress); }, 0, 0},
        {"weak rock k_rm 0.00001", k_WeakRockCode, k_USCS, Fill_Weak_Rock,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.krm_ProfilePoint, 0.00001, 0.00001); }, -316, 8},
        {"weak rock k_rm 0.001", k_WeakRockCode, k_USCS, Fill_Weak_Rock,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.krm_ProfilePoint, 0.001, 0.001); }, -317, 8},
        {"vuggy limestone 900 psi", k_VuggyLimestoneCode, k_USCS, Fill_Vuggy_Limestone,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 900.0 * f.stress, 900.0 * f.stress); }, -308, 8},
        {"vuggy limestone 2600 psi, SI", k_VuggyLimestoneCode, k_SI, Fill_Vuggy_Limestone,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 2600.0 * f.stress, 2600.0 * f.stress); }, -308, 8},
        {"vuggy limestone 2500 psi", k_VuggyLimestoneCode, k_USCS, Fill_Vuggy_Limestone,
         [](const Unit_Factors& f) { Fill_Rock(Soil_Profile.c_ProfilePoint, 2500.0 * f.stress, 2500.0 * f.stress); }, 0, 0},
        {"massive rock E_m / q_u = 5", k_MassiveRockCode, k_USCS, Fill_Massive_Rock_Default,
         [](const Unit_Factors& f) { Massive_Rock_Of_4000_Psi_With(Soil_Profile.Em_ProfilePoint, 20000.0, f); }, -330, 8},
        {"massive rock E_m / q_u = 100", k_MassiveRockCode, k_USCS, Fill_Massive_Rock_Default,
         [](const Unit_Factors& f) { Massive_Rock_Of_4000_Psi_With(Soil_Profile.Em_ProfilePoint, 400000.0, f); }, 0, 0},
        {"massive rock E_i / q_u = 50", k_MassiveRockCode, k_USCS, Fill_Massive_Rock_Default,
         [](const Unit_Factors& f) { Massive_Rock_Of_4000_Psi_With(Soil_Profile.Ei_ProfilePoint, 200000.0, f); }, -331, 8},
        {"massive rock E_i / q_u = 200", k_MassiveRockCode, k_USCS, Fill_Massive_Rock_Default,
         [](const Unit_Factors& f) { Massive_Rock_Of_4000_Psi_With(Soil_Profile.Ei_ProfilePoint, 800000.0, f); }, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Run_Rock_Layer(r.code, r.units, r.fill, r.change);
        // A warning leaves the stop code at 0, so the pass goes on through the remaining nodes and
        // the count can reach 8.
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        int total = 0;
        // Adds up the counts of the whole code range, so a second warning raised beside the
        // expected one makes the total too large and fails the row.
        for (int k = 1; k <= k_MaxWarningCode; ++k) total += Warning_Log.WarnCount(k);
        if (r.count == 0) {
            EXPECT_EQ(total, 0);
        } else {
            // The rock nodes lie at 72 to 240 in, 24 in apart: (240 - 72) / 24 + 1 = 8.
            EXPECT_EQ(Warning_Log.WarnCount(-r.warning), r.count);
            EXPECT_EQ(total, r.count);
        }
    }
}

// Vuggy limestone of 900 psi from 72 in: the 7 nodes below its top record the strength
// warning, and node 4 on its top does not, also when it lies below the top by rounding.
TEST(RockChecks, VuggyLimestoneWarnsBelowItsTopOnly) {
    // nextafter gives the smallest double above 72, a node that is below the interface for a plain
    // comparison although it stands for the same depth.
    for (double node_4 : {72.0, std::nextafter(72.0, 240.0)}) {
        SCOPED_TRACE(node_4 - 72.0);
        Run_Rock_Layer(k_VuggyLimestoneCode, k_USCS, Fill_Vuggy_Limestone, [node_4](const Unit_Factors&) {
            Soil_Profile_Data& sp = Soil_Profile;
            Fill_Rock(sp.c_ProfilePoint, 900.0, 900.0);
            // Moves the interface from 60 to 72 in, the depth of node 4. In the table of warnings
            // the interface is 12 in higher, and there node 4 does record one.
            sp.XLayerBottom(1) = sp.XLayerTop(2) = 72.0;
            // Points 2 and 3 are the two sides of the interface in the property and unit weight
            // profiles. They must move with the layer bounds, or the properties would change at
            // another depth than the layer.
            sp.X_ProfilePoint(2) = sp.X_ProfilePoint(3) = sp.X_UnitWeightPoint(2) = sp.X_UnitWeightPoint(3) = 72.0;
            Pile_Nodes.Z_Node(4) = node_4;
            // The layer bounds and a node were changed after the set-up, so the first and last
            // node of each layer have to be found again before the pass runs.
            Assign_Nodes_To_Layers(Pile_Nodes.n_Nodes);
        });
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        // Nodes 5 to 11 remain, 7 of the 8 rock nodes.
        EXPECT_EQ(Warning_Log.WarnCount(308), 7);
    }
}

// Fatal errors of the rock criteria: the stop code and the block in the report and in the
// run-message file (the first node of the rock layer lies at 72 in).
TEST(RockChecks, ErrorsStopTheRunWithTheirBlocks) {
    // Used for both channels, since the text is the same in the report and in the run messages.
    const Lines k_Error62 = {"**** Input Data Error No. 62 ****", "",
                             "Problem:   The input value for compressive strength is less than or equal to zero.", "",
                             "Solution:  Check the input values for layer 2"};
    const Lines k_Error63 = {"**** Input Data Error No. 63 ****", "",
                             "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                             "          or greater than 0.01 at depth = 72.000 in"};
    // The report continues where the message text ends, with the advice and the heading of the
    // input data table. Starting from the shared lines keeps the two expectations in step.
    Lines error63_report = k_Error63;
    error63_report.insert(error63_report.end(), {"Solution: Check the input values for layer 2", "", "The input data are:", "",
                                                 "   Depth        k_rm   ", "   in", "----------   ----------"});
    // Begins with empty lines, so Block_At starts at the first empty line of the output; the pass
    // must not write one before this block.
    const Lines k_Error86 = {"", "", "***** Input Error No. 86 *****", "",
                             "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.", "",
                             "Interpolated value of Poisson's ratio =  5.000E-01", "Please revise the input data for this layer.",
                             ""};
    const Lines k_Error89 = {"", "", "***** Input Error No. 89 *****", "",
                             "The interpolated value for rock mass modulus is less than zero for layer 2.", "",
                             "Interpolated value of rock mass modulus = -1.000E+03", "Please revise the input data for this layer.",
                             ""};
    // Builds the error 82 block around its problem line, the one line in which the report and the
    // message file differ: the latter has a comma after "Intact Rock Modulus".
    auto error82 = [](const char* problem) -> Lines {
        return {"**** Input Data Error No. 82 ****", "", problem, "          for massive rock properties are both equal to zero.",
                "", "Solution: Correct the input data so that the input data for either Option ",
                "          1 or 2 input is valid."};
    };
    // The RQD of 150 is above the 100 percent limit and appears in exponent form as 1.5000E+02.
    const Lines k_Error49 = {"**** Input Data Error No. 49 ****", "",
                             "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                             "was found to be invalid because it was either less than zero or more than ", "100 percent.", "",
                             "Solution:  Check your input data and revise in the data for RQD.", "",
                             "The interpolated value of RQD =   1.5000E+02 %", ""};
    // Changes apply to the top and bottom of the layer, so the first rock node, at 72 in, already
    // has the faulty value. In the last case clearing the intact modulus is enough, because the
    // default fill gives no rock mass modulus.
    const Rock_Error_Case cases[] = {
        {"weak rock of negative strength", k_WeakRockCode, Fill_Weak_Rock,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.c_ProfilePoint, -5.0, -5.0); }, 162, k_Error62, k_Error62},
        {"weak rock k_rm 0.02", k_WeakRockCode, Fill_Weak_Rock,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.krm_ProfilePoint, 0.02, 0.02); }, 163, error63_report, k_Error63},
        {"weak rock RQD 150", k_WeakRockCode, Fill_Weak_Rock,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.RQD_ProfilePoint, 150.0, 150.0); }, 149, k_Error49, k_Error49},
        {"massive rock Poisson's ratio 0.5", k_MassiveRockCode, Fill_Massive_Rock_Default,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.Poisson_ProfilePoint, 0.5, 0.5); }, 186, k_Error86, k_Error86},
        {"massive rock mass modulus -1000 psi", k_MassiveRockCode, Fill_Massive_Rock_Default,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.Em_ProfilePoint, -1000.0, -1000.0); }, 189, k_Error89, k_Error89},
        {"massive rock without moduli", k_MassiveRockCode, Fill_Massive_Rock_Default,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.Ei_ProfilePoint, 0.0, 0.0); }, 182,
         error82("Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "),
         error82("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ")},
    };
    // The case without moduli must stay last, because the check that follows reads the warning
    // count its run left behind. That count is 1 and not 8 since the run stops at the first rock
    // node.
    Expect_Rock_Errors(cases);
    // Both moduli 0: the intact-modulus ratio warning comes before the error.
    EXPECT_EQ(Warning_Log.WarnCount(331), 1);
    // Weak rock's k_rm error keeps its published identifier, with the stop code in its digits.
    const Rock_Run krm = Run_Rock_Layer(k_WeakRockCode, k_USCS, Fill_Weak_Rock,
                                        [](const Unit_Factors&) { Fill_Rock(Soil_Profile.krm_ProfilePoint, 0.02, 0.02); });
    // The last digits of the identifier are the stop code 163, not the error number 63 printed in
    // the block.
    EXPECT_NE(std::find(krm.report.begin(), krm.report.end(),
                        "Quarn ended prematurely due to input error number INP00163"),
              krm.report.end());
}

// Weak rock raises a number of load cycles of 0 or less to 1 for the rest of the run and
// leaves a larger one alone.
TEST(RockChecks, WeakRockRaisesTheCyclesToOne) {
    // The value 0.5 marks the limit of the rule: it is below 1 but above 0, so it stays as it is,
    // while -3 and 0 become 1.
    for (const double cycles : {-3.0, 0.0, 0.5, 20.0}) {
        SCOPED_TRACE(cycles);
        Run_Rock_Layer(k_WeakRockCode, k_USCS, Fill_Weak_Rock,
                       [cycles](const Unit_Factors&) { Run_Options.NumberOfCycles = cycles; });
        // Read from the global options after the pass, because the raised value has to last beyond
        // the criterion.
        EXPECT_EQ(Run_Options.NumberOfCycles, cycles <= 0.0 ? 1.0 : cycles);
    }
}

// A Poisson's ratio just below 0.5 is accepted: at rest node 6 takes K_i = (b / 12 in) E_m
// exp(-2 nu) (EI / (E_m b^4))^0.284 with E_m = (1.1e6 psi / 100) exp(60 / 21.7) and nu = 0.499.
TEST(RockChecks, PoissonsRatioJustBelowOneHalfPasses) {
    Run_Rock_Layer(k_MassiveRockCode, k_USCS, Fill_Massive_Rock_Default,
                   [](const Unit_Factors&) { Fill_Rock(Soil_Profile.Poisson_ProfilePoint, 0.499, 0.499); });
    // The limit itself, 0.5, stops the run with error 86, so the two tests together fix the
    // comparison as greater than or equal.
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    // A not-a-number fails this comparison as well.
    EXPECT_GT(Pile_Nodes.Es_Node(6), 0.0);
    // With b = 24 in, E_m = 11000 x 15.879 = 174665 psi and exp(-0.998) = 0.3686, this is 2 x
    // 174665 x 0.3686 x 1.0033 = about 129196. The deflection is 0, so the node's modulus is the
    // initial slope of the curve. The printed curve with a ratio of 0.25 has 212583 for the same
    // rock.
    Expect_Six_Figures(Pile_Nodes.Es_Node(6), 129196.37768885902, "K_i");
}

// Rock that gives no curve stops the run with a numbered input error instead of spreading
// a division by zero or the power of a negative number: a compressive strength of 0 in
// vuggy limestone or massive rock (87), a negative initial modulus of weak rock (88).
TEST(RockChecks, RockWithoutACurveStopsTheRun) {
    // The depth of 72 in belongs to node 4, the first rock node, at which the pass stops.
    const Lines k_Error87 = {"**** Input Data Error No. 87 ****", "",
                             "Problem:  The uniaxial compressive strength of the rock in layer 2 is less than or equal",
                             "          to zero at depth = 72.000 in, so its p-y curve is not defined.", "",
                             "Solution: Check the input values of uniaxial compressive strength for layer 2", ""};
    const Lines k_Error88 = {"**** Input Data Error No. 88 ****", "",
                             "Problem:  The p-y curve for weak rock in layer 2 at depth = 72.000 in",
                             "          has no initial straight part: the initial modulus of rock Eir is ",
                             "          zero or negative, or the compressive strength is negative.", "",
                             "Solution: Check the input values of Eir and compressive strength for layer 2", ""};
    // The layer moduli kLayerTop and kLayerBottom serve as the initial modulus of weak rock. They
    // are set to a negative value in one case and to 0 in the other, since both must end in error
    // 88. A negative strength of weak rock is caught earlier, as error 62.
    const Rock_Error_Case cases[] = {
        {"vuggy limestone of no strength", k_VuggyLimestoneCode, Fill_Vuggy_Limestone,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.c_ProfilePoint, 0.0, 0.0); }, 187, k_Error87, k_Error87},
        {"massive rock of no strength", k_MassiveRockCode, Fill_Massive_Rock_Default,
         [](const Unit_Factors&) { Fill_Rock(Soil_Profile.qu_ProfilePoint, 0.0, 0.0); }, 187, k_Error87, k_Error87},
        {"weak rock of negative initial modulus", k_WeakRockCode, Fill_Weak_Rock,
         [](const Unit_Factors&) { Soil_Profile.kLayerTop(2) = Soil_Profile.kLayerBottom(2) = -50000.0; }, 188,
         k_Error88, k_Error88},
        {"weak rock of no initial modulus", k_WeakRockCode, Fill_Weak_Rock,
         [](const Unit_Factors&) { Soil_Profile.kLayerTop(2) = Soil_Profile.kLayerBottom(2) = 0.0; }, 188,
         k_Error88, k_Error88},
    };
    Expect_Rock_Errors(cases);
}

// Weak rock without an initial modulus is found before its curve divides by the initial
// slope: the pass raises no division by zero on its way to input error 88.
TEST(RockChecks, WeakRockWithoutInitialModulusIsFoundBeforeDividing) {
    // Floating-point exception flags stay set until they are cleared, so one left by earlier code
    // would fail the check at the end.
    std::feclearexcept(FE_DIVBYZERO);
    Run_Rock_Layer(k_WeakRockCode, k_USCS, Fill_Weak_Rock,
                   [](const Unit_Factors&) { Soil_Profile.kLayerTop(2) = Soil_Profile.kLayerBottom(2) = 0.0; });
    // Shows that the run did reach error 88; without it, a pass that skipped the weak rock curve
    // altogether would also leave the flag clear.
    EXPECT_EQ(Run_State.i_ErrorFlag, 188);
    // The flag would still be set if a division by zero had happened anywhere in the run, the
    // set-up and fill included, even if its result was later replaced.
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

}  // namespace
}  // namespace quarn_test
