// The soft clay p-y curve shared by the soft clay criteria.

#include "soil/soft_clay_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/node_services.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_profile.h"
#include "soil/clay_coefficients.h"
#include "soil/py_multipliers.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr double k_FlowFactor = 9.0;             // pu is at most 9 c b
constexpr double k_Y50PerE50Diameter = 2.5;      // y50 = 2.5 e50 b
constexpr double k_CyclicFactor = 0.7211247851537042;  // 0.5 x 3^(1/3): static p at 3 y50 over pu
constexpr double k_LimitingFraction = 0.00001;   // small-deflection line below 0.00001 y50
// Slope of the static curve at 0.00001 y50: d/dy 0.5 pu (y/y50)^(1/3) = 0.5 pu (1e-5)^(1/3) / (3e-5 y50).
constexpr double k_LimitingSlopeNumerator = 0.010772173450159421;
constexpr double k_LimitingSlopeDenominator = 3.0000000000000004e-05;
constexpr double k_CubeRootEnd = 3.0;       // cube-root curve of both loadings up to 3 y50
constexpr double k_StaticCapStart = 8.0;    // static curve reaches pu at 8 y50
constexpr double k_CyclicDecayEnd = 15.0;   // cyclic decay from 3 y50 to 15 y50
constexpr double k_SignTolerance = 1e-20;   // smaller slope angles are flat ground
constexpr double k_StrengthWarningPsf = 1250.0;

// Runtime error block of a not-a-number modulus at node i, to the report; sets the stop code.
void Report_Modulus_Not_A_Number(int number, const std::string& banner, const std::string& what, int i) {
    Write_Block(Channel::Report,
                {banner, "", "The " + what + " is not-a-number for node number " + Fmt_I0(i), "",
                 "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    Stop_Run(Error_Kind::Runtime, number, Closing_Line::Omit);
}

}  // namespace

double fn_Soft_Clay_y50(double e50, double b) { return k_Y50PerE50Diameter * e50 * b; }

// The small-deflection modulus is the slope of the static curve and is computed in the
// run's own units: it needs no conversion factor in SI runs.
Soft_Clay_Curve fn_Soft_Clay_Curve(double np, double c, double b, double e50, double x_eq, double xt) {
    Soft_Clay_Curve s;
    s.pu = np < k_FlowFactor ? np * c * b : k_FlowFactor * c * b;
    s.y50 = fn_Soft_Clay_y50(e50, b);
    s.pc = k_CyclicFactor * s.pu;
    s.pr = std::min(s.pc, s.pc * x_eq / xt);
    s.Es_lim = k_LimitingSlopeNumerator * s.pu / (k_LimitingSlopeDenominator * s.y50);
    s.x_eq = x_eq;
    s.XT = xt;
    s.cyclic = Run_Options.b_CyclicLoading;
    return s;
}

bool fn_Soft_Clay_Limiting_Branch(const Soft_Clay_Curve& curve, double y) {
    return std::fabs(y) < k_LimitingFraction * curve.y50;
}

double fn_Soft_Clay_p(const Soft_Clay_Curve& s, double y) {
    if (fn_Soft_Clay_Limiting_Branch(s, y)) return s.Es_lim * y;
    const double cube_root = 0.5 * s.pu * std::cbrt(y / s.y50);
    if (y <= k_CubeRootEnd * s.y50) return cube_root;
    if (!s.cyclic) return y <= k_StaticCapStart * s.y50 ? cube_root : s.pu;
    if (s.x_eq >= s.XT) return s.pc;
    if (y > k_CyclicDecayEnd * s.y50) return s.pr;
    const double decay_length = (k_CyclicDecayEnd - k_CubeRootEnd) * s.y50;
    return s.pc + (y - k_CubeRootEnd * s.y50) * (s.pr - s.pc) / decay_length;
}

double fn_Soft_Clay_Static_Print_y(const Soft_Clay_Curve& s, int k) {
    constexpr int k_LastCubePoint = 16;
    constexpr double k_LastPointMultiple = 8.5;
    if (k > k_LastCubePoint) return k_LastPointMultiple * s.y50;
    return s.y50 * std::pow(2.0 * (k - 1) / 15.0, 3);
}

void Write_Soft_Clay_Points(const Soft_Clay_Curve& curve, double pm, double ym, std::string_view code,
                            Soft_Clay_Print_y printed_y) {
    constexpr int k_PrintedPoints = 17;
    Write_PY_Table_Heading(Run_Options.IUNITS);
    for (int k = 1; k <= k_PrintedPoints; ++k) {
        const double y = printed_y(curve, k);
        const double yp = ym * y, pp = pm * fn_Soft_Clay_p(curve, y);
        Write_PY_Table_Row(yp, pp);
        Write_PY_Plot_Line_8(code, k, yp, pp);
    }
}

bool Set_Soft_Clay_Modulus(int i, const Soft_Clay_Curve& curve, double y_rel, double pm, double ym,
                           const Soft_Clay_Modulus_Errors& e) {
    const double y = std::fabs(y_rel) / ym;
    if (fn_Soft_Clay_Limiting_Branch(curve, y)) {
        if (std::isnan(curve.Es_lim)) {
            Report_Modulus_Not_A_Number(e.limiting_number, e.limiting_banner,
                                        "default value of soil modulus computed in " + e.soil_name, i);
            return false;
        }
        Store_Node_Modulus(i, curve.Es_lim);
        return true;
    }
    const double es = pm * fn_Soft_Clay_p(curve, y) / (ym * y);
    if (std::isnan(es)) {
        Report_Modulus_Not_A_Number(e.secant_number, e.secant_banner,
                                    "computed value of soil modulus computed in " + e.soil_name, i);
        return false;
    }
    Store_Node_Modulus(i, es);
    return true;
}

bool Look_Up_Soft_Clay_Node(int i, bool with_j, Soft_Clay_Node& v) {
    v.z = fn_py_Node_Depth(i);
    v.xs = v.z - Soil_Profile.X_GroundSurface;
    v.j = 0.0;
    Get_Pile_Properties_At_Node(i);
    if (Stopped()) return false;
    v.b = Pile_Geometry.CurPileProps(k_CurWidth);
    v.c = fn_c(v.z);
    if (Stopped()) return false;
    v.at_soil_point = Current_py_Params.b_AtNode;
    v.gamma = fn_Avg_Eff_Unit_Weight(v.z);
    if (Stopped()) return false;
    if (with_j) {
        v.j = fn_J_at_Depth_X(v.z);
        if (Stopped()) return false;
    }
    v.pm = fn_pMultiplier_at_Depth_X(v.z);
    if (Stopped()) return false;
    v.ym = fn_yMultiplier_at_Depth_X(v.z);
    if (Stopped()) return false;
    v.e50 = fn_E50_at_Depth_X(v.z);
    return !Stopped();
}

double fn_Soft_Clay_Static_pu(double np, const Soft_Clay_Node& v) {
    return v.c == 0.0 ? v.gamma * v.xs * v.b : np * v.c * v.b;
}

// The downslope factor belongs to positive deflections on ground sloping up (theta > 0).
void Write_Soft_Clay_Slope_Factors(double f) {
    const double theta = Pile_Geometry.EffectiveSlopeAngle;
    const double down = fn_Clay_Slope_Factor_Down(theta), up = fn_Clay_Slope_Factor_Up(theta);
    const bool downslope_positive = theta > k_SignTolerance;
    Write_PY_Value("Positive-y Sloping Ground Factor", downslope_positive ? down : up, 3);
    Write_PY_Value("Negative-y Sloping Ground Factor", downslope_positive ? up : down, 3);
    Write_PY_Value("Sloping Ground Factor", f, 3);
}

void Check_Soft_Clay_Strength(double c) {
    if (c > fn_Strength_From_Psf(k_StrengthWarningPsf)) Record_Warning(Run_In_US_Units() ? k_Warn_SoftClayStrengthUS : k_Warn_SoftClayStrengthSI);
}

}  // namespace quarn
