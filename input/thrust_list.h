// The sorted list of distinct axial thrusts for which the section tables are computed.
#pragma once

namespace quarn {

// Builds ThrustList from the axial loads of the load cases.
void Sort_Axial_Thrust_List();

// Builds ThrustList from the axial forces of the unfactored LRFD load groups.
void Sort_LRFD_Thrust_List();

}  // namespace quarn
