// Working record of the p-y criteria: the node range of the layer being processed, the
// rock-layer pass markers, and the pile and soil values at the node handled last.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Current_py_Params_Data {
    int i_LayerFirstNode;                        // first node of the layer handed to a criterion
    int i_LayerLastNode;                         // last node of that layer
    int n_RockLayersAbove;                       // rock and elastic-subgrade layers dispatched so far in the pass
    Arr1<bool, k_LayerSlots> b_BelowRockLayer;   // layer a's criterion has run below such a layer
    double Cur_py_Diameter;         // pile diameter at the node (in; m)
    double Cur_py_Cohesion;         // undrained shear strength at the node (psi; kPa)
    double Cur_py_Avg_Cohesion;     // average shear strength above the depth (psi; kPa)
    double Cur_py_Avg_Unit_Weight;  // average effective unit weight above the depth (pci; kN/m3)
    double Cur_py_Phi;              // friction angle (rad)
    double Cur_py_Alpha;            // wedge angle alpha = phi / 2 (rad)
    double Cur_py_Beta;             // wedge angle beta = 45 degrees + phi / 2 (rad)
    double Cur_py_K0;               // at-rest earth pressure coefficient
    double Cur_py_Ka;               // active earth pressure coefficient
    double Cur_py_Kp;               // passive earth pressure coefficient
    double Cur_py_J;                // J factor of the soft clay criteria
    double Cur_py_FieldTestValue;   // field-test value at the depth (loess, Piedmont; unit of the test)
    double J_Default;               // J of soft clay when the input gives none (0.5, set at run start)
    int i_CurLayerTopPoint;         // soil point 2L - 1 of the layer looked up last
    int i_CurLayerBottomPoint;      // soil point 2L of that layer
    int i_CurFieldTestType;         // Piedmont field test of the layer: 1 SPT, 2 CPT, 3 DMT, 4 PMT
    bool b_AtNode;                  // the strength lookup's depth lies on a layer interface
    Text<10> c_CurLayerCode;        // code name of the current layer
};
extern Current_py_Params_Data Current_py_Params;

}  // namespace quarn
