// Soft clay p-y criterion with a J factor given in the input ("SoftClyJ"), static or
// cyclic: the soft clay curve with the input J.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/unit_labels.h"
#include "soil/clay_coefficients.h"
#include "soil/py_criteria.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soft_clay_curve.h"
#include "engine/unit_constants.h"
#include "engine/report_primitives.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_XrFactor = 6.0;              // Xr = 6 c b / (gamma' b + c J)
constexpr double k_TransitionDiameters = 2.5;   // XT = max(Xr, 2.5 b)
constexpr double k_BaseBearing = 3.0;           // Np = gamma' x / c + 3 + J x / b
constexpr double k_FlowFactor = 9.0;            // pu_d = 9 c b
constexpr double k_ZeroStrength = 1e-10;        // a smaller strength below a layer's first node is an error
constexpr double k_FlatGround = 1e-20;          // smaller slope angles are flat ground
constexpr double k_CyclicHeadingCycles = 2.0;   // the heading and cyclic lines from 2 cycles on
// Printed deflections of a cyclic curve, in y50.
constexpr double k_CyclicPrintY50[k_PrintedPoints] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                       1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

const Soft_Clay_Modulus_Errors k_ModulusErrors = {k_Run_ApiClayLimitingModulusNaN, "**** Runtime Error No. 35 ****", k_Run_ApiClaySecantModulusNaN,
                                                  "**** Runtime Error No 36. ****", "API soft clay"};

// k_Inp_ApiSoftClayZeroStrength: a strength of zero or less below the first node of a layer.
void Report_Zero_Strength() {
    const std::vector<std::string> block = {
        "**** Input Data Error No. 71 ****", "",
        "An error was detected that is related to an incompatibility between the input ",
        "data defining soil layering and soil shear strength values when computing a ",
        "p-y curve using the API soft clay criteria.",
        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
        "Solution: Please compare the depth values for soil layering and soil shear ",
        "          strength values and revise the input data.", ""};
    Write_Block(Channel::Messages, block);
    Write_Block(Channel::Report, block);
    Stop_Run(Error_Kind::Input, k_Inp_ApiSoftClayZeroStrength);
}

// The block heads a cyclic curve from two cycles of loading on.
bool Cyclic_Heading() { return Run_Options.NumberOfCycles >= k_CyclicHeadingCycles; }

// Report block lines before the slope factor. US runs give the unit weight only in pcf
// and the strength only in psf.
void Write_Parameters(int layer, const Soft_Clay_Node& v, double e50, double x_eq, double np) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str();
    const bool us = Run_In_US_Units();
    Write_PY_Block_Heading(Cyclic_Heading()
                               ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                               : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    Write_PY_Depth_Lines(layer, v.z);
    Write_PY_Value("Equiv. depth of p-y curve below ground surface", fn_Report_Depth(x_eq), 3, ft);
    Write_PY_Slope_Angles();
    Write_PY_Value("Pile diameter              ", fn_Report_Diameter(v.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Average effective unit weight", us ? v.gamma * k_PcfPerPci : v.gamma, 5, u.c_UnitUnitWeight.Str());
    Write_PY_Value(us ? "Undrained cohesion                " : "Undrained cohesion                 ",
                   us ? v.c * k_PsfPerPsi : v.c, 3, u.c_UnitSoilStress.Str());
    Write_PY_Value("Epsilon_50         ", e50, 3);
    Write_PY_Value("J parameter                ", v.j, 3);
    Write_PY_Value("pu_s                       ", fn_Soft_Clay_Static_pu(np, v), 3, fpl);
    Write_PY_Value("pu_d                       ", k_FlowFactor * v.c * v.b, 3, fpl);
    Write_PY_Value("y_50                       ", fn_Soft_Clay_y50(e50, v.b), 5, u.c_UnitLength.Str());
    Write_PY_Value("p-multiplier               ", v.pm, 3);
    Write_PY_Value("y-multiplier               ", v.ym, 3);
    if (Cyclic_Heading())
        Write_PY_Integer("Number of cycles of loading", static_cast<int>(std::trunc(Run_Options.NumberOfCycles)));
}

// Printed deflection k: the static points of the soft clay curve, or the cyclic multiples
// of y50. (in; m)
double Printed_y(const Soft_Clay_Curve& curve, int k) {
    return curve.cyclic ? k_CyclicPrintY50[k - 1] * curve.y50 : fn_Soft_Clay_Static_Print_y(curve, k);
}

// Report block lines after the slope factor, the table heading and the 17 printed points
// (ym y, pm p).
void Write_Resistance_And_Points(double f, const Soft_Clay_Curve& curve, double pm, double ym) {
    const std::string fpl = Unit_Labels.c_UnitForcePerLength.Str();
    Write_Soft_Clay_Slope_Factors(f);
    Write_PY_Value("pu_static            ", curve.pu, 3, fpl);
    if (Cyclic_Heading()) Write_PY_Value("pu_cyclic          ", curve.pc, 3, fpl);
    Write_Soft_Clay_Points(curve, pm, ym, "SoftClyJ", Printed_y);
}

}  // namespace

// Per node: lookups with the input J, checks, default strain factor, transition and
// equivalent depths (no reset to the actual depth), bearing factor with the slope
// factor, then the modulus or, in the print pass, the report block, table and records.
void py_API_Soft_Clay_J(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    const bool printing = Run_Options.b_Print_pyCurves;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Soft_Clay_Node v;
        if (!Look_Up_Soft_Clay_Node(i, true, v)) return;
        cp.Cur_py_Diameter = v.b;
        cp.Cur_py_Cohesion = v.c;
        cp.Cur_py_Avg_Unit_Weight = v.gamma;
        cp.Cur_py_J = v.j;
        if (v.at_soil_point) Check_Soft_Clay_Strength(v.c);
        if (i != cp.i_LayerFirstNode && v.c < k_ZeroStrength) {
            Report_Zero_Strength();
            return;
        }
        double e50 = v.e50;
        if (e50 <= 0.0) e50 = fn_Soft_Clay_Default_E50(v.c);
        if (std::isnan(e50)) {
            Stop_Run(Error_Kind::Runtime, k_Run_ApiClayE50NaN, Closing_Line::Omit);
            return;
        }
        const double xr = k_XrFactor * v.c * v.b / (v.gamma * v.b + v.c * v.j);
        const double xt = std::max(xr, k_TransitionDiameters * v.b);
        const double x_eq = fn_Equivalent_Depth(layer, v.z);
        // Without cohesion (allowed on a layer's top line) Np has no bound, and pu, at most
        // 9 c b, is 0 whatever Np is: the flow factor stands for it.
        double np = v.c == 0.0 ? k_FlowFactor : v.gamma * v.xs / v.c + k_BaseBearing + v.j * x_eq / v.b;
        if (printing) {
            Write_Parameters(layer, v, e50, x_eq, np);
            Write_PY_Plot_Line_7("SoftClyJ", Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
        }
        const double theta = Pile_Geometry.EffectiveSlopeAngle;
        const double f = fn_Soft_Clay_Slope_Factor(theta, fn_Side_Deflection(i, v.z));
        if (std::fabs(theta) > k_FlatGround) np *= f;
        const Soft_Clay_Curve curve = fn_Soft_Clay_Curve(np, v.c, v.b, e50, x_eq, xt);
        if (printing) {
            Write_Resistance_And_Points(f, curve, v.pm, v.ym);
            continue;
        }
        if (!Set_Soft_Clay_Modulus(i, curve, fn_Relative_Deflection(i), v.pm, v.ym, k_ModulusErrors)) return;
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
