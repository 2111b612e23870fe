// The report block "Program Options and Settings", and the default of a convergence
// tolerance that was not given a positive value.

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/codes.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_files.h"
#include "engine/run_options.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// Turns the run's option flags into report sentences in three groups: computation, analysis
// control and output. The analysis type is tested once at the top, and a bending-only run leaves
// out the analysis group and the lines on pile response. Options are printed as they were entered;
// only afterwards is a tolerance that is not positive replaced in the shared Run_Options, with a
// note in the report. That order lets the reader see both the entered value and the reset. The two
// defaults are the same distance in the two unit systems.
constexpr double k_DefaultToleranceUS = 1e-6;    // in
constexpr double k_DefaultToleranceSI = 2.54e-8; // m: 1e-6 in x 0.0254 m/in

// Conventional, LRFD or bending-only analysis, and the unit system.
void Write_Computational_Options(bool ei_only) {
    const Run_Options_Data& o = Run_Options;
    Rpt_Line("Computational Options:");
    // The conventional line appears only when neither other mode is set. The LRFD and bending-only
    // lines are tested separately, so both can appear.
    if (!o.b_UseLRFD && !ei_only) Rpt_Line(" - Use unfactored loads in computations (conventional analysis)");
    if (o.b_UseLRFD) Rpt_Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) Rpt_Line(" - Compute nonlinear bending properties of pile only");
    Rpt_Line("Engineering Units Used for Data Input and Computations:");
    if (Run_In_US_Units()) Write_Block(Channel::Report, {" - US Customary System Units (pounds, feet, inches)", ""});
    if (!Run_In_US_Units())
        Write_Block(Channel::Report, {" - International System Units (kilonewtons, meters, millimeters)", ""});
}

// Iteration controls, loading type and the optional inputs and analyses of a pile analysis.
void Write_Analysis_Control_Options() {
    const Run_Options_Data& o = Run_Options;
    const Decimal_Mark mark = Rpt_Mark();
    const std::string length = Unit_Labels.c_UnitLength.Trimmed();
    // The tolerance shown here is the entered one, since the default is applied after all option
    // groups. An entry of 0 therefore prints as 0 and is explained by the later note.
    Write_Block(Channel::Report,
                {"Analysis Control Options:",
                 Row_Head(" - Maximum number of iterations allowed") + Fmt_I(o.IterationsLimit, 12),
                 Row_Head(" - Deflection tolerance for convergence") + Fmt_ES(o.ConvergenceTolerance, 12, 4, mark) +
                     " " + length,
                 Row_Head(" - Maximum allowable deflection") + Fmt_F(o.MaxDeflectionLimit, 12, 4, mark) + " " + length,
                 Row_Head(" - Number of pile increments") + Fmt_I(o.n_PileIncrements, 12), ""});
    Rpt_Line("Loading Type and Number of Cycles of Loading:");
    if (o.b_CyclicLoading) {
        // NumberOfCycles goes through Truncated because Fmt_I prints whole numbers.
        Write_Block(Channel::Report,
                    {" - Cyclic loading specified",
                     Row_Head(" - Number of cycles of loading") + Fmt_I(Truncated(o.NumberOfCycles), 12) + " cycles "});
    } else {
        Write_Block(Channel::Report, {" - Static loading specified", ""});
    }
    Rpt_Line(o.b_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                : " - Use of p-y modification factors for p-y curves not selected");
    if (o.b_DistLoadAllCases) Rpt_Line(" - Analysis includes loading by one distributed lateral load acting on pile");
    if (o.b_DistLoadPerCase)
        Rpt_Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
    // The single-load and per-case flags are independent: each has its own line, and this one
    // appears only when both are off. The soil movement lines below follow the same pattern.
    if (!o.b_DistLoadAllCases && !o.b_DistLoadPerCase) Rpt_Line(" - No distributed lateral loads are entered");
    if (o.b_SoilMoveAllCases)
        Rpt_Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
    if (o.b_SoilMovePerCase)
        Rpt_Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    if (!o.b_SoilMoveAllCases && !o.b_SoilMovePerCase)
        Rpt_Line(" - Loading by lateral soil movements acting on pile not selected");
    Rpt_Line(o.b_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                             : " - Input of shear resistance at the pile tip not selected");
    Rpt_Line(o.b_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                : " - Computation of pile-head foundation stiffness matrix not selected");
    Rpt_Line(o.b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                 : " - Push-over analysis of pile not selected");
    Write_Block(Channel::Report, {o.b_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                                          : " - Buckling analysis of pile not selected",
                                  ""});
}

// Decimal style, the extent of the printed results and the report width.
void Write_Output_Options(bool ei_only) {
    const Run_Options_Data& o = Run_Options;
    Rpt_Line("Output Options:");
    // Only the text COMMA selects the first sentence; any other setting is reported as decimal
    // points.
    Rpt_Line(Run_Files.c_DecimalStyle == "COMMA" ? " - Output files use decimal commas to denote decimal symbols."
                                                 : " - Output files use decimal points to denote decimal symbols.");
    // A bending-only run has no pile response to list, so summary, print increment and p-y lines
    // are skipped. The report width below applies to both kinds of run.
    if (!ei_only) {
        if (o.b_PrintSummaryOnly) {
            Write_Block(Channel::Report,
                        {" - Report only summary tables of pile-head deflection, maximum bending moment,",
                         "   and maximum shear force in output report file."});
        } else {
            // The print increment is shown only here, because it spaces the full-length output and
            // has no bearing on summary tables.
            Write_Block(Channel::Report,
                        {" - Values of pile-head deflection, bending moment, shear force, and ",
                         "   soil reaction are printed for full length of pile.",
                         Row_Head(" - Printing Increment (nodal spacing of output points)") +
                             Fmt_I0(o.ReportPrintIncrement)});
        }
        Rpt_Line(o.b_Print_pyCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                         : " - No p-y curves to be computed and reported for user-specified depths");
    }
    if (o.b_PrintNarrowReport) {
        Write_Block(Channel::Report,
                    {" - Print using narrow report formats",
                     "   (Note: Some output information is omitted from the narrow report formats)"});
    } else {
        Rpt_Line(" - Print using wide report formats");
    }
}

// A tolerance of zero or less would never converge: it takes the default of the unit system.
void Default_Convergence_Tolerance() {
    Run_Options_Data& o = Run_Options;
    // Written as a test for a positive value, so zero, negative values and one that is not a
    // number all go on to the default. A US run with -1 ends up with 0.000001 inches.
    if (o.ConvergenceTolerance > 0.0) return;
    if (Run_In_US_Units()) {
        // The note below spells the number out as text, so a change of either constant needs the
        // same change in its message.
        o.ConvergenceTolerance = k_DefaultToleranceUS;
        Write_Block(Channel::Report, {"(Specified convergence tolerance of 0 reset by program to 0.000001 inches)", ""});
    } else {
        o.ConvergenceTolerance = k_DefaultToleranceSI;
        Write_Block(Channel::Report,
                    {"(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)", ""});
    }
}

}  // namespace

// The option groups of the analysis type, then the tolerance default.
void Write_Program_Options_Echo() {
    // Worked out once and handed to the groups, so they agree on which lines a bending-only run
    // leaves out.
    const bool ei_only = Run_Options.i_Analysis_Type == k_AnalysisEIOnly;
    Write_Centered_Heading("Program Options and Settings");
    Write_Computational_Options(ei_only);
    if (!ei_only) Write_Analysis_Control_Options();
    Write_Output_Options(ei_only);
    // Must follow the option groups, which print the entered tolerance. It runs for every analysis
    // type, so a bending-only report can carry the reset note although it shows no tolerance row.
    Default_Convergence_Tolerance();
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
