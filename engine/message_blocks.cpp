// Explanatory blocks of errors.

#include "message_blocks.h"

namespace quarn {

// Each line complete, in order.
void Write_Block(Channel ch, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Out_Line(ch, line);
}

// The report first, then the run-message file.
void Write_Block_To_Report_And_Messages(const std::vector<std::string>& lines) {
    Write_Block(Channel::Report, lines);
    Write_Block(Channel::Messages, lines);
}

}  // namespace quarn
