// Pile-head stiffness and pushover analyses: series of pile-head conditions, each solved
// from rest as a complete nonlinear pile solution on the run's pile and soil model.

#include "engine/optional_analyses.h"

#include <cmath>
#include <string>

#include "engine/analysis_step.h"
#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/head_stiffness_control.h"
#include "engine/load_case_results.h"
#include "engine/load_cases.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pushover_control.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "engine/study_results.h"
#include "engine/text_format.h"

namespace quarn {

namespace {

constexpr int k_Logarithmic = 0;            // step distribution codes: 0 logarithmic, 1 arithmetic,
constexpr int k_UserList = 2;               // 2 the user's list
constexpr int k_ModeFromLoads = 0;          // stiffness modes: maxima from the loads of case 1,
constexpr int k_ModeFromCaseResponse = 1;   // from its head response, or given
constexpr int k_FixedHead = 1, k_BothHeads = 2;  // pushover heads; 0 is the free head
constexpr double k_SmallestHeadLoad = 1e-7;   // head loads below this take the defaults below
constexpr double k_DefaultShearUS = 10.0;     // lb
constexpr double k_DefaultShearSI = 0.0444822;      // kN: 10 lb
constexpr double k_DefaultMomentUS = 1.0;           // in-lb
constexpr double k_DefaultMomentSI = 0.0001129848;  // kN-m: 1 in-lb
constexpr int k_PushoverWordingLimit = 1000;  // iteration count from which the 1000-iterations text applies

// Value of step j of n between first and last: logarithmic (first + (last - first)
// log10(j) / log10(n)) or arithmetic (equal increments); n = 1 gives first.
double fn_Step_Value(int distribution, double first, double last, int j, int n) {
    if (j <= 1 || n <= 1) return first;
    if (distribution == k_Logarithmic) return first + (last - first) * std::log10(j) / std::log10(n);
    return first + (j - 1) * (last - first) / (n - 1);
}

// The head condition of step s of the load-case table.
Head_Condition Step_Head_Condition(int s) {
    return {Load_Cases.i_LoadType(s), Load_Cases.LoadCond1(s), Load_Cases.LoadCond2(s)};
}

void Set_Step(int s, int type, double v1, double v2, double axial) {
    Load_Cases.i_LoadType(s) = type;
    Load_Cases.LoadCond1(s) = v1;
    Load_Cases.LoadCond2(s) = v2;
    Load_Cases.LoadAxial(s) = axial;
}

// ---- Pile-head stiffness ----

// Head shear and moment of mode 0 no smaller than a pound and an inch-pound.
void Default_Small_Head_Loads() {
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    const bool us = Run_In_US_Units();
    if (std::fabs(k.KmatrixShear) < k_SmallestHeadLoad) k.KmatrixShear = us ? k_DefaultShearUS : k_DefaultShearSI;
    if (std::fabs(k.KmatrixMoment) < k_SmallestHeadLoad) k.KmatrixMoment = us ? k_DefaultMomentUS : k_DefaultMomentSI;
}

// Steps 1..n grow toward the largest value X of the first half, steps n+1..2n toward W.
// False when a largest head deflection or rotation of 0 leaves nothing to divide by.
bool Build_Stiffness_Steps(int n) {
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    double x = 0.0, w = 0.0;
    int first_type = k_HeadDeflectionSlope, second_type = k_HeadDeflectionSlope;
    if (k.i_StiffMode == k_ModeFromLoads) {
        Default_Small_Head_Loads();
        x = k.KmatrixShear;
        w = k.KmatrixMoment;
        first_type = k_HeadShearSlope;
        second_type = k_HeadDeflectionMoment;
    } else if (k.i_StiffMode == k_ModeFromCaseResponse) {
        x = Load_Case_Results.LC_Summary(1, k_SummaryHeadDeflection);
        w = Load_Case_Results.LC_Summary(1, k_SummaryHeadSlope);
    } else {
        x = k.KmatrixDeflection;
        w = k.KmatrixRotation;
    }
    if (x == 0.0 || w == 0.0) return false;
    for (int j = 1; j <= n; ++j) {
        Set_Step(j, first_type, fn_Step_Value(k.KmatrixValue3, x / n, x, j, n), 0.0, k.KmatrixAxial);
        Set_Step(n + j, second_type, 0.0, fn_Step_Value(k.KmatrixValue3, w / n, w, j, n), k.KmatrixAxial);
    }
    return true;
}

// Runtime error 28 of the stiffness analysis; the stop code is set without a closing line.
void Report_Stiffness_Not_A_Number(int it) {
    Write_Block(Channel::Report, {"**** Runtime Error No. 28 ****", "",
                                  "An error has occured in computing pile-head stiffness matrix.",
                                  "Either top deflection or the maximum change in deflection is not-a-number ",
                                  "after iteration " + Fmt_I0(it) + " in the pile-head stiffness computations."});
    Stop_Run(Error_Kind::Runtime, k_Run_NotANumber, Closing_Line::Omit);
}

// The deflection limit or the iteration limit ended step s: at the iteration limit runtime
// error 45; otherwise the later steps are left unsolved and the run goes on.
void Report_Stiffness_Step_Failure(int s, int it) {
    Write_Block(Channel::Report, {"", "", "", "A computational error occurred when computing the pile-head stiffness matrix",
                                  "", "Loading step = " + Fmt_I0(s), "Iteration Count = " + Fmt_I0(it), ""});
    if (it >= Run_Options.IterationsLimit) {
        Rpt_Line("The analysis has reached the iterations limit. Please increase the maximum iterations allowed and "
                 "repeat the analysis.");
        Stop_Run(Error_Kind::Runtime, k_Run_StiffnessIterationLimit);
        return;
    }
    Write_Block(Channel::Report, {"Shear Force = " + Fmt_F(Load_Cases.LoadCond1(s), 15, 2, Rpt_Mark()),
                                  "Moment      = " + Fmt_F(Load_Cases.LoadCond2(s), 15, 2, Rpt_Mark()), ""});
}

// The head results of converged step s; the step has stiffness values when its divisor,
// the head deflection (first half) or rotation (second half), is not 0 and its head
// values are numbers.
void Keep_Stiffness_Step(int s, int n) {
    Load_Case_Results_Data& r = Load_Case_Results;
    const Pile_Response p = fn_Pile_Response();
    r.KM_CaseResults(s, k_HeadResultDeflection) = p.head_deflection;
    r.KM_CaseResults(s, k_HeadResultSlope) = p.head_slope;
    r.KM_CaseResults(s, k_HeadResultMoment) = p.head_moment;
    r.KM_CaseResults(s, k_HeadResultShear) = p.head_shear;
    const double divisor = s <= n ? p.head_deflection : p.head_slope;
    r.b_KM_StepSolved(s) = divisor != 0.0 && std::isfinite(divisor) && std::isfinite(p.head_moment) &&
                           std::isfinite(p.head_shear);
    const Decimal_Mark mark = Msg_Mark();
    Msg_Line("   i_Type_BC             = " + Fmt_I(Load_Cases.i_LoadType(s), 12));
    Msg_Line("   Pile-head deflection  = " + Fmt_ES(p.head_deflection, 12, 3, mark));
    Msg_Line("   Pile-head moment      = " + Fmt_ES(p.head_moment, 12, 3, mark));
    Msg_Line("   Pile-head shear force = " + Fmt_ES(p.head_shear, 12, 3, mark));
    Msg_Line("   Pile-head rotation    = " + Fmt_ES(p.head_slope, 12, 3, mark));
}

// Steps in order until one fails; the deflection limit applies once a step could converge.
void Solve_Stiffness_Steps(int n) {
    const Step_Rules rules{Node_Loads::Keep, 0, false, k_PassesBeforeConvergence};
    for (int s = 1; s <= 2 * n; ++s) {
        const Case_Outcome r =
            Solve_Step_From_Rest(rules, "Computing pile response for pile-head stiffness matrix case " + Fmt_I0(s),
                                 Step_Head_Condition(s), Load_Cases.LoadAxial(s));
        switch (r.result) {
            case Iteration_Result::Converged: Keep_Stiffness_Step(s, n); break;
            case Iteration_Result::Not_A_Number: Report_Stiffness_Not_A_Number(r.iterations); return;
            case Iteration_Result::Deflection_Limit:
            case Iteration_Result::Moment_Capacity:
            case Iteration_Result::Slope_Limit:
            case Iteration_Result::Buckled:
            case Iteration_Result::Iteration_Limit: Report_Stiffness_Step_Failure(s, fn_Iteration_Counter(r)); return;
            case Iteration_Result::Solve_Failed:
            case Iteration_Result::Out_Of_Balance: Stop_On_Failed_Solution(r); return;
            case Iteration_Result::Stopped: return;
        }
    }
}

// ---- Pushover ----

// Head deflections of entries 1..n, free head (type 4) or fixed head (type 5); with both
// heads entries n+1..2n repeat them fixed. Returns the number of steps.
int Build_Pushover_Steps(int n) {
    const Pushover_Control_Data& p = Pushover_Control;
    const int first_type = p.i_PushoverHead == k_FixedHead ? k_HeadDeflectionSlope : k_HeadDeflectionMoment;
    for (int j = 1; j <= n; ++j) {
        const double y = p.i_PushoverDist == k_UserList
                             ? p.PushoverUserY(j)
                             : fn_Step_Value(p.i_PushoverDist, p.PushoverMinY, p.PushoverMaxY, j, n);
        Set_Step(j, first_type, y, 0.0, p.PushoverThrust);
        if (p.i_PushoverHead == k_BothHeads) Set_Step(n + j, k_HeadDeflectionSlope, y, 0.0, p.PushoverThrust);
    }
    return p.i_PushoverHead == k_BothHeads ? 2 * n : n;
}

void Report_Pushover_Not_A_Number(int s, int it) {
    Write_Block(Channel::Report, {"", "", "**** Runtime Error No. 28 ****", "",
                                  "An error has occured during pushover analysis.",
                                  "Either top deflection or maximum change in deflection is not-a-number ",
                                  "after iteration " + Fmt_I0(it) + " for pushover analysis.", "",
                                  "The pushover analysis step is " + Fmt_I0(s)});
    Stop_Run(Error_Kind::Runtime, k_Run_NotANumber, Closing_Line::Omit);
}

// The deflection limit or the iteration limit ended a step: runtime error 48, whose
// banner names its stop code.
void Report_Pushover_Step_Failure(int it) {
    Write_Block(Channel::Report, {"", "", "", "**** Runtime Error No. 248 ****", ""});
    if (it < k_PushoverWordingLimit) {
        Write_Block(Channel::Report, {"The limit on iterations has been reached in computing pile pushover analysis. ",
                                      "Please increase the maximum number of iterations to 1000 in the Program Options ",
                                      "and Settings and repeat the analysis.", ""});
    } else {
        Write_Block(Channel::Report, {"The limit of 1000 iterations has been reached. Please increase the convergence",
                                      "tolerance in the Program Options and Settings and repeat the analysis.", ""});
    }
    Stop_Run(Error_Kind::Runtime, k_Run_PushoverStepFailed, Closing_Line::Omit);
}

// Head deflection, moment and shear of converged step s, and the largest moment and shear
// magnitudes along the pile with their distances from the head.
void Keep_Pushover_Step(int s) {
    Study_Results_Data& r = Study_Results;
    const Pile_Response p = fn_Pile_Response();
    if (Load_Cases.i_LoadType(s) == k_HeadDeflectionMoment) ++r.n_FreeHeadSteps;
    if (Load_Cases.i_LoadType(s) == k_HeadDeflectionSlope) ++r.n_FixedHeadSteps;
    r.PushoverResults(s, 1) = p.head_deflection;
    r.PushoverResults(s, 2) = p.head_moment;
    r.PushoverResults(s, 3) = std::fabs(p.max_moment);
    r.PushoverResults(s, 4) = p.x_max_moment;
    r.PushoverResults(s, 5) = p.head_shear;
    r.PushoverResults(s, 6) = std::fabs(p.max_shear);
    r.PushoverResults(s, 7) = p.x_max_shear;
}

}  // namespace

// The result rows are cleared first; a refused mode or an unsolved step records its warning.
void Run_Pile_Head_Stiffness_Analysis() {
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    Load_Case_Results_Data& r = Load_Case_Results;
    if (!Run_Options.b_ComputeKmatrix) return;
    Run_Options.b_PrintSummaryOnly = true;
    const int n = k.n_StiffSteps;
    k.b_StiffModeRefused = false;
    for (int s = 1; s <= 2 * n; ++s) {
        for (int col = 1; col <= k_HeadResultColumns; ++col) r.KM_CaseResults(s, col) = 0.0;
        r.b_KM_StepSolved(s) = false;
    }
    if (n < 1) return;
    if (!Build_Stiffness_Steps(n)) {
        k.b_StiffModeRefused = true;
        Record_Warning(k_Warn_StiffnessModeRefused);
        return;
    }
    const int kept_cases = Load_Cases.n_LoadCases;
    Load_Cases.n_LoadCases = 2 * n;
    Solve_Stiffness_Steps(n);
    Load_Cases.n_LoadCases = kept_cases;
    for (int s = 1; s <= 2 * n; ++s)
        if (!r.b_KM_StepSolved(s)) Record_Warning(k_Warn_StiffnessStepNotSolved);
}

// Every step must converge: a failing step ends the run with runtime error 28 or 48.
void Run_Pushover_Analysis() {
    const Pushover_Control_Data& p = Pushover_Control;
    Study_Results_Data& r = Study_Results;
    if (!Run_Options.b_ComputePushover) return;
    Run_Options.b_PrintSummaryOnly = true;
    const int steps = Build_Pushover_Steps(p.n_PushoverSteps);
    const int kept_cases = Load_Cases.n_LoadCases;
    r.n_FreeHeadSteps = 0;
    r.n_FixedHeadSteps = 0;
    for (int s = 1; s <= steps; ++s)
        for (int col = 1; col <= k_PushoverResultColumns; ++col) r.PushoverResults(s, col) = 0.0;
    Load_Cases.n_LoadCases = steps;
    const Step_Rules rules{Node_Loads::Keep, 0, false, k_PassesBeforeDeflectionLimit};
    for (int s = 1; s <= steps; ++s) {
        const Case_Outcome it =
            Solve_Step_From_Rest(rules, "Computing pile response for pushover case " + Fmt_I0(s),
                                 Step_Head_Condition(s), p.PushoverThrust);
        switch (it.result) {
            case Iteration_Result::Converged: Keep_Pushover_Step(s); break;
            case Iteration_Result::Not_A_Number: Report_Pushover_Not_A_Number(s, it.iterations); return;
            case Iteration_Result::Deflection_Limit:
            case Iteration_Result::Moment_Capacity:
            case Iteration_Result::Slope_Limit:
            case Iteration_Result::Buckled:
            case Iteration_Result::Iteration_Limit: Report_Pushover_Step_Failure(fn_Iteration_Counter(it)); return;
            case Iteration_Result::Solve_Failed:
            case Iteration_Result::Out_Of_Balance: Stop_On_Failed_Solution(it); return;
            case Iteration_Result::Stopped: return;
        }
    }
    Load_Cases.n_LoadCases = kept_cases;
}

}  // namespace quarn
