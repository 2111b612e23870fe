// A model for printing one p-y curve as the p-y output writer does: one soil layer from
// the ground surface at the pile head down to 20 ft, a 24 in pile 20 ft long, the analysis
// grid every 2 ft at rest, and one output depth at 4 ft; in US or SI units (the same soil
// and pile converted exactly). The criterion of layer 1 then runs its print pass or its
// analysis pass.
#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "engine/report_primitives.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_curves.h"
#include "soil_profile_builder.h"
#include "support/channel_capture.h"

namespace quarn_test {

// Factors from US units (in, psi, pci, lb/in) to the units of the run.
struct Unit_Factors {
    double length, stress, unit_weight, force_per_length;
};

inline Unit_Factors Factors(int units) {
    constexpr double k_M = 0.0254, k_KPa = 6.894757293168;
    if (units == quarn::k_USCS) return {1.0, 1.0, 1.0, 1.0};
    return {k_M, k_KPa, k_KPa / k_M, k_KPa * k_M};
}

inline constexpr double k_PrintDiameterUS = 24.0;    // in
inline constexpr double k_PrintLayerBottomUS = 240.0;  // in
inline constexpr double k_PrintDepthUS = 48.0;        // in
inline constexpr double k_PrintUnitWeightUS = 0.035;  // pci

// Clears the model and lays out the pile, the analysis grid and one layer of code; the
// soil columns of the layer are left to the caller (the unit weight is set).
inline void Set_Up_Print_Model(int code, int units) {
    using namespace quarn;
    const Unit_Factors f = Factors(units);
    Clear_Model();
    Set_Unit_Labels(units);
    Run_Options.IUNITS = units;
    Current_py_Params.J_Default = 0.5;
    Fill_Soil_Layers({{code, 0.0, k_PrintLayerBottomUS * f.length}});
    for (int k = 1; k <= 2; ++k) Soil_Profile.Gamma_ProfilePoint(k) = k_PrintUnitWeightUS * f.unit_weight;
    const double tip = k_PrintLayerBottomUS * f.length;
    Pile_Geometry.X_PileTip = tip;
    Pile_Geometry.NumSectionEnds = 2;
    Pile_Geometry.SectionSummary(2, 1) = tip;
    Pile_Geometry.SectionSummary(1, 2) = Pile_Geometry.SectionSummary(2, 2) = k_PrintDiameterUS * f.length;
    Run_Options.n_PileIncrements = 10;
    Pile_Nodes.n_Nodes = 11;
    Pile_Nodes.h_NodeSpacing = tip / 10.0;
    for (int j = 1; j <= 11; ++j) Pile_Nodes.X_Node(j) = Pile_Nodes.Z_Node(j) = (j - 1) * tip / 10.0;
}

// The print pass of the layer's criterion at an output depth of depth_us (in, converted to
// the run's units), as the p-y output writer runs it: a temporary node at the depth,
// assigned to the layers.
inline void Print_Curve_Of_Layer(int layer, double depth_us) {
    using namespace quarn;
    const double depth = depth_us * Factors(Run_Options.IUNITS).length;
    Run_Options.b_Print_pyCurves = 1;
    Printed_py_Depths.n_pyOutputDepths = 1;
    Pile_Nodes.X_Node(1) = Printed_py_Depths.PyOutputDepth(1) = Printed_py_Depths.PrintedPYRecord(1).Depth = depth;
    Assign_PY_Output_Depths_To_Layers(1);
    Current_py_Params.i_LayerFirstNode = Soil_Profile.i_TopNodeInLayer(layer);
    Current_py_Params.i_LayerLastNode = Soil_Profile.i_BottomNodeInLayer(layer);
    ASSERT_TRUE(Call_Layer_Criterion(layer));
}

// The analysis pass of the layer's criterion over the grid's nodes at their deflections.
inline void Run_Criterion_Of_Layer(int layer) {
    using namespace quarn;
    Run_Options.b_Print_pyCurves = 0;
    Assign_Nodes_To_Layers(Pile_Nodes.n_Nodes);
    Current_py_Params.i_LayerFirstNode = Soil_Profile.i_TopNodeInLayer(layer);
    Current_py_Params.i_LayerLastNode = Soil_Profile.i_BottomNodeInLayer(layer);
    ASSERT_TRUE(Call_Layer_Criterion(layer));
}

// The print pass of layer 1's criterion at an output depth (4 ft unless given in inches).
inline void Print_Curve_Of_Layer_1(double depth_us = k_PrintDepthUS) { Print_Curve_Of_Layer(1, depth_us); }

// The analysis pass of layer 1's criterion.
inline void Run_Criterion_Of_Layer_1() { Run_Criterion_Of_Layer(1); }

// The numbers of a plot record: its 15-column fields before the label (n of them).
inline std::vector<double> Plot_Numbers(const std::string& record, int n) {
    std::vector<double> v;
    for (int k = 0; k < n; ++k) v.push_back(std::stod(record.substr(static_cast<std::size_t>(15 * k), 15)));
    return v;
}

// The label of a plot record, from column 105.
inline std::string Plot_Label(const std::string& record) { return record.size() > 104 ? record.substr(104) : ""; }

// actual agrees with expected to 6 significant figures.
inline void Expect_Six_Figures(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 5e-6 * std::fabs(expected) + 1e-300) << what;
}

// A point of a p-y curve. (in, lb/in; m, kN/m)
struct Point {
    double y, p;
};

// Line 7 label and Line 8 tail of a criterion in US and SI runs (cyclic tails only where
// they differ).
struct Plot_Labels {
    int code;
    const char *line7_us, *line7_si, *line8_us, *line8_si;
    const char* cyclic8_us = nullptr;
    const char* cyclic8_si = nullptr;
};

// The labels of the criterion code among labels (the first when none is).
inline const Plot_Labels& Labels_Of(std::span<const Plot_Labels> labels, int code) {
    for (const Plot_Labels& l : labels)
        if (l.code == code) return l;
    return labels.front();
}

// The plot records of one printed curve of 17 points: Line 7 with the output depth, the
// number of points and the criterion's label of curve 1, then each point on Line 8 with
// its label; the numbers to 6 significant figures.
inline void Expect_Printed_Curve(const std::vector<std::string>& plot, double depth, const std::vector<Point>& expected,
                                 const Plot_Labels& l, bool us, bool cyclic = false) {
    ASSERT_EQ(plot.size(), 18u);
    Expect_Six_Figures(Plot_Numbers(plot[0], 1)[0], depth, "output depth");
    EXPECT_EQ(plot[0].substr(15, 5), "   17");
    EXPECT_EQ(Plot_Label(plot[0]), std::string(us ? l.line7_us : l.line7_si) + "1");
    const char* tail = us ? l.line8_us : l.line8_si;
    if (cyclic && l.cyclic8_us != nullptr) tail = us ? l.cyclic8_us : l.cyclic8_si;
    for (std::size_t k = 1; k <= 17; ++k) {
        const std::vector<double> yp = Plot_Numbers(plot[k], 2);
        const std::string point = "point " + std::to_string(k);
        Expect_Six_Figures(yp[0], expected[k - 1].y, point + " y");
        Expect_Six_Figures(yp[1], expected[k - 1].p, point + " p");
        EXPECT_EQ(Plot_Label(plot[k]), "Line 8(" + std::to_string(k) + tail);
    }
}

// A report parameter line: the label, "= " from column 56 and the value text.
inline std::string Parameter(const std::string& label, const std::string& value) {
    std::string line = label;
    if (line.size() < 55) line.resize(55, ' ');
    return line + "= " + value;
}

}  // namespace quarn_test
