// Dimensions and properties blocks of the section report.

#include "section/section_property_reports.h"

#include <cmath>
#include <string>

#include "engine/codes.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/report_primitives.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "engine/unit_labels.h"
#include "section/material_constants.h"
#include "section/section_geometry.h"
#include "section/section_report_lines.h"
#include "section/section_work.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

// The negative sign goes through to the report, so the modulus of rupture prints as a negative
// stress. For f'c = 4 ksi the root is sqrt(4000) = 63.25, which gives -474.3 psi.
constexpr double k_RuptureUS = -7.5;               // fr = -7.5 sqrt(f'c psi) psi
// This is -7.5 times 6.894757 kPa per psi. It converts only the result, so the root must still be
// taken of f'c in psi.
constexpr double k_RuptureSI = -51.7106796825;     // the same in kPa
constexpr double k_PercentPerFraction = 100.0;

// Follows Run_State.i_Section at each call. The blocks combine this record with Section_Work, so
// both must stand for the same section when a block is written.
const Section_Record& Record() { return Pile_Sections.SectionRecord(Run_State.i_Section); }

// Units of the working section. Some lines take theirs from Unit_Labels instead, so a line's label
// has to be chosen to match the unit its value is held in.
std::string Length_Unit() { return Section_Work.c_LengthUnit.Trimmed(); }
std::string Area_Unit() { return Section_Work.c_AreaUnit.Trimmed(); }

// Stresses of the concrete sections: psi in US runs, kPa in SI runs.
void Write_Stress_Line(const char* label, double ksi_or_kpa) {
    // US runs hold these stresses in ksi and print them in psi, so 60 ksi appears as 60000. SI
    // values are already in kPa and pass unchanged. A caller must not scale the value beforehand.
    if (Section_In_US_Units()) Write_Real_Value_Line(label, k_PsiPerKsi * ksi_or_kpa, Unit_Labels.c_UnitStress.Trimmed());
    else Write_Real_Value_Line(label, ksi_or_kpa, Section_Work.c_StressUnit.Trimmed());
}

// "Length of Section" in ft (US) or m (SI), the value in w columns.
void Write_Length_Of_Section(int w) {
    // The record holds the length in inches in US runs, so 600 prints as 50 ft. In SI runs it is
    // already in metres. The literal units below are needed because the general length label would
    // name the unscaled unit.
    const double length = Record().SectionLength;
    Start_Value_Line("Length of Section");
    Write_Real(Section_In_US_Units() ? length / k_InchesPerFoot : length, w);
    Out_Line(Channel::Report, Section_In_US_Units() ? " ft" : " m");
}

// "Number of Reinforcing Bars" with " bars" or " bar".
void Write_Number_Of_Bars() {
    int w = 12;
    Start_Value_Line("Number of Reinforcing Bars");
    Write_Integer(Section_Work.NumBars, w);
    // Both endings are eight characters long, so the line keeps its length for one bar or several.
    // A count of zero takes the plural.
    Out_Line(Channel::Report, Section_Work.NumBars == 1 ? " bar    " : " bars   ");
}

// Label, "= ", the length as F10.3 and the report's length label.
void Write_Dimension_Line(const char* label, double x) {
    // The blank before the unit belongs to the tail, since Write_Fixed_Value_Line adds nothing
    // between the number and its tail.
    Write_Fixed_Value_Line(label, x, 10, 3, " " + Unit_Labels.c_UnitLength.Trimmed());
}

// Expects a value already in percent; callers multiply their fraction by k_PercentPerFraction
// first.
void Write_Percent_Line(const char* label, double x) { Write_Fixed_Value_Line(label, x, 12, 2, " percent"); }

// A_s, the sum of the working set's bar areas.
double Total_Bar_Area() {
    // Bars count from 1 to NumBars. With no bars the loop is skipped and the sum is 0, so the area
    // formulas of the callers still hold.
    const Section_Work_Data& w = Section_Work;
    double as = 0.0;
    for (int i = 1; i <= w.NumBars; ++i) as += w.Cur_BarArea(i);
    return as;
}

// Spacing, aggregate size and their ratio of a circular cage.
void Write_Cage_Spacing_Lines() {
    const double s = Edge_To_Edge_Bar_Spacing();
    const double g = Record().MaxAggregateSize;
    Write_Real_Value_Line("Edge-to-Edge Bar Spacing", s, Length_Unit());
    Write_Real_Value_Line("Maximum Concrete Aggregate Size", g, Length_Unit());
    // The ratio line is left out when no aggregate size is given, which also keeps the division
    // away from zero. A spacing of 6 with 0.75 aggregate prints 8.00.
    if (g > 0.0) Write_Fixed_Value_Line("Ratio of Bar Spacing to Aggregate Size", s / g, 12, 2, "");
}

// The offset of the cage centre from the pile centre.
void Write_Cage_Offset_Line() {
    Write_Real_Value_Line("Offset of Center of Rebar Cage from Center of Pile", Record().RebarCageOffset, Length_Unit());
}

// Code 0: dimensions, bars, steel and concrete strengths, areas and the steel ratio.
void Write_Rectangular_Pile_Block() {
    const Section_Work_Data& w = Section_Work;
    const Section_Record& r = Record();
    const double as = Total_Bar_Area();
    const double gross = r.SectionDepth * r.SectionWidth;
    Write_Length_Of_Section(12);
    Write_Real_Value_Line("Depth of Section", r.SectionDepth, Length_Unit());
    Write_Real_Value_Line("Width of Section", r.SectionWidth, Length_Unit());
    Write_Number_Of_Bars();
    Write_Stress_Line("Yield Stress of Reinforcing Bars", w.Cur_SteelStrength);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.Cur_SteelE);
    Write_Stress_Line("Compressive Strength of Concrete", w.Cur_Fc);
    if (Section_In_US_Units()) {
        Write_Real_Value_Line("Modulus of Rupture of Concrete", k_RuptureUS * std::sqrt(k_PsiPerKsi * w.Cur_Fc),
                              Unit_Labels.c_UnitStress.Trimmed());
    } else {
        // f'c is in kPa here. Dividing by k_KpaPerKsi and multiplying by k_PsiPerKsi brings it to
        // psi for the root, and k_RuptureSI returns the result to kPa: 27579 kPa is 4000 psi and
        // gives about -3270 kPa.
        Write_Real_Value_Line("Modulus of Rupture of Concrete",
                              k_RuptureSI * std::sqrt(k_PsiPerKsi * w.Cur_Fc / k_KpaPerKsi), w.c_StressUnit.Trimmed());
    }
    Write_Real_Value_Line("Gross Area of Pile", gross, Area_Unit());
    Write_Real_Value_Line("Total Area of Reinforcing Steel", as, Area_Unit());
    // Dividing by one hundredth of the gross area gives percent directly: 8 of steel in a gross
    // area of 400 is 8 / 4 = 2 percent.
    Write_Real_Value_Line("Area Ratio of Steel Reinforcement", as / (0.01 * gross), "percent");
}

// Code 1: diameter, cage, steel, areas and steel ratio, bar spacing of a circular cage.
void Write_Drilled_Shaft_Block() {
    const Section_Work_Data& w = Section_Work;
    const Section_Record& r = Record();
    // Cover and bar spacing are written only for bars laid out in a circle, because both lines
    // rest on the single cover and bar diameter of such a cage. The cage offset is written either
    // way.
    const bool circle = w.b_Cur_RebarInCircle;
    const double as = Total_Bar_Area();
    const double gross = fn_Circle_Area(r.PileDiameter);
    Write_Length_Of_Section(12);
    Write_Real_Value_Line("Shaft Diameter ", r.PileDiameter, Length_Unit());
    if (circle) Write_Real_Value_Line("Concrete Cover Thickness", r.RebarCover, Length_Unit());
    Write_Number_Of_Bars();
    Write_Stress_Line("Yield Stress of Reinforcing Bars", w.Cur_SteelStrength);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.Cur_SteelE);
    Write_Real_Value_Line("Gross Area of Shaft", gross, Area_Unit());
    Write_Real_Value_Line("Total Area of Reinforcing Steel", as, Area_Unit());
    // For a 36 in shaft with 12 bars of 0.79 in2, 9.48 / 1017.88 gives 0.93 percent.
    Write_Percent_Line("Area Ratio of Steel Reinforcement ", k_PercentPerFraction * as / gross);
    if (circle) Write_Cage_Spacing_Lines();
    Write_Cage_Offset_Line();
}

// Code 2: casing, cage and steel, and the areas of concrete, casing and all steel.
void Write_Cased_Shaft_Block() {
    const Section_Work_Data& w = Section_Work;
    const Section_Record& r = Record();
    const double d = r.PileDiameter, t = w.Cur_CasingThickness;
    const double as = Total_Bar_Area();
    const double gross = fn_Circle_Area(d);
    // Steel area of the casing ring: the full circle less the circle inside the wall, which lies
    // two wall thicknesses below the outer diameter. A 48 in casing with a 0.5 in wall gives
    // 1809.56 - 1734.94 = 74.6 in2.
    const double ac = gross - fn_Circle_Area(d - 2.0 * t);
    Write_Length_Of_Section(12);
    Write_Real_Value_Line("Outer Diameter of Casing", d, Length_Unit());
    if (w.b_Cur_RebarInCircle) Write_Real_Value_Line("Concrete Cover Thickness Inside Casing", r.RebarCover, Length_Unit());
    Write_Real_Value_Line("Casing Wall Thickness", t, Length_Unit());
    // Inertia of the steel ring alone, again outer less inner circle; the concrete inside and the
    // bars have no part in it.
    Write_Real_Value_Line("Moment of Inertia of Steel Casing", fn_Circle_Inertia(d) - fn_Circle_Inertia(d - 2.0 * t),
                          w.c_InertiaUnit.Trimmed());
    Write_Stress_Line("Yield Stress of Casing", w.Cur_CasingFy);
    Write_Stress_Line("Elastic Modulus of Casing", w.Cur_CasingE);
    Write_Number_Of_Bars();
    Write_Real_Value_Line("Area of Single Reinforcing Bar", w.Cur_CircleBarArea, Area_Unit());
    if (w.b_Cur_RebarInCircle) Write_Cage_Spacing_Lines();
    Write_Cage_Offset_Line();
    Write_Stress_Line("Yield Stress of Reinforcing Bars", w.Cur_SteelStrength);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.Cur_SteelE);
    Write_Real_Value_Line("Gross Area of Pile", gross, Area_Unit());
    // Bars displace concrete, so their area is taken off together with the casing's. Concrete,
    // casing and bars therefore add up to the gross area.
    Write_Real_Value_Line("Area of Concrete", gross - ac - as, Area_Unit());
    Write_Real_Value_Line("Cross-sectional Area of Steel Casing", ac, Area_Unit());
    Write_Real_Value_Line("Area of All Steel (Casing and Bars)", as + ac, Area_Unit());
    Write_Percent_Line("Area Ratio of All Steel to Gross Area of Pile", k_PercentPerFraction * (as + ac) / gross);
}

// Code 3: casing, core, cage and steel, the areas, and whether the core is filled.
void Write_Cased_Cored_Shaft_Block() {
    const Section_Work_Data& w = Section_Work;
    const Section_Record& r = Record();
    const double as = Total_Bar_Area();
    const double gross = fn_Circle_Area(r.PileDiameter);
    // Steel areas and inertias of casing and core are read from the working set, not derived here,
    // so they must have been computed before this block is written.
    const double ac = w.CasingSteelArea, ak = w.CoreSteelArea;
    Write_Length_Of_Section(12);
    Write_Real_Value_Line("Outside Diameter of Casing", r.PileDiameter, Length_Unit());
    if (w.b_Cur_RebarInCircle) Write_Real_Value_Line("Concrete Cover Thickness Inside Casing", r.RebarCover, Length_Unit());
    Write_Real_Value_Line("Casing Wall Thickness", r.CasingThickness, Length_Unit());
    Write_Real_Value_Line("Moment of Inertia of Steel Casing", w.CasingInertia, w.c_InertiaUnit.Trimmed());
    Write_Real_Value_Line("Outside Diameter of Core", r.CoreDiameter, Length_Unit());
    Write_Real_Value_Line("Core Wall Thickness", r.CoreThickness, Length_Unit());
    Write_Real_Value_Line("Moment of Inertia of Steel Core", w.CoreInertia, w.c_InertiaUnit.Trimmed());
    Write_Stress_Line("Yield Stress of Casing", w.Cur_CasingFy);
    Write_Stress_Line("Elastic Modulus of Casing", w.Cur_CasingE);
    Write_Stress_Line("Yield Stress of Core", w.Cur_CoreFy);
    Write_Stress_Line("Elastic Modulus of Core", w.Cur_CoreE);
    Write_Number_Of_Bars();
    // A shaft of this type may have no bars. The guard drops the bar lines and also keeps the
    // spacing calculation from reading bars that do not exist; the area lines below still work, as
    // the bar area is then 0.
    if (w.NumBars >= 1) {
        Write_Real_Value_Line("Area of Single Reinforcing Bar", w.Cur_CircleBarArea, Area_Unit());
        Write_Real_Value_Line("Area of All Reinforcing Bars", as, Area_Unit());
        if (w.b_Cur_RebarInCircle) Write_Cage_Spacing_Lines();
        Write_Cage_Offset_Line();
        Write_Stress_Line("Yield Stress of Reinforcing Bars", w.Cur_SteelStrength);
        Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", w.Cur_SteelE);
    }
    // A filled core loses only its steel wall, while a void core loses its whole outer circle.
    // That circle already contains the wall, so ak must not be subtracted again. With a 48 in
    // casing of 0.5 in wall, a 24 in core of 0.5 in wall and no bars, the concrete is about 1698
    // in2 filled and 1283 in2 void.
    const double concrete = w.b_Cur_FillCoreWithConcrete ? gross - as - ac - ak
                                                         : gross - as - fn_Circle_Area(r.CoreDiameter) - ac;
    Write_Real_Value_Line("Gross Area of Pile", gross, Area_Unit());
    Write_Real_Value_Line("Area of Concrete", concrete, Area_Unit());
    Write_Real_Value_Line("Cross-sectional Area of Steel Casing", ac, Area_Unit());
    Write_Real_Value_Line("Cross-sectional Area of Steel Core", ak, Area_Unit());
    Write_Real_Value_Line("Area of All Steel (Casing, Core, and Bars)", as + ac + ak, Area_Unit());
    Write_Percent_Line("Area Ratio of All Steel to Gross Area", k_PercentPerFraction * (as + ac + ak) / gross);
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line(w.b_Cur_FillCoreWithConcrete ? "Note that the core is assumed to be filled with concrete."
                                          : "Note that the core is assumed to be void of concrete.");
}

// Code 4: pipe dimensions and steel, area, inertia, stiffness, Z and the plastic moment Fy Z.
void Write_Steel_Pipe_Block() {
    const Section_Work_Data& w = Section_Work;
    const double d = w.Cur_SectionDepth, t = w.Cur_CasingThickness;
    const double di = d - 2.0 * t;
    const double inertia = fn_Circle_Inertia(d) - fn_Circle_Inertia(di);
    // Plastic modulus of a ring, as the difference of two solid circles of d^3 / 6 each. For d =
    // 12 and t = 0.5, di is 11 and z = (1728 - 1331) / 6 = 66.17.
    const double z = (std::pow(d, 3) - std::pow(di, 3)) / 6.0;
    // Pipe stresses print in the unit they are held in, without the change to psi that
    // Write_Stress_Line makes. The printed Fy, E, Z and their products thus stay consistent
    // without conversion factors.
    const std::string stress = w.c_StressUnit.Trimmed();
    Write_Length_Of_Section(12);
    Write_Real_Value_Line("Outer Diameter of Pipe", d, Length_Unit());
    Write_Real_Value_Line("Pipe Wall Thickness", t, Length_Unit());
    Write_Real_Value_Line("Yield Stress of Pipe", w.Cur_CasingFy, stress);
    Write_Real_Value_Line("Elastic Modulus", w.Cur_CasingE, stress);
    Write_Real_Value_Line("Cross-sectional Area", fn_Circle_Area(d) - fn_Circle_Area(di), Area_Unit());
    Write_Real_Value_Line("Moment of Inertia", inertia, w.c_InertiaUnit.Trimmed());
    Write_Real_Value_Line("Elastic Bending Stiffness", w.Cur_CasingE * inertia, Unit_Labels.c_UnitSection.Trimmed());
    Start_Value_Line("Plastic Modulus, Z");
    Write_Real(z, 12);
    Out_Line(Channel::Report, Length_Unit() + "^3");
    Start_Value_Line("Plastic Moment Capacity = Fy Z");
    // Full plastic moment with no reduction for axial thrust: Fy = 50 ksi and Z = 66.17 in3 give
    // about 3308 in-kips.
    Write_Real(w.Cur_CasingFy * z, 12);
    Out_Line(Channel::Report, Unit_Labels.c_UnitMomentLong.Trimmed());
}

// Codes 5 to 10: length, width or diameter, chamfer and void.
void Write_Prestressed_Dimensions(int code) {
    const Section_Record& r = Record();
    // PileDiameter also holds the width across a square or octagonal pile, so the one field serves
    // all six shapes.
    const double d = r.PileDiameter;
    // The field width is chosen by comparing code numbers, 12 columns up to the hollow round pile
    // and 10 beyond it, so renumbering the codes would shift this line.
    Write_Length_Of_Section(code <= k_SectionPrestressedRoundVoid ? 12 : 10);
    switch (code) {
    case k_SectionPrestressedRound:
        Write_Real_Value_Line("Diameter", d, Unit_Labels.c_UnitLength.Trimmed());
        break;
    case k_SectionPrestressedRoundVoid:
        Write_Dimension_Line("Outside Diameter", d);
        Write_Dimension_Line("Inside Diameter ", r.VoidDiameter);
        Out_Blank_Lines(Channel::Report, 1);
        break;
    case k_SectionPrestressedSquare:
        Write_Dimension_Line("Pile Width    ", d);
        Write_Dimension_Line("Corner Chamfer", r.CornerChamfer);
        Out_Blank_Lines(Channel::Report, 1);
        break;
    case k_SectionPrestressedSquareVoid:
        Write_Dimension_Line("Pile Width", d);
        Write_Dimension_Line("Corner Chamfer", r.CornerChamfer);
        Out_Blank_Lines(Channel::Report, 1);
        Write_Dimension_Line("Inside Void Diameter", r.VoidDiameter);
        break;
    case k_SectionPrestressedOctagon: Write_Dimension_Line("Pile Width", d); break;
    case k_SectionPrestressedOctagonVoid:
        Write_Dimension_Line("Pile Width", d);
        Write_Dimension_Line("Inside Void Diameter", r.VoidDiameter);
        break;
    default: break;
    }
}

// The dash count is stored by hand beside its text and equals the text's length, 55 for the
// rectangular pile for example. Change both together or the rule no longer matches the heading.
struct Block_Heading {
    const char* text;
    int dashes;
};

// Heading of the block of section type code and the length of its rule.
Block_Heading Heading_Of(int code) {
    switch (code) {
    case k_SectionRectangular: return {"Dimensions and Properties of Rectangular Concrete Pile:", 55};
    case k_SectionDrilledShaft: return {"Dimensions and Properties of Drilled Shaft (Bored Pile):", 56};
    case k_SectionCasedShaft: return {"Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:", 78};
    // The only heading that depends on more than the code: the fill flag read here also selects
    // the concrete area and the closing note of the block.
    case k_SectionCasedShaftWithCore:
        return Section_Work.b_Cur_FillCoreWithConcrete
                   ? Block_Heading{"Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:", 84}
                   : Block_Heading{"Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:", 84};
    case k_SectionSteelPipe: return {"Dimensions and Properties of Steel Pipe Pile:", 45};
    case k_SectionPrestressedRound: return {"Dimensions and Properties of Circular Prestressed Pile:", 55};
    case k_SectionPrestressedRoundVoid: return {"Dimensions and Properties of Hollow Core Circular Prestressed Pile:", 67};
    case k_SectionPrestressedSquare: return {"Dimensions of Square Prestressed Pile Section:", 46};
    case k_SectionPrestressedSquareVoid: return {"Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:", 78};
    case k_SectionPrestressedOctagon: return {"Dimensions and Properties of Octagonal Prestressed Pile:", 56};
    // Catches the hollow octagon together with any code not listed above.
    default: return {"Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:", 81};
    }
}

}  // namespace

// Writes the heading, then hands over to one block writer, which reads the current record and
// Section_Work without changing either. The section must therefore be selected and its working set
// filled before the call.
void Write_Section_Property_Block(int type_code) {
    const Block_Heading heading = Heading_Of(type_code);
    Write_Dashed_Heading(heading.text, heading.dashes);
    switch (type_code) {
    case k_SectionRectangular: Write_Rectangular_Pile_Block(); break;
    case k_SectionDrilledShaft: Write_Drilled_Shaft_Block(); break;
    case k_SectionCasedShaft: Write_Cased_Shaft_Block(); break;
    case k_SectionCasedShaftWithCore: Write_Cased_Cored_Shaft_Block(); break;
    case k_SectionSteelPipe: Write_Steel_Pipe_Block(); break;
    // The prestressed codes share one writer that switches on the code again. A code unknown there
    // gets only the length line.
    default: Write_Prestressed_Dimensions(type_code); break;
    }
}

void Write_Reinforcing_Bar_Details() {
    const Section_Work_Data& w = Section_Work;
    const Section_Record& r = Record();
    Rpt_Line("Reinforcing Bar Details:");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
    std::string units = "  Number           Index";
    // Each unit starts at a fixed column under its heading, in the order diameter, area, X, Y. The
    // row loop below must list its values in the same order.
    for (const auto& [column, unit] : {std::pair{38, Length_Unit()}, std::pair{53, Area_Unit()},
                                       std::pair{73, Length_Unit()}, std::pair{89, Length_Unit()}}) {
        Tab_To(units, column);
        units += unit;
    }
    Rpt_Line(units);
    Rpt_Line("----------     ------------     ------------     ------------     ------------     ------------");
    for (int i = 1; i <= w.NumBars; ++i) {
        // The number and size code with the five blanks fill 27 columns and each value adds 5 +
        // 12, so a row ends at column 95 like the dashed rule. A changed width has to be changed
        // in the rule as well.
        std::string row = Fmt_I(i, 5) + Fmt_I(r.i_BarSizeCode(i), 17) + Fmt_X(5);
        // Values come from the record, while the number of rows comes from the working set.
        for (double x : {r.BarDiameter(i), r.BarArea(i), r.BarX(i), r.BarY(i)}) row += Fmt_X(5) + Report_Fixed(x, 12, 6);
        Rpt_Line(row);
    }
}

// Centre distance of bars 1 and 2 (one bar per bundle), 3 and 2 (two) or 4 and 2 (three),
// less the bar diameter.
double Edge_To_Edge_Bar_Spacing() {
    const Section_Work_Data& w = Section_Work;
    const int per_bundle = Record().n_BarsPerBundle;
    // Picks a bar from the bundle next to that of bar 2, given bars numbered bundle by bundle: in
    // pairs, 1 and 2 form the first bundle and 3 opens the second. Any count other than 2 or 3 is
    // treated as single bars.
    const int other = per_bundle == 2 ? 3 : per_bundle == 3 ? 4 : 1;
    // Centres 7 in apart with 1 in bars leave 6 in. Bars 1 and 2, and 3 or 4 for bundles, must
    // already have coordinates.
    return std::hypot(w.Cur_BarX(other) - w.Cur_BarX(2), w.Cur_BarY(other) - w.Cur_BarY(2)) - Record().CircleBarDiameter;
}

}  // namespace quarn
