// The OPTIONS block: unit system, analysis type, loads, optional inputs and analyses,
// iteration controls and output options.
#pragma once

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

}  // namespace quarn
