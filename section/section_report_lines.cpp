// Line forms of the section reports.

#include "section/section_report_lines.h"

#include "engine/output_files.h"
#include "engine/report_primitives.h"

namespace quarn {

// The line stays open, so the caller must write the value and then end the line, as
// Write_Length_Of_Section does.
void Start_Value_Line(std::string_view label) {
    std::string line(label);
    Tab_To(line, k_ValueColumn);
    Out(Channel::Report, line + "= ");
}

void Write_Real_Value_Line(std::string_view label, double x, const std::string& unit, int w) {
    Start_Value_Line(label);
    Write_Real(x, w);
    if (unit.empty()) Write_Blank_Line();
    else Write_Text_Trimmed(unit);
}

// The tail is joined directly to the number, so any separating blank must be part of it.
void Write_Fixed_Value_Line(std::string_view label, double x, int w, int d, std::string_view tail) {
    Start_Value_Line(label);
    Out_Line(Channel::Report, Report_Fixed(x, w, d) + std::string(tail));
}

std::string Report_Fixed(double x, int w, int d) { return Fmt_F(x, w, d, Rpt_Mark()); }

void Write_Dashed_Heading(std::string_view heading, int dashes) {
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line(heading);
    // The count must not be negative: the cast to an unsigned type would turn it into an enormous
    // length.
    Rpt_Line(std::string(static_cast<std::size_t>(dashes), '-'));
    Out_Blank_Lines(Channel::Report, 1);
}

}  // namespace quarn
