// LRFD performance of every pile section in every load combination: the developed moment
// and shear against the factored capacities, with Pass/FAIL verdicts, and the combinations
// and sections that govern.

#include "results/lrfd_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/capacities.h"
#include "engine/errors_warnings.h"
#include "engine/load_case_results.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/lrfd_performance.h"
#include "engine/mphi_tables.h"
#include "engine/section_types.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/pile_sections.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/text_format.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_Positions = 15;        // column positions of a layout
constexpr int k_Empty = 17;            // code of an empty position
constexpr int k_ColumnWidth = 12;      // width of every centred and numeric column
constexpr int k_NameWidth = 45;        // characters of the combination name shown
constexpr int k_NodeMoment = 2, k_NodeShear = 3;  // node result arrays of a combination

// Column codes
enum : int {
    k_Case = 1, k_Section, k_MomentFactor, k_MomentCapacity, k_MomentDeveloped, k_MomentFraction, k_MomentVerdict,
    k_ShearDeveloped, k_HeadDeflection, k_HeadRotation, k_Name, k_ShearFactor, k_ShearCapacity, k_ShearFraction,
    k_ShearVerdict
};

struct Layout {
    int codes[k_Positions];
    int gap;
};

const Layout k_Full = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, k_Empty, k_Empty, k_Empty, k_Empty}, 1};
const Layout k_FullWithShear = {{1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1};
const Layout k_MomentPart = {{1, 2, 3, 4, 5, 7, k_Empty, k_Empty, k_Empty, k_Empty, k_Empty, k_Empty, k_Empty,
                              k_Empty, k_Empty}, 4};
const Layout k_ShearPart = {{1, 2, 12, 13, 8, 15, k_Empty, k_Empty, k_Empty, k_Empty, k_Empty, k_Empty, k_Empty,
                             k_Empty, k_Empty}, 4};

const Layout& Layout_Of(LRFD_Table_Layout l) {
    switch (l) {
        case LRFD_Table_Layout::Full: return k_Full;
        case LRFD_Table_Layout::Full_With_Shear: return k_FullWithShear;
        case LRFD_Table_Layout::Moment_Part: return k_MomentPart;
        default: return k_ShearPart;
    }
}

// Heading rows 1 to 4 and the unit row of a column; the fixed columns (case, section,
// name) write their texts as they stand, the others centre them in the column width.
struct Column_Heads {
    const char* rows[4];
    const char* us;
    const char* si;
};

const char* const k_Blank10 = "          ";
const char* const k_Blank44 = "                                            ";

const Column_Heads k_Heads[k_Positions] = {
    {{"    ", "Load", "Case", " No."}, "    ", "    "},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       "},
    {{"          ", "Resistance", "  Factor  ", "for Moment"}, k_Blank10, k_Blank10},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, k_Blank10, k_Blank10},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, k_Blank10, k_Blank10},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{"          ", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{"          ", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{k_Blank44, k_Blank44, k_Blank44, "        Name of Load Case Combination        "},
     k_Blank44, k_Blank44},
    {{"          ", "Resistance", "  Factor  ", " for Shear"}, k_Blank10, k_Blank10},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, k_Blank10, k_Blank10},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, k_Blank10, k_Blank10},
};

bool Fixed_Column(int code) { return code == k_Case || code == k_Section || code == k_Name; }

// Walks the layout's positions: an empty one writes nothing, every other but the first
// writes the gap and then its piece; ends the line.
template <class Piece>
void Write_Row(const Layout& l, Piece piece) {
    for (int k = 1; k <= k_Positions; ++k) {
        const int code = l.codes[k - 1];
        if (code < 1 || code > k_Positions) continue;
        if (k > 1) Write_Blanks(l.gap);
        piece(code);
    }
    Write_Blank_Line();
}

void Write_Head(int code, const char* text) {
    if (Fixed_Column(code)) Out(Channel::Report, text);
    else Write_Centered_Text10(text, k_ColumnWidth);
}

// Four heading rows, the unit row of the run's unit system and the dash row.
void Write_Heading(const Layout& l) {
    for (int row = 0; row < 4; ++row) Write_Row(l, [&](int code) { Write_Head(code, k_Heads[code - 1].rows[row]); });
    const bool us = Run_In_US_Units();
    Write_Row(l, [&](int code) { Write_Head(code, us ? k_Heads[code - 1].us : k_Heads[code - 1].si); });
    Write_Row(l, [&](int code) {
        const int width = code == k_Case ? 4 : code == k_Section ? 7 : code == k_Name ? k_NameWidth : k_ColumnWidth;
        Out(Channel::Report, std::string(static_cast<std::size_t>(width), '-'));
    });
}

int Combinations() { return std::min(Load_Cases.n_LoadCases, k_MaxCombos); }
int Sections() { return std::min(Pile_Sections.n_Sections, k_MaxSections); }
int Section_Type(int s) { return Pile_Sections.SectionRecord(s).i_PileSectionType; }

// A judged value: developed, factored capacity, fraction and the node that governs.
struct Judged {
    double developed, capacity, fraction;
    int node;
};

// Nothing developed against the section's own capacity: the judgement of a section
// without nodes or without moments.
Judged Unloaded(double capacity) { return {0.0, capacity, 0.0, 0}; }

Judged Against(double developed, double capacity, int node) {
    return {developed, capacity, std::fabs(developed / capacity), node};
}

// Tapered section: the node of its range whose developed value (node result array k of
// combination c) is the largest fraction of rf x its node capacity; the first node wins
// ties. A section without nodes is judged unloaded against rf x own_capacity.
template <class Node_Capacity>
Judged Search_Section_Nodes(int s, int c, int k, double rf, Node_Capacity& node_capacity, double own_capacity) {
    const int first = Pile_Sections.SectionFirstNode(s), last = Pile_Sections.SectionLastNode(s);
    if (first < 1 || last < first) return Unloaded(rf * own_capacity);
    Judged best{};
    for (int j = first; j <= last; ++j) {
        const Judged node = Against(Load_Case_Results.LRFD_NodeResults(c, j, k), rf * node_capacity(j), j);
        if (j == first || node.fraction > best.fraction) best = node;
    }
    return best;
}

// Nominal moment capacity of section s under the thrust table of combination c: the table of
// its own factored thrust, or for a section given by moment curves the curve that brackets
// it; none when the section has no such table.
double Nominal_Moment_Capacity(int s, int c) {
    const int t = Has_Own_Thrusts(s) ? fn_Thrust_Bracket(s, fn_Table_Thrust(LRFD_Combinations.ComboP(c)))
                                     : LRFD_Combinations.ComboThrustIndex(c);
    return t >= 1 && t <= fn_Section_Thrust_Count(s) ? MPhi_Tables.MPhi_NomMomentCap(s, t) : 0.0;
}

// Moments are judged only in a run that computed the section tables: they hold the
// nominal moment capacities, and the plastic moments at the nodes are set with them.
bool Moment_Judged() { return Uses_Section_Tables(); }

// Elastic-plastic sections, tapered or not and of every shape, are judged against the
// plastic moment capacity at their nodes; other sections against the factored nominal
// capacity under the combination's thrust. A section without a node or without a moment
// is judged unloaded against its own capacity. An elastic section, or any section of a
// run whose moments are not judged, keeps its developed moment with no capacity and a
// fraction of 0.
Judged Judge_Moment(int s, int c) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    const double rf = LRFD_Combinations.ComboMRf(c);
    const double developed = Load_Case_Results.Section_MaxMoment(s, c);
    const bool elastic_plastic = r.i_PileSectionType == k_SectionElasticPlastic;
    if (r.i_PileSectionType == k_SectionElastic || !Moment_Judged()) return {developed, 0.0, 0.0, 0};
    if (elastic_plastic && r.b_Tapered)
        return Search_Section_Nodes(s, c, k_NodeMoment, rf, Pile_Nodes.Node_PlasticMomentCapacity, r.El_MpTop);
    const int node = Load_Case_Results.i_Section_MaxMomentNode(s, c);
    const double own = elastic_plastic ? r.El_MpTop : Nominal_Moment_Capacity(s, c);
    if (node < 1) return Unloaded(rf * own);
    return Against(developed, rf * (elastic_plastic ? Pile_Nodes.Node_PlasticMomentCapacity(node) : own), 0);
}

// A section is judged in shear only when it was given a shear capacity; an elastic
// section never is.
bool Shear_Judged(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    return r.b_ShearCapacityGiven && r.i_PileSectionType != k_SectionElastic;
}

// Shear against the factored given shear capacity; a tapered elastic-plastic section
// against the shear capacity at its nodes. A section that is not judged keeps its
// developed shear with no capacity and a fraction of 0.
Judged Judge_Shear(int s, int c) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    const double rf = LRFD_Combinations.ComboVRf(c);
    const double developed = Load_Case_Results.Section_MaxShear(s, c);
    if (!Shear_Judged(s)) return {developed, 0.0, 0.0, 1};
    if (r.i_PileSectionType == k_SectionElasticPlastic && r.b_Tapered) {
        Judged j = Search_Section_Nodes(s, c, k_NodeShear, rf, Pile_Nodes.Node_ShearCapacity, r.ShearCapacity);
        j.node = std::max(j.node, 1);
        return j;
    }
    return Against(developed, rf * r.ShearCapacity, 1);
}

// The pair of largest |fraction| among the sections judged, walking combinations and in
// each the sections, starting from combination 1 and the first section judged (section 1
// when none is); the first of equal fractions stays, a fraction that is not a number
// never wins.
template <class Section_Judged>
void Find_Governing(const Arr2<double, k_MaxSections, k_MaxCombos>& fraction, Section_Judged judged, int& gov_case,
                    int& gov_section) {
    int first = 1;
    while (first <= Sections() && !judged(first)) ++first;
    gov_case = 1;
    gov_section = first <= Sections() ? first : 1;
    double best = std::fabs(fraction(gov_section, 1));
    if (std::isnan(best)) best = 0.0;
    for (int c = 1; c <= Combinations(); ++c) {
        for (int s = 1; s <= Sections(); ++s) {
            if (!judged(s)) continue;
            const double f = std::fabs(fraction(s, c));
            if (!(f > best)) continue;
            best = f;
            gov_case = c;
            gov_section = s;
        }
    }
}

// Every pair's moment and shear judgement, and the governing pairs.
void Judge_All_Pairs() {
    LRFD_Performance_Data& p = LRFD_Performance;
    p.Perf_MomentDeveloped.Fill(0.0);
    p.Perf_MomentCapacity.Fill(0.0);
    p.Perf_MomentFraction.Fill(0.0);
    p.Perf_ShearDeveloped.Fill(0.0);
    p.Perf_ShearCapacity.Fill(0.0);
    p.Perf_ShearFraction.Fill(0.0);
    p.i_Perf_MomentNode.Fill(0);
    p.i_Perf_ShearNode.Fill(1);
    for (int c = 1; c <= Combinations(); ++c) {
        for (int s = 1; s <= Sections(); ++s) {
            const Judged m = Judge_Moment(s, c), v = Judge_Shear(s, c);
            p.Perf_MomentDeveloped(s, c) = m.developed;
            p.Perf_MomentCapacity(s, c) = m.capacity;
            p.Perf_MomentFraction(s, c) = m.fraction;
            p.i_Perf_MomentNode(s, c) = m.node;
            p.Perf_ShearDeveloped(s, c) = v.developed;
            p.Perf_ShearCapacity(s, c) = v.capacity;
            p.Perf_ShearFraction(s, c) = v.fraction;
            p.i_Perf_ShearNode(s, c) = v.node;
        }
    }
    Find_Governing(p.Perf_MomentFraction, [](int) { return Moment_Judged(); }, p.i_GovMomentCase,
                   p.i_GovMomentSection);
    Find_Governing(p.Perf_ShearFraction, Shear_Judged, p.i_GovShearCase, p.i_GovShearSection);
}

// "   Pass   " below 1, "   FAIL   " otherwise (1, infinite and not a number alike), which
// counts a failure and records warning -400.
void Write_Verdict(double fraction) {
    if (fraction < 1.0) {
        Write_Centered_Text10("   Pass   ", k_ColumnWidth);
        return;
    }
    Write_Centered_Text10("   FAIL   ", k_ColumnWidth);
    Record_Warning(k_Warn_LRFDFailure);
    ++LRFD_Performance.n_LRFD_Failures;
}

// A resistance factor as F7.2 and 3 blanks, always with the decimal point, centred.
void Write_Factor(double f) { Write_Centered_Text10(Fmt_F(f, 7, 2) + Fmt_X(3), k_ColumnWidth); }

// One row: the value of each position for combination c and section s; an elastic section
// shows no capacity, fraction or verdict, nor does any other section in the moment columns
// of a run whose moments are not judged, nor a section without a given shear capacity in
// the shear columns.
void Write_Pair_Row(const Layout& l, int c, int s) {
    const LRFD_Performance_Data& p = LRFD_Performance;
    const bool elastic = Section_Type(s) == k_SectionElastic;
    const bool moment_judged = !elastic && Moment_Judged();
    const bool shear_judged = Shear_Judged(s);
    auto number = [](double x) { Write_Real(x, k_ColumnWidth); };
    auto text = [](const char* t) { Write_Centered_Text10(t, k_ColumnWidth); };
    Write_Row(l, [&](int code) {
        switch (code) {
            case k_Case: Out(Channel::Report, s == 1 ? Fmt_I(c, 3) + " " : Fmt_X(4)); break;
            case k_Section: Out(Channel::Report, Fmt_I(s, 4) + Fmt_X(3)); break;
            case k_MomentFactor: Write_Factor(LRFD_Combinations.ComboMRf(c)); break;
            case k_MomentCapacity:
                elastic ? text(" Infinite ") : moment_judged ? number(p.Perf_MomentCapacity(s, c)) : text("    N/A   ");
                break;
            case k_MomentDeveloped: number(p.Perf_MomentDeveloped(s, c)); break;
            case k_MomentFraction: moment_judged ? number(p.Perf_MomentFraction(s, c)) : text("    N/A   "); break;
            case k_MomentVerdict: moment_judged ? Write_Verdict(p.Perf_MomentFraction(s, c)) : text("    N/A   "); break;
            case k_ShearDeveloped: number(p.Perf_ShearDeveloped(s, c)); break;
            case k_HeadDeflection: number(Load_Case_Results.LC_Summary(c, k_SummaryHeadDeflection)); break;
            case k_HeadRotation: number(Load_Case_Results.LC_Summary(c, k_SummaryHeadSlope)); break;
            case k_Name: Out(Channel::Report, Fmt_A(LRFD_Combinations.ComboName(c).Str(), k_NameWidth)); break;
            case k_ShearFactor: Write_Factor(LRFD_Combinations.ComboVRf(c)); break;
            case k_ShearCapacity:
                elastic ? text(" Infinite ") : shear_judged ? number(p.Perf_ShearCapacity(s, c)) : text("    N/A   ");
                break;
            case k_ShearFraction: shear_judged ? number(p.Perf_ShearFraction(s, c)) : text("    N/A   "); break;
            default: shear_judged ? Write_Verdict(p.Perf_ShearFraction(s, c)) : text("    N/A   "); break;
        }
    });
}

// A value formatted into text with the decimal point and written without its blanks.
std::string Value_Text(double x, int w, int d) { return Trim(Fmt_F(x, w, d)); }

// Depth of node n from the head: feet in US runs, metres in SI runs.
std::string Depth_Text(int n, const char* si_unit) {
    const bool us = Run_In_US_Units();
    const double x = Pile_Nodes.X_Node(n);
    return Value_Text(us ? x / k_InchesPerFoot : x, 15, 2) + (us ? " ft" : si_unit);
}

// The heading line of a governing part, then the combination and the section of its pair.
void Write_Governing_Pair(const char* heading, int c, int s) {
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(heading);
    Rpt_Line("capacity:");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("LRFD Load Case No.                    = " + Fmt_I0(c));
    Rpt_Line("Pile Section No.                      = " + Fmt_I0(s) +
             (Pile_Sections.SectionRecord(s).b_Tapered ? "  (Note this section is tapered)" : ""));
}

std::string Fraction_Text(int s, double fraction) {
    return Section_Type(s) == k_SectionElastic ? "N/A" : Value_Text(fraction, 10, 4);
}

// Whether the moment of a section that the section tables would judge (any but an elastic
// one) was left unjudged because the run computed none.
bool Moments_Unjudged_For_Want_Of_Tables() {
    if (Moment_Judged()) return false;
    for (int s = 1; s <= Sections(); ++s)
        if (Section_Type(s) != k_SectionElastic) return true;
    return false;
}

// The closing line of a table in the layout: the failures, else that every combination
// passed; where moments were left unjudged for want of section tables, it says what the
// table did judge (the shear, or nothing) instead of a pass for all pile sections.
std::string Verdict_Line(LRFD_Table_Layout layout, int failures) {
    if (failures > 0) return Fmt_I0(failures) + " LRFD load combinations have failed.";
    if (!Moments_Unjudged_For_Want_Of_Tables()) return "All LRFD load combinations have passed for all pile sections.";
    if (layout == LRFD_Table_Layout::Full_With_Shear || layout == LRFD_Table_Layout::Shear_Part)
        return "All LRFD load combinations have passed the shear check; moments were not judged.";
    if (fn_Any_Shear_Capacity_Given())
        return "The moments of the LRFD load combinations were not judged; the table below judges their shear.";
    return "No LRFD load combination was judged: moments were not judged and no shear capacity was given.";
}

// The moment part: the pair of the governing moment, with the node of a tapered section.
void Write_Governing_Moment() {
    const LRFD_Performance_Data& p = LRFD_Performance;
    const int mc = p.i_GovMomentCase, ms = p.i_GovMomentSection;
    Write_Governing_Pair("The load case and pile section with the greatest level of developed moment ", mc, ms);
    const int n = p.i_Perf_MomentNode(ms, mc);
    if (n < 1) return;
    const char* moment_unit = Run_In_US_Units() ? " in-lbs" : " kN-m";
    Rpt_Line("Node Number of Max. Developed Moment  = " + Fmt_I0(n));
    Rpt_Line("Depth of Maximum Developed Moment     = " + Depth_Text(n, " m"));
    Rpt_Line("Maximum Developed Bending Moment      = " + Value_Text(p.Perf_MomentDeveloped(ms, mc), 15, 0) +
             moment_unit);
    Rpt_Line("Factored Moment Capacity at Node      = " + Value_Text(p.Perf_MomentCapacity(ms, mc), 15, 0) +
             moment_unit);
    Rpt_Line("Fraction of Allowable Moment Capacity = " + Fraction_Text(ms, p.Perf_MomentFraction(ms, mc)));
}

}  // namespace

// Whether any section of the pile was given a shear capacity.
bool fn_Any_Shear_Capacity_Given() {
    for (int s = 1; s <= Sections(); ++s)
        if (Shear_Judged(s)) return true;
    return false;
}

// Heading, judgement of every pair in full whatever the layout, one row per pair, the
// closing line on passes and failures, and under a table with moment columns the note on
// moments left unjudged for want of section tables.
void Write_LRFD_Performance_Table(LRFD_Table_Layout layout) {
    const Layout& l = Layout_Of(layout);
    Write_Heading(l);
    LRFD_Performance.n_LRFD_Failures = 0;
    Judge_All_Pairs();
    for (int c = 1; c <= Combinations(); ++c)
        for (int s = 1; s <= Sections(); ++s) Write_Pair_Row(l, c, s);
    Write_Blank_Line();
    Rpt_Line(Verdict_Line(layout, LRFD_Performance.n_LRFD_Failures));
    if (layout == LRFD_Table_Layout::Shear_Part || !Moments_Unjudged_For_Want_Of_Tables()) return;
    Write_Blank_Line();
    Rpt_Line("Moments were not judged: this run computed no section tables (ComputeEIOnly NO computes them).");
}

// The moment part when the run judged moments; the shear part when any section was given
// a shear capacity.
void Write_LRFD_Governing_Cases() {
    const LRFD_Performance_Data& p = LRFD_Performance;
    if (Moment_Judged()) Write_Governing_Moment();
    if (!fn_Any_Shear_Capacity_Given()) return;
    const int vc = p.i_GovShearCase, vs = p.i_GovShearSection;
    const char* shear_unit = Run_In_US_Units() ? " lbs" : " kN ";
    Write_Governing_Pair("The load case and pile section with the greatest level of developed shear ", vc, vs);
    const int v = p.i_Perf_ShearNode(vs, vc);
    Rpt_Line("Node Number of Maximum Shear Force    = " + Fmt_I0(v));
    Rpt_Line("Depth of Maximum Developed Shear      = " + Depth_Text(v, " m "));
    Rpt_Line("Maximum Developed Shear Force         = " + Value_Text(p.Perf_ShearDeveloped(vs, vc), 15, 2) +
             shear_unit);
    Rpt_Line("Factored Shear Capacity at Node       = " + Value_Text(p.Perf_ShearCapacity(vs, vc), 15, 2) + shear_unit);
    Rpt_Line("Fraction of Allowable Shear Capacity  = " + Fraction_Text(vs, p.Perf_ShearFraction(vs, vc)));
}

}  // namespace quarn
