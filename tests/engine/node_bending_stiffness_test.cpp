// Node bending stiffness from the section tables: a reinforced shaft cracks where the
// moment is large and stays at its initial stiffness where it is small; the node's moment
// capacity is the moment of its hinge.

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "engine/node_bending_stiffness.h"
#include "engine/section_types.h"
#include "section/section_run.h"
#include "support/channel_capture.h"
#include "support/elastic_pile.h"
#include "support/plot_nodes.h"
#include "support/second_differences.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

// Plot Line 10 records of the load case with the largest moment, in node order.
std::vector<Node_Record> Most_Loaded_Case_Nodes(const std::vector<std::string>& plot) {
    const std::vector<std::vector<Node_Record>> cases = Plot_Node_Cases(plot);
    auto peak = [](const std::vector<Node_Record>& c) {
        double m = 0;
        for (const Node_Record& r : c) m = std::max(m, std::fabs(r.moment));
        return m;
    };
    std::vector<Node_Record> most;
    for (const auto& c : cases)
        if (most.empty() || peak(c) > peak(most)) most = c;
    return most;
}

TEST(NodeBendingStiffness, CrackedWhereTheMomentIsLarge) {
    const Vod_Run run = Run_Vod(Read_File(std::string(QUARN_EXAMPLES) + "/shaft_rebar_si.dat"));
    ASSERT_EQ(run.status, 0);
    const std::vector<Node_Record> nodes = Most_Loaded_Case_Nodes(run.plot);
    ASSERT_GT(nodes.size(), 10u);
    std::size_t at_max = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (std::fabs(nodes[i].moment) > std::fabs(nodes[at_max].moment)) at_max = i;
    const double initial = nodes.front().ei;  // the head carries no moment: uncracked
    EXPECT_LT(nodes[at_max].ei, 0.9 * initial);
    EXPECT_DOUBLE_EQ(nodes.back().ei, initial);  // the tip has no curvature
    // Stiffness never rises above the initial value, and falls as the moment grows
    // along the upper part of the shaft.
    for (const Node_Record& r : nodes) EXPECT_LE(r.ei, initial * (1 + 1e-12));
    for (std::size_t i = 1; i <= at_max; ++i) {
        if (std::fabs(nodes[i].moment) > std::fabs(nodes[i - 1].moment)) {
            EXPECT_LE(nodes[i].ei, nodes[i - 1].ei * (1 + 1e-9)) << "node " << i + 1;
        }
    }
}

}  // namespace
}  // namespace quarn_test

namespace quarn_test {
namespace {

using namespace quarn;

// One drilled shaft section of 240 in with its tables for thrusts 0 and 500 kips, and 21
// nodes 12 in apart whose deflections y = a x^2 / 2 bend every node by the curvature a.
struct Bent_Shaft {
    Bent_Shaft() {
        Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
        Set_Thrusts({0.0, 500.0});
        Drilled_Shaft(1, 36.0, 12, 14.5);
        EXPECT_TRUE(Analyse_Sections());
        Finish_Section_Run();
        Pile_Geometry.NumSectionEnds = 2;
        Pile_Geometry.SectionSummary(2, 1) = 240.0;
        Pile_Nodes.n_Nodes = 21;
        Pile_Nodes.h_NodeSpacing = 12.0;
        for (int j = 1; j <= 21; ++j) Pile_Nodes.X_Node(j) = 12.0 * (j - 1);
        Pile_Sections.NodeSection.Fill(1);
    }
    // Node stiffnesses after an update at curvature a, from the initial stiffness.
    void Bend(double a, double p) {
        for (int j = 1; j <= 21; ++j) {
            Pile_Nodes.y_Node(j) = a * Pile_Nodes.X_Node(j) * Pile_Nodes.X_Node(j) / 2.0;
            Pile_Nodes.EI_Node(j) = Initial(1);
        }
        Solver_State.y_Imaginary1 = a * 144.0 / 2.0;
        Set_Second_Differences();
        Update_Node_EI(p);
    }
    static double Initial(int t) { return 1000.0 * MPhi_Tables.MPhi_EI(1, t, 1); }
};

TEST(NodeBendingStiffness, FallsFromTheInitialStiffnessAsTheCurvatureGrows) {
    Bent_Shaft shaft;
    const int n = MPhi_Tables.n_MPhiPoints(1, 1);
    double previous = 0.0;
    for (double a : {1e-7, 2e-6, 1e-5, 5e-5, 2e-4, 1e-3}) {
        shaft.Bend(a, 0.0);
        const double ei = Pile_Nodes.EI_Node(10);
        if (a == 1e-7) {
            EXPECT_DOUBLE_EQ(ei, Bent_Shaft::Initial(1));  // within the curve's first point
        } else {
            EXPECT_LT(ei, previous) << a;
        }
        EXPECT_DOUBLE_EQ(Pile_Nodes.EI_Initial_Node(10), Bent_Shaft::Initial(1));
        EXPECT_DOUBLE_EQ(Pile_Nodes.EI_Node(21), Bent_Shaft::Initial(1));  // the tip has no curvature
        previous = ei;
    }
    // Beyond the curve's last point the moment stays at the last point's.
    EXPECT_NEAR(previous, 1000.0 * MPhi_Tables.MPhi_Moment(1, 1, n) / 1e-3, 1e-9 * previous);
}

// A thrust half-way between the tables takes the mean of their secant stiffnesses.
TEST(NodeBendingStiffness, InterpolatesBetweenTheThrustTables) {
    Bent_Shaft shaft;
    shaft.Bend(5e-5, 0.0);
    const double at_0 = Pile_Nodes.EI_Node(10);
    shaft.Bend(5e-5, 500.0);
    const double at_500 = Pile_Nodes.EI_Node(10);
    shaft.Bend(5e-5, 250.0);
    EXPECT_NEAR(Pile_Nodes.EI_Node(10), 0.5 * (at_0 + at_500), 1e-9 * at_500);
    EXPECT_NE(at_0, at_500);
}

// A table without points stops the run instead of giving the nodes no stiffness; a run
// without section tables keeps the stiffness of the node set-up.
TEST(NodeBendingStiffness, TableWithoutPointsIsRuntimeError50) {
    Bent_Shaft shaft;
    const double before = Bent_Shaft::Initial(1);
    Run_Options.i_Analysis_Type = 0;
    shaft.Bend(1e-4, 0.0);
    EXPECT_EQ(Pile_Nodes.EI_Node(10), before);
    Run_Options.i_Analysis_Type = k_AnalysisNonlinearEI;
    MPhi_Tables.n_MPhiPoints(1, 2) = 0;
    testing::internal::CaptureStderr();
    shaft.Bend(1e-4, 250.0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Run_State.i_ErrorFlag, 250);
    EXPECT_NE(err.find("**** Runtime Error No. 50 ****\n\nProblem:  The bending stiffness of node 1 cannot be read: "
                       "pile section 1 has no moment-curvature\n          table of points for axial thrust number 2.\n"),
              std::string::npos)
        << err;
}


// The runtime error 52 block of node j at the given distance below the head, with its
// closing line.
Lines No_Stiffness_Block(int j, const std::string& depth) {
    return {"", "", "**** Runtime Error No. 52 ****", "",
            "Problem:  The bending stiffness of node " + std::to_string(j) + ", " + depth +
                " below the pile head, is zero or negative,",
            "          or not a number: the pile cannot be solved with it.",
            "Solution: Check the dimensions, moments of inertia, elastic moduli and moment curves",
            "          of the pile sections.", "", "", "Quarn ended prematurely due to runtime error number RUN00052"};
}

// The elastic modulus of the section and of both its ends. (psi)
void Set_Modulus(double e) {
    Pile_Sections.SectionRecord(1).El_Modulus = e;
    Pile_Geometry.SectionSummary(1, 5) = Pile_Geometry.SectionSummary(2, 5) = e;
}

// An elastic pile of 68 ft in 5 increments, solved without section tables: a node whose
// set-up stiffness is not above 0 stops the case before the rock pass and the first solve,
// and the block names the first such node from the head, its depth with the run's decimal
// mark.
TEST(NodeBendingStiffness, SetUpStiffnessNotAboveZeroIsRuntimeError52) {
    const struct {
        const char* name;
        void (*spoil)();
        int node;
        const char* depth;
    } cases[] = {
        {"negative inertia at the tip", [] { Pile_Geometry.SectionSummary(2, 4) = -1.0; }, 6, "68,000 ft"},
        {"no modulus", [] { Set_Modulus(0.0); }, 1, "0,000 ft"},
        {"modulus not a number", [] { Set_Modulus(std::nan("")); }, 1, "0,000 ft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Channel_Capture capture(Decimal_Mark::Comma);
        Elastic_Pile p;
        p.increments = 5;
        Fill_Elastic_Pile_Model(p);
        c.spoil();
        Run_Load_Case(0);
        EXPECT_EQ(Run_State.i_ErrorFlag, 252);
        const Lines block = No_Stiffness_Block(c.node, c.depth);
        EXPECT_EQ(capture.Report(), block);
        Lines messages = {"Computing lateral response of pile for load number 1"};
        messages.insert(messages.end(), block.begin(), block.end() - 3);  // the closing line is the report's
        EXPECT_EQ(capture.Messages(), messages);
    }
}

// A section table whose last moment is negative gives a node bent beyond its last point a
// negative secant stiffness: the update stops the run at the first such node.
TEST(NodeBendingStiffness, UpdatedStiffnessNotAboveZeroIsRuntimeError52) {
    Bent_Shaft shaft;
    const int n = MPhi_Tables.n_MPhiPoints(1, 1);
    MPhi_Tables.MPhi_Moment(1, 1, n) = -MPhi_Tables.MPhi_Moment(1, 1, n);
    testing::internal::CaptureStderr();
    shaft.Bend(1e-3, 0.0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Run_State.i_ErrorFlag, 252);
    std::string block;
    for (const std::string& line : No_Stiffness_Block(1, "0.000 ft")) block += line + "\n";
    EXPECT_NE(err.find(block), std::string::npos) << err;
}

// A node bent far beyond its curve's last point is a hinge whose moment stays at the
// capacity, at a thrust table's own thrust and half-way between two, where both the
// stiffness and the capacity take the mean of the tables'.
TEST(NodeMomentCapacity, IsTheMomentOfAHingeAtEveryThrust) {
    Bent_Shaft shaft;
    const double a = 1e-3;  // rad/in, beyond the last point of both tables
    const struct {
        int t;
        double p;
    } thrusts[] = {{1, 0.0}, {2, 500.0}, {1, 250.0}};
    std::vector<double> capacities;
    for (const auto& th : thrusts) {
        SCOPED_TRACE(th.p);
        ASSERT_GT(a, MPhi_Tables.MPhi_Curvature(1, th.t, MPhi_Tables.n_MPhiPoints(1, th.t)));
        shaft.Bend(a, th.p);
        const std::optional<double> capacity = fn_Node_Moment_Capacity(10, th.p);
        ASSERT_TRUE(capacity.has_value());
        EXPECT_NEAR(Pile_Nodes.EI_Node(10) * a, *capacity, 1e-12 * *capacity);
        capacities.push_back(*capacity);
    }
    EXPECT_NEAR(capacities[2], 0.5 * (capacities[0] + capacities[1]), 1e-12 * capacities[2]);
    EXPECT_NE(capacities[0], capacities[1]);
}

// A curve that softens after its peak is judged by the peak, not by the moment a hinge
// keeps at its last point; a run without section tables and an elastic section have no
// capacity; an elastic-plastic node has its plastic moment.
TEST(NodeMomentCapacity, PeakOfASofteningCurveNoneWithoutTablesPlasticMomentOfType12) {
    Bent_Shaft shaft;
    // The curve rises to its last point; halved there, it peaks at the point before.
    const int n = MPhi_Tables.n_MPhiPoints(1, 1);
    const double last = 1000.0 * MPhi_Tables.MPhi_Moment(1, 1, n), peak = 1000.0 * MPhi_Tables.MPhi_Moment(1, 1, n - 1);
    ASSERT_GT(peak, 0.5 * last);
    MPhi_Tables.MPhi_Moment(1, 1, n) *= 0.5;
    shaft.Bend(1e-3, 0.0);
    EXPECT_NEAR(Pile_Nodes.EI_Node(10) * 1e-3, 0.5 * last, 1e-12 * last);
    EXPECT_EQ(fn_Node_Moment_Capacity(10, 0.0), std::optional<double>(peak));

    Run_Options.i_Analysis_Type = 0;
    EXPECT_FALSE(fn_Node_Moment_Capacity(10, 0.0).has_value());
    Run_Options.i_Analysis_Type = k_AnalysisNonlinearEI;
    Section_Record& section = Pile_Sections.SectionRecord(1);
    section.i_PileSectionType = k_SectionElastic;
    EXPECT_FALSE(fn_Node_Moment_Capacity(10, 0.0).has_value());
    section.i_PileSectionType = k_SectionElasticPlastic;
    Pile_Nodes.Node_PlasticMomentCapacity(10) = 2.5e6;
    EXPECT_EQ(fn_Node_Moment_Capacity(10, 0.0), std::optional<double>(2.5e6));
}
}  // namespace
}  // namespace quarn_test
