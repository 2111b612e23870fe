// Report tables of the moment-curvature analysis.

#include "section/moment_curvature_reports.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/codes.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "engine/unit_labels.h"
#include "section/neutral_axis.h"
#include "section/section_report_lines.h"
#include "section/section_slicing.h"
#include "section/section_work.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_ZeroCoordinate = 9.9999e-06;  // bar coordinates up to this print as 0
// Code 9 is not a number column: Write_Header_Row and Write_MC_Point_Rows print its text directly,
// with neither width nor gap. It therefore stands last in every layout, so that nothing after it
// can lose its alignment.
constexpr int k_RunMessageColumn = 9;
// A wide value column takes 13 + 1 = 14 characters, so eight of them put the run messages after
// character 112. A narrow one takes 16 + 3 = 19, and its four value columns end at 76.
constexpr int k_WideWidth = 13, k_WideGap = 1;
constexpr int k_NarrowWidth = 16, k_NarrowGap = 3;
// The factor loop of Write_Capacity_Table runs over exactly three entries and tests for the last
// one by index, so a change in length must be made there too.
constexpr double k_ResistanceFactors[3] = {0.65, 0.70, 0.75};

// Heads of the value columns 1 to 12 (column 9 holds the run messages): rows 1 and 2 and the
// US and SI unit rows.
struct Column_Head {
    // Texts of value columns are ten characters long, blanks included, because Write_Header_Row
    // hands them to Write_Centered_Text10. The run-message entry has three characters and is
    // written as it stands.
    const char* row1;
    const char* row2;
    const char* us;
    const char* si;
};
// Entry n - 1 belongs to column code n, so the order here must follow the cases of Column_Value.
// Swapping two entries would put a heading over another column's numbers without any error.
constexpr Column_Head k_ColumnHeads[12] = {
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
};

bool Pipe() { return Section_Work.i_SectionType == k_SteelPipePile; }

// Value of column code for point i of curve k.
double Column_Value(int code, int i, int k) {
    const Section_Work_Data& w = Section_Work;
    switch (code) {
    case 1: return w.Cur_MPhi_Curvature(i, k);
    case 2: return w.Cur_MPhi_Moment(i, k);
    case 3: return w.Cur_MPhi_EI(i, k);
    case 4: return w.Cur_MPhi_NADepth(i, k);
    case 5: return w.Cur_MPhi_StrainComp(i, k);
    case 6: return w.Cur_MPhi_StrainTens(i, k);
    case 7: return w.Cur_MPhi_MaxConcStress(i, k);
    case 8: return w.Cur_MPhi_MaxBarStress(i, k);
    case 11: return w.Cur_MPhi_MaxCoreStress(i, k);
    // Codes 10 and 12 read the same table and differ only in their heading, "Max Casing" or "Max
    // Total".
    default: return w.Cur_MPhi_MaxCasingStress(i, k);  // 10 casing, 12 the pipe wall
    }
}

// Column codes in print order, the value width and the gap after each value column.
void Set_Layout(std::initializer_list<int> codes, int width, int gap) {
    // Only as many entries as the list holds are written, starting at 1. Later positions keep
    // their old codes, so Write_MC_Table_Heading clears the array before it chooses a layout. The
    // printing loops look at k_MCColumns positions, and a longer list would lose its tail.
    Section_Work_Data& w = Section_Work;
    int position = 0;
    for (int code : codes) w.MC_Column_Codes(++position) = code;
    w.MC_Column_Width = width;
    w.MC_Column_Gap = gap;
}

// Column codes of the wide table by section; none when the section matches no layout.
void Set_Wide_Layout() {
    const Section_Work_Data& w = Section_Work;
    const bool bars = w.i_SectionKind == k_KindReinforcingBars;
    // This relies on the numbering of the section kinds: every kind from k_FirstPrestressedKind
    // upward counts as prestressed.
    const bool prestressed = w.i_SectionKind >= k_FirstPrestressedKind;
    const int type = w.i_SectionType;
    // The three excluded types must not be caught here, because a prestressed section of the
    // casing-and-core or steel-pipe type gets its own layout further down, where the kind is not
    // tested.
    if ((bars && (type == k_SquarePile || type == k_DrilledShaftOrRoundPile)) ||
        (prestressed && type != k_DrilledShaftWithPermanentCasing && type != k_DrilledShaftWithCasingAndCore &&
         type != k_SteelPipePile))
        Set_Layout({1, 2, 3, 4, 5, 6, 7, 8, 9}, k_WideWidth, k_WideGap);
    else if (bars && type == k_DrilledShaftWithPermanentCasing)
        Set_Layout({1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, k_WideWidth, k_WideGap);
    else if (type == k_DrilledShaftWithCasingAndCore)
        Set_Layout({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, k_WideWidth, k_WideGap);
    else if (type == k_SteelPipePile)
        Set_Layout({1, 2, 3, 4, 12, 9}, k_WideWidth, k_WideGap);
}

// One header row: the text of each column centred in its width, or the run-message text.
void Write_Header_Row(int row) {
    // Rows 1 and 2 are the heading lines, 3 the units and 4 the dashes. The columns come from
    // MC_Column_Codes, so a layout must be set first, and the widths are the ones
    // Write_MC_Point_Rows uses, which keeps headings above their numbers.
    const Section_Work_Data& w = Section_Work;
    for (int p = 1; p <= k_MCColumns; ++p) {
        const int code = w.MC_Column_Codes(p);
        // Code 0 marks an unused position and takes up no room in the line.
        if (code == 0) continue;
        const Column_Head& head = k_ColumnHeads[code - 1];
        // Row 4 also ends up with a unit text here, but it is not used: the dash branches below
        // replace it.
        const char* text = row == 1 ? head.row1 : row == 2 ? head.row2 : Run_In_US_Units() ? head.us : head.si;
        if (code == k_RunMessageColumn) {
            Out(Channel::Report, row == 4 ? "---" : text);
        } else if (row == 4) {
            // The dashes fill the whole value width and the gap stays blank, for example 13 dashes
            // and one blank in the wide table.
            Out(Channel::Report, std::string(static_cast<std::size_t>(w.MC_Column_Width), '-') + Fmt_X(w.MC_Column_Gap));
        } else {
            Write_Centered_Text10(text, w.MC_Column_Width);
            Write_Blanks(w.MC_Column_Gap);
        }
    }
    Write_Blank_Line();
}

// Nominal capacities per thrust, the notes on strength reduction and the factored table.
void Write_Capacity_Table() {
    // Two tables are printed from results that must already be in Section_Work for each thrust:
    // the nominal capacities with their strains, then the same capacities times each resistance
    // factor. Thrust numbers are the curve indices, so a load can be followed from one table to
    // the other.
    const Section_Work_Data& w = Section_Work;
    Rpt_Line("Moment values interpolated at maximum compressive strain = 0.003");
    Rpt_Line("or maximum developed moment if pile fails at smaller strains.");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    std::string units = "  No.";
    // The unit names differ in length between unit systems, so the line is padded to fixed columns
    // instead of being one fixed text.
    Tab_To(units, 20);
    units += w.c_ForceUnit.Trimmed();
    Tab_To(units, 41);
    units += Unit_Labels.c_UnitMomentLong.Trimmed();
    Tab_To(units, 62);
    Rpt_Line(units + "Strain");
    Rpt_Line(" ----         ----------------     ------------------     ------------");
    for (int t = 1; t <= w.n_CurveThrusts; ++t) {
        Rpt_Line(Fmt_I(t, 4) + Report_Fixed(w.P_CurveThrust(t), 22, 3) + Report_Fixed(w.Cur_NomMomentCap(t), 22, 3) +
                 Report_Fixed(w.Cur_StrainAtNomCap(t), 21, 8));
    }
    Out_Blank_Lines(Channel::Report, 1);
    for (const char* line : {"Note that the values of moment capacity in the table above are not ",
                             "factored by a strength reduction factor (phi-factor).", "",
                             "In ACI 318, the value of the strength reduction factor depends on whether ",
                             "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
                             "The above values should be multiplied by the appropriate strength reduction ",
                             "factor to compute ultimate moment capacity according to ACI 318, Section ",
                             "9.3.2.2 or the value required by the design standard being followed.", "",
                             "The following table presents factored moment capacities and corresponding ",
                             "bending stiffnesses computed for common resistance factor values used for ",
                             "reinforced concrete sections.", ""})
        Rpt_Line(line);
    Rpt_Line("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
    Rpt_Line("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
    Rpt_Line(Run_In_US_Units() ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                  : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
    Rpt_Line("-----  ------------  ------------  ------------  ------------  ------------");
    // The factor is the outer loop, so rows are grouped by factor: with two thrusts the order is
    // loads 1 and 2 at 0.65, then 1 and 2 at 0.70, then 1 and 2 at 0.75.
    for (int f = 0; f < 3; ++f) {
        const double phi_r = k_ResistanceFactors[f];
        for (int t = 1; t <= w.n_CurveThrusts; ++t) {
            const double mu = w.Cur_NomMomentCap(t) * phi_r;
            double ei = 0.0;
            // The curve is read backwards, with moment as abscissa and stiffness as ordinate. This
            // works because Compute_Section_Moment never lets the moment column fall for sections
            // other than pipes. Example: a nominal 1000 at 0.65 gives mu = 650; between points
            // (600, 5.0e6) and (700, 4.0e6) the stiffness is 5.0e6 - 50 x 1.0e6 / 100 = 4.5e6.
            Interp_Section_Curve(t, mu, ei, w.Cur_MPhi_Moment, w.Cur_MPhi_EI, w.n_CurvePoints(t));
            std::string line = Fmt_I(t, 4);
            Tab_To(line, 11);
            Out(Channel::Report, line + Report_Fixed(phi_r, 5, 2) + Fmt_X(6));
            Write_Real(w.Cur_NomMomentCap(t), 12);
            Write_Blanks(2);
            // The thrust is reduced by the same factor as the moment, so a thrust of 200 is listed
            // as 130 in the 0.65 group.
            Write_Real(w.P_CurveThrust(t) * phi_r, 12);
            Write_Blanks(2);
            Write_Real(mu, 12);
            Write_Blanks(2);
            Write_Real(ei, 12);
            Write_Blank_Line();
        }
        // A spacer line separates the factor groups; the last group has none, since the blank
        // lines after the loop follow it.
        if (f < 2) Rpt_Line(" ");
    }
    Out_Blank_Lines(Channel::Report, 2);
}

// Nominal capacities of a steel pipe per thrust, with the notes on LRFD factors.
void Write_Pipe_Capacity_Table() {
    // Unlike the table for concrete sections, this one lists neither a strain at capacity nor
    // factored values; the notes leave the factor to the design code.
    const Section_Work_Data& w = Section_Work;
    Rpt_Line("                                            Nominal    ");
    Rpt_Line("Load               Axial                    Moment     ");
    Rpt_Line(" No.              Thrust                   Capacity    ");
    Rpt_Line(Run_In_US_Units() ? "                   kips                     in-kips    "
                  : "                    kN                       kN-m      ");
    Rpt_Line("----         ----------------          ----------------");
    for (int t = 1; t <= w.n_CurveThrusts; ++t) {
        // The widths add up to the dashed line above: 3 + 10 + 16 = 29 characters to the end of
        // the thrust and 26 more to the end of the moment.
        Out(Channel::Report, Fmt_I(t, 3) + Fmt_X(10));
        Write_Real(w.P_CurveThrust(t), 16);
        Write_Blanks(10);
        Write_Real(w.Cur_NomMomentCap(t), 16);
        Write_Blank_Line();
    }
    for (const char* line : {"", "Note that the values in the above table are not factored by a strength",
                             "reduction factor for LRFD.", "",
                             "The value of the strength reduction factor depends on the provisions of the ",
                             "LRFD code being followed.", "",
                             "The above values should be multiplied by the appropriate strength reduction ",
                             "factor to compute ultimate moment capacity according to the LRFD structural ",
                             "design standard being followed."})
        Rpt_Line(line);
    Out_Blank_Lines(Channel::Report, 2);
}

// A bar coordinate: near zero as 0 in F12.5, otherwise by Write_Real.
void Write_Coordinate(double x) {
    // The absolute value is tested, so a tiny negative coordinate such as -6e-17 also prints as
    // 0.00000. Both branches write 12 characters, which keeps the X and Y columns aligned.
    if (std::fabs(x) <= k_ZeroCoordinate) Out(Channel::Report, Report_Fixed(0.0, 12, 5));
    else Write_Real(x, 12);
}

}  // namespace

void Write_Concrete_Properties() {
    const Section_Work_Data& w = Section_Work;
    // A steel pipe leaves before the heading, so its report has no concrete block at all.
    if (Pipe()) return;
    Write_Dashed_Heading("Concrete Properties:", 20);
    if (w.i_ConcreteModel != k_ConcreteParabolic) return;
    // In US units concrete stresses are held in ksi but printed here in psi, so a strength of 5
    // becomes 5000. SI values are printed unscaled. The factor and the unit label on the next line
    // depend on the same test and must change together.
    const double to_stress = Run_In_US_Units() ? k_PsiPerKsi : 1.0;
    const std::string stress = Run_In_US_Units() ? Unit_Labels.c_UnitStress.Trimmed() : w.c_StressUnit.Trimmed();
    Write_Real_Value_Line("Compressive Strength of Concrete", w.Cur_Fc * to_stress, stress);
    Write_Real_Value_Line("Modulus of Elasticity of Concrete", w.Ec_Concrete * to_stress, stress);
    Write_Real_Value_Line(w.i_SectionKind == k_KindReinforcingBars ? "Modulus of Rupture of Concrete"
                                                                   : "Modulus of Rupture of Prestressed Concrete",
                          w.Fr_Concrete * to_stress, stress);
    // Strains have no dimension, so they are not scaled and get an empty unit.
    Write_Real_Value_Line("Compression Strain at Peak Stress", w.Eps0_Concrete, "");
    Write_Real_Value_Line("Tensile Strain at Fracture of Concrete", w.EpsCrack_Concrete, "");
    Write_Real_Value_Line("Maximum Coarse Aggregate Size", w.Cur_MaxAggregateSize, w.c_LengthUnit.Trimmed());
}

void Write_Thrust_Count(int count) {
    Out_Blank_Lines(Channel::Report, 2);
    // The analysis type is tested before the LRFD option, so an EI-only run gets the "Input Axial
    // Thrust Forces" wording whatever that option says.
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly) {
        Rpt_Line("Input Axial Thrust Forces:");
        // The rule is as long as the heading above it, 26 characters; a change to that text needs
        // a new count.
        Rpt_Line(std::string(26, '-'));
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("Number of Axial Thrust Force Values Determined from Input Data = " + Fmt_I0(count));
    } else if (Run_Options.b_UseLRFD) {
        Rpt_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " + Fmt_I0(count));
    } else {
        Rpt_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " + Fmt_I0(count));
    }
    Out_Blank_Lines(Channel::Report, 1);
}

void Write_Thrust_List() {
    const Section_Work_Data& w = Section_Work;
    Rpt_Line("   Number     Axial Thrust Force");
    std::string units;
    Tab_To(units, 20);
    Rpt_Line(units + w.c_ForceUnit.Trimmed());
    Rpt_Line("   ------     ------------------");
    // The number printed is the curve index t, the same one that the capacity tables later show as
    // the load number.
    for (int t = 1; t <= w.n_CurveThrusts; ++t) Rpt_Line(Fmt_I(t, 7) + Fmt_X(9) + Report_Fixed(w.P_CurveThrust(t), 12, 3));
}

void Write_Run_Message_Definitions(int flag) {
    // A flag other than 1 prints nothing, which lets a caller pass through here for further curves
    // without repeating the definitions.
    if (flag != 1 || Run_Options.b_PrintSummaryOnly) return;
    // For a pipe only the yield message is explained, because the other messages concern concrete
    // and reinforcement.
    if (Pipe()) {
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("Definition of Run Messages:");
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("   Y = part of pipe section has yielded.");
        return;
    }
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("Definitions of Run Messages and Notes:");
    Rpt_Line(std::string(38, '-'));
    // The sign and depth notes match Compute_Section_Moment: strain is curvature times distance
    // from the neutral axis. With a curvature of 0.0001, a depth of 12 and a section depth of 30,
    // the compression edge has 0.0012, before any prestress strain, and the tension edge 0.0001 x
    // (12 - 30) = -0.0018.
    for (const char* line : {"", "  C = concrete in section has cracked in tension.",
                             "  Y = stress in reinforcing steel has reached yield stress.",
                             "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                             "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                             "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                             "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                             "      section depth.", "",
                             "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                             "Position of neutral axis is measured from edge of compression side of pile.",
                             "Compressive stresses and strains are positive in sign.",
                             "Tensile stresses and strains are negative in sign."})
        Rpt_Line(line);
}

void Write_MC_Table_Heading(int flag) {
    Section_Work_Data& w = Section_Work;
    // The layout is left untouched in this case. Write_MC_Point_Rows does not test the option
    // itself and would print with whatever codes were set before.
    if (Run_Options.b_PrintSummaryOnly) return;
    // Any other flag value skips the thrust line but still sets the layout and prints the column
    // headers. The thrust is taken from i_Thrust, which must already point at the curve being
    // reported.
    if (flag == 0 || flag == 1) {
        Out_Blank_Lines(Channel::Report, 2);
        Rpt_Line("Axial Thrust Force = " + Report_Fixed(w.P_CurveThrust(w.i_Thrust), 10, 3) + " " + w.c_ForceUnit.Str());
        Out_Blank_Lines(Channel::Report, 1);
    }
    // Without this, a six-code pipe layout set after an eleven-code one would keep codes 8, 10, 11
    // and 9 or the like in its later positions and print extra columns.
    w.MC_Column_Codes.Fill(0);
    // The narrow option overrides the choice by section type and drops all strain and stress
    // columns.
    if (Run_Options.b_PrintNarrowReport) Set_Layout({1, 2, 3, 4, 9}, k_NarrowWidth, k_NarrowGap);
    else Set_Wide_Layout();
    if (w.MC_Column_Codes(1) != 0) Write_MC_Column_Headers();
}

void Write_MC_Column_Headers() {
    // The headers use the layout chosen last, so they can be repeated within a table without
    // setting it again.
    for (int row = 1; row <= 4; ++row) Write_Header_Row(row);
}

void Write_MC_Point_Rows(int k) {
    // Call this after Write_MC_Table_Heading, which sets the codes, width and gap used here. The
    // curve is given by k and not taken from i_Thrust, so the caller must keep the two in step.
    const Section_Work_Data& w = Section_Work;
    for (int i = 1; i <= w.n_CurvePoints(k); ++i) {
        for (int p = 1; p <= k_MCColumns; ++p) {
            const int code = w.MC_Column_Codes(p);
            if (code == 0) continue;
            if (code == k_RunMessageColumn) {
                Out(Channel::Report, w.MPhi_PointFlags(1, i, k).Str() + w.MPhi_PointFlags(2, i, k).Str() +
                                         w.MPhi_PointFlags(3, i, k).Str());
            } else {
                Write_Real(Column_Value(code, i, k), w.MC_Column_Width);
                Write_Blanks(w.MC_Column_Gap);
            }
        }
        // The values of a point are written piece by piece; this ends its line.
        Write_Blank_Line();
    }
}

void Write_Nominal_Capacity_Summary() {
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(std::string(80, '-'));
    Rpt_Line("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + Fmt_I0(Run_State.i_Section));
    Rpt_Line(std::string(80, '-'));
    Out_Blank_Lines(Channel::Report, 1);
    if (Pipe()) Write_Pipe_Capacity_Table();
    else Write_Capacity_Table();
}

void Write_Rebar_Positions() {
    const Section_Work_Data& w = Section_Work;
    if (w.NumBars <= 0) return;
    // Bar data follow the units of the section, not those of the run, so the heading is chosen by
    // Section_In_US_Units.
    const bool si = !Section_In_US_Units();
    Rpt_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    Rpt_Line(si ? "    Number         meters         sq. m.         meters         meters  "
                : "    Number         inches         sq. in.        inches         inches  ");
    Rpt_Line("  ----------     ----------     ----------     ----------     ----------");
    for (int i = 1; i <= w.NumBars; ++i) {
        // The width is set again for each bar, so nothing done to the variable in one row can
        // affect the next.
        int width = 7;
        Write_Integer(i, width);
        Write_Blanks(8);
        Write_Real(w.Cur_BarDiameter(i), 12);
        Write_Blanks(3);
        // Bars in a circle share one area; bars entered singly each have their own.
        Write_Real(w.b_Cur_RebarInCircle ? w.Cur_CircleBarArea : w.Cur_BarArea(i), 12);
        Write_Blanks(3);
        Write_Coordinate(w.Cur_BarX(i));
        Write_Blanks(3);
        Write_Coordinate(w.Cur_BarY(i));
        Write_Blank_Line();
    }
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(w.b_Cur_RebarInCircle ? "NOTE: The positions of the above rebars were computed by Quarn"
                                   : "NOTE: The positions of the above rebars were input by the user");
    Out_Blank_Lines(Channel::Report, 1);
    // A spacing needs at least two bars, so with one bar the report ends after the note on
    // positions.
    if (w.NumBars <= 1) return;
    double spacing;
    int bar_a, bar_b;
    // The three variables have no value until this call fills them: the smallest distance and the
    // numbers of the two bars it lies between.
    Compute_Min_Bar_Spacing(spacing, bar_a, bar_b);
    const std::string label = "Minimum spacing between any two bars not equal to zero = ";
    // SI spacings are held in metres and printed in millimetres, so 0.075 appears as 75.00.
    Rpt_Line(si ? label + Report_Fixed(spacing * k_MillimetresPerMetre, 6, 2) + " millimeters"
                : label + Report_Fixed(spacing, 6, 3) + " inches");
    Rpt_Line("between bars " + Fmt_I0(bar_a) + " and " + Fmt_I0(bar_b) + ".");
    Out_Blank_Lines(Channel::Report, 1);
    // An aggregate size of 0 would be a division by zero, so the ratio is left out. The spacing is
    // used here in its stored length unit, not in millimetres: 3.0 in over 0.75 in gives 4.00.
    if (w.Cur_MaxAggregateSize != 0.0) {
        Rpt_Line("Ratio of bar spacing to maximum aggregate size = " + Fmt_F0(spacing / w.Cur_MaxAggregateSize, 2, Rpt_Mark()));
        Out_Blank_Lines(Channel::Report, 1);
    }
}

}  // namespace quarn
