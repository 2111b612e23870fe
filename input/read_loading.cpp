// The LOADING, LRFD LOADS and LRFD FACTORS AND CASES blocks.

#include "input/read_loading.h"

#include <string>

#include "engine/codes.h"
#include "engine/distributed_loads.h"
#include "engine/errors_warnings.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/lrfd_load_groups.h"
#include "engine/output_files.h"
#include "engine/run_options.h"
#include "engine/solver_state.h"
#include "input/input_errors.h"
#include "input/input_units.h"
#include "input/input_values.h"
#include "input/value_ranges.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_StudyOffCode = 1;                 // study code of a case without the pile-length study
constexpr int k_MinLRFDDistPoints = 2;            // an LRFD group has 0 or 2 to 100 load points
constexpr int k_MaxLRFDDistPointsAccepted = 100;
constexpr double k_DefaultResistanceFactor = 0.75;  // replaces a resistance factor of 0 or less
constexpr int k_LateralColumn = 1, k_MomentColumn = 2, k_AxialColumn = 3;  // columns of a group's head loads

// The blocks of an LRFD error: two empty lines, the banner, an empty line, the text lines,
// two empty lines, to the report; then the stop.
void Stop_On_LRFD_Error(int n, std::initializer_list<std::string> text) {
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("***** Input Data Error No. " + Fmt_I0(n) + " *****");
    Out_Blank_Lines(Channel::Report, 1);
    for (const std::string& line : text) Rpt_Line(line);
    Out_Blank_Lines(Channel::Report, 2);
    Stop_Run(Error_Kind::Input, n);
}

// The pile-head condition type of load case c, read on the line just read: 1 to 5, else
// k_Inp_LoadType (a case of no known condition would be solved as no load at all).
bool Load_Type_Known(int c, int type) {
    if (type >= k_HeadShearMoment && type <= k_HeadDeflectionSlope) return true;
    Stop_On_Input_Error(k_Inp_LoadType,
                        {"Problem:  Load case " + Fmt_I0(c) + " on line " + Line_No() + " has the pile-head condition type " +
                             Fmt_I0(type) + ",",
                         "          which is not one of the types 1 to 5.",
                         "Solution: Give each load case a pile-head condition type from 1 to 5."});
    return false;
}

// The range of a head value and the quantity as an error names it.
struct Head_Value_Check {
    const Value_Range* range;
    const char* what;
};
constexpr Head_Value_Check k_ShearCheck{&k_HeadShearRange, "pile-head shear"};
constexpr Head_Value_Check k_DeflectionCheck{&k_HeadDeflectionRange, "pile-head deflection"};
constexpr Head_Value_Check k_MomentCheck{&k_HeadMomentRange, "pile-head moment"};
constexpr Head_Value_Check k_SlopeCheck{&k_HeadSlopeRange, "pile-head slope"};
constexpr Head_Value_Check k_RestraintCheck{&k_HeadRestraintRange, "rotational restraint"};

// The two head values of each pile-head condition type 1 to 5.
constexpr Head_Value_Check k_HeadValueChecks[k_HeadDeflectionSlope][2] = {
    {k_ShearCheck, k_MomentCheck},     {k_ShearCheck, k_SlopeCheck},     {k_ShearCheck, k_RestraintCheck},
    {k_DeflectionCheck, k_MomentCheck}, {k_DeflectionCheck, k_SlopeCheck}};

// The two head values of load case c by its condition type (1 to 5), and its axial thrust,
// each in its range.
bool Head_Loads_In_Range(int c) {
    const Load_Cases_Data& lc = Load_Cases;
    const std::string of_case = " of load case " + Fmt_I0(c);
    const Head_Value_Check (&checks)[2] = k_HeadValueChecks[lc.i_LoadType(c) - 1];
    return Value_In_Range(lc.LoadCond1(c), *checks[0].range, checks[0].what + of_case) &&
           Value_In_Range(lc.LoadCond2(c), *checks[1].range, checks[1].what + of_case) &&
           Value_In_Range(lc.LoadAxial(c), k_AxialThrustRange, "axial thrust" + of_case);
}

// The depth and the lateral load of a distributed-load point (of what: which point), as read.
bool Load_Point_In_Range(double depth, double load, const std::string& of_what) {
    return Value_In_Range(depth, k_DepthRange, "depth" + of_what) &&
           Value_In_Range(load, k_DistributedLoadRange, "distributed load" + of_what);
}

// One distributed-load profile p: the point count, then its points (depths in feet are
// stored in inches in US runs).
bool Read_Distributed_Load_Profile(int p) {
    Distributed_Loads_Data& d = Distributed_Loads;
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxDistLoadPoints, "points of a distributed-load profile")) return false;
    d.NumDistLoadPoints(p) = n;
    if (n < 1) {
        if (p == 0) {
            d.DistLoadDepth.Fill(0.0);
            d.DistLoadValue.Fill(0.0);
        } else {
            for (int i = 1; i <= 2; ++i) d.DistLoadDepth(i, p) = d.DistLoadValue(i, p) = 0.0;
        }
        return true;
    }
    const double depth_factor = Run_In_US_Units() ? k_InchesPerFoot : 1.0;
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        int number;
        double depth;
        const std::string point =
            " of distributed-load point " + Fmt_I0(i) + (p > 0 ? " of load case " + Fmt_I0(p) : "");
        if (!read.Int(number) || !read.Real(depth) || !read.Real(d.DistLoadValue(i, p)) ||
            !Load_Point_In_Range(depth, d.DistLoadValue(i, p), point))
            return false;
        d.DistLoadDepth(i, p) = depth * depth_factor;
    }
    return true;
}

// The point lines of LRFD group g, numbered 1 to n.
bool Read_LRFD_Group_Points(int g, int n) {
    for (int j = 1; j <= n; ++j) {
        Value_Read read;
        int number;
        double& depth = LRFD_Load_Groups.LG_DistLoad(j, g, 1);
        double& load = LRFD_Load_Groups.LG_DistLoad(j, g, 2);
        if (!read.Int(number) || !read.Real(depth) || !read.Real(load)) return false;
        if (number != j) {
            Stop_On_LRFD_Error(k_Inp_LRFDDistLoadOrder, {"Input appears to be out-of-order for LRFD distributed load " + Fmt_I0(g), "",
                                    "Input distributed load point is " + Fmt_I0(number),
                                    " and the expected point number is " + Fmt_I0(j)});
            return false;
        }
        if (!Load_Point_In_Range(depth, load, " of point " + Fmt_I0(j) + " of LRFD load group " + Fmt_I0(g)))
            return false;
    }
    return true;
}

// The lateral force, moment and axial force of LRFD group g, each in the range of that load
// at the head of a load case.
bool Group_Loads_In_Range(int g) {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    const std::string of_group = " of LRFD load group " + Fmt_I0(g);
    return Value_In_Range(lg.LG_HMP(g, k_LateralColumn), k_HeadShearRange, "lateral force" + of_group) &&
           Value_In_Range(lg.LG_HMP(g, k_MomentColumn), k_HeadMomentRange, "moment" + of_group) &&
           Value_In_Range(lg.LG_HMP(g, k_AxialColumn), k_AxialThrustRange, "axial force" + of_group);
}

// A resistance factor of combination c (what: for moment or for shear), read on its line:
// in its range, or 0 or less for the default.
bool Read_Resistance_Factor(Value_Read& read, double& factor, int c, const char* what) {
    return read.Real(factor) && Value_In_Range(factor, k_ResistanceFactorRange,
                                               std::string("resistance factor ") + what +
                                                   " of LRFD load combination " + Fmt_I0(c),
                                               Left_Out::Not_Positive);
}

}  // namespace

void Read_Loading() {
    Load_Cases_Data& lc = Load_Cases;
    const bool distributed = Run_Options.b_DistLoadAllCases || Run_Options.b_DistLoadPerCase;
    if (distributed && !Units_Known_For("LOADING")) return;
    Msg_Line("Reading pile head loading data");
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxResultCases, "load cases")) return;
    lc.n_LoadCases = n;
    for (int c = 1; c <= n; ++c) {
        Value_Read read;
        int number, study;
        if (!read.Int(number) || !read.Int(lc.i_LoadType(c)) || !read.Real(lc.LoadCond1(c)) ||
            !read.Real(lc.LoadCond2(c)) || !read.Real(lc.LoadAxial(c)) || !read.Int(study) ||
            !Load_Type_Known(c, lc.i_LoadType(c)) || !Head_Loads_In_Range(c))
            return;
        lc.LoadTopYvsLength(c) = study != k_StudyOffCode;
    }
    if (Run_Options.b_DistLoadAllCases) {
        Read_Distributed_Load_Profile(0);
    } else if (Run_Options.b_DistLoadPerCase) {
        for (int c = 1; c <= lc.n_LoadCases; ++c)
            if (!Read_Distributed_Load_Profile(c)) return;
    }
}

void Read_LRFD_Loads() {
    LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    Msg_Line("Reading LRFD unfactored load data");
    int n;
    if (!Read_Int(n)) return;
    if (n < 1 || n > k_MaxLoadGroups) {
        Stop_On_LRFD_Error(k_Inp_LRFDLoadCount, {"Number of LRFD loads specified is " + Fmt_I0(n),
                                "This is outside of the valid range to 1 to 100"});
        return;
    }
    lg.n_LoadGroups = n;
    for (int g = 1; g <= n; ++g) {
        Value_Read read;
        int number, n_points;
        if (!read.Int(number) || !read.Int(lg.LG_Type(g)) || !read.Real(lg.LG_HMP(g, k_LateralColumn)) ||
            !read.Real(lg.LG_HMP(g, k_MomentColumn)) || !read.Real(lg.LG_HMP(g, k_AxialColumn)) || !read.Int(n_points))
            return;
        if (number != g) {
            Stop_On_LRFD_Error(k_Inp_LRFDLoadOrder, {"Input appears to be out-of-order for LRFD loading", "",
                                    "Input load number is " + Fmt_I0(number) + " and the expected load number is " +
                                        Fmt_I0(g)});
            return;
        }
        if (!Group_Loads_In_Range(g)) return;
        if (n_points != 0 && (n_points < k_MinLRFDDistPoints || n_points > k_MaxLRFDDistPointsAccepted)) {
            Stop_On_LRFD_Error(k_Inp_SectionLineOrLRFDPoints, {"Number of distributed load points for LRFD load number " + Fmt_I0(g) +
                                        " is outside of the valid range of 0 or 2 to 100.",
                                    "", "The input number of distributed load points is " + Fmt_I0(n_points)});
            return;
        }
        if (!Count_Within(n_points, k_MaxLRFDDistPoints, "distributed-load points of an LRFD load group")) return;
        lg.LG_nDistPts(g) = n_points;
        if (!Read_LRFD_Group_Points(g, n_points)) return;
    }
}

void Read_LRFD_Factors() {
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    Msg_Line("Reading LRFD load and resistance factor data ");
    int n;
    if (!Read_Int(n)) return;
    if (n < 1 || n > k_MaxCombos) {
        Stop_On_LRFD_Error(k_Inp_LRFDCombinationCount, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                                "Number of LRFD load combinations input is " + Fmt_I0(n)});
        return;
    }
    lc.n_Combos = n;
    for (int c = 1; c <= n; ++c) {
        Value_Read read;
        int number;
        if (!read.Int(number)) return;
        double sum = 0.0;
        for (int t = 1; t <= k_NumLRFDLoadTypes; ++t) {
            if (!read.Real(lc.ComboFactors(t, c)) ||
                !Value_In_Range(lc.ComboFactors(t, c), k_LoadFactorRange,
                                "load factor of load type " + Fmt_I0(t) + " of LRFD load combination " + Fmt_I0(c)))
                return;
            sum += lc.ComboFactors(t, c);
        }
        if (!Read_Resistance_Factor(read, lc.ComboMRf(c), c, "for moment") ||
            !Read_Resistance_Factor(read, lc.ComboVRf(c), c, "for shear") || !Read_Text_Line(lc.ComboName(c)))
            return;
        if (lc.ComboMRf(c) <= 0.0) lc.ComboMRf(c) = k_DefaultResistanceFactor;
        if (lc.ComboVRf(c) <= 0.0) lc.ComboVRf(c) = k_DefaultResistanceFactor;
        if (sum <= 0.0)
            Stop_On_LRFD_Error(k_Inp_LRFDFactorsZero, {"All input load factors for LRFD analysis are zero.", "",
                                    "The number of the LRFD load combination in error is " + Fmt_I0(c)});
    }
}

}  // namespace quarn
