// LRFD runs through VOD: every combination solves as the conventional load case of its
// hand-factored loads; a uniform group load deflects every node alike; the example file.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/report_primitives.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

std::string Data(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/" + name); }

// The shaft with an LRFD run's groups and combinations, each combination line given as
// its 13 load factors.
std::string LRFD_Shaft(const std::string& groups, const std::vector<std::string>& factors) {
    std::string input = Replaced(Data("lrfd/shaft_si.dat"), "UseLRFD NO", "UseLRFD YES");
    input += "LRFD LOADS\n" + groups + "LRFD FACTORS AND CASES\n" + std::to_string(factors.size()) + "\n";
    for (std::size_t c = 0; c < factors.size(); ++c)
        input += std::to_string(c + 1) + " " + factors[c] + " 0.9 0.9\nCombination " + std::to_string(c + 1) + "\n";
    return input + "END\n";
}

// The shaft with a LOADING block (and the distributed-load option it needs).
std::string Conventional_Shaft(const std::string& loading, const char* distributed = "NO") {
    const std::string input = Replaced(Data("lrfd/shaft_si.dat"), "UseDistributedLoading NO",
                                       std::string("UseDistributedLoading ") + distributed);
    return input + "LOADING\n" + loading + "END\n";
}

// Deflection and moment of every node of every case of the last run.
struct Node_Results {
    std::vector<std::vector<double>> y, m;
};

Node_Results Results_Of_Run(int cases) {
    Node_Results r;
    for (int c = 1; c <= cases; ++c) {
        r.y.emplace_back(), r.m.emplace_back();
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) {
            r.y.back().push_back(Load_Case_Results.LRFD_NodeResults(c, i, 1));
            r.m.back().push_back(Load_Case_Results.LRFD_NodeResults(c, i, 2));
        }
    }
    return r;
}

double Largest_Magnitude(const std::vector<double>& v) {
    double a = 0.0;
    for (double x : v) a = std::max(a, std::fabs(x));
    return a;
}

// Node by node within 1e-9 of each case's largest value.
void Expect_Same_Results(const Node_Results& a, const Node_Results& b) {
    ASSERT_EQ(a.y.size(), b.y.size());
    for (std::size_t c = 0; c < a.y.size(); ++c) {
        SCOPED_TRACE("case " + std::to_string(c + 1));
        ASSERT_EQ(a.y[c].size(), b.y[c].size());
        const double ys = Largest_Magnitude(b.y[c]), ms = Largest_Magnitude(b.m[c]);
        ASSERT_GT(ys, 0.0);
        for (std::size_t i = 0; i < a.y[c].size(); ++i) {
            EXPECT_NEAR(a.y[c][i], b.y[c][i], 1e-9 * ys) << "node " << i + 1;
            EXPECT_NEAR(a.m[c][i], b.m[c][i], 1e-9 * ms) << "node " << i + 1;
        }
    }
}

const char* const k_OnlyDeadLoad = "1.0 0 0 0 0 0 0 0 0 0 0 0 0";

// A combination of the dead load alone with factor 1 solves as the load case of that load;
// a group of a load type outside 1 to 13 is left out, with warning -401.
TEST(LRFDThroughVod, SingleCombinationEqualsTheConventionalCase) {
    const Vod_Run lrfd = Run_Vod(LRFD_Shaft("2\n1 1 250.0 40.0 2000.0 0\n2 14 900.0 900.0 900.0 0\n", {k_OnlyDeadLoad}));
    ASSERT_EQ(lrfd.status, -401);
    const Node_Results a = Results_Of_Run(1);
    ASSERT_EQ(Run_Vod(Conventional_Shaft("1\n1 1 250.0 40.0 2000.0 1\n")).status, 0);
    Expect_Same_Results(a, Results_Of_Run(1));
    EXPECT_FALSE(Lines_From(lrfd.report, "**** Warning - LRFD Load Group Not Used ****", 1).empty());
}

// Each of two combinations, one with a factored distributed load, solves as the
// conventional case of its loads factored by hand.
TEST(LRFDThroughVod, TwoCombinationsEqualTheirHandFactoredCases) {
    const std::string groups =
        "3\n1 1 100.0 20.0 1500.0 0\n2 2 80.0 10.0 400.0 0\n3 5 60.0 0.0 0.0 2\n1 0.0 12.0\n2 8.0 0.0\n";
    const Vod_Run lrfd = Run_Vod(LRFD_Shaft(groups, {"1.25 1.75 0 0 0 0 0 0 0 0 0 0 0",
                                                     "0.9 0.5 0 0 1.4 0 0 0 0 0 0 0 0"}));
    ASSERT_EQ(lrfd.status, 0);
    const Node_Results a = Results_Of_Run(2);
    // 1.25 DL + 1.75 LL and 0.9 DL + 0.5 LL + 1.4 W, the wind load 1.4 x 12 kN/m at the head.
    const std::string loading = "2\n1 1 265.0 42.5 2575.0 1\n2 1 214.0 23.0 1550.0 1\n0\n2\n1 0.0 16.8\n2 8.0 0.0\n";
    ASSERT_EQ(Run_Vod(Conventional_Shaft(loading, "ALL")).status, 0);
    Expect_Same_Results(a, Results_Of_Run(2));
}

// y = w / Es at every node, head and tip included, for a uniform load given as a group (the
// loads of the conventional files' profiles).
TEST(LRFDThroughVod, UniformGroupLoadDeflectsEveryNodeAlike) {
    struct Uniform {
        const char* file;
        const char* points;
        double y;
    };
    const Uniform cases[] = {{"pile/uniform_load_us.dat", "1 0.0 24.0\n2 9.5 24.0\n", 24.0 / 2400.0},
                             {"pile/uniform_load_si.dat", "1 0.0 16.2\n2 3.6 16.2\n", 0.001}};
    for (const Uniform& u : cases) {
        SCOPED_TRACE(u.file);
        const std::string input = Data(u.file);
        const std::string head = Replaced(Replaced(input.substr(0, input.find("LOADING\n")), "UseLRFD NO", "UseLRFD YES"),
                                          "UseDistributedLoading ONE", "UseDistributedLoading NO");
        const std::string lrfd = head + "LRFD LOADS\n1\n1 1 0.0 0.0 0.0 2\n" + u.points + "LRFD FACTORS AND CASES\n1\n1 " +
                                 k_OnlyDeadLoad + " 0 0\nUniform\nEND\n";
        ASSERT_EQ(Run_Vod(lrfd).status, 0);
        for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) EXPECT_NEAR(Pile_Nodes.y_Node(i), u.y, 1e-9 * u.y) << "node " << i;
    }
}

// The example's combinations: their factored loads by hand, real responses, judged sections.
TEST(LRFDThroughVod, ExampleFileGivesRealResults) {
    const Vod_Run run = Run_Vod(Read_File(std::string(QUARN_EXAMPLES) + "/lrfd_barrette_si.dat"));
    ASSERT_EQ(run.status, 0);
    const double h[] = {1.25 * 50 + 1.75 * 100, 50 + 100 + 100};
    const double m[] = {1.75 * 50, 50};
    const double p[] = {1.25 * 3000 + 1.75 * 800, 3000 + 800};
    for (int c = 1; c <= 2; ++c) {
        SCOPED_TRACE(c);
        EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboH(c), h[c - 1]);
        EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboM(c), m[c - 1]);
        EXPECT_DOUBLE_EQ(LRFD_Combinations.ComboP(c), p[c - 1]);
        EXPECT_GT(Load_Case_Results.LC_Summary(c, 1), 0.0);
        EXPECT_NE(Load_Case_Results.LC_Summary(c, 7), 0.0);
        for (int s = 1; s <= 2; ++s) {
            EXPECT_GT(LRFD_Performance.Perf_MomentCapacity(s, c), 0.0) << s;
            EXPECT_GT(LRFD_Performance.Perf_MomentFraction(s, c), 0.0) << s;
            EXPECT_LT(LRFD_Performance.Perf_MomentFraction(s, c), 1.0) << s;
        }
        // Section 2's curves reach 500 kN-m under 3000 kN, the table of both factored thrusts
        // (5150 and 3800 kN): capacities 0.9 x 500 and 0.75 x 500 (a factor of 0 read as 0.75).
        const double capacity = (c == 1 ? 0.9 : 0.75) * 500.0;
        EXPECT_DOUBLE_EQ(LRFD_Performance.Perf_MomentCapacity(2, c), capacity);
        EXPECT_DOUBLE_EQ(LRFD_Performance.Perf_MomentFraction(2, c),
                         std::fabs(LRFD_Performance.Perf_MomentDeveloped(2, c)) / capacity);
    }
    auto v = [](double x) { return "  " + Real_Field(x, 14, Decimal_Mark::Point); };
    const std::string row1 = "  1 " + v(h[0]) + v(m[0]) + v(p[0]);
    EXPECT_EQ(std::count_if(run.report.begin(), run.report.end(),
                            [&](const std::string& l) { return l.rfind(row1, 0) == 0; }),
              1);
    // The whole row: the factored loads by hand, then the combination's head deflection,
    // largest moment and shear, and head rotation.
    const Load_Case_Results_Data& r = Load_Case_Results;
    const std::string whole = row1 + v(r.LC_Summary(1, 1)) + v(r.LC_Summary(1, 7)) + v(r.LC_Summary(1, 6)) +
                              v(r.LC_Summary(1, 2));
    EXPECT_EQ(std::count(run.report.begin(), run.report.end(), whole), 1);
    EXPECT_FALSE(Lines_From(run.report, "All LRFD load combinations have passed for all pile sections.", 1).empty());
}

std::string Example_Barrette() { return Read_File(std::string(QUARN_EXAMPLES) + "/lrfd_barrette_si.dat"); }

// The barrette with its moment curves (section 2) at the thrusts t1 and t2 (kN) instead of 0
// and 3000 kN.
std::string Curves_At(std::string input, const std::string& t1, const std::string& t2) {
    input = Replaced(input, "600.0\n2\n0.0\n", "600.0\n2\n" + t1 + "\n");
    return Replaced(input, "0.01\n3000.0\n", "0.01\n" + t2 + "\n");
}

// The plot file's thrust field of each curve record of a section whose label starts so.
std::vector<std::string> Curve_Thrust_Fields(const Vod_Run& run, const std::string& label) {
    std::vector<std::string> fields;
    for (const std::string& l : run.plot)
        if (l.size() > 104 && l.compare(104, label.size(), label) == 0) fields.push_back(l.substr(15, 15));
    return fields;
}

const std::string k_RectangleCurves =
    "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust ";
const std::string k_GivenCurves =
    "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 2";

// The rectangle of the example has its tables at the two factored thrusts, 3800 and 5150
// kN, while section 2 keeps its curves at 0 and 3000 kN, with a note that the combinations
// lie beyond them. Strength I (5150 kN) then solves and judges the rectangle with its own
// table at 5150 kN: exactly as in the run whose curves lie at 3800 and 5150 kN, where one
// list serves both sections and section 2 takes its second curve for Strength I as here.
TEST(LRFDThroughVod, EachSectionHasItsTablesAtItsOwnThrusts) {
    const Vod_Run run = Run_Vod(Example_Barrette());
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Curve_Thrust_Fields(run, k_RectangleCurves), Lines({"  3.8000000E+03", "  5.1500000E+03"}));
    EXPECT_EQ(Curve_Thrust_Fields(run, k_GivenCurves), Lines({"  0.0000000E+00", "  3.0000000E+03"}));
    EXPECT_EQ(run.plot[2], "    2" + std::string(99, ' ') + "Line 3c : Number of axial thrusts for LRFD analyses");
    EXPECT_FALSE(Lines_From(run.report, "   2              5150.000              2259.862           0.00300000", 1).empty());
    EXPECT_EQ(Lines_From(run.report, "Note: The factored axial thrusts of the LRFD load cases reach 5150.000 kN,", 4),
              Lines({"Note: The factored axial thrusts of the LRFD load cases reach 5150.000 kN,",
                     "beyond the largest axial thrust of the moment curves of pile section 2, 3000.000 kN.",
                     "Beyond that thrust the section takes the bending stiffness and moment capacity of its",
                     "largest curve."}));
    const double capacity = LRFD_Performance.Perf_MomentCapacity(1, 1), deflection = Load_Case_Results.LC_Summary(1, 1);
    EXPECT_NEAR(capacity, 0.9 * 2259.862, 1e-3);

    const Vod_Run shared = Run_Vod(Curves_At(Example_Barrette(), "3800.0", "5150.0"));
    ASSERT_EQ(shared.status, 0);
    EXPECT_EQ(Curve_Thrust_Fields(shared, k_RectangleCurves), Lines({"  3.8000000E+03", "  5.1500000E+03"}));
    EXPECT_EQ(LRFD_Performance.Perf_MomentCapacity(1, 1), capacity);
    EXPECT_EQ(Load_Case_Results.LC_Summary(1, 1), deflection);
    EXPECT_TRUE(Lines_From(shared.report, "Note: The factored axial thrusts", 1).empty());
}

// The same piles under two load cases at 500 and 2000 kN, within the curves' thrusts: the
// rectangle's tables at 500 and 2000 kN, and no note.
TEST(LRFDThroughVod, ConventionalCasesGiveTheRectangleTheirThrusts) {
    std::string input = Replaced(Example_Barrette(), "UseLRFD YES", "UseLRFD NO");
    input = input.substr(0, input.find("LRFD LOADS\n")) + "LOADING\n2\n1 1 250.0 50.0 500.0 1\n2 1 250.0 50.0 2000.0 1\nEND\n";
    const Vod_Run run = Run_Vod(input);
    ASSERT_EQ(run.status, 0);
    const std::string rectangle = "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust ";
    EXPECT_EQ(Curve_Thrust_Fields(run, rectangle), Lines({"  5.0000000E+02", "  2.0000000E+03"}));
    EXPECT_EQ(Curve_Thrust_Fields(run, k_GivenCurves), Lines({"  0.0000000E+00", "  3.0000000E+03"}));
    EXPECT_NEAR(MPhi_Tables.MPhi_NomMomentCap(1, 1), 993.5, 0.05);
    EXPECT_NEAR(MPhi_Tables.MPhi_NomMomentCap(1, 2), 1512.8, 0.05);
    EXPECT_TRUE(Lines_From(run.report, "Note: The axial thrusts", 1).empty());
}

// A value in a governing line: fixed with d decimals, as few columns as it needs.
std::string Fixed(double x, int d) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", d, x);
    return text;
}

// The combination names of the LRFD test files, a real of the performance table (12
// columns), a 10-character text centred in its 12 columns, and the note of a run whose
// moments are not judged.
const char* const k_ComboNames[] = {"Strength I", "Service I"};
std::string Field(double x) { return Real_Field(x, 12, Decimal_Mark::Point); }
std::string Centred(const std::string& text) { return " " + text + " "; }
const std::string k_MomentsNotJudged =
    "Moments were not judged: this run computed no section tables (ComputeEIOnly NO computes them).";
// The closing lines of the tables of such a run: the shear judged and passed, the shear
// left to the table below, or nothing judged.
const std::string k_PassedInShear = "All LRFD load combinations have passed the shear check; moments were not judged.";
const std::string k_ShearJudgedBelow =
    "The moments of the LRFD load combinations were not judged; the table below judges their shear.";
const std::string k_NothingJudged =
    "No LRFD load combination was judged: moments were not judged and no shear capacity was given.";

// The example with a shear capacity in one section only, either one, wide and narrow: the
// other section shows N/A in the shear columns; the given capacity is judged, factor x
// capacity against the printed shear, passing in Strength I (0.9) and failing in Service I
// (0.75) with warning -400, and governs; no report holds an infinite or undefined value.
TEST(LRFDThroughVod, ShearJudgedOnlyInTheSectionGivenACapacity) {
    struct Case {
        const char* file;
        int given;        // the section given a shear capacity
        double capacity;  // kN
    };
    const Case cases[] = {{"lrfd/barrette_shear_top_si.dat", 1, 300.0}, {"lrfd/barrette_shear_bottom_si.dat", 2, 16.0}};
    const double rf[] = {0.9, 0.75};
    for (const Case& k : cases) {
        for (bool narrow : {false, true}) {
            SCOPED_TRACE(std::string(k.file) + (narrow ? " narrow" : " wide"));
            std::string input = Data(k.file);
            if (narrow) input = Replaced(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
            const Vod_Run run = Run_Vod(input);
            ASSERT_EQ(run.status, -400);
            const Load_Case_Results_Data& r = Load_Case_Results;
            const LRFD_Performance_Data& p = LRFD_Performance;
            const std::string gap = narrow ? "    " : " ";
            Lines rows;
            for (int c = 1; c <= 2; ++c) {
                const double shear = r.Section_MaxShear(k.given, c), capacity = rf[c - 1] * k.capacity;
                const double fraction = std::fabs(shear) / capacity;
                ASSERT_EQ(fraction < 1.0, c == 1) << "the capacity lets Strength I pass and Service I fail";
                const std::string factor = Centred("   " + Fixed(rf[c - 1], 2) + "   ");
                for (int s = 1; s <= 2; ++s) {
                    const bool judged = s == k.given;
                    const std::string na = Centred("    N/A   ");
                    std::string line = (s == 1 ? "  " + std::to_string(c) + " " : "    ") + gap + "   " +
                                       std::to_string(s) + "   " + gap + factor + gap;
                    if (!narrow)
                        line += Field(p.Perf_MomentCapacity(s, c)) + gap + Field(p.Perf_MomentDeveloped(s, c)) + gap +
                                Field(p.Perf_MomentFraction(s, c)) + gap + Centred("   Pass   ") + gap + factor + gap;
                    line += (judged ? Field(capacity) : na) + gap + Field(r.Section_MaxShear(s, c)) + gap;
                    if (!narrow) line += (judged ? Field(fraction) : na) + gap;
                    line += judged ? Centred(c == 1 ? "   Pass   " : "   FAIL   ") : na;
                    if (!narrow)
                        line += gap + Field(r.LC_Summary(c, 1)) + gap + Field(r.LC_Summary(c, 2)) + gap + k_ComboNames[c - 1] +
                                std::string(45 - std::string(k_ComboNames[c - 1]).size(), ' ');
                    rows.push_back(line);
                }
            }
            Lines block = rows;
            block.insert(block.end(), {"", "1 LRFD load combinations have failed."});
            EXPECT_EQ(Lines_From(run.report, rows[0], block.size()), block);
            const double shear = r.Section_MaxShear(k.given, 2), capacity = 0.75 * k.capacity;
            EXPECT_EQ(Lines_From(run.report, "The load case and pile section with the greatest level of developed shear ", 10),
                      (Lines{"The load case and pile section with the greatest level of developed shear ", "capacity:", "",
                             "LRFD Load Case No.                    = 2",
                             "Pile Section No.                      = " + std::to_string(k.given),
                             "Node Number of Maximum Shear Force    = 1", "Depth of Maximum Developed Shear      = 0.00 m ",
                             "Maximum Developed Shear Force         = " + Fixed(shear, 2) + " kN ",
                             "Factored Shear Capacity at Node       = " + Fixed(capacity, 2) + " kN ",
                             "Fraction of Allowable Shear Capacity  = " + Fixed(std::fabs(shear) / capacity, 4)}));
            EXPECT_EQ(Warning_Log.WarnCount(400), 1);
            EXPECT_FALSE(Lines_From(run.report, "The following warning was reported 1 times", 1).empty());
            for (const std::string& line : run.report)
                EXPECT_TRUE(line.find("Infinity") == std::string::npos && line.find("NaN") == std::string::npos) << line;
        }
    }
}

// A steel pipe run without the ComputeEIOnly line computes no section tables, so no moment
// is judged: wide and narrow, US without a shear capacity and SI (a battered pile) with one,
// every moment capacity, fraction and verdict is N/A, the closing line says what was judged
// (nothing without a shear capacity; the shear, in the table below in narrow reports), the
// note follows the closing line of the moments' table, no governing moment part is written,
// and the status and count of
// failures follow the shear verdicts only: factor 0.9 x 500 kN = 450 kN, exceeded by the
// Strength I shear only. No file holds an infinite or undefined value or asterisks.
TEST(LRFDThroughVod, MomentsNotJudgedWithoutSectionTables) {
    struct Case {
        const char* file;
        double shear_capacity;  // 0: none given
        int status;
    };
    const Case cases[] = {{"lrfd/pipe_no_tables_us.dat", 0.0, 0}, {"lrfd/pipe_battered_no_tables_si.dat", 500.0, -400}};
    const std::string na = Centred("    N/A   "), factor = Centred("   0.90   ");
    for (const Case& k : cases) {
        for (bool narrow : {false, true}) {
            SCOPED_TRACE(std::string(k.file) + (narrow ? " narrow" : " wide"));
            std::string input = Data(k.file);
            if (narrow) input = Replaced(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
            const Vod_Run run = Run_Vod(input);
            ASSERT_EQ(run.status, k.status);
            const Load_Case_Results_Data& r = Load_Case_Results;
            const bool shear = k.shear_capacity > 0.0;
            const std::string gap = narrow ? "    " : " ";
            Lines moments, shears;
            for (int c = 1; c <= 2; ++c) {
                const std::string head = (c == 1 ? "  1 " : "  2 ") + gap + "   1   " + gap + factor + gap;
                std::string line = head + na + gap + Field(r.Section_MaxMoment(1, c)) + gap;
                const double fraction = std::fabs(r.Section_MaxShear(1, c)) / (0.9 * k.shear_capacity);
                const std::string verdict = Centred(fraction < 1.0 ? "   Pass   " : "   FAIL   ");
                if (shear) {
                    ASSERT_EQ(fraction < 1.0, c == 2) << "Strength I fails, Service I passes";
                }
                if (narrow) {
                    moments.push_back(line + na);
                    shears.push_back(head + Field(0.9 * k.shear_capacity) + gap + Field(r.Section_MaxShear(1, c)) + gap + verdict);
                    continue;
                }
                line += na + gap + na + gap;
                if (shear) line += factor + gap + Field(0.9 * k.shear_capacity) + gap;
                line += Field(r.Section_MaxShear(1, c)) + gap;
                if (shear) line += Field(fraction) + gap + verdict + gap;
                line += Field(r.LC_Summary(c, 1)) + gap + Field(r.LC_Summary(c, 2)) + gap + k_ComboNames[c - 1] +
                        std::string(45 - std::string(k_ComboNames[c - 1]).size(), ' ');
                moments.push_back(line);
            }
            const std::string closing = !shear ? k_NothingJudged : narrow ? k_ShearJudgedBelow
                                                                          : "1 LRFD load combinations have failed.";
            Lines block = moments;
            block.insert(block.end(), {"", closing, "", k_MomentsNotJudged, ""});
            EXPECT_EQ(Lines_From(run.report, moments[0], block.size()), block);
            if (narrow && shear) {
                block = shears;
                block.insert(block.end(), {"", "1 LRFD load combinations have failed."});
                EXPECT_EQ(Lines_From(run.report, shears[0], block.size()), block);
            }
            EXPECT_EQ(std::count(run.report.begin(), run.report.end(), k_MomentsNotJudged), 1);
            EXPECT_EQ(Warning_Log.WarnCount(400), shear ? 1 : 0);
            EXPECT_TRUE(Lines_From(run.report, "The load case and pile section with the greatest level of developed moment ", 1).empty());
            EXPECT_EQ(Lines_From(run.report, "The load case and pile section with the greatest level of developed shear ", 1).empty(),
                      !shear);
            for (const Lines* file : {&run.report, &run.plot})
                for (const std::string& line : *file) EXPECT_FALSE(Shows_Unprintable_Number(line)) << line;
        }
    }
}

// A tapered elastic-plastic pipe in two sections, run without section tables, is judged in
// shear at its nodes: wide and narrow, each row shows the node of largest fraction of its
// factored capacity, the capacity linear between the section's given top and bottom ones at
// the node's depth (the top's at the head), found here by hand over the nodes in each
// section's depth range; the governing part names that node. With 30000 lb at 20 ft every
// combination passes (status 0); with 20000 lb the Strength I shear below 14 ft fails
// (-400). No file holds an infinite or undefined value or asterisks.
TEST(LRFDThroughVod, TaperedElasticPlasticShearJudgedWithoutSectionTables) {
    struct Section_End {
        double top, bottom;                 // depth from the head, in
        double shear_top, shear_bottom;     // lb
    };
    struct Case {
        const char* bottom_capacity;  // section 1's shear capacity at 20 ft, as the file gives it
        int status;
    };
    const Case cases[] = {{"30000.0", 0}, {"20000.0", -400}};
    const std::string na = Centred("    N/A   "), factor = Centred("   0.90   ");
    for (const Case& k : cases) {
        const Section_End sections[] = {{0.0, 240.0, 150000.0, std::stod(k.bottom_capacity)},
                                        {240.0, 720.0, 60000.0, 20000.0}};
        for (bool narrow : {false, true}) {
            SCOPED_TRACE(std::string(k.bottom_capacity) + (narrow ? " narrow" : " wide"));
            std::string input = Replaced(Data("lrfd/tapered_pipe_shear_us.dat"), "150000.0\n30000.0\n",
                                         "150000.0\n" + std::string(k.bottom_capacity) + "\n");
            if (narrow) input = Replaced(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
            const Vod_Run run = Run_Vod(input);
            ASSERT_EQ(run.status, k.status);
            const Load_Case_Results_Data& r = Load_Case_Results;
            const std::string gap = narrow ? "    " : " ";
            Lines moments, shears;
            int failures = 0, gov_case = 0, gov_section = 0, gov_node = 0;
            double gov_fraction = -1.0, gov_capacity = 0.0;
            for (int c = 1; c <= 2; ++c) {
                for (int s = 1; s <= 2; ++s) {
                    const Section_End& e = sections[s - 1];
                    int node = 0;
                    double fraction = -1.0, capacity = 0.0;
                    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
                        const double x = Pile_Nodes.X_Node(j);
                        if (!(j == 1 && s == 1) && !(e.top < x && x <= e.bottom)) continue;
                        const double cap =
                            0.9 * (e.shear_top + (e.shear_bottom - e.shear_top) * (x - e.top) / (e.bottom - e.top));
                        const double f = std::fabs(r.LRFD_NodeResults(c, j, 3)) / cap;
                        if (f > fraction) node = j, fraction = f, capacity = cap;
                    }
                    ASSERT_GT(node, 0);
                    if (s == 1 && c == 1) {
                        ASSERT_GT(node, 1) << "a node below the head governs";
                    }
                    if (fraction > gov_fraction)
                        gov_case = c, gov_section = s, gov_node = node, gov_fraction = fraction, gov_capacity = capacity;
                    if (fraction >= 1.0) ++failures;
                    const double shear = r.LRFD_NodeResults(c, node, 3);
                    const std::string verdict = Centred(fraction < 1.0 ? "   Pass   " : "   FAIL   ");
                    const std::string head = (s == 1 ? "  " + std::to_string(c) + " " : "    ") + gap + "   " +
                                             std::to_string(s) + "   " + gap + factor + gap;
                    std::string line = head + na + gap + Field(r.Section_MaxMoment(s, c)) + gap + na;
                    if (narrow) {
                        moments.push_back(line);
                        shears.push_back(head + Field(capacity) + gap + Field(shear) + gap + verdict);
                        continue;
                    }
                    line += gap + na + gap + factor + gap + Field(capacity) + gap + Field(shear) + gap + Field(fraction) + gap +
                            verdict + gap + Field(r.LC_Summary(c, 1)) + gap + Field(r.LC_Summary(c, 2)) + gap + k_ComboNames[c - 1] +
                            std::string(45 - std::string(k_ComboNames[c - 1]).size(), ' ');
                    moments.push_back(line);
                }
            }
            ASSERT_EQ(failures, k.status == 0 ? 0 : 1);
            const std::string closing = failures == 0 ? k_PassedInShear : "1 LRFD load combinations have failed.";
            Lines block = moments;
            block.insert(block.end(), {"", narrow ? k_ShearJudgedBelow : closing, "", k_MomentsNotJudged, ""});
            EXPECT_EQ(Lines_From(run.report, moments[0], block.size()), block);
            if (narrow) {
                block = shears;
                block.insert(block.end(), {"", closing});
                EXPECT_EQ(Lines_From(run.report, shears[0], block.size()), block);
            }
            const double shear = r.LRFD_NodeResults(gov_case, gov_node, 3);
            EXPECT_EQ(Lines_From(run.report, "The load case and pile section with the greatest level of developed shear ", 10),
                      (Lines{"The load case and pile section with the greatest level of developed shear ", "capacity:", "",
                             "LRFD Load Case No.                    = " + std::to_string(gov_case),
                             "Pile Section No.                      = " + std::to_string(gov_section) +
                                 "  (Note this section is tapered)",
                             "Node Number of Maximum Shear Force    = " + std::to_string(gov_node),
                             "Depth of Maximum Developed Shear      = " + Fixed(Pile_Nodes.X_Node(gov_node) / 12.0, 2) + " ft",
                             "Maximum Developed Shear Force         = " + Fixed(shear, 2) + " lbs",
                             "Factored Shear Capacity at Node       = " + Fixed(gov_capacity, 2) + " lbs",
                             "Fraction of Allowable Shear Capacity  = " + Fixed(gov_fraction, 4)}));
            EXPECT_EQ(Warning_Log.WarnCount(400), failures == 0 ? 0 : 1);
            for (const Lines* file : {&run.report, &run.plot})
                for (const std::string& line : *file) EXPECT_FALSE(Shows_Unprintable_Number(line)) << line;
        }
    }
}

}  // namespace
}  // namespace quarn_test
