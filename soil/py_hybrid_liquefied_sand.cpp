// Hybrid liquefied sand p-y criterion ("HyLiqSnd"): at every deflection the lower of the
// dilative curve of liquefied sand (a capped power law) and a residual-strength curve of
// the soft clay form. The curves are built in metres and kN; US runs convert in and out.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"
#include "soil/clay_coefficients.h"
#include "soil/field_soil_coefficients.h"
#include "soil/py_criteria.h"
#include "soil/py_node_frame.h"
#include "soil/py_report_tables.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr int k_PrintedPoints = 17;
constexpr double k_Cap = 15.0;               // kN/m, the most the dilative curve gives
constexpr double k_ReferenceMetres = 0.15;   // the dilative limit's deflection below the cap
constexpr double k_J = 0.5;                  // J of the residual curve's soft clay form
constexpr double k_Y50PerEps50 = 2.5;        // y50 = 2.5 eps50 b
constexpr double k_YuPerY50 = 8.0;           // yu_res = 8 y50
constexpr double k_DeepestDepth = 6.0;       // m, the deepest normalized depth recommended
constexpr double k_LastPrintedFactor = 1.5;  // the last printed point past the 16th
// eps50 from the blow count: 0.1537 exp(-0.229 N), within 0.0005 and 0.05.
constexpr double k_Eps50Factor = 0.1537, k_Eps50Decay = 0.229, k_MinEps50 = 0.0005, k_MaxEps50 = 0.05;
constexpr double k_SmallCoefficient = 0.0001;  // A coefficients below it print in exponential form

// Shape of the hybrid curve: 0 none yet, 1 dilative throughout, 2 dilative then residual,
// 3 dilative up to pu_res, 4 dilative, residual, dilative limit, 5 as 1 without a note.
enum Shape { k_NoShape = 0, k_Dilative = 1, k_DilativeResidual = 2, k_DilativeToResidualLimit = 3,
             k_DilativeResidualDilative = 4, k_DilativeBelow = 5 };

// The two curves of one node, in metres and kN.
struct Hybrid_Curve {
    double z, zg;        // depth below the pile head and below the ground (in; m)
    double b;            // pile diameter (in; m)
    double b_m;          // pile diameter (m)
    double gamma;        // average effective unit weight (pci; kN/m3)
    double pm, ym;       // p- and y-multipliers
    double n;            // blow count (N1)60-cs at the depth
    double sr;           // residual shear strength (psi; kPa)
    bool sr_computed;    // the strength comes from the blow count
    double eps50;        // epsilon-50 of the residual curve
    bool eps50_input;    // epsilon-50 comes from the soil table
    double pd;           // diameter factor
    double zn;           // depth of the dilative coefficients (m)
    Rollins_Coefficients r;
    double pu_dil, yu_dil;        // dilative limit (kN/m) and its deflection (m)
    double pu_res, y50, yu_res;   // residual ultimate resistance (kN/m), y50 and its limit (m)
    double y_i, p_i;              // first intersection of the dilative and residual curves (m; kN/m)
};

// The dilative power law D(y) = Pd A (1000 B y)^C, y in m. (kN/m)
double Dilative(const Hybrid_Curve& h, double y) {
    return h.pd * h.r.a * std::pow(k_MillimetresPerMetre * h.r.b * y, h.r.c);
}

// The residual curve: 0.5 pu_res (y / y50)^(1/3) up to yu_res, pu_res beyond. (kN/m)
double Residual(const Hybrid_Curve& h, double y) {
    if (y > h.yu_res) return h.pu_res;
    return 0.5 * h.pu_res * std::cbrt(y / h.y50);
}

// The hybrid curve at y (m): the least of the dilative curve, its limit and the residual
// curve. (kN/m)
double Resistance(const Hybrid_Curve& h, double y) { return std::min({Dilative(h, y), h.pu_dil, Residual(h, y)}); }

// A length in metres, a force per length in kN/m, in the run's units.
double Run_Length(double m) { return Run_In_US_Units() ? m / k_MetresPerInch : m; }
double Run_Force_Per_Length(double kn_per_m) { return Run_In_US_Units() ? kn_per_m / k_KNPerMPerLbPerIn : kn_per_m; }

// Residual strength and epsilon-50; eps50 comes from the blow count whenever the table
// gives none at the depth, so y50 is never 0.
void Residual_Properties(int layer, double e50_table, Hybrid_Curve& h) {
    const Soil_Profile_Data& sp = Soil_Profile;
    h.n = fn_Value_Over_Layer(sp.SPT_ProfilePoint, layer, h.z);
    h.sr_computed = !(sp.Sr_ProfilePoint(2 * layer - 1) > 0.0) && !(sp.Sr_ProfilePoint(2 * layer) > 0.0);
    h.sr = h.sr_computed ? fn_Residual_Strength_From_Blow_Count(h.n) : fn_Value_Over_Layer(sp.Sr_ProfilePoint, layer, h.z);
    h.eps50_input = e50_table > 0.0;
    h.eps50 = h.eps50_input ? e50_table
                            : std::max(std::min(k_Eps50Factor * std::exp(-k_Eps50Decay * h.n), k_MaxEps50), k_MinEps50);
}

// Both curves and their first intersection.
void Build_Curves(int layer, Hybrid_Curve& h) {
    const bool us = Run_In_US_Units();
    h.b_m = us ? h.b * k_MetresPerInch : h.b;
    h.pd = fn_Hybrid_Diameter_Factor(h.b_m);
    // The soft clay form in the run's units, then in kN/m.
    h.pu_res = h.sr > 0.0 ? fn_Clay_Ultimate_Resistance(h.sr, h.gamma, h.b, k_J, h.zg, h.zg) : 0.0;
    if (us) h.pu_res *= k_KNPerMPerLbPerIn;
    h.y50 = k_Y50PerEps50 * h.eps50 * h.b_m;
    h.yu_res = k_YuPerY50 * h.y50;
    h.zn = fn_Liquefied_Normalized_Depth(layer, h.zg, h.gamma);
    h.r = fn_Rollins_Coefficients(h.zn);
    const double p150 = h.r.a * std::pow(k_ReferenceMetres * k_MillimetresPerMetre * h.r.b, h.r.c);
    if (p150 >= k_Cap) {
        h.pu_dil = k_Cap * h.pd;
        h.yu_dil = std::exp(std::log(k_Cap / h.r.a) / h.r.c - std::log(h.r.b)) / k_MillimetresPerMetre;
    } else {
        h.pu_dil = h.pd * p150;
        h.yu_dil = k_ReferenceMetres;
    }
    const double scale = 2.0 * std::pow(k_MillimetresPerMetre, h.r.c) * h.r.a * h.pd * std::pow(h.r.b, h.r.c);
    h.y_i = std::exp(std::log(h.pu_res / scale * std::cbrt(1.0 / h.y50)) / (h.r.c - 1.0 / 3.0));
    h.p_i = Dilative(h, h.y_i);
}

// The shape case of the curve; a combination outside the table keeps the previous one.
int Shape_Case(const Hybrid_Curve& h, int previous) {
    const bool f1 = h.yu_dil < h.yu_res, f2 = h.pu_dil > h.pu_res, f3 = h.y_i > h.yu_dil;
    if (f1 && !f2 && f3) return k_Dilative;
    if (f1 && f2 && !f3) return k_DilativeResidual;
    if (!f1 && f2 && f3) return k_DilativeToResidualLimit;
    if (f1 && !f2 && !f3) return k_DilativeResidualDilative;
    if (!f1 && !f2 && f3) return k_DilativeBelow;
    return previous;
}

// Deflection where the dilative curve reaches pu_res (m).
double Residual_Limit_Deflection(const Hybrid_Curve& h) {
    return std::pow(h.pu_res / (h.r.a * h.pd * std::pow(h.r.b, h.r.c)), 1.0 / h.r.c) / k_MillimetresPerMetre;
}

// Second intersection, where the residual parabola reaches the dilative limit (m).
double Dilative_Limit_Deflection(const Hybrid_Curve& h) { return h.y50 * std::pow(2.0 * h.pu_dil / h.pu_res, 3); }

// The 17 printed deflections (m) of the shape; a node without a shape yet spreads them
// evenly up to the farther of the two limits.
void Printed_Deflections(const Hybrid_Curve& h, int shape, double (&y)[k_PrintedPoints + 1]) {
    for (double& v : y) v = 0.0;
    switch (shape) {
        case k_Dilative:
        case k_DilativeBelow:
            for (int k = 1; k <= 16; ++k) y[k] = (k - 1) * h.yu_dil / 15.0;
            y[17] = k_LastPrintedFactor * h.yu_dil;
            return;
        case k_DilativeResidual: {
            const double nd_real = std::trunc(17.0 * h.p_i / h.pu_res) - 1.0;
            const int nd = nd_real >= 1.0 ? static_cast<int>(std::min(nd_real, 16.0)) : 1;
            for (int k = 2; k <= nd; ++k) y[k] = (k - 1) * h.y_i / (nd - 1);
            for (int j = 1; j <= 15 - nd; ++j) y[nd + j] = h.y_i + j * (h.yu_res - h.y_i) / (16 - nd);
            y[16] = std::max(h.yu_dil, h.yu_res);
            y[17] = k_LastPrintedFactor * y[16];
            return;
        }
        case k_DilativeToResidualLimit: {
            const double yb = Residual_Limit_Deflection(h);
            for (int k = 1; k <= 16; ++k) y[k] = (k - 1) * yb / 15.0;
            y[17] = k_LastPrintedFactor * yb;
            return;
        }
        case k_DilativeResidualDilative: {
            const double ya = Dilative_Limit_Deflection(h);
            for (int k = 1; k <= 8; ++k) y[k] = (k - 1) * h.y_i / 8.0;
            y[9] = h.y_i;
            for (int j = 1; j <= 6; ++j) y[9 + j] = h.y_i + j * (ya - h.y_i) / 7.0;
            y[16] = ya;
            y[17] = k_LastPrintedFactor * ya;
            return;
        }
        default: {
            const double last = std::max(h.yu_dil, h.yu_res);
            for (int k = 1; k <= 16; ++k) y[k] = (k - 1) * last / 15.0;
            y[17] = k_LastPrintedFactor * last;
        }
    }
}

// Intersection lines of the report block by shape.
void Write_Intersections(const Hybrid_Curve& h, int shape) {
    const std::string label = "Number of intersection points between curves";
    switch (shape) {
        case k_Dilative:
        case k_DilativeBelow:
            Write_PY_Integer(label, 0);
            return;
        case k_DilativeResidual:
            Write_PY_Integer(label, 1);
            Write_PY_Value("Intersection point y_i ", Run_Length(h.y_i), 5);
            Write_PY_Value("Intersection point p_i ", Run_Force_Per_Length(h.p_i), 3);
            return;
        case k_DilativeToResidualLimit:
            Write_PY_Integer(label, 1);
            Write_PY_Value("Intersection point y_i ", Run_Length(Residual_Limit_Deflection(h)), 5);
            Write_PY_Value("Intersection point p_i ", Run_Force_Per_Length(h.pu_res), 3);
            return;
        case k_DilativeResidualDilative:
            Write_PY_Integer(label, 2);
            Write_PY_Value("First intersection point y_1i ", Run_Length(h.y_i), 5);
            Write_PY_Value("First intersection point p_1i ", Run_Force_Per_Length(h.p_i), 3);
            Write_PY_Value("Second intersection point y_2i ", Run_Length(Dilative_Limit_Deflection(h)), 5);
            Write_PY_Value("Second intersection point p_2i ", Run_Force_Per_Length(h.pu_dil), 3);
            return;
        default:
            return;
    }
}

// Report block of the curve.
void Write_Parameters(int layer, const Hybrid_Curve& h, int shape) {
    const bool us = Run_In_US_Units();
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Rpt_Line("------------------------------------------------------------");
    Out_Blank_Lines(Channel::Report, 1);
    Write_PY_Value("Depth of top of Layer " + Fmt_I0(layer) + " below pile head  ",
                   fn_Report_Depth(Soil_Profile.XLayerTop(layer)), 3);
    Write_PY_Value("Depth of p-y curve below pile head      ", fn_Report_Depth(h.z), 3);
    Write_PY_Value("Depth of p-y curve below ground surface ", fn_Report_Depth(h.zg), 3);
    if (layer != 1) Write_PY_Value("Normalized depth below ground surface in meters", h.zn, 3, "m");
    Write_PY_Value("Pile Diameter", fn_Report_Diameter(h.b), 3);
    Write_PY_Value("Pile Diameter in meters ", h.b_m, 3, "m");
    if (us) {
        Write_PY_Value("Average Effective Unit Weight", h.gamma, 5, "pci");
        Write_PY_Value("Average Effective Unit Weight", h.gamma * k_PcfPerPci, 3, "pcf");
    } else {
        Write_PY_Value("Average Effective Unit Weight", h.gamma, 5, "kN/m3");
    }
    if (h.sr_computed) {
        Write_PY_Value("Input value for SPT blowcount (N1)60-cs", h.n, 1, us ? "bl/ft" : "bl/0.3 m");
        Write_PY_Value("Computed value for residual shear strength", us ? h.sr * k_PsfPerPsi : h.sr, 4, us ? "psf" : "kPa");
    }
    Write_PY_Value(h.eps50_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                   h.eps50, 4);
    Write_PY_Parameter("A Coefficient ", h.r.a > k_SmallCoefficient ? fn_PY_Value(h.r.a, 6) : Fmt_ES(h.r.a, 12, 5, Rpt_Mark()));
    Write_PY_Value("B Coefficient ", h.r.b, 6);
    Write_PY_Value("C Coefficient ", h.r.c, 6);
    Write_PY_Value("Diameter Factor Pd", h.pd, 6);
    Write_PY_Value("Y50 on Residual Curve", Run_Length(h.y50), 5);
    Write_PY_Value("Yu on Residual Curve", Run_Length(h.yu_res), 5);
    Write_PY_Value("Pu on Residual Curve", Run_Force_Per_Length(h.pu_res), 3);
    Write_PY_Value("Yu on Dilative Curve ", Run_Length(h.yu_dil), 5);
    Write_PY_Value("Pu on Dilative Curve", Run_Force_Per_Length(h.pu_dil), 3);
    Write_Intersections(h, shape);
    Write_PY_Value("Upper limit for Pu", Run_Force_Per_Length(h.pu_dil), 3);
    Write_PY_Value("p-multiplier", h.pm, 5);
    Write_PY_Value("y-multiplier", h.ym, 5);
    Out_Blank_Lines(Channel::Report, 1);
    if (layer != 1) {
        Rpt_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (us) {
            Rpt_Line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
            Out_Blank_Lines(Channel::Report, 1);
        } else {
            Rpt_Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        }
    }
    if (h.zn > k_DeepestDepth) {
        Rpt_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        if (us) {
            Rpt_Line("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
            Out_Blank_Lines(Channel::Report, 1);
        } else {
            Rpt_Line("of 6.0 meters recommended by Rollins, et al. (2005)");
        }
    }
}

// The printed curve of temporary node i.
void Write_Curve(int layer, int i, const Hybrid_Curve& h, int shape) {
    Write_Parameters(layer, h, shape);
    double y[k_PrintedPoints + 1];
    Printed_Deflections(h, shape, y);
    Write_PY_Points("HyLiqSnd", i, k_PrintedPoints, h.pm, h.ym, [&](int k) {
        return PY_Point{Run_Length(y[k]), Run_Force_Per_Length(Resistance(h, y[k]))};
    });
    Write_Blank_Line();
}

// The note on the shape of the last printed curve of the layer.
void Write_Shape_Note(int shape) {
    switch (shape) {
        case k_Dilative:
            Rpt_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Rpt_Line("because it underlies the residual stress curve.");
            return;
        case k_DilativeResidual:
            Rpt_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Rpt_Line("liquefied sand and the upper section is defined by residual stress curve.");
            Rpt_Line("The intersection point of the two curves is detailed above.");
            return;
        case k_DilativeToResidualLimit:
            Rpt_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            Rpt_Line(Run_In_US_Units() ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                                 : "curve at a pile displacement less than 0.150 meters (150 mm).");
            Rpt_Line("The intersection point of the two curves is detailed above.");
            return;
        case k_DilativeResidualDilative:
            Rpt_Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
            Rpt_Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
            Rpt_Line("two curves. The first section of the p-y curve is defined by the dilative ");
            Rpt_Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
            Rpt_Line("the parabolic section of the residual strength curve, and the upper section ");
            Rpt_Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
            Rpt_Line("liquefied sand. The intersection points of the two curves are detailed above.");
            return;
        default:
            return;
    }
}

// Lookups of node i in the criterion's order; false when one set the stop code.
bool Look_Up_Node(int layer, int i, Hybrid_Curve& h) {
    h.z = fn_py_Node_Depth(i);
    if (!Look_Up_Multipliers_And_Diameter(i, h.z, h.pm, h.ym, h.b)) return false;
    h.gamma = fn_Avg_Eff_Unit_Weight(h.z);
    if (Stopped()) return false;
    const double e50 = fn_E50_at_Depth_X(h.z);
    if (Stopped()) return false;
    h.zg = h.z - Soil_Profile.X_GroundSurface;
    Residual_Properties(layer, e50, h);
    return true;
}

}  // namespace

// Per node both curves, then the secant modulus at the relative deflection with the
// soil-movement load, or the printed curve; after the last printed curve the note on its
// shape. A node at no relative deflection keeps its modulus: the dilative power law's
// secant slope vanishes at y = 0, and moduli of 0 all along would leave a free head
// unrestrained.
void py_Hybrid_Liquefied_Sand(int layer) {
    const Current_py_Params_Data& cp = Current_py_Params;
    int shape = k_NoShape;
    bool printed = false;
    for (int i = cp.i_LayerFirstNode; i <= cp.i_LayerLastNode; ++i) {
        Hybrid_Curve h;
        if (!Look_Up_Node(layer, i, h)) return;
        Build_Curves(layer, h);
        if (Run_Options.b_Print_pyCurves) {
            shape = Shape_Case(h, shape);
            Write_Curve(layer, i, h, shape);
            printed = true;
            continue;
        }
        const double y_rel = std::fabs(fn_Relative_Deflection(i));
        const double y_m = (Run_In_US_Units() ? y_rel * k_MetresPerInch : y_rel) / h.ym;
        if (y_rel != 0.0) Store_Node_Modulus(i, h.pm * Run_Force_Per_Length(Resistance(h, y_m)) / y_rel);
        Set_Soil_Movement_Load(i);
    }
    if (printed) Write_Shape_Note(shape);
}

}  // namespace quarn
