// The soil layers as a table over soil points (point 2a - 1 at the top of layer a, point 2a
// at its bottom) and per-layer columns, with the layering-correction results and the nodes
// of each layer. Properties vary linearly between the two points of a layer.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Soil_Profile_Data {
    Arr1<double, k_LayerSlots> XLayerTop;           // depth of the top of layer a below the head (ft, in after
                                                    // conversion; m)
    Arr1<double, k_LayerSlots> XLayerBottom;        // depth of the bottom of layer a (ft, in after conversion; m)
    Arr1<double, k_MaxSoilPoints> X_ProfilePoint;   // depth of soil point k (ft, in after conversion; m)
    Arr1<double, k_MaxSoilPoints> c_ProfilePoint;   // undrained shear strength (psf, psi after conversion; kPa);
                                                    // weak rock, vuggy limestone: uniaxial strength (psi; kPa)
    Arr1<double, k_MaxSoilPoints> Phi_ProfilePoint; // friction angle (degrees)
    Arr1<double, k_MaxSoilPoints> E50_ProfilePoint; // strain at half the peak stress, epsilon-50
    Arr1<double, k_LayerSlots> kLayerTop;           // subgrade modulus at the top of layer a (pci; kN/m3);
                                                    // weak rock: initial rock modulus (psi; kPa)
    Arr1<double, k_LayerSlots> kLayerBottom;        // the same at the bottom of layer a
    Arr1<double, k_MaxSoilPoints> J_ProfilePoint;   // J factor of soft clay
    Arr1<double, k_MaxSoilPoints> RQD_ProfilePoint; // rock quality designation (percent)
    Arr1<double, k_MaxSoilPoints> SPT_ProfilePoint; // SPT blow count: (N1)60-cs or N60 (blows/ft; blows/0.3 m)
    Arr1<double, k_MaxSoilPoints> qc_ProfilePoint;  // cone tip resistance (psi; kPa)
    Arr1<double, k_MaxSoilPoints> Ed_ProfilePoint;  // dilatometer modulus (psi; kPa)
    Arr1<double, k_MaxSoilPoints> Ep_ProfilePoint;  // pressuremeter modulus (psi; kPa)
    Arr1<double, k_MaxSoilPoints> kElastic_ProfilePoint;  // elastic subgrade modulus (pci; kN/m3)
    Arr1<double, k_MaxSoilPoints> qu_ProfilePoint;  // massive rock: uniaxial compressive strength (psi; kPa)
    Arr1<double, k_MaxSoilPoints> mi_ProfilePoint;  // massive rock: Hoek-Brown constant mi, from the rock type
    Arr1<double, k_MaxSoilPoints> GSI_ProfilePoint; // massive rock: geologic strength index (bottom = top)
    Arr1<double, k_MaxSoilPoints> Poisson_ProfilePoint;  // massive rock: Poisson's ratio
    Arr1<double, k_MaxSoilPoints> Em_ProfilePoint;  // massive rock: rock mass modulus (psi; kPa)
    Arr1<double, k_MaxSoilPoints> Ei_ProfilePoint;  // massive rock: intact rock modulus (psi; kPa)
    Arr1<double, k_MaxSoilPoints> krm_ProfilePoint; // weak rock: strain factor k_rm
    Arr1<double, k_MaxSoilPoints> X_UnitWeightPoint;   // depth of point k of the unit-weight table, equal to
                                                       // X_ProfilePoint(k) (ft, in after conversion; m)
    Arr1<double, k_MaxSoilPoints> Gamma_ProfilePoint;  // effective unit weight (pcf, pci after conversion; kN/m3)
    Arr1<double, k_LayerSlots> Layer_F0;            // integral of the ultimate resistance over the layers above
                                                    // layer a (lb; kN)
    Arr1<double, k_LayerSlots> Layer_F1;            // integral of the ultimate resistance over layer a (lb; kN)
    Arr1<double, k_MaxSoilPoints> Sr_ProfilePoint;  // hybrid liquefied sand: residual shear strength (psf, psi
                                                    // after conversion; kPa)
    Arr1<double, k_LayerSlots> Layer_Eq_Depth;      // equivalent depth of the top of layer a below the ground
                                                    // (in; m); -10000 until computed
    Arr1<bool, k_LayerSlots> b_EqDepthNotFound;     // the equivalent-depth march of layer a found no depth:
                                                    // the layer keeps its actual depth
    Arr1<int, k_LayerSlots> i_SoilLayer_py_Type;    // criterion code 1..20 of layer a
    Arr1<int, k_LayerSlots> i_TopNodeInLayer;       // first node in layer a, 0 when it holds none
    Arr1<int, k_LayerSlots> i_BottomNodeInLayer;    // last node in layer a, 0 when it holds none
    Arr1<int, k_MaxSoilPoints> i_RockType_ProfilePoint;   // massive rock: rock type code 1..71 (bottom = top)
    Arr1<int, k_MaxSoilPoints> i_FieldTest_ProfilePoint;  // Piedmont soil: 1 SPT, 2 CPT, 3 dilatometer,
                                                          // 4 pressuremeter
    int i_Number_of_Layers;   // number of layers
    int n_ProfilePoints;      // number of soil points, two per layer
    int n_UnitWeightPoints;   // points of the unit-weight table, equal to n_ProfilePoints
    double X_GroundSurface;   // depth of the ground surface below the head, the top of layer 1
                              // (ft, in after conversion; m)
};
extern Soil_Profile_Data Soil_Profile;

}  // namespace quarn
