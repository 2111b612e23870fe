// LRFD performance table and governing cases from stored case results: capacities,
// fractions and verdicts by hand, the layouts, elastic and elastic-plastic sections, runs
// without section tables, and the governing pairs with their report lines.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "echo/echo_fixture.h"
#include "engine/codes.h"
#include "engine/model.h"
#include "engine/report_primitives.h"
#include "results/lrfd_tables.h"
#include "support/channel_capture.h"

namespace quarn_test {
namespace {

using namespace quarn;

// A 10-character text centred in a column of 12.
std::string C(const std::string& text) { return " " + text + " "; }
std::string V(double x) { return Real_Field(x, 12, Decimal_Mark::Point); }
const std::string G4(4, ' ');

// A cleared US model of an LRFD run that computed section tables, with the combinations'
// moment resistance factors and the sections' type codes.
void Fill_Run(const std::vector<double>& moment_factors, const std::vector<int>& types) {
    Clear_Model();
    Set_Unit_Labels(k_USCS);
    Run_Options.IUNITS = k_USCS;
    Run_Options.i_Analysis_Type = k_AnalysisNonlinearEI;
    Run_Options.b_UseLRFD = true;
    Load_Cases.n_LoadCases = static_cast<int>(moment_factors.size());
    for (int c = 1; c <= Load_Cases.n_LoadCases; ++c) {
        LRFD_Combinations.ComboMRf(c) = moment_factors[static_cast<std::size_t>(c - 1)];
        LRFD_Combinations.ComboVRf(c) = 0.75;
        LRFD_Combinations.ComboName(c).Set("Combination " + std::to_string(c));
    }
    Pile_Sections.n_Sections = static_cast<int>(types.size());
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s)
        Pile_Sections.SectionRecord(s).i_PileSectionType = types[static_cast<std::size_t>(s - 1)];
}

// Capacity = factor x nominal capacity under the combination's thrust, fraction =
// |developed| / capacity, Pass only below 1; an elastic section never fails.
TEST(LRFDPerformanceTable, MomentPartWithBothVerdicts) {
    Channel_Capture capture;
    Fill_Run({0.9, 0.75}, {1, 11});
    MPhi_Tables.n_Thrusts = 2;
    MPhi_Tables.MPhi_NomMomentCap(1, 1) = 1.0e6;
    MPhi_Tables.MPhi_NomMomentCap(1, 2) = 2.0e6;
    LRFD_Combinations.ComboThrustIndex(1) = 1;
    LRFD_Combinations.ComboThrustIndex(2) = 2;
    Load_Case_Results_Data& r = Load_Case_Results;
    r.Section_MaxMoment(1, 1) = 450000.0, r.Section_MaxMoment(2, 1) = 1.0e5;
    r.Section_MaxMoment(1, 2) = -1.5e6, r.Section_MaxMoment(2, 2) = 2.0e5;
    for (int c = 1; c <= 2; ++c) r.i_Section_MaxMomentNode(1, c) = r.i_Section_MaxMomentNode(2, c) = c + 1;
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Moment_Part);
    const std::string b10(10, ' '), d12(12, '-');
    auto row = [&](const std::string& c, const std::string& s, const std::string& a, const std::string& b,
                   const std::string& d, const std::string& e) {
        return c + G4 + s + G4 + a + G4 + b + G4 + d + G4 + e;
    };
    const Lines expected = {
        row("    ", "       ", C(b10), C(" Factored "), C("  Maximum "), C(" Pass/Fail")),
        row("Load", "       ", C("Resistance"), C("  Moment  "), C("  Moment  "), C(" for LRFD ")),
        row("Case", "Section", C("  Factor  "), C(" Capacity "), C(" Developed"), C("  Moment  ")),
        row(" No.", "  No.  ", C("for Moment"), C("of Section"), C("in Section"), C("of Section")),
        row("    ", "       ", C(b10), C("  in-lbs  "), C("  in-lbs  "), C(b10)),
        row("----", "-------", d12, d12, d12, d12),
        row("  1 ", "   1   ", C("   0.90   "), V(900000.0), V(450000.0), C("   Pass   ")),
        row("    ", "   2   ", C("   0.90   "), C(" Infinite "), V(1.0e5), C("    N/A   ")),
        row("  2 ", "   1   ", C("   0.75   "), V(1.5e6), V(-1.5e6), C("   FAIL   ")),
        row("    ", "   2   ", C("   0.75   "), C(" Infinite "), V(2.0e5), C("    N/A   ")),
        "",
        "1 LRFD load combinations have failed."};
    const Lines report = capture.Report();
    EXPECT_EQ(report, expected);
    EXPECT_EQ(report[6].size(), 79u);
    EXPECT_EQ(LRFD_Performance.Perf_MomentFraction(1, 1), 0.5);
    EXPECT_EQ(LRFD_Performance.Perf_MomentFraction(1, 2), 1.0);
    EXPECT_EQ(LRFD_Performance.n_LRFD_Failures, 1);
    EXPECT_EQ(Warning_Log.WarnCount(400), 1);
    EXPECT_EQ(LRFD_Performance.i_GovMomentCase, 2);
    EXPECT_EQ(LRFD_Performance.i_GovMomentSection, 1);
}

// The full table with shear: every column in its place, the name cut at 45 characters; a
// pair that fails in moment and in shear counts twice.
TEST(LRFDPerformanceTable, FullLayoutWithShear) {
    Channel_Capture capture;
    Fill_Run({0.9}, {1});
    LRFD_Combinations.ComboName(1).Set(std::string(50, 'N'));
    Pile_Sections.SectionRecord(1).ShearCapacity = 1000.0;
    Pile_Sections.SectionRecord(1).b_ShearCapacityGiven = true;
    MPhi_Tables.n_Thrusts = 1;
    MPhi_Tables.MPhi_NomMomentCap(1, 1) = 1.0e6;
    LRFD_Combinations.ComboThrustIndex(1) = 1;
    Load_Case_Results_Data& r = Load_Case_Results;
    r.Section_MaxMoment(1, 1) = 1.8e6, r.i_Section_MaxMomentNode(1, 1) = 4;
    r.Section_MaxShear(1, 1) = -1500.0;
    r.LC_Summary(1, 1) = 0.25, r.LC_Summary(1, 2) = -0.002;
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Full_With_Shear);
    const Lines report = capture.Report();
    ASSERT_EQ(report.size(), 9u);
    const std::string g(1, ' ');
    EXPECT_EQ(report[6], "  1 " + g + "   1   " + g + C("   0.90   ") + g + V(900000.0) + g + V(1.8e6) + g + V(2.0) +
                             g + C("   FAIL   ") + g + C("   0.75   ") + g + V(750.0) + g + V(-1500.0) + g + V(2.0) + g +
                             C("   FAIL   ") + g + V(0.25) + g + V(-0.002) + g + std::string(45, 'N'));
    EXPECT_EQ(report[6].size(), 214u);
    EXPECT_EQ(report[3].substr(report[3].size() - 45), "        Name of Load Case Combination        ");
    EXPECT_EQ(report[8], "2 LRFD load combinations have failed.");
}

// Every layout: its fourth heading row and the width of its rows.
TEST(LRFDPerformanceTable, LineWidthsOfEveryLayout) {
    struct Case {
        LRFD_Table_Layout layout;
        std::size_t width;
        std::string row4_end;
    };
    const Case cases[] = {
        {LRFD_Table_Layout::Full, 162, C(" Developed") + " " + C(" Developed") + " " + "        Name of Load Case Combination        "},
        {LRFD_Table_Layout::Full_With_Shear, 214, C(" Developed") + " " + "        Name of Load Case Combination        "},
        {LRFD_Table_Layout::Moment_Part, 79, C("in Section") + G4 + C("of Section")},
        {LRFD_Table_Layout::Shear_Part, 79, C(" for Shear") + G4 + C("of Section") + G4 + C("in Section") + G4 + C("in Section")},
    };
    // The fourth heading row of every column code, and each layout's codes and gap.
    const std::string row4[16] = {"", " No.", "  No.  ", C("for Moment"), C("of Section"), C("in Section"),
                                  C("in Section"), C("of Section"), C("in Section"), C(" Developed"), C(" Developed"),
                                  "        Name of Load Case Combination        ", C(" for Shear"), C("of Section"),
                                  C("in Section"), C("in Section")};
    const std::vector<int> codes[4] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                       {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11},
                                       {1, 2, 3, 4, 5, 7},
                                       {1, 2, 12, 13, 8, 15}};
    const std::size_t gaps[4] = {1, 1, 4, 4};
    int layout = 0;
    for (const Case& c : cases) {
        Channel_Capture capture;
        Fill_Run({0.9}, {1});
        Write_LRFD_Performance_Table(c.layout);
        const Lines report = capture.Report();
        ASSERT_EQ(report.size(), 9u);
        EXPECT_EQ(report[3].substr(report[3].size() - c.row4_end.size()), c.row4_end);
        EXPECT_EQ(report[6].size(), c.width);
        EXPECT_EQ(report[5].size(), c.width);
        std::string whole;
        for (int code : codes[layout]) whole += (whole.empty() ? "" : std::string(gaps[layout], ' ')) + row4[code];
        EXPECT_EQ(report[3], whole);
        ++layout;
    }
}

// Elastic-plastic sections: an H-pile without taper is judged against the plastic moment
// at its maximum-moment node; a section without a node or a moment is judged unloaded
// against its own plastic moment (as is any section, whatever its capacity); a tapered
// section by its node of largest fraction, the first of equal ones, which the governing
// cases report.
TEST(LRFDPerformanceTable, ElasticPlasticSectionsAndTheGoverningNode) {
    Channel_Capture capture;
    Fill_Run({0.8}, {12, 12, 12, 12, 1});
    Pile_Sections.SectionRecord(1).i_ElasticShape = 4;
    for (int s = 1; s <= 4; ++s) Pile_Sections.SectionRecord(s).El_MpTop = 3.0e6;
    Pile_Sections.SectionRecord(3).b_Tapered = Pile_Sections.SectionRecord(4).b_Tapered = true;
    Pile_Sections.SectionFirstNode(3) = 5, Pile_Sections.SectionLastNode(3) = 7;
    for (int j = 1; j <= 7; ++j) {
        Pile_Nodes.X_Node(j) = 30.0 * (j - 1);
        Pile_Nodes.Node_PlasticMomentCapacity(j) = 2.0e6;
    }
    Load_Case_Results_Data& r = Load_Case_Results;
    r.Section_MaxMoment(1, 1) = -1.0e6, r.i_Section_MaxMomentNode(1, 1) = 3;
    r.LRFD_NodeResults(1, 5, 2) = 1.2e6, r.LRFD_NodeResults(1, 6, 2) = -1.2e6, r.LRFD_NodeResults(1, 7, 2) = 1.0e6;
    r.Section_MaxMoment(3, 1) = 1.2e6;
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Full);
    Write_LRFD_Governing_Cases();
    const LRFD_Performance_Data& p = LRFD_Performance;
    EXPECT_EQ(p.Perf_MomentCapacity(1, 1), 1.6e6);
    EXPECT_EQ(p.Perf_MomentFraction(1, 1), 0.625);
    for (int s : {2, 4, 5}) {
        EXPECT_EQ(p.Perf_MomentDeveloped(s, 1), 0.0) << s;
        EXPECT_EQ(p.Perf_MomentCapacity(s, 1), s == 5 ? 0.0 : 2.4e6) << s;
        EXPECT_EQ(p.Perf_MomentFraction(s, 1), 0.0) << s;
        EXPECT_EQ(p.i_Perf_MomentNode(s, 1), 0) << s;
    }
    EXPECT_EQ(p.n_LRFD_Failures, 0);
    EXPECT_EQ(Lines_From(capture.Report(), "LRFD Load Case No.                    = 1", 7),
              (Lines{"LRFD Load Case No.                    = 1",
                     "Pile Section No.                      = 3  (Note this section is tapered)",
                     "Node Number of Max. Developed Moment  = 5", "Depth of Maximum Developed Moment     = 10.00 ft",
                     "Maximum Developed Bending Moment      = 1200000. in-lbs",
                     "Factored Moment Capacity at Node      = 1600000. in-lbs",
                     "Fraction of Allowable Moment Capacity = 0.7500"}));
}

// A not-a-number fraction of the first pair (no shear against a shear capacity of 0) does
// not keep a later pair from governing; a node left from an earlier run is not reported;
// each part reports its own pair.
TEST(LRFDPerformanceTable, GoverningCasesOfMomentAndShear) {
    Channel_Capture capture;
    Fill_Run({0.9}, {1, 1});
    Pile_Sections.SectionRecord(1).b_ShearCapacityGiven = true;
    Pile_Sections.SectionRecord(2).ShearCapacity = 100.0;
    Pile_Sections.SectionRecord(2).b_ShearCapacityGiven = true;
    MPhi_Tables.n_Thrusts = 1;
    MPhi_Tables.MPhi_NomMomentCap(2, 1) = 1.0e6;
    LRFD_Combinations.ComboThrustIndex(1) = 1;
    Load_Case_Results_Data& r = Load_Case_Results;
    r.Section_MaxMoment(2, 1) = 450000.0, r.i_Section_MaxMomentNode(2, 1) = 9;
    r.Section_MaxShear(2, 1) = -90.0;
    LRFD_Performance.i_Perf_MomentNode(2, 1) = 7;
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Full_With_Shear);
    EXPECT_TRUE(std::isnan(LRFD_Performance.Perf_ShearFraction(1, 1)));
    capture.Report();
    Channel_Capture governing;
    Write_LRFD_Governing_Cases();
    EXPECT_EQ(governing.Report(),
              (Lines{"", "", "The load case and pile section with the greatest level of developed moment ", "capacity:",
                     "", "LRFD Load Case No.                    = 1", "Pile Section No.                      = 2", "", "",
                     "The load case and pile section with the greatest level of developed shear ", "capacity:", "",
                     "LRFD Load Case No.                    = 1", "Pile Section No.                      = 2",
                     "Node Number of Maximum Shear Force    = 1", "Depth of Maximum Developed Shear      = 0.00 ft",
                     "Maximum Developed Shear Force         = -90.00 lbs",
                     "Factored Shear Capacity at Node       = 75.00 lbs",
                     "Fraction of Allowable Shear Capacity  = 1.2000"}));
}

// Only a section given a shear capacity is judged in shear: a tapered elastic-plastic
// section and a plain one without a capacity show N/A in every shear column, never fail
// and never govern, though their shears are the larger; the given section's capacity is
// factor x capacity and its fraction |shear| / that.
TEST(LRFDPerformanceTable, ShearJudgedOnlyWhereACapacityWasGiven) {
    Channel_Capture capture;
    Fill_Run({0.9, 0.9}, {12, 1, 1});
    LRFD_Combinations.ComboVRf(1) = 0.8;
    Section_Record& tapered = Pile_Sections.SectionRecord(1);
    tapered.b_Tapered = true;
    Pile_Sections.SectionFirstNode(1) = 1, Pile_Sections.SectionLastNode(1) = 3;
    for (int j = 1; j <= 3; ++j) Pile_Nodes.Node_PlasticMomentCapacity(j) = 1.0e6;
    Pile_Sections.SectionRecord(2).ShearCapacity = 1000.0;
    Pile_Sections.SectionRecord(2).b_ShearCapacityGiven = true;
    Load_Case_Results_Data& r = Load_Case_Results;
    const double shear[3][2] = {{50.0, 60.0}, {600.0, -900.0}, {2000.0, -2500.0}};
    for (int c = 1; c <= 2; ++c) {
        for (int s = 1; s <= 3; ++s) r.Section_MaxShear(s, c) = shear[s - 1][c - 1];
        for (int j = 1; j <= 3; ++j) r.LRFD_NodeResults(c, j, 3) = 40.0 + 10.0 * j;
    }
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Shear_Part);
    auto row = [&](const std::string& c, const std::string& s, const std::string& a, const std::string& b,
                   const std::string& d, const std::string& e) {
        return c + G4 + s + G4 + a + G4 + b + G4 + d + G4 + e;
    };
    const std::string na = C("    N/A   "), d12(12, '-');
    const std::string dashes = row("----", "-------", d12, d12, d12, d12);
    EXPECT_EQ(Lines_From(capture.Report(), dashes, 9),
              (Lines{dashes, row("  1 ", "   1   ", C("   0.80   "), na, V(50.0), na),
                     row("    ", "   2   ", C("   0.80   "), V(800.0), V(600.0), C("   Pass   ")),
                     row("    ", "   3   ", C("   0.80   "), na, V(2000.0), na),
                     row("  2 ", "   1   ", C("   0.75   "), na, V(60.0), na),
                     row("    ", "   2   ", C("   0.75   "), V(750.0), V(-900.0), C("   FAIL   ")),
                     row("    ", "   3   ", C("   0.75   "), na, V(-2500.0), na), "",
                     "1 LRFD load combinations have failed."}));
    const LRFD_Performance_Data& p = LRFD_Performance;
    EXPECT_DOUBLE_EQ(p.Perf_ShearFraction(2, 1), 600.0 / 800.0);
    EXPECT_DOUBLE_EQ(p.Perf_ShearFraction(2, 2), 900.0 / 750.0);
    EXPECT_EQ(Warning_Log.WarnCount(400), 1);
    EXPECT_EQ(p.i_GovShearCase, 2);
    EXPECT_EQ(p.i_GovShearSection, 2);
    Channel_Capture governing;
    Write_LRFD_Governing_Cases();
    EXPECT_EQ(Lines_From(governing.Report(), "The load case and pile section with the greatest level of developed shear ", 10),
              (Lines{"The load case and pile section with the greatest level of developed shear ", "capacity:", "",
                     "LRFD Load Case No.                    = 2", "Pile Section No.                      = 2",
                     "Node Number of Maximum Shear Force    = 1", "Depth of Maximum Developed Shear      = 0.00 ft",
                     "Maximum Developed Shear Force         = -900.00 lbs",
                     "Factored Shear Capacity at Node       = 750.00 lbs",
                     "Fraction of Allowable Shear Capacity  = 1.2000"}));
    // Without a shear in the given section its first combination governs, not section 1.
    r.Section_MaxShear(2, 1) = r.Section_MaxShear(2, 2) = 0.0;
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Shear_Part);
    EXPECT_EQ(p.i_GovShearCase, 1);
    EXPECT_EQ(p.i_GovShearSection, 2);
}

const char* const k_NoTablesNote =
    "Moments were not judged: this run computed no section tables (ComputeEIOnly NO computes them).";

// The closing lines of a table whose moments were not judged: it judged the shear only,
// it left the shear to the table below, or it judged nothing.
const char* const k_ShearOnlyLine = "All LRFD load combinations have passed the shear check; moments were not judged.";
const char* const k_ShearBelowLine =
    "The moments of the LRFD load combinations were not judged; the table below judges their shear.";
const char* const k_NothingJudgedLine =
    "No LRFD load combination was judged: moments were not judged and no shear capacity was given.";

// A run without section tables has no moment capacity: a pipe and an elastic-plastic
// section (plain or tapered, their node capacities unset) show N/A in every moment column,
// an elastic one its usual Infinite and N/A; nothing fails or records warning -400, every
// fraction stays 0 and the developed moment is the section's largest; each closing line
// says what its table judged (the shear, or nothing, leaving the shear to the part below)
// instead of a pass for all pile sections; the note follows the closing line of a table
// with moment columns only, and no governing moment part is written.
TEST(LRFDPerformanceTable, MomentsUnjudgedWithoutSectionTables) {
    Fill_Run({0.9}, {4, 12, 12, 11});
    Run_Options.i_Analysis_Type = 0;
    Pile_Sections.SectionRecord(1).ShearCapacity = 1000.0;
    Pile_Sections.SectionRecord(1).b_ShearCapacityGiven = true;
    for (int s : {2, 3}) Pile_Sections.SectionRecord(s).El_MpTop = 3.0e6;
    Pile_Sections.SectionRecord(3).b_Tapered = true;
    Pile_Sections.SectionFirstNode(3) = 5, Pile_Sections.SectionLastNode(3) = 7;
    Load_Case_Results_Data& r = Load_Case_Results;
    const double moment[4] = {4.0e6, -2.0e6, 1.5e6, 5.0e5};
    for (int s = 1; s <= 4; ++s) {
        r.Section_MaxMoment(s, 1) = moment[s - 1], r.i_Section_MaxMomentNode(s, 1) = s + 3;
        r.Section_MaxShear(s, 1) = 100.0 * s;
    }
    for (int j = 5; j <= 7; ++j) r.LRFD_NodeResults(1, j, 2) = 1.0e6;
    auto row = [&](const std::string& c, const std::string& s, const std::string& a, const std::string& b,
                   const std::string& d, const std::string& e) {
        return c + G4 + s + G4 + a + G4 + b + G4 + d + G4 + e;
    };
    const std::string na = C("    N/A   "), factor = C("   0.90   "), d12(12, '-');
    const std::string dashes = row("----", "-------", d12, d12, d12, d12);
    const Lines moment_rows = {dashes, row("  1 ", "   1   ", factor, na, V(4.0e6), na),
                               row("    ", "   2   ", factor, na, V(-2.0e6), na),
                               row("    ", "   3   ", factor, na, V(1.5e6), na),
                               row("    ", "   4   ", factor, C(" Infinite "), V(5.0e5), na), "",
                               k_ShearBelowLine, "", k_NoTablesNote};
    const Lines shear_rows = {dashes, row("  1 ", "   1   ", C("   0.75   "), V(750.0), V(100.0), C("   Pass   ")),
                              row("    ", "   2   ", C("   0.75   "), na, V(200.0), na),
                              row("    ", "   3   ", C("   0.75   "), na, V(300.0), na),
                              row("    ", "   4   ", C("   0.75   "), C(" Infinite "), V(400.0), na), "",
                              k_ShearOnlyLine};
    struct Case {
        LRFD_Table_Layout layout;
        const Lines& tail;  // from the dash row to the end of the table
    };
    for (const Case& k : {Case{LRFD_Table_Layout::Moment_Part, moment_rows}, Case{LRFD_Table_Layout::Shear_Part, shear_rows}}) {
        Channel_Capture capture;
        Write_LRFD_Performance_Table(k.layout);
        const Lines report = capture.Report();
        ASSERT_EQ(report.size(), 5 + k.tail.size());
        EXPECT_EQ(Lines(report.begin() + 5, report.end()), k.tail);
    }
    const LRFD_Performance_Data& p = LRFD_Performance;
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(p.Perf_MomentDeveloped(s, 1), moment[s - 1]) << s;
        EXPECT_EQ(p.Perf_MomentCapacity(s, 1), 0.0) << s;
        EXPECT_EQ(p.Perf_MomentFraction(s, 1), 0.0) << s;
    }
    EXPECT_EQ(Warning_Log.WarnCount(400), 0);
    // The full table carries the note too, under its closing line.
    Channel_Capture full;
    Write_LRFD_Performance_Table(LRFD_Table_Layout::Full_With_Shear);
    const Lines report = full.Report();
    EXPECT_EQ(Lines(report.end() - 3, report.end()), (Lines{k_ShearOnlyLine, "", k_NoTablesNote}));
    Channel_Capture governing;
    Write_LRFD_Governing_Cases();
    const Lines parts = governing.Report();
    ASSERT_GE(parts.size(), 5u);
    EXPECT_EQ(Lines(parts.begin(), parts.begin() + 5),
              (Lines{"", "", "The load case and pile section with the greatest level of developed shear ", "capacity:",
                     ""}));
}

// The note appears only when the run computed no section tables and a section other than
// an elastic one is left unjudged by that; the closing line then says that nothing was
// judged (no section has a shear capacity), not that every combination passed.
TEST(LRFDPerformanceTable, NoteOnlyWhereTablesWouldJudgeTheMoment) {
    struct Case {
        std::vector<int> types;
        int analysis_type;
        bool note;
    };
    const Case cases[] = {{{4}, 0, true},
                          {{11, 12}, 0, true},
                          {{11, 11}, 0, false},
                          {{4}, k_AnalysisNonlinearEI, false},
                          {{11}, k_AnalysisNonlinearEI, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.types.size()) + " sections, type " + std::to_string(k.types.back()) +
                     ", analysis type " + std::to_string(k.analysis_type));
        Channel_Capture capture;
        Fill_Run({0.9}, k.types);
        Run_Options.i_Analysis_Type = k.analysis_type;
        Write_LRFD_Performance_Table(LRFD_Table_Layout::Full);
        const Lines report = capture.Report();
        EXPECT_EQ(report.back() == k_NoTablesNote, k.note);
        EXPECT_EQ(report[report.size() - (k.note ? 3 : 1)],
                  k.note ? k_NothingJudgedLine : "All LRFD load combinations have passed for all pile sections.");
    }
}

// The shear columns are wanted when any section, not only the first, was given a shear
// capacity; an elastic section has none.
TEST(LRFDPerformanceTable, AnySectionGivenAShearCapacity) {
    struct Case {
        std::vector<int> types;
        std::vector<bool> given;
        bool any;
    };
    const Case cases[] = {{{1, 1}, {false, false}, false},
                          {{1, 1}, {true, false}, true},
                          {{1, 1}, {false, true}, true},
                          {{11, 13}, {false, true}, true},
                          {{11}, {false}, false}};
    for (const Case& k : cases) {
        Fill_Run({0.9}, k.types);
        for (std::size_t s = 0; s < k.given.size(); ++s) {
            Section_Record& r = Pile_Sections.SectionRecord(static_cast<int>(s) + 1);
            r.b_ShearCapacityGiven = k.given[s];
            r.ShearCapacity = k.given[s] ? 500.0 : 0.0;
        }
        EXPECT_EQ(fn_Any_Shear_Capacity_Given(), k.any) << k.types.size() << " sections, first type " << k.types[0];
    }
}

}  // namespace
}  // namespace quarn_test
