// The OPTIONS block: unit system, analysis type, loads, optional inputs and analyses,
// iteration controls and output options.
#pragma once

#include <string>

namespace quarn {

// Presets the options a file may leave out to sound values (run start of the reader):
// 100 pile increments, 100 iterations, a printing increment of 1 (every node), a deflection
// limit of 100 in (2.54 m) and a convergence tolerance of 0.00001 in (2.54E-7 m), the latter
// two by the unit system.
void Preset_Option_Defaults();

// Reads option lines up to "END OPTIONS" into Run_Options.
void Read_Options();

// True once a "Units USCS" or "Units SI" line has set the unit system.
bool Units_Given();

// The first option line read so far that matches no option line but names the unit system
// (it begins with "Unit" in any letter case, such as "units SI"), as the error blocks
// quote it, and its line number; line 0 when none was read.
struct Misread_Units_Line {
    std::string shown;
    int line = 0;
};
const Misread_Units_Line& First_Misread_Units_Line();

}  // namespace quarn
