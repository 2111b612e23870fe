// Strand lines and the strand and bar tables.

#include "input/read_strands.h"

#include <iterator>
#include <span>
#include <string>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "input/bar_layout.h"
#include "input/input_errors.h"
#include "input/input_units.h"
#include "input/input_values.h"
#include "input/value_ranges.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_StrandModulus_ksi = 28000.0;       // seven-wire strand, US
constexpr double k_StrandModulus_kPa = 193053204.0;   // seven-wire strand, SI
constexpr double k_BarModulus_ksi = 29000.0;          // smooth and deformed bars, US
constexpr double k_BarModulus_kPa = 199947761.3;      // smooth and deformed bars, SI
constexpr int k_PatternCircle = 0;
constexpr int k_PatternSquare = 1;
constexpr int k_PatternSquare2 = 2;

// One size of a strand type: nominal diameter (in), area (in^2); deformed bars also their
// ultimate strength (psi), otherwise 0.
struct Strand_Size {
    double diameter;
    double area;
    double fpu;
};

const Strand_Size k_Pci250Sizes[] = {{0.34, 0.058, 0}, {0.25, 0.036, 0},  {0.3125, 0.058, 0}, {0.375, 0.08, 0},
                                     {0.4375, 0.108, 0}, {0.5, 0.144, 0}, {0.6, 0.216, 0}};
const Strand_Size k_Pci270Sizes[] = {{0.34, 0.058, 0},   {0.375, 0.085, 0}, {0.4375, 0.115, 0}, {0.5, 0.153, 0},
                                     {0.5, 0.167, 0},    {0.5625, 0.192, 0}, {0.6, 0.217, 0},   {0.7, 0.294, 0}};
const Strand_Size k_Pci300Sizes[] = {{0.375, 0.085, 0}, {0.438, 0.115, 0}, {0.5, 0.153, 0}, {0.5, 0.167, 0},
                                     {0.6, 0.217, 0}};
const Strand_Size k_SmoothBarSizes[] = {{0.75, 0.442, 0},  {0.875, 0.601, 0}, {1.0, 0.785, 0},
                                        {1.125, 0.994, 0}, {1.25, 1.227, 0},  {1.375, 1.485, 0}};
const Strand_Size k_DeformedBarSizes[] = {{0.625, 0.28, 157000}, {1.0, 0.85, 150000},  {1.0, 0.85, 160000},
                                          {1.25, 1.25, 150000},  {1.25, 1.25, 160000}, {1.375, 1.58, 150000}};

// A strand type: ultimate strength (psi; 0 for deformed bars, whose sizes give it), moduli
// (ksi in US runs, kPa in SI runs) and its sizes by size code 0, 1, ...
struct Strand_Type {
    double fpu;
    double modulus_us;
    double modulus_si;
    std::span<const Strand_Size> sizes;
};

const Strand_Type k_StrandTypes[] = {
    {250000.0, k_StrandModulus_ksi, k_StrandModulus_kPa, k_Pci250Sizes},     // 0 PCI 250 seven-wire strand
    {270000.0, k_StrandModulus_ksi, k_StrandModulus_kPa, k_Pci270Sizes},     // 1 PCI 270 seven-wire strand
    {300000.0, k_StrandModulus_ksi, k_StrandModulus_kPa, k_Pci300Sizes},     // 2 PCI 300 seven-wire strand
    {145000.0, k_BarModulus_ksi, k_BarModulus_kPa, k_SmoothBarSizes},        // 3 smooth 145 ksi bar
    {160000.0, k_BarModulus_ksi, k_BarModulus_kPa, k_SmoothBarSizes},        // 4 smooth 160 ksi bar
    {0.0, k_BarModulus_ksi, k_BarModulus_kPa, k_DeformedBarSizes},           // 5 deformed bar
};
constexpr int k_NumStrandTypes = static_cast<int>(std::size(k_StrandTypes));
constexpr int k_DeformedBarType = 5;

Section_Record& Current_Section() { return Pile_Sections.SectionRecord(Run_State.i_Section); }
std::string Section_No() { return Fmt_I0(Run_State.i_Section); }

// Whether a strand type, and a size code of a known type, are in the tables.
bool Type_Known(int type) { return type >= 0 && type < k_NumStrandTypes; }
bool Size_Known(int type, int size) {
    return size >= 0 && size < static_cast<int>(k_StrandTypes[type].sizes.size());
}

// A strand type code read on the line just read: k_Inp_StrandTypeCode when it is no type.
bool Check_Strand_Type(int type) {
    if (Type_Known(type)) return true;
    Stop_On_Input_Error(k_Inp_StrandTypeCode,
                        {"Problem:  The strand type code " + Fmt_I0(type) + " of section " + Section_No() + " on line " +
                             Line_No() + " is not a strand type.",
                         "Solution: Give a strand type code from 0 to 5."});
    return false;
}

// A size code of a known type read on the line just read: k_Inp_StrandSize when the type has no such size.
bool Check_Strand_Size(int type, int size) {
    if (Size_Known(type, size)) return true;
    const std::string last = Fmt_I0(static_cast<long>(k_StrandTypes[type].sizes.size()) - 1);
    Stop_On_Input_Error(k_Inp_StrandSize,
                        {"Problem:  The strand size code " + Fmt_I0(size) + " of section " + Section_No() + " on line " +
                             Line_No() + " is not a size of strand type " + Fmt_I0(type) + ".",
                         "Solution: Give a size code from 0 to " + last + " for strand type " + Fmt_I0(type) + "."});
    return false;
}

// The layout pattern of autopositioned strands: 0 circle, 1 or 2 square; a square takes
// 1 strand (at the centre) or at least 4 (k_Inp_StrandPattern and k_Inp_SquarePatternCount).
bool Check_Strand_Pattern(int pattern, int n_strands) {
    if (pattern < k_PatternCircle || pattern > k_PatternSquare2) {
        Stop_On_Input_Error(k_Inp_StrandPattern,
                            {"Problem:  The strand pattern code " + Fmt_I0(pattern) + " of section " + Section_No() +
                                 " on line " + Line_No() + " is not a layout pattern.",
                             "Solution: Give the pattern code 0 (circle), 1 or 2 (square)."});
        return false;
    }
    if (pattern == k_PatternCircle || (n_strands != 2 && n_strands != 3)) return true;
    Stop_On_Input_Error(k_Inp_SquarePatternCount,
                        {"Problem:  Section " + Section_No() + " lays out " + Fmt_I0(n_strands) +
                             " strands in the square pattern of line " + Line_No() + ";",
                         "          a square pattern takes 1 strand or at least 4.",
                         "Solution: Give 1 or at least 4 strands, or the circle pattern 0."});
    return false;
}

// The initial prestressing force and the fraction of it lost, one line each; force_line
// takes the line of the force.
bool Read_Prestress(Section_Record& s, int& force_line) {
    if (!Read_Real(s.PrestressForce)) return false;
    force_line = Input_Line_Number();
    return Value_In_Range(s.PrestressForce, k_PrestressForceRange, "prestressing force of section " + Section_No()) &&
           Read_Real(s.PrestressLossFraction) &&
           Value_In_Range(s.PrestressLossFraction, k_LossFractionRange,
                          "prestress loss fraction of section " + Section_No());
}

// The prestressing force read on line force_line lies within what the section's n strands
// carry at their ultimate strength, sum of A_i x fpu (lb; kN): a larger force has no strand
// to hold it, and its stresses after losses would not fit their report fields.
bool Prestress_Within_Strands(const Section_Record& s, int n, int force_line) {
    double area = 0.0;  // in^2; m^2
    for (int i = 1; i <= n; ++i) area += s.BarArea(i);
    const bool us = Run_In_US_Units();
    const double strength = us ? s.StrandFpu : s.StrandFpu * k_KPaPerPsi;  // psi; kPa
    return Value_Within(s.PrestressForce, 0.0, area * strength,
                        "prestressing force of section " + Section_No() + " (its strands' area x fpu at most)",
                        us ? " lb" : " kN", false, force_line);
}

// Strands of one type and size, laid out by pattern: a circle of single strands (0) or a
// square (1, 2).
void Read_Autopositioned_Strands(Section_Record& s) {
    s.b_AutopositionStrands = true;
    int n;
    double cover;
    if (!Read_Int(s.i_StrandType) || !Check_Strand_Type(s.i_StrandType) || !Read_Int(s.i_StrandSize) ||
        !Check_Strand_Size(s.i_StrandType, s.i_StrandSize) || !Read_Int(n) ||
        !Count_Within(n, k_MaxStrands, "strands of a section"))
        return;
    s.n_Strands = n;
    int force_line = 0;
    if (!Read_Prestress(s, force_line) || !Read_Real(cover) ||
        !Read_Int(s.i_StrandPattern) || !Check_Strand_Pattern(s.i_StrandPattern, n))
        return;
    s.StrandCover = From_mm(cover);
    for (int i = 1; i <= n; ++i) {
        s.i_StrandSizeCode(i) = s.i_StrandSize;
        Strand_Properties(i, s.i_StrandType, s.i_StrandSizeCode(i));
    }
    s.StrandDiameter = s.BarDiameter(1);
    s.StrandArea = s.BarArea(1);
    if (!Prestress_Within_Strands(s, n, force_line)) return;
    bool status;
    if (s.i_StrandPattern == k_PatternCircle) {
        Compute_Rebar_Circle_Positions(s.BarX, s.BarY, s.PileDiameter, s.StrandCover, s.StrandDiameter, n, 1, status);
    } else if (s.i_StrandPattern == k_PatternSquare) {
        Position_Strands_Square(s.BarX, s.BarY, s.PileDiameter, s.StrandCover, s.StrandDiameter, n, status);
    } else {
        Position_Strands_Square_2(s.BarX, s.BarY, s.PileDiameter, s.StrandCover, s.StrandDiameter, n, status);
    }
}

// Strands of one type given one per line: number, size code and position (mm in SI runs).
void Read_Manual_Strands(Section_Record& s) {
    s.b_AutopositionStrands = false;
    int n;
    if (!Read_Int(s.i_StrandType) || !Check_Strand_Type(s.i_StrandType) || !Read_Int(n) ||
        !Count_Within(n, k_MaxStrands, "strands of a section"))
        return;
    s.n_Strands = n;
    int force_line = 0;
    if (!Read_Prestress(s, force_line)) return;
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        int k, size;
        double x, y;
        if (!read.Int(k) || !read.Int(size) || !read.Real(x) || !read.Real(y) ||
            !Check_Strand_Size(s.i_StrandType, size))
            return;
        s.i_StrandSizeCode(i) = size;
        s.BarX(i) = From_mm(x);
        s.BarY(i) = From_mm(y);
        Strand_Properties(i, s.i_StrandType, size);
        if (k != i) {
            Rpt_Line("INPUT ERROR - Input lines out-of-order for strand no. " + Fmt_I0(i));
            Stop_Run(Error_Kind::Input, k_Inp_SectionLineOrLRFDPoints);
            return;
        }
    }
    Prestress_Within_Strands(s, n, force_line);
}

}  // namespace

void Strand_Properties(int i, int type, int size) {
    Section_Record& s = Current_Section();
    const bool si = !Run_In_US_Units();
    if (Type_Known(type)) {
        const Strand_Type& t = k_StrandTypes[type];
        if (type != k_DeformedBarType) s.StrandFpu = t.fpu;
        s.RebarE = si ? t.modulus_si : t.modulus_us;
        if (Size_Known(type, size)) {
            const Strand_Size& z = t.sizes[size];
            s.BarDiameter(i) = z.diameter;
            s.BarArea(i) = z.area;
            if (type == k_DeformedBarType) s.StrandFpu = z.fpu;
        }
    }
    if (si) {
        s.BarDiameter(i) *= k_MetresPerInch;
        s.BarArea(i) *= k_MetresPerInch * k_MetresPerInch;
    }
}

void Read_Strand_Data() {
    Section_Record& s = Current_Section();
    Msg_Line("Reading prestressing strand data for Section " + Section_No());
    Text<k_FileNameLength> option;
    if (!Read_Text_Line(option)) return;
    if (option == "Autoposition strands") {
        Read_Autopositioned_Strands(s);
    } else if (option == "Manually-positioned strands") {
        Read_Manual_Strands(s);
    } else {
        Rpt_Line("INPUT ERROR - Unrecognized input for strand no. " + Section_No());
        Rpt_Line("");
        Stop_Run(Error_Kind::Input, k_Inp_SectionLineOrLRFDPoints);
    }
}

}  // namespace quarn
