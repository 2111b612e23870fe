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
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/py_curves.h"
#include "soil/soil_lookups.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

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
// A layer of user-input curves or an elastic subgrade has no strength of its own: the
// layer on the other side keeps its value, be it cohesive, cohesionless (a cemented silt
// without cohesion there) or rock. Where two such layers meet, no criterion asks for a
// strength.
enum Interface_Rule { Mean, Upper, Lower, Zero, Cohesive_Over_Rock, Rock_Over_Cohesive, No_Rule };

const Interface_Rule k_InterfaceRules[k_NumClasses][k_NumClasses] = {
    // below: none     cohesive            cohesionless rock                user     elastic
    {No_Rule, No_Rule, No_Rule, No_Rule, No_Rule, No_Rule},                     // above: none
    {No_Rule, Mean, Upper, Cohesive_Over_Rock, Upper, Upper},                   // cohesive
    {No_Rule, Lower, Zero, Lower, Upper, Upper},                                // cohesionless
    {No_Rule, Rock_Over_Cohesive, Upper, Mean, Upper, Upper},                   // rock
    {No_Rule, Lower, Lower, Lower, No_Rule, No_Rule},                           // user p-y curves
    {No_Rule, Lower, Lower, Lower, No_Rule, No_Rule},                           // elastic subgrade
};

std::string Unit() { return Unit_Labels.c_UnitLength.Trimmed(); }

// What a strength lookup reads and how it words its errors: the column of a layer's own
// strengths (the interface rules take each side's value from its layer's column), the
// column between soil points, and its error blocks.
struct Strength_Source {
    const Point_Column& (*column_of_layer)(int layer);
    const Point_Column& (*column)();
    void (*below_table)(double x, double deepest);
    void (*zero_increment)(double x);
    void (*no_rule)(double x, int above, int below, int class_above, int class_below, int k, bool at_tip);
    const char* interface_flag_labels[3];  // the internal error's flags: at an interface, in the middle, at the tip
};

// k_Inp_BelowStrengthData of the shear strength, to the report and the run-message file,
// each in its decimal mark.
void Report_Below_Strength_Data(double x, double deepest) {
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        const Decimal_Mark mark = Channel_Mark(ch);
        Write_Block(ch, {"**** Input Data Error No. 5 ****", "",
                         "An error was detected that is related to an incompatibility between ",
                         "the input data defining pile embedment depth and values of shear ",
                         "strength of soil versus depth.", "",
                         "Problem:  The value for a pile station depth is " + Fmt_F0(x, 4, mark) + " " + Unit(),
                         "          This depth is below the deepest extent of the input curve for ",
                         "          shear strength of soil versus depth at " + Fmt_F0(deepest, 4, mark) + " " + Unit(),
                         "", "Solution: Please revise the input data by either extending the ",
                         "          maximum depth for shear strength of soil or shorten the ",
                         "          pile to be entirely within the defined soil layers.", ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_BelowStrengthData);
}

// k_Inp_BelowStrengthData of the rock's compressive strength: the report and the
// run-message file word the opening and the solution differently.
void Report_Below_Rock_Strength_Data(double x, double deepest) {
    auto block = [&](Channel ch, std::vector<std::string> opening, std::vector<std::string> solution) {
        const Decimal_Mark mark = Channel_Mark(ch);
        std::vector<std::string> lines = {"**** Input Data Error No. 5 ****", ""};
        lines.insert(lines.end(), opening.begin(), opening.end());
        lines.insert(lines.end(), {"", "Problem:  The value for a pile station depth is " + Fmt_F0(x, 4, mark) + " " + Unit(),
                                   "This depth is below the deepest extent of the input curve for ",
                                   "uniaxial compressive strength versus depth at " + Fmt_F0(deepest, 4, mark) + " " + Unit(),
                                   ""});
        lines.insert(lines.end(), solution.begin(), solution.end());
        lines.push_back("");
        Write_Block(ch, lines);
    };
    block(Channel::Report,
          {"An error was detected that is related to an incompatibility between ",
           "the input data defining pile embedment depth and values of uniaxial ",
           "compressive strength of rock versus depth."},
          {"Solution:  Please revise the input data by either extending the ",
           "maximum depth for uniaxial compressive strength or shorten the ",
           "pile to be entirely within the defined soil layers."});
    block(Channel::Messages,
          {"An error was detected that is related to an incompatibility ",
           "between the input data defining pile embedment depth and rock ",
           "uniaxial compressive strength values versus depth."},
          {"Solution:  Please revise the input data by either extending ",
           "the maximum depth for uniaxial compressive strength or shorten the ",
           "pile to be entirely within the defined soil layers."});
    Stop_Run(Error_Kind::Input, k_Inp_BelowStrengthData);
}

// k_Inp_ZeroDepthIncrement of the shear strength, to the report and the run-message file,
// each in its decimal mark.
void Report_Zero_Depth_Increment(double x) {
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        Write_Block(ch, {"**** Input Data Error No. 60 ****", "",
                         "An error was found in the strength of soil input data when interpolating ",
                         "to obtain values of cohesion or uniaxial compressive strength.", "",
                         "Problem:  The depth increment between the upper and lower soil depths in a ",
                         "          layer is zero. The depth of computation is " + Fmt_F0(x, 3, Channel_Mark(ch)) +
                             " " + Unit(),
                         "", "Solution: Examine the program output file to find the depth in question",
                         "          and correct the soil layer depth values. ", ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_ZeroDepthIncrement);
}

// k_Inp_ZeroDepthIncrement of the rock's compressive strength, to the report and the
// run-message file.
void Report_Zero_Rock_Depth_Increment(double x) {
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        Write_Block(ch, {"**** Input Data Error No. 60 ****", "",
                         "An error was found in the strength of soil input data when interpolating ",
                         "to obtain values of cohesion or uniaxial compressive strength.", "",
                         "Problem:  The depth increment between the upper and lower soil depths in a ",
                         "layer is zero. The depth of computation is " + Fmt_F0(x, 3, Channel_Mark(ch)), "",
                         "Solution:  Examine the program output file to find the depth in question",
                         "and correct the soil layer depth values. ", ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_ZeroDepthIncrement);
}

std::string Flag(bool b) { return b ? "T" : "F"; }

// A real number of a free-format line.
std::string Free_Real(double v) { return Trim(Fmt_ES(v, 15, 7, Rpt_Mark())); }

// The 10-character code name of layer L; blank for a code outside the table.
std::string Code_Name(int layer) {
    const int code = Soil_Profile.i_SoilLayer_py_Type(layer);
    return code >= 1 && code <= k_NumPyTypes ? Criterion_Codes.c_pyTypeName(code).Str() : std::string();
}

// The depth of a k_Run_NoInterfaceRule block: inches and feet in US runs, metres in SI runs.
std::string Interface_Depth_Text(double x) {
    const Decimal_Mark mark = Rpt_Mark();
    if (!Run_In_US_Units()) return Fmt_F(x, 6, 2, mark) + " m";
    return Fmt_F(x, 6, 2, mark) + " inches = " + Fmt_F(x / k_InchesPerFoot, 6, 2, mark) + " ft";
}

// k_Run_NoInterfaceRule of the shear strength, to the report only.
void Report_No_Interface_Rule(double x, int above, int below, int class_above, int class_below, int k, bool at_tip) {
    Write_Block(Channel::Report,
                {"", "", " ***** Runtime Error No. 30 *****", "",
                 "Error in fn_c, please report by email to the Quarn support team", "",
                 "X depth value for f(c) = " + Interface_Depth_Text(x),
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

// k_Run_NoInterfaceRule of the rock's compressive strength, free-format lines to the
// report only.
void Report_No_Rock_Interface_Rule(double x, int above, int below, int class_above, int class_below, int k,
                                   bool at_tip) {
    Write_Block(Channel::Report,
                {" ***** Runtime Error No. 30 *****",
                 " Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to "
                 "the Quarn support team",
                 " X value for f(qu) = " + Free_Real(x) + " " + Unit(),
                 " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)",
                 " Soil type above        = " + Fmt_I0(class_above), " Soil type below        = " + Fmt_I0(class_below),
                 " cohesionless           = " + Fmt_I0(k_Cohesionless),
                 " cohesive               = " + Fmt_I0(k_Cohesive),
                 " JBOT index             = " + Fmt_I0(k) + " = index number of strength value below depth in question",
                 " At tip condition       = " + Flag(at_tip) + ", T = true, F = false",
                 " i_SoilLayer_py_Type(JBOT/2)          = " + Fmt_I0(Soil_Profile.i_SoilLayer_py_Type(above)),
                 " i_SoilLayer_py_Type(JBOT/2+1)        = " + Fmt_I0(Soil_Profile.i_SoilLayer_py_Type(below))});
    Stop_Run(Error_Kind::Runtime, k_Run_NoInterfaceRule);
}

// The internal error of an interface depth without a pair of layers, to the report only.
void Report_Interface_Not_Found(const Strength_Source& src, double x, int above, int below, bool at_tip) {
    Write_Block(Channel::Report,
                {"", "", "Internal error in function C (undrained shear strength)", "The layer interface cannot be located",
                 "Please contact Morlan for support", "", "Elevation             = " + Free_Real(x),
                 src.interface_flag_labels[0] + Flag(true), src.interface_flag_labels[1] + Flag(false),
                 src.interface_flag_labels[2] + Flag(at_tip),
                 "b_AtNode              = " + Flag(Current_py_Params.b_AtNode),
                 "Layer index above     = " + Fmt_I0(above), "Layer index below     = " + Fmt_I0(below),
                 "DABS(X-XLayerBottom(KTOP))    = " + Free_Real(std::fabs(x - Soil_Profile.XLayerBottom(above))),
                 "DABS(X-XLayerTop(KBOT))    = " + Free_Real(std::fabs(x - Soil_Profile.XLayerTop(below)))});
    Stop_Run(Error_Kind::Internal, k_Int_LayerInterfaceNotFound);
}

// Strength at the interface at depth x, where soil point k ends the layer above.
double Strength_At_Interface(const Strength_Source& src, double x, int k, bool at_tip) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int n_layers = sp.i_Number_of_Layers;
    int above = 1;
    auto on_interface = [&](int a) {
        return fn_Depth_On(x, sp.XLayerBottom(a)) && fn_Depth_On(x, sp.XLayerTop(a + 1));
    };
    while (above < n_layers && !on_interface(above)) ++above;
    if (above >= n_layers) {
        const int last_tried = std::max(n_layers - 1, 1);
        Report_Interface_Not_Found(src, x, last_tried, last_tried + 1, at_tip);
        return 0.0;
    }
    const int below = above + 1;
    const double upper = src.column_of_layer(above)(k), lower = src.column_of_layer(below)(k + 1);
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
    src.no_rule(x, above, below, ca, cb, k, at_tip);
    return 0.0;
}

// Within 1e-6 of the deepest point its value; inside a layer linear between its points;
// on an interface by the soil classes.
double Strength_At_Depth(const Strength_Source& src, double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const Point_Column& v = src.column();
    const int n = sp.n_ProfilePoints;
    bool at_node = false;
    for (int k = 2; k < n; ++k) at_node = at_node || fn_Depth_On(x, sp.X_ProfilePoint(k));
    Current_py_Params.b_AtNode = at_node;
    const bool at_tip = x == Pile_Geometry.X_PileTip;
    int k = 2;
    while (k <= n && fn_Depth_Below(x, sp.X_ProfilePoint(k))) ++k;
    if (k > n) {
        src.below_table(x, n >= 1 ? sp.X_ProfilePoint(n) : 0.0);
        return 0.0;
    }
    if (fn_Depth_On(x, sp.X_ProfilePoint(n))) return v(n);
    if (at_node) return Strength_At_Interface(src, x, k, at_tip);
    const double dz = sp.X_ProfilePoint(k) - sp.X_ProfilePoint(k - 1);
    if (dz <= 0.0) {
        src.zero_increment(x);
        return 0.0;
    }
    return v(k - 1) + (x - sp.X_ProfilePoint(k - 1)) * (v(k) - v(k - 1)) / dz;
}

const Point_Column& Shear_Strengths() { return Soil_Profile.c_ProfilePoint; }
const Point_Column& Shear_Strengths_Of_Layer(int) { return Soil_Profile.c_ProfilePoint; }
const Point_Column& Massive_Rock_Strengths() { return Soil_Profile.qu_ProfilePoint; }

// Massive rock keeps its compressive strength in a column of its own; every other layer
// in the strength column.
const Point_Column& Rock_Strengths_Of_Layer(int layer) {
    return fn_Layer_Code_Is(layer, "MassRock") ? Soil_Profile.qu_ProfilePoint : Soil_Profile.c_ProfilePoint;
}

const Strength_Source k_ShearStrength = {
    Shear_Strengths_Of_Layer, Shear_Strengths, Report_Below_Strength_Data, Report_Zero_Depth_Increment,
    Report_No_Interface_Rule,
    {"b_AtInterface         = ", "b_InMiddle            = ", "b_AtTip               = "}};

const Strength_Source k_RockStrength = {
    Rock_Strengths_Of_Layer, Massive_Rock_Strengths, Report_Below_Rock_Strength_Data, Report_Zero_Rock_Depth_Increment,
    Report_No_Rock_Interface_Rule,
    {"b_XElevAtLayerInterface         = ", "b_XElevInPileMiddle            = ", "b_XElevAtPileTip               = "}};

}  // namespace

double fn_c(double x) { return Strength_At_Depth(k_ShearStrength, x); }

double fn_HB_qu_at_Depth_X(double x) { return Strength_At_Depth(k_RockStrength, x); }

}  // namespace quarn
