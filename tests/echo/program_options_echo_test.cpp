// The block "Program Options and Settings" and the default convergence tolerance.

#include <algorithm>

#include "echo/echo_blocks.h"
#include "echo_fixture.h"
#include "engine/model.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Each test changes fields of the global Run_Options, calls Write_Program_Options_Echo once and
// compares the collected report with a list built from Heading and Append. The call also writes to
// the model: a tolerance of zero or less is replaced by a default that depends on the unit system,
// so several tests check Run_Options again after the report. The fixture supplies a plain
// nonlinear run with no optional features, and a test overrides just the fields it is about.
class ProgramOptions : public EchoTest {
  protected:
    void SetUp() override {
        // The base class SetUp must come first, so that the values assigned below are the last
        // ones written before the test body runs.
        EchoTest::SetUp();
        Run_Options_Data& o = Run_Options;
        o.i_Analysis_Type = k_AnalysisNonlinearEI;
        o.IterationsLimit = 100;
        // A positive tolerance keeps the reset message out of the report. Tests that want the
        // default have to overwrite it with zero or a negative value.
        o.ConvergenceTolerance = 1e-5;
        o.MaxDeflectionLimit = 100.0;
        o.n_PileIncrements = 100;
        o.ReportPrintIncrement = 1;
    }
};

TEST_F(ProgramOptions, ConventionalUSRunWithDefaultTolerance) {
    // Zero asks for the default. The table is still expected to show the value as entered,
    // 0.0000E+00, because the replacement is announced at the end of the block and not in the
    // table itself.
    Run_Options.ConvergenceTolerance = 0.0;
    Write_Program_Options_Echo();
    Lines expected = Heading("Program Options and Settings");
    // The comparison covers the order of the lines, the number of blank ones and trailing blanks,
    // such as the one after "shear force, and ". The reset makes the ending two lines longer than
    // in a run that keeps its tolerance: the message and one more blank line.
    Append(expected,
           {"Computational Options:",
            " - Use unfactored loads in computations (conventional analysis)",
            "Engineering Units Used for Data Input and Computations:",
            " - US Customary System Units (pounds, feet, inches)",
            "",
            "Analysis Control Options:",
            " - Maximum number of iterations allowed                =          100",
            " - Deflection tolerance for convergence                =   0.0000E+00 in",
            " - Maximum allowable deflection                        =     100.0000 in",
            " - Number of pile increments                           =          100",
            "",
            "Loading Type and Number of Cycles of Loading:",
            " - Static loading specified",
            "",
            " - Use of p-y modification factors for p-y curves not selected",
            " - No distributed lateral loads are entered",
            " - Loading by lateral soil movements acting on pile not selected",
            " - Input of shear resistance at the pile tip not selected",
            " - Computation of pile-head foundation stiffness matrix not selected",
            " - Push-over analysis of pile not selected",
            " - Buckling analysis of pile not selected",
            "",
            "Output Options:",
            " - Output files use decimal points to denote decimal symbols.",
            " - Values of pile-head deflection, bending moment, shear force, and ",
            "   soil reaction are printed for full length of pile.",
            " - Printing Increment (nodal spacing of output points) = 1",
            " - No p-y curves to be computed and reported for user-specified depths",
            " - Print using wide report formats",
            "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)",
            "",
            "",
            "",
            ""});
    EXPECT_EQ(Report(), expected);
    // The comparison is exact, so the stored default must be the double nearest to 1e-6. A value
    // computed by a route that rounds differently would fail here.
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 1e-6);
}

TEST_F(ProgramOptions, EveryFeatureSelectedInAnSIRun) {
    Use_Units(k_SI);
    // The decimal comma changes the numbers, as in 2,5400E-07 and 2,5400, and the line that names
    // the decimal symbol. Commas and points in the fixed texts stay as they are.
    Use_Decimal_Comma();
    Run_Options_Data& o = Run_Options;
    // Very small but still positive, so it must survive: no reset message is expected, and the
    // field is compared with the same value at the end.
    o.ConvergenceTolerance = 2.54e-7;
    o.MaxDeflectionLimit = 2.54;
    o.b_CyclicLoading = true;
    // A fractional count shows how it is made whole: 2.9 is expected as 2 cycles, so it is cut off
    // and not rounded to 3.
    o.NumberOfCycles = 2.9;
    o.b_UsePYModifiers = true;
    // The per-case flag selects the wording "multiple distributed lateral loads", while the
    // all-cases flag for soil movement on the next line selects "one lateral soil movement
    // profile".
    o.b_DistLoadPerCase = true;
    o.b_SoilMoveAllCases = true;
    o.b_UseTipShear = true;
    o.b_ComputeKmatrix = true;
    o.b_ComputePushover = true;
    o.b_ComputePileBuckling = true;
    // Summary-only output replaces the two lines about printing the full pile length. It also
    // drops the printing increment line, although the fixture has set an increment of 1.
    o.b_PrintSummaryOnly = true;
    o.b_Print_pyCurves = 1;
    o.b_PrintNarrowReport = true;
    Write_Program_Options_Echo();
    Lines expected = Heading("Program Options and Settings");
    Append(expected,
           {"Computational Options:",
            " - Use unfactored loads in computations (conventional analysis)",
            "Engineering Units Used for Data Input and Computations:",
            " - International System Units (kilonewtons, meters, millimeters)",
            "",
            "Analysis Control Options:",
            " - Maximum number of iterations allowed                =          100",
            " - Deflection tolerance for convergence                =   2,5400E-07 m",
            " - Maximum allowable deflection                        =       2,5400 m",
            " - Number of pile increments                           =          100",
            "",
            "Loading Type and Number of Cycles of Loading:",
            " - Cyclic loading specified",
            " - Number of cycles of loading                         =            2 cycles ",
            " - Analysis uses p-y modification factors for p-y curves",
            " - Analysis includes loading by multiple distributed lateral loads acting on pile",
            " - Analysis includes loading by one lateral soil movement profile acting on pile",
            " - Analysis includes tip shear resistance for short pile or shaft",
            " - Compute pile-head foundation stiffness matrix  ",
            " - Compute push-over analysis of pile for specified deflections",
            " - Compute buckling analysis of pile for specified loading",
            "",
            "Output Options:",
            " - Output files use decimal commas to denote decimal symbols.",
            " - Report only summary tables of pile-head deflection, maximum bending moment,",
            "   and maximum shear force in output report file.",
            " - p-y curves computed and reported at user-specified depths",
            " - Print using narrow report formats",
            "   (Note: Some output information is omitted from the narrow report formats)",
            "",
            "",
            ""});
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 2.54e-7);
}

// A run for bending properties only leaves out the analysis control and loading sections and the
// output lines about pile-head values, printing increment and p-y curves. The tolerance default
// must be applied all the same, so it cannot depend on the section that prints the tolerance.
TEST_F(ProgramOptions, BendingPropertiesOnlyLRFDRunStillDefaultsTheTolerance) {
    Use_Units(k_SI);
    Run_Options.i_Analysis_Type = k_AnalysisEIOnly;
    Run_Options.b_UseLRFD = true;
    // A negative tolerance is handled like zero. In SI units the default is 0.000001 inch
    // expressed in meters: 1e-6 * 0.0254 = 2.54e-8.
    Run_Options.ConvergenceTolerance = -1.0;
    Write_Program_Options_Echo();
    Lines expected = Heading("Program Options and Settings");
    Append(expected, {"Computational Options:", " - Use Load and Resistance Factors (LRFD) in computations",
                      " - Compute nonlinear bending properties of pile only",
                      "Engineering Units Used for Data Input and Computations:",
                      " - International System Units (kilonewtons, meters, millimeters)", "", "Output Options:",
                      " - Output files use decimal points to denote decimal symbols.",
                      " - Print using wide report formats",
                      "(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)", "", "", "",
                      ""});
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_Options.ConvergenceTolerance, 2.54e-8);
}

// Covers the third choice for distributed loads, one load for all cases. The tests above cover no
// load at all and loads that differ by case.
TEST_F(ProgramOptions, DistributedLoadForAllCasesLine) {
    Run_Options.b_DistLoadAllCases = true;
    Write_Program_Options_Echo();
    // The report is held in one variable because begin() and end() passed to std::count must
    // belong to the same container.
    const Lines report = Report();
    EXPECT_EQ(std::count(report.begin(), report.end(),
                         " - Analysis includes loading by one distributed lateral load acting on pile"),
              1);
    // The two wordings exclude each other, so finding the new line once is not enough: the line
    // for no loads must also be gone.
    EXPECT_EQ(std::count(report.begin(), report.end(), " - No distributed lateral loads are entered"), 0);
}

}  // namespace
}  // namespace quarn_test
