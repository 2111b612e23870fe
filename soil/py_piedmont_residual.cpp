// Piedmont residual soil p-y criterion ("Piedmont"): the initial modulus from one field
// test per layer; the curve is linear to 0.001 b, logarithmic to its peak at 0.0375 b and
// flat beyond.

#include <cmath>
#include <string>

#include "engine/current_py_params.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/py_criteria.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_LinearEnd = 0.001;      // y1 = 0.001 b
constexpr double k_PeakDeflection = 0.0375;  // y_u = 0.0375 b
constexpr double k_UltimateFactor = 0.00811202840151955;  // p_u = 0.0081120 b^2 E_si
constexpr double k_LogFactor = 0.21624703162973105;       // 1 / (1 + ln 37.5)
constexpr double k_SmallDeflection = 1e-14;
constexpr double k_LastPrintedFactor = 1.05;  // the last printed point at 1.05 y_u

enum Field_Test { k_SPT = 1, k_CPT = 2, k_DMT = 3, k_PMT = 4 };

// Initial p-y modulus per unit of field value in US runs (psi/in per blow/ft for the SPT,
// per psi for the others); SI runs convert the same factors.
constexpr double k_ModulusPerSPT = 22.0, k_ModulusPerCPT = 0.813581360593824;
constexpr double k_ModulusPerDMT = 0.076, k_ModulusPerPMT = 0.235;

// The curve of one node.
struct Piedmont_Curve {
    double z;           // depth below the pile head (in; m)
    double b;           // pile diameter (in; m)
    double pm, ym;      // p- and y-multipliers
    int test;           // field test type of the layer
    double v;           // field value at the depth (blows or psi; blows or kPa)
    double esi;         // initial p-y modulus (psi/in; kPa/m)
    double y1, yu;      // end of the linear part, deflection of the peak (in; m)
    double ki;          // initial slope (lb/in^2; kN/m^2)
    double pu;          // ultimate resistance (lb/in; kN/m)
};

// Field value of column at depth z, linear in layer L between its two soil points.
double In_Layer(const Arr1<double, k_MaxSoilPoints>& column, int layer, double z) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    return column(top) +
           (z - sp.X_ProfilePoint(top)) / (sp.X_ProfilePoint(bottom) - sp.X_ProfilePoint(top)) *
               (column(bottom) - column(top));
}

// Field value and initial modulus of the layer's test at depth z; a modulus of 0 for a
// test type outside 1 to 4.
void Field_Modulus(int layer, Piedmont_Curve& n) {
    const Soil_Profile_Data& sp = Soil_Profile;
    Current_py_Params_Data& cp = Current_py_Params;
    n.test = sp.i_FieldTest_ProfilePoint(2 * layer - 1);
    cp.i_CurLayerTopPoint = 2 * layer - 1;
    cp.i_CurLayerBottomPoint = 2 * layer;
    cp.i_CurFieldTestType = n.test;
    n.v = 0.0;
    n.esi = 0.0;
    const bool us = Run_In_US_Units();
    // SI: a stress per length in kPa/m from a stress in kPa (or blows) as in US units.
    const double stress_per_length = us ? 1.0 : 1.0 / k_MetresPerInch;
    switch (n.test) {
        case k_SPT:
            n.v = In_Layer(sp.SPT_ProfilePoint, layer, n.z);
            n.esi = k_ModulusPerSPT * n.v * (us ? 1.0 : k_KPaPerPsi) * stress_per_length;
            break;
        case k_CPT:
            n.v = In_Layer(sp.qc_ProfilePoint, layer, n.z);
            n.esi = k_ModulusPerCPT * n.v * stress_per_length;
            break;
        case k_DMT:
            n.v = In_Layer(sp.Ed_ProfilePoint, layer, n.z);
            n.esi = k_ModulusPerDMT * n.v * stress_per_length;
            break;
        case k_PMT:
            n.v = In_Layer(sp.Ep_ProfilePoint, layer, n.z);
            n.esi = k_ModulusPerPMT * n.v * stress_per_length;
            break;
        default:
            return;
    }
    cp.Cur_py_FieldTestValue = n.v;
}

// p(y): k_i y to y1, E_si b y (1 - 0.2162 ln(1000 y / b)) to y_u, p_u beyond. (lb/in; kN/m)
double Resistance(const Piedmont_Curve& n, double y) {
    if (y < n.y1) return n.ki * y;
    if (y < n.yu) return n.esi * n.b * y * (1.0 - k_LogFactor * std::log(y / (k_LinearEnd * n.b)));
    return n.pu;
}

// Name, value label and unit of the field test lines.
struct Test_Lines {
    const char* name;
    const char* value_label;
    const char* unit_us;
    const char* unit_si;
};

const Test_Lines k_TestLines[] = {
    {"Standard Penetration Test", "SPT  N60-value", " blows/ft", " blows/0.3 m"},
    {"Cone Penetration Test", "CPT qc", " psi", " kPa"},
    {"Dilatometer Test", "DMT Edmt", " psi", " kPa"},
    {"Pressuremeter Test", "PMT Epmt    ", " psi", " kPa"},
};

// Report block of the curve.
void Write_Parameters(int layer, const Piedmont_Curve& n) {
    const Unit_Labels_Data& u = Unit_Labels;
    Write_PY_Block_Heading("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Write_PY_Ground_Depth_Lines(layer, n.z - Soil_Profile.X_GroundSurface, 10);
    Write_PY_Value("Pile diameter                  ", fn_Report_Diameter(n.b), 3, u.c_UnitLengthSmall.Str());
    if (n.test >= k_SPT && n.test <= k_PMT) {
        const Test_Lines& t = k_TestLines[n.test - 1];
        Write_PY_Parameter(n.test == k_PMT ? "Type of Field Test              " : "Type of Field Test", t.name);
        // The unit carries its own leading blank: two blanks follow the value.
        Write_PY_Parameter(t.value_label, fn_PY_Value(n.v, 3) + " " + (Run_In_US_Units() ? t.unit_us : t.unit_si));
    }
    Write_PY_Value("Initial p-y Modulus from Field Tests", n.esi, 3,
                   u.c_UnitStress.Trimmed() + u.c_UnitSlash.Trimmed() + u.c_UnitLength.Trimmed());
    Write_PY_Value("p-multiplier                        ", n.pm, 5);
    Write_PY_Value("y-multiplier                        ", n.ym, 5);
}

// The printed curve of temporary node i: 0, y1, 13 steps to y1 + 13 dy, y_u, 1.05 y_u.
void Write_Curve(int layer, int i, const Piedmont_Curve& n) {
    Write_Parameters(layer, n);
    const double dy = (n.yu - n.y1) / 14.0;
    Write_PY_Points("Piedmont", i, k_PrintedPoints, n.pm, n.ym, [&](int j) {
        double y;
        if (j == 1) y = 0.0;
        else if (j <= 15) y = n.y1 + (j - 2) * dy;
        else if (j == 16) y = n.yu;
        else y = k_LastPrintedFactor * n.yu;
        return PY_Point{y, Resistance(n, y)};
    });
}

// Lookups and curve of node i; false when a lookup set the stop code.
bool Build_Curve(int layer, int i, Piedmont_Curve& n) {
    n.z = fn_py_Node_Depth(i);
    if (!Look_Up_Multipliers_And_Diameter(i, n.z, n.pm, n.ym, n.b)) return false;
    Field_Modulus(layer, n);
    n.y1 = k_LinearEnd * n.b;
    n.yu = k_PeakDeflection * n.b;
    n.ki = n.b * n.esi;
    n.pu = k_UltimateFactor * n.b * n.b * n.esi;
    return true;
}

}  // namespace

// Per node the curve, then the modulus at the deflection relative to the soil movement
// (subtracted whether or not soil movement is in use), or the printed curve.
void py_Piedmont_Residual(int layer) {
    const Current_py_Params_Data& cp = Current_py_Params;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Piedmont_Curve n;
        if (!Build_Curve(layer, i, n)) return;
        if (Run_Options.b_Print_pyCurves) {
            Write_Curve(layer, i, n);
            continue;
        }
        const double y = std::fabs(Pile_Nodes.y_Node(i) - Soil_Movement.y_SoilMovement(i)) / n.ym;
        Store_Node_Modulus(i, y < k_SmallDeflection ? n.ki / n.ym : Resistance(n, y) / y * n.pm / n.ym);
    }
}

}  // namespace quarn
