// Friction angle, strain factor and J at a depth; averages from the ground surface down;
// cone tip resistance within a loess layer.

#include <cmath>
#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_InterfaceZero = 1e-20;     // an interface value below this is no value

// The friction angle, J and strain factor read a column alike.
constexpr Point_Reading k_FamilyReading = {.deepest_takes_last = false, .tip_takes_upper = true};


// k_Inp_BelowFrictionAngleData: the report and the run-message file differ in two lines.
void Report_Below_Friction_Angle_Data(double x) {
    const std::string depth =
        Run_In_US_Units() ? Fmt_F0(x / k_InchesPerFoot, 3, Rpt_Mark()) : Fmt_F0(x, 3, Rpt_Mark());
    const std::string msg_depth =
        Run_In_US_Units() ? Fmt_F0(x / k_InchesPerFoot, 3, Msg_Mark()) : Fmt_F0(x, 3, Msg_Mark());
    auto block = [](const char* incompatibility, const std::string& problem) -> std::vector<std::string> {
        return {"", "**** Input Data Error No. 4 ****", "", incompatibility,
                "between the input data defining the embedment of the pile and",
                "the maximum depth of the soil shear strength data.", "", problem,
                "This depth is below the deepest extent of the input data for", "soil friction angle versus depth.", "",
                "Solution:  Please revise the input data by either extending ",
                "the maximum depth for soil friction angle or shorten the ", "pile to correct this problem.", ""};
    };
    const std::string head = "Problem:  The value for a pile station depth is ";
    Write_Block(Channel::Report, block("An error was detected that is related to an incompatibility                 ",
                                       head + depth + (Run_In_US_Units() ? " feet." : " meters.")));
    Write_Block(Channel::Messages, block("An error was detected that is related to an incompatibility",
                                         head + msg_depth + (Run_In_US_Units() ? " feet" : " meters")));
    Stop_Run(Error_Kind::Input, k_Inp_BelowFrictionAngleData);
}

// k_Inp_BelowUnitWeightData: the report and the run-message file differ in their units
// and in the lines after the problem line.
void Report_Below_Unit_Weight_Data(double x) {
    auto problem = [&](Decimal_Mark mark, const char* ft, const char* m) {
        return "Problem:  The value for a pile nodal depth is " +
               (Run_In_US_Units() ? Fmt_F0(x / k_InchesPerFoot, 4, mark) + ft : Fmt_F0(x, 4, mark) + m);
    };
    const std::vector<std::string> head = {"", "**** Input Data Error No. 15 ****", "",
                                           "An error was encountered due to an incompatibility between the data ",
                                           "defining pile penetration depth and effective unit weights versus depth. ", ""};
    const std::vector<std::string> tail = {"", "Solution: Please revise the input data by either extending the maximum",
                                           "          depth for effective unit weight or shorten the length of pile",
                                           "          to be within the range of defined soil layers.", ""};
    std::vector<std::string> report = head, messages = head;
    report.insert(report.end(), {problem(Rpt_Mark(), " ft", " m "),
                                 "          The pile penetration depth is below the deepest extent of the input ",
                                 "          data for effective unit weight versus depth."});
    messages.insert(messages.end(), {problem(Msg_Mark(), " feet.", " meters. "),
                                     "          This depth is below the deepest extent of the input data for",
                                     "          effective unit weight versus depth."});
    report.insert(report.end(), tail.begin(), tail.end());
    messages.insert(messages.end(), tail.begin(), tail.end());
    Write_Block(Channel::Report, report);
    Write_Block(Channel::Messages, messages);
    Stop_Run(Error_Kind::Input, k_Inp_BelowUnitWeightData);
}

// k_Inp_BelowShearStrengthData, alike in the report and the run-message file.
void Report_Below_Shear_Strength_Data(double x, double deepest) {
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        const Decimal_Mark mark = Channel_Mark(ch);
        Write_Block(ch, {"**** Input Data Error No. 3 ****", "", "An error was detected that is related to an incompatibility",
                         "between the input data defining the embedment of the pile and",
                         "the maximum depth of the soil shear strength data.", "",
                         "Problem:  The value for a pile station depth is " + Fmt_ES(x, 12, 4, mark),
                         "          This depth is " + Fmt_ES(x - deepest, 12, 4, mark) + " below the deepest extent of the ",
                         "          input data for soil shear strength versus depth.", "",
                         "Solution: Please revise the input data by either extending the maximum",
                         "          depth for soil shear strength or shorten the pile to correct", "          this problem.",
                         ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_BelowShearStrengthData);
}

// Average of a table of m points (depths d, values v) from the ground surface down to
// depth x: trapezoids of the piecewise-linear values divided by the depth below the
// ground; a depth on the ground surface or on a table point up to rounding lies there.
// Past the table's last point the error of the table is reported and the sum so far
// returned.
template <class Surface, class Error>
double Average_Down_To(const Point_Column& d, const Point_Column& v, int m, double x, Surface surface_value,
                       Error report_below) {
    const double ground = Soil_Profile.X_GroundSurface;
    if (x < ground) return 0.0;
    const double z = x - ground;
    auto past_table = [&] { return m >= 1 && fn_Depth_Below(x, d(m)); };
    if (m < 2) {
        if (past_table()) report_below(m >= 1 ? d(m) : 0.0);
        return 0.0;
    }
    if (!fn_Depth_Below(x, ground)) return surface_value();
    double sum = 0.0;
    for (int k = 2; k <= m; ++k) {
        if (x >= d(k)) {
            sum += (v(k) + v(k - 1)) * 0.5 * (d(k) - d(k - 1)) / z;
            continue;
        }
        if (fn_Depth_Below(x, d(k - 1))) {
            const double segment = x - d(k - 1);
            const double slope = (v(k) - v(k - 1)) / (d(k) - d(k - 1));
            sum += (2.0 * v(k - 1) + slope * segment) * 0.5 * segment / z;
        }
        return sum;
    }
    if (past_table()) report_below(d(m));
    return sum;
}

}  // namespace

// The first point from 2 within rounding of x; the points deeper than x by more than
// rounding need no look.
double fn_Depth_Snapped_To_Soil_Point(double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    for (int k = 2; k <= sp.n_ProfilePoints && !fn_Depth_Below(sp.X_ProfilePoint(k), x); ++k)
        if (fn_Depth_On(x, sp.X_ProfilePoint(k))) return sp.X_ProfilePoint(k);
    return x;
}

// Linear within a layer; on an interface the upper value when the lower is none, the
// lower when the upper is none, else their mean (the upper value at the pile tip when the
// reading says so). At the deepest point's depth the value of the first point found
// there, or of the deepest point itself.
bool fn_Point_Value_At_Depth(const Point_Column& v, double depth, Point_Reading reading, double& value) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const Point_Column& d = sp.X_ProfilePoint;
    const int n = sp.n_ProfilePoints;
    const bool at_tip = depth == Pile_Geometry.X_PileTip;
    const double x = fn_Depth_Snapped_To_Soil_Point(depth);
    int k = 2;
    while (k <= n && d(k) < x) ++k;
    if (k > n) return false;
    if (x == d(n)) {
        value = reading.deepest_takes_last ? v(n) : v(k);
    } else if (x != d(k)) {
        value = v(k - 1) + (x - d(k - 1)) * (v(k) - v(k - 1)) / (d(k) - d(k - 1));
    } else if (d(k + 1) != d(k)) {
        value = v(k);
    } else {
        const double upper = v(k), lower = v(k + 1);
        if ((reading.tip_takes_upper && at_tip) || lower < k_InterfaceZero) value = upper;
        else if (upper < k_InterfaceZero) value = lower;
        else value = (upper + lower) * 0.5;
    }
    return true;
}

double fn_Value_Over_Layer(const Point_Column& v, int layer, double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const double top = sp.XLayerTop(layer), bottom = sp.XLayerBottom(layer);
    const double v_top = v(2 * layer - 1), v_bottom = v(2 * layer);
    return bottom == top ? v_top : v_top + (x - top) * (v_bottom - v_top) / (bottom - top);
}

// Below the deepest point: k_Inp_BelowFrictionAngleData.
double fn_Phi_at_Depth_X(double x) {
    double value = 0.0;
    if (!fn_Point_Value_At_Depth(Soil_Profile.Phi_ProfilePoint, x, k_FamilyReading, value)) {
        Report_Below_Friction_Angle_Data(x);
        return 0.0;
    }
    return value;
}

// The deepest point's own value at its depth; 0 below it.
double fn_E50_at_Depth_X(double x) {
    double value = 0.0;
    return fn_Point_Value_At_Depth(Soil_Profile.E50_ProfilePoint, x, {.deepest_takes_last = true, .tip_takes_upper = true}, value) ? value : 0.0;
}

// 0 below the deepest point.
double fn_J_at_Depth_X(double x) {
    double value = 0.0;
    return fn_Point_Value_At_Depth(Soil_Profile.J_ProfilePoint, x, k_FamilyReading, value) ? value : 0.0;
}

// At the ground surface: the first positive unit weight of the table, else its last one.
double fn_Avg_Eff_Unit_Weight(double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int m = sp.n_UnitWeightPoints;
    auto surface = [&] {
        for (int k = 1; k <= m; ++k)
            if (sp.Gamma_ProfilePoint(k) > 0.0) return sp.Gamma_ProfilePoint(k);
        return m >= 1 ? sp.Gamma_ProfilePoint(m) : 0.0;
    };
    return Average_Down_To(sp.X_UnitWeightPoint, sp.Gamma_ProfilePoint, m, x, surface,
                           [&](double) { Report_Below_Unit_Weight_Data(x); });
}

// At the ground surface: the strength there.
double fn_Avg_Shear_Strength(double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    return Average_Down_To(sp.X_ProfilePoint, sp.c_ProfilePoint, sp.n_ProfilePoints, x, [&] { return fn_c(x); },
                           [&](double deepest) { Report_Below_Shear_Strength_Data(x, deepest); });
}

// A layer of no thickness has its top value.
double fn_Loess_qc_at_Depth_X(int layer, int /*units*/, double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double thickness = sp.X_ProfilePoint(bottom) - sp.X_ProfilePoint(top);
    double qc = sp.qc_ProfilePoint(top);
    if (thickness != 0.0)
        qc += (x - sp.X_ProfilePoint(top)) / thickness * (sp.qc_ProfilePoint(bottom) - sp.qc_ProfilePoint(top));
    Current_py_Params_Data& p = Current_py_Params;
    p.Cur_py_FieldTestValue = qc;
    p.i_CurLayerTopPoint = top;
    p.i_CurLayerBottomPoint = bottom;
    return qc;
}

}  // namespace quarn
