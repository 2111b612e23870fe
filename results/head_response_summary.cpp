// Summary of the pile-head responses of all load cases (or LRFD combinations): one row
// per case, plot Line 13 per case, the largest head deflection and rotation, and in LRFD
// runs the LRFD performance tables.

#include "results/head_response_summary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/codes.h"
#include "engine/load_case_results.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/output_files.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "results/lrfd_tables.h"

namespace quarn {

namespace {

constexpr int k_SummarySlots = 10;
constexpr int k_EmptySlot = 0;

// Column codes of the conventional table
constexpr int k_ColumnCase = 1;          // case number
constexpr int k_ColumnLoad1Label = 2;    // Load 1 label of the load type
constexpr int k_ColumnLoad1 = 3;         // pile-head load 1
constexpr int k_ColumnLoad2Label = 4;    // Load 2 label of the load type
constexpr int k_ColumnLoad2 = 5;         // pile-head load 2
constexpr int k_ColumnAxial = 6;         // axial loading
constexpr int k_ColumnDeflection = 7;    // pile-head deflection
constexpr int k_ColumnMaxMoment = 8;     // largest moment in the pile
constexpr int k_ColumnMaxShear = 9;      // largest shear in the pile
constexpr int k_ColumnRotation = 10;     // pile-head rotation
constexpr int k_ColumnLoadType = 11;     // load type number
constexpr int k_LastCode = k_ColumnLoadType;
constexpr int k_CentredWidth = 0;   // a centred column takes the layout's width
constexpr int k_LabelColumnWidth = 10;

// One column of the conventional table: its width (k_CentredWidth for the layout's),
// whether its heading texts are centred, and its heading rows 1 and 2 and unit rows.
struct Summary_Column {
    int width;
    bool centred;
    const char* row1;
    const char* row2;
    const char* us;
    const char* si;
};

const Summary_Column k_Columns[k_LastCode] = {
    {4, false, "Load", "Case", " No.", " No."},
    {5, false, "Load ", "Type ", " 1   ", " 1   "},
    {k_CentredWidth, true, "          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {k_LabelColumnWidth, true, "   Load   ", "   Type   ", "    2     ", "    2     "},
    {k_CentredWidth, true, "          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {k_CentredWidth, true, "   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {k_CentredWidth, true, " Pile-head", "Deflection", "  inches  ", "  meters  "},
    {k_CentredWidth, true, "Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {k_CentredWidth, true, " Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {k_CentredWidth, true, " Pile-head", " Rotation ", "  radians ", "  radians "},
    {4, false, "    ", "Load", "Type", "Type"},
};

// Load 1 (5 characters) and Load 2 (10 characters) labels by load type, US and SI.
struct Load_Labels {
    const char* load1_us;
    const char* load1_si;
    const char* load2_us;
    const char* load2_si;
};

const Load_Labels k_LoadLabels[5] = {
    {"V, lb", "V, kN", " M, in-lb ", "  M, kN-m "},
    {"V, lb", "V, kN", "  S, rad  ", "  S, rad  "},
    {"V, lb", "V, kN", "R, in-lb/r", " R, kN-m/r"},
    {"y, in", "y, m ", " M, in-lb ", "  M, kN-m "},
    {"y, in", "y, m ", "  S, rad  ", "  S, rad  "},
};

// Column codes in print order (0 an empty slot), value width and blanks between columns.
struct Summary_Layout {
    Arr1<int, k_SummarySlots> codes;
    int width;
    int gap;
};

constexpr int k_WideCodes[k_SummarySlots] = {k_ColumnCase,       k_ColumnLoad1Label, k_ColumnLoad1,   k_ColumnLoad2Label,
                                              k_ColumnLoad2,      k_ColumnAxial,      k_ColumnDeflection, k_ColumnRotation,
                                              k_ColumnMaxShear,   k_ColumnMaxMoment};
constexpr int k_NarrowCodes[k_SummarySlots] = {k_ColumnCase,     k_ColumnLoadType, k_ColumnDeflection, k_ColumnRotation,
                                               k_ColumnMaxShear, k_ColumnMaxMoment, k_EmptySlot,       k_EmptySlot,
                                               k_EmptySlot,      k_EmptySlot};
constexpr int k_WideWidth = 10, k_WideGap = 1;
constexpr int k_NarrowWidth = 12, k_NarrowGap = 3;

// LRFD rows: the combination number, then each value after 2 blanks in 14 (wide) or 13
// (narrow) columns.
constexpr int k_LRFDGap = 2;
constexpr int k_LRFDWideWidth = 14, k_LRFDNarrowWidth = 13;

constexpr int k_ClosingWidth = 15, k_ClosingDecimals = 10;  // F15.10 of the closing values

// The wide layout, or the narrow report's six columns.
Summary_Layout Layout_Of_Run() {
    Summary_Layout l{};
    const bool narrow = Run_Options.b_PrintNarrowReport;
    for (int k = 1; k <= k_SummarySlots; ++k) l.codes(k) = narrow ? k_NarrowCodes[k - 1] : k_WideCodes[k - 1];
    l.width = narrow ? k_NarrowWidth : k_WideWidth;
    l.gap = narrow ? k_NarrowGap : k_WideGap;
    return l;
}

// Width of a column: its own, or the layout's for a centred value column.
int Column_Width(const Summary_Layout& l, int code) {
    const int w = k_Columns[code - 1].width;
    return w == k_CentredWidth ? l.width : w;
}

// Walks the slots in order: an empty slot writes nothing, every other slot but the first
// writes the gap and then its piece; ends the line.
template <class Piece>
void Write_Summary_Row(const Summary_Layout& l, Piece piece) {
    for (int k = 1; k <= k_SummarySlots; ++k) {
        const int code = l.codes(k);
        if (code < 1 || code > k_LastCode) continue;
        if (k > 1) Write_Blanks(l.gap);
        piece(code);
    }
    Write_Blank_Line();
}

// A heading text of a column: centred in its width, or as it stands.
void Write_Heading_Piece(const Summary_Layout& l, int code, const char* text) {
    if (k_Columns[code - 1].centred) Write_Centered_Text10(text, Column_Width(l, code));
    else Out(Channel::Report, text);
}

// The five loading types with the units of their two head values, two blank lines after.
void Write_Load_Type_Definitions() {
    Rpt_Line("Definitions of Pile-head Loading Conditions:");
    Out_Blank_Lines(Channel::Report, 1);
    if (Run_In_US_Units()) {
        Rpt_Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
        Rpt_Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
        Rpt_Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
        Rpt_Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
        Rpt_Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    } else {
        Rpt_Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
        Rpt_Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
        Rpt_Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
        Rpt_Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
        Rpt_Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    }
    Out_Blank_Lines(Channel::Report, 2);
}

// Heading rows 1 and 2, the unit row and the dash row of the conventional table.
void Write_Conventional_Heading(const Summary_Layout& l) {
    const bool us = Run_In_US_Units();
    Write_Summary_Row(l, [&](int code) { Write_Heading_Piece(l, code, k_Columns[code - 1].row1); });
    Write_Summary_Row(l, [&](int code) { Write_Heading_Piece(l, code, k_Columns[code - 1].row2); });
    Write_Summary_Row(l, [&](int code) {
        Write_Heading_Piece(l, code, us ? k_Columns[code - 1].us : k_Columns[code - 1].si);
    });
    Write_Summary_Row(l, [&](int code) { Out(Channel::Report, std::string(Column_Width(l, code), '-')); });
}

// The Load 1 or Load 2 label of a load type; blank for a type without labels.
std::string Load_Label(int type, bool load1) {
    const int width = load1 ? 5 : k_LabelColumnWidth;
    if (type < 1 || type > 5) return Fmt_X(width);
    const Load_Labels& l = k_LoadLabels[type - 1];
    const bool us = Run_In_US_Units();
    return load1 ? (us ? l.load1_us : l.load1_si) : (us ? l.load2_us : l.load2_si);
}

// One case row of the conventional table.
void Write_Conventional_Row(const Summary_Layout& l, int c) {
    const Load_Case_Results_Data& r = Load_Case_Results;
    const int type = Load_Cases.i_LoadType(c);
    Write_Summary_Row(l, [&](int code) {
        switch (code) {
            case k_ColumnCase: Out(Channel::Report, Fmt_I(c, 3) + " "); break;
            case k_ColumnLoad1Label: Out(Channel::Report, Load_Label(type, true)); break;
            case k_ColumnLoad1: Write_Real(Load_Cases.LoadCond1(c), l.width); break;
            case k_ColumnLoad2Label: Out(Channel::Report, Load_Label(type, false)); break;
            case k_ColumnLoad2: Write_Real(Load_Cases.LoadCond2(c), l.width); break;
            case k_ColumnAxial: Write_Real(Load_Cases.LoadAxial(c), l.width); break;
            case k_ColumnDeflection: Write_Real(r.LC_Summary(c, k_SummaryHeadDeflection), l.width); break;
            case k_ColumnMaxMoment: Write_Real(r.LC_Summary(c, k_SummaryMaxMoment), l.width); break;
            case k_ColumnMaxShear: Write_Real(r.LC_Summary(c, k_SummaryMaxShear), l.width); break;
            case k_ColumnRotation: Write_Real(r.LC_Summary(c, k_SummaryHeadSlope), l.width); break;
            default: Out(Channel::Report, Fmt_I(type, 3) + " "); break;
        }
    });
}

// The five fixed heading lines of the LRFD table of the report's width and unit system.
void Write_LRFD_Heading() {
    const bool us = Run_In_US_Units();
    if (Run_Options.b_PrintNarrowReport) {
        Rpt_Line("                         Maximum        Maximum                 ");
        Rpt_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
        Rpt_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
        Rpt_Line(us ? " No.      inches         in-lbs           lbs          radians  "
                    : " No.      meters          kN-m            kN           radians  ");
        Rpt_Line("----   ------------   ------------   ------------   ------------");
        return;
    }
    Rpt_Line("                                                                          Maximum        Maximum"
             "                    ");
    if (us) {
        Rpt_Line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear"
                 "          Pile-Head  ");
        Rpt_Line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile"
                 "         Rotation   ");
        Rpt_Line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs"
                 "            radians   ");
    } else {
        Rpt_Line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear"
                 "          Pile-Head  ");
        Rpt_Line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile"
                 "         Rotation   ");
        Rpt_Line(" No.        kN              kN-m           kN             meters           kN-m            kN"
                 "             radians   ");
    }
    Rpt_Line("----  --------------  --------------  --------------  --------------  --------------  --------------"
             "  --------------");
}

// One combination row: the factored loads (wide report only), then the responses.
void Write_LRFD_Row(int c) {
    const Load_Case_Results_Data& r = Load_Case_Results;
    const bool narrow = Run_Options.b_PrintNarrowReport;
    const int width = narrow ? k_LRFDNarrowWidth : k_LRFDWideWidth;
    auto value = [&](double x) {
        Write_Blanks(k_LRFDGap);
        Write_Real(x, width);
    };
    Out(Channel::Report, Fmt_I(c, 3) + " ");
    if (!narrow) {
        value(LRFD_Combinations.ComboH(c));
        value(LRFD_Combinations.ComboM(c));
        value(LRFD_Combinations.ComboP(c));
    }
    value(r.LC_Summary(c, k_SummaryHeadDeflection));
    value(r.LC_Summary(c, k_SummaryMaxMoment));
    value(r.LC_Summary(c, k_SummaryMaxShear));
    value(r.LC_Summary(c, k_SummaryHeadSlope));
    Write_Blank_Line();
}

// Record Line 13 of case c: head shear, head deflection, largest moment, largest shear,
// head rotation.
void Write_Plot_Line_13(int c) {
    const Load_Case_Results_Data& r = Load_Case_Results;
    Write_Plot_Record(Plot_Real(r.LC_Summary(c, k_SummaryHeadShear)) + Plot_Real(r.LC_Summary(c, k_SummaryHeadDeflection)) + Plot_Real(r.LC_Summary(c, k_SummaryMaxMoment)) +
                          Plot_Real(r.LC_Summary(c, k_SummaryMaxShear)) + Plot_Real(r.LC_Summary(c, k_SummaryHeadSlope)),
                      Run_In_US_Units() ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                               : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// A closing value as F15.10 with the decimal point, without its blanks.
std::string Closing_Value(double x) { return Trim(Fmt_F(x, k_ClosingWidth, k_ClosingDecimals)); }

// The LRFD performance table in the layout of the report, then the governing cases.
void Write_LRFD_Tables() {
    Write_Centered_Heading("LRFD Performance by Load Case Combination");
    const bool shear_given = fn_Any_Shear_Capacity_Given();
    if (!Run_Options.b_PrintNarrowReport) {
        Write_LRFD_Performance_Table(shear_given ? LRFD_Table_Layout::Full_With_Shear : LRFD_Table_Layout::Full);
    } else {
        Write_LRFD_Performance_Table(LRFD_Table_Layout::Moment_Part);
        Write_Blank_Line();
        if (shear_given) Write_LRFD_Performance_Table(LRFD_Table_Layout::Shear_Part);
    }
    Write_LRFD_Governing_Cases();
}

}  // namespace

// Rows of the cases that the per-case tables hold, in case order, then Line 13 per case
// and the largest head deflection and rotation (the first of equal magnitudes).
void Write_Pile_Head_Response_Summary() {
    const bool lrfd = Run_Options.b_UseLRFD;
    const int n_cases = std::min(Load_Cases.n_LoadCases, lrfd ? k_MaxCombos : k_MaxLoadCases);
    const Load_Case_Results_Data& r = Load_Case_Results;
    double Max_Head_Deflection = 0.0, Max_Head_Rotation = 0.0;
    const Summary_Layout layout = Layout_Of_Run();
    if (!lrfd) {
        Write_Centered_Heading("Summary of Pile-head Responses for Conventional Analyses");
        Write_Load_Type_Definitions();
        Write_Conventional_Heading(layout);
    } else {
        Write_Centered_Heading("Summary of Pile Responses for LRFD Analyses");
        Write_LRFD_Heading();
    }
    for (int c = 1; c <= n_cases; ++c) {
        if (lrfd) Write_LRFD_Row(c);
        else Write_Conventional_Row(layout, c);
        if (std::fabs(r.LC_Summary(c, k_SummaryHeadDeflection)) > std::fabs(Max_Head_Deflection)) Max_Head_Deflection = r.LC_Summary(c, k_SummaryHeadDeflection);
        if (std::fabs(r.LC_Summary(c, k_SummaryHeadSlope)) > std::fabs(Max_Head_Rotation)) Max_Head_Rotation = r.LC_Summary(c, k_SummaryHeadSlope);
    }
    for (int c = 1; c <= n_cases; ++c) Write_Plot_Line_13(c);
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("Maximum pile-head deflection = " + Closing_Value(Max_Head_Deflection) +
             (Run_In_US_Units() ? " inches" : " meters"));
    Rpt_Line("Maximum pile-head rotation   = " + Closing_Value(Max_Head_Rotation) + " radians");
    if (lrfd) Write_LRFD_Tables();
}

}  // namespace quarn
