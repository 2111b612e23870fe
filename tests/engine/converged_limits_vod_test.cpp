// A load case or LRFD combination that converges to what no pile can give ends with a
// runtime error through VOD: a node's moment beyond its section's moment capacity
// (error 53), a slope beyond 1 radian (error 54); real hinges end as before.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/text_format.h"
#include "support/head_balance.h"
#include "support/test_data.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// The prestressed pile with the head moment of its case replaced. (kN-m)
std::string Prestressed_Pile(const std::string& moment) {
    return Replaced(Pile_Data("prestressed_square_si.dat"), "1 1 15.0 300.0 1900.0 1",
                    "1 1 15.0 " + moment + " 1900.0 1");
}

// The prestressed pile's case as the one LRFD combination, all its loads dead loads of
// factor 1.0.
std::string Prestressed_Pile_LRFD() {
    const std::string input = Replaced(Pile_Data("prestressed_square_si.dat"), "UseLRFD NO", "UseLRFD YES");
    return input.substr(0, input.find("LOADING\n")) +
           "LRFD LOADS\n1\n1 1 15.0 300.0 1900.0 0\n"
           "LRFD FACTORS AND CASES\n1\n1 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\nEND\n";
}

// The lines of a converged case's error block in the report, from its banner to the last
// line of the run, and in the run-message file, from its banner to the run's closing line.
struct Error_Lines {
    Lines report, messages;
};

Error_Lines Converged_Error(int number, const Lines& problem) {
    const std::string n = std::to_string(number);
    Lines block = {"**** Runtime Error No. " + n + " ****", ""};
    block.insert(block.end(), problem.begin(), problem.end());
    const std::string ended = "The analysis ended due to runtime error No. " + n + ".";
    Error_Lines e{block, block};
    const std::string closing = "Quarn ended prematurely due to runtime error number RUN000" + n;
    e.report.insert(e.report.end(), {"", "", closing, "", ended});
    e.messages.insert(e.messages.end(), {"", ended});
    return e;
}

// The error 53 block of a node's moment beyond its capacity: "in <case>, at node ...",
// the moment and capacity fields and their unit.
Error_Lines Moment_Error(const std::string& where, const std::string& moment, const std::string& capacity,
                         const std::string& unit) {
    return Converged_Error(
        53, {"Problem:  The computed bending moment is larger than the moment capacity of the pile section",
             "          in " + where + ".",
             "          The computed bending moment at the node is " + moment + " " + unit,
             "          The moment capacity of its section is      " + capacity + " " + unit,
             "          The section cannot carry the load: a plastic hinge cannot take more than its capacity.",
             "Solution: Use a stronger pile section or smaller loads."});
}

// The lines that name a head moment given above the capacity of the head's section, the first
// after lead, "in <case>, at node 1, 0.000 <unit> below the pile head", and their remedy.
Lines Given_Moment_Lines(const std::string& lead, const std::string& where, const std::string& moment,
                         const std::string& capacity, const std::string& unit) {
    return {lead + "The given bending moment is larger than the moment capacity of the pile section",
            "          in " + where + ".",
            "          The bending moment given at the head is " + moment + " " + unit,
            "          The moment capacity of its section is   " + capacity + " " + unit,
            "          The section cannot carry the load: a plastic hinge cannot take more than its capacity.",
            "Solution: Use a stronger pile section or a smaller head moment."};
}

// The error 53 block of a head moment given beyond the capacity of the head's section.
Error_Lines Given_Moment_Error(const std::string& where, const std::string& moment, const std::string& capacity,
                               const std::string& unit) {
    return Converged_Error(53, Given_Moment_Lines("Problem:  ", where, moment, capacity, unit));
}

// The error 53 block under a convergence tolerance looser than the default (SI).
Error_Lines Loose_Tolerance_Moment_Error(const std::string& where, const std::string& moment,
                                         const std::string& capacity, const std::string& tolerance) {
    return Converged_Error(
        53, {"Problem:  The computed bending moment is larger than the moment capacity of the pile section",
             "          in " + where + ".",
             "          The computed bending moment at the node is " + moment + " kN-m",
             "          The moment capacity of its section is      " + capacity + " kN-m",
             "          The convergence tolerance of the run is    " + tolerance + " m, looser than the default",
             "          of   2.5400E-07 m: the moments may not have settled within 100 iterations.",
             "Solution: Use a tighter convergence tolerance, such as the default. If the error remains,",
             "          use a stronger pile section or smaller loads."});
}

// The error 54 block of a node's slope beyond 1 radian, or of a segment's chord slope:
// "in <case>, between node j, ..., and node j + 1".
Error_Lines Slope_Error(const std::string& where, const std::string& slope, bool segment = false) {
    const std::string value = segment ? "          The slope of the segment between the two nodes is "
                                      : "          The computed slope at the node is ";
    return Converged_Error(
        54, {"Problem:  The computed slope of the pile is larger than 1 radian", "          in " + where + ".",
             value + slope + " radians",
             "          Beam-column theory holds for small slopes only; no real pile rotates that far.",
             "Solution: Use a stiffer pile section or smaller loads."});
}

Error_Lines Segment_Slope_Error(const std::string& where, const std::string& slope) {
    return Slope_Error(where, slope, true);
}

void Expect_Error_Lines(const Vod_Run& run, int status, const Error_Lines& e) {
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(Lines_From(run.report, e.report.front(), e.report.size()), e.report);
    EXPECT_EQ(Lines_From(run.messages, e.messages.front(), e.messages.size()), e.messages);
    EXPECT_EQ(run.messages[run.messages.size() - 4], e.messages.back());  // the run times follow
}

// A run whose one case was refused before its first pass: its block follows the case's log
// line in the run-message file, with no iteration line between them.
void Expect_Refused_Before_First_Pass(const Vod_Run& run, const Error_Lines& e) {
    Expect_Error_Lines(run, 253, e);
    Lines logged = {"Computing lateral response of pile for load number 1", "", ""};
    logged.insert(logged.end(), e.messages.begin(), e.messages.end());
    EXPECT_EQ(Lines_From(run.messages, logged.front(), logged.size()), logged);
}

// The largest moment of the report's first moment-curvature table (in-kip; kN-m), its
// second column.
double Largest_Table_Moment(const Lines& report) {
    double largest = 0.0;
    auto row = std::find_if(report.begin(), report.end(),
                            [](const std::string& l) { return l.rfind("Axial Thrust Force = ", 0) == 0; });
    if (report.end() - row < 6) return largest;
    for (row += 6; row != report.end() && !row->empty(); ++row) {
        double curvature = 0.0, moment = 0.0;
        std::istringstream(*row) >> curvature >> moment;
        largest = std::max(largest, moment);
    }
    return largest;
}

// The largest moment of a moment-versus-EI report file, its first column. (in-lb; kN-m)
double Largest_File_Moment(const std::string& path) {
    double largest = 0.0;
    for (const std::string& row : Read_Lines(path)) {
        double moment = 0.0;
        std::istringstream(row) >> moment;
        largest = std::max(largest, moment);
    }
    return largest;
}

// A head moment given (load types 1 and 4) more than 5 % above the capacity of the head's
// section under the case's thrust cannot be carried: the case is refused before its first
// pass with the moment given and that capacity, the peak of the printed moment-curvature
// table of the case's thrust. Under 300 kN-m the load case iterated on with its head beyond
// the capacity for 84 passes before error 53; under 1000 kN-m, near six times the capacity,
// its head passed the deflection limit first: runtime error 9.
TEST(MomentCapacity, GivenHeadMomentBeyondTheCapacityIsRefusedBeforeTheFirstPass) {
    const std::string prestressed_capacity = "  1.7226E+02";
    const std::string head_si = "at node 1, 0.000 m below the pile head";
    const struct {
        const char* name;
        std::string input;
        Error_Lines expected;
    } rows[] = {
        {"prestressed pile, 300 kN-m", Prestressed_Pile("300.0"),
         Given_Moment_Error("load case 1, " + head_si, "  3.0000E+02", prestressed_capacity, "kN-m")},
        {"prestressed pile, 1000 kN-m", Prestressed_Pile("1000.0"),
         Given_Moment_Error("load case 1, " + head_si, "  1.0000E+03", prestressed_capacity, "kN-m")},
        {"LRFD combination", Prestressed_Pile_LRFD(),
         Given_Moment_Error("LRFD load combination 1, Strength I, " + head_si, "  3.0000E+02", prestressed_capacity,
                            "kN-m")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Vod_Run run = Run_Vod(row.input);
        Expect_Refused_Before_First_Pass(run, row.expected);
        EXPECT_EQ(Fmt_ES(Largest_Table_Moment(run.report), 12, 4), prestressed_capacity);
    }
}

// A head moment given far beyond the head's capacity under a given head deflection (load type
// 4): the hinge at the head would soften by the ratio of capacity to moment in every pass
// until the solve could not balance it (the prestressed pile after 51 passes). It is refused
// before the first pass: the capacity of the prestressed pile is the largest moment of its
// moment-versus-EI report file, that of the elastic-plastic pile (which writes none) its given
// plastic moment.
TEST(MomentCapacity, HeadMomentFarBeyondTheCapacityUnderAGivenDeflection) {
    const struct {
        const char* file;
        const char* where;
        const char* moment;
        const char* capacity;
        const char* unit;
        std::size_t mei_files;
    } rows[] = {
        {"prestressed_square_us.dat", "load case 1, at node 1, 0.000 ft below the pile head", "  6.6000E+06",
         "  1.5578E+06", "in-lb", 1},
        {"elastic_plastic_square_si.dat", "load case 1, at node 1, 0.000 m below the pile head", "  1.0000E+03",
         "  1.7000E+02", "kN-m", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const Vod_Run run = Run_Vod(Pile_Data(row.file));
        Expect_Refused_Before_First_Pass(run, Given_Moment_Error(row.where, row.moment, row.capacity, row.unit));
        ASSERT_EQ(run.mei_files.size(), row.mei_files);
        for (const std::string& file : run.mei_files)
            EXPECT_EQ(Fmt_ES(Largest_File_Moment(file), 12, 4), row.capacity);
    }
}

// The concrete rectangle in soft clay with its case's loading line replaced.
std::string Rectangle(const std::string& loading) {
    return Replaced(Pile_Data("rectangle_soft_clay_head_moment_twice_capacity_si.dat"), "1 4 0.0008 505.82214 0.0 1",
                    loading);
}

// Twice its capacity at the head, under a given head deflection the rectangle's hinge below
// the head softened pass after pass to a largest change of deflection of 1.6E25 m at the
// iteration limit (runtime error 10), and under a given head shear the head ran off to the
// deflection limit (runtime error 9). Under either it is refused before the first pass, with
// the capacity under the case's thrust: the largest moment of the moment-versus-EI report
// file of that thrust.
TEST(MomentCapacity, RectangleGivenTwiceItsCapacityIsRefusedUnderEitherHeadCondition) {
    const std::string where = "load case 1, at node 1, 0.000 m below the pile head";
    const struct {
        const char* loading;
        const char* capacity;
    } rows[] = {
        {"1 4 0.0008 505.82214 0.0 1", "  2.5291E+02"},
        {"1 1 0.0 505.82214 0.0 1", "  2.5291E+02"},
        {"1 4 0.0008 505.82214 500.0 1", "  3.3291E+02"},
        {"1 1 20.0 505.82214 500.0 1", "  3.3291E+02"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.loading);
        const Vod_Run run = Run_Vod(Rectangle(row.loading));
        Expect_Refused_Before_First_Pass(run, Given_Moment_Error(where, "  5.0582E+02", row.capacity, "kN-m"));
        ASSERT_EQ(run.mei_files.size(), 1u);
        EXPECT_EQ(Fmt_ES(Largest_File_Moment(run.mei_files[0]), 12, 4), row.capacity);
    }
}

// A head moment given within the margin above the capacity iterates as before: 1 % above it,
// the rectangle logs its passes 1 to 100 and ends at the iteration limit, runtime error 10.
TEST(MomentCapacity, GivenHeadMomentWithinTheMarginIterates) {
    const int limit = 100;
    for (const char* loading : {"1 4 0.0008 255.44 0.0 1", "1 1 0.0 255.44 0.0 1"}) {
        SCOPED_TRACE(loading);
        const Vod_Run run = Run_Vod(Rectangle(loading));
        EXPECT_EQ(run.status, 210);
        Lines passes;
        for (const std::string& line : run.messages)
            if (line.rfind("Iteration ", 0) == 0) passes.push_back(line.substr(0, line.find(',') + 1));
        Lines expected;
        for (int it = 1; it <= limit; ++it) expected.push_back("Iteration " + std::to_string(it) + ",");
        EXPECT_EQ(passes, expected);
        EXPECT_EQ(run.messages[run.messages.size() - 4], "The analysis ended due to runtime error No. 10.");
    }
}

// The rectangle with its case's loading line and its iteration limit replaced.
std::string Rectangle(const std::string& loading, int limit) {
    return Replaced(Rectangle(loading), "IterationsLimit\n100\n", "IterationsLimit\n" + std::to_string(limit) + "\n");
}

// The lines that name a head moment given above the capacity of the rectangle's head section
// (2.5291E+02 kN-m) in load case 1, the first after lead, and their remedy.
Lines Rectangle_Given_Moment_Lines(const std::string& lead, const std::string& moment) {
    return Given_Moment_Lines(lead, "load case 1, at node 1, 0.000 m below the pile head", moment, "  2.5291E+02",
                              "kN-m");
}

// Runtime error 10 of a head moment given above the capacity: in the report the changes of
// deflection, then the moment, the capacity and the remedy in place of the analysis of
// convergence performance; the run-message file closes as for any error 10.
Error_Lines Given_Moment_Iteration_Limit(const std::string& moment) {
    const Lines given = Rectangle_Given_Moment_Lines("Problem:  ", moment);
    Error_Lines e{{"Specified convergence tolerance on nodal deflections     =   2.5400E-07 m", "", ""},
                  {"The analysis ended due to runtime error No. 10."}};
    e.report.insert(e.report.end(), given.begin(), given.end());
    e.report.insert(e.report.end(), {"", "", "Quarn ended prematurely due to runtime error number RUN00010", "",
                                     "The analysis ended due to runtime error No. 10."});
    return e;
}

// Runtime error 9 of a head moment given above the capacity (SI): the head deflection against
// the limit, then the moment, the capacity and the remedy in place of the general ones, in
// each file's layout.
Error_Lines Given_Moment_Deflection_Limit(const std::string& deflection, const std::string& moment) {
    Lines given = Rectangle_Given_Moment_Lines("          ", moment);
    const std::string solution = given.back();
    given.pop_back();
    const Lines head = {"**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
                        "Problem:  The computed deflection is larger than the specified excess deflection limit."};
    const Lines values = {"          The computed deflection of the pile head is " + deflection + " m",
                          "          The specified excess deflection limit is      2.5400E+00 m"};
    Error_Lines e{head, head};
    e.report.push_back("");
    e.report.insert(e.report.end(), values.begin(), values.end());
    e.report.insert(e.report.end(), given.begin(), given.end());
    e.report.insert(e.report.end(), {"", solution, "", "", "", "Quarn ended prematurely due to runtime error number RUN00009",
                                     "", "The analysis ended due to runtime error No. 9."});
    e.messages.insert(e.messages.end(), values.begin(), values.end());
    e.messages.push_back("");
    e.messages.insert(e.messages.end(), given.begin(), given.end());
    e.messages.insert(e.messages.end(), {"", solution, "", "", "The analysis ended due to runtime error No. 9."});
    return e;
}

// A head moment given 1 % to 5 % above the capacity of the head's section is not refused before
// the first pass, but the head carries it in every pass: the rectangle ends at the iteration
// limit (runtime error 10) or, under a given head shear and 1000 iterations, at the deflection
// limit (runtime error 9), and its block names the moment and the capacity and advises a smaller
// head moment or a stronger section, not more iterations (it advised raising the limit to 1000,
// and with 1000 error 10 followed again).
TEST(MomentCapacity, GivenHeadMomentWithinTheMarginNamesTheMomentAndItsRemedy) {
    const struct {
        const char* loading;
        int limit;
        int status;
        Error_Lines expected;
    } rows[] = {
        {"1 4 0.0008 255.44 0.0 1", 100, 210, Given_Moment_Iteration_Limit("  2.5544E+02")},
        {"1 4 0.0008 265.55 0.0 1", 1000, 210, Given_Moment_Iteration_Limit("  2.6555E+02")},
        {"1 1 0.0 265.55 0.0 1", 100, 210, Given_Moment_Iteration_Limit("  2.6555E+02")},
        {"1 1 0.0 255.44 0.0 1", 1000, 209, Given_Moment_Deflection_Limit("  2.5590E+00", "  2.5544E+02")},
        {"1 1 0.0 265.55 0.0 1", 1000, 209, Given_Moment_Deflection_Limit("  2.5638E+00", "  2.6555E+02")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.loading) + ", limit " + std::to_string(row.limit));
        const Vod_Run run = Run_Vod(Rectangle(row.loading, row.limit));
        Expect_Error_Lines(run, row.status, row.expected);
        EXPECT_EQ(std::count(run.report.begin(), run.report.end(),
                             "         Analysis of Convergence Performance and Recommendations for         "),
                  0);
    }
}

// Below the capacity the iteration limit keeps its analysis of convergence performance: at
// 0.99 times the capacity under a given head shear the rectangle is advised to raise the limit
// to 1000, and with 1000 iterations it converges.
TEST(MomentCapacity, GivenHeadMomentBelowTheCapacityKeepsTheAdviceOnIterations) {
    const std::string loading = "1 1 0.0 250.38 0.0 1";
    const Vod_Run run = Run_Vod(Rectangle(loading));
    EXPECT_EQ(run.status, 210);
    const Lines advice = {"         Analysis of Convergence Performance and Recommendations for         ",
                          "         Modification of Iterations Limit and Convergence Tolerance          ",
                          std::string(77, '-'),
                          "",
                          "The following recommendations are made on the basis of an analysis of ",
                          "convergence performance for the last analysis. ",
                          "",
                          "The estimated number of iterations needed to obtain a solution for the current convergence ",
                          "tolerance value is 127 iterations.",
                          "",
                          "A solution may be possible by increasing the maximum number of iterations to above this value.",
                          "The analysis of convergence performance found that it is not likely that a ",
                          "solution can be obtained by changing the solution criteria for this problem. ",
                          "However, the maximum number of iterations is less than 1000, so a solution ",
                          "may be obtained by raising the maximum number of iterations to 1000."};
    EXPECT_EQ(Lines_From(run.report, advice.front(), advice.size()), advice);
    EXPECT_EQ(std::count(run.messages.begin(), run.messages.end(), "**** Runtime Error No. 10 ****"), 0);
    EXPECT_EQ(Run_Vod(Rectangle(loading, 1000)).status, 0);
}

// Moments beyond the capacity iterate on to the iteration limit before error 53; under a
// tolerance looser than the default the block names it and suggests a tighter one. A head
// moment given beyond the capacity is refused before any pass, whatever the tolerance.
TEST(MomentCapacity, LooseToleranceIsNamedInTheBlock) {
    const std::string loose = "ConvergenceTolerance\n0.001\nEND OPTIONS";
    const Vod_Run run = Run_Vod(Replaced(Pile_Data("round_void_rock_node2_si.dat"), "END OPTIONS", loose));
    Expect_Error_Lines(run, 253,
                       Loose_Tolerance_Moment_Error("load case 1, at node 2, 0.174 m below the pile head",
                                                    "  2.0880E+02", "  1.8948E+02", "  1.0000E-03"));
    Expect_Refused_Before_First_Pass(Run_Vod(Replaced(Prestressed_Pile("300.0"), "END OPTIONS", loose)),
                                     Given_Moment_Error("load case 1, at node 1, 0.000 m below the pile head",
                                                        "  3.0000E+02", "  1.7226E+02", "kN-m"));
}

// The block takes the decimal mark of each file.
TEST(MomentCapacity, BlockTakesTheDecimalComma) {
    const Vod_Run run = Run_Vod(Prestressed_Pile("300.0"), 2);
    Expect_Error_Lines(run, 253,
                       Given_Moment_Error("load case 1, at node 1, 0,000 m below the pile head", "  3,0000E+02",
                                          "  1,7226E+02", "kN-m"));
}

// The same pile within its capacity ends normally. So does the fixed-head shaft whose
// head becomes a hinge under head shears of 1800 to 2200 kN: its moment stays within
// 0.01 % of the last point of its moment-curvature curve, 4288 kN-m under 2000 kN.
TEST(MomentCapacity, MomentsWithinTheCapacityAndRealHingesEndNormally) {
    const Vod_Run within = Run_Vod(Prestressed_Pile("150.0"));
    EXPECT_EQ(within.status, 0);
    EXPECT_LT(Largest_Node_Moment(), Largest_Table_Moment(within.report));
    const std::string shaft = Read_File(std::string(QUARN_EXAMPLES) + "/shaft_rebar_si.dat");
    for (const char* shear : {"1800.0", "2000.0", "2200.0"}) {
        SCOPED_TRACE(shear);
        const Vod_Run run =
            Run_Vod(Replaced(shaft, "3 2 500.0 0.0 2000.0 1", std::string("3 2 ") + shear + " 0.0 2000.0 1"));
        EXPECT_EQ(run.status, 0);
        const double hinge = Largest_Table_Moment(run.report);
        EXPECT_NEAR(hinge, 4288.0, 1.0);
        EXPECT_NEAR(std::fabs(Pile_Nodes.Node_Moment(1)), hinge, 1e-4 * hinge);
        EXPECT_NEAR(Largest_Node_Moment(), hinge, 1e-4 * hinge);
    }
}

// The largest node moment of the case solved last against the peak of the report's first
// moment-curvature table (in-kip in US reports). (ratio)
double Largest_Moment_Over_Capacity(const Lines& report, double table_unit) {
    return Largest_Node_Moment() / (table_unit * Largest_Table_Moment(report));
}

// The pile file with its number of increments.
std::string With_Increments(const std::string& input, int increments) {
    return Replaced(input, "NumberPileIncrements\n100", "NumberPileIncrements\n" + std::to_string(increments));
}

// A prestressed octagon whose rock begins 0.1 ft below its free head, under 279,673 lb, and
// a round prestressed pile with a void in SI units under 1200 kN: at 100 increments node 1
// stands above the rock, so the first increment carries the head shear to node 2 as a
// cantilever, M(2) = V h, beyond the section's capacity (279,673 lb x 6.864 in = 1.9197E6
// in-lb; 1200 kN x 0.174 m = 208.8 kN-m): runtime error 53, whose remedy names the
// increments. At 200 increments both end normally in balance, every node within its
// capacity, their largest moment within 15 % and head deflection within 40 % of 500
// increments (12 % and 34 %: the rock's top lies between the nodes). A square prestressed pile pushed 20 in at its head under a tolerance of
// 0.1 in converged with its hinge at 1.88E6 against 1.74E6: its moments now settle onto the
// hinge.
TEST(MomentCapacity, HeadRuleAndLooseToleranceRefuseNoRealDesign) {
    struct Design {
        const char* file;
        const char* where;
        const char* moment;
        const char* capacity;
        const char* unit;
        double table_unit;  // node moment per table moment
    };
    const Design designs[] = {
        {"octagonal_rock_node2_us.dat", "load case 1, at node 2, 0.572 ft below the pile head", "  1.9197E+06",
         "  1.7397E+06", "in-lb", 1000.0},
        {"round_void_rock_node2_si.dat", "load case 1, at node 2, 0.174 m below the pile head", "  2.0880E+02",
         "  1.8948E+02", "kN-m", 1.0},
    };
    for (const Design& d : designs) {
        SCOPED_TRACE(d.file);
        const std::string input = Pile_Data(d.file);
        Error_Lines e = Moment_Error(d.where, d.moment, d.capacity, d.unit);
        for (Lines* block : {&e.report, &e.messages}) {
            auto solution = std::find(block->begin(), block->end(), "Solution: Use a stronger pile section or smaller loads.");
            ASSERT_NE(solution, block->end());
            *solution = "          pile increments, a stronger pile section or smaller loads.";
            block->insert(solution,
                          "Solution: Node 2 carries the head shear over the whole first pile increment. Use more");
        }
        Expect_Error_Lines(Run_Vod(input), 253, e);
        const Vod_Run fine = Run_Vod(With_Increments(input, 500));
        ASSERT_EQ(fine.status, 0);
        const Head_And_Moment finer = Solved_Head_And_Moment();
        const Vod_Run run = Run_Vod(With_Increments(input, 200));
        ASSERT_EQ(run.status, 0);
        EXPECT_LE(Head_Imbalance(), 1e-6);
        EXPECT_LE(Largest_Moment_Over_Capacity(run.report, d.table_unit), 1.0);
        const Head_And_Moment coarse = Solved_Head_And_Moment();
        EXPECT_NEAR(coarse.m / finer.m, 1.0, 0.15);
        EXPECT_NEAR(coarse.y / finer.y, 1.0, 0.40);
    }
    const double in_lb_per_in_kip = 1000.0;
    const Vod_Run square = Run_Vod(Pile_Data("square_loose_tolerance_us.dat"));
    EXPECT_EQ(square.status, 0);
    const double hinge = Largest_Moment_Over_Capacity(square.report, in_lb_per_in_kip);
    EXPECT_GT(hinge, 0.98);
    EXPECT_LE(hinge, 1.05);
}

// The head slope of the converged case, and node by node from the deflections the run
// leaves: the named node has the largest slope (y(i+1) - y(i-1)) / 2h of the pile.
struct Largest_Slope {
    int node;
    double slope;
};

Largest_Slope Largest_Node_Slope() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    Largest_Slope l{0, 0.0};
    for (int i = 2; i < nd.n_Nodes; ++i) {
        const double s = (nd.y_Node(i + 1) - nd.y_Node(i - 1)) / (2.0 * nd.h_NodeSpacing);
        if (std::fabs(s) > std::fabs(l.slope)) l = {i, s};
    }
    return l;
}

// An elastic pipe of EI = 3.4 kN-m2 at its head, its wall growing downwards, in loess
// converges with its free head turned by 1.42 rad, its fixed head (slope 0) with a chord
// slope of 1.32 rad below node 3; both ended normally before.
// The block names the larger of the node slopes (central differences) and the segments'
// chord slopes: the free head itself, and the segment below node 3 of the fixed head rather
// than node 4 (-1.3177 against -1.2576 rad); a head moment turns the head further still.
TEST(SlopeLimit, ConvergedSlopeBeyondOneRadianIsRuntimeError54) {
    const std::string pipe = Pile_Data("flexible_pipe_loess_si.dat");
    const Vod_Run free_head = Run_Vod(pipe);
    Expect_Error_Lines(free_head, 254, Slope_Error("load case 1, at node 1, 0.000 m below the pile head", " -1.4168E+00"));
    const Vod_Run moment = Run_Vod(Replaced(pipe, "1 1 100.0 0.0 0.0 1", "1 1 0.0 30.0 0.0 1"));
    Expect_Error_Lines(moment, 254, Slope_Error("load case 1, at node 1, 0.000 m below the pile head", " -2.1909E+00"));
    const Vod_Run fixed_head = Run_Vod(Replaced(pipe, "1 1 100.0 0.0 0.0 1", "1 2 200.0 0.0 0.0 1"));
    Expect_Error_Lines(fixed_head, 254,
                       Segment_Slope_Error("load case 1, between node 3, 0.200 m below the pile head, and node 4",
                                           " -1.3177E+00"));
    const Largest_Slope largest = Largest_Node_Slope();
    EXPECT_EQ(largest.node, 4);
    EXPECT_EQ(Fmt_ES(largest.slope, 12, 4), " -1.2576E+00");
    const double h = Pile_Nodes.h_NodeSpacing;
    EXPECT_EQ(Fmt_ES((Pile_Nodes.y_Node(4) - Pile_Nodes.y_Node(3)) / h, 12, 4), " -1.3177E+00");
}

// A prestressed octagon in massive rock under a given head deflection and slope: its head
// becomes a hinge and the head moves 0.441 m while node 2, 0.259 m below, moves 1.6 mm. Every
// node's central slope stays below 1 rad, but the first segment turns 1.70 rad; the run
// ended normally before. The same pile under a fixed head in weaker rock is a real hinge at
// its capacity whose first segment turns by a few thousandths of a radian: it ends normally.
TEST(SlopeLimit, HeadSegmentTurningBeyondOneRadianIsRuntimeError54) {
    const Vod_Run hinge = Run_Vod(Pile_Data("octagonal_head_hinge_si.dat"));
    Expect_Error_Lines(hinge, 254,
                       Segment_Slope_Error("load case 1, between node 1, 0.000 m below the pile head, and node 2",
                                           " -1.6967E+00"));
    EXPECT_LT(std::fabs(Largest_Node_Slope().slope), 1.0);
    const Vod_Run fixed = Run_Vod(Pile_Data("fixed_head_hinge_si.dat"));
    EXPECT_EQ(fixed.status, 0);
    const double capacity = Largest_Table_Moment(fixed.report);
    EXPECT_NEAR(std::fabs(Pile_Nodes.Node_Moment(1)), capacity, 0.05 * capacity);
    EXPECT_LT(std::fabs(Pile_Nodes.y_Node(2) - Pile_Nodes.y_Node(1)) / Pile_Nodes.h_NodeSpacing, 0.01);
}

}  // namespace
}  // namespace quarn_test
