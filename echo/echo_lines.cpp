// Line builders shared by the blocks of the input echo.

#include "echo/echo_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/codes.h"
#include "engine/report_primitives.h"
#include "engine/soil_profile.h"
#include "engine/text_format.h"

namespace quarn {

int Rows_In(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Truncates toward zero within the integer range; a value that is not a number gives 0.
long Truncated(double x) {
    if (std::isnan(x)) return 0;
    constexpr double k_Lowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double k_Highest = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<long>(std::clamp(std::trunc(x), k_Lowest, k_Highest));
}

// Pads the label to column 55 and appends "= ".
std::string Row_Head(std::string_view label) {
    std::string line(label);
    Tab_To(line, k_EchoValueColumn);
    return line + "= ";
}

// Row head, the value in 12 columns and the unit text, as one report line.
void Write_Property_Row(std::string_view label, double value, std::string_view unit_text) {
    Out(Channel::Report, Row_Head(label));
    Write_Real(value, 12);
    Out_Line(Channel::Report, unit_text);
}

// Looks the layer's criterion number up in the code table; numbers outside it have no code.
std::string Layer_Criterion_Code(int layer) {
    const int type = Soil_Profile.i_SoilLayer_py_Type(layer);
    if (type < 1 || type > k_NumPyTypes) return {};
    return Criterion_Codes.c_pyTypeName(type).Trimmed();
}

}  // namespace quarn
