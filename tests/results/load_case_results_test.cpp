// Results of one load case on a model filled directly: what the report block, the plot
// records and the stored results hold for solved and hand-made deflections, the printed
// rows, the maxima and their depths, the capacities of the per-case tables, and a
// solution holding a value that is not a number.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "engine/case_loop.h"
#include "engine/load_case_results.h"
#include "engine/model.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "results/load_case_blocks.h"
#include "results/load_case_results_report.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"
#include "support/second_differences.h"

namespace quarn_test {
namespace {

using namespace quarn;

constexpr std::size_t k_PlotRealWidth = 15;

// The test pile made so long (beta L = 14.7) that its moments near the tip are below the
// moment limit of the equilibrium check, which confirms its solution.
Elastic_Pile Long_Pile() {
    Elastic_Pile p;
    p.length = 1500.0;
    return p;
}

class LoadCaseResults : public testing::Test {
  protected:
    // Fills the model of the pile with c cases alike and sets up case 1's nodes.
    void Set_Up(const Elastic_Pile& p, int cases = 1) {
        Fill_Elastic_Pile_Model(p);
        Run_Options.i_Analysis_Type = k_AnalysisNonlinearEI;
        Run_Options.ReportPrintIncrement = 1;
        Load_Cases.n_LoadCases = cases;
        for (int c = 2; c <= cases; ++c) {
            Load_Cases.i_LoadType(c) = p.load_type;
            Load_Cases.LoadCond1(c) = p.cond1;
        }
        Set_Up_Case_Nodes(1);
    }
    // Sets up and solves case 1; the iterations used.
    int Solve(const Elastic_Pile& p) {
        Set_Up(p);
        return Converged_Iterations(1);
    }
    // Node deflections by hand, nothing above the head, no soil.
    void Set_Deflections(const std::vector<double>& y) {
        Pile_Nodes.y_Node.Fill(0.0);
        Pile_Nodes.Es_Node.Fill(0.0);
        for (std::size_t k = 0; k < y.size(); ++k) Pile_Nodes.y_Node(static_cast<int>(k) + 1) = y[k];
        Solver_State.y_Imaginary1 = 0.0;
        Set_Second_Differences();
    }
    Channel_Capture capture_;
};

// The lines from the first equal to `first` up to (not including) the next empty line.
Lines Block_From(const Lines& lines, const std::string& first) {
    Lines block;
    bool in = false;
    for (const std::string& l : lines) {
        if (l == first) in = true;
        if (!in) continue;
        if (l.empty()) break;
        block.push_back(l);
    }
    return block;
}

// The value rows of the node table: the lines after its dash row up to the next empty line.
Lines Table_Rows(const Lines& report) {
    const std::string dashes = "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                               "---------- ----------";
    Lines rows = Block_From(report, dashes);
    if (!rows.empty()) rows.erase(rows.begin());
    return rows;
}

bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const std::string k_Confirmation =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

// A soil modulus that is not a number at one node spoils the imbalances: the case gets the
// warning blocks, not the confirmation that the sound solution gets.
TEST_F(LoadCaseResults, SolutionWithANotANumberIsNeverConfirmed) {
    const int it = Solve(Long_Pile());
    ASSERT_GT(it, 5);
    Write_Load_Case_Results(1, it);
    Pile_Nodes.Es_Node(50) = std::numeric_limits<double>::quiet_NaN();
    Write_Load_Case_Results(1, it);
    const Lines report = capture_.Report();
    EXPECT_EQ(std::count(report.begin(), report.end(), k_Confirmation), 1);
    const std::string nan_field = Real_Field(std::numeric_limits<double>::quiet_NaN(), 12, Decimal_Mark::Point);
    EXPECT_EQ(Block_From(report, "Maximum internal moment imbalance for pile        = " + nan_field + " in-lbs"),
              (Lines{"Maximum internal moment imbalance for pile        = " + nan_field + " in-lbs",
                     "Maximum internal lateral force imbalance for pile = " + nan_field + " lbs"}));
    const Lines messages = capture_.Messages();
    EXPECT_TRUE(Contains(messages, "**** Warning - POSSIBLE Solution ERROR 550 ****"));
    EXPECT_TRUE(Contains(messages, "Maximum internal moment imbalance for pile solution         =          NaN "
                                   "in-lbs at node 52"));
    EXPECT_TRUE(Contains(messages, "Maximum internal lateral force imbalance for pile  solution =          NaN "
                                   "lbs at node 51"));
}

// Summary only: nothing in the report, yet Line 9, Line 10 of every node and the stored
// results.
TEST_F(LoadCaseResults, SummaryOnlyWritesNoReportButEveryRecordAndResult) {
    const int it = Solve(Long_Pile());
    Run_Options.b_PrintSummaryOnly = true;
    Write_Load_Case_Results(1, it);
    EXPECT_TRUE(capture_.Report().empty());
    const Lines plot = capture_.Plot();
    ASSERT_EQ(plot.size(), 1u + 101u);
    EXPECT_EQ(plot[0], Plot_Int(1) + Plot_Int(101) + Plot_Int(1) + std::string(104 - 15, ' ') +
                           "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    const Load_Case_Results_Data& r = Load_Case_Results;
    EXPECT_EQ(r.LC_Summary(1, 1), Pile_Nodes.y_Node(1));
    EXPECT_EQ(r.KM_CaseResults(1, 1), Pile_Nodes.y_Node(1));
    EXPECT_EQ(r.LC_Summary(1, 7), r.Max_Moment);
    EXPECT_EQ(r.LRFD_NodeResults(1, 101, 1), Pile_Nodes.y_Node(101));
    EXPECT_EQ(r.p_Node(40), -Pile_Nodes.Es_Node(40) * Pile_Nodes.y_Node(40));
}

// Rows at nodes 1, 1 + k, 1 + 2k, ...: the last node only when n - 1 is a multiple of k.
TEST_F(LoadCaseResults, TableRowsFollowThePrintIncrement) {
    struct Case {
        int increments, every;
        std::vector<int> nodes;
    };
    const Case cases[] = {
        {40, 5, {1, 6, 11, 16, 21, 26, 31, 36, 41}},
        {42, 5, {1, 6, 11, 16, 21, 26, 31, 36, 41}},
        {40, 0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.increments) + " increments, every " + std::to_string(c.every));
        Channel_Capture capture;
        Elastic_Pile p;
        p.increments = c.increments;
        const int it = Solve(p);
        Run_Options.ReportPrintIncrement = c.every;
        Write_Load_Case_Results(1, it);
        const Lines rows = Table_Rows(capture.Report());
        ASSERT_EQ(rows.size(), c.nodes.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const int i = c.nodes[k];
            EXPECT_EQ(rows[k].substr(0, 21), Real_Field(Pile_Nodes.X_Node(i) / 12.0, 10, Decimal_Mark::Point) + " " +
                                                  Real_Field(Pile_Nodes.y_Node(i), 10, Decimal_Mark::Point));
        }
    }
}

// "Number of zero deflection points = " counts sign changes between neighbours; a node of
// exactly zero deflection breaks none.
TEST_F(LoadCaseResults, ZeroDeflectionPointsCountStrictSignChanges) {
    struct Case {
        const char* name;
        double middle;  // deflection of node 11; nodes 1 to 10 at +1, the rest at -1
        int count;
    };
    for (const Case& c : {Case{"+, 0, -", 0.0, 0}, Case{"+, -", -1.0, 1}}) {
        SCOPED_TRACE(c.name);
        Channel_Capture capture;
        Set_Up(Elastic_Pile{});
        std::vector<double> y(101, -1.0);
        std::fill(y.begin(), y.begin() + 10, 1.0);
        y[10] = c.middle;
        Set_Deflections(y);
        Write_Load_Case_Results(1, 6);
        EXPECT_TRUE(Contains(capture.Report(), "Number of zero deflection points = " + Fmt_I(c.count, 14)));
    }
}

// Two nodes of the same largest moment give the depth of the upper one; a case whose
// moments are all 0 keeps the depth of the case before.
TEST_F(LoadCaseResults, MaximumMomentDepthIsTheShallowestAndOutlivesAZeroCase) {
    Set_Up(Elastic_Pile{}, 2);
    std::vector<double> y(101, 0.0);
    y[9] = y[19] = -1.0;  // nodes 10 and 20: the same curvature
    Set_Deflections(y);
    Write_Load_Case_Results(1, 6);
    const Load_Case_Results_Data& r = Load_Case_Results;
    // The curvature at nodes 10 and 20 is 2 / h^2: the moment is 2 EI / h^2.
    const double h = Pile_Nodes.h_NodeSpacing;
    EXPECT_DOUBLE_EQ(r.Max_Moment, 2.0 * Elastic_Pile{}.EI() / (h * h));
    EXPECT_EQ(r.LC_Summary(1, 4), Pile_Nodes.X_Node(10));
    EXPECT_EQ(r.LC_Summary(1, 7), r.LRFD_NodeResults(1, 20, 2));
    EXPECT_EQ(r.i_Section_MaxMomentNode(1, 1), 10);
    Set_Deflections(std::vector<double>(101, 0.0));
    Write_Load_Case_Results(2, 6);
    EXPECT_EQ(r.LC_Summary(2, 7), 0.0);
    EXPECT_EQ(r.LC_Summary(2, 4), Pile_Nodes.X_Node(10));
}

// Deflections below 1e-20 print as 0 in Line 10 and in the table.
TEST_F(LoadCaseResults, TinyDeflectionsPrintAsZero) {
    Set_Up(Elastic_Pile{});
    Set_Deflections(std::vector<double>(101, 1e-25));
    Write_Load_Case_Results(1, 6);
    const Lines plot = capture_.Plot();
    ASSERT_EQ(plot.size(), 102u);
    for (std::size_t k = 1; k < plot.size(); ++k) EXPECT_EQ(plot[k].substr(k_PlotRealWidth, k_PlotRealWidth), Plot_Real(0.0));
    EXPECT_EQ(Load_Case_Results.LRFD_NodeResults(1, 5, 1), 1e-25);
    const Lines rows = Table_Rows(capture_.Report());
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[4].substr(11, 10), Real_Field(0.0, 10, Decimal_Mark::Point).substr(0, 10));
}

// Case 101 is beyond the room of the per-node and per-section tables (100 cases) but within
// that of the summary rows (204): the summary row is written, nothing else.
TEST_F(LoadCaseResults, CasesBeyondATablesRoomAreNotWrittenThere) {
    const int it = Solve(Elastic_Pile{});
    Load_Cases.n_LoadCases = 101;
    Load_Cases.i_LoadType(101) = 1;
    Write_Load_Case_Results(101, it);
    const Load_Case_Results_Data& r = Load_Case_Results;
    EXPECT_EQ(r.LC_Summary(101, 1), Pile_Nodes.y_Node(1));
    EXPECT_EQ(r.KM_CaseResults(101, 1), Pile_Nodes.y_Node(1));
    for (int c = 1; c <= k_MaxResultCases; ++c) {
        EXPECT_EQ(r.LRFD_NodeResults(c, 1, 1), 0.0);
        EXPECT_EQ(r.i_Section_MaxMomentNode(1, c), 0);
    }
}

// One line for a pile of elastic sections only, six for any other section.
TEST_F(LoadCaseResults, TotalStressNoteDependsOnTheSections) {
    const Lines one_line = {"", "* The above values of total stress are combined axial and bending stresses. ", ""};
    const Lines six_lines = {"",
                             "* This analysis computed pile response using nonlinear moment-curvature rela-  ",
                             "  tionships. Values of total stress due to combined axial and bending stresses ",
                             "  are computed only for elastic sections only and do not equal the actual      ",
                             "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
                             "  polated from the output for nonlinear bending properties relative to the     ",
                             "  magnitude of bending moment developed in the pile.",
                             ""};
    for (int type : {11, 12}) {
        Channel_Capture capture;
        Clear_Model();
        Pile_Sections.n_Sections = 1;
        Pile_Sections.SectionRecord(1).i_PileSectionType = type;
        Write_Total_Stress_Note();
        EXPECT_EQ(capture.Report(), type == 11 ? one_line : six_lines);
    }
}

struct Conditions_Case {
    int type, units;
    double cond1, cond2, axial;
    Lines block;
};

// The pile-head conditions of each loading type in both unit systems.
TEST_F(LoadCaseResults, PileHeadConditionsOfEveryLoadingType) {
    const Conditions_Case cases[] = {
        {1, k_USCS, 20000.0, 100000.0, 50000.0,
         {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
          Row("Shear force at pile head", "     20000.0 lbs"), Row("Applied moment at pile head", "    100000.0 in-lbs"),
          Row("Axial thrust load on pile head", "     50000.0 lbs"), ""}},
        {1, k_SI, 90.0, 11.3, 222.0,
         {"Pile-head conditions are Shear and Moment (Loading Type 1)", "", Row("Shear force at pile head", "      90.000 kN"),
          Row("Applied moment at pile head", "      11.300 kN-m"), Row("Axial thrust load on pile head", "     222.000 kN"),
          ""}},
        {2, k_USCS, 20000.0, 0.0, 50000.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          Row("Shear force at pile head", "     20000.0 lbs"), Row("Rotation of pile head", "   0.000E+00 radians"),
          Row("Axial load at pile head", "     50000.0 lbs"), "", "(Zero slope for this load indicates fixed-head conditions)",
          ""}},
        {2, k_SI, 90.0, 0.002, 222.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          Row("Shear force at pile head", "        90.0 kN"), Row("Rotation of pile head", "   2.000E-03 radians"),
          Row("Axial load at pile head", "       222.0 kN"), "",
          "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
        {3, k_USCS, 20000.0, 2.0e9, 0.0,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          Row("Shear force at pile head", "     20000.0 lb"), Row("Rotational stiffness", "2000000000.0 in-lb/rad"),
          Row("Axial load at pile head", "         0.0 lbs"), ""}},
        {3, k_SI, 90.0, 2259.7, 0.0,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          Row("Shear force at pile head", "      90.000 kN"), Row("Rotational stiffness", "    2259.700 kN-m/rad"),
          Row("Axial load at pile head", "       0.000 kN"), ""}},
        {4, k_USCS, 0.05, 500000.0, 1000.0,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          Row("Displacement of pile head", "    0.050000 inches"), Row("Moment at pile head", "    500000.0 in-lbs"),
          Row("Axial load at pile head", "      1000.0 lbs"), ""}},
        {4, k_SI, 0.00127, 56.5, 4.4,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          Row("Displacement of pile head", "    0.001270 meters"), Row("Moment at pile head", "      56.500 kN-m"),
          Row("Axial load at pile head", "       4.400 kN"), ""}},
        {5, k_USCS, 0.5, -0.001, 50000.0,
         {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
          Row("Displacement of pile head", "    0.500000 inches"), Row("Rotation of pile head", "  -1.000E-03 radians"),
          Row("Axial load on pile head", "     50000.0 lbs"), ""}},
        {5, k_SI, 0.0127, 0.0, 222.0,
         {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
          Row("Displacement of pile head", "    0.012700 meters"), Row("Rotation of pile head", "   0.000E+00 radians"),
          Row("Axial load on pile head", "     222.000 kN"), ""}},
    };
    for (const Conditions_Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.units == k_SI ? " SI" : " US"));
        Channel_Capture capture;
        Clear_Model();
        Run_Options.IUNITS = c.units;
        Load_Cases.i_LoadType(3) = c.type;
        Load_Cases.LoadCond1(3) = c.cond1;
        Load_Cases.LoadCond2(3) = c.cond2;
        Load_Cases.LoadAxial(3) = c.axial;
        Write_Pile_Head_Conditions(3);
        EXPECT_EQ(capture.Report(), c.block);
    }
}

// An LRFD combination shows its own factored loads as shear and moment conditions, whatever
// the load table holds.
TEST_F(LoadCaseResults, LRFDCombinationShowsItsFactoredLoads) {
    Channel_Capture capture;
    Clear_Model();
    Run_Options.IUNITS = k_USCS;
    Run_Options.b_UseLRFD = true;
    Load_Cases.i_LoadType(2) = 4;
    Load_Cases.LoadCond1(2) = 0.5;
    LRFD_Combinations.ComboH(2) = 26500.0;
    LRFD_Combinations.ComboM(2) = -425000.0;
    LRFD_Combinations.ComboP(2) = 257500.0;
    Write_Pile_Head_Conditions(2);
    EXPECT_EQ(capture.Report(),
              (Lines{"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
                     Row("Shear force at pile head", "     26500.0 lbs"), Row("Applied moment at pile head", "   -425000.0 in-lbs"),
                     Row("Axial thrust load on pile head", "    257500.0 lbs"), ""}));
}

// An LRFD combination is titled by its number and followed by its name as stored.
TEST_F(LoadCaseResults, LRFDHeadingNamesTheCombination) {
    Clear_Model();
    Run_Options.b_UseLRFD = true;
    LRFD_Combinations.ComboName(2).Set("1.25 DL + 1.75 LL");
    Write_Load_Case_Heading(2);
    const std::string rule(80, '-');
    EXPECT_EQ(capture_.Report(),
              (Lines{"", "", rule, "                 Computed Values of Pile Loading and Deflection",
                     "                 for Lateral Loading for LRFD Load Case Number 2", rule, "", "",
                     "Load Case No. 2:  1.25 DL + 1.75 LL" + std::string(256 - 17, ' '), "", ""}));
}

}  // namespace
}  // namespace quarn_test
