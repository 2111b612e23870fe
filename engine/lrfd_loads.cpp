// Factored loads of the LRFD load combinations: the report of the unfactored load groups,
// their totals by load type and the factors, the factored head loads of every combination
// turned for pile batter, and the sorted list of distinct factored thrusts that the
// section tables are built for.

#include "lrfd_loads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "capacities.h"
#include "errors_warnings.h"
#include "fixed_array.h"
#include "lrfd_combinations.h"
#include "lrfd_load_groups.h"
#include "mphi_tables.h"
#include "output_files.h"
#include "pile_geometry.h"
#include "report_primitives.h"
#include "run_options.h"
#include "unit_constants.h"

namespace quarn {

namespace {

constexpr double k_ThrustMergeTolerance = 1e-15;  // factored thrusts closer than this are one (lb; kN)
constexpr double k_SmallestBatterAngle = 1e-6;    // a batter angle up to this (rad) turns no loads
constexpr double k_ShownResistanceFactor = 0.75;  // shown for a resistance factor that is not positive
constexpr int k_Lateral = 1, k_Moment = 2, k_Axial = 3;  // columns of a group's head loads

// The labels of a load type in the group table and the totals table, and its tag in the
// equation of a factored load.
struct Load_Type_Labels {
    const char* group;
    const char* totals;
    const char* tag;
};

const Load_Type_Labels k_LoadTypeLabels[k_NumLRFDLoadTypes] = {
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},  {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},  {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},  {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"}, {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},  {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},  {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
};

// Sums of the groups' head loads per load type and the number of groups of each type.
struct Type_Totals {
    Arr2<double, k_NumLRFDLoadTypes, 3> sum;  // (t, k): lateral force (lb; kN), moment (in-lb; kN-m),
                                              // axial force (lb; kN)
    Arr1<int, k_NumLRFDLoadTypes> count;
};

// True for a load type the combinations have a factor for (1 to 13).
bool fn_Is_LRFD_Load_Type(int type) { return type >= 1 && type <= k_NumLRFDLoadTypes; }

// Fw.d in the report's decimal style.
std::string F(double x, int w, int d) { return Fmt_F(x, w, d, Rpt_Mark()); }

// The combination's name as stored, all 256 characters.
std::string Name_Of(int c) { return LRFD_Combinations.ComboName(c).Str(); }

void Blank_Lines(int n) { Out_Blank_Lines(Channel::Report, n); }

// The group table: one row per group with its type's label, head loads and point count.
void Write_Group_Table() {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    Write_Centered_Heading("Unfactored Loading Groups for LRFD Analysis");
    Rpt_Line("Number of Loading Groups = " + Fmt_I0(lg.n_LoadGroups));
    Blank_Lines(1);
    Rpt_Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Rpt_Line(Run_In_US_Units() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                      : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Rpt_Line("-----  -----------------  ------------  ------------  ------------  ------------");
    for (int g = 1; g <= lg.n_LoadGroups; ++g) {
        const int t = lg.LG_Type(g);
        Rpt_Line(Fmt_I(g, 4) + Fmt_X(4) + (fn_Is_LRFD_Load_Type(t) ? k_LoadTypeLabels[t - 1].group : "") +
                 F(lg.LG_HMP(g, k_Lateral), 14, 2) + F(lg.LG_HMP(g, k_Moment), 14, 2) +
                 F(lg.LG_HMP(g, k_Axial), 14, 2) + Fmt_I(lg.LG_nDistPts(g), 9));
    }
}

// The distributed-load points of every group that has any, as given (depths in ft; m).
void Write_Group_Load_Points() {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    for (int g = 1; g <= lg.n_LoadGroups; ++g) {
        const int n = lg.LG_nDistPts(g);
        if (n < 1) continue;
        Blank_Lines(2);
        Rpt_Line("Number of Distributed Loading Points Input for Load Group " + Fmt_I0(g) + " = " + Fmt_I0(n));
        Blank_Lines(1);
        Rpt_Line("Point           Depth          Distributed Load");
        Rpt_Line(Run_In_US_Units() ? "                  ft               lb/inch   "
                                   : "                  m                kN/m      ");
        Rpt_Line("-----     ----------------     ----------------");
        for (int j = 1; j <= n; ++j)
            Rpt_Line(Fmt_I(j, 4) + F(lg.LG_DistLoad(j, g, 1), 21, 2) + F(lg.LG_DistLoad(j, g, 2), 21, 2));
    }
}

// Head loads summed per load type; a group of another type adds nothing.
Type_Totals Sum_Groups_By_Type() {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    Type_Totals totals{};
    for (int g = 1; g <= lg.n_LoadGroups; ++g) {
        const int t = lg.LG_Type(g);
        if (!fn_Is_LRFD_Load_Type(t)) continue;
        for (int k = k_Lateral; k <= k_Axial; ++k) totals.sum(t, k) += lg.LG_HMP(g, k);
        ++totals.count(t);
    }
    return totals;
}

// The totals table: all 13 types, also those without groups.
void Write_Type_Totals(const Type_Totals& totals) {
    Blank_Lines(2);
    Rpt_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Rpt_Line("----------------------------------------------------------");
    Blank_Lines(1);
    Rpt_Line("Number of Defined Unfactored Load Cases = " + Fmt_I0(LRFD_Load_Groups.n_LoadGroups));
    Blank_Lines(1);
    Rpt_Line("This table presents the sum of unfactored pile-head loads for each load type.");
    Blank_Lines(1);
    Rpt_Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Rpt_Line(Run_In_US_Units() ? "      Type              lbs         in-lbs         lbs           Loads   "
                      : "      Type              kN           kN-M           kN           Loads   ");
    Rpt_Line("-----------------  ------------  ------------  ------------  ------------");
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t) {
        Rpt_Line(std::string(k_LoadTypeLabels[t - 1].totals) + F(totals.sum(t, k_Lateral), 14, 2) +
                 F(totals.sum(t, k_Moment), 14, 2) + F(totals.sum(t, k_Axial), 14, 2) + Fmt_I(totals.count(t), 10));
    }
    Blank_Lines(3);
}

// The factors of every combination; the table is left out of narrow reports.
void Write_Factor_Table() {
    const LRFD_Combinations_Data& lc = LRFD_Combinations;
    const std::string rule = "-----------------------------------------------------------------------------";
    Rpt_Line(rule);
    Rpt_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Rpt_Line(rule);
    Blank_Lines(1);
    Rpt_Line("Number of Factored Load Combinations = " + Fmt_I0(lc.n_Combos));
    Blank_Lines(1);
    if (Run_Options.b_PrintNarrowReport) return;
    Rpt_Line("Summary of Load and Resistance Factors:");
    Rpt_Line("---------------------------------------");
    Blank_Lines(1);
    Rpt_Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   "
             "M Rf   V Rf   Name");
    Rpt_Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
             "----   ----   ---------------------");
    for (int c = 1; c <= lc.n_Combos; ++c) {
        std::string line = Fmt_I(c, 3) + " ";
        for (int t = 1; t <= k_NumLRFDLoadTypes; ++t) {
            const double f = lc.ComboFactors(t, c);
            line += f > 0.0 ? F(f, 7, 2) : "    -- ";
        }
        Rpt_Line(line + F(lc.ComboMRf(c), 7, 2) + F(lc.ComboVRf(c), 7, 2) + Fmt_X(3) + Name_Of(c));
    }
}

// "Factored Load = " and a term per type with a positive factor, each but a dead-load term
// after " +".
std::string Equation_Line(int c) {
    std::string line = "Factored Load = ";
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t) {
        const double f = LRFD_Combinations.ComboFactors(t, c);
        if (!(f > 0.0)) continue;
        if (t != 1) line += " +";
        line += F(f, 5, 2) + k_LoadTypeLabels[t - 1].tag;
    }
    return line;
}

double Shown_Resistance_Factor(double f) { return f > 0.0 ? f : k_ShownResistanceFactor; }

// Each combination: its name, resistance factors and equation, and its factored loads
// H, M and P, the sums over the types of factor x type total, which it stores.
void Compute_And_Write_Factored_Loads(const Type_Totals& totals) {
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    const std::string rule(78, '-');
    Blank_Lines(3);
    Rpt_Line(rule);
    Rpt_Line(Fmt_X(18) + "Computed Factored Loads for LRFD Analyses");
    Rpt_Line(rule);
    Blank_Lines(1);
    const bool us = Run_In_US_Units();
    for (int c = 1; c <= lc.n_Combos; ++c) {
        Rpt_Line("Factored Load Combination No. " + Fmt_I0(c));
        Rpt_Line("---------------------------------");
        Blank_Lines(1);
        Rpt_Line("Load Combination Name = " + Name_Of(c));
        Blank_Lines(1);
        Rpt_Line("Structural Resistance Factor for Flexure = " + F(Shown_Resistance_Factor(lc.ComboMRf(c)), 5, 3));
        Rpt_Line("Structural Resistance Factor for Shear   = " + F(Shown_Resistance_Factor(lc.ComboVRf(c)), 5, 3));
        Blank_Lines(1);
        Rpt_Line(Equation_Line(c));
        Blank_Lines(1);
        double h = 0.0, m = 0.0, p = 0.0;
        for (int t = 1; t <= k_NumLRFDLoadTypes; ++t) {
            const double f = lc.ComboFactors(t, c);
            h += f * totals.sum(t, k_Lateral);
            m += f * totals.sum(t, k_Moment);
            p += f * totals.sum(t, k_Axial);
        }
        lc.ComboH(c) = h;
        lc.ComboM(c) = m;
        lc.ComboP(c) = p;
        Rpt_Line("Factored Horizontal Force = " + F(h, 24, 2) + (us ? " lbs" : " kN"));
        Rpt_Line("Factored Vertical Force   = " + F(p, 24, 2) + (us ? " lbs" : " kN"));
        Rpt_Line("Factored Moment           = " + F(m, 24, 2) + (us ? " in-lbs" : " kN-m"));
        Blank_Lines(1);
    }
}

// One table row: the combination number, its three loads and, when given, its name.
std::string Load_Row(int c, double a, double b, double d) {
    return Fmt_I(c, 9) + Fmt_X(7) + F(a, 19, 2) + F(b, 19, 2) + F(d, 19, 2);
}

const char* const k_LongRule =
    "----------------   ----------------   ----------------   ----------------   "
    "--------------------------------------------------------------";

// The factored loads of every combination, with their names unless the report is narrow.
void Write_Factored_Load_Totals() {
    const LRFD_Combinations_Data& lc = LRFD_Combinations;
    const bool us = Run_In_US_Units();
    Blank_Lines(1);
    Rpt_Line("Totals of Factored Loads by Load Combination:");
    Rpt_Line("---------------------------------------------");
    Blank_Lines(2);
    const bool wide = !Run_Options.b_PrintNarrowReport;
    if (wide) {
        Rpt_Line("      Load             Factored           Factored           Factored      ");
        Rpt_Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        Rpt_Line(us ? "     Number               lbs              in-lbs               lbs        "
                    : "     Number               kN                kN-m                kN         ");
        Rpt_Line(k_LongRule);
    } else {
        Rpt_Line("      Load             Factored           Factored           Factored    ");
        Rpt_Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        Rpt_Line(us ? "     Number               lbs              in-lbs               lbs      "
                    : "     Number               kN                kN-m                kN       ");
        Rpt_Line("----------------   ----------------   ----------------   ----------------");
    }
    for (int c = 1; c <= lc.n_Combos; ++c) {
        const std::string row = Load_Row(c, lc.ComboH(c), lc.ComboM(c), lc.ComboP(c));
        Rpt_Line(wide ? row + Fmt_X(3) + Name_Of(c) : row);
    }
}

// Horizontal and vertical loads turned into the shear across and the force along a
// battered pile: shear = cos b H + sin b P, axial = -sin b H + cos b P.
void Turn_Loads_For_Batter() {
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    const double beta = Pile_Geometry.PileBatterAngle;
    if (!(std::fabs(beta) > k_SmallestBatterAngle)) return;
    const double s = std::sin(beta), co = std::cos(beta);
    Blank_Lines(2);
    Rpt_Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Rpt_Line("---------------------------------------------------------------");
    Blank_Lines(1);
    Rpt_Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Rpt_Line("using the following:");
    Blank_Lines(1);
    Rpt_Line("Pile PileBatter = " + F(beta * k_DegreesPerRadian, 7, 3) + " degrees");
    Blank_Lines(1);
    Rpt_Line("Transformation Matrix and Equations:");
    Blank_Lines(1);
    Rpt_Line("   T(1,1) =  Cos(PileBatter) = " + F(co, 8, 4) + "   T(1,2) = Sin(PileBatter) = " + F(s, 8, 4));
    Blank_Lines(1);
    Rpt_Line("   T(2,1) = -Sin(PileBatter) = " + F(-s, 8, 4) + "   T(2,2) = Cos(PileBatter) = " + F(co, 8, 4));
    Blank_Lines(2);
    Rpt_Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Rpt_Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Blank_Lines(2);
    Rpt_Line("      Load             Factored           Factored          Factored");
    Rpt_Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    Rpt_Line(k_LongRule);
    for (int c = 1; c <= lc.n_Combos; ++c) {
        const double h = lc.ComboH(c), p = lc.ComboP(c);
        lc.ComboH(c) = co * h + s * p;
        lc.ComboP(c) = -s * h + co * p;
        Rpt_Line(Load_Row(c, lc.ComboH(c), lc.ComboM(c), lc.ComboP(c)) + Name_Of(c));
    }
}

bool Same_Thrust(double a, double b) { return std::fabs(a - b) < k_ThrustMergeTolerance; }

// The factored axial forces sorted ascending; of thrusts within the tolerance of one
// kept before them only that one stays.
void Sort_Distinct_Thrusts() {
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    Arr1<double, k_MaxThrusts>& t = lc.LRFD_UniqueThrusts;
    t.Fill(0.0);
    int n = lc.n_Combos;
    for (int c = 1; c <= n; ++c) t(c) = lc.ComboP(c);
    std::sort(t.v, t.v + n);
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (!Same_Thrust(t(i), t(j))) {
                ++j;
                continue;
            }
            for (int k = j; k < n; ++k) t(k) = t(k + 1);
            t(n--) = 0.0;
        }
    }
    lc.n_UniqueThrusts = n;
}

// The distinct thrusts in the report, each combination's place among them (the last
// within the tolerance), then the list in table units (kips in US runs) as the run's.
void Write_And_Index_Thrusts() {
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    const int n = lc.n_UniqueThrusts;
    Blank_Lines(2);
    Rpt_Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Rpt_Line("------------------------------------------------------------------");
    Blank_Lines(1);
    Rpt_Line("Number of Unique Axial Thrust Values = " + Fmt_I0(n));
    Blank_Lines(1);
    Rpt_Line("Number   Factored Axial Thrust");
    Rpt_Line("------   ---------------------");
    for (int k = 1; k <= n; ++k) Rpt_Line(Fmt_I(k, 4) + F(lc.LRFD_UniqueThrusts(k), 16, 3));
    for (int c = 1; c <= lc.n_Combos; ++c) {
        lc.ComboThrustIndex(c) = 0;
        for (int k = 1; k <= n; ++k)
            if (Same_Thrust(lc.LRFD_UniqueThrusts(k), lc.ComboP(c))) lc.ComboThrustIndex(c) = k;
    }
    for (int k = 1; k <= n; ++k) lc.LRFD_UniqueThrusts(k) = fn_Table_Thrust(lc.LRFD_UniqueThrusts(k));
    MPhi_Tables.ThrustList = lc.LRFD_UniqueThrusts;
    MPhi_Tables.n_Thrusts = n;
}

}  // namespace

void Warn_Of_Unusable_Load_Groups() {
    for (int g = 1; g <= LRFD_Load_Groups.n_LoadGroups; ++g)
        if (!fn_Is_LRFD_Load_Type(LRFD_Load_Groups.LG_Type(g))) Record_Warning(k_Warn_LRFDLoadTypeUnused);
}

// In the order of the report: groups, their points, totals by type, factors, factored
// loads, their totals, the batter transform and the thrust list.
void Compute_LRFD_Factored_Loads() {
    LRFD_Combinations_Data& lc = LRFD_Combinations;
    lc.ComboH.Fill(0.0);
    lc.ComboM.Fill(0.0);
    lc.ComboP.Fill(0.0);
    Warn_Of_Unusable_Load_Groups();
    Write_Group_Table();
    Write_Group_Load_Points();
    const Type_Totals totals = Sum_Groups_By_Type();
    Write_Type_Totals(totals);
    Write_Factor_Table();
    Compute_And_Write_Factored_Loads(totals);
    Write_Factored_Load_Totals();
    Turn_Loads_For_Batter();
    Sort_Distinct_Thrusts();
    Write_And_Index_Thrusts();
}

}  // namespace quarn
