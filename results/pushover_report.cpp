// Report of the pushover analysis: method lines, control values, one table row and plot
// Line 17 per converged step, and plot Line 16 with the step counts.

#include "results/pushover_report.h"

#include <string>

#include "engine/codes.h"
#include "engine/load_cases.h"
#include "engine/output_files.h"
#include "engine/plot_file.h"
#include "engine/pushover_control.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "engine/study_results.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr int k_PushoverSlots = 8;
constexpr int k_ColumnWidth = 10;
constexpr int k_NumberWidth = 8;    // column 1: the step number (I5 and 3 blanks)
constexpr int k_WideGap = 1, k_NarrowGap = 4;
constexpr int k_NarrowColumns = 6;  // the narrow report drops the two depth columns
constexpr int k_LabelColumn = 56;   // column of "= " in the control-value lines
constexpr int k_ValueWidth = 12;
constexpr int k_FixedHeadOnly = 1, k_BothHeads = 2;

// Heading rows 1 and 2 and the unit rows of the eight columns.
struct Pushover_Column {
    const char* row1;
    const char* row2;
    const char* us;
    const char* si;
};

const Pushover_Column k_Columns[k_PushoverSlots] = {
    {"Pushover  ", "  Point   ", " Number   ", " Number   "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
};

// Columns in print order: all eight, or the first six in the narrow report.
int Columns_Shown() { return Run_Options.b_PrintNarrowReport ? k_NarrowColumns : k_PushoverSlots; }
int Column_Gap() { return Run_Options.b_PrintNarrowReport ? k_NarrowGap : k_WideGap; }

// Result column k of step i (1 head deflection ... 7 depth of the largest shear).
double Result(int i, int k) { return Study_Results.PushoverResults(i, k); }

void Write_Value_Line(const std::string& label, double x, const std::string& unit) {
    std::string line = label;
    Tab_To(line, k_LabelColumn);
    Out(Channel::Report, line + "= ");
    Write_Real(x, k_ValueWidth);
    Rpt_Line(" " + unit);
}

void Write_Method_Lines() {
    const Pushover_Control_Data& p = Pushover_Control;
    static const char* const k_Heads[3] = {" - Computations use free-head conditions",
                                           " - Computations use fixed-head conditions",
                                           " - Computations use both free-head and fixed-head conditions"};
    static const char* const k_Dists[3] = {
        " - Computations use a logarithmic distribution of pile-head deflections",
        " - Computations use an arithmetic distribution of pile-head deflections",
        " - Computations use user-defined pile-head deflections"};
    Rpt_Line("Computation Methods Used for Push-over Analyses:");
    if (p.i_PushoverHead >= 0 && p.i_PushoverHead <= 2) Rpt_Line(k_Heads[p.i_PushoverHead]);
    if (p.i_PushoverDist >= 0 && p.i_PushoverDist <= 2) Rpt_Line(k_Dists[p.i_PushoverDist]);
    Out_Blank_Lines(Channel::Report, 1);
}

void Write_Control_Values() {
    const Pushover_Control_Data& p = Pushover_Control;
    const std::string length = Unit_Labels.c_UnitLength.Trimmed(), force = Unit_Labels.c_UnitForce.Trimmed();
    std::string line = "Number of push-over steps";
    Tab_To(line, k_LabelColumn);
    Rpt_Line(line + "= " + Fmt_I(p.n_PushoverSteps, k_ValueWidth));
    Write_Value_Line("Minimum pushover deflection", p.PushoverMinY, length);
    Write_Value_Line("Maximum pushover deflection", p.PushoverMaxY, length);
    Write_Value_Line("Axial thrust force for pushover analysis", p.PushoverThrust, force);
    Out_Blank_Lines(Channel::Report, 2);
}

// One header line: the text of each shown column picked by row, the gap before all but
// the first.
template <class Pick>
void Write_Header_Row(Pick pick) {
    for (int k = 1; k <= Columns_Shown(); ++k) {
        if (k > 1) Write_Blanks(Column_Gap());
        const std::string text = pick(k_Columns[k - 1]);
        if (k == 1) Out(Channel::Report, Fmt_A(text, k_NumberWidth));
        else Write_Centered_Text10(text, k_ColumnWidth);
    }
    Write_Blank_Line();
}

void Write_Table_Header() {
    Write_Header_Row([](const Pushover_Column& c) { return std::string(c.row1); });
    Write_Header_Row([](const Pushover_Column& c) { return std::string(c.row2); });
    Write_Header_Row([](const Pushover_Column& c) { return std::string(Run_In_US_Units() ? c.us : c.si); });
    for (int k = 1; k <= Columns_Shown(); ++k) {
        if (k > 1) Write_Blanks(Column_Gap());
        Out(Channel::Report, std::string(k == 1 ? k_NumberWidth : k_ColumnWidth, '-'));
    }
    Write_Blank_Line();
}

// Column k of step i's row; fixity is the step's head condition, or "Fixed-head" in the
// second block of a run with both heads.
void Write_Row_Column(int i, int k, bool fixed_block) {
    const int type = Load_Cases.i_LoadType(i);
    switch (k) {
        case 1: Out(Channel::Report, Fmt_I(i, 5) + Fmt_X(3)); break;
        case 2:
            if (fixed_block || type == k_HeadDeflectionSlope) Out(Channel::Report, "Fixed-head");
            else if (type == k_HeadDeflectionMoment) Out(Channel::Report, " Free-head");
            break;
        case 3: Write_Real(Result(i, 1), k_ColumnWidth); break;
        case 4: Write_Real(Result(i, 5), k_ColumnWidth); break;
        case 5: Write_Real(Result(i, 3), k_ColumnWidth); break;
        case 6: Write_Real(Result(i, 6), k_ColumnWidth); break;
        case 7: Write_Real(fn_Report_Depth(Result(i, 4)), k_ColumnWidth); break;
        default: Write_Real(fn_Report_Depth(Result(i, 7)), k_ColumnWidth); break;
    }
}

// Record Line 17 of step i; the two depths in the label's units (feet in US runs).
void Write_Plot_Line_17(int i) {
    Write_Plot_Record(Plot_Int(i) + Plot_Int(Load_Cases.i_LoadType(i)) + Plot_Real(Result(i, 1)) +
                          Plot_Real(Result(i, 5)) + Plot_Real(Result(i, 3)) + Plot_Real(Result(i, 6)) +
                          Plot_Real(fn_Report_Depth(Result(i, 4))) + Plot_Real(fn_Report_Depth(Result(i, 7))),
                      Run_In_US_Units()
                          ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                          : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}

// Rows of steps first..last, each followed by its Line 17: the first block puts the gap
// before every column but the first, the fixed-head block of a run with both heads after
// every column.
void Write_Block(int first, int last, bool fixed_block) {
    for (int i = first; i <= last; ++i) {
        for (int k = 1; k <= Columns_Shown(); ++k) {
            if (!fixed_block && k > 1) Write_Blanks(Column_Gap());
            Write_Row_Column(i, k, fixed_block);
            if (fixed_block) Write_Blanks(Column_Gap());
        }
        Write_Blank_Line();
        Write_Plot_Line_17(i);
    }
}

}  // namespace

void Write_Pushover_Results() {
    if (!Run_Options.b_ComputePushover) return;
    const Pushover_Control_Data& p = Pushover_Control;
    const Study_Results_Data& r = Study_Results;
    Write_Centered_Heading("Results of Push-over Analysis");
    Write_Method_Lines();
    Write_Control_Values();
    Write_Table_Header();
    Write_Plot_Record(Plot_Int(r.n_FreeHeadSteps) + Plot_Int(r.n_FixedHeadSteps) + Plot_Int(p.i_PushoverHead),
                      "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
                      "pushover BC type");
    if (p.i_PushoverHead >= 0 && p.i_PushoverHead <= k_BothHeads)
        Write_Block(1, p.i_PushoverHead == k_FixedHeadOnly ? r.n_FixedHeadSteps : r.n_FreeHeadSteps, false);
    if (p.i_PushoverHead == k_BothHeads)
        Write_Block(r.n_FreeHeadSteps + 1, r.n_FreeHeadSteps + r.n_FixedHeadSteps, true);
}

}  // namespace quarn
