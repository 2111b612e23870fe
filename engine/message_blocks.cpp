// Explanatory blocks of errors.

#include "message_blocks.h"

#include "pile_nodes.h"
#include "report_primitives.h"
#include "unit_labels.h"

namespace quarn {

// Each line complete, in order.
void Write_Block(Channel ch, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Out_Line(ch, line);
}

void Write_Message_Block(const std::string& banner, std::initializer_list<std::string> lines) {
    std::vector<std::string> block = {"", "", banner, ""};
    block.insert(block.end(), lines.begin(), lines.end());
    Write_Block(Channel::Messages, block);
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

std::string Node_Below_Head(int j, Decimal_Mark mark) {
    return "node " + Fmt_I0(j) + ", " + Fmt_F0(fn_Report_Depth(Pile_Nodes.X_Node(j)), 3, mark) + " " +
           Unit_Labels.c_UnitLengthLarge.Trimmed() + " below the pile head";
}

}  // namespace quarn
