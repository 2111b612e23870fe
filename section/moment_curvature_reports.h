// Report tables of the moment-curvature analysis of a section: concrete properties, thrust
// list, run-message definitions, point tables, the summary of nominal moment capacities,
// and the bar positions of drilled shafts.
#pragma once

namespace quarn {

void Write_Concrete_Properties();

// "Input Axial Thrust Forces:" block with the count (analysis type 2), or the count line of
// the thrusts from pile-head loadings or LRFD combinations (type 3).
void Write_Thrust_Count(int count);

// The thrusts of the section's curves, one line each.
void Write_Thrust_List();

// Definitions of the point flags (flag 1, unless only the summary is printed).
void Write_Run_Message_Definitions(int flag);

// Thrust line of curve i_Thrust and the column headers of its point table.
void Write_MC_Table_Heading(int flag);
void Write_MC_Column_Headers();

// One line per point of curve k.
void Write_MC_Point_Rows(int k);

// Nominal moment capacities of the section's curves, with the factored capacities.
void Write_Nominal_Capacity_Summary();

// Bar dimensions and positions of a drilled shaft, with the smallest bar spacing.
void Write_Rebar_Positions();

}  // namespace quarn
