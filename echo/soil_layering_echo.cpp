// The report section "Soil and Rock Layering Information": one block per layer with the
// properties its p-y criterion reads, the depth of the profile below the pile tip, a
// plausibility check of the unit weights and the summary table. Sets each layer's top
// from the layer above and stores the Hoek-Brown constant of massive-rock layers.

#include <algorithm>
#include <cmath>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "engine/user_py_curves.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_NotGiven = 1e-10;                  // an input of this magnitude or less asks for a default
constexpr double k_LiquefiedDepthLimitM = 6.0;        // deepest recommended liquefied sand below ground (m)
constexpr double k_LiquefiedDepthLimitFt = k_LiquefiedDepthLimitM / k_MetresPerFoot;
constexpr double k_LightestUnitWeightPcf = 20.0;      // plausible effective unit weights, US (pcf)
constexpr double k_HeaviestUnitWeightPcf = 140.0;
constexpr double k_LightestUnitWeightSI = 3.15;       // the same in SI (kN/m3)
constexpr double k_HeaviestUnitWeightSI = 22.0;
constexpr int k_RuleWidth = 80;
constexpr int k_HeadingIndent = 23;

// Unit texts of the property lines, each with its leading blank.
struct Layer_Units {
    std::string depth, weight, soil_stress, subgrade, stress, blows;
};

// Unit texts of the property lines from the unit labels of the run.
Layer_Units Units_Of_Run() {
    const Unit_Labels_Data& u = Unit_Labels;
    return {" " + u.c_UnitLengthLarge.Trimmed(), " " + u.c_UnitUnitWeight.Trimmed(),
            " " + u.c_UnitSoilStress.Trimmed(),  " " + u.c_UnitSubgradeModulus.Trimmed(),
            " " + u.c_UnitStress.Trimmed(),      Run_In_US_Units() ? " blows/ft" : " blows/0.3 m"};
}

// Labels of a pair of property lines, at the top and at the bottom of a layer.
struct Pair_Labels {
    const char* top;
    const char* bottom;
};

constexpr Pair_Labels k_Depth = {"   Distance from top of pile to top of layer",
                                 "   Distance from top of pile to bottom of layer"};
constexpr Pair_Labels k_Weight = {"   Effective unit weight at top of layer", "   Effective unit weight at bottom of layer"};
constexpr Pair_Labels k_Cohesion = {"   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer"};
constexpr Pair_Labels k_E50 = {"   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer"};
constexpr Pair_Labels k_J = {"   p-y J factor at top of layer", "   p-y J factor at bottom of layer"};
constexpr Pair_Labels k_SubgradeK = {"   Subgrade k at top of layer", "   Subgrade k at bottom of layer"};
constexpr Pair_Labels k_Phi = {"   Friction angle at top of layer", "   Friction angle at bottom of layer"};
constexpr Pair_Labels k_Sr = {"   Residual Strength at top of layer   ", "   Residual Strength at bottom of layer"};
constexpr Pair_Labels k_SptCs = {"   SPT (N1)60-cs at top of layer   ", "   SPT (N1)60-cs at bottom of layer"};
constexpr Pair_Labels k_Qu = {"   Uniaxial compressive strength at top of layer",
                              "   Uniaxial compressive strength at bottom of layer"};
constexpr Pair_Labels k_Eir = {"   Initial modulus of rock at top of layer", "   Initial modulus of rock at bottom of layer"};
constexpr Pair_Labels k_RQD = {"   RQD of rock at top of layer", "   RQD of rock at bottom of layer"};
constexpr Pair_Labels k_Krm = {"   k rm of rock at top of layer", "   k rm of rock at bottom of layer"};
constexpr Pair_Labels k_Qc = {"   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer"};
constexpr Pair_Labels k_N60 = {"   SPT N60 at top of layer", "   SPT N60 at bottom of layer"};
constexpr Pair_Labels k_DMT = {"   Dilatometer modulus at top of layer", "   Dilatometer modulus at bottom of layer"};
constexpr Pair_Labels k_PMT = {"   Pressuremeter modulus at top of layer", "   Pressuremeter modulus at bottom of layer"};
constexpr Pair_Labels k_ES = {"   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer"};
constexpr Pair_Labels k_Nu = {"   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer"};
constexpr Pair_Labels k_Ei = {"   Option 1: Intact rock modulus at top of layer",
                              "             Intact rock modulus at bottom of layer"};
constexpr Pair_Labels k_Em = {"   Option 2: Rock mass modulus at top of layer",
                              "             Rock mass modulus at bottom of layer"};

using Point_Column = Arr1<double, k_MaxSoilPoints>;

// The top and the bottom line of a property.
void Write_Pair(const Pair_Labels& labels, double top, double bottom, const std::string& unit) {
    Write_Property_Row(labels.top, top, unit);
    Write_Property_Row(labels.bottom, bottom, unit);
}

// The pair of a soil-point column at the layer's two points 2i - 1 and 2i.
void Write_Points(const Pair_Labels& labels, const Point_Column& column, int i, const std::string& unit) {
    Write_Pair(labels, column(2 * i - 1), column(2 * i), unit);
}

// The pair of the layer's subgrade modulus (or initial rock modulus) at top and bottom.
void Write_Layer_K(const Pair_Labels& labels, int i, const std::string& unit) {
    Write_Pair(labels, Soil_Profile.kLayerTop(i), Soil_Profile.kLayerBottom(i), unit);
}

bool E50_Not_Given(int i) { return std::fabs(Soil_Profile.E50_ProfilePoint(2 * i - 1)) <= k_NotGiven; }

// Neither end of the layer gives a subgrade modulus.
bool K_Not_Given(int i) {
    return std::fabs(Soil_Profile.kLayerTop(i)) <= k_NotGiven && std::fabs(Soil_Profile.kLayerBottom(i)) <= k_NotGiven;
}

// The note that epsilon-50 takes its default, when the top point gives none.
void Write_E50_Note(int i, bool blank_after) {
    if (!E50_Not_Given(i)) return;
    Rpt_Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (blank_after) Rpt_Line("");
}

// The note that the subgrade modulus takes its default, when neither end gives one.
void Write_K_Note(int i) {
    if (K_Not_Given(i)) Rpt_Line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// The bottom of the layer lies deeper below the ground than liquefied sand is known for.
bool Below_Liquefied_Depth_Limit(int i) {
    const double depth = Soil_Profile.XLayerBottom(i) - Soil_Profile.X_GroundSurface;
    return depth > (Run_In_US_Units() ? k_LiquefiedDepthLimitFt : k_LiquefiedDepthLimitM);
}

// The warning of a liquefied sand layer deeper than the criterion is known for.
void Write_Liquefied_Sand_Warning(int i) {
    if (!Below_Liquefied_Depth_Limit(i)) return;
    if (Run_In_US_Units()) {
        Write_Block(Channel::Report,
                    {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
                     "             for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Quarn Technical Manual for additional background ",
                     "   information regarding limitations on the use of the liquefied sand criteria.", ""});
    } else {
        Write_Block(Channel::Report,
                    {"   Warning : The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Quarn Technical Manual for additional background ",
                     "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""});
    }
    Record_Warning(k_Warn_LiquefiedSandDepth);
}

// Depth warning and the notes on which inputs the hybrid model of the layer uses.
void Write_Hybrid_Sand_Notes(int i) {
    const Soil_Profile_Data& s = Soil_Profile;
    const int t = 2 * i - 1, b = 2 * i;
    if (Below_Liquefied_Depth_Limit(i)) {
        Write_Block(Channel::Report,
                    {"   Warning: The depth of this layer is deeper than the recommended depth ",
                     "             limit for using the p-y criteria for liquefied sand.", "",
                     "   Please consult the Quarn Technical Manual for additional background ",
                     "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""});
        Record_Warning(k_Warn_LiquefiedSandDepth);
    }
    if (s.SPT_ProfilePoint(t) <= 0.0 && s.SPT_ProfilePoint(b) <= 0.0) {
        Write_Block(Channel::Report,
                    {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                     "          so values of residual strength and epsilon-50 will be computed ",
                     "          from the correlations documented in the Quarn Technical Manual. ", ""});
    }
    if (s.SPT_ProfilePoint(t) > 0.0 && s.SPT_ProfilePoint(b) > 0.0 && s.Sr_ProfilePoint(t) > 0.0 &&
        s.Sr_ProfilePoint(b) > 0.0) {
        Write_Block(Channel::Report,
                    {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                     "          shear strength. In this case, the input values for residual shear ",
                     "          will be used in lieu of the values of SPT blowcount in computation ",
                     "          of the hybrid p-y curves for the liquefied sand. ", ""});
    }
    if (s.E50_ProfilePoint(t) > 0.0) {
        Write_Block(Channel::Report,
                    {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                     "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                     "          computing the hybrid p-y curves for liquefied sand. ", ""});
    }
}

// Blow counts when no residual strength is given at either end, else the residual
// strengths; then epsilon-50.
void Write_Hybrid_Sand_Properties(int i, const Layer_Units& u) {
    const Soil_Profile_Data& s = Soil_Profile;
    if (s.Sr_ProfilePoint(2 * i - 1) == 0.0 && s.Sr_ProfilePoint(2 * i) == 0.0)
        Write_Points(k_SptCs, s.SPT_ProfilePoint, i, u.blows);
    else Write_Points(k_Sr, s.Sr_ProfilePoint, i, u.soil_stress);
    Write_Points(k_E50, s.E50_ProfilePoint, i, "");
}

// The layer's field test and its values at top and bottom.
void Write_Piedmont_Test(int i, const Layer_Units& u) {
    const Soil_Profile_Data& s = Soil_Profile;
    switch (s.i_FieldTest_ProfilePoint(2 * i - 1)) {
        case 1:
            Rpt_Line("   The type of field test is the Standard Penetration Test (SPT)");
            Write_Points(k_N60, s.SPT_ProfilePoint, i, u.blows);
            break;
        case 2:
            Rpt_Line("   The type of field test is the Cone Penetration Test (CPT)");
            Write_Points(k_Qc, s.qc_ProfilePoint, i, u.stress);
            break;
        case 3:
            Rpt_Line("   The type of field test is the Dilatometer Test (DMT)");
            Write_Points(k_DMT, s.Ed_ProfilePoint, i, u.stress);
            break;
        case 4:
            Rpt_Line("   The type of field test is the Pressuremeter Test (DMT)");
            Write_Points(k_PMT, s.Ep_ProfilePoint, i, u.stress);
            break;
        default: break;
    }
}

// The points of the user p-y curve at soil point k.
void Write_User_Curve_Table(int k) {
    const User_py_Curves_Data& c = User_py_Curves;
    Write_Block(Channel::Report,
                {"Point                y                     p     ",
                 !Run_In_US_Units() ? " No.              meters                  kN/m   "
                                            : " No.              inches                lb/inch  ",
                 "-----          ------------          ------------"});
    for (int j = 1; j <= Rows_In(c.n_UserPYPoints(k), k_MaxUserPYPoints); ++j) {
        int width = 3;
        Write_Integer(j, width);
        Write_Blanks(12);
        Write_Real(c.UserPY_y(k, j), 12);
        Write_Blanks(10);
        Write_Real(c.UserPY_p(k, j), 12);
        Write_Blank_Line();
    }
}

// The user p-y curves at the top and the bottom of layer i with their depths.
void Write_User_Curves(int i, const Layer_Units& u) {
    const int top = 2 * i - 1, bottom = 2 * i;
    const std::string layer = Fmt_I0(i);
    const std::string top_depth = Trim(Fmt_F(User_py_Curves.UserPY_p(top, 0), 15, 4));
    Write_Block(Channel::Report,
                {"", "", "User-specified p-y curve at top of layer " + layer + " at depth = " + top_depth + u.depth, ""});
    Write_User_Curve_Table(top);
    Write_Block(Channel::Report, {"", "User-specified p-y curve at bottom of layer " + layer + " at depth = " +
                                          Fmt_F0(User_py_Curves.UserPY_p(bottom, 0), 4, Rpt_Mark()) + u.depth,
                                  ""});
    Write_User_Curve_Table(bottom);
    Rpt_Line("");
}

// Option lines, the rock type and its Hoek-Brown constant, stored at both points of the layer.
void Write_Massive_Rock_Type(int i) {
    Soil_Profile_Data& s = Soil_Profile;
    if (s.Em_ProfilePoint(2 * i - 1) > 0.0) {
        Write_Block(Channel::Report, {"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                                      "            in massive rock."});
    } else {
        Write_Block(Channel::Report, {"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                                      "            in massive rock."});
    }
    double mi = 0.0;
    if (Lookup_Rock_Type(s.i_RockType_ProfilePoint(2 * i - 1), mi)) s.mi_ProfilePoint(2 * i - 1) = mi;
    s.mi_ProfilePoint(2 * i) = s.mi_ProfilePoint(2 * i - 1);
}

// The criteria in the order their codes are compared, with the text after "Layer i".
struct Layer_Kind {
    const char* code;
    const char* heading;
};

constexpr Layer_Kind k_LayerKinds[] = {
    {"SoftClay", " is soft clay, p-y criteria by Matlock, 1970"},
    {"SoftClyJ", " is soft clay with user-defined J, p-y criteria by Matlock, 1970"},
    {"StfClyBW", " is stiff clay with water-induced erosion"},
    {"StfClyAW", " is stiff clay without free water"},
    {"StfClyAK", " is stiff clay with user-defined k-value"},
    {"Sand", " is sand, p-y criteria by Reese et al., 1974"},
    {"API Sand", " is sand, p-y criteria by API RP-2A, 1987"},
    {"Liq Sand", " is liquefiable sand, by Rollins et al., 2004"},
    {"HyLiqSnd", " is hybrid liquefied sand, by Franke & Rollins, 2013"},
    {"WeakRock", " is weak rock, p-y criteria by Reese, 1997"},
    {"Vuggy LS", " is strong rock (vuggy limestone)"},
    {"Cem Silt", " is cemented silt with cohesion and friction"},
    {"KS Loess", " is loess silt"},
    {"Piedmont", " is Piedmont residual soil"},
    {"Elast SG", " is modelled using an elastic subgrade modulus"},
    {"User p-y", " is modelled using user-specified p-y curves"},
    {"MassRock", " is massive rock, p-y criteria by Liang et al., 2009"},
};

// Property lines after depth and unit weight, then the notes and extras, by criterion.
void Write_Criterion_Lines(int i, const std::string& code, const Layer_Units& u) {
    const Soil_Profile_Data& s = Soil_Profile;
    const bool clay = code == "SoftClay" || code == "SoftClyJ" || code == "StfClyBW" || code == "StfClyAW" ||
                      code == "StfClyAK";
    const bool sand = code == "Sand" || code == "API Sand";
    if (clay) {
        Write_Points(k_Cohesion, s.c_ProfilePoint, i, u.soil_stress);
        Write_Points(k_E50, s.E50_ProfilePoint, i, "");
        if (code == "SoftClyJ") Write_Points(k_J, s.J_ProfilePoint, i, "");
        if (code == "StfClyBW" || code == "StfClyAK") Write_Layer_K(k_SubgradeK, i, u.subgrade);
        Rpt_Line("");
        Write_E50_Note(i, code == "SoftClay" || code == "SoftClyJ" || code == "StfClyBW");
        if (code == "StfClyBW" || code == "StfClyAK") Write_K_Note(i);
    } else if (sand) {
        Write_Points(k_Phi, s.Phi_ProfilePoint, i, " deg.");
        Write_Layer_K(k_SubgradeK, i, u.subgrade);
        Rpt_Line("");
        Write_K_Note(i);
    } else if (code == "Liq Sand") {
        Rpt_Line("");
        Write_Liquefied_Sand_Warning(i);
    } else if (code == "HyLiqSnd") {
        Write_Hybrid_Sand_Properties(i, u);
        Rpt_Line("");
        Write_Hybrid_Sand_Notes(i);
    } else if (code == "WeakRock") {
        Write_Points(k_Qu, s.c_ProfilePoint, i, u.stress);
        Write_Layer_K(k_Eir, i, u.stress);
        Write_Points(k_RQD, s.RQD_ProfilePoint, i, " %");
        Write_Points(k_Krm, s.krm_ProfilePoint, i, "");
        Rpt_Line("");
    } else if (code == "Vuggy LS") {
        Write_Points(k_Qu, s.c_ProfilePoint, i, u.stress);
        Rpt_Line("");
    } else if (code == "Cem Silt") {
        Write_Points(k_Cohesion, s.c_ProfilePoint, i, u.soil_stress);
        Write_Points(k_Phi, s.Phi_ProfilePoint, i, " deg.");
        Write_Points(k_E50, s.E50_ProfilePoint, i, "");
        Write_Layer_K(k_SubgradeK, i, u.subgrade);
        Rpt_Line("");
        Write_E50_Note(i, false);
        Write_K_Note(i);
    } else if (code == "KS Loess") {
        Write_Points(k_Qc, s.qc_ProfilePoint, i, u.stress);
        Rpt_Line("");
    } else if (code == "Piedmont") {
        Write_Piedmont_Test(i, u);
        Rpt_Line("");
    } else if (code == "Elast SG") {
        Write_Points(k_ES, s.kElastic_ProfilePoint, i, u.subgrade);
        Rpt_Line("");
    } else if (code == "User p-y") {
        Rpt_Line("");
        Write_User_Curves(i, u);
    } else if (code == "MassRock") {
        Write_Points(k_Qu, s.qu_ProfilePoint, i, u.stress);
        Write_Points(k_Nu, s.Poisson_ProfilePoint, i, "");
        Write_Points(k_Ei, s.Ei_ProfilePoint, i, u.stress);
        Write_Property_Row("   Option 1: Geologic Strength Index for layer ", s.GSI_ProfilePoint(2 * i - 1), "");
        Write_Points(k_Em, s.Em_ProfilePoint, i, u.stress);
        Write_Massive_Rock_Type(i);
        Rpt_Line("");
    }
}

// The block of layer i; a layer whose criterion has no block writes nothing.
void Write_Layer_Block(int i, const Layer_Units& u) {
    const std::string code = Layer_Criterion_Code(i);
    const auto kind = std::find_if(std::begin(k_LayerKinds), std::end(k_LayerKinds),
                                   [&](const Layer_Kind& k) { return code == k.code; });
    if (kind == std::end(k_LayerKinds)) return;
    Write_Block(Channel::Report, {"Layer " + Fmt_I0(i) + kind->heading, ""});
    const Soil_Profile_Data& s = Soil_Profile;
    Write_Pair(k_Depth, s.XLayerTop(i), s.XLayerBottom(i), u.depth);
    Write_Points(k_Weight, s.Gamma_ProfilePoint, i, u.weight);
    Write_Criterion_Lines(i, code, u);
    Rpt_Line("");
}

// The unit-weight warning of US runs: its own text to the run-message file, and to the
// report with the weights found outside 20 to 140 pcf.
void Write_Unit_Weight_Warning_US(double lightest, double heaviest) {
    const Decimal_Mark mark = Rpt_Mark();
    Write_Block(Channel::Messages, {"", "**** Warning - Possible Input Data Error ****", "",
                                    "Values entered for effective unit weights of soil were outside the limits of ",
                                    "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""});
    Write_Block(Channel::Report, {"", "**** Warning - Possible Input Data Error ****", "",
                                  "Values entered for effective unit weights of soil were outside the limits of ",
                                  "20 pcf to 140 pcf.", ""});
    if (lightest <= k_LightestUnitWeightPcf)
        Write_Block(Channel::Report,
                    {"The minimum input value for effective unit weight = " + Fmt_F0(lightest, 2, mark) + " pcf", ""});
    if (heaviest >= k_HeaviestUnitWeightPcf)
        Write_Block(Channel::Report,
                    {"The maximum input value for effective unit weight = " + Fmt_F0(heaviest, 2, mark) + " pcf", ""});
    Write_Block(Channel::Report, {"This data may be erroneous. Please check your data.", ""});
}

// The unit-weight warning of SI runs, with the weights found outside 3.15 to 22 kN/m3.
void Write_Unit_Weight_Warning_SI(double lightest, double heaviest) {
    const Decimal_Mark mark = Rpt_Mark();
    Write_Block_To_Messages_And_Report({"", "**** Warning - Possible Input Data Error ****", "",
                                        "Values entered for effective unit weights of soil were outside the limits of ",
                                        "3.15 kN/m3 to 22 kN/m3.",
                                        "The input data may be erroneous. Please check your data.", ""});
    if (lightest <= k_LightestUnitWeightSI)
        Write_Block(Channel::Report, {"The minimum input value for effective unit weight = " +
                                          Fmt_F0(lightest, 2, mark) + " kN/cu. m",
                                      ""});
    if (heaviest >= k_HeaviestUnitWeightSI)
        Write_Block(Channel::Report, {"The maximum input value for effective unit weight = " +
                                          Fmt_F0(heaviest, 2, mark) + " kN/cu. m",
                                      ""});
}

// Effective unit weights outside the plausible range of the unit system are reported;
// nothing is changed and no warning code is recorded.
void Check_Unit_Weights() {
    const Soil_Profile_Data& s = Soil_Profile;
    const int points = Rows_In(s.n_ProfilePoints, k_MaxSoilPoints);
    if (points < 1) return;
    double lightest = s.Gamma_ProfilePoint(1), heaviest = s.Gamma_ProfilePoint(1);
    for (int k = 1; k <= points; ++k) {
        lightest = std::min(lightest, s.Gamma_ProfilePoint(k));
        heaviest = std::max(heaviest, s.Gamma_ProfilePoint(k));
    }
    if (Run_In_US_Units() && (lightest <= k_LightestUnitWeightPcf || heaviest >= k_HeaviestUnitWeightPcf))
        Write_Unit_Weight_Warning_US(lightest, heaviest);
    if (!Run_In_US_Units() && (lightest <= k_LightestUnitWeightSI || heaviest >= k_HeaviestUnitWeightSI))
        Write_Unit_Weight_Warning_SI(lightest, heaviest);
}

}  // namespace

// Heading, layer blocks with the layer tops set, the depth below the pile tip, the
// unit-weight check and, in the wide report, the summary table.
void Write_Soil_Layering_Echo() {
    Soil_Profile_Data& s = Soil_Profile;
    const Layer_Units u = Units_Of_Run();
    const int layers = Rows_In(s.i_Number_of_Layers, k_MaxLayers);
    Write_Block(Channel::Report, {std::string(k_RuleWidth, '-'),
                                  Fmt_X(k_HeadingIndent) + "Soil and Rock Layering Information",
                                  std::string(k_RuleWidth, '-'), "",
                                  "The soil profile is modelled using " + Fmt_I0(s.i_Number_of_Layers) + " layers", ""});
    for (int i = 1; i <= layers; ++i) {
        s.XLayerTop(i + 1) = s.XLayerBottom(i);
        Write_Layer_Block(i, u);
    }
    if (layers >= 1) {
        const std::string below_tip = Trim(Fmt_F(s.XLayerBottom(layers) - Pile_Geometry.X_PileTip, 15, 3));
        Write_Block(Channel::Report,
                    {" (Depth of the lowest soil layer extends " + below_tip + u.depth + " below the pile tip)", ""});
    }
    Check_Unit_Weights();
    if (!Run_Options.b_PrintNarrowReport) Write_Soil_Summary_Table();
    Rpt_Line("");
}

}  // namespace quarn
