// The report block "Control Data for Pile Buckling Analysis".

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/buckling_control.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/unit_labels.h"

namespace quarn {

// The buckling head condition, the number of trial thrusts, the head values and the largest
// thrust, from the buckling control record; a head type outside 0 to 2 shows no values.
void Write_Buckling_Control_Echo() {
    const Buckling_Control_Data& b = Buckling_Control;
    Write_Centered_Heading("Control Data for Pile Buckling Analysis");
    const int type = b.i_BucklingHeadType;
    if (type >= 0 && type <= 2) {
        const std::string force = " " + Unit_Labels.c_UnitForce.Trimmed();
        const std::string moment = " " + Unit_Labels.c_UnitMoment.Trimmed();
        const char* const fixity[] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
        Rpt_Line(Row_Head("Pile-head fixity condition for pile buckling analysis") + fixity[type]);
        Rpt_Line(Row_Head("Number of axial loads for buckling analysis") + Fmt_I(b.n_BucklingTrials, 12));
        Write_Property_Row("Pile-head shear force for buckling analysis", b.V_BucklingHead, force);
        if (type == 0) Write_Property_Row("Pile-head moment for buckling analysis", b.M_BucklingHead, moment);
        if (type == 1) Write_Property_Row("Pile-head slope for buckling analysis", b.S_BucklingHead, " radians");
        if (type == 2)
            Write_Property_Row("Pile-head rotational stiffness for buckling analysis", b.R_BucklingHead,
                               moment + "/radian");
        Write_Property_Row("Maximum compression load for buckling analysis", b.P_BucklingMax, force);
    }
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
