// The OPTIONS block and the run options it sets.

#include "input/read_options.h"

#include <cctype>
#include <string>
#include <string_view>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/run_options.h"
#include "input/input_errors.h"
#include "input/input_values.h"
#include "input/value_ranges.h"

namespace quarn {

namespace {

constexpr int k_DefaultPileIncrements = 100;    // "preferably more than 100 increments" (error 55)
constexpr int k_DefaultIterationsLimit = 100;   // within the accepted 30 to 1000
constexpr int k_DefaultPrintIncrement = 1;      // every node of the pile printed
constexpr double k_DefaultDeflectionLimit_US = 100.0;  // in, "the recommended value" (error 75)
constexpr double k_DefaultDeflectionLimit_SI = 2.54;   // m
constexpr int k_MinPileIncrements = 40;
constexpr int k_MaxPileIncrements = 500;
constexpr int k_MinIterations = 30;
constexpr int k_MaxIterations = 1000;
constexpr double k_MinTolerance_US = 1E-10;    // in
constexpr double k_MaxTolerance_US = 0.1;      // in
constexpr double k_MinTolerance_SI = 2.5E-12;  // m
constexpr double k_MaxTolerance_SI = 0.00254;  // m
constexpr int k_InteractionCodeLength = 11;

// Whether this file has given the two unit-dependent options (else the unit defaults hold).
bool g_DeflectionLimitGiven = false;
bool g_ToleranceGiven = false;

Misread_Units_Line g_MisreadUnitsLine;  // the first ignored line that names the unit system

// The deflection limit and tolerance of the unit system, where the file has not given them.
void Set_Unit_Defaults(int units) {
    const bool si = units == k_SI;
    if (!g_DeflectionLimitGiven)
        Run_Options.MaxDeflectionLimit = si ? k_DefaultDeflectionLimit_SI : k_DefaultDeflectionLimit_US;
    if (!g_ToleranceGiven) Run_Options.ConvergenceTolerance = si ? k_DefaultTolerance_SI : k_DefaultTolerance_US;
}

// Option lines that only switch one flag on or off.
struct Flag_Option {
    const char* on;
    const char* off;
    bool Run_Options_Data::*flag;
};
const Flag_Option k_FlagOptions[] = {
    {"UseLRFD YES", "UseLRFD NO", &Run_Options_Data::b_UseLRFD},
    {"UseTipShear YES", "UseTipShear NO", &Run_Options_Data::b_UseTipShear},
    {"ComputeKmatrix YES", "ComputeKmatrix NO", &Run_Options_Data::b_ComputeKmatrix},
    {"ComputePushover YES", "ComputePushover NO", &Run_Options_Data::b_ComputePushover},
    {"ComputePileBuckling YES", "ComputePileBuckling NO", &Run_Options_Data::b_ComputePileBuckling},
    {"PrintNarrowReport YES", "PrintNarrowReport NO", &Run_Options_Data::b_PrintNarrowReport},
};

// Sets the flag of a flag option line; false when line is none of them.
bool Set_Flag_Option(const Text<k_FileNameLength>& line) {
    for (const Flag_Option& option : k_FlagOptions) {
        if (line == option.on || line == option.off) {
            Run_Options.*option.flag = line == option.on;
            return true;
        }
    }
    return false;
}

// Option lines that set a pair of exclusive flags by a mode word: ONE (one profile for all
// cases), ALL (each case its own) or NO.
struct Mode_Option {
    const char* one;
    const char* all;
    const char* no;
    bool Run_Options_Data::*all_cases;
    bool Run_Options_Data::*per_case;
};
const Mode_Option k_ModeOptions[] = {
    {"UseDistributedLoading ONE", "UseDistributedLoading ALL", "UseDistributedLoading NO",
     &Run_Options_Data::b_DistLoadAllCases, &Run_Options_Data::b_DistLoadPerCase},
    {"UseSoilMovement ONE", "UseSoilMovement ALL", "UseSoilMovement NO", &Run_Options_Data::b_SoilMoveAllCases,
     &Run_Options_Data::b_SoilMovePerCase},
};

// Sets the flags of a mode option line; false when line is none of them.
bool Set_Mode_Option(const Text<k_FileNameLength>& line) {
    for (const Mode_Option& option : k_ModeOptions) {
        const bool one = line == option.one, all = line == option.all;
        if (!one && !all && !(line == option.no)) continue;
        Run_Options.*option.all_cases = one;
        Run_Options.*option.per_case = all;
        return true;
    }
    return false;
}

// The number of pile increments: 40 to 500, else k_Inp_FewPileIncrements or k_Inp_ManyPileIncrements.
void Read_Pile_Increments() {
    int n;
    if (!Read_Int(n)) return;
    Run_Options.n_PileIncrements = n;
    const char* problem = nullptr;
    const char* solution = nullptr;
    int error = 0;
    if (n < k_MinPileIncrements) {
        error = k_Inp_FewPileIncrements;
        problem = "Problem:  The number of pile increments is less than 40.";
        solution = "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.";
    } else if (n > k_MaxPileIncrements) {
        error = k_Inp_ManyPileIncrements;
        problem = "Problem:  The number of pile increments is more than 500.";
        solution = "Solution: Limit the number of pile increments to 500 or less.";
    }
    if (error == 0) return;
    Stop_With_Block(error, {"**** Input Data Error No. " + Fmt_I0(error) + " ****", "", problem, "", solution});
}

// The iteration limit of a load case: 30 to 1000, else k_Inp_IterationsLimit (report only).
void Read_Iterations_Limit() {
    int n;
    if (!Read_Int(n)) return;
    Run_Options.IterationsLimit = n;
    if (n >= k_MinIterations && n <= k_MaxIterations) return;
    Rpt_Line("***** Input Data Error No. 81 *****");
    Rpt_Line("");
    Rpt_Line("Problem: Input value for iterations limit = " + Fmt_I0(n) +
             (n < k_MinIterations ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions"));
    Rpt_Line("Solution:  Correct input value to be between 30 and 1000 iterations.");
    Out_Blank_Lines(Channel::Report, 2);
    Stop_Run(Error_Kind::Input, k_Inp_IterationsLimit);
}

// The pile-head deflection limit: above 0, else k_Inp_DeflectionLimit.
void Read_Deflection_Limit() {
    double limit;
    if (!Read_Real(limit)) return;
    Run_Options.MaxDeflectionLimit = limit;
    g_DeflectionLimitGiven = true;
    if (limit > 0.0) return;
    Stop_With_Block(k_Inp_DeflectionLimit, {"", "**** Input Data Error No. 75 ****", "",
                         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                         "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                         ""});
}

// Checks a convergence tolerance against the range of the unit system set so far
// (k_Inp_ToleranceSmallUS to k_Inp_ToleranceLargeSI); without a unit system it is not checked.
void Check_Convergence_Tolerance(double tolerance) {
    int error = 0;
    const char* text = nullptr;
    const char* advice = nullptr;
    if (Run_In_US_Units()) {
        advice = "The recommended value for convergence tolerance is 0.00001 inches.";
        if (tolerance < k_MinTolerance_US) {
            error = k_Inp_ToleranceSmallUS;
            text = "Input value for convergence tolerance is too small (less than 1E-10 inches).";
        } else if (tolerance > k_MaxTolerance_US) {
            error = k_Inp_ToleranceLargeUS;
            text = "Input value for convergence tolerance is too large (more than 0.1 inches). ";
        }
    } else if (Units_Given()) {
        advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
        if (tolerance < k_MinTolerance_SI) {
            error = k_Inp_ToleranceSmallSI;
            text = "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ";
        } else if (tolerance > k_MaxTolerance_SI) {
            error = k_Inp_ToleranceLargeSI;
            text = "Input value of convergence tolerance too large (more than 2.54E-3 meters). ";
        }
    }
    if (error == 0) return;
    Stop_With_Block(error, {"", "**** Input Data Error No. " + Fmt_I0(error) + " ****", "", text, advice, ""});
}

// The convergence tolerance, checked against the unit system set so far.
void Read_Convergence_Tolerance() {
    double tolerance;
    if (!Read_Real(tolerance)) return;
    Run_Options.ConvergenceTolerance = tolerance;
    g_ToleranceGiven = true;
    Check_Convergence_Tolerance(tolerance);
}

// The code line after "ComputeInteraction YES" (option_line, line line_no of the file):
// "AASHTO", "ACI318" or "Eurocode2".
void Read_Interaction_Code(const Text<k_FileNameLength>& option_line, int line_no) {
    Value_Read read;
    std::string word;
    if (!read.Word(word)) return;
    Text<k_InteractionCodeLength> code;
    code.Set(word);
    if (code == "AASHTO" || code == "ACI318" || code == "Eurocode2") return;
    Rpt_Line("INPUT ERROR - Unrecognized command for interaction code option");
    Stop_On_Unrecognized_Line(option_line, line_no);
}

// Takes the action of one option line; false when the line is no option line.
bool Apply_Option_Line(const Text<k_FileNameLength>& line) {
    Run_Options_Data& o = Run_Options;
    if (Set_Flag_Option(line) || Set_Mode_Option(line)) return true;
    if (line == "Units USCS" || line == "Units SI") {
        o.IUNITS = line == "Units SI" ? k_SI : k_USCS;
        Set_Unit_Defaults(o.IUNITS);
        // The values read before the unit system are judged in it now.
        if (!Kept_Values_In_Range()) return true;
        // A tolerance given before the unit system is checked now that the system is known;
        // one of zero or less is left to the default that the input echo gives it.
        if (g_ToleranceGiven && o.ConvergenceTolerance > 0.0) Check_Convergence_Tolerance(o.ConvergenceTolerance);
    } else if (line == "ComputeEIOnly YES") {
        o.i_Analysis_Type = k_AnalysisEIOnly;
    } else if (line == "ComputeEIOnly NO") {
        o.i_Analysis_Type = k_AnalysisNonlinearEI;
    } else if (line == "Loading STATIC") {
        o.b_CyclicLoading = false;
    } else if (line == "Loading CYCLIC") {
        o.b_CyclicLoading = true;
        Read_Real(o.NumberOfCycles,
                  {{"          The line after \"Loading CYCLIC\" on line " + Line_No() + " gives the number of cycles",
                    "          of loading: a cycle count was expected there."},
                   "Solution: Give the number of cycles (2 to 5000) on the line after \"Loading CYCLIC\"."});
    } else if (line == "UsePYModifiers YES" || line == "UsePYModifiers NO") {
        o.b_UsePYModifiers = line == "UsePYModifiers YES";
    } else if (line == "NumberPileIncrements") {
        Read_Pile_Increments();
    } else if (line == "IterationsLimit") {
        Read_Iterations_Limit();
    } else if (line == "MaxDeflectionLimit") {
        Read_Deflection_Limit();
    } else if (line == "ConvergenceTolerance") {
        Read_Convergence_Tolerance();
    } else if (line == "PrintPYCurves YES" || line == "PrintPYCurves NO") {
        o.b_Print_pyCurves = line == "PrintPYCurves YES" ? 1 : 0;
    } else if (line == "PrintSummaryOnly YES") {
        o.b_PrintSummaryOnly = true;
        o.b_Print_MPhi_Table = false;
    } else if (line == "PrintSummaryOnly NO") {
        o.b_PrintSummaryOnly = false;
        o.b_Print_MPhi_Table = true;
        Read_Int(o.ReportPrintIncrement);
    } else if (line == "ComputeInteraction YES") {
        o.b_ComputeInteraction = true;
        Read_Interaction_Code(line, Input_Line_Number());
    } else if (line == "ComputeInteraction NO") {
        o.b_ComputeInteraction = false;
    } else {
        return false;
    }
    return true;
}

// The line begins, after its leading blanks and in any letter case, with "Unit" (such as
// "units SI", "Unit SI" or "UNITS SI").
bool Names_Units(const Text<k_FileNameLength>& line) {
    constexpr std::string_view k_Word = "unit";
    const std::string_view chars = line.Chars();
    const std::size_t first = chars.find_first_not_of(' ');
    if (first == std::string_view::npos || chars.size() - first < k_Word.size()) return false;
    for (std::size_t k = 0; k < k_Word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(chars[first + k])) != k_Word[k]) return false;
    return true;
}

// Warning -321 for the option line just read, which matches no option: the run-message
// file names the line (the report is started afresh after the input is read) and the
// warning summary counts it. The first such line that names the unit system is kept for
// input error 36.
void Warn_Unknown_Option(const Text<k_FileNameLength>& line) {
    Write_Block(Channel::Messages,
                {"", "**** Warning - Possible Input Data Error ****", "",
                 "Line " + Line_No() + " of the input data file, \"" + Shown_Line(line, true) + "\", matches no option line",
                 "of the OPTIONS block and is ignored.", ""});
    Record_Warning(k_Warn_UnknownOption);
    if (g_MisreadUnitsLine.line == 0 && Names_Units(line)) g_MisreadUnitsLine = {Shown_Line(line, true), Input_Line_Number()};
}

}  // namespace

void Preset_Option_Defaults() {
    Run_Options.n_PileIncrements = k_DefaultPileIncrements;
    Run_Options.IterationsLimit = k_DefaultIterationsLimit;
    Run_Options.ReportPrintIncrement = k_DefaultPrintIncrement;
    g_DeflectionLimitGiven = false;
    g_ToleranceGiven = false;
    g_MisreadUnitsLine = {};
    Set_Unit_Defaults(k_USCS);
}

const Misread_Units_Line& First_Misread_Units_Line() { return g_MisreadUnitsLine; }

bool Units_Given() { return Run_Options.IUNITS == k_USCS || Run_Options.IUNITS == k_SI; }

void Read_Options() {
    Msg_Line("Reading analysis options");
    Text<k_FileNameLength> line;
    while (Read_Text_Line(line) && !(line == "END OPTIONS")) {
        if (!Apply_Option_Line(line) && !line.Is_Blank()) Warn_Unknown_Option(line);
        if (Stopped()) return;
    }
}

}  // namespace quarn
