// Fatal-error closing lines, warning counts and the warning summary.

#include "errors_warnings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

#include "model.h"
#include "output_files.h"
#include "report_primitives.h"
#include "text_format.h"
#include "run_state.h"
#include "warning_log.h"

namespace quarn {

namespace {

// Input error numbers have to stay within 0 to 99. The code is the only thing kept of a stop, so
// number 100 would be stored as 200 and read back by Stop_Reason_Of as runtime error 0.
constexpr int k_InputStopBase = 100;     // stop code of input error n: 100 + n
// The same limit holds here: a runtime number of 100 or more would give a code of 300 or above,
// which is read back as an internal error.
constexpr int k_RuntimeStopBase = 200;   // stop code of runtime error n: 200 + n
// No base is added for internal errors. Their number is the stop code itself, so it has to be 300
// or more for Stop_Reason_Of to recognise it.
constexpr int k_InternalStopBase = 300;  // stop codes from here on are internal errors
// Passed to Fmt_I both as the field width and as the least number of digits, which is what fills
// the identifier with leading zeros: 7 becomes "00007".
constexpr int k_IdentifierDigits = 5;    // digits of an error identifier after its prefix

using Text_Block = std::vector<std::string_view>;

// Report texts of the warning codes, by code.
const std::map<int, Text_Block>& Warning_Texts() {
    // Built once, on the first call, and never changed afterwards. The lines are views of string
    // literals, which live as long as the program, so no text is copied. The summary looks a text
    // up by the negative code (-k), so a new entry needs its negative code as key to be found
    // there. Each code may appear once: a std::map built from a list does not store a second entry
    // with an equal key. A code without an entry can still be counted; the summary then reports
    // its count without a text.
    static const std::map<int, Text_Block> texts = {
        {k_Warn_SandFrictionAngle, {"", "**** Warning ****", "",
                "An unreasonable value was input for friction angle has been specified",
                "for a soil layer defined uisng the sand criteria. The input value is",
                "either smaller than 20 degrees or higher than 48 degrees. The input",
                "data should be checked for correctness.", ""}},
        {k_Warn_ApiSandFrictionAngle, {"**** Warning ****", "",
                "An unreasonable value was input for friction angle has been specified for a",
                "soil layer defined uisng the API sand criteria. The input value is either",
                "smaller than 20 degrees or higher than 48 degrees. The input data should",
                "be checked for correctness.", ""}},
        {k_Warn_TooManyCurvePoints, {"***** Warning *****", "",
                "Too many values were calculated for moment-curvature.",
                "This may indicate that the pile is too weak or is under-reinforced, ",
                "where all reinforcing steel has yielded. Please examine your input ",
                "data and increase the amount of steel reinforcement if necessary."}},
        {k_Warn_NegativeMoment, {"",
                "Warning - Negative values of bending moment were computed in nonlinear EI computations.",
                "This may indicate that the pile is too weak or is under-reinforced and that all reinforcing steel ",
                "has yielded.",
                "Please examine your input data and increase the amount of steel reinforcement if necessary.",
                ""}},
        {k_Warn_UserMomentInput, {"", "", "**** Warning - POSSIBLE INPUT ERROR ****", "",
                "The input data for nonlinear bending appears to be have been input incorrectly.",
                "The program assumes that only positive values and increasing values of",
                "bending moment are input to the program. All interpolation for nonlinear",
                "bending stiffness is based on the absolute value of computed bending ",
                "moment. Thus, negative values of bending moment should not be input. ", "", ""}},
        {k_Warn_VuggyStrengthRange, {"", "**** Warning ****", "",
                "An unreasonable input value for uniaxial compressive strength has been ",
                "specified for a soil defined using the vuggy limestone criteria.",
                "The input value is outside of the range of 1,000 to 2,500 psi ",
                "(6,895 to 17,237 kPa).", "Please check your input data for correctness.", ""}},
        {k_Warn_VuggyStrengthLowUS, {"", "**** Warning ****", "",
                "An unreasonable input value for uniaxial compressive strength has been ",
                "specified for a soil defined using the vuggy limestone criteria. The input ",
                "value is less than 1,000 psi. Please check your input data for ", "correctness.", ""}},
        {k_Warn_VuggyStrengthHighUS, {"", "**** Warning ****", "",
                "An unreasonable input value for uniaxial compressive strength has been ",
                "specified for a soil defined using the vuggy limestone criteria. The input ",
                "value is greater than 2,000 psi. Please check your input data for ", "correctness.", ""}},
        {k_Warn_VuggyStrengthLowSI, {"", "**** Warning ****", "",
                "An unreasonable input value for uniaxial compressive strength has been ",
                "specified for a soil defined using the vuggy limestone criteria. The input ",
                "value is less than 3,447 kPa. Please check your input data for ", "correctness.", ""}},
        {k_Warn_VuggyStrengthHighSI, {"", "**** Warning ****", "",
                "An unreasonable input value for uniaxial compressive strength has been ",
                "specified for a soil defined using the vuggy limestone criteria. The input ",
                "value is greater than 6,894 kPa. Please check your input data for ", "correctness.", ""}},
        {k_Warn_VuggyFailureDeflection, {"", "***** Warning *****", "",
                "Computed pile deflection has exceeded the failure deflection for the ",
                "vuggy limestone criteria for one or more of the loading cases analyzed. ",
                "Please check the computed output for both deflection and bending ", "moment.", ""}},
        {k_Warn_WeakRockKrmLow, {"***** Warning *****", "",
                "The input value for k_rm used by the weak rock criteria is smaller than ",
                "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
                "Please check your input data for accuracy.", ""}},
        {k_Warn_WeakRockKrmHigh, {"**** Warning - Possible Input Data Error ****", "",
                "The input value for k_rm used by the weak rock criteria is greater than ",
                "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
                "Please check your input data for accuracy.", ""}},
        {k_Warn_SoftClayTinyDeflection, {"", "**** Warning ****", "",
                "The pile deflection is less than 1.0E-14. Quarn used the limiting value ",
                "of soil modulus when computing the p-y curve for soft clay.", ""}},
        {k_Warn_EqDepthNotFound, {"", "**** Warning ****", "",
                "The equivalent depth of a soil layer could not be found by the layering ",
                "correction. The actual depth below the ground surface was used for that ",
                "layer. Please check the soil properties of the layers.", ""}},
        {k_Warn_BadSoilModulus, {"", "**** Warning ****", "",
                "A negative or not-a-number soil modulus was computed by a p-y criterion.",
                "The computed results may be in error. Please check the soil properties, ",
                "the p-multipliers and y-multipliers and the ground slope of the layers.", ""}},
        {k_Warn_UnknownOption, {"", "**** Warning - Possible Input Data Error ****", "",
                "One or more lines of the OPTIONS block matched no option line and were ignored:",
                "the options they were meant to set keep their values. The run-message file",
                "names each such line. Please check the spelling of the option lines.", ""}},
        {k_Warn_MassiveRockMassModulus, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
                "          for massive rock appears to be outside the usual range of values. ", ""}},
        {k_Warn_MassiveRockIntactModulus, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
                "          for massive rock appears to be outside the usual range of values. ", ""}},
        {k_Warn_UnitWeightUS, {"", "**** Warning - Possible Input Data Error ****", "",
                "Values entered for effective unit weights of soil were outside",
                "the limits of 20 pcf to 140 pcf",
                "The input data for effective unit weight may be erroneous. Please check your data.", ""}},
        {k_Warn_UnitWeightSI, {"", "**** Warning - Possible Input Data Error ****", "",
                "Values entered for effective unit weights of soil were outside",
                "the limits of 3.15 kN/m3 to 22 kN/m3.",
                "The input data for effective unit weight may be erroneous. Please check your data.", ""}},
        {k_Warn_UnitWeightGeneric, {"", "**** Warning ****", "",
                "Values of effective unit weight cannot be checked because ",
                "generic units have been selected.", ""}},
        {k_Warn_LiquefiedSandDepth, {"**** Warning - Possible Modelling Error ****", "",
                "The depth of this liquefied sand layer is deeper than the recommended depth ",
                "limit of 6 meters for using the p-y criteria for liquefied sand.",
                "Please consult the Quarn Technical Manual for additional background ",
                "information regarding limitations on the use of the liquefied sand criteria.", ""}},
        {k_Warn_LowCapacityStrain, {"", "**** Warning - Possible Design Error ****", "",
                "Maximum moment capacity was reached at maximum compressive strains that are",
                "smaller than 0.003. This usually indicates that the pile section is under-",
                "reinforced. The user should carefully examine the moment-curve results to",
                "determine if additional reinforcement or higher prestressing force is needed",
                "to achieve the necessary moment capacity.", ""}},
        {k_Warn_BucklingLoadReduced, {"WARNING:  The maximum compression loading specified for the pile buckling ",
                "          analysis exceeds the structural capacity of the pile. The maximum ",
                "          compression loading has been reduced to the axial compression ",
                "          capacity of the pile.", ""}},
        {k_Warn_StiffnessStepNotSolved, {"", "**** Warning ****", "",
                "One or more load steps of the pile-head stiffness analysis were not computed.",
                "No stiffness values are reported for them. Please check the iteration limit,",
                "the deflection limit and the pile-head loading of the stiffness analysis.", ""}},
        {k_Warn_StiffnessModeRefused, {"", "**** Warning ****", "",
                "Pile-head stiffness values were not computed because the maximum pile-head",
                "deflection or rotation of the stiffness analysis is zero. Please specify",
                "non-zero values or another method of computing the stiffness values.", ""}},
        {k_Warn_ThrustSkipped, {"", "**** Warning ****", "",
                "One or more axial thrust loads reach the axial structural capacity of a pile",
                "section: no moment-curvature table was computed for them. The report and the",
                "run-message file name each such load and the capacity it reaches.", ""}},
        {k_Warn_LRFDFailure, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
                "This warning message is provided to alert the user that one or more of ",
                "LRFD load cases has overloaded the moment capacity of the pile."}},
        {k_Warn_LRFDLoadTypeUnused, {"", "**** Warning - LRFD Load Group Not Used ****", "",
                "One or more LRFD load groups have a load type outside the range of 1 to 13.",
                "These load groups are not included in any factored load combination.",
                "Please check the load types of the LRFD load groups.", ""}},
        {k_Warn_SoftClayStrengthUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a soil",
                 "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
                 "Please check your input data for correctness.", ""}},
        {k_Warn_SoftClayStrengthSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a soil",
                 "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
                 "Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayWaterLowUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay with free water criteria. The input value is ",
                 "less than 500 psf. Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayWaterHighUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay with free water criteria. The input value is ",
                 "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
        {k_Warn_StiffClayWaterLowSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay with free water criteria. The input value is ",
                 "less than 23.94kPa. Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayWaterHighSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer. ",
                 "defined using the stiff clay with free water criteria. The input value is ",
                 "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayLowUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer. ",
                 "defined using the stiff clay without free water criteria. The input value is ",
                 "less than 500 psf. Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayHighUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria. The input value is ",
                 "greater than 8000 psf. Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayLowSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria. The input value is ",
                 "less than 23.94 kPa. Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayHighSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria. The input value is ",
                 "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
        {k_Warn_WeakRockStrengthLowUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for compressive strength has been specified",
                 "for a soil defined using the weak rock criteria. The input value is less ",
                 "than 100 psi. Please check your input data for correctness.", ""}},
        {k_Warn_WeakRockStrengthHighUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for unconfined compressive strength has been ",
                 "specified for a soil defined using the weak rock criteria. The input value",
                 "is greater than 1000 psi. Please check your input data for correctness.", ""}},
        {k_Warn_WeakRockStrengthLowSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for unconfined compressive strength has been ",
                 "specified for a soil defined using the weak rock criteria. The input value",
                 "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
        {k_Warn_WeakRockStrengthHighSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for unconfined compressive strength has been",
                 "specified for a soil defined using the weak rock criteria. The input value",
                 "is greater than 6895 kPa. Please check your input data for correctness.", ""}},
        {k_Warn_ConcreteStrengthUS, {"**** Warning ****", "",
                 "An unreasonable input value for compressive strength of concrete has been",
                 "specified. The input value is either smaller than 2,000 psi or larger than",
                 "8,000 psi. Please check your input for correctness.", ""}},
        {k_Warn_ConcreteStrengthSI, {"**** Warning ****", "",
                 "An unreasonable input value for compressive strength of concrete has been",
                 "specified. The input value is either smaller than 13,790 kPa or larger ",
                 "than 55,160 kPa. Please check your input for correctness.", ""}},
        {k_Warn_SteelModulusUS, {"**** Warning ****", "",
                 "An unreasonable input value for modulus of elasticity  has been specified",
                 "for the reinforcing steel. The input value is either smaller than ",
                 "27,500,000 psi or larger than 30,500,000 psi. Please check your input",
                 "for correctness.", ""}},
        {k_Warn_SteelModulusSI, {"**** Warning ****", "",
                 "An unreasonable input value for modulus of elasticity  has been specified",
                 "for the reinforcing steel. The input value is either smaller than ",
                 "189,600,000 kPa or larger than 210,300,000 kPa. Please check your ",
                 "input for correctness.", ""}},
        {k_Warn_SteelYieldUS, {"**** Warning ****", "",
                 "An unreasonable input value for yield strength of reinforcing steel has been",
                 "specified. The input value is either smaller than 38,000 psi or larger than",
                 "80,000 psi. Please check your input for correctness.", ""}},
        {k_Warn_SteelYieldSI, {"**** Warning ****", "",
                 "An unreasonable input value for yield strength of reinforcing steel has been",
                 "specified. The input value is either smaller than 262,000 kPa or larger ",
                 "than 551,600 kPa. Please check you input for correctness.", ""}},
        {k_Warn_CoverUS, {"**** Warning ****", "",
                 "An unreasonable input value for concrete cover thickness has been specified.",
                 "The input value is either smaller than 0.8 inches or larger than 6 inches.",
                 "Please check your input for correctness.", ""}},
        {k_Warn_CoverSI, {"**** Warning ****", "",
                 "An unreasonable input value for concrete cover thickness has been specified.",
                 "The input value is either smaller than 0.02 meters or larger than 0.16 meters.",
                 "Please check your input for correctness.", ""}},
        {k_Warn_StiffClayKLowUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria using k.",
                 "The input value is less than 500 psf.",
                 "Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayKHighUS, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria using k.",
                 "The input value is greater than 8,000 psf.",
                 "Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayKLowSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria using k.",
                 "The input value is less than 23.94 kPa.",
                 "Please check your input data for correctness.", ""}},
        {k_Warn_StiffClayKHighSI, {"", "**** Warning ****", "",
                 "An unreasonable input value for shear strength has been specified for a layer.",
                 "defined using the stiff clay without free water criteria using k.",
                 "The input value is greater than 383.04 kPa.",
                 "Please check your input data for correctness.", ""}},
    };
    // The reference is to the static map, so callers may keep references to its entries for the
    // rest of the run.
    return texts;
}

// The identifier of error number of its kind: "INP" or "RUN" and five digits. Two
// criterion errors (weak rock's k_rm, loess cycles) have always been published with
// their stop code in the digits ("INP00163", "INP00170").
std::string Error_Identifier(Error_Kind kind, int number) {
    // The test includes the kind because input and runtime errors are numbered separately: a
    // runtime error that happened to have one of these two numbers keeps its plain digits.
    const bool digits_are_stop_code =
        kind == Error_Kind::Input && (number == k_Inp_WeakRockKrmOutOfRange || number == k_Inp_LoessCycles);
    // For weak rock's k_rm the number is 63, so the digits become 100 + 63 = 163. An ordinary
    // input error 7 keeps 7 and is shown as "INP00007", although its stop code is 107.
    const int digits = digits_are_stop_code ? k_InputStopBase + number : number;
    // Every kind other than Input gets the prefix "RUN". An internal error is therefore shown with
    // its whole code, for example "RUN00305" for 305.
    return (kind == Error_Kind::Input ? "INP" : "RUN") + Fmt_I(digits, k_IdentifierDigits, k_IdentifierDigits);
}

// The stop code of error number of its kind.
int Stop_Code(Error_Kind kind, int number) {
    // The kind is folded into the number by its range, so that one integer can carry both: input 7
    // gives 107, runtime 7 gives 207 and internal 305 stays 305. Stop_Reason_Of undoes this, so a
    // change to a base or a new kind has to be made in both functions. There is no default label,
    // which lets a compiler point out a kind that was added without a case.
    switch (kind) {
    case Error_Kind::Input: return k_InputStopBase + number;
    case Error_Kind::Runtime: return k_RuntimeStopBase + number;
    case Error_Kind::Internal: break;
    }
    // Reached by internal errors, whose number already is the stop code.
    return number;
}

}  // namespace

// A stop is nothing more than a positive flag in the shared run state. Zero and negative values
// both mean that the run goes on.
bool Stopped() { return Run_State.i_ErrorFlag > 0; }

// Marks the run as stopped and returns to the caller. It neither throws nor exits, so the code
// after a call still runs, and callers have to return by themselves or test Stopped(). The flag
// holds one code: a second call replaces the first, and the earlier reason is lost unless the
// caller tests Stopped() beforehand.
void Stop_Run(Error_Kind kind, int number, Closing_Line closing) {
    if (closing == Closing_Line::Write) {
        // Two blank lines set the closing line apart from whatever the report ended with. They
        // belong to the closing line and are left out with it.
        Out_Blank_Lines(Channel::Report, 2);
        // Internal errors are announced as "runtime" too, which agrees with the "RUN" prefix that
        // Error_Identifier gives them.
        const char* what = kind == Error_Kind::Input ? "input" : "runtime";
        // Input error 7, for example, ends the report with "Quarn ended prematurely due to input
        // error number INP00007".
        Rpt_Line("Quarn ended prematurely due to " + std::string(what) + " error number " + Error_Identifier(kind, number));
    }
    // Set whether or not the closing line was asked for, so a caller that writes its own message
    // still stops the run. The flag gets the stop code, not the bare number: 107 for input error
    // 7.
    Run_State.i_ErrorFlag = Stop_Code(kind, number);
}

// Puts the given value into the flag as it is. It expects a whole stop code such as 207, not an
// error number, because no base is added here. With 0 the stop is lifted and Stopped() is false
// again; with a code saved earlier that stop is in force once more.
void Take_Back_Stop(int code) { Run_State.i_ErrorFlag = code; }

// The inverse of Stop_Code, for codes that Stop_Run has stored: 163 gives input error 63, 207
// gives runtime error 7 and 305 gives internal error 305. It does not check that there was a stop.
// Code 0 would come back as input error -100, so test Stopped() before using the flag's value
// here.
Stop_Reason Stop_Reason_Of(int code) {
    // The tests go upwards through the ranges and each relies on the one before it: what passes
    // this line is 200 or more. In the other order, codes below 200 would be taken for runtime
    // errors.
    if (code < k_RuntimeStopBase) return {Error_Kind::Input, code - k_InputStopBase};
    if (code < k_InternalStopBase) return {Error_Kind::Runtime, code - k_RuntimeStopBase};
    // The code is handed back whole, since Stop_Code added nothing to it.
    return {Error_Kind::Internal, code};
}

namespace {

// Shared by all calls of Record_Warning and changed by Warning_Repeats alone. It is 1 whenever no
// Warning_Repeats object is alive, so a plain call counts one occurrence.
int g_OccurrencesPerRecord = 1;  // occurrences one Record_Warning counts (Warning_Repeats)

}  // namespace

// Adds to the count of one warning code and writes nothing. The report gets its lines later, from
// Write_Warning_Summary, so a warning met thousands of times in an iteration still takes up one
// entry there.
void Record_Warning(int code) {
    // Counts are kept by magnitude, while the codes themselves are negative. Taking the absolute
    // value accepts either sign, so -12 and 12 add to the same count.
    const int k = std::abs(code);
    // Valid counts run from 1 to k_MaxWarningCode. A code of 0 or one beyond the end is dropped
    // silently, which keeps the access below inside the table.
    if (k < 1 || k > k_MaxWarningCode) return;
    // A reference, so that the assignment below changes the stored count and not a copy.
    int& count = Warning_Log.WarnCount(k);
    // The count stops at k_MaxWarningRepeats instead of growing without end, so a count equal to
    // that limit means "at least so many". Below it, a count of 3 with 4 occurrences per record
    // becomes 7.
    count = static_cast<int>(std::min<long>(k_MaxWarningRepeats, static_cast<long>(count) + g_OccurrencesPerRecord));
    // At this point the field holds the count of the code just recorded, not a total over all
    // codes. Write_Warning_Summary later overwrites it with the number of different codes.
    Warning_Log.n_WarningCount = count;
}

// While the object lives, each Record_Warning counts as `times` occurrences. The old value is
// saved in the initializer list, which runs before the body overwrites it. A nested object
// replaces the outer value and does not multiply it: 10 inside 3 counts 10, not 30.
Warning_Repeats::Warning_Repeats(int times) : previous_(g_OccurrencesPerRecord) { g_OccurrencesPerRecord = times; }

// Restores the value found at construction, also when the scope is left by an early return or an
// exception. Nested objects have to end in the reverse order of their creation, as local variables
// do; otherwise an outdated value would be put back.
Warning_Repeats::~Warning_Repeats() { g_OccurrencesPerRecord = previous_; }

// Looks the code up exactly as given. Unlike Record_Warning it does not drop the sign, so callers
// that hold a magnitude have to negate it first, as the summary does.
const std::vector<std::string_view>& Warning_Text(int code) {
    // Static because the function returns a reference: a local block would be gone by the time the
    // caller read it. All codes without a text share this one empty block.
    static const Text_Block none;
    const auto& texts = Warning_Texts();
    const auto it = texts.find(code);
    // An unknown code is not an error. The caller gets an empty block and can test it with
    // empty(). find() is used because operator[] would insert missing codes and is not available
    // on a const map.
    return it == texts.end() ? none : it->second;
}

namespace {

// The warnings of the input file and its echo: recorded once before the load cases, they
// count for the whole run.
constexpr int k_InputWarnings[] = {k_Warn_UnknownOption, k_Warn_LiquefiedSandDepth};

}  // namespace

// Zeroed by pages given back: 10000 counts that a run mostly never touched cost nothing.
// The counts of the input warnings are kept.
void Clear_Warning_Counts() {
    // Sized from the list itself, so a further input warning needs only its code added to
    // k_InputWarnings; both loops follow.
    int kept[std::size(k_InputWarnings)];
    // The codes are negative and the counts are indexed by magnitude, hence the minus sign. The
    // saving has to come before the zeroing below, which wipes these counts together with all
    // others.
    for (std::size_t i = 0; i < std::size(k_InputWarnings); ++i) kept[i] = Warning_Log.WarnCount(-k_InputWarnings[i]);
    // Works on the raw bytes of the table, with its size taken by sizeof. This is right only as
    // long as WarnCount holds its counts inside itself. If it became a container that owns memory
    // elsewhere, its bookkeeping would be zeroed instead of the counts.
    Zero_Bytes(&Warning_Log.WarnCount, sizeof Warning_Log.WarnCount);
    // Without this step the summary after a load case would no longer mention the input warnings,
    // since they are not recorded again.
    for (std::size_t i = 0; i < std::size(k_InputWarnings); ++i) Warning_Log.WarnCount(-k_InputWarnings[i]) = kept[i];
    // These flags are cleared for every code, the input warnings included, so the next summary
    // prints the text of a kept warning again along with its count.
    Zero_Bytes(&Warning_Log.b_WarningTextPrinted, sizeof Warning_Log.b_WarningTextPrinted);
}

// Per code counted, in increasing order of magnitude: its count and, once, its text.
int Write_Warning_Summary() {
    // Here n is the number of different codes met, not of occurrences: code 12 counted 500 times
    // and code 40 counted once give n = 2.
    int n = 0, last_code = 0;
    // A first pass only counts, because the choice between the "no warnings" line and the heading
    // has to be made before anything is written.
    for (int k = 1; k <= k_MaxWarningCode; ++k) {
        if (Warning_Log.WarnCount(k) > 0) {
            ++n;
            // Turned back into the negative form used for codes outside the table. After the loop
            // it is the code of greatest magnitude, and it is used only when it is the single one.
            last_code = -k;
        }
    }
    // From here on the field holds the number of different codes, in place of the count that the
    // last Record_Warning left in it. It is set before the early return, so it also becomes 0 when
    // there were no warnings.
    Warning_Log.n_WarningCount = n;
    // The report states the absence of warnings explicitly, and the result 0 tells the caller the
    // same. No heading is written in this case.
    if (n == 0) {
        Out_Blank_Lines(Channel::Report, 2);
        Rpt_Line("No error or warning messages were generated by this analysis.");
        Out_Blank_Lines(Channel::Report, 1);
        return 0;
    }
    Write_Centered_Heading("Summary of Warning Messages");
    // The second pass reads the same counts as the first, and nothing between the two changes
    // them, so at least one entry follows the heading.
    for (int k = 1; k <= k_MaxWarningCode; ++k) {
        const int count = Warning_Log.WarnCount(k);
        if (count <= 0) continue;
        // Written at each call for each counted code, even if its text was printed before. The
        // number is the stored count, so it never exceeds k_MaxWarningRepeats when it came from
        // Record_Warning.
        Rpt_Line("The following warning was reported " + Fmt_I0(count) + " times");
        Out_Blank_Lines(Channel::Report, 1);
        // Binding a reference is enough here: the block belongs to a static object, so neither the
        // lines nor the vector need copying.
        const Text_Block& text = Warning_Text(-k);
        // A text is printed once between two calls of Clear_Warning_Counts. If the summary is
        // written again without clearing, the code gets only its count line. Codes without a text
        // skip this block, and their flag stays unset.
        if (!text.empty() && !Warning_Log.b_WarningTextPrinted(k)) {
            for (std::string_view line : text) Rpt_Line(line);
            Warning_Log.b_WarningTextPrinted(k) = true;
        }
    }
    // The result has three forms: 0 for none, the code itself for exactly one, and
    // k_Status_ManyWarnings for several. With only code 12 counted it is -12, however often that
    // warning occurred; with 12 and 40 it is k_Status_ManyWarnings.
    return n == 1 ? last_code : k_Status_ManyWarnings;
}

}  // namespace quarn
