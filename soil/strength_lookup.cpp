// Undrained shear strength at a depth, with the interface rule by soil class.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/py_curves.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_DepthTolerance = 1e-6;  // a depth this close to a soil point lies on it (in; m)

// Soil classes of a layer at an interface.
enum Soil_Class { k_ClassNone = 0, k_Cohesive, k_Cohesionless, k_Rock, k_UserCurves, k_ElasticSubgrade };
constexpr int k_NumClasses = 6;

// Class of layer L by its code; cemented silt is cohesive when its strength at the
// interface is above 0.
int Soil_Class_Of(int layer, double strength) {
    for (const char* name : {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "SoftClyJ"})
        if (fn_Layer_Code_Is(layer, name)) return k_Cohesive;
    if (fn_Layer_Code_Is(layer, "Cem Silt")) return strength > 0.0 ? k_Cohesive : k_Cohesionless;
    for (const char* name : {"Sand", "API Sand", "Liq Sand", "KS Loess", "HyLiqSnd"})
        if (fn_Layer_Code_Is(layer, name)) return k_Cohesionless;
    for (const char* name : {"WeakRock", "Vuggy LS", "MassRock"})
        if (fn_Layer_Code_Is(layer, name)) return k_Rock;
    if (fn_Layer_Code_Is(layer, "User p-y")) return k_UserCurves;
    if (fn_Layer_Code_Is(layer, "Elast SG")) return k_ElasticSubgrade;
    return k_ClassNone;
}

// Strength at an interface by the classes above and below: the mean, the upper or the
// lower value, 0, the cohesive-rock half-sums that double the cohesive side, or no rule.
enum Interface_Rule { Mean, Upper, Lower, Zero, Cohesive_Over_Rock, Rock_Over_Cohesive, No_Rule };

const Interface_Rule k_InterfaceRules[k_NumClasses][k_NumClasses] = {
    // below: none     cohesive            cohesionless rock                user     elastic
    {No_Rule, No_Rule, No_Rule, No_Rule, No_Rule, No_Rule},                     // above: none
    {No_Rule, Mean, Upper, Cohesive_Over_Rock, Upper, Upper},                   // cohesive
    {No_Rule, Lower, Zero, Lower, No_Rule, No_Rule},                            // cohesionless
    {No_Rule, Rock_Over_Cohesive, Upper, Mean, Upper, Upper},                   // rock
    {No_Rule, Lower, No_Rule, Lower, No_Rule, No_Rule},                         // user p-y curves
    {No_Rule, Lower, No_Rule, Lower, No_Rule, No_Rule},                         // elastic subgrade
};

std::string Unit() { return Unit_Labels.c_UnitLength.Trimmed(); }

// Input Data Error No. 5, to the report and the run-message file.
void Report_Below_Strength_Data(double x, double deepest) {
    Write_Block_To_Report_And_Messages(
        {"**** Input Data Error No. 5 ****", "",
         "An error was detected that is related to an incompatibility between ",
         "the input data defining pile embedment depth and values of shear ", "strength of soil versus depth.", "",
         "Problem:  The value for a pile station depth is " + Fmt_F0(x, 4) + " " + Unit(),
         "          This depth is below the deepest extent of the input curve for ",
         "          shear strength of soil versus depth at " + Fmt_F0(deepest, 4) + " " + Unit(), "",
         "Solution: Please revise the input data by either extending the ",
         "          maximum depth for shear strength of soil or shorten the ",
         "          pile to be entirely within the defined soil layers.", ""});
    Stop_Run(Error_Kind::Input, k_Inp_BelowStrengthData);
}

// Input Data Error No. 60, to the report and the run-message file.
void Report_Zero_Depth_Increment(double x) {
    Write_Block_To_Report_And_Messages(
        {"**** Input Data Error No. 60 ****", "",
         "An error was found in the strength of soil input data when interpolating ",
         "to obtain values of cohesion or uniaxial compressive strength.", "",
         "Problem:  The depth increment between the upper and lower soil depths in a ",
         "          layer is zero. The depth of computation is " + Fmt_F0(x, 3) + " " + Unit(), "",
         "Solution: Examine the program output file to find the depth in question",
         "          and correct the soil layer depth values. ", ""});
    Stop_Run(Error_Kind::Input, k_Inp_ZeroDepthIncrement);
}

std::string Flag(bool b) { return b ? "T" : "F"; }

// The 10-character code name of layer L; blank for a code outside the table.
std::string Code_Name(int layer) {
    const int code = Soil_Profile.i_SoilLayer_py_Type(layer);
    return code >= 1 && code <= k_NumPyTypes ? Criterion_Codes.c_pyTypeName(code).Str() : std::string();
}

// Runtime Error No. 30, to the report only.
void Report_No_Interface_Rule(double x, int above, int below, int class_above, int class_below, int k, bool at_tip) {
    const Decimal_Mark mark = Rpt_Mark();
    Write_Block(Channel::Report,
                {"", "", " ***** Runtime Error No. 30 *****", "",
                 "Error in fn_c, please report by email to the Quarn support team", "",
                 "X depth value for f(c) = " + Fmt_F(x, 6, 2, mark) + " inches = " +
                     Fmt_F(x / k_InchesPerFoot, 6, 2, mark) + " ft",
                 "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)",
                 "Soil type above        = " + Fmt_I0(class_above) + " = " + Code_Name(above),
                 "Soil type below        = " + Fmt_I0(class_below) + " = " + Code_Name(below),
                 "cohesionless           = " + Fmt_I0(k_Cohesionless), "cohesive               = " + Fmt_I0(k_Cohesive),
                 "JBOT index             = " + Fmt_I0(k) + " = index number of strength value below depth in question",
                 "At tip condition       = " + Flag(at_tip) + ", T = true, F = false",
                 "i_SoilLayer_py_Type(JBOT/2)   = " + Fmt_I0(Soil_Profile.i_SoilLayer_py_Type(above)),
                 "i_SoilLayer_py_Type(JBOT/2+1) = " + Fmt_I0(Soil_Profile.i_SoilLayer_py_Type(below))});
    Stop_Run(Error_Kind::Runtime, k_Run_NoInterfaceRule);
}

// The internal error of an interface depth without a pair of layers, to the report only.
void Report_Interface_Not_Found(double x, int above, int below, bool at_tip) {
    const Decimal_Mark mark = Rpt_Mark();
    auto real = [&](double v) { return Trim(Fmt_ES(v, 15, 7, mark)); };
    Write_Block(Channel::Report,
                {"", "", "Internal error in function C (undrained shear strength)", "The layer interface cannot be located",
                 "Please contact Morlan for support", "", "Elevation             = " + real(x),
                 "b_AtInterface         = " + Flag(true), "b_InMiddle            = " + Flag(false),
                 "b_AtTip               = " + Flag(at_tip), "b_AtNode              = " + Flag(Current_py_Params.b_AtNode),
                 "Layer index above     = " + Fmt_I0(above), "Layer index below     = " + Fmt_I0(below),
                 "DABS(X-XLayerBottom(KTOP))    = " + real(std::fabs(x - Soil_Profile.XLayerBottom(above))),
                 "DABS(X-XLayerTop(KBOT))    = " + real(std::fabs(x - Soil_Profile.XLayerTop(below)))});
    Stop_Run(Error_Kind::Internal, k_Int_LayerInterfaceNotFound);
}

// Strength at the interface at depth x, where soil point k ends the layer above.
double Strength_At_Interface(double x, int k, bool at_tip) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const double upper = sp.c_ProfilePoint(k), lower = sp.c_ProfilePoint(k + 1);
    const int n_layers = sp.i_Number_of_Layers;
    int above = 1;
    auto on_interface = [&](int a) {
        return std::fabs(x - sp.XLayerBottom(a)) < k_DepthTolerance && std::fabs(x - sp.XLayerTop(a + 1)) < k_DepthTolerance;
    };
    while (above < n_layers && !on_interface(above)) ++above;
    if (above >= n_layers) {
        const int last_tried = std::max(n_layers - 1, 1);
        Report_Interface_Not_Found(x, last_tried, last_tried + 1, at_tip);
        return 0.0;
    }
    const int below = above + 1;
    if (at_tip) return upper;
    // A Piedmont layer has no strength of its own here: the layer on the other side keeps its value.
    if (fn_Layer_Code_Is(above, "Piedmont")) return lower;
    if (fn_Layer_Code_Is(below, "Piedmont")) return upper;
    const int ca = Soil_Class_Of(above, upper), cb = Soil_Class_Of(below, lower);
    switch (k_InterfaceRules[ca][cb]) {
        case Mean: return (upper + lower) * 0.5;
        case Upper: return upper;
        case Lower: return lower;
        case Zero: return 0.0;
        case Cohesive_Over_Rock: return (2.0 * upper + lower) * 0.5;
        case Rock_Over_Cohesive: return (upper + 2.0 * lower) * 0.5;
        case No_Rule: break;
    }
    Report_No_Interface_Rule(x, above, below, ca, cb, k, at_tip);
    return 0.0;
}

}  // namespace

// Within 1e-6 of the deepest point its value; inside a layer linear between its points;
// on an interface by the soil classes.
double fn_c(double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int n = sp.n_ProfilePoints;
    bool at_node = false;
    for (int k = 2; k < n; ++k) at_node = at_node || std::fabs(x - sp.X_ProfilePoint(k)) <= k_DepthTolerance;
    Current_py_Params.b_AtNode = at_node;
    const bool at_tip = x == Pile_Geometry.X_PileTip;
    int k = 2;
    while (k <= n && x > sp.X_ProfilePoint(k) + k_DepthTolerance) ++k;
    if (k > n) {
        Report_Below_Strength_Data(x, n >= 1 ? sp.X_ProfilePoint(n) : 0.0);
        return 0.0;
    }
    if (std::fabs(x - sp.X_ProfilePoint(n)) <= k_DepthTolerance) return sp.c_ProfilePoint(n);
    if (at_node) return Strength_At_Interface(x, k, at_tip);
    const double dz = sp.X_ProfilePoint(k) - sp.X_ProfilePoint(k - 1);
    if (dz <= 0.0) {
        Report_Zero_Depth_Increment(x);
        return 0.0;
    }
    return sp.c_ProfilePoint(k - 1) + (x - sp.X_ProfilePoint(k - 1)) * (sp.c_ProfilePoint(k) - sp.c_ProfilePoint(k - 1)) / dz;
}

}  // namespace quarn
