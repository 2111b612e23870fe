// The report block "Shear Resistance Curve at Pile Tip", with the check that the curve
// starts at zero displacement and its displacements increase (k_Inp_TipShearCurve).

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/tip_shear_curve.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// k_Inp_TipShearCurve at the given point, to the run-message file and the report.
void Report_Input_Error_50(int point) {
    Write_Block_To_Messages_And_Report(
        {"**** Input Data Error No. 50 ****", "",
         "Problem:   The input data for shear resistance at the pile tip appears to be in ",
         "           error at point " + Fmt_I0(point) + ".", "",
         "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
         "           increase in deflection and magnitude."});
    Stop_Run(Error_Kind::Input, k_Inp_TipShearCurve);
}

// The first point whose displacement breaks the curve's order, 0 when there is none. A
// displacement that is not a number breaks it too.
int First_Point_Out_Of_Order(int points) {
    const Tip_Shear_Curve_Data& t = Tip_Shear_Curve;
    if (!(t.TipShearValue1(1) == 0.0)) return 1;
    for (int j = 2; j <= points; ++j)
        if (!(t.TipShearValue1(j - 1) < t.TipShearValue1(j))) return j;
    return 0;
}

}  // namespace

// The curve's points, then the check of its order.
void Write_Tip_Shear_Echo() {
    const Tip_Shear_Curve_Data& t = Tip_Shear_Curve;
    const Decimal_Mark mark = Rpt_Mark();
    const int points = Rows_In(t.n_TipShearPts, k_MaxTipShearPoints);
    Write_Centered_Heading("Shear Resistance Curve at Pile Tip");
    std::string units = " No.";
    Tab_To(units, 16);
    units += Unit_Labels.c_UnitLength.Trimmed();
    Tab_To(units, 36);
    units += Unit_Labels.c_UnitForce.Trimmed();
    Write_Block(Channel::Report,
                {"Point     Displacement     Tip Shear Force", units, "-----     ------------     ---------------"});
    for (int j = 1; j <= points; ++j)
        Rpt_Line(Fmt_I(j, 4) + Fmt_X(5) + Fmt_F(t.TipShearValue1(j), 10, 3, mark) + Fmt_X(10) +
                 Fmt_F(t.TipShearValue2(j), 10, 3, mark));
    if (points == 0) Rpt_Line("");
    if (const int bad = First_Point_Out_Of_Order(points); bad > 0) {
        Report_Input_Error_50(bad);
        return;
    }
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
