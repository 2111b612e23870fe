// The blocks of a load case's failures: a deflection that is not a number, the deflection
// limit, a moment beyond its capacity, a slope beyond what a pile can have, a pile past its
// buckling load, and the iteration limit; each ends with the stop of the run.

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/case_loop.h"
#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/fd_solver.h"
#include "engine/lrfd_combinations.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "engine/text_format.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// The first node below the head: its moment carries the head shear over one pile increment.
constexpr int k_FirstNodeBelowHead = 2;

bool LRFD_Run() { return Run_Options.b_UseLRFD; }

// k_Run_NotANumber: a deflection that is not a number after pass it, with every
// node whose deflection or soil modulus is not a number (a bending stiffness that is not
// a number stops the run before the solve).
void Report_Not_A_Number(int it) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const std::string after = Fmt_I0(it);
    if (std::isnan(nd.y_Node(1))) {
        Write_Block(Channel::Report, {"**** Runtime Error No. 28 ****", "",
                                      "An error has occured when computing pile-top deflection.",
                                      "Top deflection is Not-A-Number after iteration " + after});
    } else {
        Write_Block(Channel::Report, {"**** Runtime Error No. 28 ****", "",
                                      "An error has occured when computing maximum change in deflections.",
                                      "Maximum change in deflection is Not-A-Number after iteration " + after});
    }
    for (int i = 1; i <= nd.n_Nodes; ++i) {
        const std::string at = " is not-a-number at node " + Fmt_I0(i);
        if (std::isnan(nd.y_Node(i))) Msg_Line("Iteration " + after + ", computed deflection Y" + at);
        if (std::isnan(nd.Es_Node(i))) Msg_Line("Iteration " + after + ", computed soil modulus Es" + at);
    }
    Stop_Run(Error_Kind::Runtime, k_Run_NotANumber, Closing_Line::Omit);
}

// The case or combination c as its error blocks name it.
std::string Case_Name(int c) {
    if (!LRFD_Run()) return "load case " + Fmt_I0(c);
    return "LRFD load combination " + Fmt_I0(c) + ", " + LRFD_Combinations.ComboName(c).Trimmed();
}

// The block of runtime error number, its problem and solution lines written with the
// channel's decimal mark, in the report and in the run-message file; then the stop.
void Report_Converged_Excess(int number, const std::function<std::vector<std::string>(Decimal_Mark)>& lines_for) {
    for (const Channel ch : {Channel::Report, Channel::Messages}) {
        std::vector<std::string> block = {"", "", "**** Runtime Error No. " + Fmt_I0(number) + " ****", ""};
        const std::vector<std::string> lines = lines_for(Channel_Mark(ch));
        block.insert(block.end(), lines.begin(), lines.end());
        Write_Block(ch, block);
    }
    Stop_Run(Error_Kind::Runtime, number);
}

// What a block says of a moment beyond its section's capacity: the problem and the solution.
struct Excess_Account {
    std::vector<std::string> problem;
    std::vector<std::string> solution;
};

// Moment e beyond its section's capacity in case c, written with mark: the problem, its first
// line after lead ("Problem:  ", or the blanks of a problem begun above), with the node, the
// moment (given at the head or computed at the node) and the capacity; then what to do. Under
// a tolerance looser than the default the deflections may have converged before a computed
// moment could settle: the account names it and suggests a tighter one. A head moment given
// beyond the head's capacity is carried by the head in every pass, so no tolerance bears on it.
Excess_Account Account_Of_Moment_Excess(int c, const Node_Excess& e, const std::string& lead, Decimal_Mark mark) {
    const std::string length = " " + Unit_Labels.c_UnitLength.Trimmed();
    const bool loose = Run_Options.ConvergenceTolerance > fn_Default_Tolerance();
    const std::array<std::string, 2> values = Moment_And_Capacity_Lines(e.value, e.limit, e.given, mark);
    Excess_Account a{{lead + "The " + (e.given ? "given" : "computed") +
                          " bending moment is larger than the moment capacity of the pile section",
                      "          in " + Case_Name(c) + ", at " + Node_Below_Head(e.node, mark) + ".",
                      "          " + values[0], "          " + values[1]},
                     {}};
    if (e.given || !loose) {
        a.problem.push_back("          The section cannot carry the load: a plastic hinge cannot take more than its capacity.");
        if (e.given)
            a.solution = {"Solution: Use a stronger pile section or a smaller head moment."};
        else if (e.node == k_FirstNodeBelowHead)
            a.solution = {"Solution: Node 2 carries the head shear over the whole first pile increment. Use more",
                          "          pile increments, a stronger pile section or smaller loads."};
        else
            a.solution = {"Solution: Use a stronger pile section or smaller loads."};
        return a;
    }
    a.problem.insert(a.problem.end(),
                     {"          The convergence tolerance of the run is    " +
                          Fmt_ES(Run_Options.ConvergenceTolerance, 12, 4, mark) + length + ", looser than the default",
                      "          of " + Fmt_ES(fn_Default_Tolerance(), 12, 4, mark) + length +
                          ": the moments may not have settled within " + Fmt_I0(Run_Options.IterationsLimit) +
                          " iterations."});
    a.solution = {"Solution: Use a tighter convergence tolerance, such as the default. If the error remains,",
                  "          use a stronger pile section or smaller loads."};
    return a;
}

// k_Run_DeflectionLimit: the head deflection of case c reached the deflection limit. Under a
// head moment given above the capacity of the head's section (given) the block names that
// moment, its capacity and their remedy in place of the general cause and remedy.
void Report_Deflection_Limit(int c, const std::optional<Node_Excess>& given) {
    const std::string unit = " " + Unit_Labels.c_UnitLength.Trimmed();
    for (const Channel ch : {Channel::Report, Channel::Messages}) {
        const Decimal_Mark mark = Channel_Mark(ch);
        const bool report = ch == Channel::Report;
        const Excess_Account a =
            given ? Account_Of_Moment_Excess(c, *given, "          ", mark)
                  : Excess_Account{{"          This error may be due to overloading the pile or bad input data."},
                                   {"Solution: Please check input values for pile loading and soil properties for accuracy ",
                                    "          and/or increase the diameter and/or length of the pile if necessary."}};
        std::vector<std::string> block{"", "", "**** Runtime Error No. 9 ****", "",
                                       "An error in the analysis was detected by the program. ", "",
                                       "Problem:  The computed deflection is larger than the specified excess deflection limit."};
        if (report) block.push_back("");
        block.insert(block.end(), {"          The computed deflection of the pile head is " +
                                       Fmt_ES(Pile_Nodes.y_Node(1), 12, 4, mark) + unit,
                                   "          The specified excess deflection limit is    " +
                                       Fmt_ES(Run_Options.MaxDeflectionLimit, 12, 4, mark) + unit});
        if (!report) block.push_back("");
        block.insert(block.end(), a.problem.begin(), a.problem.end());
        // a blank line before the report's solution, and before each line of the run-message file's
        for (std::size_t i = 0; i < a.solution.size(); ++i) {
            if (i == 0 || !report) block.push_back("");
            block.push_back(a.solution[i]);
        }
        block.push_back("");
        Write_Block(ch, block);
    }
    Stop_Run(Error_Kind::Runtime, k_Run_DeflectionLimit);
}

// k_Run_IterationLimit of case c under a head moment given above the capacity of the head's
// section (e): the changes of deflection of the last iterations, then, in place of the
// analysis of convergence performance, the moment, its capacity and their remedy.
void Report_Iteration_Limit_Under_Given_Moment(int c, const Node_Excess& e) {
    Write_Non_Convergence_Figures();
    const Excess_Account a = Account_Of_Moment_Excess(c, e, "Problem:  ", Rpt_Mark());
    std::vector<std::string> block{"", ""};
    block.insert(block.end(), a.problem.begin(), a.problem.end());
    block.insert(block.end(), a.solution.begin(), a.solution.end());
    Write_Block(Channel::Report, block);
    Stop_Run(Error_Kind::Runtime, k_Run_IterationLimit);
}

// k_Run_MomentBeyondCapacity: a node of case c carries more moment than its section can, at
// the iteration limit, or a head moment given beyond the head's capacity was refused before
// any pass.
void Report_Moment_Beyond_Capacity(int c, const Node_Excess& e) {
    Report_Converged_Excess(k_Run_MomentBeyondCapacity, [&](Decimal_Mark mark) {
        Excess_Account a = Account_Of_Moment_Excess(c, e, "Problem:  ", mark);
        a.problem.insert(a.problem.end(), a.solution.begin(), a.solution.end());
        return a.problem;
    });
}

// k_Run_SlopeBeyondLimit: a node or segment of case c's converged solution turned further
// than a pile can.
void Report_Slope_Beyond_Limit(int c, const Node_Excess& e) {
    Report_Converged_Excess(k_Run_SlopeBeyondLimit, [&](Decimal_Mark mark) {
        const std::string where = e.segment ? "between " + Node_Below_Head(e.node, mark) + ", and node " +
                                                  Fmt_I0(e.node + 1)
                                            : "at " + Node_Below_Head(e.node, mark);
        const std::string value = e.segment ? "          The slope of the segment between the two nodes is "
                                            : "          The computed slope at the node is ";
        return std::vector<std::string>{
            "Problem:  The computed slope of the pile is larger than 1 radian",
            "          in " + Case_Name(c) + ", " + where + ".",
            value + Fmt_ES(e.value, 12, 4, mark) + " radians",
            "          Beam-column theory holds for small slopes only; no real pile rotates that far.",
            "Solution: Use a stiffer pile section or smaller loads."};
    });
}

// Why a solution under the notional head shear was not accepted, for error 56's block.
std::string Notional_Failure(Iteration_Result end) {
    switch (end) {
        case Iteration_Result::Not_A_Number: return "its deflections turned into not-a-number";
        case Iteration_Result::Deflection_Limit: return "its head deflection reached the deflection limit";
        case Iteration_Result::Iteration_Limit: return "it did not converge within the iteration limit";
        case Iteration_Result::Moment_Capacity: return "its moments stayed above the capacity of the section";
        case Iteration_Result::Slope_Limit: return "its slope went beyond 1 radian";
        default: return "its solution failed";
    }
}

// k_Run_BuckledUnderThrust: case c converged under a compressive thrust above the buckling
// load of the pile as converged, under its own head shear or a notional one; or it found no
// accepted solution under the notional shear.
void Report_Buckled_Under_Thrust(int c, const Buckling_Verdict& v) {
    const std::string unit = " " + Unit_Labels.c_UnitForce.Trimmed();
    Report_Converged_Excess(k_Run_BuckledUnderThrust, [&](Decimal_Mark mark) {
        const std::string thrust = Fmt_ES(Solver_State.Q_Axial, 12, 4, mark) + unit;
        std::vector<std::string> lines{"Problem:  The pile buckles under the axial thrust of " + Case_Name(c) + "."};
        if (v.notional_shear != 0.0) {
            lines.insert(lines.end(),
                         {"          Its head shear is less than 0.2 % of the thrust, so the pile was judged under a",
                          "          notional head shear of " + Fmt_ES(v.notional_shear, 12, 4, mark) + unit +
                              " (0.2 % of the thrust) in place of its own:",
                          "          no real pile is perfectly straight."});
        }
        if (v.notional_end != Iteration_Result::Converged) {
            lines.insert(lines.end(),
                         {"          Under the axial thrust of " + thrust + " and that shear the pile cannot be brought",
                          "          to equilibrium: " + Notional_Failure(v.notional_end) + ".",
                          "          Without a converged solution no buckling load of its finite-difference equations",
                          "          can be given."});
        } else {
            const std::string solution = v.notional_shear != 0.0 ? "its solution under that shear," : "its solution,";
            lines.insert(lines.end(),
                         {"          The axial thrust is " + thrust + ", above the buckling load of the pile",
                          "          with the bending stiffness and soil moduli of " + solution,
                          "          which is " + Fmt_ES(v.buckling_load, 12, 4, mark) + unit +
                              " for its finite-difference equations (found within 0.1 %).",
                          "          Past that load the pile has no stable shape, so no results are given for it."});
        }
        lines.insert(lines.end(),
                     {"Solution: Use a stiffer pile section, a shorter unsupported length (bracing, a fixed head),",
                      "          a longer embedment where the soil governs, or a smaller axial thrust. The pile",
                      "          buckling analysis (ComputePileBuckling YES in OPTIONS, with its block PILE BUCKLING",
                      "          ANALYSIS DATA) traces the head deflection as the thrust grows."});
        return lines;
    });
}

}  // namespace

void Stop_On_Case_Outcome(int c, const Case_Outcome& outcome) {
    switch (outcome.result) {
        case Iteration_Result::Not_A_Number: Report_Not_A_Number(outcome.iterations); break;
        case Iteration_Result::Deflection_Limit: Report_Deflection_Limit(c, fn_Given_Head_Moment_Above_Capacity()); break;
        case Iteration_Result::Moment_Capacity: Report_Moment_Beyond_Capacity(c, outcome.excess); break;
        case Iteration_Result::Slope_Limit: Report_Slope_Beyond_Limit(c, outcome.excess); break;
        case Iteration_Result::Buckled: Report_Buckled_Under_Thrust(c, outcome.buckling); break;
        case Iteration_Result::Iteration_Limit:
            if (const std::optional<Node_Excess> given = fn_Given_Head_Moment_Above_Capacity()) {
                Report_Iteration_Limit_Under_Given_Moment(c, *given);
                break;
            }
            Write_Non_Convergence_Report(outcome.excess);
            Stop_Run(Error_Kind::Runtime, k_Run_IterationLimit);
            break;
        case Iteration_Result::Solve_Failed:
        case Iteration_Result::Out_Of_Balance: Stop_On_Failed_Solution(outcome); break;
        case Iteration_Result::Converged:
        case Iteration_Result::Stopped: break;
    }
}

void Stop_On_Failed_Solution(const Case_Outcome& outcome) {
    if (outcome.result == Iteration_Result::Solve_Failed) Stop_On_Failed_Pass(outcome.failure);
    if (outcome.result == Iteration_Result::Out_Of_Balance) Stop_On_Unbalanced_Solution();
}

}  // namespace quarn
