// The criterion dispatch with its rock-layer markers, the elastic subgrade criterion in
// both passes, and the p-y table and plot record forms.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/case_loop.h"
#include "engine/model.h"
#include "engine/report_primitives.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_criteria.h"
#include "soil/py_curves.h"
#include "soil/py_report_tables.h"
#include "soil_profile_builder.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Builds small soil and pile models in the global data, runs the criterion dispatch over them and
// checks what it leaves there: layer markers, node moduli, soil loads and the printed curve. Tests
// that use Place_Nodes_In_Layers call it before setting their own stiffnesses, multipliers or
// options, because it clears the model. A pass then fills Pile_Nodes and Current_py_Params, while
// printed text is read back through a Channel_Capture.
constexpr int k_SoftClay = 1, k_WeakRock = 10, k_ElasticSG = 16, k_FrozenSoil = 18;

// Nodes every 24 in down to 240 in, assigned to the layers; rock layers get a usable
// initial modulus and k_rm.
void Place_Nodes_In_Layers(const std::vector<Test_Layer>& layers) {
    Clear_Model();
    Fill_Soil_Layers(layers);
    for (int a = 1; a <= Soil_Profile.i_Number_of_Layers; ++a) {
        // Layer a owns profile points 2a - 1 at its top and 2a at its bottom, so layer 2 uses
        // points 3 and 4.
        Soil_Profile.kLayerTop(a) = Soil_Profile.kLayerBottom(a) = 50000.0;
        Soil_Profile.krm_ProfilePoint(2 * a - 1) = Soil_Profile.krm_ProfilePoint(2 * a) = 0.0005;
    }
    Pile_Nodes.n_Nodes = 11;
    for (int j = 1; j <= 11; ++j) Pile_Nodes.X_Node(j) = Pile_Nodes.Z_Node(j) = (j - 1) * 24.0;
    Pile_Geometry.NumSectionEnds = 2;
    Pile_Geometry.X_PileTip = 240.0;
    // Column 1 holds the depth of a section end and column 2 its diameter; row 1 keeps the depth 0
    // of the cleared model, which gives one 24 in section from 0 to 240 in.
    Pile_Geometry.SectionSummary(2, 1) = 240.0;
    Pile_Geometry.SectionSummary(1, 2) = Pile_Geometry.SectionSummary(2, 2) = 24.0;
    // The assignment works from the node depths and layer bounds, so it comes last.
    Assign_Nodes_To_Layers(11);
}

// Weak rock under clay is marked itself, while an elastic subgrade at the top is not, though the
// clay under it is. Frozen soil and codes outside the table mark nothing.
TEST(Dispatch, LayersBelowRockOrElasticSubgradeAreMarked) {
    struct Row {
        const char* name;
        std::vector<int> codes;
        std::vector<bool> below_rock;
    };
    const Row rows[] = {
        {"elastic subgrade over clay", {k_ElasticSG, k_SoftClay}, {false, true}},
        {"clay over weak rock", {k_SoftClay, k_WeakRock}, {false, true}},
        {"clay, frozen soil, clay", {k_SoftClay, k_FrozenSoil, k_SoftClay}, {false, false, false}},
        {"codes outside the table", {0, 25}, {false, false}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<Test_Layer> layers;
        // Equal layers fill the pile length: three codes give 0 to 80, 80 to 160 and 160 to 240
        // in.
        const double thickness = 240.0 / static_cast<double>(r.codes.size());
        for (std::size_t a = 0; a < r.codes.size(); ++a)
            layers.push_back({r.codes[a], a * thickness, (a + 1) * thickness, 5.0, 5.0});
        Place_Nodes_In_Layers(layers);
        Compute_PY_Curves(k_FirstPyPass);
        for (std::size_t a = 0; a < r.codes.size(); ++a)
            EXPECT_EQ(Current_py_Params.b_BelowRockLayer(static_cast<int>(a + 1)), r.below_rock[a]) << "layer " << a + 1;
    }
}

// Only the first pass of a case turns a not-a-number modulus into 0.
TEST(Dispatch, FirstPassResetsNotANumberModuli) {
    Place_Nodes_In_Layers({{k_ElasticSG, 0.0, 240.0, 0.0, 0.0}});
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;  // p- and y-multipliers 0: 0 / 0
    py_Modifiers.X_pyMod(2) = 300.0;
    // The iteration pass runs first to show that this model does give a not-a-number at node 5;
    // without it, the 0 after the first pass would prove nothing.
    Compute_PY_Curves(k_IterationPyPass);
    EXPECT_TRUE(std::isnan(Pile_Nodes.Es_Node(5)));
    Compute_PY_Curves(k_FirstPyPass);
    EXPECT_EQ(Pile_Nodes.Es_Node(5), 0.0);
}

// The moduli never change, so the second solve repeats the first: the case converges at
// the first iteration the count allows, the sixth.
TEST(Dispatch, FrozenSoilKeepsTheSetUpModuliThroughTheCase) {
    Channel_Capture capture;
    Elastic_Pile p;
    p.ground = 81.6;
    Fill_Elastic_Pile_Model(p);
    Soil_Profile.i_SoilLayer_py_Type(1) = k_FrozenSoil;
    Set_Up_Case_Nodes(1);
    ASSERT_EQ(Converged_Iterations(1), 6);
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i)
        EXPECT_EQ(Pile_Nodes.Es_Node(i), i < 11 ? 0.0 : 50000.0) << "node " << i;
}

// Two equal rows at 0 and 300 in hold the multipliers constant over the pile, so the modulus is
// 0.5 x 100 x 24 / 2 = 600 at each node. The deflections run from 0.1 to 1.1 in to show that the
// secant of a straight curve does not depend on them.
TEST(ElasticSubgrade, ModulusIsPmKbOverYmAtEveryDeflection) {
    Place_Nodes_In_Layers({{k_ElasticSG, 0.0, 240.0}});
    Soil_Profile.kElastic_ProfilePoint(1) = Soil_Profile.kElastic_ProfilePoint(2) = 100.0;
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;
    py_Modifiers.X_pyMod(2) = 300.0;
    py_Modifiers.pMult_pyMod(1) = py_Modifiers.pMult_pyMod(2) = 0.5;
    py_Modifiers.yMult_pyMod(1) = py_Modifiers.yMult_pyMod(2) = 2.0;
    for (int i = 1; i <= 11; ++i) Pile_Nodes.y_Node(i) = 0.1 * i;
    Compute_PY_Curves(k_FirstPyPass);
    for (int i = 1; i <= 11; ++i) EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(i), 0.5 * 100.0 * 24.0 / 2.0) << "node " << i;
    EXPECT_DOUBLE_EQ(Current_py_Params.Cur_py_Diameter, 24.0);
}

// The stiffness grows by 1 per inch, so node 6 at 120 in takes 120 and the modulus 120 x 24 =
// 2880. The soil movement of 0.5 in then gives a load of 0.5 x 2880 = 1440.
TEST(ElasticSubgrade, ModulusVariesLinearlyOverTheLayerAndMovesTheSoilLoad) {
    Place_Nodes_In_Layers({{k_ElasticSG, 0.0, 240.0}});
    Soil_Profile.kElastic_ProfilePoint(1) = 0.0;
    Soil_Profile.kElastic_ProfilePoint(2) = 240.0;
    Run_Options.b_SoilMoveAllCases = true;
    Soil_Movement.y_SoilMovement(6) = 0.5;
    Compute_PY_Curves(k_FirstPyPass);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es_Node(6), 120.0 * 24.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.q_DistLoad_Node(6), 0.5 * 120.0 * 24.0);
}

// Pads the label to 55 characters, so the 13 of "Pile diameter" get 42 blanks; a longer label
// would be cut. The value must bring its own leading blanks.
std::string Parameter(const std::string& label, const std::string& value) {
    std::string line = label;
    line.resize(55, ' ');
    return line + "= " + value;
}

// The printed curve of a 24 in pile in k = 100 pci ends at y = 4.8 in with p = 11520 lb/in.
TEST(ElasticSubgrade, PrintPassWritesTheCurveBlockTableAndPlotRecords) {
    Channel_Capture capture;
    Place_Nodes_In_Layers({{k_ElasticSG, 0.0, 240.0}});
    Set_Unit_Labels(k_USCS);
    Run_Options.IUNITS = k_USCS;
    Soil_Profile.kElastic_ProfilePoint(1) = Soil_Profile.kElastic_ProfilePoint(2) = 100.0;
    Run_Options.b_Print_pyCurves = 1;
    // The print pass takes its depth from node 1, so the node and both output-depth records must
    // agree on 120 in.
    Pile_Nodes.X_Node(1) = Printed_py_Depths.PyOutputDepth(1) = Printed_py_Depths.PrintedPYRecord(1).Depth = 120.0;
    Assign_PY_Output_Depths_To_Layers(1);
    Current_py_Params.i_LayerFirstNode = Current_py_Params.i_LayerLastNode = 1;
    // A marker value: the print pass must leave the analysis modulus of the node untouched.
    Pile_Nodes.Es_Node(1) = -1.0;
    ASSERT_TRUE(Call_Layer_Criterion(1));
    EXPECT_EQ(Pile_Nodes.Es_Node(1), -1.0);
    const Lines expected_head = {"",
                                 "",
                                 "p-y Curve for Elastic Subgrade",
                                 "",
                                 Parameter("Soil Layer Number", "         1"),
                                 Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
                                 Parameter("Depth of p-y curve below pile head", "      10.000 ft"),
                                 Parameter("Depth of p-y curve below ground surface", "      10.000 ft"),
                                 Parameter("Pile diameter", "      24.000 in"),
                                 Parameter("Elastic subgrade modulus", "     100.000 pci"),
                                 Parameter("p-multiplier", "     1.00000"),
                                 Parameter("y-multiplier", "     1.00000"),
                                 "",
                                 "   y, inches         p, lbs/in   ",
                                 "---------------   ---------------",
                                 "       0.00000           0.00000",
                                 "       0.30000         720.00000"};
    const Lines report = capture.Report();
    // The block has 12 lines, the table heading 3 and the curve 17 points, 0 to 4.8 in by 0.3; p =
    // 100 x 24 x y gives 720 at the second.
    ASSERT_EQ(report.size(), 12u + 3u + 17u);
    EXPECT_EQ(Lines(report.begin(), report.begin() + 17), expected_head);
    EXPECT_EQ(report.back(), "       4.80000       11520.00000");
    const Lines plot = capture.Plot();
    ASSERT_EQ(plot.size(), 18u);
    // Plot labels start after 104 characters: the depth and point count take 15 + 5, a curve point
    // 15 + 15.
    const std::string pad(104 - 20, ' '), pad8(104 - 30, ' ');
    EXPECT_EQ(plot.front(),
              "  1.2000000E+02   17" + pad + "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
    EXPECT_EQ(plot.back(), "  4.8000000E+00  1.1520000E+04" + pad8 + "Line 8(17): y(in), p(lb/in), for elastic subgrade");
}

// Unit code 3 writes the rule alone, without the blank line or the column names.
TEST(PyTables, HeadingFollowsTheUnitSystem) {
    Channel_Capture capture;
    Clear_Model();
    Write_PY_Table_Heading(k_SI);
    Write_PY_Table_Heading(3);
    Write_PY_Table_Row(1e-13, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(capture.Report(), (Lines{"", "   y, meters          p, kN/m    ", "---------------   ---------------",
                                       "---------------   ---------------", "       0.00000      Not-a-Number"}));
}

}  // namespace
}  // namespace quarn_test
