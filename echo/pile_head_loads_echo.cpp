// The report block "Pile-head Loading and Pile-head Fixity Conditions".

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/codes.h"
#include "engine/load_cases.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

// Prints the load cases of the pile head as a fixed-width table: heading, count, column heads, one
// row per case and a legend of the symbols. The condition type of a case, 1 to k_LoadTypes,
// decides the symbols and units of its two head values. The narrow-report flag is read both for
// the column heads and for the last column of each row, so heads and rows have to change together.
// Load data and options are read here and not altered.
constexpr int k_LoadTypes = 5;

// Column heads of the load table, with the pile-length column in the wide layout only.
void Write_Column_Heads() {
    const bool si = !Run_In_US_Units();
    if (Run_Options.b_PrintNarrowReport) {
        Write_Block(Channel::Report,
                    {"Load    Load         Condition               Condition            Axial Thrust  ",
                     si ? " No.    Type             1                       2                 Force, kN    "
                        : " No.    Type             1                       2                 Force, lbs   ",
                     "-----   ----   --------------------   -----------------------   ----------------"});
    } else {
        Write_Block(
            Channel::Report,
            {"Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
             si ? " No.    Type             1                       2                 Force, kN       vs. Pile Length"
                : " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
             "-----   ----   --------------------   -----------------------   ----------------   ---------------"});
    }
}

// Load case c: its condition type, the two head values with their units, the axial thrust
// and, in the wide layout, whether the pile-length study runs; other types write nothing.
void Write_Load_Case_Row(int c) {
    const Load_Cases_Data& l = Load_Cases;
    const int type = l.i_LoadType(c);
    // The text arrays below are indexed with type - 1, so this check must come before them. It
    // also precedes the first output, so a skipped case leaves no partial line.
    if (type < 1 || type > k_LoadTypes) return;
    const std::string force = Unit_Labels.c_UnitForce.Trimmed();
    const std::string length = Unit_Labels.c_UnitLength.Trimmed();
    // Types 1 to 3 give a shear V first, in force units; types 4 and 5 give a deflection y, in
    // length units.
    const bool shear_given = type <= 3;
    // Types 2 and 5 give a slope S second, in length per length. The others, including the
    // rotational stiffness R of type 3, take length-force: with labels "in" and "lbs" that is
    // "in-lbs".
    const bool slope_given = type == 2 || type == 5;
    const char* const type_texts[k_LoadTypes] = {"     1     V = ", "     2     V = ", "     3     V = ",
                                                 "     4     y = ", "     5     y = "};
    const char* const second_labels[k_LoadTypes] = {"M = ", "S = ", "R = ", "M = ", "S = "};
    const std::string second_unit = slope_given ? length + "/" + length : length + "-" + force;
    Out(Channel::Report, Fmt_I(c, 4) + type_texts[type - 1]);
    Write_Real(l.LoadCond1(c), 12);
    Out(Channel::Report, " " + Fmt_A(shear_given ? force : length, 6) + second_labels[type - 1]);
    Write_Real(l.LoadCond2(c), 12);
    Out(Channel::Report, " " + Fmt_A(second_unit, 8) + " ");
    Write_Real(l.LoadAxial(c), 15);
    // The pile-length study needs a given shear, so types 4 and 5 show N.A. without looking at
    // LoadTopYvsLength.
    if (!Run_Options.b_PrintNarrowReport)
        Out(Channel::Report, Fmt_X(9) + (shear_given ? (l.LoadTopYvsLength(c) ? " Yes" : " No") : " N.A."));
    Write_Blank_Line();
}

}  // namespace

// The number of load cases, their table and the legend of the condition symbols.
void Write_Pile_Head_Loads_Echo() {
    Write_Centered_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    Write_Block(Channel::Report, {"Number of loads specified = " + Fmt_I0(Load_Cases.n_LoadCases), ""});
    Write_Column_Heads();
    // The line above prints the count as entered, while the rows take their limit from Rows_In
    // with k_MaxLoadCases.
    for (int c = 1; c <= Rows_In(Load_Cases.n_LoadCases, k_MaxLoadCases); ++c) Write_Load_Case_Row(c);
    Write_Block(Channel::Report,
                {"", "V = shear force applied normal to pile axis", "M = bending moment applied to pile head",
                 "y = lateral deflection normal to pile axis", "S = pile slope relative to original pile batter angle",
                 "R = rotational stiffness applied to pile head",
                 "Values of top y vs. pile lengths can be computed only for load types with",
                 "specified shear loading (Load Types 1, 2, and 3).",
                 "Thrust force is assumed to be acting axially for all pile batter angles.", "", ""});
}

}  // namespace quarn
