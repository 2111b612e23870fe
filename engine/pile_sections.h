// The pile sections as read from the SECTIONS block, the capacities the section analysis
// stores in them, and the map from nodes to sections. Lengths along the pile stay in feet
// in US runs until the conversion to internal units.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

// One pile section, by section type code 0 to 14.
struct Section_Record {
    double SectionLength;       // length along the pile (ft, in after conversion; m)
    double SectionWidth;        // width of a type-0 section (in; m)
    double SectionDepth;        // depth of a type-0 section (in; m)
    double PileDiameter;        // main dimension: diameter, casing or pipe outside diameter, width of a square
                                // or octagon, SectionDepth of type 0, hole diameter of an embedded pole (in; m)
    double CornerChamfer;       // corner chamfer of a square prestressed section (in; m)
    double XSectionTop;         // depth of the section top below the head (ft, in after conversion; m)
    double XSectionBottom;      // depth of the section bottom (ft, in after conversion; m)
    double CasingFy;            // yield stress of the casing or pipe (psi; kPa)
    double CasingE;             // elastic modulus of the casing or pipe (psi; kPa)
    double CasingThickness;     // wall thickness of the casing or pipe (in; m)
    double CoreDiameter;        // outside diameter of the steel core (in; m)
    double CoreThickness;       // wall thickness of the core (in; m)
    double VoidDiameter;        // diameter of the void of a hollow prestressed section (in; m)
    double CoreFy;              // yield stress of the core (psi; kPa)
    double CoreE;               // elastic modulus of the core (psi; kPa)
    double RebarFy;             // yield stress of the bars (psi; kPa)
    double RebarE;              // elastic modulus of the bars (psi; kPa); strands: strand modulus (ksi; kPa)
    double CircleBarDiameter;   // bar diameter of a circular cage (in; m)
    double CircleBarArea;       // bar area of a circular cage (in^2; m^2)
    double RebarCover;          // clear cover of a circular cage (in; m)
    double StrandFpu;           // ultimate strength of the strands (psi in both systems)
    double StrandDiameter;      // diameter of strand 1 (in; m)
    double StrandArea;          // area of strand 1 (in^2; m^2)
    double StrandCover;         // cover over autopositioned strands (in; m)
    Arr1<double, k_MaxBars> BarDiameter;  // diameter of bar or strand i (in; m)
    Arr1<double, k_MaxBars> BarArea;      // area of bar or strand i (in^2; m^2)
    Arr1<double, k_MaxBars> BarX;         // x of bar or strand i, origin at the section centre (in; m)
    Arr1<double, k_MaxBars> BarY;         // y of bar or strand i (in; m)
    double RebarCageOffset;     // offset of the circular cage centre from the pile centre (in; m)
    double ConcreteFc;          // concrete compressive strength (psi; kPa)
    double ConcreteFr;          // concrete tensile strength given in the input (psi; kPa)
    double MaxAggregateSize;    // maximum aggregate size (in; m)
    Arr1<double, k_MaxConcCurvePoints> ConcCurveStrain;  // strain of point i of the input concrete curve
    Arr1<double, k_MaxConcCurvePoints> ConcCurveStress;  // stress of point i (psi; kPa)
    double PrestressForce;      // initial prestressing force (lb; kN)
    double PrestressLossFraction;  // fraction of loss of prestress
    double El_DepthTop;         // elastic section depth at the top (shape 1), wall thickness (shape 3),
                                // H-pile section depth (shapes 4, 5) (in; m)
    double El_DepthBottom;      // the same at the bottom, shapes 1 and 3 (in; m)
    double El_FlangeThickness;  // H-pile flange thickness (in; m)
    double El_WebThickness;     // H-pile web thickness (in; m)
    double El_Modulus;          // elastic modulus of an elastic section (psi; kPa)
    double El_WidthTop;         // width (shape 1), diameter (shapes 2, 3, 6), flange width (shapes 4, 5) at the
                                // top (in; m)
    double El_WidthBottom;      // the same at the bottom, shapes 1, 2, 3 and 6 (in; m)
    double El_AreaTop;          // cross-sectional area at the top (in^2; m^2)
    double El_AreaBottom;       // cross-sectional area at the bottom (in^2; m^2)
    double El_InertiaTop;       // moment of inertia at the top (in^4; m^4)
    double El_InertiaBottom;    // moment of inertia at the bottom; H-piles: the top value (in^4; m^4)
    double El_MpTop;            // plastic moment capacity at the top, type 12 (in-lb; kN-m)
    double El_MpBottom;         // plastic moment capacity at the bottom, type 12 (in-lb; kN-m)
    double ShearCapacity;       // shear capacity (type 12: at the top); not above 0: none given (lb; kN)
    double ShearCapacityBottom; // shear capacity at the bottom of a type-12 section (lb; kN)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> UserMEI_EI;         // type 13: (i, j) bending stiffness of point i
                                                                    // on curve j (lb-in^2; kN-m^2)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> UserMEI_Moment;     // type 13: (i, j) bending moment (in-lb; kN-m)
    Arr1<double, k_MaxThrusts> UserMEI_Thrust;                      // type 13: axial thrust of curve j (lb; kN)
    Arr2<double, k_MaxMPhiPoints, k_MaxThrusts> UserMEI_Curvature;  // type 13: (i, j) curvature (rad/in; rad/m)
    double AxialCapacity;         // nominal axial structural capacity, from the section analysis (lb; kN)
    double AxialTensileCapacity;  // nominal axial tensile capacity, from the section analysis (lb; kN)
    int i_PileSectionType;        // section type code 0..14
    int i_ElasticShape;           // elastic shape 1 rectangular, 2 circular, 3 pipe, 4 strong-axis H,
                                  // 5 weak-axis H, 6 embedded pole (types 11, 12)
    int NumBars;                  // number of bars; 0 without rebar
    int n_BarsPerBundle;          // bars per bundle of a circular cage, 1 to 3
    int n_BarBundles;             // bundles of a circular cage
    Arr1<int, k_MaxBars> i_BarSizeCode;  // size code of bar i of a noncircular arrangement
    int n_Strands;                // number of strands
    int i_StrandType;             // strand type code 0..5
    int i_StrandSize;             // size code of autopositioned strands
    int i_StrandPattern;          // pattern of autopositioned strands: 0 circle, 1 and 2 square
    Arr1<int, k_MaxStrands> i_StrandSizeCode;  // size code of strand i
    int n_ConcCurvePoints;        // points of the input concrete curve
    int n_UserMEI_Thrusts;        // type 13: number of curves
    Arr1<int, k_MaxThrusts> n_UserMEI_Points;  // type 13: points on curve j
    bool b_AutopositionStrands;   // strands laid out by a pattern, not given one by one
    bool b_FillCoreWithConcrete;  // type 3: the core is filled with concrete (else void)
    bool b_InputConcreteCurve;    // a concrete stress-strain curve was given
    bool b_PlasticMomentGiven;    // type 12: El_MpTop > 0
    bool b_ShearCapacityGiven;    // ShearCapacity > 0
    bool b_MomentCurvatureInput;  // type 13 curves given as moment and curvature (code -13)
    bool b_UserNonlinearBending;  // type code 13 or -13
    bool b_MomentEIInput;         // type 13 curves given as moment and bending stiffness (code 13)
    bool b_RebarSameAsAbove;      // "Rebar Arrangement Same As Section Above" was given
    bool b_RebarInCircle;         // bars in a circular cage, not a noncircular arrangement
    bool b_Tapered;               // elastic section of shape 1, 2, 3 or 6 whose inertia differs top to bottom
    bool b_DefaultTensileStrength;  // default concrete tensile strength used
};

struct Pile_Sections_Data {
    int n_Sections;                                      // number of sections
    Arr1<Section_Record, k_MaxSections> SectionRecord;   // the section records
    Arr1<int, k_MaxNodes> NodeSection;                   // section holding node j
    Arr1<int, k_MaxSections> SectionFirstNode;           // first node of section s
    Arr1<int, k_MaxSections> SectionLastNode;            // last node of section s
};
extern Pile_Sections_Data Pile_Sections;

}  // namespace quarn
