// The report block "Control Data for Pile-head Stiffness Computations".

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/head_stiffness_control.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/unit_labels.h"

namespace quarn {

// The computation method (with the user's largest head deflection and rotation in mode 2),
// the number of steps and their distribution.
void Write_Stiffness_Control_Echo() {
    const Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    Write_Centered_Heading("Control Data for Pile-head Stiffness Computations");
    // Only modes 0, 1 and 2 print a method line; with another value the block goes straight from
    // its heading to the step count.
    switch (k.i_StiffMode) {
        case 0: Write_Block(Channel::Report, {"  Computation Method 0 - Use loads from Load Case 1", ""}); break;
        case 1:
            Write_Block(Channel::Report,
                        {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", ""});
            break;
        case 2:
            Write_Block(Channel::Report,
                        {"  Computation Method 2 - Use user-specified maximum pile-head displacements", ""});
            // The deflection's unit comes from the run's length label, trimmed and then joined by
            // one space, while the rotation below is labelled in radians whatever the unit system.
            Write_Property_Row("  - Maximum pile-head displacement", k.KmatrixDeflection,
                               " " + Unit_Labels.c_UnitLength.Trimmed());
            // The four trailing blanks bring "rotation" to the 12 characters of "displacement", so
            // both captions have equal length.
            Write_Property_Row("  - Maximum pile-head rotation    ", k.KmatrixRotation, " radians");
            break;
        default: break;
    }
    Rpt_Line(Row_Head("  Number of K-matrix points to generate") + Fmt_I(k.n_StiffSteps, 12));
    // The two tests exclude each other: 0 gives the logarithmic row, 1 the arithmetic one, and
    // another value leaves the row out.
    if (k.KmatrixValue3 == 0) Rpt_Line(Row_Head("  Point distribution method") + "logarithmic distribution");
    if (k.KmatrixValue3 == 1) Rpt_Line(Row_Head("  Point distribution method") + "arithmetic distribution");
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
