// How every p-y criterion prints a curve.

#include "soil/py_report_tables.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/codes.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/printed_py_depths.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

// A row takes 2 + 12 + 6 + 12 = 32 columns: y stands in columns 3 to 14 and p in columns 21 to 32,
// each under its own 15-dash group of the rule in Write_PY_Table_Heading. Change the gaps and that
// rule together.
constexpr int k_TableGapBefore = 2;  // blanks before the y column of a table row
constexpr int k_TableGapBetween = 6;  // blanks between the y and p columns
// Shared by real and integer values so that they line up on the right. The header's default
// number_width of 12 repeats this figure and has to follow it.
constexpr int k_PyValueWidth = 12;    // columns of a parameter value

// Plot labels of one criterion: Line 7 (followed by the curve number) and the tail of
// Line 8 (after "Line 8(" and the point number), in US and SI runs.
struct PY_Plot_Labels {
    // Lookup key, matched whole with its blanks and capitals, so a criterion must pass exactly
    // this spelling.
    const char* code;
    const char* line7_us;
    const char* line7_si;
    // The tail opens with "):" because Write_PY_Plot_Line_8 has already written the opening
    // parenthesis and the point number.
    const char* line8_us;
    const char* line8_si;
    // Null when the criterion has a single label for both loadings. Set both cyclic tails or
    // neither: only the US one is tested before either is used.
    const char* line8_cyclic_us;
    const char* line8_cyclic_si;
};

const PY_Plot_Labels k_Labels[] = {
    {"SoftClay", "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for soft clay",
     "): y(m),  p(kN/m),  for soft clay", nullptr, nullptr},
    {"SoftClyJ", "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
     "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ",
     "): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay", nullptr, nullptr},
    {"StfClyBW", "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for static stiff clay w/free water", "): y(m),  p(kN/m),  for static stiff clay w/free water",
     "): y(in), p(lb/in), for cyclic stiff clay w/free water", "): y(m),  p(kN/m),  for cyclic stiff clay w/free water"},
    {"StfClyAW", "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water", "): y(m),  p(kN/m),  for stiff clay w/o water", nullptr, nullptr},
    {"StfClyAK", "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water with k", "): y(m),  p(kN/m),  for stiff clay w/o water with k",
     nullptr, nullptr},
    {"Sand", "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for sand",
     "): y(m),  p(kN/m),  for sand", nullptr, nullptr},
    {"API Sand", "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for API sand",
     "): y(m),  p(kN/m),  for API sand", nullptr, nullptr},
    {"Liq Sand", "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand", nullptr, nullptr},
    {"HyLiqSnd", "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "): y(in), p(lb/in), hybrid model for liquefied sand", "): y(m), p(kN/m), hybrid model for liquefied sand",
     nullptr, nullptr},
    {"WeakRock", "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for weak rock",
     "): y(m),  p(kN/m),  for weak rock", nullptr, nullptr},
    {"Vuggy LS", "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for vuggy limestone rock", "): y(m),  p(kN/m),  for vuggy limestone rock", nullptr, nullptr},
    {"Piedmont", "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for Piedmont residual soil", "): y(m),  p(kN/m),  for Piedmont residual soil", nullptr,
     nullptr},
    {"MassRock", "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
     "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
     "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock", nullptr, nullptr},
    {"KS Loess", "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for Loess",
     "): y(m),  p(kN/m),  for Loess", nullptr, nullptr},
    {"Cem Silt", "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi", nullptr, nullptr},
    {"Elast SG", "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
     "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for elastic subgrade", "): y(m),  p(kN/m),  for elastic subgrade", nullptr, nullptr},
    {"User p-y", "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for user-input p-y curve", "): y(m),  p(kN/m),  for user-input p-y curve", nullptr,
     nullptr},
};

// The labels of a criterion code; an unknown code is a programming error caught here.
const PY_Plot_Labels& Labels_Of(std::string_view code) {
    for (const PY_Plot_Labels& l : k_Labels) {
        // This compares the text, not the pointers, and needs the full length to agree, so "Sand"
        // does not pick up "API Sand". The returned reference stays valid because the table is
        // static.
        if (code == l.code) return l;
    }
    std::abort();
}


}  // namespace

// The decimal mark is the report's, so this text suits the report and not a channel with a mark of
// its own.
std::string fn_PY_Value(double x, int d) { return Fmt_F(x, k_PyValueWidth, d, Rpt_Mark()); }

void Write_PY_Value(std::string_view label, double x, int d, std::string_view unit) {
    Write_PY_Parameter(label, fn_PY_Value(x, d), unit);
}

void Write_PY_Integer(std::string_view label, int n) { Write_PY_Parameter(label, Fmt_I(n, k_PyValueWidth)); }

void Write_PY_Cycles(std::string_view label) {
    // Truncating first keeps the format from rounding up: 99.7 cycles print as 99, not 100.
    Write_PY_Value(label, std::trunc(Run_Options.NumberOfCycles), 0, "cycles");
}

// Lengths are held in inches or metres, so only SI runs need a factor: 0.6 m prints as 600. Print
// the result with the small length unit, not the one used for depths.
double fn_Report_Diameter(double b) { return Run_In_US_Units() ? b : b * k_MillimetresPerMetre; }

void Write_PY_Block_Heading(std::string_view heading) {
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(heading);
    Out_Blank_Lines(Channel::Report, 1);
}

void Write_PY_Layer_Top(int layer, std::string_view word) {
    // The label is a temporary string passed on as a view. That is sound because it lives until
    // the call ends and Write_PY_Parameter copies it into its line.
    Write_PY_Value("Depth of top of " + std::string(word) + " " + Fmt_I0(layer) + " below pile head  ",
                   fn_Report_Depth(Soil_Profile.XLayerTop(layer)), 3, Unit_Labels.c_UnitLengthLarge.Str());
}

namespace {

// The layer number, the depth of the layer's top and the curve's depths below the pile
// head and below the ground surface.
void Write_Depth_Lines(int layer, double below_head, double below_ground, int number_width) {
    const std::string depth_unit = Unit_Labels.c_UnitLengthLarge.Str();
    // number_width affects this line alone; the depths below keep the standard 12 columns.
    Write_PY_Parameter("Soil Layer Number", Fmt_I(layer, number_width));
    Write_PY_Layer_Top(layer);
    Write_PY_Value("Depth of p-y curve below pile head", fn_Report_Depth(below_head), 3, depth_unit);
    Write_PY_Value("Depth of p-y curve below ground surface", fn_Report_Depth(below_ground), 3, depth_unit);
}

}  // namespace

void Write_PY_Depth_Lines(int layer, double z, int number_width) {
    // Depths run downward from the pile head, so the ground surface's depth is subtracted. With
    // the ground at 24 in and z = 60 in the curve lies 36 in below ground, printed as 5 ft and 3
    // ft. A point above the ground gives a negative value.
    Write_Depth_Lines(layer, z, z - Soil_Profile.X_GroundSurface, number_width);
}

void Write_PY_Ground_Depth_Lines(int layer, double z_ground, int number_width) {
    // The inverse of the step above: z_ground = 36 in with the ground at 24 in gives 60 in below
    // the head, hence the same lines.
    Write_Depth_Lines(layer, Soil_Profile.X_GroundSurface + z_ground, z_ground, number_width);
}

void Write_PY_Slope_Angles() {
    const Pile_Geometry_Data& g = Pile_Geometry;
    // The angles are stored in radians and converted only for printing; 0.1 rad shows as 5.730
    // degrees.
    Write_PY_Value("Ground slope angle", g.GroundSlopeAngle * k_DegreesPerRadian, 3, "degrees");
    Write_PY_Value("Pile batter angle", g.PileBatterAngle * k_DegreesPerRadian, 3, "degrees");
    Write_PY_Value("Effective slope angle", g.EffectiveSlopeAngle * k_DegreesPerRadian, 3, "degrees");
}

// label, blanks to column 56, "= ", value and the trimmed unit.
void Write_PY_Parameter(std::string_view label, const std::string& value, std::string_view unit) {
    std::string line(label);
    Tab_To(line, k_PyParameterColumn);
    line += "= " + value;
    // A unit of nothing but blanks counts as no unit, so the line then ends with the value.
    if (!Trim(unit).empty()) line += " " + Trim(unit);
    Rpt_Line(line);
}

// A blank line and the column titles of the unit system, then the rule.
void Write_PY_Table_Heading(int units) {
    if (units == k_USCS) {
        Write_Blank_Line();
        Rpt_Line("   y, inches         p, lbs/in   ");
    } else if (units == k_SI) {
        Write_Blank_Line();
        Rpt_Line("   y, meters          p, kN/m    ");
    }
    // Outside the branches, so the rule is written for any unit system, while the empty line and
    // titles need a known one.
    Rpt_Line("---------------   ---------------");
}

// Two 12-column numbers of the p-y table rule.
void Write_PY_Table_Row(double y, double p) {
    Write_Blanks(k_TableGapBefore);
    Write_Real_12(y);
    Write_Blanks(k_TableGapBetween);
    Write_Real_12(p);
    // Ends the row that the calls above built up piece by piece, so it has to come last.
    Write_Blank_Line();
}

// ES15.7 depth, I5 points, the label of the run's units and the curve number.
void Write_PY_Plot_Line_7(std::string_view code, double depth, int points, int curve) {
    const PY_Plot_Labels& l = Labels_Of(code);
    // The parentheses are needed because + binds tighter than the conditional; without them the
    // curve number would join only the SI label.
    Write_Plot_Record(Plot_Real(depth) + Plot_Int(points), (Run_In_US_Units() ? l.line7_us : l.line7_si) + Fmt_I0(curve));
}

// Two ES15.7 values, "Line 8(" j and the tail of the run's units.
void Write_PY_Plot_Line_8(std::string_view code, int j, double y, double p, bool cyclic) {
    const PY_Plot_Labels& l = Labels_Of(code);
    const char* tail = Run_In_US_Units() ? l.line8_us : l.line8_si;
    // A cyclic request for a criterion without cyclic tails falls back to its ordinary label. For
    // "StfClyBW" the ordinary label itself says static, so the flag must be right there.
    if (cyclic && l.line8_cyclic_us != nullptr) tail = Run_In_US_Units() ? l.line8_cyclic_us : l.line8_cyclic_si;
    Write_Plot_Record(Plot_Real(y) + Plot_Real(p), "Line 8(" + Fmt_I0(j) + tail);
}

// pm comes before ym, though points are given as (y, p); swapped arguments would still compile. No
// cyclic flag is passed on, so a curve that needs the cyclic label must write its own records.
void Write_PY_Points(std::string_view code, int i, int points, double pm, double ym,
                     const std::function<PY_Point(int j)>& point) {
    Write_PY_Table_Heading(Run_Options.IUNITS);
    Write_PY_Plot_Line_7(code, Printed_py_Depths.PrintedPYRecord(i).Depth, points, i);
    for (int j = 1; j <= points; ++j) {
        // Evaluated once per point, in rising j from 1, so the table and the plot show the same
        // values.
        const PY_Point pt = point(j);
        // With ym = 2 and pm = 0.5 the point (0.1, 400) is printed as (0.2, 200).
        const double yp = ym * pt.y, pp = pm * pt.p;
        Write_PY_Table_Row(yp, pp);
        Write_PY_Plot_Line_8(code, j, yp, pp);
    }
}

}  // namespace quarn
