// One solution of the pile for an optional analysis, and the response read from it.

#include "engine/analysis_step.h"

#include <cmath>

#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/load_case_results.h"
#include "engine/node_results.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "engine/text_format.h"
#include "engine/unit_labels.h"

namespace quarn {

// Nothing is handed back but the outcome: the solved pile stays in the shared node and solver
// data, where fn_Solution_Within_Limits and fn_Pile_Response read it. Call those before the next
// step overwrites it.
Case_Outcome Solve_Step_From_Rest(const Step_Rules& rules, const std::string& log_line, const Head_Condition& head,
                                  double thrust) {
    Lay_Out_Pile_Nodes(rules.loads, rules.movement_case);
    Msg_Line(log_line);
    Start_Pile_From_Rest(false);
    // Either preparation step can end the run, so the stop code is tested after each. The outcome
    // then reports 0 iterations, as no pass was made.
    if (Stopped()) return {Iteration_Result::Stopped, 0};
    Set_Head_Condition(head, thrust);
    Update_Node_EI_For_Case_Thrust();
    if (Stopped()) return {Iteration_Result::Stopped, 0};
    const Case_Outcome outcome =
        Iterate_Pile_Solution({rules.first_py_pass, rules.deflection_limit_after, 0});
    // Only a converged solution is tested for balance; any other result goes back unchanged, so
    // its cause is kept.
    if (outcome.result != Iteration_Result::Converged || fn_Solution_Balanced()) return outcome;
    return Unbalanced_Outcome(outcome.iterations);
}

bool fn_Solution_Within_Limits() {
    // A deflection equal to the limit still passes, while a change equal to the tolerance fails,
    // as does one that is not a number.
    return !(std::fabs(Pile_Nodes.y_Node(1)) > Run_Options.MaxDeflectionLimit) &&
           std::fabs(Solver_State.dy_MaxChange) < Run_Options.ConvergenceTolerance;
}

std::array<std::string, 2> Head_Value_Lines(const Head_Condition& head) {
    const Decimal_Mark mark = Rpt_Mark();
    const std::string length = Unit_Labels.c_UnitLength.Trimmed(), force = Unit_Labels.c_UnitForce.Trimmed();
    const std::string moment = length + "-" + force;
    // Relies on the shear types having the lower codes, up to k_HeadShearRestraint. Buckling head
    // type 1 arrives here as type 2 and gives a shear and a slope line.
    const std::string first = head.type <= k_HeadShearRestraint
                                  ? "Shear      = " + Fmt_F(head.value1, 15, 0, mark) + " " + force
                                  : "Deflection = " + Fmt_F(head.value1, 15, 5, mark) + " " + length;
    switch (head.type) {
        case k_HeadShearMoment:
        case k_HeadDeflectionMoment: return {first, "Moment     = " + Fmt_F(head.value2, 15, 0, mark) + " " + moment};
        case k_HeadShearSlope:
        case k_HeadDeflectionSlope: return {first, "Slope      = " + Fmt_F(head.value2, 15, 5, mark)};
        default: return {first, "Rot. Rest. = " + Fmt_ES(head.value2, 15, 7, mark) + " " + moment + "/Radian"};
    }
}

int fn_Iteration_Counter(const Case_Outcome& outcome) {
    // With a limit of 100, running out gives 101, which a solution converged on pass 100 cannot
    // give.
    return outcome.result == Iteration_Result::Iteration_Limit ? Run_Options.IterationsLimit + 1 : outcome.iterations;
}

// A later node replaces a kept extreme only when strictly larger in magnitude; the
// distance moves to the deeper node on a tie as well.
Pile_Response fn_Pile_Response() {
    const Load_Case_Results_Data& r = Load_Case_Results;
    Pile_Response p{};
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) {
        // Refills the shared results that r refers to, so the head values must be copied while j
        // is 1.
        Compute_Node_Results(j);
        const double x = Pile_Nodes.X_Node(j);
        if (j == 1) {
            p.head_deflection = Pile_Nodes.y_Node(1);
            p.head_slope = r.Head_Slope;
            p.head_moment = r.Cur_Moment;
            p.head_shear = r.Cur_Shear;
        }
        if (std::fabs(r.Cur_Moment) > std::fabs(p.max_moment)) p.max_moment = r.Cur_Moment;
        // Runs after the update above, so a new extreme also passes. Moments 50, -80, 80 keep -80
        // but the distance of the third node.
        if (std::fabs(r.Cur_Moment) >= std::fabs(p.max_moment)) p.x_max_moment = x;
        if (std::fabs(r.Cur_Shear) > std::fabs(p.max_shear)) p.max_shear = r.Cur_Shear;
        if (std::fabs(r.Cur_Shear) >= std::fabs(p.max_shear)) p.x_max_shear = x;
    }
    return p;
}

}  // namespace quarn
