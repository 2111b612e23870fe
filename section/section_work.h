// Working record of the section analysis: the one section being analysed, its geometry and
// materials, its 100 horizontal slices with their areas, strains, stresses and forces, the
// part forces and moments, the moment-curvature curves of the section and the neutral-axis
// search state. Units: in, kips, ksi, in-kips in US runs; m, kN, kPa, kN-m in SI runs.
#pragma once

#include "engine/capacities.h"
#include "engine/codes.h"
#include "engine/fixed_array.h"

namespace quarn {

inline constexpr int k_MCColumns = 12;            // positions of the moment-curvature point table
inline constexpr int k_FirstPrestressedKind = 3;  // steel models from here on are prestressing steels

struct Section_Work_Data {
    // Control fields and codes
    int n_Slices;                 // number of slices (100)
    double NSlicesReal;           // the slice count as a real, divisor of the slice thickness
    int n_MPhiPointLimit;         // most points of one moment-curvature curve (150)
    int i_SectionUnits;           // unit system of the section analysis: 1 US customary, 2 SI
    int i_SectionType;            // slicing case 1..11
    int i_SectionKind;            // steel model 1..9: 1 steel pipe, 2 reinforcing bars, 4-9 strand types
    int i_SectionShape;           // shape code of the section type, read by the prestress computation
    int i_ConcreteModel;          // concrete model of the outer concrete: 1 none, 2 parabolic
    int i_InnerConcreteModel;     // concrete model inside a core or void: 1 none, 2 parabolic
    int i_MPhiMode;               // mode of the moment-curvature computation (always 1)
    int i_Angle;                  // index of the current loading angle in LoadingAngle
    Arr1<double, 1> LoadingAngle; // direction of loading (degrees)

    // Section geometry as input, section axes: origin at the centre, y towards the compression edge
    double Cur_SectionDepth;                          // depth in the bending direction (in; m)
    double Cur_SectionWidth;                          // width of a rectangular section (in; m)
    int n_OutlineVertices;                            // outline vertices (8 for the polygons)
    Arr1<double, k_MaxVertices> OutlineX;             // x of outline vertex i (in; m)
    Arr1<double, k_MaxVertices> OutlineY;             // y of outline vertex i (in; m)
    int n_Cores;                                      // number of cores or voids
    Arr1<double, k_MaxCores> Cur_InnerDiameter;       // outside diameter of core k (in; m)
    Arr1<double, k_MaxVertices> CoreX;                // x of the centre of core k (in; m)
    Arr1<double, k_MaxVertices> CoreY;                // y of the centre of core k (in; m)
    int NumBars;                                      // number of bars or strands
    Arr1<double, k_MaxBars> Cur_BarX;                 // x of bar or strand i (in; m)
    Arr1<double, k_MaxBars> Cur_BarY;                 // y of bar or strand i (in; m)
    Arr1<double, k_MaxBars> Cur_BarDiameter;          // diameter of bar or strand i (in; m)
    Arr1<double, k_MaxBars> Cur_BarArea;              // area of bar or strand i (in^2; m^2)
    double Cur_BarAreaSum;                            // total bar or strand area (in^2; m^2)
    double Cur_CircleBarArea;                         // bar area of a circular cage (in^2; m^2)

    // Materials, copied from the section record in section units
    double Cur_Fc;                      // concrete compressive strength f'c (ksi; kPa)
    double Cur_MaxAggregateSize;        // maximum aggregate size (in; m)
    bool b_Cur_FillCoreWithConcrete;    // the core is filled with concrete
    double Cur_SteelCover;              // cover of the bars or strands (in; m)
    double Cur_SteelE;                  // modulus of the bars or strands (ksi; kPa)
    double Cur_SteelStrength;           // yield strength of the bars, fpu of strands (ksi; kPa)
    double Cur_PrestressForce;          // initial prestressing force (lb; kN)
    double Cur_PrestressLossFraction;   // fraction of loss of prestress
    bool b_Cur_RebarInCircle;           // bars in a circular cage
    double Cur_CasingE;                 // modulus of the casing or pipe (ksi; kPa)
    double Cur_CasingFy;                // yield stress of the casing or pipe (ksi; kPa)
    double Cur_CasingThickness;         // wall thickness of the casing or pipe (in; m)
    double Cur_CoreE;                   // modulus of the steel core (ksi; kPa)
    double Cur_CoreFy;                  // yield stress of the steel core (ksi; kPa)
    double Cur_CoreThickness;           // wall thickness of the steel core (in; m)

    // Pipe and composite parts
    double PipeArea;         // steel area of the pipe (in^2; m^2)
    double PipeRadius;       // outside radius of the pipe (in; m)
    double PipeE;            // modulus of the pipe as input (psi; kPa)
    double PipeFy;           // yield stress of the pipe as input (psi; kPa)
    double CasingSteelArea;  // steel area of the casing (in^2; m^2)
    double CasingInertia;    // moment of inertia of the casing (in^4; m^4)
    double CoreSteelArea;    // steel area of the core (in^2; m^2)
    double CoreInertia;      // moment of inertia of the core (in^4; m^4)

    // Unit labels of the section reports
    Text<8> c_LengthUnit;     // "in"; "m"
    Text<8> c_StressUnit;     // "ksi"; "kPa"
    Text<8> c_ForceUnit;      // "kips"; "kN"
    Text<8> c_CurvatureUnit;  // "rad/in"; "rad/m"
    Text<8> c_AreaUnit;       // "sq. in."; "sq. m"
    Text<8> c_InertiaUnit;    // "in^4"; "m^4"

    // Rotated geometry
    Arr2<double, 2, 2> RotMatrix;             // rotation by the loading angle
    Arr1<double, k_MaxVertices> OutlineXt;    // rotated outline x (in; m)
    Arr1<double, k_MaxVertices> OutlineYt;    // rotated outline y (in; m)
    Arr1<double, k_MaxVertices> CoreXt;       // rotated core centre x (in; m)
    Arr1<double, k_MaxVertices> CoreYt;       // rotated core centre y (in; m)
    Arr1<double, k_MaxBars> BarXt;            // rotated bar centre x (in; m)
    Arr1<double, k_MaxBars> BarYt;            // rotated bar centre y (in; m)
    double D_Section;                         // depth in the bending direction after rotation (in; m)
    double W_Section;                         // width of the constant-width slices (in; m)
    double Y_SectionBottom;                   // lowest y of the rotated outline (in; m)
    double Y_SectionTop;                      // highest y of the rotated outline (in; m)
    double SliceThickness;                    // D_Section / 100 (in; m)

    // Slice tables: slice i lies between boundaries i - 1 and i, boundary 0 at the compression edge
    Arr1<double, k_NumSlices + 1, 0> SliceBoundY;       // y of slice boundary k (in; m)
    Arr1<double, k_NumSlices> SliceY;                   // depth of the centroid of slice i below the
                                                        // compression edge (in; m)
    Arr1<double, k_NumSlices> ConcSliceArea;            // net concrete area of slice i (in^2; m^2)
    Arr1<double, k_NumSlices> BarSliceArea;             // bar or strand area in slice i (in^2; m^2)
    Arr1<double, k_NumSlices> CasingSliceArea;          // casing or pipe wall area in slice i (in^2; m^2)
    Arr1<double, k_NumSlices> CoreSliceArea;            // core ring steel area in slice i (in^2; m^2)
    Arr1<double, k_NumSlices> InnerConcSliceArea;       // concrete area inside the core in slice i (in^2; m^2)
    double TotalConcArea;                               // sum of ConcSliceArea (in^2; m^2)
    double TotalBarArea;                                // sum of BarSliceArea (in^2; m^2)
    int BarFirstSlice;                                  // first slice holding bar area (0 without bars)
    int BarLastSlice;                                   // last slice holding bar area
    Arr1<int, k_NumSlices> BarAreaSlices;               // the slices holding bar area, from the top
    int n_BarAreaSlices;                                // number of them
    int CoreTopSlice;                                   // slice holding the top of the core sliced last
    int CoreBottomSlice;                                // slice holding the bottom of that core
    Arr1<double, k_MaxVertices> SegAreaWork;            // cumulative segment areas while slicing (in^2; m^2)

    // Per-slice state of a trial; compression positive
    Arr1<double, k_NumSlices> SliceStrain;              // strain of slice i
    Arr1<double, k_NumSlices> ConcSliceStress;          // outer concrete stress (ksi; kPa)
    Arr1<double, k_NumSlices> ConcSliceForce;           // outer concrete force (kips; kN)
    Arr1<double, k_NumSlices> InnerConcSliceStress;     // concrete stress inside the core (ksi; kPa)
    Arr1<double, k_NumSlices> InnerConcSliceForce;      // concrete force inside the core (kips; kN)
    Arr1<double, k_NumSlices> BarSliceStress;           // bar or strand stress (ksi; kPa)
    Arr1<double, k_NumSlices> BarSliceForce;            // bar or strand force (kips; kN)
    Arr1<double, k_NumSlices> CasingSliceStress;        // casing or pipe stress (ksi; kPa)
    Arr1<double, k_NumSlices> CasingSliceForce;         // casing or pipe force (kips; kN)
    Arr1<double, k_NumSlices> CoreSliceStress;          // core steel stress (ksi; kPa)
    Arr1<double, k_NumSlices> CoreSliceForce;           // core steel force (kips; kN)

    // Part forces (kips; kN) and part moments about mid-depth (in-kips; kN-m)
    double F_Concrete;
    double F_Core;
    double F_InnerConcrete;
    double F_Rebar;
    double F_Casing;
    double F_TotalAxial;      // net axial force of the section (kips; kN)
    double M_Concrete;
    double M_Core;
    double M_InnerConcrete;
    double M_Rebar;
    double M_Casing;

    // Concrete parameters
    double Ec_Concrete;        // modulus of elasticity of the concrete (ksi; kPa)
    double Fr_Concrete;        // modulus of rupture, negative (ksi; kPa)
    double Eps0_Concrete;      // compression strain at peak stress
    double EpsCrack_Concrete;  // tensile strain at cracking, negative

    // Prestress and axial capacities
    double PrestressStrainConcrete;   // compressive concrete strain due to prestress after losses
    double Eps_SteelInitial;          // uniform initial strain of the bars or strands, tension negative
    double PrestressSteelArea;        // total strand area (in^2; m^2)
    double Cur_AxialCapacity;         // nominal axial structural capacity, compression positive (kips; kN)
    double Cur_AxialTensileCapacity;  // nominal axial tensile capacity, negative (kips; kN)
    double Cur_CrackingTension;       // axial tension that cracks the concrete, negative (kips; kN)
    bool b_PrestressReportDone;       // the prestress block of the report is written for this section

    // Moment-curvature state of the current section, curve k = thrust index
    Arr1<double, k_MaxThrusts> P_CurveThrust;   // axial thrust of curve k (kips; kN)
    int n_CurveThrusts;                         // number of curves
    Arr1<int, k_MaxThrusts> i_CurveThrustIndex; // position in ThrustList of the thrust of curve k
    Arr1<int, k_MaxThrusts> n_CurvePoints;      // points computed on curve k
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_Curvature;   // (i, k) curvature (rad/in; rad/m)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_Moment;      // (i, k) bending moment (in-kips; kN-m)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_EI;          // (i, k) bending stiffness (kip-in^2;
                                                                      // kN-m^2)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_NADepth;     // (i, k) neutral-axis depth below the
                                                                      // compression edge (in; m)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_StrainComp;  // (i, k) strain at the compression edge
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_StrainTens;  // (i, k) strain at the opposite edge
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_MaxConcStress;    // (i, k) largest concrete stress
                                                                           // (ksi; kPa)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_MaxBarStress;     // (i, k) largest bar stress (ksi; kPa)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_MaxCasingStress;  // (i, k) largest casing or pipe
                                                                           // stress (ksi; kPa)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> Cur_MPhi_MaxCoreStress;    // (i, k) largest core stress
                                                                           // (ksi; kPa)
    Arr1<double, k_MaxThrusts> Cur_NomMomentCap;     // nominal moment capacity of curve k (in-kips; kN-m)
    Arr1<double, k_MaxThrusts> Cur_StrainAtNomCap;   // compressive strain at which it was taken
    Arr3<Text<1>, 3, k_MaxMPhiPoints, k_MaxThrusts> MPhi_PointFlags;  // (f, i, k): 1 cracking "C", 2 yield or
                                                                      // neutral axis "Y"/"Z", 3 tension control "T"
    int i_Thrust;                // current curve
    int i_Curv;                  // current point
    bool b_ConcreteCracked;      // some concrete slice has cracked at the current point
    bool b_SteelYielded;         // some steel slice has yielded at the current point
    bool b_TensionCracked;       // the curve's axial thrust alone cracks the section

    // Neutral-axis search
    double c_NA_Trial;   // trial neutral-axis depth of the force evaluation (in; m)
    double c_NA_Prev;    // depth the next search starts from (in; m)

    // Column layout of the moment-curvature point table, set by each table heading
    Arr1<int, k_MCColumns> MC_Column_Codes;  // column codes in print order, 0 an empty position
    int MC_Column_Width;                     // field width of a value column
    int MC_Column_Gap;                       // blanks written after each value column
};
extern Section_Work_Data Section_Work;

// Neutral-axis depths evaluated together by one iteration of the search: c, c - h, c + h.
inline constexpr int k_SearchDepths = 3;

// True when the section analysis works in US customary units, false in SI: the one test of
// the section analysis's unit system.
inline bool Section_In_US_Units() { return Section_Work.i_SectionUnits == k_USCS; }

}  // namespace quarn
