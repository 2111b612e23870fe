// How every p-y criterion prints a curve: its parameter lines and two-column table in the
// output report, and plot records Line 7 (the curve) and Line 8 (its points).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quarn {

// Column at which a criterion's parameter line continues with "= " and the value.
inline constexpr int k_PyParameterColumn = 56;

// One parameter line of a criterion's report block: the label, "= " from column 56,
// the value text, then a blank and the unit label without trailing blanks when given.
void Write_PY_Parameter(std::string_view label, const std::string& value, std::string_view unit = {});

// A parameter value as the blocks print it: fixed, 12 columns, d decimals, in the
// report's decimal mark.
std::string fn_PY_Value(double x, int d);

// A parameter line with a real value of d decimals.
void Write_PY_Value(std::string_view label, double x, int d, std::string_view unit = {});

// A parameter line with an integer value in 12 columns.
void Write_PY_Integer(std::string_view label, int n);

// A parameter line with the number of load cycles, truncated to a whole number and
// printed without decimals, and the unit "cycles".
void Write_PY_Cycles(std::string_view label);

// A pile diameter as the blocks print it: inches in US runs, millimetres in SI runs.
double fn_Report_Diameter(double b);

// The heading of a criterion's block: two empty lines, the heading, an empty line.
void Write_PY_Block_Heading(std::string_view heading);

// "Depth of top of Layer " L " below pile head" with the depth of the layer's top in ft
// or m; word is the spelling of "Layer" the criterion uses.
void Write_PY_Layer_Top(int layer, std::string_view word = "Layer");

// The lines that open most criteria's blocks: the layer number (number_width columns),
// the depth of the layer's top, and the depths of the curve at depth z below the pile head
// and below the ground surface, in ft or m.
void Write_PY_Depth_Lines(int layer, double z, int number_width = 12);

// The same lines for the criteria that reckon from the ground: the curve at depth z_ground
// below the ground surface, below the pile head at the ground surface's depth plus z_ground.
void Write_PY_Ground_Depth_Lines(int layer, double z_ground, int number_width = 12);

// The ground slope, pile batter and effective slope angles in degrees.
void Write_PY_Slope_Angles();

// Heading of a p-y table for unit system units (1 US, 2 SI; any other: the rule only).
void Write_PY_Table_Heading(int units);

// One row of a p-y table: deflection y (in; m) and soil resistance p (lb/in; kN/m).
void Write_PY_Table_Row(double y, double p);

// Plot Line 7 of printed curve number curve of criterion code (its code name): the
// output depth (in; m) and the number of points.
void Write_PY_Plot_Line_7(std::string_view code, double depth, int points, int curve);

// Plot Line 8 of point j of a curve of criterion code: y (in; m) and p (lb/in; kN/m).
// cyclic picks the cyclic label of the stiff clay with free water criterion.
void Write_PY_Plot_Line_8(std::string_view code, int j, double y, double p, bool cyclic = false);

// A printed point of a curve before the multipliers: deflection (in; m) and resistance
// (lb/in; kN/m).
struct PY_Point {
    double y, p;
};

// The table and plot records of the printed curve of temporary node i of criterion code:
// the table heading, plot Line 7, then for j = 1..points the row and plot Line 8 of
// (ym y_j, pm p_j), with point(j) giving (y_j, p_j).
void Write_PY_Points(std::string_view code, int i, int points, double pm, double ym,
                     const std::function<PY_Point(int j)>& point);

}  // namespace quarn
