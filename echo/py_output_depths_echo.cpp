// The report block "Specified Depths for Output of p-y Curves": rebuilds the list of
// output depths from the depths between the ground surface and the pile tip, refusing
// any other (k_Inp_PyDepthAboveGround and k_Inp_PyDepthBelowTip), and lists the depths with their user deflections.

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/printed_py_depths.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// k_Inp_PyDepthBelowTip for input point j at its depth, to the run-message file and the report.
void Report_Input_Error_30(int point, double depth) {
    Write_Block_To_Messages_And_Report(
        {"**** Input Data Error No. 30 ****", "", "",
         "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
         "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
         "Input Point " + Fmt_I0(point) + " at " + Fmt_F0(depth, 2, Rpt_Mark()) + " " +
             Unit_Labels.c_UnitLengthLarge.Trimmed() + " was not printed because it is below the pile tip."});
    Stop_Run(Error_Kind::Input, k_Inp_PyDepthBelowTip);
}

// k_Inp_PyDepthAboveGround, whose run-message and report texts differ in their line breaks.
void Report_Input_Error_29() {
    Write_Block(Channel::Messages,
                {"**** Input Data Error No. 29 ****", "",
                 "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
                 "Solution:  Specify a depth between the ground surface and pile tip.", ""});
    Write_Block(Channel::Report,
                {"**** Input Data Error No. 29 ****", "",
                 "Problem:  A depth above the ground surface was specified for the printing ",
                 "          of a p-y curve.", "", "Solution: Specify a depth between the ground surface and pile tip.",
                 ""});
    Stop_Run(Error_Kind::Input, k_Inp_PyDepthAboveGround);
}

// Keeps, in input order, the depths between the ground surface and the pile tip; the
// first other depth raises its error and ends the rebuilding. A depth that is not a
// number lies in no range and is refused like one above the ground.
bool Rebuild_Output_Depths() {
    Printed_py_Depths_Data& d = Printed_py_Depths;
    const double ground = Soil_Profile.X_GroundSurface;
    const double tip = Pile_Geometry.X_PileTip;
    const int given = Rows_In(d.n_pyOutputDepths, k_MaxPyOutputDepths);
    Run_Options.b_Print_pyCurves = 0;
    d.n_pyOutputDepths = 0;
    for (int j = 1; j <= given; ++j) {
        const double depth = d.PrintedPYRecord(j).Depth;
        if (depth >= ground && depth >= 0.0 && depth <= tip) {
            d.PrintedPYRecord(++d.n_pyOutputDepths).Depth = depth;
            Run_Options.b_Print_pyCurves = 1;
        } else if (depth > tip) {
            Report_Input_Error_30(j, depth);
            return false;
        } else {
            Report_Input_Error_29();
            return false;
        }
    }
    return true;
}

// The kept depths below the pile head and below the ground surface.
void Write_Depth_Table() {
    const Printed_py_Depths_Data& d = Printed_py_Depths;
    const Decimal_Mark mark = Rpt_Mark();
    const double ground = Soil_Profile.X_GroundSurface;
    const std::string length = Unit_Labels.c_UnitLengthLarge.Trimmed();
    std::string units = " No.";
    Tab_To(units, 22);
    units += length;
    Tab_To(units, 49);
    units += length;
    Write_Block(Channel::Report,
                {"Lateral load-transfer (p-y) curves are computed and output at " + Fmt_I0(d.n_pyOutputDepths) +
                     " depths.",
                 "(Note that load-transfer values are computeded at the specified depths and ",
                 "may differ from values computed at nodal points )", "", "",
                 "Depth      Depth Below Pile Head      Depth Below Ground Surface", units,
                 "-----      ---------------------      --------------------------"});
    for (int j = 1; j <= d.n_pyOutputDepths; ++j) {
        const double depth = d.PrintedPYRecord(j).Depth;
        Rpt_Line(Fmt_I(j, 3) + Fmt_F(depth, 22, 3, mark) + Fmt_F(depth - ground, 27, 3, mark));
    }
    Write_Block(Channel::Report,
                {"", "Depth of ground surface below top of pile = " + Trim(Fmt_F(ground, 15, 4)) + " " + length});
}

// The user deflections of each depth that lists some.
void Write_User_Deflections() {
    const Printed_py_Depths_Data& d = Printed_py_Depths;
    const std::string length = Unit_Labels.c_UnitLengthLarge.Trimmed();
    for (int j = 1; j <= d.n_pyOutputDepths; ++j) {
        const Printed_PY_Record& r = d.PrintedPYRecord(j);
        const int count = Rows_In(r.n_UserDeflections, k_MaxPrintedDeflections);
        if (count <= 0) continue;
        Write_Block(Channel::Report,
                    {"User-specified y-values for p-y curve " + Fmt_I0(j) + " at " + Fmt_F0(r.Depth, 3, Rpt_Mark()) +
                         " " + length,
                     "", "Point          y-value    ", " No.              " + Unit_Labels.c_UnitLength.Trimmed(),
                     "-----     ----------------"});
        for (int k = 1; k <= count; ++k) {
            Out(Channel::Report, Fmt_I(k, 3) + Fmt_X(7));
            Write_Real(r.UserDeflection(k), 12);
            Write_Blank_Line();
        }
        Rpt_Line("");
    }
}

}  // namespace

// Rebuilds the depth list; when every depth is kept, lists them.
void Write_PY_Output_Depths_Echo() {
    Write_Centered_Heading("Specified Depths for Output of p-y Curves");
    if (!Rebuild_Output_Depths()) return;
    Write_Depth_Table();
    Write_User_Deflections();
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
