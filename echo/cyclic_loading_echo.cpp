// The report block "Cyclic Loading Type", with the range check of the number of cycles
// (k_Inp_CyclesOutOfRange).

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"

namespace quarn {

namespace {

constexpr double k_FewestCycles = 2.0;
constexpr double k_MostCycles = 5000.0;

}  // namespace

// The number of cycles of cyclic loading; outside 2 to 5000 it raises k_Inp_CyclesOutOfRange and
// the echo goes on.
void Write_Cyclic_Loading_Echo() {
    const double cycles = Run_Options.NumberOfCycles;
    const std::string cycles_line = "Number of cycles of loading = " + Fmt_I0(Truncated(cycles));
    Write_Centered_Heading("Cyclic Loading Type");
    Write_Block(Channel::Report,
                {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "", cycles_line,
                 ""});
    // A number of cycles that is not a number lies in no range.
    if (cycles >= k_FewestCycles && cycles <= k_MostCycles) return;
    Write_Block_To_Messages_And_Report(
        {"", "", "**** Input Data Error No. 28 ****", "",
         "Problem:  Cyclic loading type was specified and the number of cycles of loading",
         "are outside the valid range of 2 to 5,000.", "",
         "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
         "or specify static loading.", cycles_line, "", ""});
    Stop_Run(Error_Kind::Input, k_Inp_CyclesOutOfRange);
}

}  // namespace quarn
