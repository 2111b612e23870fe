// Heading and pile-head conditions of a load case's results.

#include <cmath>
#include <string>

#include "engine/codes.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/output_files.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "results/load_case_blocks.h"

namespace quarn {

namespace {

constexpr int k_RuleWidth = 80;
constexpr int k_TitleIndent = 17;            // blanks before the title lines
constexpr int k_CaseNumberIndent = 19;       // blanks before the load-case number line
constexpr int k_ConditionEqualsColumn = 56;  // column of "= " in a pile-head condition line
constexpr int k_ConditionWidth = 12;         // F12.d and ES12.3 values of the conditions
constexpr double k_ZeroSlope = 1e-10;        // a smaller given slope is a fixed head

// Form of one pile-head value in one unit system: F12.d, or ES12.d when exponential,
// then the unit text.
struct Value_Form {
    bool exponential;
    int decimals;
    const char* unit;
};

// One value line of a pile-head condition block: the label, the value (1 LoadCond1,
// 2 LoadCond2, 3 LoadAxial) and its US and SI forms.
struct Value_Line {
    const char* label;
    int value;
    Value_Form us, si;
};

struct Condition_Block {
    const char* title;
    bool blank_after_title;
    Value_Line lines[3];
};

const Condition_Block k_Blocks[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{"Shear force at pile head           ", 1, {false, 1, " lbs"}, {false, 3, " kN"}},
      {"Applied moment at pile head        ", 2, {false, 1, " in-lbs"}, {false, 3, " kN-m"}},
      {"Axial thrust load on pile head     ", 3, {false, 1, " lbs"}, {false, 3, " kN"}}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{"Shear force at pile head", 1, {false, 1, " lbs"}, {false, 1, " kN"}},
      {"Rotation of pile head   ", 2, {true, 3, " radians"}, {true, 3, " radians"}},
      {"Axial load at pile head ", 3, {false, 1, " lbs"}, {false, 1, " kN"}}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{"Shear force at pile head", 1, {false, 1, " lb"}, {false, 3, " kN"}},
      {"Rotational stiffness    ", 2, {false, 1, " in-lb/rad"}, {false, 3, " kN-m/rad"}},
      {"Axial load at pile head ", 3, {false, 1, " lbs"}, {false, 3, " kN"}}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{"Displacement of pile head", 1, {false, 6, " inches"}, {false, 6, " meters"}},
      {"Moment at pile head      ", 2, {false, 1, " in-lbs"}, {false, 3, " kN-m"}},
      {"Axial load at pile head  ", 3, {false, 1, " lbs"}, {false, 3, " kN"}}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{"Displacement of pile head", 1, {false, 6, " inches"}, {false, 6, " meters"}},
      {"Rotation of pile head    ", 2, {true, 3, " radians"}, {true, 3, " radians"}},
      {"Axial load on pile head  ", 3, {false, 1, " lbs"}, {false, 3, " kN"}}}},
};

// The head value a condition line shows: LoadCond1, LoadCond2 or LoadAxial of case c; in
// LRFD runs the factored shear, moment and axial force of combination c.
double Condition_Value(int c, int value) {
    if (Run_Options.b_UseLRFD) {
        const LRFD_Combinations_Data& f = LRFD_Combinations;
        return value == 1 ? f.ComboH(c) : value == 2 ? f.ComboM(c) : f.ComboP(c);
    }
    const Load_Cases_Data& lc = Load_Cases;
    if (value == 1) return lc.LoadCond1(c);
    if (value == 2) return lc.LoadCond2(c);
    return lc.LoadAxial(c);
}

// label, T56, "= ", the value in its form, the unit.
void Write_Value_Line(const Value_Line& l, double x) {
    const Value_Form& f = Run_In_US_Units() ? l.us : l.si;
    std::string line = l.label;
    Tab_To(line, k_ConditionEqualsColumn);
    line += "= ";
    line += f.exponential ? Fmt_ES(x, k_ConditionWidth, f.decimals, Rpt_Mark())
                          : Fmt_F(x, k_ConditionWidth, f.decimals, Rpt_Mark());
    Rpt_Line(line + f.unit);
}

}  // namespace

// Two blank lines, rule, title lines, rule, blank line; an LRFD combination adds its name.
void Write_Load_Case_Heading(int c) {
    const std::string rule(k_RuleWidth, '-');
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(rule);
    Rpt_Line(Fmt_X(k_TitleIndent) + "Computed Values of Pile Loading and Deflection");
    if (!Run_Options.b_UseLRFD) {
        Rpt_Line(Fmt_X(k_CaseNumberIndent) + "for Lateral Loading for Load Case Number " + Fmt_I0(c));
        Rpt_Line(rule);
        Out_Blank_Lines(Channel::Report, 1);
        return;
    }
    Rpt_Line(Fmt_X(k_TitleIndent) + "for Lateral Loading for LRFD Load Case Number " + Fmt_I0(c));
    Rpt_Line(rule);
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("Load Case No. " + Fmt_I0(c) + ":  " + LRFD_Combinations.ComboName(c).Str());
    Out_Blank_Lines(Channel::Report, 2);
}

// The block of the case's loading type; another type writes nothing. Type 2 adds whether
// the given slope fixes the head. An LRFD combination is always shear and moment.
void Write_Pile_Head_Conditions(int c) {
    const int type = Run_Options.b_UseLRFD ? k_HeadShearMoment : Load_Cases.i_LoadType(c);
    if (type < k_HeadShearMoment || type > k_HeadDeflectionSlope) return;
    const Condition_Block& block = k_Blocks[type - 1];
    Rpt_Line(block.title);
    if (block.blank_after_title) Out_Blank_Lines(Channel::Report, 1);
    for (const Value_Line& l : block.lines) Write_Value_Line(l, Condition_Value(c, l.value));
    Out_Blank_Lines(Channel::Report, 1);
    if (type != k_HeadShearSlope) return;
    Rpt_Line(std::fabs(Load_Cases.LoadCond2(c)) < k_ZeroSlope
                 ? "(Zero slope for this load indicates fixed-head conditions)"
                 : "(Non-zero slope for this load does indicates rotated pile-head condition)");
    Out_Blank_Lines(Channel::Report, 1);
}

}  // namespace quarn
