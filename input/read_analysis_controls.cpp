// Control data of the pile-head stiffness, pushover and buckling analyses, and the
// lateral soil movement profiles.

#include "input/read_analysis_controls.h"

#include <string>

#include "engine/buckling_control.h"
#include "engine/errors_warnings.h"
#include "engine/head_stiffness_control.h"
#include "engine/load_cases.h"
#include "engine/output_files.h"
#include "engine/pushover_control.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "input/input_errors.h"
#include "input/input_units.h"
#include "input/input_values.h"
#include "input/value_ranges.h"

namespace quarn {

namespace {

// Reads four input blocks straight into the engine's global records, line by line in file order.
// Each reader joins its reads and checks with ||, so the first failure leaves the block and the
// fields after it keep what they held. The readers return nothing; the keyword loop learns of a
// stop through Stopped(). Step and point counts pass through a local int and are stored only once
// accepted. The options must have been read before, because they decide which lines are read and
// checked.
constexpr int k_MaxAnalysisSteps = 101;     // steps the analyses' tables hold (2 x 101 load-case entries)
constexpr int k_MinBucklingTrials = 2;      // the trial thrusts divide the range by trials - 1
constexpr int k_StiffModeGivenLimits = 2;   // mode whose largest deflection and rotation are given
constexpr int k_PushoverUserList = 2;       // distribution by the user's list of deflections
constexpr int k_MinMovementPoints = 2;

// A step count of a control block: at least minimum and at most 101, else k_Inp_StepCount
// with the block's own problem text (head: its words before the count).
bool Step_Count_Within(int n, int minimum, const std::string& head) {
    // Both ends are allowed: with a minimum of 2, counts 2 and 101 pass, while 1 and 102 stop the
    // run. A minimum of 0 accepts a block without steps but still refuses a negative count.
    std::string problem;
    if (n > k_MaxAnalysisSteps)
        problem = head + Fmt_I0(n) + " and exceeds the maximum of " + Fmt_I0(k_MaxAnalysisSteps);
    else if (n < minimum)
        problem = head + Fmt_I0(n) + " and is less than the minimum of " + Fmt_I0(minimum);
    else
        return true;
    Stop_On_Input_Error(k_Inp_StepCount, {"Problem:  " + problem,
                                         "Solution: Give from " + Fmt_I0(minimum) + " to " +
                                             Fmt_I0(k_MaxAnalysisSteps) + " steps on line " + Line_No() + "."});
    return false;
}

// A code of a control block from 0 to last, else k_Inp_ControlCode naming the code (what).
bool Code_Within(int code, int last, const std::string& what) {
    if (code >= 0 && code <= last) return true;
    Stop_On_Input_Error(k_Inp_ControlCode, {"Problem:  The " + what + " = " + Fmt_I0(code) + " is not one of 0 to " +
                                               Fmt_I0(last) + ".",
                                           "Solution: Give a code from 0 to " + Fmt_I0(last) + " on line " +
                                               Line_No() + "."});
    return false;
}

// The point count and points of soil movement profile p, movements in mm stored in m in SI runs.
bool Read_Movement_Profile(int p) {
    Soil_Movement_Data& m = Soil_Movement;
    int n;
    if (!Read_Int(n)) return false;
    if (n < k_MinMovementPoints || n > k_MaxSoilMovementPoints) {
        Stop_With_Block(k_Inp_MovementPointCount, {"**** Input Data Error No. 53 ****", "",
                             "Number of lines specified for soil movement data = " + Fmt_I0(n),
                             "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""});
        return false;
    }
    m.n_SoilMovementPoints(p) = n;
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        // The point number is read to get past it and then ignored; the order of the points in the
        // file sets their index.
        int number;
        double movement;
        const std::string point = " of soil movement point " + Fmt_I0(i) + (p > 0 ? " of load case " + Fmt_I0(p) : "");
        if (!read.Int(number) || !read.Real(m.X_SoilMovementProfile(i, p)) ||
            !Value_In_Range(m.X_SoilMovementProfile(i, p), k_DepthRange, "depth" + point) || !read.Real(movement) ||
            !Value_In_Range(movement, k_SoilMovementRange, "movement" + point))
            return false;
        // The range test sees the movement as read, and the conversion comes after it: in an SI
        // run 25 is checked as 25 mm and stored as 0.025 m.
        m.Y_SoilMovementProfile(i, p) = From_mm(movement);
    }
    return true;
}

}  // namespace

void Read_Stiffness_Control() {
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    int n;
    const bool used = Run_Options.b_ComputeKmatrix;
    // The block's lines are read even with the option off, since the keyword loop would otherwise
    // take them for keywords. The codes then go unchecked, but the step count is still tested.
    if (!Read_Int(k.i_StiffMode) || (used && !Code_Within(k.i_StiffMode, 2, "pile-head stiffness method code")) ||
        !Read_Int(n) || !Step_Count_Within(n, 0, "The number of point for K matrix  = "))
        return;
    k.n_StiffSteps = n;
    if (!Read_Int(k.KmatrixValue3) || (used && !Code_Within(k.KmatrixValue3, 1, "K matrix distribution code")))
        return;
    // Only mode 2 has two more lines. With the option off, an unchecked code such as 7 also ends
    // the block here.
    if (k.i_StiffMode != k_StiffModeGivenLimits) return;
    if (!used) {
        if (Read_Real(k.KmatrixDeflection)) Read_Real(k.KmatrixRotation);
        return;
    }
    // A largest deflection or rotation of 0 leaves the analysis without stiffness values.
    if (!Read_Real(k.KmatrixDeflection) ||
        !Value_In_Range(k.KmatrixDeflection, k_StiffnessDeflectionRange,
                        "largest pile-head deflection of the stiffness analysis", Left_Out::Zero) ||
        !Read_Real(k.KmatrixRotation))
        return;
    Value_In_Range(k.KmatrixRotation, k_StiffnessRotationRange, "largest pile-head rotation of the stiffness analysis",
                   Left_Out::Zero);
}

void Read_Pushover_Control() {
    Pushover_Control_Data& p = Pushover_Control;
    // With the option off no line is read, so the block's first value line goes to the keyword
    // loop, which stops on it with a note naming the option.
    if (!Run_Options.b_ComputePushover) return;
    int n;
    if (!Read_Int(p.i_PushoverHead) || !Code_Within(p.i_PushoverHead, 2, "pushover pile-head fixity code") ||
        !Read_Int(p.i_PushoverDist) || !Code_Within(p.i_PushoverDist, 2, "pushover distribution code") ||
        !Read_Int(n) ||
        !Step_Count_Within(n, 0, "The number of pushover steps = "))
        return;
    p.n_PushoverSteps = n;
    const auto deflection = [](double& y, const std::string& what) {
        return Read_Real(y) && Value_In_Range(y, k_PushoverDeflectionRange, what + " of the pushover analysis");
    };
    // Codes 0 and 1 take the same two lines, largest deflection first. Code 2 takes one value per
    // step: n = 5 reads five, n = 0 none. The code check above leaves no other case.
    if (p.i_PushoverDist == 0 || p.i_PushoverDist == 1) {
        if (!deflection(p.PushoverMaxY, "largest pile-head deflection") ||
            !deflection(p.PushoverMinY, "smallest pile-head deflection"))
            return;
    } else if (p.i_PushoverDist == k_PushoverUserList) {
        for (int j = 1; j <= n; ++j)
            if (!deflection(p.PushoverUserY(j), "pile-head deflection " + Fmt_I0(j))) return;
    }
    if (Read_Real(p.PushoverThrust))
        Value_In_Range(p.PushoverThrust, k_ForceRange, "axial thrust of the pushover analysis");
}

void Read_Buckling_Control() {
    Buckling_Control_Data& b = Buckling_Control;
    if (!Run_Options.b_ComputePileBuckling) return;
    int n;
    if (!Read_Int(b.i_BucklingHeadType) ||
        !Code_Within(b.i_BucklingHeadType, 2, "pile-head condition code for buckling") || !Read_Int(n) ||
        !Step_Count_Within(n, k_MinBucklingTrials, "The number of pile buckling steps = "))
        return;
    b.n_BucklingTrials = n;
    struct Head_Value {
        double* value;
        const Value_Range* range;
        const char* what;
    };
    // The order of this table is the order of the lines in the file, and all five are read
    // whatever the head condition code is. Each entry points at a field of Buckling_Control, so
    // the loop below writes the record directly.
    const Head_Value lines[] = {
        {&b.V_BucklingHead, &k_ForceRange, "pile-head shear of the buckling analysis"},
        {&b.M_BucklingHead, &k_MomentRange, "pile-head moment of the buckling analysis"},
        {&b.S_BucklingHead, &k_HeadSlopeRange, "pile-head slope of the buckling analysis"},
        {&b.R_BucklingHead, &k_RotationalRestraintRange, "rotational restraint of the buckling analysis"},
        {&b.P_BucklingMax, &k_CompressionRange, "largest compression thrust of the buckling analysis"}};
    for (const Head_Value& line : lines)
        if (!Read_Real(*line.value) || !Value_In_Range(*line.value, *line.range, line.what)) return;
}

void Read_Soil_Movements() {
    // One profile for all cases is kept at index 0; profiles per case use the load case numbers
    // from 1. If both options are set, the single profile wins.
    if (Run_Options.b_SoilMoveAllCases) {
        // The units must be known before the first point, as they settle how a movement is
        // converted.
        if (!Units_Known_For("SOIL MOVEMENTS")) return;
        Msg_Line("Reading soil movement data");
        Read_Movement_Profile(0);
    } else if (Run_Options.b_SoilMovePerCase) {
        if (!Units_Known_For("SOIL MOVEMENTS")) return;
        Msg_Line("Reading multiple soil movement profile data");
        // The number of profiles comes from n_LoadCases, so the load cases must be in place before
        // this block; with none, no line is read.
        for (int c = 1; c <= Load_Cases.n_LoadCases; ++c)
            if (!Read_Movement_Profile(c)) return;
    }
}

}  // namespace quarn
