// Conversion of the input to internal units, once per run, after the input echo.
#pragma once

namespace quarn {

// US customary runs: lengths along the pile and depths from feet to inches, soil strengths
// from psf to psi and unit weights from pcf to pci. Does nothing once b_UnitsConverted is set,
// and sets it.
void Convert_Input_Units_US();

// SI runs: nothing is left to convert (millimetre inputs became metres while reading).
void Convert_Input_Units_SI();

}  // namespace quarn
