// Prestress of a prestressed pile: the effective force Pe = (1 - loss) P compresses the
// concrete by Pe / (Ac Ec) and stretches the strands by Pe / (As Es).

#include "section/prestress_strains.h"

#include <string>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "engine/text_format.h"
#include "engine/unit_labels.h"
#include "section/section_report_lines.h"
#include "section/section_work.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_NominalAxialFactor = 0.85;     // Pn = (0.85 f'c - 0.60 f_pc) Ag
constexpr double k_NominalPrestressFactor = 0.60;
constexpr double k_ServiceAxialFactor = 0.33;     // N = (0.33 f'c - 0.27 f_pc) Ag
constexpr double k_ServicePrestressFactor = 0.27;
constexpr int k_NoteWidth = 77;

// Shape codes of the prestressed sections
constexpr int k_ShapeCircular = 6;
constexpr int k_ShapeCircularHollow = 7;
constexpr int k_ShapeSquareOrOctagon = 8;
constexpr int k_ShapeSquareOrOctagonHollow = 9;

// PCI estimate Mn = k D As fpu: the factor k and its equation label, by section.
struct Moment_Estimate {
    // k multiplies D As fpu, and label is the text printed beside the result, so both must come
    // from the same case.
    double k;
    const char* label;
};

// k and its label by shape code, squares told from octagons by the section type.
Moment_Estimate PCI_Moment_Estimate() {
    // The shape code joins squares and octagons, so the type is looked up in the record of the
    // current section, which i_Section must identify.
    const int type = Pile_Sections.SectionRecord(Run_State.i_Section).i_PileSectionType;
    switch (Section_Work.i_SectionShape) {
    case k_ShapeCircular: return {0.32, "Mn = 0.32 D As fpu "};
    case k_ShapeCircularHollow: return {0.34, "Mn = 0.34 D As fpu"};
    case k_ShapeSquareOrOctagon:
        // A solid octagon gets the same factor as a solid circle, 0.32, while a square gets 0.37.
        return type == k_SectionPrestressedSquare ? Moment_Estimate{0.37, "Mn = 0.37 D As fpu"} : Moment_Estimate{0.32, "Mn = 0.32 D As fpu"};
    case k_ShapeSquareOrOctagonHollow:
        return type == k_SectionPrestressedSquareVoid ? Moment_Estimate{0.38, "Mn = 0.38 D As fpu"}
                                          : Moment_Estimate{0.34, "Mn = 0.34 D As fpu"};
    // For any other shape the factor 0 makes the estimated moment 0, and the report line has no
    // equation.
    default: return {0.0, ""};
    }
}

// k_Run_PrestressConcreteArea (concrete) or k_Run_PrestressSteelArea (steel): a slice area
// total not above 0.
void Report_Area_Error(int number, const char* what, double value) {
    // The message is written before Stop_Run is called. The caller returns straight afterwards, so
    // the area is not used as a divisor.
    Rpt_Line("**** Runtime Error No. " + Fmt_I0(number) + " ****");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("An error occurred in the computation of stresses due to prestressing.");
    Rpt_Line(std::string("The computed area of ") + what + " in the section is less than 0.0.");
    Rpt_Line("The computed value is " + Fmt_F0(value, 5));
    Stop_Run(Error_Kind::Runtime, number);
}

// The values of the prestress block, in section units.
struct Prestress_Values {
    // For US sections p and pe are in pounds, while the stress fpc is in ksi and the moment mn in
    // inch-kips. ac and as are sums over the slices and ag is their total.
    double p, pe, ac, as, fpc, ag, mn;
    Moment_Estimate estimate;
};

// "Computation of Loss of Prestress:" and the PCI capacity estimates with their notes.
void Write_Prestress_Report(const Prestress_Values& v) {
    // Values come from both v and Section_Work, so the strains and capacities must be stored there
    // before this is called.
    const Section_Work_Data& w = Section_Work;
    const bool us = Section_In_US_Units();
    const std::string force = " " + w.c_ForceUnit.Str();
    const std::string force_trimmed = " " + w.c_ForceUnit.Trimmed();
    const std::string stress = " " + w.c_StressUnit.Trimmed();
    const std::string area = " sq." + w.c_LengthUnit.Trimmed();
    // Square metres need more decimals: one square inch is about 0.000645 sq. m and would print as
    // 0.001 with three.
    const int area_decimals = us ? 3 : 6;
    // Only the two prestressing forces are scaled, for example 250000 lb to 250.000 kips. The
    // capacities are products of ksi and square inches and are in kips already.
    const double to_force = us ? 1.0 / k_PoundsPerKip : 1.0;
    Write_Dashed_Heading("Computation of Loss of Prestress:", 33);
    Write_Fixed_Value_Line("Initial Prestressing Force", v.p * to_force, 12, 3, force);
    Write_Fixed_Value_Line("Fraction of Loss of Prestress", w.Cur_PrestressLossFraction, 12, 3, "");
    Write_Fixed_Value_Line("Effective Prestressing Force After Losses", v.pe * to_force, 12, 3, force);
    Write_Fixed_Value_Line("Area of Concrete, Ac      ", v.ac, 12, area_decimals, area);
    Write_Fixed_Value_Line("Area of Steel, As         ", v.as, 12, area_decimals, area);
    Write_Fixed_Value_Line("Stress in Concrete After Losses, f_pc", v.fpc, 12, 3, stress);
    // The strain is negative in tension, so this stress prints with a minus sign.
    Write_Fixed_Value_Line("Stress in Steel After Losses", w.Eps_SteelInitial * w.Cur_SteelE, 12, 3, stress);
    Write_Fixed_Value_Line("Compressive Strain in Concrete After Losses", w.PrestressStrainConcrete, 12, 7, "");
    Write_Fixed_Value_Line("Tensile Strain in Steel After Losses", w.Eps_SteelInitial, 12, 7, "");
    Write_Fixed_Value_Line("Axial Tension Load for Cracking of Concrete", w.Cur_CrackingTension, 12, 3, force_trimmed);
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Rpt_Line(std::string(61, '-'));
    Out_Blank_Lines(Channel::Report, 1);
    Write_Fixed_Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", w.Cur_AxialCapacity, 12, 3, force);
    // This capacity is worked out only for the report; unlike the nominal one it is not stored in
    // Section_Work.
    Write_Fixed_Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
                           v.ag * (k_ServiceAxialFactor * w.Cur_Fc - k_ServicePrestressFactor * v.fpc), 12, 3, force);
    Write_Fixed_Value_Line("Axial Capacity in Tension, Nt = As fpu", w.Cur_AxialTensileCapacity, 12, 3, force);
    Write_Fixed_Value_Line("Nom. Moment Capacity, " + Trim(v.estimate.label), v.mn, 12, 3,
                           " " + Unit_Labels.c_UnitMomentLong.Trimmed());
    Out_Blank_Lines(Channel::Report, 1);
    for (const char* note : {"Note:  The estimate of nominal moment capacity is based on equations that",
                             "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value",
                             "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is",
                             "zero. When input values for these factors are different, the estimated value",
                             "of nominal moment capacity will differ from the capacity computed by Quarn"})
        Rpt_Line(Fmt_A(note, k_NoteWidth));
    Rpt_Line("and should be considered only as an approximate check.");
    Out_Blank_Lines(Channel::Report, 1);
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
    // The slice areas must be filled before this runs. Its results are used later: the concrete
    // strain is added to the extreme compressive strain in Compute_Section_Moment, and the two
    // axial capacities set the residual tolerance of Find_Neutral_Axis.
    Section_Work_Data& w = Section_Work;
    w.i_Curv = 1;
    // The empty braces set every field to 0, which the area sums below rely on.
    Prestress_Values v{};
    for (int i = 1; i <= w.n_Slices; ++i) {
        v.ac += w.ConcSliceArea(i);
        v.as += w.BarSliceArea(i);
    }
    w.PrestressSteelArea = v.as;
    // Both areas are divisors below, so a total of exactly 0 is rejected as well as a negative
    // one.
    if (v.ac <= 0.0) return Report_Area_Error(k_Run_PrestressConcreteArea, "concrete", v.ac);
    if (v.as <= 0.0) return Report_Area_Error(k_Run_PrestressSteelArea, "steel", v.as);
    w.SliceStrain.Fill(0.0);
    v.p = w.Cur_PrestressForce;
    // The loss is a fraction, not a percentage: 0.2 leaves 200000 lb of an initial 250000 lb.
    v.pe = (1.0 - w.Cur_PrestressLossFraction) * v.p;
    // The force is in pounds and the moduli in ksi, so the US stiffnesses are multiplied by 1000
    // to make the strains dimensionless.
    const double force_per_section_unit = Section_In_US_Units() ? k_PoundsPerKip : 1.0;  // force in lb
    const double ks = force_per_section_unit * v.as * w.Cur_SteelE;
    const double kc = force_per_section_unit * v.ac * w.Ec_Concrete;
    // The steel strain is negative, as tension, and the concrete strain positive. Example: Pe =
    // 200000 lb on 2 sq. in. of steel with E = 28000 ksi gives -200000 / 5.6e7 = -0.00357; on 200
    // sq. in. of concrete with Ec = 4000 ksi it gives 200000 / 8e8 = 0.00025, and so fpc = 1.0
    // ksi.
    w.Eps_SteelInitial = -v.pe / ks;
    w.PrestressStrainConcrete = v.pe / kc;
    v.fpc = w.PrestressStrainConcrete * w.Ec_Concrete;
    v.ag = v.ac + v.as;
    // With fpc = 1.0, a concrete strength of 6 ksi and ag = 202, this is (5.1 - 0.6) x 202 = 909
    // kips.
    w.Cur_AxialCapacity = (k_NominalAxialFactor * w.Cur_Fc - k_NominalPrestressFactor * v.fpc) * v.ag;
    // Stored as a negative number, following the sign of tension; Residual_Tolerance takes its
    // absolute value.
    w.Cur_AxialTensileCapacity = -(v.as * w.Cur_SteelStrength);
    // Concrete contributes at its cracking strain, and the steel at that same strain added to the
    // strain it already has from prestressing.
    w.Cur_CrackingTension = v.ac * w.Ec_Concrete * w.EpsCrack_Concrete +
                            (w.EpsCrack_Concrete + w.Eps_SteelInitial) * v.as * w.Cur_SteelE;
    v.estimate = PCI_Moment_Estimate();
    // For a solid square with D = 14, as = 2 and a steel strength of 270 ksi this is 0.37 x 14 x 2
    // x 270 = 2797.2 inch-kips.
    v.mn = v.estimate.k * w.D_Section * v.as * w.Cur_SteelStrength;
    // The flag suppresses only the report; a repeated call still recomputes and stores all the
    // values above.
    if (w.b_PrestressReportDone) return;
    Write_Prestress_Report(v);
    w.b_PrestressReportDone = true;
}

}  // namespace quarn
