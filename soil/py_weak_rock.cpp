// Weak rock p-y criterion ("WeakRock"): a straight line of slope K_ir up to the deflection
// y_A, then a quarter-power curve capped at the ultimate resistance p_ur.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/py_criteria.h"
#include "soil/py_curves.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/rock_lookups.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_RQDReduction = 0.006666666667;       // alpha_r = 1 - 0.006666666667 RQD
constexpr double k_LowStrengthPsi = 100.0;              // usual strengths q_ur: 100 to 1000 psi
constexpr double k_HighStrengthPsi = 1000.0;
constexpr double k_ZeroStrength = 1e-10;                // a smaller strength below a layer's first node is an error
constexpr double k_MostKrm = 0.01;                      // k_rm must lie above 0 and at most here
constexpr double k_LowKrm = 5e-05, k_HighKrm = 0.0005;  // usual k_rm
constexpr double k_RockTopNudgeUS = 1e-8;               // x_r starts this far below the top of the rock (in)
constexpr double k_RockTopNudgeSI = k_RockTopNudgeUS * k_MetresPerInch;  // the same length in metres
constexpr double k_ShallowDiameters = 3.0;              // down to 3 b resistance and slope grow with x_r
constexpr double k_ShallowGrowth = 1.4;                 // p_ur = alpha_r q_ur b (1 + 1.4 x_r / b)
constexpr double k_DeepFactor = 5.2;                    // p_ur = 5.2 alpha_r q_ur b below 3 b
constexpr double k_TopSlope = 100.0, k_SlopeGrowth = 400.0;  // K_ir = E_ir (100 + 400 x_r / (3 b))
constexpr double k_DeepSlope = 500.0;                   // K_ir = 500 E_ir below 3 b
constexpr double k_YAExponent = 1.333;                  // y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333
constexpr double k_CurvePower = 0.25;                   // p = (p_ur / 2) (y / y_rm)^0.25
constexpr double k_CapRatio = 16.0;                     // the curve reaches p_ur at 16 y_rm
constexpr double k_LastPrintRatio = 20.0;               // the last printed point lies at 20 y_rm
constexpr double k_YuPerDiameter = 3.0 / 80.0;          // Yu = 3 b / 80, printed only
constexpr double k_PrintFractions[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

// Soil and pile values at one node and the curve built from them.
struct Node_Curve {
    double z;              // depth below the pile head (in; m)
    double pm, ym;         // p- and y-multipliers
    double b;              // pile diameter (in; m)
    double q;              // uniaxial compressive strength q_ur (psi; kPa)
    double rqd;            // rock quality designation (percent)
    double eir;            // initial rock modulus E_ir (psi; kPa)
    double alpha;          // strength reduction factor alpha_r
    double gamma;          // average effective unit weight (pci; kN/m3)
    double krm;            // strain factor k_rm
    double xr;             // depth into the rock (in; m)
    double pu;             // ultimate resistance p_ur (lb/in; kN/m)
    double kir;            // initial slope K_ir (lb/in^2; kN/m^2)
    double yrm;            // y_rm = k_rm b (in; m)
    double ya;             // end of the straight part y_A (in; m)
};

std::string Layer_No(int layer) { return Fmt_I0(layer); }

// k_Inp_WeakRockStrengthNotPositive: a compressive strength of zero or less away from an interface.
void Report_Nonpositive_Strength(int layer) {
    Write_Block_To_Messages_And_Report({"**** Input Data Error No. 62 ****", "",
                                        "Problem:   The input value for compressive strength is less than or equal to zero.",
                                        "", "Solution:  Check the input values for layer " + Layer_No(layer)});
    Stop_Run(Error_Kind::Input, k_Inp_WeakRockStrengthNotPositive);
}

// k_Inp_WeakRockZeroStrength: a strength of zero or less below the first node of a layer.
void Report_Zero_Strength() {
    Write_Block_To_Messages_And_Report({"**** Input Data Error No. 16 ****", "",
                                        "An error was detected when computing the p-y curve for weak rock.",
                                        "Problem:   The input value for the compressive strength of a weak rock was ",
                                        "           input as negative or zero (0).", "",
                                        "Solution:  Check the depth values for soil layering and soil shear strength ",
                                        "           values and correct the input data.", ""});
    Stop_Run(Error_Kind::Input, k_Inp_WeakRockZeroStrength);
}

// k_Inp_WeakRockKrmOutOfRange: k_rm outside its accepted range; the report also lists the k_rm
// of every soil point.
void Report_Krm_Out_Of_Range(int layer, double z) {
    const std::string unit = Unit_Labels.c_UnitLength.Trimmed();
    auto head = [&](Channel ch) -> std::vector<std::string> {
        return {"**** Input Data Error No. 63 ****", "",
                "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
                "          or greater than 0.01 at depth = " + Fmt_F0(z, 3, Channel_Mark(ch)) + " " + unit};
    };
    Write_Block(Channel::Messages, head(Channel::Messages));
    std::vector<std::string> report = head(Channel::Report);
    report.insert(report.end(), {"Solution: Check the input values for layer " + Layer_No(layer), "",
                                 "The input data are:", "", "   Depth        k_rm   ", "   " + unit,
                                 "----------   ----------"});
    Write_Block(Channel::Report, report);
    const Soil_Profile_Data& sp = Soil_Profile;
    for (int k = 1; k <= sp.n_ProfilePoints; ++k) {
        Write_Real(sp.X_ProfilePoint(k), 10);
        Write_Blanks(3);
        Write_Real(sp.krm_ProfilePoint(k), 10);
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Stop_Run(Error_Kind::Input, k_Inp_WeakRockKrmOutOfRange);
}

// k_Run_WeakRockYrm: no deflection scale y_rm.
void Report_Nonpositive_yrm(int layer) {
    Write_Block_To_Report_And_Messages({"**** Runtime Error No. 22 ****", "",
                                        "An error was detected when computing the p-y curve for weak rock. ",
                                        "Problem:  The input value for k_rm is less than or equal to zero. ",
                                        "Solution: Check the input values for weak rock properties in soil layer " +
                                            Layer_No(layer),
                                        ""});
    Stop_Run(Error_Kind::Runtime, k_Run_WeakRockYrm);
}

// k_Inp_WeakRockNoStraightPart: the curve has no straight part, the initial modulus being zero or
// negative or the strength negative.
void Report_No_Straight_Part(int layer, double z) {
    for (Channel ch : {Channel::Messages, Channel::Report}) {
        Write_Block(ch, {"**** Input Data Error No. 88 ****", "",
                         "Problem:  The p-y curve for weak rock in layer " + Layer_No(layer) + " at depth = " +
                             Fmt_F0(z, 3, Channel_Mark(ch)) + " " + Unit_Labels.c_UnitLength.Trimmed(),
                         "          has no initial straight part: the initial modulus of rock Eir is ",
                         "          zero or negative, or the compressive strength is negative.", "",
                         "Solution: Check the input values of Eir and compressive strength for layer " + Layer_No(layer),
                         ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_WeakRockNoStraightPart);
}

// Strength warnings of q_ur (psi in US runs, kPa in SI runs), and k_Inp_WeakRockStrengthNotPositive
// for a strength of zero or less; false after the error.
bool Check_Strength(int layer, double q) {
    const bool us = Run_In_US_Units();
    const double low = us ? k_LowStrengthPsi : k_LowStrengthPsi * k_KPaPerPsi;
    const double high = us ? k_HighStrengthPsi : k_HighStrengthPsi * k_KPaPerPsi;
    if (us && q < low) Record_Warning(k_Warn_WeakRockStrengthLowUS);
    if (us && q > high) Record_Warning(k_Warn_WeakRockStrengthHighUS);
    if (q <= 0.0) {
        Report_Nonpositive_Strength(layer);
        return false;
    }
    if (!us && q < low) Record_Warning(k_Warn_WeakRockStrengthLowSI);
    if (!us && q > high) Record_Warning(k_Warn_WeakRockStrengthHighSI);
    return true;
}

// Depth of z into the uninterrupted stack of rock layers holding layer L. (in; m)
double Depth_Into_Rock(int layer, double z) {
    const Soil_Profile_Data& sp = Soil_Profile;
    double xr = (z + (Run_In_US_Units() ? k_RockTopNudgeUS : k_RockTopNudgeSI)) - sp.XLayerTop(layer);
    for (int above = layer - 1; above >= 1; --above) {
        if (!fn_Layer_Code_Is(above, "WeakRock") && !fn_Layer_Code_Is(above, "Vuggy LS") &&
            !fn_Layer_Code_Is(above, "MassRock"))
            break;
        xr += sp.XLayerBottom(above) - sp.XLayerTop(above);
    }
    return xr;
}

// The curve at deflection y >= 0; a ratio y / y_rm that is not positive on the
// quarter-power part is noted in the run-message file. (lb/in; kN/m)
double Resistance(const Node_Curve& n, double y) {
    if (y < n.ya) return n.kir * y;
    const double ratio = y / n.yrm;
    if (!(ratio > 0.0)) Msg_Line(" ERROR 3 " + Trim(Fmt_ES(ratio, 15, 7, Msg_Mark())));
    return std::min(n.pu, n.pu / 2.0 * std::pow(ratio, k_CurvePower));
}

// Printed deflection j (1..17): 0, y_A, fractions of the way from y_A to 16 y_rm, 16 y_rm
// and 20 y_rm. (in; m)
double Printed_y(const Node_Curve& n, int j) {
    const double d = k_CapRatio * n.yrm - n.ya;
    if (j == 1) return 0.0;
    if (j == 2) return n.ya;
    if (j == 16) return (k_CapRatio * n.yrm + n.ya) - n.ya;
    if (j == 17) return k_LastPrintRatio * n.yrm;
    return n.ya + k_PrintFractions[j - 3] * d;
}

// Report block of the curve.
void Write_Parameters(int layer, const Node_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string length = u.c_UnitLength.Str(), stress = u.c_UnitStress.Str(), fpl = u.c_UnitForcePerLength.Str();
    Write_PY_Block_Heading("p-y Curve Computed Using Weak Rock Criteria");
    Write_PY_Depth_Lines(layer, n.z);
    Write_PY_Value("Pile diameter                       ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    if (Run_In_US_Units()) Write_PY_Value("Average effective unit weight", n.gamma * k_PcfPerPci, 3, u.c_UnitUnitWeight.Str());
    else Write_PY_Value("Average effective unit weight  ", n.gamma, 5, u.c_UnitUnitWeight.Str());
    Write_PY_Value("Unconfined compressive strength", n.q, 3, stress);
    Write_PY_Value("Eir                            ", n.eir, 0, stress);
    Write_PY_Value("RQD                            ", n.rqd, 3, "%");
    Write_PY_Value("k_rm                           ", n.krm, 5);
    Write_PY_Value("Alpha_r                        ", n.alpha, 3);
    Write_PY_Value("Xr                             ", n.xr, 3, length);
    Write_PY_Parameter("K_ir                           ", Fmt_ES(n.kir, 12, 5, Rpt_Mark()), fpl);
    Write_PY_Value("Yu                             ", k_YuPerDiameter * n.b, 5, length);
    Write_PY_Value("Yrm                            ", n.yrm, 5, length);
    Write_PY_Parameter("Y_A                            ", Fmt_ES(n.ya, 12, 5, Rpt_Mark()), length);
    Write_PY_Value("Pu                             ", n.pu, 3, fpl);
    Write_PY_Value("p-multiplier                   ", n.pm, 5);
    Write_PY_Value("y-multiplier                   ", n.ym, 5);
}

// The printed curve of temporary node i: report block, table, plot Lines 7 and 8.
void Write_Curve(int layer, int i, const Node_Curve& n) {
    Write_Parameters(layer, n);
    Write_PY_Points("WeakRock", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        const double y = Printed_y(n, j);
        return PY_Point{y, Resistance(n, y)};
    });
    Write_Blank_Line();
}

// Lookups and checks of node i up to k_rm, in the criterion's order; false when one
// set the stop code.
bool Look_Up_Node(int layer, int i, Node_Curve& n) {
    Current_py_Params_Data& cp = Current_py_Params;
    n.z = fn_py_Node_Depth(i);
    if (!Look_Up_Multipliers_And_Diameter(i, n.z, n.pm, n.ym, n.b)) return false;
    n.q = fn_c(n.z);
    if (Stopped()) return false;
    if (!cp.b_AtNode && !Check_Strength(layer, n.q)) return false;
    n.rqd = fn_RQD_at_Depth_X(n.z);
    if (Stopped()) return false;
    n.eir = fn_Eir_at_Depth_X(layer, n.z);
    if (Stopped()) return false;
    n.alpha = 1.0 - k_RQDReduction * n.rqd;
    if (i != cp.i_LayerFirstNode && n.q < k_ZeroStrength) {
        Report_Zero_Strength();
        return false;
    }
    n.gamma = cp.Cur_py_Avg_Unit_Weight = fn_Avg_Eff_Unit_Weight(n.z);
    if (Stopped()) return false;
    n.krm = fn_k_rm_at_Depth_X(n.z, layer);
    if (n.krm <= 0.0 || n.krm > k_MostKrm) {
        Report_Krm_Out_Of_Range(layer, n.z);
        return false;
    }
    if (n.krm < k_LowKrm) Record_Warning(k_Warn_WeakRockKrmLow);
    if (n.krm > k_HighKrm) Record_Warning(k_Warn_WeakRockKrmHigh);
    return true;
}

// Depth into the rock, ultimate resistance, initial slope and the end of the straight
// part; false after an error.
bool Build_Curve(int layer, Node_Curve& n) {
    n.xr = Depth_Into_Rock(layer, n.z);
    if (n.xr <= k_ShallowDiameters * n.b) {
        n.pu = n.alpha * n.q * n.b * (1.0 + k_ShallowGrowth * n.xr / n.b);
        n.kir = n.eir * (k_TopSlope + k_SlopeGrowth * n.xr / (k_ShallowDiameters * n.b));
    } else {
        n.pu = k_DeepFactor * n.alpha * n.q * n.b;
        n.kir = k_DeepSlope * n.eir;
    }
    n.yrm = n.krm * n.b;
    if (n.yrm <= 0.0) {
        Report_Nonpositive_yrm(layer);
        return false;
    }
    // An initial slope of 0 or less, or a negative strength, leaves no straight part; the
    // slope is tested before it divides.
    const double ratio = n.kir > 0.0 ? n.pu / (2.0 * std::pow(n.yrm, k_CurvePower) * n.kir) : 0.0;
    if (!(n.kir > 0.0) || !(ratio >= 0.0) || std::isinf(ratio)) {
        Report_No_Straight_Part(layer, n.z);
        return false;
    }
    n.ya = std::pow(ratio, k_YAExponent);
    return true;
}

}  // namespace

// On entry a number of load cycles of 0 or less becomes 1 for the rest of the run. Per
// node: lookups and checks, the curve, then the modulus, which reads the deflection
// relative to the soil movement whether or not soil movement is in use (K_ir on the
// straight part and at zero deflection, without the multipliers), or the printed curve.
void py_Weak_Rock(int layer) {
    Current_py_Params_Data& cp = Current_py_Params;
    if (Run_Options.NumberOfCycles <= 0.0) Run_Options.NumberOfCycles = 1.0;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Node_Curve n;
        if (!Look_Up_Node(layer, i, n)) return;
        if (!Build_Curve(layer, n)) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i) - Soil_Movement.y_SoilMovement(i)) / n.ym;
        Store_Node_Modulus(i, y < n.ya || y == 0.0 ? n.kir : n.pm * Resistance(n, y) / y / n.ym);
        Set_Soil_Movement_Load(i);
    }
}

}  // namespace quarn
