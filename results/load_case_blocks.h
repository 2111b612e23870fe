// The report blocks of one load case's results, written by Write_Load_Case_Results.
#pragma once

#include "engine/fixed_array.h"

namespace quarn {

inline constexpr int k_NodeTableColumns = 10;  // columns of the node table
inline constexpr int k_NodeTableEmptySlot = 11;  // column number of an empty slot

// Columns of the node table in print order, their width and the blanks after each.
struct Node_Table_Layout {
    Arr1<int, k_NodeTableColumns> columns;
    int width;
    int gap;
};

// Values of one node row by column number: 1 depth, 2 deflection, 3 moment, 4 shear,
// 5 slope, 6 total stress, 7 bending stiffness, 8 soil reaction, 9 soil spring Es h,
// 10 distributed load; in report units (depth in feet in US runs).
using Node_Row_Values = Arr1<double, k_NodeTableColumns>;

// The rule lines and title of case c: "Computed Values of Pile Loading and Deflection"
// for a load case or, in LRFD runs, a load combination with its name.
void Write_Load_Case_Heading(int c);

// The pile-head conditions of case c by its loading type, US or SI.
void Write_Pile_Head_Conditions(int c);

// The normal layout, or the narrow report's six columns.
Node_Table_Layout Node_Table_Layout_Of_Run();

// The two heading rows, the unit row and the dash row of the node table.
void Write_Node_Table_Header(const Node_Table_Layout& layout);

// One node row of the node table.
void Write_Node_Table_Row(const Node_Table_Layout& layout, const Node_Row_Values& values);

// The note on total stress under the node table: one line for a pile of elastic
// sections only, six lines otherwise.
void Write_Total_Stress_Note();

// "Output Summary for Load Case No. " c with the case's head response, maxima and
// their depths, the iterations and the zero deflection points.
void Write_Output_Summary(int c, int iterations, int zero_deflection_points);

}  // namespace quarn
