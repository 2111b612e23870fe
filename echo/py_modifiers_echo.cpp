// The report block "p-y Modification Factors for Group Action".

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/output_files.h"
#include "engine/py_modifiers.h"
#include "engine/report_primitives.h"
#include "engine/unit_labels.h"

namespace quarn {

// The rows of p- and y-multipliers by depth.
void Write_PY_Modifiers_Echo() {
    const py_Modifiers_Data& m = py_Modifiers;
    // The mark is fetched once, so the depths and both multipliers of the table are printed with
    // the same decimal mark.
    const Decimal_Mark mark = Rpt_Mark();
    Write_Centered_Heading("p-y Modification Factors for Group Action");
    Write_Block(Channel::Report,
                {"Distribution of p-y modifiers with depth defined using " + Fmt_I0(m.n_pyModRows) + " points", "",
                 "Point      Depth X         p-mult         y-mult",
                 " No.          " + Unit_Labels.c_UnitLengthLarge.Trimmed(),
                 "-----     ----------     ----------     ----------"});
    // Rows count from 1, bounded through the capacity k_MaxPyModRows; with no rows, the headings
    // stand alone. Field widths 3, 17, 15 and 15 end the columns at 3, 20, 35 and 50, and the last
    // three end flush with the dashes of the heading, so widths and heading text must change
    // together.
    for (int r = 1; r <= Rows_In(m.n_pyModRows, k_MaxPyModRows); ++r)
        Rpt_Line(Fmt_I(r, 3) + Fmt_F(m.X_pyMod(r), 17, 3, mark) + Fmt_F(m.pMult_pyMod(r), 15, 4, mark) +
                 Fmt_F(m.yMult_pyMod(r), 15, 4, mark));
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
