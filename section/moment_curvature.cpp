// Moment-curvature computation of one section.

#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/message_blocks.h"
#include "engine/mphi_tables.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/plot_file.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "section/mei_report_files.h"
#include "section/moment_curvature_reports.h"
#include "section/neutral_axis.h"
#include "section/section_setup.h"
#include "section/section_work.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_BaseCurvatureUS = 1.25e-6;                 // first curvature increment (rad/in)
constexpr double k_BaseCurvatureSI = 4.9212598425196856e-05;  // the same in rad/m: 1.25e-6 / 0.0254
constexpr double k_DiameterPerStepUS = 24.0;                  // the increment is divided by D / 24 in
constexpr double k_CrushingStrain = 0.0038;      // a compressive edge strain that ends a curve
constexpr double k_NominalStrain = 0.003;        // compressive edge strain of the nominal capacity
constexpr double k_MinNADepthFraction = 0.1;     // prestressed curves end when c < 0.1 D
constexpr double k_PipeStepYieldFactor = 1.7;    // pipe increment = (1.7 Fy/E - P/(A E)) / (80 r)
constexpr double k_PipeStepsToYield = 80.0;
constexpr double k_PipeEndYieldFactor = 5.0;     // pipe curves end at 5 Fy/E - P/(A E)
constexpr double k_TensionControlStrain = 0.005; // bar strain of a tension-controlled section
// Points at which the curvature increment grows, and by how much.
constexpr int k_IncrementPoints[3] = {40, 80, 120};
constexpr double k_IncrementFactors[3] = {2.0, 4.0, 6.0};

bool Pipe() { return Section_Work.i_SectionType == k_SteelPipePile; }
bool Prestressed() { return Section_Work.i_SectionKind >= k_FirstPrestressedKind; }

// Yield stress and modulus of the pipe in section units.
double Pipe_Fy() { return Section_In_US_Units() ? Section_Work.PipeFy / k_PoundsPerKip : Section_Work.PipeFy; }
double Pipe_E() { return Section_In_US_Units() ? Section_Work.PipeE / k_PoundsPerKip : Section_Work.PipeE; }

// Yield strain of the pipe shifted by the axial strain of thrust p.
double Pipe_Strain(double yield_factor, double p) {
    const Section_Work_Data& w = Section_Work;
    return yield_factor * Pipe_Fy() / Pipe_E() - p / (w.PipeArea * Pipe_E());
}

// 1.25e-6 rad/in divided by the diameter in steps of 24 in (rounded, at least 1).
double Base_Curvature_Increment() {
    const double d = Pile_Sections.SectionRecord(Run_State.i_Section).PileDiameter;
    const double d_inches = Section_In_US_Units() ? d : d / k_MetresPerInch;
    const long n = std::max(1L, std::lround(d_inches / k_DiameterPerStepUS));
    return (Section_In_US_Units() ? k_BaseCurvatureUS : k_BaseCurvatureSI) / static_cast<double>(n);
}

// k_Run_ThrustOverCompression to k_Run_LRFDThrustOverTension: the thrust of curve t beyond a capacity of the section.
struct Thrust_Error {
    int number;
    const char* problem_before;  // the Problem line up to the name of the thrust's case
    const char* problem_after;
    const char* thrust_label;
    const char* capacity_label;
};

constexpr Thrust_Error k_CompressionError = {
    k_Run_ThrustOverCompression, "Problem:  The axial thrust load for ", " exceeds the axial structural capacity in compression.",
    "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "};
constexpr Thrust_Error k_TensionError = {
    k_Run_ThrustOverTension, "Problem:  The axial thrust load for ", " exceeds the axial structural capacity in tension.",
    "          Axial thrust load              = ", "          Nominal axial tensile capacity = "};
constexpr Thrust_Error k_LRFDCompressionError = {
    k_Run_LRFDThrustOverCompression, "Problem:  The axial thrust loading for ", " exceeds the nominal axial compression capacity.",
    "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = "};
constexpr Thrust_Error k_LRFDTensionError = {
    k_Run_LRFDThrustOverTension, "Problem:  The axial thrust load for ", " exceeds the nominal axial tension capacity.",
    "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "};

// The LRFD combination (in LRFD runs) or the load case of lowest number whose axial load is
// the thrust p of the run's list, converted as the list converts it (every thrust of the list
// is one's); 0 when none is.
int fn_First_Case_With_Thrust(double p) {
    if (Run_Options.b_UseLRFD) {
        const LRFD_Combinations_Data& lc = LRFD_Combinations;
        for (int c = 1; c <= lc.n_Combos; ++c)
            if (fn_Table_Thrust(lc.ComboP(c)) == p) return c;
        return 0;
    }
    for (int c = 1; c <= Load_Cases.n_LoadCases; ++c)
        if (fn_Table_Thrust(Load_Cases.LoadAxial(c)) == p) return c;
    return 0;
}

// Where thrust t of the tables comes from: its first LRFD combination, by number and name,
// or its first load case.
std::string Thrust_Source(int t) {
    const int c = fn_First_Case_With_Thrust(Section_Work.P_CurveThrust(t));
    if (!Run_Options.b_UseLRFD) return "load case no. " + Fmt_I0(c);
    const std::string name = LRFD_Combinations.ComboName(c).Trimmed();
    return "LRFD load case no. " + Fmt_I0(c) + (name.empty() ? "" : " (" + name + ")");
}

// The error block of thrust t (report only), then the stop code.
void Report_Thrust_Error(const Thrust_Error& e, int t, double capacity) {
    const Section_Work_Data& w = Section_Work;
    const std::string unit = " " + w.c_ForceUnit.Str();
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("**** Runtime Error No. " + Fmt_I0(e.number) + " ****");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line(e.problem_before + Thrust_Source(t) + e.problem_after);
    Rpt_Line(e.thrust_label + Fmt_F(w.P_CurveThrust(t), 15, 3, Rpt_Mark()) + unit);
    Rpt_Line(e.capacity_label + Fmt_F(capacity, 15, 3, Rpt_Mark()) + unit);
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("Solution: Change the properties of the section to increase the axial structural capacity.");
    Out_Blank_Lines(Channel::Report, 1);
    Stop_Run(Error_Kind::Runtime, e.number);
}

// A thrust beyond a capacity of the section stops the run (type 3); a steel pipe also fails
// at a thrust equal to a capacity, which leaves it no bending strength.
void Check_Thrusts_Against_Capacities() {
    const Section_Work_Data& w = Section_Work;
    const bool lrfd = Run_Options.b_UseLRFD;
    for (int t = 1; t <= w.n_CurveThrusts; ++t) {
        const double p = w.P_CurveThrust(t);
        const bool over = Pipe() ? p >= w.Cur_AxialCapacity : p > w.Cur_AxialCapacity;
        const bool under = Pipe() ? p <= w.Cur_AxialTensileCapacity : p < w.Cur_AxialTensileCapacity;
        if (over) Report_Thrust_Error(lrfd ? k_LRFDCompressionError : k_CompressionError, t, w.Cur_AxialCapacity);
        else if (under) Report_Thrust_Error(lrfd ? k_LRFDTensionError : k_TensionError, t, w.Cur_AxialTensileCapacity);
        if (Stopped()) return;
    }
}

// A thrust p of a bending-only run that reaches the capacity of the section on one side
// (at it or beyond it; the labels of e, "compression" or "tension"): the report and the
// run-message file name the section, the thrust and the capacity, and warning
// k_Warn_ThrustSkipped is recorded.
void Report_Skipped_Thrust(const Thrust_Error& e, const char* side, double p, double capacity) {
    const std::string unit = " " + Section_Work.c_ForceUnit.Trimmed();
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        const Decimal_Mark mark = Channel_Mark(ch);
        Write_Block(ch, {"", "**** Warning ****", "",
                         "An axial thrust load reaches the axial structural capacity of pile section " +
                             Fmt_I0(Run_State.i_Section) + " in " + side + ":",
                         e.thrust_label + Fmt_F(p, 15, 3, mark) + unit, e.capacity_label + Fmt_F(capacity, 15, 3, mark) + unit,
                         "No moment-curvature table is computed for this axial thrust load."});
    }
    Record_Warning(k_Warn_ThrustSkipped);
}

// k_Run_EveryThrustSkipped: the section keeps no thrust of the run, so no table.
void Report_Every_Thrust_Skipped() {
    Write_Block_To_Report_And_Messages(
        {"", "", "**** Runtime Error No. " + Fmt_I0(k_Run_EveryThrustSkipped) + " ****", "",
         "Problem:  Every axial thrust load reaches an axial structural capacity of pile section " +
             Fmt_I0(Run_State.i_Section) + ":",
         "          no moment-curvature table can be computed for the section.",
         "Solution: Give axial thrust loads within the capacities of the section, or change the",
         "          properties of the section to increase its axial structural capacity.", ""});
    Stop_Run(Error_Kind::Runtime, k_Run_EveryThrustSkipped);
}

// Bending-only runs: of the run's whole thrust list, the thrusts strictly between the
// section's capacities become its curves; each other one is reported as skipped, and a
// section left without a thrust stops the run.
void Keep_Thrusts_In_Range() {
    Section_Work_Data& w = Section_Work;
    int kept = 0;
    w.P_CurveThrust.Fill(0.0);
    w.i_CurveThrustIndex.Fill(0);
    for (int t = 1; t <= MPhi_Tables.n_Thrusts; ++t) {
        const double p = MPhi_Tables.ThrustList(t);
        if (p <= w.Cur_AxialTensileCapacity) {
            Report_Skipped_Thrust(k_TensionError, "tension", p, w.Cur_AxialTensileCapacity);
        } else if (p >= w.Cur_AxialCapacity) {
            Report_Skipped_Thrust(k_CompressionError, "compression", p, w.Cur_AxialCapacity);
        } else {
            ++kept;
            w.P_CurveThrust(kept) = p;
            w.i_CurveThrustIndex(kept) = t;
        }
    }
    w.n_CurveThrusts = kept;
    if (kept == 0) Report_Every_Thrust_Skipped();
}

// The thrusts of the section's curves, their count lines and the thrust-count plot record.
void Select_Curve_Thrusts() {
    Section_Work_Data& w = Section_Work;
    const bool first = Run_State.i_Section == 1;
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly) {
        Keep_Thrusts_In_Range();
        if (Stopped()) return;
        Write_Thrust_Count(w.n_CurveThrusts);
        if (first)
            Write_Plot_Record(Plot_Int(w.n_CurveThrusts), "Line 3d : Number of axial thrusts for EI-only computations");
        return;
    }
    for (int t = 1; t <= w.n_CurveThrusts; ++t) w.i_CurveThrustIndex(t) = t;
    Check_Thrusts_Against_Capacities();
    if (Stopped()) return;
    Write_Thrust_Count(w.n_CurveThrusts);
    if (!first) return;
    // The count announces the curves that follow: the factored thrusts, or the run's thrusts.
    if (Run_Options.b_UseLRFD)
        Write_Plot_Record(Plot_Int(w.n_CurveThrusts), "Line 3c : Number of axial thrusts for LRFD analyses");
    else
        Write_Plot_Record(Plot_Int(MPhi_Tables.n_Thrusts), "Line 3a : Number of axial thrusts for conventional analysis");
}

// Largest signed concrete stress; the stress of largest magnitude of a steel part. That is
// the stress of the first slice that reaches the largest value met (not-a-number stresses
// are passed over), or the first slice's stress when it is not a number. The largest value
// is found in four interleaved runs, so that no comparison waits on the one before it.
double Largest_Stress(const Arr1<double, k_NumSlices>& stress, bool by_magnitude) {
    const double* f = stress.v;
    const int n = Section_Work.n_Slices;
    const auto key = [by_magnitude](double x) { return by_magnitude ? std::fabs(x) : x; };
    if (std::isnan(f[0])) return f[0];
    double top[4] = {key(f[0]), key(f[0]), key(f[0]), key(f[0])};
    int i = 1;
    for (; i + 4 <= n; i += 4)
        for (int r = 0; r < 4; ++r) top[r] = std::max(top[r], key(f[i + r]));
    for (; i < n; ++i) top[0] = std::max(top[0], key(f[i]));
    const double largest = std::max(std::max(top[0], top[1]), std::max(top[2], top[3]));
    int first = 0;
    while (key(f[first]) != largest) ++first;  // largest is the value of some slice
    return f[first];
}

// Largest slice stresses of the parts of the section at point i of curve k.
void Record_Slice_Maxima(int i, int k) {
    Section_Work_Data& w = Section_Work;
    const int type = w.i_SectionType;
    const bool bars = w.i_SectionKind == k_KindReinforcingBars;
    const bool concrete_and_bars =
        Prestressed() ? type != k_SteelPipePile
                      : (bars && (type == k_SquarePile || type == k_DrilledShaftOrRoundPile ||
                                  type == k_DrilledShaftWithPermanentCasing)) || type == k_DrilledShaftWithCasingAndCore;
    const bool casing = (bars && type == k_DrilledShaftWithPermanentCasing) || type == k_DrilledShaftWithCasingAndCore ||
                        type == k_SteelPipePile;
    if (concrete_and_bars) {
        w.Cur_MPhi_MaxConcStress(i, k) = Largest_Stress(w.ConcSliceStress, false);
        w.Cur_MPhi_MaxBarStress(i, k) = Largest_Stress(w.BarSliceStress, true);
    }
    if (casing) w.Cur_MPhi_MaxCasingStress(i, k) = Largest_Stress(w.CasingSliceStress, true);
    if (type == k_DrilledShaftWithCasingAndCore) w.Cur_MPhi_MaxCoreStress(i, k) = Largest_Stress(w.CoreSliceStress, true);
}

// Tension control of a drilled shaft: the bar farthest from the compression edge strained
// beyond 0.005 in tension while the compressive edge strain is at least 0.003.
bool Tension_Controlled(int i, int k) {
    const Section_Work_Data& w = Section_Work;
    if (w.i_SectionType != k_DrilledShaftOrRoundPile || w.i_SectionKind != k_KindReinforcingBars || w.NumBars < 1)
        return false;
    double lowest = w.BarYt(1);
    for (int b = 2; b <= w.NumBars; ++b) lowest = std::min(lowest, w.BarYt(b));
    const double bar_depth = w.SliceBoundY(0) - lowest;
    const double bar_strain = w.Cur_MPhi_Curvature(i, k) * (w.Cur_MPhi_NADepth(i, k) - bar_depth);
    return -bar_strain > k_TensionControlStrain && w.Cur_MPhi_StrainComp(i, k) >= k_NominalStrain;
}

// Flags of point i; true when the point ends the curve.
bool Mark_Point_And_Test_End(int i, int k) {
    Section_Work_Data& w = Section_Work;
    const double p = w.P_CurveThrust(k);
    w.MPhi_PointFlags(1, i, k).Set(w.b_ConcreteCracked ? "C" : " ");
    w.MPhi_PointFlags(2, i, k).Set(w.b_SteelYielded ? "Y" : " ");
    w.MPhi_PointFlags(3, i, k).Set(Tension_Controlled(i, k) ? "T" : " ");
    bool end = false;
    if (Pipe()) {
        const double strain = std::max(std::fabs(w.Cur_MPhi_StrainComp(i, k)), std::fabs(w.Cur_MPhi_StrainTens(i, k)));
        end = strain >= Pipe_Strain(k_PipeEndYieldFactor, p);
    } else {
        end = w.Cur_MPhi_StrainComp(i, k) >= k_CrushingStrain;
        if (Prestressed() && w.Cur_MPhi_NADepth(i, k) < k_MinNADepthFraction * w.D_Section) {
            end = true;
            w.MPhi_PointFlags(2, i, k).Set("Z");
        }
    }
    return end || w.Cur_MPhi_Moment(i, k) <= 0.0 || i == w.n_MPhiPointLimit || i == k_MaxMPhiPoints;
}

// The moment at a compressive edge strain of 0.003, interpolated in the strain, or the
// moment of the last point before the curve ended (the last point for a pipe).
void Find_Nominal_Capacity(int k) {
    Section_Work_Data& w = Section_Work;
    const int n = w.n_CurvePoints(k);
    if (Pipe()) {
        w.Cur_NomMomentCap(k) = w.Cur_MPhi_Moment(n, k);
        return;
    }
    int j = 1;
    if (n > 1) {
        j = n - 1;
        for (int i = 1; i < n; ++i) {
            if (w.Cur_MPhi_StrainComp(i + 1, k) >= k_NominalStrain) {
                j = i;
                break;
            }
        }
    }
    const auto& sc = w.Cur_MPhi_StrainComp;
    const auto& m = w.Cur_MPhi_Moment;
    if (n > 1 && sc(j + 1, k) > k_NominalStrain && m(j + 1, k) > 0.0 && sc(j + 1, k) > sc(j, k)) {
        w.Cur_NomMomentCap(k) = m(j, k) + (m(j + 1, k) - m(j, k)) * (k_NominalStrain - sc(j, k)) / (sc(j + 1, k) - sc(j, k));
        w.Cur_StrainAtNomCap(k) = k_NominalStrain;
        return;
    }
    w.Cur_NomMomentCap(k) = m(j, k);
    w.Cur_StrainAtNomCap(k) = sc(j, k);
    if (w.P_CurveThrust(k) > 0.0) Record_Warning(k_Warn_LowCapacityStrain);
}

// k_Warn_TooManyCurvePoints: curve k ran to the point limit (the pile may be under-reinforced).
void Warn_Point_Limit(int k) {
    const Section_Work_Data& w = Section_Work;
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("Warning: " + Fmt_I0(w.n_MPhiPointLimit) + " values were calculated for moment-curvature for axial thrust " +
             Fmt_I0(k) + ".");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("This usually indicates that the pile is too weak or is under-reinforced,");
    Rpt_Line("where all reinforcing steel has yielded.");
    Rpt_Line("The input data should be examined and the amount of steel reinforcement ");
    Rpt_Line("should be increased if necessary.");
    Out_Blank_Lines(Channel::Report, 1);
    Record_Warning(k_Warn_TooManyCurvePoints);
}

// One curve: the initial state for its thrust, then the points until the curve ends.
void Compute_Curve(int k, double base_increment) {
    Section_Work_Data& w = Section_Work;
    const double p = w.P_CurveThrust(k);
    w.i_Thrust = k;
    double increment = base_increment;
    if (Pipe()) increment = Pipe_Strain(k_PipeStepYieldFactor, p) / (k_PipeStepsToYield * w.PipeRadius);
    if (k > 1 && p != w.P_CurveThrust(k - 1)) {
        Initialize_EI_Vars(w.LoadingAngle(1) * std::numbers::pi / 180.0, w.i_ConcreteModel);
        if (Stopped()) return;
    }
    w.b_SteelYielded = false;
    const bool cracked_by_thrust = !Pipe() && p < 0.0 && p < w.Cur_CrackingTension;
    w.b_TensionCracked = w.b_ConcreteCracked = cracked_by_thrust;
    if (cracked_by_thrust && Prestressed()) w.Eps_SteelInitial = p / (w.PrestressSteelArea * w.Cur_SteelE);
    w.c_NA_Prev = 0.5 * w.D_Section;
    Write_MC_Table_Heading(1);
    int i = 0;
    double phi = 0.0;
    for (bool end = false; !end;) {
        w.i_Curv = ++i;
        for (int g = 0; g < 3; ++g)
            if (i == k_IncrementPoints[g]) increment *= k_IncrementFactors[g];
        phi += increment;
        w.Cur_MPhi_Curvature(i, k) = phi;
        Find_Neutral_Axis(k);
        if (Stopped()) return;
        Record_Slice_Maxima(i, k);
        Compute_Section_Moment(k);
        end = Mark_Point_And_Test_End(i, k);
    }
    w.n_CurvePoints(k) = i;
    Find_Nominal_Capacity(k);
    if (Run_Options.b_PrintSummaryOnly) return;
    Write_MC_Point_Rows(k);
    if (!Pipe() && i == w.n_MPhiPointLimit && p >= 0.0) Warn_Point_Limit(k);
}

std::string Plot_Units(const char* us, const char* si) { return Section_In_US_Units() ? us : si; }

// The curves into MPhi_Tables at their thrusts' places, with plot records and report files.
void Store_Curves() {
    const Section_Work_Data& w = Section_Work;
    const int s = Run_State.i_Section;
    const double to_inch_pounds = Section_In_US_Units() ? k_PoundsPerKip : 1.0;
    for (int k = 1; k <= w.n_CurveThrusts; ++k) {
        const int t = w.i_CurveThrustIndex(k);
        const int n = w.n_CurvePoints(k);
        MPhi_Tables.n_MPhiPoints(s, t) = n;
        MPhi_Tables.ThrustList(t) = w.P_CurveThrust(k);
        MPhi_Tables.MPhi_NomMomentCap(s, t) = w.Cur_NomMomentCap(k) * to_inch_pounds;
        Write_MEI_Report_File(s, t, k);
        Write_Plot_Record(Plot_Int(n) + Plot_Gap() + Plot_Real(w.P_CurveThrust(k)) + Plot_Real(w.Cur_NomMomentCap(k)),
                          "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load " +
                              Plot_Units("(kips), Nom. Moment Cap. (in-kips)", "(kN), Nom. Moment Cap. (kN-m)") +
                              ", Section " + Fmt_I0(s) + ", Thrust " + Fmt_I0(t));
        const std::string point_label =
            Plot_Units("Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                       "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=") +
            Fmt_I0(s) + ", AxLd#=" + Fmt_I0(t) + ", CurvPnt#=";
        for (int i = 1; i <= n; ++i) {
            MPhi_Tables.MPhi_Moment(s, t, i) = w.Cur_MPhi_Moment(i, k);
            MPhi_Tables.MPhi_EI(s, t, i) = w.Cur_MPhi_EI(i, k);
            MPhi_Tables.MPhi_Curvature(s, t, i) = w.Cur_MPhi_Curvature(i, k);
            Write_Plot_Reals({w.Cur_MPhi_Moment(i, k), w.Cur_MPhi_EI(i, k), w.Cur_MPhi_Curvature(i, k)},
                             point_label + Fmt_I0(i));
        }
    }
}

}  // namespace

void Compute_Moment_Curvature(int /*mode*/) {
    Section_Work_Data& w = Section_Work;
    Section_Record& record = Pile_Sections.SectionRecord(Run_State.i_Section);
    const double base_increment = Base_Curvature_Increment();
    Initialize_EI_Vars(w.LoadingAngle(1) * std::numbers::pi / 180.0, w.i_ConcreteModel);
    if (Stopped()) return;
    if (Prestressed()) {
        const double to_pounds = Section_In_US_Units() ? k_PoundsPerKip : 1.0;
        record.AxialCapacity = w.Cur_AxialCapacity * to_pounds;
        record.AxialTensileCapacity = w.Cur_AxialTensileCapacity * to_pounds;
    }
    Write_Concrete_Properties();
    Select_Curve_Thrusts();
    if (Stopped()) return;
    Write_Thrust_List();
    Write_Run_Message_Definitions(1);
    w.Cur_MPhi_MaxBarStress.Fill(0.0);
    for (int k = 1; k <= w.n_CurveThrusts; ++k) {
        Compute_Curve(k, base_increment);
        if (Stopped()) return;
    }
    Store_Curves();
    Write_Nominal_Capacity_Summary();
}

}  // namespace quarn
