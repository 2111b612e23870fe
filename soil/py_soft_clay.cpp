// Soft clay p-y criterion ("SoftClay"), static or cyclic, after Matlock (1970).

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/printed_py_depths.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_profile.h"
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
constexpr double k_XrFactor = 6.0;              // Xr = 6 c b / (c J + gamma' b)
constexpr double k_TransitionDiameters = 2.5;   // XT = max(Xr, 2.5 b)
constexpr double k_BaseBearing = 3.0;           // Np = 3 + gamma' x / c + J x / b
constexpr double k_FlowFactor = 9.0;            // pu_d = 9 c b
constexpr double k_ZeroStrength = 1e-10;        // a smaller strength below a layer's first node is an error
constexpr double k_FlatGround = 1e-20;          // smaller slope angles are flat ground
constexpr double k_CyclicHeadingCycles = 2.0;   // the heading and cyclic lines from 2 cycles on
constexpr int k_CubicPrintedPoints = 14;        // cyclic points y50 (3 ((k-1)/14)^3) for k = 1..14
constexpr double k_CubeRootOf3 = 1.4422495703074083;
constexpr double k_CyclicPrintTail[] = {3.0, 15.0, 16.0};  // cyclic points 15 to 17, in y50

const Soft_Clay_Modulus_Errors k_ModulusErrors = {k_Run_SoftClayLimitingModulusNaN, "**** Runtime Error No. 33 ****", k_Run_SoftClaySecantModulusNaN,
                                                  "**** Runtime Error No. 34 ****", "soft clay"};

// k_Inp_SoftClayZeroStrength: a strength of zero or less below the first node of a layer.
void Report_Zero_Strength() {
    auto block = [](const char* criteria_line) -> std::vector<std::string> {
        return {"**** Input Data Error No. 12 ****", "",
                "An error was detected that is related to an incompatibility between the input ",
                "data defining soil layering and soil shear strength values when computing a ", criteria_line, "",
                "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                "Solution:  Please check the depth values for soil layering and soil shear ",
                "strength values and revise the input data.", ""};
    };
    Write_Block(Channel::Messages, block("p-y curve using the Matlock soft clay criteria."));
    Write_Block(Channel::Report, block("p-y curve using the soft clay criteria."));
    Stop_Run(Error_Kind::Input, k_Inp_SoftClayZeroStrength);
}

// The block heads a cyclic curve from two cycles of loading on.
bool Cyclic_Heading() { return Run_Options.NumberOfCycles >= k_CyclicHeadingCycles; }

// Report block lines before the slope factor: the curve's depths, soil values, transition
// depth and flat-ground resistances.
void Write_Parameters(int layer, const Soft_Clay_Node& v, double e50, double x_eq, double xt, double np) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string ft = u.c_UnitLengthLarge.Str(), fpl = u.c_UnitForcePerLength.Str();
    Write_PY_Block_Heading(Cyclic_Heading() ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                            : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    Write_PY_Depth_Lines(layer, v.z);
    Write_PY_Value("Equiv. depth of p-y curve below ground surface", fn_Report_Depth(x_eq), 3, ft);
    Write_PY_Slope_Angles();
    Write_PY_Value("Pile diameter                  ", fn_Report_Diameter(v.b), 3, u.c_UnitLengthSmall.Str());
    Write_PY_Value("Average effective unit weight  ", v.gamma, 5, u.c_UnitSubgradeModulus.Str());
    if (Run_In_US_Units()) Write_PY_Value("Average effective unit weight", v.gamma * k_PcfPerPci, 3, u.c_UnitUnitWeight.Str());
    Write_PY_Value("Undrained cohesion             ", v.c, 3, u.c_UnitStress.Str());
    if (Run_In_US_Units()) Write_PY_Value("Undrained cohesion           ", v.c * k_PsfPerPsi, 3, u.c_UnitSoilStress.Str());
    Write_PY_Value("Epsilon_50               ", e50, 4);
    Write_PY_Value("J (default value)              ", Current_py_Params.Cur_py_J, 4);
    Write_PY_Value("Transition depth Xr          ", fn_Report_Depth(xt), 3, ft);
    Write_PY_Value("Static pu_s for flat ground    ", fn_Soft_Clay_Static_pu(np, v), 3, fpl);
    Write_PY_Value("Static pu_d for flat ground    ", k_FlowFactor * v.c * v.b, 3, fpl);
    Write_PY_Value("y_50                           ", fn_Soft_Clay_y50(e50, v.b), 5, u.c_UnitLength.Str());
    Write_PY_Value("p-multiplier                   ", v.pm, 3);
    Write_PY_Value("y-multiplier                   ", v.ym, 3);
    if (Cyclic_Heading()) Write_PY_Cycles("Number of cycles of loading  ");
}

// Report block lines after the slope factor: the factors and the ultimate resistances.
void Write_Slope_And_Resistance(double f, const Soft_Clay_Curve& curve) {
    const std::string fpl = Unit_Labels.c_UnitForcePerLength.Str();
    Write_Soft_Clay_Slope_Factors(f);
    Write_PY_Value("Positive-y, static pu           ", curve.pu, 3, fpl);
    if (Cyclic_Heading()) Write_PY_Value("Positive-y, cyclic pu        ", curve.pc, 3, fpl);
}

// Printed deflection k of the curve: the static points, or under cyclic loading
// 3 y50 ((k - 1) / 14)^3 up to k = 14, then 3, 15 and 16 y50. (in; m)
double Printed_y(const Soft_Clay_Curve& curve, int k) {
    if (!curve.cyclic) return fn_Soft_Clay_Static_Print_y(curve, k);
    if (k > k_CubicPrintedPoints) return k_CyclicPrintTail[k - k_CubicPrintedPoints - 1] * curve.y50;
    return curve.y50 * std::pow((k - 1) / 14.0 * k_CubeRootOf3, 3);
}

}  // namespace

// Per node: lookups, default strain factor, checks, transition and equivalent depths,
// bearing factor with the slope factor, then the modulus or, in the print pass, the
// report block, table and plot records.
void py_Soft_Clay(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    cp.Cur_py_J = cp.J_Default;
    const double j_factor = cp.Cur_py_J;
    const bool printing = Run_Options.b_Print_pyCurves;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Soft_Clay_Node v;
        if (!Look_Up_Soft_Clay_Node(i, false, v)) return;
        cp.Cur_py_Diameter = v.b;
        cp.Cur_py_Cohesion = v.c;
        cp.Cur_py_Avg_Unit_Weight = v.gamma;
        double e50 = v.e50;
        if (e50 <= 0.0) e50 = fn_Soft_Clay_Default_E50(v.c);
        if (std::isnan(e50)) {
            Stop_Run(Error_Kind::Runtime, k_Run_SoftClayE50NaN, Closing_Line::Omit);
            return;
        }
        if (!v.at_soil_point) Check_Soft_Clay_Strength(v.c);
        if (i != cp.i_LayerFirstNode && v.c < k_ZeroStrength) {
            Report_Zero_Strength();
            return;
        }
        const double xr = k_XrFactor * v.c * v.b / (v.c * j_factor + v.gamma * v.b);
        const double xt = std::max(xr, k_TransitionDiameters * v.b);
        double x_eq = fn_Equivalent_Depth(layer, v.z);
        if (layer != 1 && v.z > xt) x_eq = v.xs;
        // Without cohesion (allowed on a layer's top line) Np has no bound, and pu, at most
        // 9 c b, is 0 whatever Np is: the flow factor stands for it.
        double np = v.c == 0.0 ? k_FlowFactor : k_BaseBearing + v.gamma * v.xs / v.c + j_factor * x_eq / v.b;
        if (printing) {
            Write_Parameters(layer, v, e50, x_eq, xt, np);
            Write_PY_Plot_Line_7("SoftClay", Printed_py_Depths.PrintedPYRecord(i).Depth, k_PrintedPoints, i);
        }
        const double theta = Pile_Geometry.EffectiveSlopeAngle;
        const double f = fn_Soft_Clay_Slope_Factor(theta, fn_Side_Deflection(i, v.z));
        if (std::fabs(theta) > k_FlatGround) np *= f;
        const Soft_Clay_Curve curve = fn_Soft_Clay_Curve(np, v.c, v.b, e50, x_eq, xt);
        if (printing) {
            Write_Slope_And_Resistance(f, curve);
            Write_Soft_Clay_Points(curve, v.pm, v.ym, "SoftClay", Printed_y);
            continue;
        }
        if (!Set_Soft_Clay_Modulus(i, curve, fn_Relative_Deflection(i), v.pm, v.ym, k_ModulusErrors)) return;
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
