// The report blocks of the lateral soil movement profiles: one for all load cases, or
// one per load case.

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/load_cases.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// Column heads and point rows of profile p.
void Write_Profile_Table(int p) {
    const Soil_Movement_Data& m = Soil_Movement;
    const Decimal_Mark mark = Rpt_Mark();
    std::string units = " No.";
    Tab_To(units, 16);
    units += Unit_Labels.c_UnitLengthLarge.Str();
    Tab_To(units, 31);
    units += Unit_Labels.c_UnitLength.Str();
    Write_Block(Channel::Report, {"Point       Depth X     Soil Movement", units, "-----     ----------    -------------"});
    for (int i = 1; i <= Rows_In(m.n_SoilMovementPoints(p), k_MaxSoilMovementPoints); ++i)
        Rpt_Line(Fmt_I(i, 3) + Fmt_X(2) + Fmt_F(m.X_SoilMovementProfile(i, p), 15, 5, mark) +
                 Fmt_F(m.Y_SoilMovementProfile(i, p), 15, 5, mark));
}

}  // namespace

// The soil movement profile of all load cases, or the profile of each load case.
void Write_Soil_Movement_Echo() {
    const Soil_Movement_Data& m = Soil_Movement;
    if (Run_Options.b_SoilMoveAllCases) {
        Write_Centered_Heading("Lateral Soil Movements Applied to All Load Cases");
        Write_Block(Channel::Report, {"Profile of soil movement with depth defined using " +
                                          Fmt_I0(m.n_SoilMovementPoints(0)) + " points",
                                      ""});
        Write_Profile_Table(0);
        Write_Block(Channel::Report, {"", "", ""});
    }
    if (Run_Options.b_SoilMovePerCase) {
        Write_Centered_Heading("Lateral Soil Movements Applied to Individual Load Cases");
        for (int c = 1; c <= Rows_In(Load_Cases.n_LoadCases, k_MaxCaseProfiles); ++c) {
            Write_Block(Channel::Report, {"Profile of soil movement with depth for load case " + Fmt_I0(c) +
                                              " defined using " + Fmt_I0(m.n_SoilMovementPoints(c)) + " points",
                                          ""});
            Write_Profile_Table(c);
            Rpt_Line("");
        }
        Rpt_Line("");
    }
}

}  // namespace quarn
