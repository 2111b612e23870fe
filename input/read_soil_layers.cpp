// The SOIL LAYERS block and the soil profile.

#include "input/read_soil_layers.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/output_files.h"
#include "engine/soil_profile.h"
#include "engine/user_py_curves.h"
#include "input/input_errors.h"
#include "input/input_values.h"
#include "input/value_ranges.h"

namespace quarn {

namespace {

constexpr int k_LastCriterionCode = 17;  // "User p-y"; codes above it name no criterion

// The property items of a layer's TOP and BOTTOM lines after the unit weight.
enum class Soil_Item {
    Strength, Friction, E50, Modulus_k, J, SPT, ResidualStrength, RockStrength, RockModulus_k, RQD, krm,
    FieldTest, ConeTip, Dilatometer, Pressuremeter, qu, RockType, Poisson, GSI, IntactModulus, MassModulus,
    kElastic
};

constexpr int k_MaxItems = 6;

struct Criterion_Lines {
    const char* name;  // criterion code name of the code table
    int n_items;
    Soil_Item items[k_MaxItems];
};

using I = Soil_Item;
const Criterion_Lines k_CriterionLines[] = {
    {"SoftClay", 2, {I::Strength, I::E50}},
    {"SoftClyJ", 3, {I::Strength, I::E50, I::J}},
    {"StfClyBW", 3, {I::Strength, I::E50, I::Modulus_k}},
    {"StfClyAW", 2, {I::Strength, I::E50}},
    {"StfClyAK", 3, {I::Strength, I::E50, I::Modulus_k}},
    {"Sand", 2, {I::Friction, I::Modulus_k}},
    {"API Sand", 2, {I::Friction, I::Modulus_k}},
    {"Liq Sand", 0, {}},
    {"HyLiqSnd", 3, {I::SPT, I::ResidualStrength, I::E50}},
    {"WeakRock", 4, {I::RockStrength, I::RockModulus_k, I::RQD, I::krm}},
    {"Vuggy LS", 1, {I::RockStrength}},
    {"Piedmont", 5, {I::FieldTest, I::SPT, I::ConeTip, I::Dilatometer, I::Pressuremeter}},
    {"MassRock", 6, {I::qu, I::RockType, I::Poisson, I::GSI, I::IntactModulus, I::MassModulus}},
    {"KS Loess", 1, {I::ConeTip}},
    {"Cem Silt", 4, {I::Strength, I::Friction, I::E50, I::Modulus_k}},
    {"Elast SG", 1, {I::kElastic}},
};

// The real column of soil points that an item fills; null for the per-layer k and the
// integer items.
Arr1<double, k_MaxSoilPoints>* Point_Column(Soil_Item item) {
    Soil_Profile_Data& s = Soil_Profile;
    switch (item) {
        case I::Strength:
        case I::RockStrength: return &s.c_ProfilePoint;
        case I::Friction: return &s.Phi_ProfilePoint;
        case I::E50: return &s.E50_ProfilePoint;
        case I::J: return &s.J_ProfilePoint;
        case I::SPT: return &s.SPT_ProfilePoint;
        case I::ResidualStrength: return &s.Sr_ProfilePoint;
        case I::RQD: return &s.RQD_ProfilePoint;
        case I::krm: return &s.krm_ProfilePoint;
        case I::ConeTip: return &s.qc_ProfilePoint;
        case I::Dilatometer: return &s.Ed_ProfilePoint;
        case I::Pressuremeter: return &s.Ep_ProfilePoint;
        case I::qu: return &s.qu_ProfilePoint;
        case I::Poisson: return &s.Poisson_ProfilePoint;
        case I::GSI: return &s.GSI_ProfilePoint;
        case I::IntactModulus: return &s.Ei_ProfilePoint;
        case I::MassModulus: return &s.Em_ProfilePoint;
        case I::kElastic: return &s.kElastic_ProfilePoint;
        default: return nullptr;
    }
}

// The range an item accepts and the name its error block gives it; no range for the items
// whose criteria check them with errors of their own (RQD, k_rm, Poisson's ratio, field test).
struct Item_Check {
    const Value_Range* range;
    const char* name;
    Left_Out left_out = Left_Out::None;
};

Item_Check Check_Of(Soil_Item item) {
    switch (item) {
        case I::Strength: return {&k_ShearStrengthRange, "undrained shear strength"};
        case I::Friction: return {&k_FrictionAngleRange, "friction angle"};
        case I::E50: return {&k_E50Range, "epsilon-50", Left_Out::Zero};
        case I::Modulus_k: return {&k_SubgradeModulusRange, "subgrade modulus k", Left_Out::Zero};
        case I::J: return {&k_JRange, "J factor"};
        case I::SPT: return {&k_BlowCountRange, "SPT blow count"};
        case I::ResidualStrength: return {&k_ShearStrengthRange, "residual shear strength"};
        case I::RockStrength: return {&k_RockStrengthRange, "uniaxial compressive strength"};
        case I::qu: return {&k_MassiveRockStrengthRange, "uniaxial compressive strength"};
        case I::RockModulus_k: return {&k_RockModulusRange, "initial modulus of rock", Left_Out::Zero};
        case I::ConeTip: return {&k_ConeTipRange, "cone tip resistance"};
        case I::Dilatometer: return {&k_FieldTestRange, "dilatometer modulus"};
        case I::Pressuremeter: return {&k_FieldTestRange, "pressuremeter modulus"};
        case I::RockType: return {&k_RockTypeRange, "rock type"};
        case I::GSI: return {&k_GSIRange, "geologic strength index"};
        case I::IntactModulus: return {&k_RockModulusRange, "intact rock modulus", Left_Out::Zero};
        case I::MassModulus: return {&k_RockModulusRange, "rock mass modulus", Left_Out::Zero};
        case I::kElastic: return {&k_ElasticSubgradeRange, "elastic subgrade modulus"};
        default: return {nullptr, nullptr};
    }
}

// "at the top of soil layer a" or "at the bottom of soil layer a".
std::string Layer_Point_Text(int a, bool top) {
    return std::string(top ? "at the top" : "at the bottom") + " of soil layer " + Fmt_I0(a);
}

// The value of an item on the TOP or BOTTOM line of layer a, just read, within its range; the
// rock type and strength index only on the TOP line, which gives them to the whole layer.
bool Item_Within(Soil_Item item, double value, int a, bool top) {
    const Item_Check check = Check_Of(item);
    if (check.range == nullptr || (!top && (item == I::RockType || item == I::GSI))) return true;
    return Value_In_Range(value, *check.range, std::string(check.name) + " " + Layer_Point_Text(a, top),
                          check.left_out);
}

// Criteria whose curves read no unit weight of their own layer (weak rock only prints the
// average weight above the node): their layers may weigh nothing.
constexpr const char* k_CriteriaWithoutWeight[] = {"WeakRock", "Piedmont", "KS Loess", "Elast SG", "User p-y"};

// The criterion of layer a reads no unit weight of the layer.
bool Criterion_Without_Weight(int a) {
    const Text<10>& name = Criterion_Codes.c_pyTypeName(Soil_Profile.i_SoilLayer_py_Type(a));
    for (const char* criterion : k_CriteriaWithoutWeight)
        if (name == criterion) return true;
    return false;
}

// The input line of the unit weight read last at the bottom of a layer.
int g_BottomWeightLine = 0;

// The effective unit weight at the top or the bottom of layer a, read and within its range
// (or 0 where the criterion reads none).
bool Read_Unit_Weight(Value_Read& read, int a, bool top) {
    double& gamma = Soil_Profile.Gamma_ProfilePoint(top ? 2 * a - 1 : 2 * a);
    const Left_Out left_out = Criterion_Without_Weight(a) ? Left_Out::Zero : Left_Out::None;
    if (!read.Real(gamma)) return false;
    if (!top) g_BottomWeightLine = Input_Line_Number();
    return Value_In_Range(gamma, k_UnitWeightRange, "effective unit weight " + Layer_Point_Text(a, top), left_out);
}

// Criteria whose curves at the top of their layer are not finite without overburden there
// (below layers that all weigh nothing): the sands and cemented c-phi soil divide by their
// resistance, soft clay without strength at its top has no transition depth. With the name
// an error gives their soil.
struct Overburden_Need {
    const char* criterion;
    const char* soil;
    bool only_without_strength;  // only when the strength at the layer's top is 0
};
const Overburden_Need k_OverburdenNeeds[] = {
    {"Sand", "sand", false},
    {"API Sand", "API sand", false},
    {"Cem Silt", "cemented c-phi soil", false},
    {"SoftClay", "soft clay", true},
    {"SoftClyJ", "soft clay", true},
};

// Layer a, whose TOP line is just read, has overburden at its top where its criterion needs
// it: some layer above weighs something. Otherwise k_Inp_ValueOutOfRange naming the weight
// at the bottom of the layer above as outside the range of weights.
bool Overburden_Above_Suits(int a) {
    const Soil_Profile_Data& s = Soil_Profile;
    const Text<10>& name = Criterion_Codes.c_pyTypeName(s.i_SoilLayer_py_Type(a));
    const auto need = std::find_if(std::begin(k_OverburdenNeeds), std::end(k_OverburdenNeeds),
                                   [&](const Overburden_Need& n) { return name == n.criterion; });
    if (a == 1 || need == std::end(k_OverburdenNeeds) ||
        (need->only_without_strength && s.c_ProfilePoint(2 * a - 1) != 0.0))
        return true;
    for (int p = 1; p <= 2 * a - 2; ++p)
        if (s.Gamma_ProfilePoint(p) != 0.0) return true;
    return Value_In_Range(s.Gamma_ProfilePoint(2 * a - 2), k_UnitWeightRange,
                          "effective unit weight " + Layer_Point_Text(a - 1, false) + " over the " + need->soil +
                              " of soil layer " + Fmt_I0(a),
                          Left_Out::None, g_BottomWeightLine);
}

constexpr int k_FirstFieldTest = 1;  // Piedmont field tests: 1 SPT, 2 CPT, 3 dilatometer,
constexpr int k_LastFieldTest = 4;   // 4 pressuremeter

// The field test type of Piedmont layer a, read on its TOP line just read: 1 to 4, else
// k_Inp_FieldTestType (the layer would have no initial modulus and so no soil resistance).
bool Field_Test_Known(int a, int test) {
    if (test >= k_FirstFieldTest && test <= k_LastFieldTest) return true;
    Stop_On_Input_Error(k_Inp_FieldTestType,
                        {"Problem:  Soil layer " + Fmt_I0(a) + " on line " + Line_No() + " has the field test type " +
                             Fmt_I0(test) + ",",
                         "          which is not one of the types 1 to 4.",
                         "Solution: Give the field test type 1 (SPT), 2 (CPT), 3 (dilatometer) or 4 (pressuremeter)."});
    return false;
}

// One TOP (point 2a - 1) or BOTTOM (point 2a) line of layer a: the unit weight, then the items.
// The field test of the TOP line decides the layer's test and is checked.
bool Read_Property_Line(const Criterion_Lines& lines, int a, bool top) {
    Soil_Profile_Data& s = Soil_Profile;
    const int p = top ? 2 * a - 1 : 2 * a;
    Value_Read read;
    if (!Read_Unit_Weight(read, a, top)) return false;
    for (int n = 0; n < lines.n_items; ++n) {
        const Soil_Item item = lines.items[n];
        bool ok;
        if (item == I::Modulus_k || item == I::RockModulus_k) {
            double& k = top ? s.kLayerTop(a) : s.kLayerBottom(a);
            ok = read.Real(k) && Item_Within(item, k, a, top);
        } else if (item == I::FieldTest) {
            ok = read.Int(s.i_FieldTest_ProfilePoint(p)) && (!top || Field_Test_Known(a, s.i_FieldTest_ProfilePoint(p)));
        } else if (item == I::RockType) {
            ok = read.Int(s.i_RockType_ProfilePoint(p)) && Item_Within(item, s.i_RockType_ProfilePoint(p), a, top);
        } else {
            double& value = (*Point_Column(item))(p);
            ok = read.Real(value) && Item_Within(item, value, a, top);
        }
        if (!ok) return false;
    }
    return true;
}

// Why a user p-y curve (point p) cannot be read as a curve, or empty when it can: it needs
// two points at least, the first at the origin, and deflections that rise from point to point.
std::string User_Curve_Fault(int p) {
    const User_py_Curves_Data& u = User_py_Curves;
    const int n = u.n_UserPYPoints(p);
    if (n < 2) return "has fewer than two points.";
    if (u.UserPY_y(p, 1) != 0.0 || u.UserPY_p(p, 1) != 0.0) return "does not start at y = 0 and p = 0.";
    for (int i = 2; i <= n; ++i)
        if (!(u.UserPY_y(p, i) > u.UserPY_y(p, i - 1))) return "has deflections that do not rise from point to point.";
    return {};
}

// k_Inp_UserPYCurve: the user p-y curve at the top or bottom of layer a, read up to the line
// just read, is no curve the criterion can read.
void Stop_On_User_Curve(int a, bool top, const std::string& fault) {
    Stop_On_Input_Error(k_Inp_UserPYCurve,
                        {"Problem:  The user p-y curve at the " + std::string(top ? "top" : "bottom") + " of soil layer " +
                             Fmt_I0(a) + ", ending on line " + Line_No() + ",",
                         "          " + fault,
                         "Solution: Give each user p-y curve at least two points, the first at y = 0 and p = 0,",
                         "          with deflections that rise from point to point."});
}

// The curve at the top (or bottom) soil point of "User p-y" layer a: the unit weight and
// the number of points, then one line of y and p per point; depth is that of the point.
bool Read_User_Curve(int a, bool top, double depth) {
    User_py_Curves_Data& u = User_py_Curves;
    const int p = top ? 2 * a - 1 : 2 * a;
    u.UserPY_p(p, 0) = depth;
    Value_Read read;
    int n;
    if (!Read_Unit_Weight(read, a, top) || !read.Int(n)) return false;
    if (!Count_Within(n, k_MaxUserPYPoints, "points of a user p-y curve")) return false;
    u.n_UserPYPoints(p) = n;
    const std::string curve = " of the user p-y curve " + Layer_Point_Text(a, top);
    for (int i = 1; i <= n; ++i) {
        Value_Read point;
        const std::string of_point = " of point " + Fmt_I0(i) + curve;
        if (!point.Real(u.UserPY_y(p, i)) ||
            !Value_In_Range(u.UserPY_y(p, i), k_UserDeflectionRange, "deflection" + of_point, Left_Out::Zero) ||
            !point.Real(u.UserPY_p(p, i)) ||
            !Value_In_Range(u.UserPY_p(p, i), k_UserResistanceRange, "soil resistance" + of_point))
            return false;
    }
    const std::string fault = User_Curve_Fault(p);
    if (fault.empty()) return true;
    Stop_On_User_Curve(a, top, fault);
    return false;
}

// The property lines of layer a by the name of its criterion code.
void Read_Layer_Properties(int a) {
    const Text<10>& name = Criterion_Codes.c_pyTypeName(Soil_Profile.i_SoilLayer_py_Type(a));
    if (name == "User p-y") {
        if (Read_User_Curve(a, true, Soil_Profile.XLayerTop(a))) Read_User_Curve(a, false, Soil_Profile.XLayerBottom(a));
        return;
    }
    for (const Criterion_Lines& lines : k_CriterionLines) {
        if (!(name == lines.name)) continue;
        if (!Read_Property_Line(lines, a, true) || !Overburden_Above_Suits(a) || !Read_Property_Line(lines, a, false))
            return;
        if (name == "MassRock") {
            Soil_Profile.i_RockType_ProfilePoint(2 * a) = Soil_Profile.i_RockType_ProfilePoint(2 * a - 1);
            Soil_Profile.GSI_ProfilePoint(2 * a) = Soil_Profile.GSI_ProfilePoint(2 * a - 1);
        }
        return;
    }
}

// k_Inp_SoilCode: the code of layer a on the line just read names no p-y criterion.
void Stop_On_Soil_Code(int a, int code) {
    Stop_On_Input_Error(k_Inp_SoilCode,
                        {"Problem:  Soil layer " + Fmt_I0(a) + " on line " + Line_No() + " has the p-y criterion code " +
                             Fmt_I0(code) + ",",
                         "          which names no p-y criterion.",
                         "Solution: Give the layer a p-y criterion code from 1 to 17."});
}

// k_Inp_LayerDepths: the top of layer a, read on the line just read, is not the bottom of
// the layer above.
void Stop_On_Layer_Gap(int a, double top, double bottom_above) {
    Stop_On_Input_Error(k_Inp_LayerDepths,
                        {"Problem:  The top of soil layer " + Fmt_I0(a) + " on line " + Line_No() + " is at depth " +
                             Fmt_F0(top, 4, Rpt_Mark()) + ",",
                         "          but the layer above it ends at depth " + Fmt_F0(bottom_above, 4, Rpt_Mark()) + ".",
                         "Solution: Give each soil layer the depth of the bottom of the layer above as its top."});
}

// k_Inp_LayerThickness: layer a, read on the line just read, has no thickness or is upside down.
void Stop_On_Layer_Thickness(int a, double top, double bottom) {
    Stop_On_Input_Error(k_Inp_LayerThickness,
                        {"Problem:  Soil layer " + Fmt_I0(a) + " on line " + Line_No() + " has its bottom at depth " +
                             Fmt_F0(bottom, 4, Rpt_Mark()) + ",",
                         "          which is not below its top at depth " + Fmt_F0(top, 4, Rpt_Mark()) + ".",
                         "Solution: Give each soil layer a bottom depth greater than its top depth."});
}

// k_Inp_LayerAboveHead: the first layer lies wholly above the pile head.
void Stop_On_Layer_Above_Head() {
    Stop_With_Block(k_Inp_LayerAboveHead, {
        "",
        "**** INPUT ERROR NO. 61 ****",
        "",
        "There is an error in the definition of the depth range for the top soil layer.",
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
        "          This may cause the algorithm  for layering correction to p-y curves to ",
        "          generate incorrect p-y curves for layers below the top layer.",
        "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
        "          head is correctly generated with the correct vertical thickness for the top layer. ",
        "          One way to correct the input data is to combine the upper soil layers into a single ",
        "          layer with an effective unit weight that results in the correct effective stress ",
        "          at the pile head and to extend the upper layer to just below the top of the pile.",
        ""});
}

}  // namespace

void Read_Soil_Layers() {
    Soil_Profile_Data& s = Soil_Profile;
    Msg_Line("Reading soil layering data");
    int n_layers;
    if (!Read_Int(n_layers) || !Count_Within(n_layers, k_MaxLayers, "soil layers")) return;
    int k = 0;
    for (int a = 1; a <= n_layers; ++a) {
        Value_Read read;
        int code;
        double top, bottom;
        if (!read.Int(code) || !read.Real(top) || !read.Real(bottom)) return;
        if (code < 1 || code > k_LastCriterionCode) {
            Stop_On_Soil_Code(a, code);
            return;
        }
        const std::string layer = " of soil layer " + Fmt_I0(a);
        if (!Value_In_Range(top, k_DepthRange, "top depth" + layer) ||
            !Value_In_Range(bottom, k_DepthRange, "bottom depth" + layer))
            return;
        s.i_SoilLayer_py_Type(a) = code;
        s.XLayerTop(a) = top;
        s.XLayerBottom(a) = bottom;
        if (a == 1 && top < 0.0 && bottom <= 0.0) {
            Stop_On_Layer_Above_Head();
            return;
        }
        if (a > 1 && top != s.XLayerBottom(a - 1)) {
            Stop_On_Layer_Gap(a, top, s.XLayerBottom(a - 1));
            return;
        }
        if (!(bottom > top)) {
            Stop_On_Layer_Thickness(a, top, bottom);
            return;
        }
        Read_Layer_Properties(a);
        if (Stopped()) return;
        k += 2;
        s.X_ProfilePoint(k - 1) = s.X_UnitWeightPoint(k - 1) = top;
        s.X_ProfilePoint(k) = s.X_UnitWeightPoint(k) = bottom;
    }
    s.X_GroundSurface = s.XLayerTop(1);
    s.n_ProfilePoints = s.n_UnitWeightPoints = k;
    s.i_Number_of_Layers = k / 2;
}

}  // namespace quarn
