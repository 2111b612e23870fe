// Whole runs of an elastic pile in an elastic subgrade (beta L = 10, the same problem in
// US and SI units) that ask for the pile-head stiffness, pushover, buckling and pile-length
// study: each report block against its exact texts, its values against the closed forms
// of a beam on an elastic foundation, the SI values against the US ones, and the plot
// records; then the errors and warnings of the analyses.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "support/elastic_pile.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

std::string Data(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/optional/" + name); }

// The problem of the data files in the units of each run.
struct Run_Units {
    const char* file;
    bool us;
    double length, force;  // metres per inch and kN per lb, or 1
    double k, ei;          // Es per unit length (k b) and bending stiffness
    double Beta() const { return std::pow(k / (4.0 * ei), 0.25); }
};

constexpr double k_MPerIn = 0.0254, k_KNPerLb = 4.4482216152605e-3;
const double k_EI_US = 4.0e6 * 16286.0163162;
const Run_Units k_Runs[] = {
    {"elastic_pile_us.dat", true, 1.0, 1.0, 2400.0, k_EI_US},
    {"elastic_pile_si.dat", false, k_MPerIn, k_KNPerLb, 2400.0 * k_KNPerLb / (k_MPerIn * k_MPerIn),
     k_EI_US * k_KNPerLb * k_MPerIn * k_MPerIn},
};

// The numbers of a report row or plot record, read from the left.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> out;
    const char* p = line.c_str();
    while (*p) {
        char* end = nullptr;
        const double x = std::strtod(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        out.push_back(x);
        p = end;
    }
    return out;
}

// Plot records whose label (from column 105) begins with tag.
Lines Records(const Lines& plot, const std::string& tag) {
    Lines out;
    for (const std::string& line : plot)
        if (line.size() > 104 && line.compare(104, tag.size(), tag) == 0) out.push_back(line);
    return out;
}

std::string Label(const std::string& numbers, const std::string& label) {
    return numbers + std::string(104 - numbers.size(), ' ') + label;
}

// Edits of the US file: one line replaced.
std::string Us_With(const std::string& from, const std::string& to) {
    return Replaced(Data("elastic_pile_us.dat"), from, to);
}

Lines Slice(const Lines& block, std::size_t from, std::size_t count) {
    return {block.begin() + static_cast<long>(from), block.begin() + static_cast<long>(from + count)};
}

TEST(OptionalAnalysesThroughVod, StiffnessReportMatchesTheClosedForm) {
    std::vector<double> k22_per_run;
    for (const Run_Units& u : k_Runs) {
        SCOPED_TRACE(u.file);
        const Vod_Run run = Run_Vod(Data(u.file));
        ASSERT_EQ(run.status, 0);
        const Lines block = Lines_From(run.report, "                   Computed Pile-head Stiffness Matrix Values", 32);
        ASSERT_EQ(block.size(), 32u);
        const Lines texts = {
            "                   Computed Pile-head Stiffness Matrix Values",
            "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head",
            std::string(80, '-'), "",
            "Computations are based on input pile-head deflection and rotation values.", "", "",
            "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
            "and rotation (Type 5) pile-head condition. ", "",
            "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)", "",
            "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
            "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
            u.us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                 : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
            "  -----------  -----------  -----------  -----------  -----------  -----------"};
        Expect_Same_Lines(Slice(block, 0, 16), texts);
        const Lines second = {
            "", "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
            "and rotation (Type 5) pile-head condition. ", "",
            "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)", "",
            "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
            u.us ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
                 : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
            u.us ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
                 : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
            "  -----------  -----------  -----------  -----------  -----------  -----------"};
        Expect_Same_Lines(Slice(block, 19, 10), second);
        const double b = u.Beta(), k22 = u.k / b, k32 = u.k / (2 * b * b), k33 = u.k / (2 * b * b * b);
        for (int j = 1; j <= 3; ++j) {
            const std::vector<double> first = Numbers(block[15 + j]), turned = Numbers(block[28 + j]);
            ASSERT_EQ(first.size(), 6u);
            ASSERT_EQ(turned.size(), 6u);
            EXPECT_NEAR(first[0], 0.1 * j * u.length, 1e-6 * u.length);
            EXPECT_NEAR(first[4], k22, 0.01 * k22);
            EXPECT_NEAR(first[5], k32, 0.01 * k32);
            EXPECT_NEAR(turned[1], 0.002 * j / 3.0, 1e-6);
            EXPECT_NEAR(turned[4], k32, 0.01 * k32);
            EXPECT_NEAR(turned[5], k33, 0.01 * k33);
        }
        k22_per_run.push_back(Numbers(block[16])[4]);
        EXPECT_NE(std::find(run.plot.begin(), run.plot.end(),
                            Label("    3", "Line 14: Number of stiffness matrix K-values computed")),
                  run.plot.end());
        int records = 0;
        for (const std::string& line : run.plot) {
            if (line.find("  Line 15: V, M, K22, K23, K32, K33, ytop, theta") != 120) continue;
            const std::vector<double> v = Numbers(line.substr(0, 8 * 15));
            EXPECT_NEAR(v[2], k22, 0.01 * k22);
            EXPECT_NEAR(v[5], k33, 0.01 * k33);
            // All eight: record j pairs pushed step j (y = 0.1 j in) with turned step 3 + j
            // (rotation 0.002 j / 3): V = K22 y, M = K33 rot, and K23 = K32 = k / (2 beta^2).
            const double y = 0.1 * (records + 1) * u.length, rot = 0.002 * (records + 1) / 3.0;
            const double expected[8] = {k22 * y, k33 * rot, k22, k32, k32, k33, y, rot};
            ASSERT_EQ(v.size(), 8u);
            for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], expected[i], 0.01 * expected[i]) << i;
            EXPECT_EQ(line.substr(8 * 15), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
            ++records;
        }
        EXPECT_EQ(records, 3);
    }
    EXPECT_NEAR(k22_per_run[1], k22_per_run[0] * k_KNPerLb / k_MPerIn, 2e-5 * k22_per_run[1]);
}

TEST(OptionalAnalysesThroughVod, PushoverReportMatchesTheClosedForm) {
    for (const Run_Units& u : k_Runs) {
        SCOPED_TRACE(u.file);
        const Vod_Run run = Run_Vod(Data(u.file));
        ASSERT_EQ(run.status, 0);
        const Lines block = Lines_From(run.report, "                          Results of Push-over Analysis", 23);
        ASSERT_EQ(block.size(), 23u);
        const Lines texts = {
            "                          Results of Push-over Analysis", std::string(80, '-'), "",
            "Computation Methods Used for Push-over Analyses:",
            " - Computations use both free-head and fixed-head conditions",
            " - Computations use an arithmetic distribution of pile-head deflections", "",
            Row("Number of push-over steps", "           3"), "", "", "", "", "",
            "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to ",
            "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear",
            u.us ? " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet   "
                 : " Number   Condition   meters       kN     kN-m (abs)  kN (abs)    meters     meters  ",
            "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------"};
        Lines shown = Slice(block, 0, 17);
        for (int i = 8; i <= 10; ++i) shown[i] = "";  // the three control values, checked below
        Expect_Same_Lines(shown, texts);
        EXPECT_EQ(block[8].substr(0, 57), Row("Minimum pushover deflection", ""));
        EXPECT_NEAR(Numbers(block[8])[0], 0.1 * u.length, 1e-6 * u.length);
        EXPECT_EQ(block[8], Row("Minimum pushover deflection", u.us ? "    0.100000 in" : "    0.002540 m"));
        EXPECT_EQ(block[9], Row("Maximum pushover deflection", u.us ? "    0.300000 in" : "    0.007620 m"));
        EXPECT_EQ(block[10], Row("Axial thrust force for pushover analysis", u.us ? "      0.0000 lbs" : "      0.0000 kN"));
        const double free_k = u.k / (2 * u.Beta()), fixed_k = u.k / u.Beta();
        for (int i = 1; i <= 6; ++i) {
            const std::string& row = block[16 + i];
            EXPECT_EQ(row.substr(9, 10), i <= 3 ? " Free-head" : "Fixed-head");
            const std::vector<double> v = Numbers(row);
            ASSERT_EQ(v.size(), 7u) << row;
            EXPECT_EQ(v[0], i);
            const double y = 0.1 * ((i - 1) % 3 + 1) * u.length;
            EXPECT_NEAR(v[1], y, 1e-6 * u.length);
            const double expected = (i <= 3 ? free_k : fixed_k) * y;
            EXPECT_NEAR(v[2], expected, 0.01 * expected);
        }
        EXPECT_EQ(Records(run.plot, "Line 16:").front().substr(0, 15), "    3    3    2");
        EXPECT_EQ(Records(run.plot, "Line 16:").front(),
                  Label("    3    3    2", "Line 16: # free-head pushover steps computed, # fixed-head pushover steps "
                                           "computed, pushover BC type"));
        const Lines line17 = Records(run.plot, "Line 17:");
        ASSERT_EQ(line17.size(), 6u);
        EXPECT_EQ(line17[5].substr(0, 10), "    6    5");
        // Each record against the infinite beam pushed y at the head: free head H = k y / (2
        // beta) and Mmax = H e^(-pi/4) sin(pi/4) / beta at beta x = pi/4; fixed head H = k y /
        // beta and Mmax = H / (2 beta) at the head; the largest shear is H at the head. Depths
        // in the table's units (feet in US runs) and within a node spacing.
        const std::string label =
            u.us ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                 : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)";
        const double b = u.Beta(), depth_unit = u.us ? 12.0 : 1.0, spacing = 10.2 * u.length / depth_unit;
        const double pi = std::acos(-1.0);
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(line17[i - 1]);
            const bool free = i <= 3;
            const std::vector<double> v = Numbers(line17[i - 1].substr(0, 104));
            ASSERT_EQ(v.size(), 8u);
            EXPECT_EQ(line17[i - 1].substr(104), label);
            EXPECT_EQ(v[0], i);
            EXPECT_EQ(v[1], free ? 4.0 : 5.0);
            const double y = 0.1 * ((i - 1) % 3 + 1) * u.length;
            const double h = (free ? free_k : fixed_k) * y;
            const double m_max = free ? h * std::exp(-pi / 4.0) * std::sin(pi / 4.0) / b : h / (2.0 * b);
            EXPECT_NEAR(v[2], y, 1e-6 * u.length);
            EXPECT_NEAR(v[3], h, 0.01 * h);
            EXPECT_NEAR(v[4], m_max, 0.01 * m_max);
            EXPECT_NEAR(v[5], h, 0.01 * h);
            EXPECT_NEAR(v[6], free ? pi / (4.0 * b) / depth_unit : 0.0, spacing);
            EXPECT_EQ(v[7], 0.0);
            const std::vector<double> row = Numbers(block[16 + i]);  // the table shows about five digits
            for (int k = 2; k <= 7; ++k) EXPECT_NEAR(v[k], row[k - 1], 1e-4 * std::fabs(row[k - 1]) + 5e-6) << k;
        }
    }
}

// The narrow report drops the two depth columns and puts four blanks between the others.
TEST(OptionalAnalysesThroughVod, NarrowPushoverTableHasSixColumns) {
    const Vod_Run run = Run_Vod(Us_With("PrintNarrowReport NO", "PrintNarrowReport YES"));
    ASSERT_EQ(run.status, 0);
    const Lines header = Lines_From(run.report, "Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear", 5);
    const Lines expected = {
        "Pushover     Pile-head     Pile-head     Pile-head    Max Moment     Max Shear",
        "  Point       Fixity      Deflection       Shear        in Pile       in Pile ",
        " Number      Condition      inches          lbs       in-lb(abs)     lbs (abs)",
        "--------    ----------    ----------    ----------    ----------    ----------"};
    ASSERT_EQ(header.size(), 5u);
    Expect_Same_Lines(Slice(header, 0, 4), expected);
    EXPECT_EQ(header[4].substr(0, 26), "    1        Free-head    ");
}

TEST(OptionalAnalysesThroughVod, BucklingReportFitsTheFreeHeadCapacity) {
    for (const Run_Units& u : k_Runs) {
        SCOPED_TRACE(u.file);
        const Vod_Run run = Run_Vod(Data(u.file));
        ASSERT_EQ(run.status, 0);
        const Lines block = Lines_From(run.report, "                        Results of Pile Buckling Analysis", 34);
        ASSERT_EQ(block.size(), 34u);
        const std::string force = u.us ? "lbs" : "kN", moment = u.us ? "in-lbs" : "m-kN";
        EXPECT_EQ(block[3].substr(0, 57), "Maximum Compression Loading for Pile Buckling Analysis = ");
        EXPECT_EQ(block[3], u.us ? "Maximum Compression Loading for Pile Buckling Analysis =     6000000. lbs"
                                 : "Maximum Compression Loading for Pile Buckling Analysis =       26689. kN");
        const Lines head = {"Pile-head Condition 0, Shear Force and Moment", ""};
        Expect_Same_Lines(Slice(block, 5, 2), head);
        EXPECT_EQ(block[7], u.us ? "Shear      =          10000. lbs" : "Shear      =             44. kN");
        EXPECT_EQ(block[8], "Moment     =              0. " + moment);
        const Lines table = {
            "   Trial          Axial        Pile Head        Maximum        Maximum  ",
            "   Thrust         Thrust       Deflection       Moment          Shear   ",
            u.us ? "   Number           lbs          inches         in-lbs           lbs    "
                 : "   Number           kN           meters          kN-m            kN     ",
            "------------   ------------   ------------   ------------   ------------"};
        Expect_Same_Lines(Slice(block, 11, 4), table);
        const double p_max = 6.0e6 * u.force;
        EXPECT_NEAR(Numbers(block[3])[0], p_max, 1.0);
        for (int i = 1; i <= 6; ++i) {
            const std::vector<double> v = Numbers(block[14 + i]);
            ASSERT_EQ(v.size(), 5u);
            EXPECT_NEAR(v[1], (i - 1) * p_max / 5.0, 1.0);  // thrusts printed to the unit
        }
        EXPECT_EQ(block[23], "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
        EXPECT_EQ(block[25].substr(0, 57), "Pile buckling capacity estimated from hyperbolic curve = ");
        const double critical = std::sqrt(u.k * u.ei);
        EXPECT_NEAR(Numbers(block[25])[0], critical, 0.03 * critical);
        EXPECT_EQ(block[26], Row("Maximum axial thrust from analysis", block[26].substr(57)));
        EXPECT_EQ(block[26].substr(block[26].size() - force.size() - 1), " " + force);
        EXPECT_NEAR(Numbers(block[26])[0], p_max, 1.0);  // the last trial's thrust
        EXPECT_EQ(block[26], Row("Maximum axial thrust from analysis", u.us ? "    6000000. lbs" : "      26689. kN"));
        // The last trial reaches the largest thrust exactly, so both notes stand in both units.
        const Lines notes = {"",
                             "Axial Buckling capacity is limited by the axial structural capacity of the ",
                             "pile.",
                             "",
                             "",
                             "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                             "buckling analysis."};
        Expect_Same_Lines(Slice(block, 27, 7), notes);
        const Lines line17a = Records(run.plot, "Line 17a:");
        ASSERT_EQ(line17a.size(), 1u);
        const std::vector<double> fit = Numbers(line17a[0]);
        EXPECT_EQ(fit[0], 6.0);
        EXPECT_NEAR(fit[1], p_max, 1e-6 * p_max);  // the fit lies beyond the largest thrust
        EXPECT_EQ(Records(run.plot, "Line 18:").size(), 6u);
        EXPECT_EQ(line17a[0], Label((u.us ? "    6  6.0000000E+06" : "    6  2.6689330E+04") + line17a[0].substr(20, 30),
                                    "Line 17a: Num. Buckling points, Buckling capacity (" + force + "), a slope, b intercept"));
        // One record per trial: its thrust (i - 1) Pmax / 5, and the row's deflection, moment
        // and shear.
        const Lines line18 = Records(run.plot, "Line 18:");
        const std::string label18 = u.us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                         : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)";
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(line18[i - 1]);
            EXPECT_EQ(line18[i - 1].substr(104), label18);
            const std::vector<double> v = Numbers(line18[i - 1].substr(0, 104)), row = Numbers(block[14 + i]);
            ASSERT_EQ(v.size(), 4u);
            EXPECT_NEAR(v[0], (i - 1) * p_max / 5.0, 1e-6 * p_max);
            for (int k = 1; k <= 3; ++k)  // the table's deflections have six decimals
                EXPECT_NEAR(v[k], row[k + 1], std::max(1e-4 * std::fabs(row[k + 1]), 5e-7)) << k;
        }
    }
}

TEST(OptionalAnalysesThroughVod, PileLengthStudyFollowsTheFiniteBeam) {
    for (const Run_Units& u : k_Runs) {
        SCOPED_TRACE(u.file);
        const Vod_Run run = Run_Vod(Data(u.file));
        ASSERT_EQ(run.status, 0);
        const Lines block = Lines_From(run.report, "            Pile-head Deflection vs. Pile Length for Load Case 1", 33);
        ASSERT_EQ(block.size(), 33u);
        const Lines head = {
            "            Pile-head Deflection vs. Pile Length for Load Case 1", std::string(80, '-'), "",
            "Boundary Condition Type 1, Shear and Moment", "",
            u.us ? "Shear      =          10000. lbs" : "Shear      =             44. kN",
            u.us ? "Moment     =              0. in-lbs" : "Moment     =              0. m-kN",
            u.us ? "Axial Load =              0. lbs" : "Axial Load =              0. kN", "", ""};
        Expect_Same_Lines(Slice(block, 0, 10), head);
        const Lines table = {
            "    Pile       Pile Head       Maximum       Maximum",
            "   Length      Deflection      Moment         Shear ",
            u.us ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ",
            "------------  ------------  ------------  ------------"};
        Expect_Same_Lines(Slice(block, 10, 4), table);
        const double h = 10000.0 * u.force, full = 1020.0 * u.length;
        const Lines line12 = Records(run.plot, "Line 12:");
        ASSERT_EQ(line12.size(), 19u);
        for (int i = 1; i <= 19; ++i) {
            const double length = (1.0 - 0.05 * (i - 1)) * full;
            const std::vector<double> row = Numbers(block[13 + i]);
            EXPECT_NEAR(row[0], u.us ? length / 12.0 : length, 1e-5 * full);
            const double y0 = Free_Beam_Head_Deflection(u.Beta(), u.k, h, length);
            EXPECT_NEAR(row[1], y0, 0.01 * y0) << block[13 + i];
            EXPECT_NEAR(Numbers(line12[i - 1])[0], length, 1e-6 * full);
        }
        EXPECT_EQ(Records(run.plot, "Line 11a:").front(),
                  Label("   19", "Line 11a: Num. points on Ytop vs. pile length curve for load case 1"));
    }
}

// A drilled shaft whose nominal axial capacity lies below the largest buckling thrust: the
// thrusts are capped at the capacity with warning -356, and the largest moment of the
// trials is compared with the nominal moment capacity in one unit. Its one load case has no
// thrust, so the trials above it take the table of zero thrust, which a note says.
TEST(OptionalAnalysesThroughVod, BucklingThrustCappedAtTheComputedAxialCapacity) {
    const Vod_Run run = Run_Vod(Data("shaft_buckling_us.dat"));
    EXPECT_EQ(run.status, -356);
    const Lines warning = {"WARNING:  The maximum compression loading specified for the pile buckling ",
                           "          analysis exceeds the structural capacity of the pile. The maximum ",
                           "          compression loading has been reduced to the axial compression ",
                           "          capacity of the pile.", ""};
    Expect_Same_Lines(Lines_From(run.report, warning[0], 5), warning);
    const Lines capacity = Lines_From(run.report, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     3997.346 kips    ", 1);
    ASSERT_EQ(capacity.size(), 1u);
    const Lines block = Lines_From(run.report, "                        Results of Pile Buckling Analysis", 25);
    ASSERT_EQ(block.size(), 25u);
    EXPECT_EQ(block[3], "Maximum Compression Loading for Pile Buckling Analysis =     3997346. lbs");
    Expect_Same_Lines(Lines(block.begin() + 18, block.begin() + 22),
                      {"", "Note: Buckling trials exceed the largest axial thrust of the moment-curvature",
                       "tables of pile section 1, 0.0 lbs.",
                       "Beyond that thrust the section takes the bending stiffness of its largest table."});
    const Lines mn = Lines_From(run.report, " ----         ----------------     ------------------     ------------", 2);
    ASSERT_EQ(mn.size(), 2u);
    const double nominal = Numbers(mn[1])[2] * 1000.0;  // in-kip to in-lb
    double largest = 0.0;
    for (int i = 1; i <= 3; ++i) largest = std::max(largest, std::fabs(Numbers(block[14 + i])[3]));
    EXPECT_EQ(block[23], "Maximum moment is  12.30% of the plastic moment capacity of pile section 1");
    EXPECT_NEAR(Numbers(block[23])[0], 100.0 * largest / nominal, 0.006);
}

// A 36 in drilled shaft standing 30 ft in a river, under a 10 kip head shear. Each buckling
// trial takes the section's stiffness from the tables of the load cases' thrusts, and beyond
// the largest of them from the largest table: the report says so once, naming the section and
// that thrust, whenever a trial it ran lies beyond it. With its one load case at zero thrust
// every trial is beyond (the cracked shaft stops at 400 kips); with load cases up to 1500 kips
// the trials reach 1700 kips, and the trial at 1500 kips itself is not beyond. The block
// then compares the largest moment of the trials with the plastic moment.
TEST(OptionalAnalysesThroughVod, BucklingTrialsBeyondTheTablesAreNoted) {
    const std::string tables = Data("river_shaft_tables_us.dat");
    const struct {
        const char* name;
        std::string input;
        const char* last_row;  // the last row of the trial table
        const char* largest;   // the thrust the note names; nullptr: no note
        const char* moment;    // the line of the largest moment
    } k_Cases[] = {
        {"one load case at zero thrust", Data("river_shaft_us.dat"),
         "       5            400000.       9.629221       7515538.        -58044.", "0.0 lbs",
         "Maximum moment is  76.75% of the plastic moment capacity of pile section 1"},
        {"load cases up to 1500 kips", tables,
         "      18           1700000.       4.042740      10251857.        -64267.", "1500000.0 lbs",
         "Maximum moment is 104.70% of the plastic moment capacity of pile section 1"},
        {"trials up to 1500 kips", Replaced(Replaced(tables, "\n21\n10000.0\n", "\n16\n10000.0\n"), "\n2000000.0\n", "\n1500000.0\n"),
         "      16           1500000.       2.973912       8010630.        -50039.", nullptr,
         "Maximum moment is  81.81% of the plastic moment capacity of pile section 1"},
    };
    const std::string first = "Note: Buckling trials exceed the largest axial thrust of the moment-curvature";
    for (const auto& c : k_Cases) {
        SCOPED_TRACE(c.name);
        const Vod_Run run = Run_Vod(c.input);
        EXPECT_EQ(run.status, 0);
        Lines expected = {c.last_row, ""};
        if (c.largest == nullptr) {
            EXPECT_EQ(Lines_From(run.report, first, 1), Lines{});
        } else {
            EXPECT_EQ(std::count(run.report.begin(), run.report.end(), first), 1);
            expected.insert(expected.end(),
                            {first, "tables of pile section 1, " + std::string(c.largest) + ".",
                             "Beyond that thrust the section takes the bending stiffness of its largest table.", ""});
        }
        expected.push_back(c.moment);
        Expect_Same_Lines(Lines_From(run.report, c.last_row, expected.size()), expected);
    }
}

// Under LRFD the trials read section tables made for the factored thrusts only, and the head
// deflection of this stiff shaft grows ever slower with the thrust: the fit's slope is
// negative and bounds no thrust, so the capacity is the largest thrust, not a negative one.
TEST(OptionalAnalysesThroughVod, NegativeFitSlopeTakesTheLargestThrustAsCapacity) {
    const Vod_Run run = Run_Vod(Data("lrfd_shaft_buckling_si.dat"));
    const Lines block = Lines_From(run.report, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]", 8);
    ASSERT_EQ(block.size(), 8u);
    const Lines fit = {"Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]",
                       "",
                       "Pile buckling capacity estimated from hyperbolic curve =      -16350. kN",
                       "Maximum axial thrust from analysis                     =       20000. kN",
                       "",
                       "Axial Buckling capacity is limited by the axial structural capacity of the ",
                       "pile.",
                       ""};
    Expect_Same_Lines(block, fit);
    // the note gives the largest factored thrust as the load cases' headings give a thrust
    const Lines note = {"Note: Buckling trials exceed the largest axial thrust of the moment-curvature",
                        "tables of pile section 1, 2542.105 kN.",
                        "Beyond that thrust the section takes the bending stiffness of its largest table.", ""};
    Expect_Same_Lines(Lines_From(run.report, note.front(), note.size()), note);
    const Lines line17a = Records(run.plot, "Line 17a:");
    ASSERT_EQ(line17a.size(), 1u);
    EXPECT_EQ(line17a[0].substr(0, 20), "    6  2.0000000E+04");
    EXPECT_LT(Numbers(line17a[0])[2], 0.0);  // the slope a
}

// The trial that ends the buckling trials without reaching the buckling load is named after
// the peak-thrust note, with its thrust in the report's decimal mark and what ended it, and
// the peak thrust is named as the fit's line writes it: a tapered pile whose trial 18 cycles at a head deflection of 0.4 mm (its load case stands at
// 60000 kN), and the same pile with a deflection limit of 0.4 mm, which its trial 13 reaches.
// The river shaft's last trial also ends at the deflection limit, but its passes put the pile
// past its buckling load: the trials ended by buckling, and no trial is named.
TEST(OptionalAnalysesThroughVod, BucklingTrialEndingWithoutBucklingIsNamed) {
    const std::string tapered = Data("tapered_pile_buckling_trial_cycles_si.dat");
    const struct {
        const char* name;
        std::string input;
        int decimal_style;
        const char* peak;  // the fit's line of the peak thrust, before the peak-thrust note
        Lines after_note;  // the lines after the peak-thrust note and its blank line
    } k_Cases[] = {
        {"trial 18 cycles", tapered, 1,
         "Maximum axial thrust from analysis                     =       11200. kN",
         {"Trial 18, at an axial thrust of 11900.000 kN, ended the trials without",
          "reaching the buckling load: it did not converge within the iteration limit.",
          "The peak thrust of 11200. kN is the last thrust solved, not a buckling load.", "",
          "Fitting parameter a (slope)                            =    0.0000139 kN"}},
        {"trial 13 at the deflection limit",
         Replaced(tapered, "ComputePileBuckling YES\n", "ComputePileBuckling YES\nMaxDeflectionLimit\n0.0004\n"), 2,
         "Maximum axial thrust from analysis                     =        7700, kN",
         {"Trial 13, at an axial thrust of 8400,000 kN, ended the trials without",
          "reaching the buckling load: its head deflection reached the deflection limit.",
          "The peak thrust of 7700, kN is the last thrust solved, not a buckling load.", "",
          "Fitting parameter a (slope)                            =    0,0000139 kN"}},
        {"river shaft past its buckling load", Data("river_shaft_us.dat"), 1,
         "Maximum axial thrust from analysis                     =      400000. lbs",
         {"Fitting parameter a (slope)                            =   1.4672E-06 lbs"}},
    };
    for (const auto& c : k_Cases) {
        SCOPED_TRACE(c.name);
        const Vod_Run run = Run_Vod(c.input, c.decimal_style);
        Lines expected = {c.peak, "",
                          "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                          "buckling analysis.", ""};
        expected.insert(expected.end(), c.after_note.begin(), c.after_note.end());
        Expect_Same_Lines(Lines_From(run.report, expected.front(), expected.size()), expected);
    }
}

// A buckling trial refused before its first pass, its head moment given beyond the capacity of
// the head's section under the trial's thrust, is named with that moment and capacity where the
// trial would stand: the rectangle given twice its capacity at its first trial, under no
// thrust, before runtime error 47 (whose block says only that no trial was successful); and the
// rectangle whose capacity falls below its head moment of 215 kN-m under the 3000 kN of its
// third trial, after the table of the two trials solved (here with a decimal comma), the trial
// also named as the one that ended the trials.
TEST(OptionalAnalysesThroughVod, BucklingTrialRefusedOnItsGivenHeadMomentIsNamed) {
    const struct {
        const char* file;
        int decimal_style;
        int status;
        std::vector<Lines> blocks;
    } k_Cases[] = {
        {"rectangle_buckling_head_moment_twice_capacity_si.dat", 1, 247,
         {{"Moment     =            506. m-kN", "",
           "Trial 1, at an axial thrust of 0.000 kN, was not solved: under that thrust",
           "the moment given at the head is larger than the moment capacity of its section.",
           "The bending moment given at the head is   5.0582E+02 kN-m",
           "The moment capacity of its section is     2.5291E+02 kN-m", "", "", "**** Runtime Error No. 47 ****"}}},
        {"rectangle_buckling_trial_beyond_capacity_si.dat", 2, 0,
         {{"       2              1500,       0,012417     215,000000    -144,966827", "",
           "Trial 3, at an axial thrust of 3000,000 kN, was not solved: under that thrust",
           "the moment given at the head is larger than the moment capacity of its section.",
           "The bending moment given at the head is   2,1500E+02 kN-m",
           "The moment capacity of its section is     2,0018E+02 kN-m", "",
           "Maximum moment is  85,01% of the plastic moment capacity of pile section 1"},
          {"Trial 3, at an axial thrust of 3000,000 kN, ended the trials without",
           "reaching the buckling load: its head moment is above its section's capacity.",
           "The peak thrust of 1500, kN is the last thrust solved, not a buckling load."}}},
    };
    for (const auto& c : k_Cases) {
        SCOPED_TRACE(c.file);
        const Vod_Run run = Run_Vod(Data(c.file), c.decimal_style);
        EXPECT_EQ(run.status, c.status);
        for (const Lines& block : c.blocks) Expect_Same_Lines(Lines_From(run.report, block.front(), block.size()), block);
    }
}

// Method 0 pushes the head to the shear and turns it to the moment that load case 1
// computed: here a fixed head given a deflection, whose raw values are no shear or moment.
TEST(OptionalAnalysesThroughVod, StiffnessFromLoadsTakesTheComputedHeadShearAndMoment) {
    const std::string input =
        Us_With("FOUNDATION STIFFNESS\n2\n3\n1\n0.3\n0.002\n", "FOUNDATION STIFFNESS\n0\n3\n1\n");
    const Vod_Run run = Run_Vod(Replaced(input, "1 1 10000.0 0.0 0.0 0", "1 5 0.1 0.0 0.0 1"));
    ASSERT_EQ(run.status, 0);
    const Lines block = Lines_From(run.report, "                   Computed Pile-head Stiffness Matrix Values", 32);
    ASSERT_EQ(block.size(), 32u);
    EXPECT_EQ(block[4], "Computations are based on the pile-head loads defined in Load Case 1");
    const double head_shear = Numbers(Records(run.plot, "Line 13:").front())[0];
    EXPECT_NEAR(Numbers(block[18])[2], std::fabs(head_shear), 1e-4 * std::fabs(head_shear));
    const Run_Units& u = k_Runs[0];
    const double head_moment = 0.1 * u.k / (2.0 * u.Beta() * u.Beta());
    EXPECT_NEAR(Numbers(block[31])[3], head_moment, 0.01 * head_moment);
}

TEST(OptionalAnalysesThroughVod, ControlCodeOutOfRangeIsInputError93) {
    const Vod_Run run = Run_Vod(Us_With("PILE PUSHOVER ANALYSIS DATA\n2\n", "PILE PUSHOVER ANALYSIS DATA\n3\n"));
    EXPECT_EQ(run.status, 193);
    const Lines block = Lines_From(run.report, "**** Input Data Error No. 93 ****", 4);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[2], "Problem:  The pushover pile-head fixity code = 3 is not one of 0 to 2.");
}

// A deflection limit above the load case's head deflection (0.081 in) and below that of
// every buckling trial, whose head shear is ten times the case's: the case, its pile-length
// study and the stiffness and pushover steps are solved, but no buckling trial is accepted.
TEST(OptionalAnalysesThroughVod, NoAcceptedBucklingTrialGivesNoPointAndRuntimeError47) {
    const Vod_Run run = Run_Vod(Replaced(Us_With("MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.5\n"),
                                         "6\n10000.0\n0.0\n0.0\n0.0\n6000000.0", "6\n100000.0\n0.0\n0.0\n0.0\n6000000.0"));
    EXPECT_EQ(run.status, 247);
    EXPECT_TRUE(Records(run.plot, "Line 11b:").empty());  // the length study has its points
    const Lines block = Lines_From(run.report, "**** Runtime Error No. 47 ****", 8);
    const Lines expected = {"**** Runtime Error No. 47 ****", "",
                            "Problem: No computations for pile buckling were successful.",
                            "         This may be due to either no pile-head loading being specified or ",
                            "         by a pile-head loading that is too high to obtain ",
                            "         a solution.",
                            "Solution: Please revise the input data for control of pile buckling analyses.", ""};
    Expect_Same_Lines(block, expected);
    EXPECT_EQ(run.plot.back(), Label("    0  0.0000000E+00  0.0000000E+00",
                                     "Line 18: Number of buckling points computed, Vtop, Mtop"));
    EXPECT_NE(std::find(run.report.begin(), run.report.end(), "The analysis ended due to runtime error No. 47."),
              run.report.end());
}

// A deflection limit below the load case's head deflection stops the case itself, though it
// converges: no optional analysis runs.
TEST(OptionalAnalysesThroughVod, CaseConvergedBeyondTheLimitStopsBeforeTheOptionalAnalyses) {
    const Vod_Run run = Run_Vod(Us_With("MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.05\n"));
    EXPECT_EQ(run.status, 209);
    EXPECT_EQ(Records(run.plot, "Line 11b:").size(), 0u);
    EXPECT_EQ(Records(run.plot, "Line 18:").size(), 0u);
}

// A given rotation of 0 refuses the stiffness analysis with warning -358 and a report line.
TEST(OptionalAnalysesThroughVod, ZeroRotationRefusesTheStiffnessMatrix) {
    const Vod_Run run = Run_Vod(Us_With("0.3\n0.002\n", "0.3\n0.0\n"));
    EXPECT_EQ(run.status, -358);
    const Lines block = Lines_From(run.report, "Computations are based on input pile-head deflection and rotation values.", 8);
    const Lines expected = {"Computations are based on input pile-head deflection and rotation values.", "", "",
                            "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
                            "and rotation (Type 5) pile-head condition. ", "",
                            "Pile-head stiffness values were not computed because the maximum pile-head",
                            "deflection or rotation of the stiffness analysis is zero."};
    Expect_Same_Lines(block, expected);
    EXPECT_EQ(Records(run.plot, "Line 14:").front(), Label("    0", "Line 14: Number of stiffness matrix K-values computed"));
    EXPECT_EQ(Records(run.plot, "Line 15:").size(), 0u);
}

// A distributed load over the top 10 ft and a pile-length study on the last load case: the
// study's trials re-mesh shorter piles, yet the stiffness and pushover steps that follow
// must meet the load where the case put it, as in the same run without the study.
TEST(OptionalAnalysesThroughVod, PileLengthStudyLeavesTheLoadsOfTheLaterAnalyses) {
    auto run_with_study_code = [](const std::string& code) {
        const std::string input = Us_With("UseDistributedLoading NO", "UseDistributedLoading ONE");
        return Run_Vod(Replaced(input, "1 1 10000.0 0.0 0.0 0\n",
                                "1 1 10000.0 0.0 0.0 " + code + "\n2\n1 0.0 100.0\n2 10.0 0.0\n"));
    };
    const Vod_Run with_study = run_with_study_code("0"), without = run_with_study_code("1");
    ASSERT_EQ(with_study.status, 0);
    ASSERT_EQ(without.status, 0);
    ASSERT_EQ(Records(with_study.plot, "Line 11a:").size(), 1u);
    for (const char* first : {"                   Computed Pile-head Stiffness Matrix Values",
                              "                          Results of Push-over Analysis"}) {
        SCOPED_TRACE(first);
        const Lines expected = Lines_From(without.report, first, 30);
        ASSERT_EQ(expected.size(), 30u);
        Expect_Same_Lines(Lines_From(with_study.report, first, 30), expected);
    }
    auto records_of = [](const Lines& plot, const std::string& tag) {  // Line 15's label follows its numbers
        Lines out;
        for (const std::string& line : plot)
            if (line.find(tag) != std::string::npos) out.push_back(line);
        return out;
    };
    const std::pair<const char*, std::size_t> kinds[] = {{"Line 15:", 3}, {"Line 17:", 6}};
    for (const auto& [tag, count] : kinds) {
        SCOPED_TRACE(tag);
        const Lines records = records_of(without.plot, tag);
        ASSERT_EQ(records.size(), count);
        Expect_Same_Lines(records_of(with_study.plot, tag), records);
    }
}

// Two elastic-plastic sections, the lower one of a small plastic moment: the trial piles of
// half the length and less lie wholly in the upper section, whose plastic moment is never
// reached, so their rows are those of the same pile whose lower section never yields.
TEST(OptionalAnalysesThroughVod, PileLengthStudyTakesThePlasticMomentsAtTheTrialNodes) {
    const std::string stiff = Replaced(Data("plastic_sections_us.dat"), "1.0e5\n1.0e5\n", "1.0e12\n1.0e12\n");
    const Vod_Run plastic = Run_Vod(Data("plastic_sections_us.dat")), elastic = Run_Vod(stiff);
    ASSERT_EQ(plastic.status, 0);
    ASSERT_EQ(elastic.status, 0);
    const std::string first = "   Length      Deflection      Moment         Shear ";
    const Lines expected = Lines_From(elastic.report, first, 22), shown = Lines_From(plastic.report, first, 22);
    ASSERT_EQ(expected.size(), 22u);
    ASSERT_EQ(shown.size(), 22u);
    const std::vector<double> half = Numbers(expected[13]);
    EXPECT_EQ(half[0], 42.5);
    const double y0 = Free_Beam_Head_Deflection(k_Runs[0].Beta(), k_Runs[0].k, 10000.0, 510.0);
    EXPECT_NEAR(half[1], y0, 0.01 * y0);
    Expect_Same_Lines(Slice(shown, 13, 9), Slice(expected, 13, 9));
}

}  // namespace
}  // namespace quarn_test
