// The per-section entry of the section analysis: the working set from the section record,
// the property report, the axial capacities, then the section's tables by its type.

#include "section/section_analysis.h"

#include <cmath>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/model.h"
#include "engine/mphi_tables.h"
#include "engine/pile_sections.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "engine/unit_labels.h"
#include "input/bar_layout.h"
#include "section/axial_capacities.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/moment_curvature_reports.h"
#include "section/section_geometry.h"
#include "section/section_input_checks.h"
#include "section/section_property_reports.h"
#include "section/section_work.h"
#include "section/user_moment_curves.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_OctagonHalfSide = 0.2071; // half side of the octagon of width D, per unit D
constexpr int k_OutlineVertices = 8;

// Slicing case, steel model and shape code of section types 0 to 13 (the prestressed
// types' steel model comes with their strands; 0 where not set).
struct Type_Codes {
    int slicing_case;
    int kind;
    int shape;
};
constexpr Type_Codes k_TypeCodes[14] = {
    {k_SquarePile, k_KindReinforcingBars, 1},
    {k_DrilledShaftOrRoundPile, k_KindReinforcingBars, 2},
    {k_DrilledShaftWithPermanentCasing, k_KindReinforcingBars, 3},
    {k_DrilledShaftWithCasingAndCore, k_KindReinforcingBars, 4},
    {k_SteelPipePile, k_KindSteelPipe, 5},
    {k_DrilledShaftOrRoundPile, 0, 6},
    {k_DrilledShaftWithPipeInsert, 0, 7},
    {k_NoncircularPileShaft, 0, 8},
    {k_CompositePile, 0, 9},
    {k_NoncircularPileShaft, 0, 8},
    {k_CompositePile, 0, 9},
    {0, 0, 12},
    {0, 0, 13},
    {0, 0, 14},
};

// The entries of section s in the tables are refilled by its analysis.
void Clear_Section_Tables(int s) {
    for (int t = 1; t <= k_MaxThrusts; ++t) {
        MPhi_Tables.n_MPhiPoints(s, t) = 0;
        MPhi_Tables.MPhi_NomMomentCap(s, t) = 0.0;
    }
}

// Unit labels of the section reports, and the moment and stiffness labels of the report.
void Set_Unit_Labels_Of_Section() {
    Section_Work_Data& w = Section_Work;
    const bool us = Section_In_US_Units();
    w.c_LengthUnit.Set(us ? "in" : "m");
    w.c_StressUnit.Set(us ? "ksi" : "kPa");
    w.c_ForceUnit.Set(us ? "kips" : "kN");
    w.c_CurvatureUnit.Set(us ? "rad/in" : "rad/m");
    w.c_AreaUnit.Set(us ? "sq. in." : "sq. m");
    w.c_InertiaUnit.Set(us ? "in^4" : "m^4");
    Unit_Labels.c_UnitMomentLong.Set(us ? "in-kip" : "kN-m");
    Unit_Labels.c_UnitSection.Set(us ? "kip-in^2" : "kN-m^2");
}

// Slice counts, codes of the section type, units and concrete strength of every section.
void Set_Common_Fields(const Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    const Type_Codes& codes = k_TypeCodes[r.i_PileSectionType];
    w.n_Slices = k_NumSlices;
    w.NSlicesReal = k_NumSlices;
    w.n_MPhiPointLimit = k_MaxMPhiPoints;
    w.b_Cur_RebarInCircle = r.b_RebarInCircle;
    w.i_SectionUnits = Run_Options.IUNITS;
    w.LoadingAngle(1) = 0.0;
    w.i_Angle = 1;
    w.i_ConcreteModel = k_ConcreteParabolic;
    w.Cur_Fc = r.ConcreteFc;
    w.i_SectionType = codes.slicing_case;
    w.i_SectionKind = codes.kind;
    w.i_SectionShape = codes.shape;
    w.i_MPhiMode = 1;
    Set_Unit_Labels_Of_Section();
}

// A drilled shaft's circular cage laid out again, inside the casing when there is one, into
// the record's bar positions; false when the layout stopped the run.
bool Lay_Out_Circular_Cage(Section_Record& r) {
    const double circle = r.i_PileSectionType == k_SectionDrilledShaft ? r.PileDiameter : r.PileDiameter - 2.0 * r.CasingThickness;
    const int bundles = r.n_BarsPerBundle > 0 ? r.NumBars / r.n_BarsPerBundle : 0;
    double bar_diameter = r.CircleBarDiameter;
    bool placed = false;
    Compute_Rebar_Circle_Positions(r.BarX, r.BarY, circle, r.RebarCover, bar_diameter, bundles, r.n_BarsPerBundle, placed);
    return placed && !Stopped();
}

// Bars of a reinforced section into the working set: the record's positions, or for the
// circular cage of a drilled shaft its new layout shifted by the cage offset.
void Prepare_Bars(Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    const bool drilled_shaft_cage = w.b_Cur_RebarInCircle && r.i_PileSectionType >= k_SectionDrilledShaft;
    if (drilled_shaft_cage && !Lay_Out_Circular_Cage(r)) return;
    const double offset = drilled_shaft_cage ? r.RebarCageOffset : 0.0;
    w.Cur_SteelCover = r.RebarCover;
    w.Cur_CircleBarArea = r.CircleBarArea;
    w.NumBars = r.NumBars;
    w.Cur_SteelStrength = r.RebarFy;
    w.Cur_SteelE = r.RebarE;
    w.Cur_MaxAggregateSize = r.MaxAggregateSize;
    for (int i = 1; i <= w.NumBars; ++i) {
        w.Cur_BarDiameter(i) = w.b_Cur_RebarInCircle ? r.CircleBarDiameter : r.BarDiameter(i);
        w.Cur_BarArea(i) = w.b_Cur_RebarInCircle ? r.CircleBarArea : r.BarArea(i);
        w.Cur_BarX(i) = r.BarX(i);
        w.Cur_BarY(i) = r.BarY(i) + offset;
    }
}

// Wall thickness, modulus and yield stress of the casing (or pipe wall).
void Prepare_Casing(const Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    w.Cur_CasingThickness = r.CasingThickness;
    w.Cur_CasingE = r.CasingE;
    w.Cur_CasingFy = r.CasingFy;
}

// The steel core of a cased shaft, its filling and the steel areas and inertias.
void Prepare_Core(const Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    const double d = r.PileDiameter, t = r.CasingThickness;
    const double dk = r.CoreDiameter, tk = r.CoreThickness;
    w.n_Cores = 1;
    w.Cur_InnerDiameter(1) = dk;
    w.Cur_CoreThickness = tk;
    w.Cur_CoreE = r.CoreE;
    w.Cur_CoreFy = r.CoreFy;
    w.b_Cur_FillCoreWithConcrete = r.b_FillCoreWithConcrete;
    w.i_InnerConcreteModel = k_ConcreteParabolic;
    w.CasingSteelArea = fn_Circle_Area(d) - fn_Circle_Area(d - 2.0 * t);
    w.CasingInertia = fn_Circle_Inertia(d) - fn_Circle_Inertia(d - 2.0 * t);
    w.CoreSteelArea = fn_Circle_Area(dk) - fn_Circle_Area(dk - 2.0 * tk);
    w.CoreInertia = fn_Circle_Inertia(dk) - fn_Circle_Inertia(dk - 2.0 * tk);
}

// The pipe wall as the casing, no concrete, and the pipe values of its curvature steps.
void Prepare_Pipe(const Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    const double d = r.PileDiameter, t = r.CasingThickness;
    Prepare_Casing(r);
    w.i_ConcreteModel = w.i_InnerConcreteModel = k_ConcreteNone;
    w.PipeArea = fn_Circle_Area(d) - fn_Circle_Area(d - 2.0 * t);
    w.PipeRadius = 0.5 * d;
    w.PipeE = r.CasingE;
    w.PipeFy = r.CasingFy;
}

// Reinforced and steel sections (codes 0 to 4), strengths in ksi in US runs.
void Prepare_Reinforced_Section(Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    const int code = r.i_PileSectionType;
    w.Cur_SectionDepth = code == k_SectionRectangular ? r.SectionDepth : r.PileDiameter;
    w.Cur_SectionWidth = code == k_SectionRectangular ? r.SectionWidth : 0.0;
    w.i_InnerConcreteModel = k_ConcreteNone;
    if (code >= k_SectionCasedShaft) Prepare_Casing(r);
    if (code == k_SectionCasedShaftWithCore) Prepare_Core(r);
    if (code == k_SectionSteelPipe) Prepare_Pipe(r);
    else Prepare_Bars(r);
    if (Stopped() || !Section_In_US_Units()) return;
    if (code != k_SectionSteelPipe) w.Cur_Fc *= k_KipsPerPound;
    for (double* x : {&w.Cur_SteelStrength, &w.Cur_SteelE, &w.Cur_CasingFy, &w.Cur_CasingE, &w.Cur_CoreFy, &w.Cur_CoreE})
        *x *= k_KipsPerPound;
}

// The eight outline vertices of a polygon section.
void Set_Outline(const double (&x)[k_OutlineVertices], const double (&y)[k_OutlineVertices]) {
    Section_Work_Data& w = Section_Work;
    w.n_OutlineVertices = k_OutlineVertices;
    for (int k = 1; k <= k_OutlineVertices; ++k) {
        w.OutlineX(k) = x[k - 1];
        w.OutlineY(k) = y[k - 1];
    }
}

// Square with corners cut by c, counter-clockwise from the bottom edge.
void Set_Chamfered_Square(double d, double c) {
    const double h = 0.5 * d;
    Set_Outline({h - c, h, h, h - c, c - h, -h, -h, c - h}, {-h, c - h, h - c, h, h, h - c, c - h, -h});
}

// Octagon of width d, counter-clockwise from the bottom edge.
void Set_Octagon(double d) {
    const double h = 0.5 * d, a = k_OctagonHalfSide * d;
    Set_Outline({a, h, h, a, -a, -h, -h, -a}, {-h, -a, a, h, h, a, -a, -h});
}

// Prestressed sections (codes 5 to 10): outline, void, concrete; the strands come with the
// strand details.
void Prepare_Prestressed_Section(const Section_Record& r) {
    Section_Work_Data& w = Section_Work;
    const int code = r.i_PileSectionType;
    const double d = r.PileDiameter, c = r.CornerChamfer;
    w.Cur_SectionDepth = d;
    w.Cur_SectionWidth = d;
    if (code == k_SectionPrestressedSquare || code == k_SectionPrestressedSquareVoid) {
        if (c == 0.0) w.i_SectionType = code == k_SectionPrestressedSquare ? k_SquarePile : k_SquarePileWithCore;
        else Set_Chamfered_Square(d, c);
    }
    if (code == k_SectionPrestressedOctagon || code == k_SectionPrestressedOctagonVoid) Set_Octagon(d);
    if (code == k_SectionPrestressedRoundVoid || code == k_SectionPrestressedSquareVoid || code == k_SectionPrestressedOctagonVoid) {
        w.n_Cores = 1;
        w.Cur_InnerDiameter(1) = r.VoidDiameter;
    }
    w.i_InnerConcreteModel = k_ConcreteNone;
    w.Cur_MaxAggregateSize = r.MaxAggregateSize;
    if (Section_In_US_Units()) w.Cur_Fc *= k_KipsPerPound;
}

// Capacities of codes 0 to 4 with their report lines, stored in the record (lb; kN).
void Compute_And_Store_Capacities(Section_Record& r) {
    const Section_Work_Data& w = Section_Work;
    Compute_Axial_Structural_Capacity();
    Compute_Axial_Tensile_Capacities();
    const double to_record = Section_In_US_Units() ? k_PoundsPerKip : 1.0;
    r.AxialCapacity = w.Cur_AxialCapacity * to_record;
    r.AxialTensileCapacity = w.Cur_AxialTensileCapacity * to_record;
}

// The curves' thrusts: the run's thrust list.
void Set_Curve_Thrusts() {
    Section_Work_Data& w = Section_Work;
    for (int t = 1; t <= k_MaxThrusts; ++t) w.P_CurveThrust(t) = MPhi_Tables.ThrustList(t);
    w.n_CurveThrusts = MPhi_Tables.n_Thrusts;
}

}  // namespace

void Check_Elastic_Sections() {
    for (int s = 1; s <= Pile_Sections.n_Sections && !Stopped(); ++s) Check_Elastic_Stiffness_Input(s);
}

void Compute_Section_Nonlinear_EI() {
    const int s = Run_State.i_Section;
    if (s == 1) {
        Settle_Section_Thrust_List();
        if (Stopped()) return;
    }
    Check_Section_Input(s);
    if (Stopped()) return;
    Section_Record& r = Pile_Sections.SectionRecord(s);
    const int code = r.i_PileSectionType;
    Clear_Record(Section_Work);  // nothing of the section before remains
    Clear_Section_Tables(s);
    Set_Common_Fields(r);
    r.AxialCapacity = r.AxialTensileCapacity = 0.0;
    Section_Work_Data& w = Section_Work;
    if (code <= k_SectionSteelPipe) {
        Prepare_Reinforced_Section(r);
        if (Stopped()) return;
        Check_Bars_Inside(w.Cur_BarX, w.Cur_BarY, w.Cur_BarDiameter, w.NumBars, "Bar");
        if (Stopped()) return;
        Write_Section_Property_Block(code);
        Compute_And_Store_Capacities(r);
        if (code == k_SectionRectangular && !w.b_Cur_RebarInCircle) Write_Reinforcing_Bar_Details();
        if (code >= k_SectionDrilledShaft && code <= k_SectionCasedShaftWithCore) Write_Rebar_Positions();
    } else if (code <= k_SectionPrestressedOctagonVoid) {
        Prepare_Prestressed_Section(r);
        Check_Bars_Inside(r.BarX, r.BarY, r.BarDiameter, r.n_Strands, "Strand");
        if (Stopped()) return;
        Write_Section_Property_Block(code);
        Write_Prestressing_Strand_Details();
    }
    Set_Curve_Thrusts();
    switch (code) {
    case k_SectionElastic: Compute_Elastic_Section_EI(s); break;
    case k_SectionElasticPlastic: Compute_Elastic_Plastic_EI(s); break;
    case k_SectionUserBending: Compute_User_Moment_Curves(s); break;
    default: Compute_Moment_Curvature(w.i_MPhiMode); break;
    }
}

}  // namespace quarn
