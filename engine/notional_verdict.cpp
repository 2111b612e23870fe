// The buckling verdict of a straight pile under a notional head shear, solved apart from the
// case's own solution, which it leaves as it was.

#include "engine/notional_verdict.h"

#include <cmath>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/load_case_results.h"
#include "engine/node_properties.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/solver_state.h"
#include "engine/warning_log.h"
#include "soil/api_sand_nodes.h"

namespace quarn {

namespace {

// What solving a case changes beyond what its set-up lays out again alike: the nodes, the
// solver, the results and warning counts, the working records of the p-y criteria and of
// the node lookups, and the options that a criterion completes.
struct Case_Solution {
    Pile_Nodes_Data nodes;
    Solver_State_Data solver;
    Load_Case_Results_Data results;
    Warning_Log_Data warnings;
    Current_py_Params_Data py;
    API_Sand_Nodes_Data sand;
    Node_Properties_Data properties;
    Pile_Geometry_Data geometry;
    Run_Options_Data options;
    int distributed_load_mode;
    int stop_code;
};

// The case's own solution while the notional verdict is solved: static, as the model is.
Case_Solution g_KeptCase;

void Save_Case_Solution(Case_Solution& k) {
    k.nodes = Pile_Nodes;
    k.solver = Solver_State;
    k.results = Load_Case_Results;
    k.warnings = Warning_Log;
    k.py = Current_py_Params;
    k.sand = API_Sand_Nodes;
    k.properties = Node_Properties;
    k.geometry = Pile_Geometry;
    k.options = Run_Options;
    k.distributed_load_mode = Run_State.i_DistLoadMode;
    k.stop_code = Run_State.i_ErrorFlag;
}

void Restore_Case_Solution(const Case_Solution& k) {
    Pile_Nodes = k.nodes;
    Solver_State = k.solver;
    Load_Case_Results = k.results;
    Warning_Log = k.warnings;
    Current_py_Params = k.py;
    API_Sand_Nodes = k.sand;
    Node_Properties = k.properties;
    Pile_Geometry = k.geometry;
    Run_Options = k.options;
    Run_State.i_DistLoadMode = k.distributed_load_mode;
    Take_Back_Stop(k.stop_code);
}

}  // namespace

bool Judged_Under_Notional_Shear() {
    const Solver_State_Data& s = Solver_State;
    return s.i_Type_BC >= k_HeadShearMoment && s.i_Type_BC <= k_HeadShearRestraint && s.Q_Axial > 0.0 &&
           std::fabs(s.V_Head) < k_NotionalShearFraction * s.Q_Axial;
}

Case_Outcome Judge_Under_Notional_Shear(int c, const Case_Outcome& own) {
    Case_Solution& kept = g_KeptCase;
    Save_Case_Solution(kept);
    const double thrust = Solver_State.Q_Axial;
    const double notional = k_NotionalShearFraction * thrust;
    Head_Condition head = Case_Head_Condition(c);
    head.value1 = Solver_State.V_Head < 0.0 ? -notional : notional;
    Case_Outcome judged{Iteration_Result::Stopped, 0};
    {
        const Muted_Channels muted;
        Set_Up_Case(c, head, thrust);
        judged = Stopped() ? Case_Outcome{Iteration_Result::Stopped, 0} : Iterate_To_Accepted_Solution(0);
    }
    Restore_Case_Solution(kept);
    if (judged.result == Iteration_Result::Converged) return own;
    const bool converged_past = judged.result == Iteration_Result::Buckled;
    return {Iteration_Result::Buckled, own.iterations, {},
            {head.value1, converged_past ? Iteration_Result::Converged : judged.result,
             converged_past ? judged.buckling.buckling_load : 0.0}};
}

}  // namespace quarn
