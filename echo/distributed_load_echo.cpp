// The report blocks of the distributed lateral load profiles: one for all load cases,
// or one per load case.

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/distributed_loads.h"
#include "engine/load_cases.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// Column heads and point rows of profile p.
void Write_Profile_Table(int p) {
    const Distributed_Loads_Data& d = Distributed_Loads;
    const Decimal_Mark mark = Rpt_Mark();
    std::string units = " No.";
    Tab_To(units, 20);
    units += Unit_Labels.c_UnitLength.Trimmed();
    Tab_To(units, 38);
    units += Unit_Labels.c_UnitForcePerLength.Trimmed();
    Write_Block(Channel::Report,
                {"Point           Depth X            Dist. Load", units, "-----          ----------          ----------"});
    for (int i = 1; i <= Rows_In(d.NumDistLoadPoints(p), k_MaxDistLoadPoints); ++i)
        Rpt_Line(Fmt_I(i, 3) + Fmt_F(d.DistLoadDepth(i, p), 20, 3, mark) + Fmt_F(d.DistLoadValue(i, p), 20, 3, mark));
}

}  // namespace

// The distributed-load profile of all load cases, or the profile of each load case (its
// table only when it has more than two points).
void Write_Distributed_Load_Echo() {
    const Distributed_Loads_Data& d = Distributed_Loads;
    if (Run_Options.b_DistLoadAllCases) {
        Write_Centered_Heading("Distributed Lateral Loading Used For All Load Cases");
        Write_Block(Channel::Report,
                    {"Distributed lateral load intensity defined using " + Fmt_I0(d.NumDistLoadPoints(0)) + " points",
                     ""});
        Write_Profile_Table(0);
        Write_Block(Channel::Report, {"", "", ""});
    }
    if (Run_Options.b_DistLoadPerCase) {
        Write_Centered_Heading("Distributed Lateral Loading for Individual Load Cases");
        for (int c = 1; c <= Rows_In(Load_Cases.n_LoadCases, k_MaxCaseProfiles); ++c) {
            const int points = d.NumDistLoadPoints(c);
            Write_Block(Channel::Report, {"Distributed lateral load intensity for Load Case " + Fmt_I0(c) +
                                              " defined using " + Fmt_I0(points) + " points",
                                          ""});
            if (points > 2) {
                Write_Profile_Table(c);
                Write_Block(Channel::Report, {"", ""});
            }
        }
        Write_Block(Channel::Report, {"", ""});
    }
}

}  // namespace quarn
