// Millimetre inputs of SI runs, and the unit system a block needs.

#include "input/input_units.h"

#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/run_options.h"
#include "engine/text_format.h"
#include "input/input_errors.h"
#include "input/read_options.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {
// Areas scale with the square of the length factor and moments of inertia with its fourth power:
// 1000 mm to the metre gives 1e6 here and 1e12 below.
constexpr double k_SquareMillimetresPerSquareMetre = k_MillimetresPerMetre * k_MillimetresPerMetre;
constexpr double k_Millimetres4PerMetre4 = k_SquareMillimetresPerSquareMetre * k_SquareMillimetresPerSquareMetre;

}  // namespace

// Has to come before a block's values are converted, because the From_mm functions choose by the
// unit system in force when they are called.
bool Units_Known_For(std::string_view block) {
    if (Units_Given()) return true;
    const std::string name(block);
    std::vector<std::string> lines = {"Problem:  The block " + name + " on line " + Line_No() +
                                          " needs the unit system, but no line \"Units USCS\"",
                                      "          or \"Units SI\" has been read before it."};
    // An OPTIONS block before the block that gave its Units line in a form no option line has.
    const Misread_Units_Line& misread = First_Misread_Units_Line();
    // A line number above 0 means a misread Units line was recorded; the block then quotes that
    // line and tells how to write it, rather than asking for an OPTIONS block the user may already
    // have given.
    if (misread.line > 0) {
        const std::string line_no = Fmt_I0(misread.line);
        lines.insert(lines.end(),
                     {"          Line " + line_no + " of the input data file, \"" + misread.shown +
                          "\", matches no option line and was ignored.",
                      "Solution: Write line " + line_no + " as \"Units USCS\" or \"Units SI\": option lines are compared",
                      "          whole, letter case and leading blanks included."});
    } else {
        lines.push_back("Solution: Place the OPTIONS block with its Units line before the block " + name + ".");
    }
    // Both branches have ended the list with a Solution line, so the block is complete here.
    Stop_On_Input_Error(k_Inp_UnitsNeeded, lines);
    return false;
}

// Each call divides again, so a value must be converted just once: in an SI run 250 becomes 0.25,
// and a second call would give 0.00025.
double From_mm(double value) { return !Run_In_US_Units() ? value / k_MillimetresPerMetre : value; }
double From_mm2(double value) { return !Run_In_US_Units() ? value / k_SquareMillimetresPerSquareMetre : value; }
// In an SI run 2e8 mm4 becomes 2e-4 m4.
double From_mm4(double value) { return !Run_In_US_Units() ? value / k_Millimetres4PerMetre4 : value; }

}  // namespace quarn
