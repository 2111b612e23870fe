// The report block "Control Data for Pushover Analysis".

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/output_files.h"
#include "engine/pushover_control.h"
#include "engine/report_primitives.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr int k_UserListDistribution = 2;  // distributions 2 and above: the user's list of deflections

// The user's list of pile-head deflections.
void Write_User_Deflections(const Pushover_Control_Data& p) {
    std::string units = "      No.";
    Tab_To(units, 26);
    Write_Block(Channel::Report,
                {"", "  Number of user-defined pushover displacement values = " + Fmt_I0(p.n_PushoverSteps), "",
                 "     Point          Displacement", units + Unit_Labels.c_UnitLength.Trimmed(),
                 "  ------------      ------------"});
    for (int i = 1; i <= Rows_In(p.n_PushoverSteps, k_MaxLoadCases); ++i) {
        Out(Channel::Report, Fmt_I(i, 9) + Fmt_X(11));
        Write_Real(p.PushoverUserY(i), 12);
        Write_Blank_Line();
    }
}

// The number of steps, their distribution and the smallest and largest head deflection.
void Write_Deflection_Range(const Pushover_Control_Data& p) {
    Rpt_Line(Row_Head("Number of pushover points to generate") + Fmt_I(p.n_PushoverSteps, 12));
    if (p.i_PushoverDist == 0)
        Write_Block(Channel::Report, {Row_Head("Pushover point distribution method") + " logarithmic", ""});
    if (p.i_PushoverDist == 1)
        Write_Block(Channel::Report, {Row_Head("Pushover point distribution method") + "  arithmetic", ""});
    const std::string unit = " " + Unit_Labels.c_UnitLength.Str();
    Write_Property_Row("Minimum pushover pile-head deflection", p.PushoverMinY, unit);
    Write_Property_Row("Maximum pushover pile-head deflection", p.PushoverMaxY, unit);
}

}  // namespace

// Head fixity, then the user's deflections or the generated range.
void Write_Pushover_Control_Echo() {
    const Pushover_Control_Data& p = Pushover_Control;
    Write_Centered_Heading("Control Data for Pushover Analysis");
    const char* const heads[] = {"free head", "fixed head", "free and fixed head"};
    if (p.i_PushoverHead >= 0 && p.i_PushoverHead <= 2)
        Rpt_Line(Row_Head("Pile-head fixity condition") + heads[p.i_PushoverHead]);
    if (p.i_PushoverDist >= k_UserListDistribution) Write_User_Deflections(p);
    else Write_Deflection_Range(p);
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
