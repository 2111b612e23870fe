// Explanatory blocks of errors.

#include "message_blocks.h"

#include "codes.h"
#include "error_codes.h"
#include "pile_nodes.h"
#include "report_primitives.h"
#include "run_options.h"
#include "unit_labels.h"

namespace quarn {

// Each line complete, in order.
void Write_Block(Channel ch, const std::vector<std::string>& lines) {
    // An empty string still goes through Out_Line, which is how the blocks get their blank lines;
    // an empty list writes nothing.
    for (const std::string& line : lines) Out_Line(ch, line);
}

// Writes and returns: a caller that must end the run calls Stop_Run afterwards, as Open_List does
// for the report name list.
void Write_Message_Block(const std::string& banner, std::initializer_list<std::string> lines) {
    // The banner goes in as given, so the caller supplies its asterisks and error number;
    // Input_Error_Block builds its own from n.
    std::vector<std::string> block = {"", "", banner, ""};
    block.insert(block.end(), lines.begin(), lines.end());
    Write_Block(Channel::Messages, block);
}

// Only builds the lines; the caller picks the channels and their order through the Write_Block
// functions.
std::vector<std::string> Input_Error_Block(int n, std::initializer_list<std::string> lines) {
    std::vector<std::string> block = {"", "", "**** Input Data Error No. " + Fmt_I0(n) + " ****", ""};
    block.insert(block.end(), lines.begin(), lines.end());
    return block;
}

// Does not check that anything is missing: the caller has to know that already. The three cases
// share one error number and differ in their text.
std::vector<std::string> No_Thrust_Block() {
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly)
        return Input_Error_Block(k_Inp_NoThrust,
                                 {"Problem:  No axial thrust is given for the bending stiffness of the pile sections.",
                                  "Solution: Give at least one axial thrust in the AXIAL THRUST LOADS block."});
    // Tested after the analysis type, so a bending-properties-only run with b_UseLRFD set is still
    // told about its axial thrust.
    if (Run_Options.b_UseLRFD)
        return Input_Error_Block(
            k_Inp_NoThrust,
            {"Problem:  The input data file has no LRFD FACTORS AND CASES block, so the LRFD run",
             "          has no load combination to solve.",
             "Solution: Give the load combinations in an LRFD FACTORS AND CASES block."});
    return Input_Error_Block(
        k_Inp_NoThrust,
        {"Problem:  The input data file has no LOADING block, or its LOADING block gives no",
         "          load case, so the pile analysis has no load case to solve.",
         "Solution: Give a LOADING block with the number of load cases (1 to 100) and the",
         "          line of each load case."});
}

// The report first, then the run-message file.
void Write_Block_To_Report_And_Messages(const std::vector<std::string>& lines) {
    Write_Block(Channel::Report, lines);
    Write_Block(Channel::Messages, lines);
}

// The run-message file first, then the report.
void Write_Block_To_Messages_And_Report(const std::vector<std::string>& lines) {
    Write_Block(Channel::Messages, lines);
    Write_Block(Channel::Report, lines);
}

// Reads the node depths and the unit label from the model, so both must be filled before an error
// names a node.
std::string Node_Below_Head(int j, Decimal_Mark mark) {
    return "node " + Fmt_I0(j) + ", " + Fmt_F0(fn_Report_Depth(Pile_Nodes.X_Node(j)), 3, mark) + " " +
           Unit_Labels.c_UnitLengthLarge.Trimmed() + " below the pile head";
}

// The labels of a pair end in one column.
std::array<std::string, 2> Moment_And_Capacity_Lines(double moment, double capacity, bool given, Decimal_Mark mark) {
    const std::string unit = " " + Unit_Labels.c_UnitMoment.Trimmed();
    // The padding is by hand: both labels have 40 characters when given and 43 when computed, so a
    // reworded label needs its partner padded to match.
    const std::string moment_label =
        given ? "The bending moment given at the head is " : "The computed bending moment at the node is ";
    const std::string capacity_label =
        given ? "The moment capacity of its section is   " : "The moment capacity of its section is      ";
    return {moment_label + Fmt_ES(moment, 12, 4, mark) + unit, capacity_label + Fmt_ES(capacity, 12, 4, mark) + unit};
}

}  // namespace quarn
