// Axial capacities and strand details.

#include "section/axial_capacities.h"

#include <cmath>
#include <string>

#include "engine/codes.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "engine/unit_labels.h"
#include "section/material_constants.h"
#include "section/section_geometry.h"
#include "section/section_report_lines.h"
#include "section/section_work.h"

namespace quarn {

namespace {

constexpr double k_ConcreteBlockFactor = 0.85;     // 0.85 f'c over the net concrete area
// Turns f'c from kPa to psi under the square root only, because the ACI-style formulas below take
// that root in psi.
constexpr double k_PsiPerKpa = 0.145037738;
constexpr double k_RuptureUS = -0.0075;            // fr = -7.5 sqrt(f'c psi) psi, in ksi
// The 7.5 psi factor times 6.894757 kPa per psi gives 51.7107; the root it multiplies is still
// that of f'c in psi.
constexpr double k_RuptureSI = -51.71067969876;    // the same in kPa
constexpr double k_ModulusUS = 57.0;               // Ec = 57000 sqrt(f'c psi) psi, in ksi
constexpr double k_ModulusSI = 393001.165710576;   // the same in kPa
constexpr double k_PeakStrainFactor = 1.7;         // strain at peak = 1.7 f'c / Ec

// Strand types 0 to 5: the text after "Strand Type" and the stress-strain lines of the kind.
struct Strand_Type_Text {
    const char* type;
    // Null for the bar kinds. Only curve1 is tested before both lines are printed, so the two must
    // be set or null together.
    const char* curve1;
    const char* curve2;
};
// Indexed directly by i_StrandType, which must be 0 to 5. The same number is added to
// k_KindStrand250, so the rows must stay in the order of those section kinds.
constexpr Strand_Type_Text k_StrandTypes[6] = {
    {"=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {"=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {"=    PCI 300", "Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
    {"= Smooth 145 ksi bars", nullptr, nullptr},
    {"= Smooth 160 ksi bars", nullptr, nullptr},
    {"= Deformed bars (150-160 ksi)", nullptr, nullptr},
};

// A_s, the sum of the bar or strand areas, kept in Cur_BarAreaSum.
double Sum_Bar_Areas() {
    Section_Work_Data& w = Section_Work;
    // The sum lives in the shared working set, so it restarts from zero on every call; with no
    // bars it stays 0.
    w.Cur_BarAreaSum = 0.0;
    for (int i = 1; i <= w.NumBars; ++i) w.Cur_BarAreaSum += w.Cur_BarArea(i);
    return w.Cur_BarAreaSum;
}

// Steel areas of the casing (ring of D and D - 2t) and of the core ring, and the area inside
// the casing.
struct Composite_Areas {
    double inside_casing, casing, core;
};

// Casing ring, core ring and the circle inside the casing, from the working set.
Composite_Areas Areas_Of_Casing_And_Core() {
    const Section_Work_Data& w = Section_Work;
    const double d = w.Cur_SectionDepth, t = w.Cur_CasingThickness;
    // Despite its name, Cur_InnerDiameter(1) acts here as the outside diameter of the core ring,
    // whose wall is measured inward from it.
    const double dk = w.Cur_InnerDiameter(1), tk = w.Cur_CoreThickness;
    Composite_Areas a;
    a.inside_casing = fn_Circle_Area(d - 2.0 * t);
    // With D = 36 and t = 0.5 the circle inside is 35 across, 962.1 in area, and the casing ring
    // is 1017.9 - 962.1 = 55.8.
    a.casing = fn_Circle_Area(d) - a.inside_casing;
    a.core = fn_Circle_Area(dk) - fn_Circle_Area(dk - 2.0 * tk);
    return a;
}

// Label, "= ", the force as F12.3 and the 8-character force unit.
void Write_Force_Line(const char* label, double value) {
    Write_Fixed_Value_Line(label, value, 12, 3, " " + Section_Work.c_ForceUnit.Str());
}

// The strands into the working set's bar tables, listed with their sizes and positions.
void Write_Strand_Geometry() {
    Section_Work_Data& w = Section_Work;
    const Section_Record& r = Pile_Sections.SectionRecord(Run_State.i_Section);
    const std::string length = Unit_Labels.c_UnitLength.Trimmed();
    Write_Dashed_Heading("Prestressing Strand Geometry:", 29);
    Rpt_Line("Strand     Diameter       Area            X             Y");
    std::string units = "  No.";
    Tab_To(units, 12);
    units += length;
    Tab_To(units, 29);
    units += "sq. " + length;
    Tab_To(units, 43);
    units += length;
    Tab_To(units, 57);
    units += length;
    Rpt_Line(units);
    Rpt_Line("------    ---------    ----------    ----------    ----------");
    const int decimals = Section_In_US_Units() ? 3 : 6;
    // NumBars must already be set by the caller. The loop fills the bar tables as well as printing
    // them, and Sum_Bar_Areas later reads the areas stored here.
    for (int i = 1; i <= w.NumBars; ++i) {
        w.Cur_BarDiameter(i) = r.BarDiameter(i);
        w.Cur_BarX(i) = r.BarX(i);
        w.Cur_BarY(i) = r.BarY(i);
        // Autopositioned strands all share the record's single area; otherwise each strand brings
        // its own.
        w.Cur_BarArea(i) = r.b_AutopositionStrands ? r.StrandArea : r.BarArea(i);
        std::string row = Fmt_I(i, 4);
        // The order of the values must match the headings above: diameter, area, X, Y.
        for (double x : {w.Cur_BarDiameter(i), w.Cur_BarArea(i), w.Cur_BarX(i), w.Cur_BarY(i)})
            row += Report_Fixed(x, 14, decimals);
        Rpt_Line(row);
    }
}

}  // namespace

void Write_Prestressing_Strand_Details() {
    Section_Work_Data& w = Section_Work;
    const Section_Record& r = Pile_Sections.SectionRecord(Run_State.i_Section);
    const bool us = Section_In_US_Units();
    w.Cur_PrestressForce = r.PrestressForce;
    w.Cur_PrestressLossFraction = r.PrestressLossFraction;
    w.Cur_SteelCover = r.StrandCover;
    w.Cur_SteelE = r.RebarE;
    // The conversion takes the record's strength as psi in both unit systems: 270000 becomes 270
    // ksi, or about 1,861,584 kPa in SI.
    w.Cur_SteelStrength = us ? r.StrandFpu * k_KipsPerPound : r.StrandFpu * k_KpaPerKsi * k_KipsPerPound;
    // The axial routines compare this kind with k_KindReinforcingBars when the section is a round
    // pile.
    w.i_SectionKind = k_KindStrand250 + r.i_StrandType;
    const Strand_Type_Text& text = k_StrandTypes[r.i_StrandType];
    Write_Dashed_Heading("Prestressing Strand Details:", 28);
    std::string type_line = "Strand Type";
    Tab_To(type_line, k_ValueColumn);
    Rpt_Line(type_line + text.type);
    Write_Fixed_Value_Line("Yield Stress, fpu", w.Cur_SteelStrength, 10, 0, " " + w.c_StressUnit.Trimmed());
    if (text.curve1) {
        Rpt_Line(text.curve1);
        Rpt_Line(text.curve2);
    }
    Start_Value_Line("Number of Reinforcing Strands");
    Rpt_Line(Fmt_I(r.n_Strands, 10));
    // Must come before Write_Strand_Geometry, which loops up to this count.
    w.NumBars = r.n_Strands;
    Write_Fixed_Value_Line("Cross-sectional Area of Single Strand", r.StrandArea, 10, us ? 3 : 7,
                           " " + w.c_AreaUnit.Trimmed());
    Write_Fixed_Value_Line("Concrete Cover Thickness Over Strands", r.StrandCover, 10, us ? 3 : 5,
                           " " + w.c_LengthUnit.Trimmed());
    Write_Strand_Geometry();
}

void Compute_Axial_Structural_Capacity() {
    Section_Work_Data& w = Section_Work;
    const double fc = w.Cur_Fc, fy = w.Cur_SteelStrength;
    // Summed before the section type is examined, so Cur_BarAreaSum is refreshed even when the
    // function returns without a capacity.
    const double as = Sum_Bar_Areas();
    const double d = w.Cur_SectionDepth;
    const Composite_Areas a = Areas_Of_Casing_And_Core();
    const char* label = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
    // Compute_Axial_Tensile_Capacities writes no heading of its own, so its lines read as part of
    // this block when it runs next.
    Write_Dashed_Heading("Axial Structural Capacities:", 28);
    switch (w.i_SectionType) {
    // The bars displace concrete, so their area is taken out before the 0.85 factor. A 14 in
    // square with f'c = 6, fy = 60 and As = 4 gives 5.1 x 192 + 240 = 1219.2 kips.
    case k_SquarePile: w.Cur_AxialCapacity = k_ConcreteBlockFactor * fc * (d * w.Cur_SectionWidth - as) + fy * as; break;
    case k_DrilledShaftOrRoundPile:
        // For another kind, such as strands, nothing is assigned or printed and Cur_AxialCapacity
        // keeps its earlier value.
        if (w.i_SectionKind != k_KindReinforcingBars) return;
        w.Cur_AxialCapacity = k_ConcreteBlockFactor * fc * (fn_Circle_Area(d) - as) + fy * as;
        break;
    case k_DrilledShaftWithPermanentCasing:
        w.Cur_AxialCapacity = w.Cur_CasingFy * a.casing + k_ConcreteBlockFactor * fc * (a.inside_casing - as) + fy * as;
        break;
    case k_DrilledShaftWithCasingAndCore: {
        // A filled core displaces concrete only by its steel ring; an unfilled one removes its
        // whole outer circle. For a core of 20 with a 0.5 wall that is 30.6 against 314.2.
        const double core_hole = w.b_Cur_FillCoreWithConcrete ? a.core : fn_Circle_Area(w.Cur_InnerDiameter(1));
        w.Cur_AxialCapacity = w.Cur_CasingFy * a.casing + w.Cur_CoreFy * a.core + fy * as +
                              k_ConcreteBlockFactor * fc * (a.inside_casing - core_hole - as);
        break;
    }
    case k_SteelPipePile:
        w.Cur_AxialCapacity = w.Cur_CasingFy * a.casing;
        label = "Nom. Axial Structural Capacity = Fy As";
        break;
    default: return;
    }
    Write_Force_Line(label, w.Cur_AxialCapacity);
}

void Compute_Axial_Tensile_Capacities() {
    Section_Work_Data& w = Section_Work;
    const bool us = Section_In_US_Units();
    const double fc = w.Cur_Fc, fy = w.Cur_SteelStrength, es = w.Cur_SteelE;
    // The test also keeps f'c = 0 out of the divisions below; the concrete fields then keep their
    // earlier values, which the pipe case does not use.
    if (fc > 0.0) {  // the steel pipe has no concrete
        // With f'c = 4 ksi the root is 63.25, which gives Fr = -0.474 ksi, Ec = 3605 ksi and a
        // peak strain of 0.00189.
        const double r = us ? std::sqrt(k_PsiPerKsi * fc) : std::sqrt(k_PsiPerKpa * fc);
        w.Fr_Concrete = (us ? k_RuptureUS : k_RuptureSI) * r;
        w.Ec_Concrete = (us ? k_ModulusUS : k_ModulusSI) * r;
        w.Eps0_Concrete = k_PeakStrainFactor * fc / w.Ec_Concrete;
        // Solves the tension parabola Fr = -f'c (2x - x^2) for its smaller root, x = 1 - sqrt(1 +
        // Fr / f'c), then scales by the peak strain. For f'c = 4 ksi, x = 0.0612 and the cracking
        // strain is -0.000115. Fr must be negative and no larger in size than f'c.
        w.EpsCrack_Concrete = -(1.0 - std::sqrt(w.Fr_Concrete / fc + 1.0)) * w.Eps0_Concrete;
    }
    const double as = Sum_Bar_Areas();
    const double d = w.Cur_SectionDepth;
    const double ec = w.Ec_Concrete, eps_crack = w.EpsCrack_Concrete;
    const Composite_Areas a = Areas_Of_Casing_And_Core();
    // The square pile assigns its own value below. Clearing the others leaves 0 for the steel pipe
    // and for round piles that return early, not the tension of an earlier section.
    if (w.i_SectionType != k_SquarePile) w.Cur_CrackingTension = 0.0;
    bool cracking_line = true;
    switch (w.i_SectionType) {
    case k_SquarePile:
        // Steel and uncracked concrete share the cracking strain, so each adds its modulus times
        // area. That strain is negative, which makes the force negative as tension is here.
        w.Cur_CrackingTension = (es * as + ec * (d * w.Cur_SectionWidth - as)) * eps_crack;
        // The nominal tensile capacity counts steel alone, at yield; the concrete is taken as
        // carrying nothing.
        w.Cur_AxialTensileCapacity = -fy * as;
        break;
    case k_DrilledShaftOrRoundPile:
        if (w.i_SectionKind != k_KindReinforcingBars) return;
        w.Cur_CrackingTension = (es * as + ec * (fn_Circle_Area(d) - as)) * eps_crack;
        w.Cur_AxialTensileCapacity = -fy * as;
        break;
    case k_DrilledShaftWithPermanentCasing:
        w.Cur_CrackingTension = (w.Cur_CasingE * a.casing + es * as + ec * (fn_Circle_Area(d) - a.casing - as)) * eps_crack;
        w.Cur_AxialTensileCapacity = -(w.Cur_CasingFy * a.casing + fy * as);
        w.CasingSteelArea = a.casing;
        break;
    case k_DrilledShaftWithCasingAndCore: {
        const double dk_inner = w.Cur_InnerDiameter(1) - 2.0 * w.Cur_CoreThickness;
        // An unfilled core loses the void inside its ring here; the ring's steel comes off in the
        // next step either way. With D = 36, a core of 20 and both walls 0.5, the concrete before
        // bars is 931.5 filled or 648.0 unfilled, the latter matching the net area of the
        // compressive case.
        const double gross = w.b_Cur_FillCoreWithConcrete ? fn_Circle_Area(d) : fn_Circle_Area(d) - fn_Circle_Area(dk_inner);
        const double conc = gross - a.casing - a.core - as;
        w.Cur_CrackingTension = (w.Cur_CasingE * a.casing + w.Cur_CoreE * a.core + es * as + ec * conc) * eps_crack;
        w.Cur_AxialTensileCapacity = -(w.Cur_CasingFy * a.casing + w.Cur_CoreFy * a.core + fy * as);
        w.CasingSteelArea = a.casing;
        w.CoreSteelArea = a.core;
        break;
    }
    case k_SteelPipePile:
        w.Cur_AxialTensileCapacity = -w.Cur_CasingFy * a.casing;
        // With no concrete there is no cracking load to report, so only the capacity line is
        // written.
        cracking_line = false;
        break;
    default: return;
    }
    if (cracking_line) Write_Force_Line("Tensile Load for Cracking of Concrete", w.Cur_CrackingTension);
    Write_Force_Line("Nominal Axial Tensile Capacity", w.Cur_AxialTensileCapacity);
    Out_Blank_Lines(Channel::Report, 1);
}

}  // namespace quarn
