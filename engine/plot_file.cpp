// Plot output records.

#include "plot_file.h"

#include "output_files.h"
#include "text_format.h"

namespace quarn {

namespace {
// Builds the plot file's records in the plot channel's own line buffer. Reals go in as 15-column
// fields, the line is padded to column 105, the label is appended, and ending the line writes the
// record out. Six reals fill 90 columns, so blanks bring the label to its place. The unpadded form
// builds its own string and does no tabbing.
constexpr int k_PlotLabelColumn = 105;
constexpr int k_PlotIntWidth = 5;
constexpr int k_PlotRealWidth = 15;
constexpr int k_PlotRealDecimals = 7;
constexpr int k_PlotGapWidth = 10;
}  // namespace

std::string Plot_Int(int i) { return Fmt_I(i, k_PlotIntWidth); }

std::string Plot_Real(double x) { return Fmt_ES(x, k_PlotRealWidth, k_PlotRealDecimals); }

std::string Plot_Gap() { return Fmt_X(k_PlotGapWidth); }

// The record is built in the plot channel's current line, which is empty between records.
void Write_Plot_Record(std::string_view numbers, std::string_view label) {
    std::string& line = Out_Buffer(Channel::Plot);
    line.append(numbers);
    Tab_To(line, k_PlotLabelColumn);
    line.append(label);
    Out_End_Line(Channel::Plot);
}

// The record stays open on return, so the caller must end the line before another record starts.
std::string& Start_Plot_Reals(std::initializer_list<double> values) {
    std::string& line = Out_Buffer(Channel::Plot);
    for (const double x : values) Put_ES(line, x, k_PlotRealWidth, k_PlotRealDecimals);
    Tab_To(line, k_PlotLabelColumn);
    return line;
}

void Write_Plot_Reals(std::initializer_list<double> values, std::string_view label) {
    Start_Plot_Reals(values).append(label);
    Out_End_Line(Channel::Plot);
}

void Write_Plot_Record_Unpadded(std::string_view numbers, std::string_view label) {
    Out_Line(Channel::Plot, std::string(numbers) + std::string(label));
}

}  // namespace quarn
