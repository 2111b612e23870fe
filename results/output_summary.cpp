// Output summary of a load case: head response, maxima and their depths, iterations and
// zero deflection points.

#include <string>

#include "engine/codes.h"
#include "engine/load_case_results.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "results/load_case_blocks.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_SummaryValueWidth = 14;

// label, the value by Write_Real in 14 columns, the unit text.
void Write_Value(const char* label, double x, const char* unit) {
    Out(Channel::Report, label);
    Write_Real(x, k_SummaryValueWidth);
    Out(Channel::Report, unit);
    Write_Blank_Line();
}

// label and a count by Write_Integer in 14 columns.
void Write_Count(const char* label, int count) {
    int width = k_SummaryValueWidth;
    Out(Channel::Report, label);
    Write_Integer(count, width);
    Write_Blank_Line();
}

}  // namespace

// Depths in feet in US runs, metres in SI runs.
void Write_Output_Summary(int c, int iterations, int zero_deflection_points) {
    const Load_Case_Results_Data& r = Load_Case_Results;
    const bool us = Run_In_US_Units();
    const char* depth_unit = us ? " feet below pile head" : " meters below pile head";
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("Output Summary for Load Case No. " + Fmt_I0(c) + ":");
    Out_Blank_Lines(Channel::Report, 1);
    Write_Value("Pile-head deflection             = ", Pile_Nodes.y_Node(1), us ? " inches" : " meters");
    Write_Value("Computed slope at pile head      = ", r.Head_Slope, " radians");
    Write_Value("Maximum bending moment           = ", r.Max_Moment, us ? " inch-lbs" : " kN-m");
    Write_Value("Maximum shear force              = ", r.Max_Shear, us ? " lbs" : " kN");
    Write_Value("Depth of maximum bending moment  = ", fn_Report_Depth(r.X_MaxMoment), depth_unit);
    Write_Value("Depth of maximum shear force     = ", fn_Report_Depth(r.X_MaxShear), depth_unit);
    Write_Count("Number of iterations             = ", iterations);
    Write_Count("Number of zero deflection points = ", zero_deflection_points);
    Out_Blank_Lines(Channel::Report, 1);
}

}  // namespace quarn
