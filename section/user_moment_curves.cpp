// User-input moment curves.

#include "section/user_moment_curves.h"

#include <algorithm>
#include <string>

#include "engine/codes.h"
#include "engine/message_blocks.h"
#include "engine/mphi_tables.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/text_format.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {



// A curve's points before resampling: an origin point when the first moment is not zero,
// then the input points, in table units.
struct Point_List {
    Arr1<double, k_MaxMPhiPoints + 1> moment;
    Arr1<double, k_MaxMPhiPoints + 1> ei;
    int n;
    int h;  // 1 when the list starts with an added origin point
};

// A first point of zero moment without a positive stiffness (the origin of a curve given by
// moment and curvature) takes the stiffness of the point after it.
Point_List Working_Points(const Section_Record& r, int j) {
    const double to_table = Run_In_US_Units() ? k_KipsPerPound : 1.0;
    Point_List list{};
    if (!(r.UserMEI_Moment(1, j) == 0.0)) {
        list.n = list.h = 1;
        list.ei(1) = r.UserMEI_EI(1, j) * to_table;
    }
    for (int i = 1; i <= r.n_UserMEI_Points(j); ++i) {
        ++list.n;
        list.moment(list.n) = r.UserMEI_Moment(i, j) * to_table;
        list.ei(list.n) = r.UserMEI_EI(i, j) * to_table;
    }
    if (list.moment(1) == 0.0 && list.ei(1) <= 0.0 && list.n >= 2) list.ei(1) = list.ei(2);
    return list;
}

// Curvature = moment / stiffness; a point of zero moment lies at zero curvature.
void Store_Point(int s, int j, int r, double moment, double ei) {
    MPhi_Tables.MPhi_Moment(s, j, r) = moment;
    MPhi_Tables.MPhi_EI(s, j, r) = ei;
    MPhi_Tables.MPhi_Curvature(s, j, r) = moment == 0.0 ? 0.0 : moment / ei;
}

// Each interval of the list cut into q equal steps, q as large as 150 points allow; a list
// too long for one step per interval is stored as it is, cut to 150 points.
void Resample_Curve(int s, int j, const Point_List& list) {
    const int q = (k_MaxMPhiPoints - (list.n - list.h)) / (list.n - 1);
    if (q < 1) {
        const int n = std::min(list.n, k_MaxMPhiPoints);
        for (int r = 1; r <= n; ++r) Store_Point(s, j, r, list.moment(r), list.ei(r));
        MPhi_Tables.n_MPhiPoints(s, j) = n;
        return;
    }
    for (int i = 1; i < list.n; ++i) {
        const double dm = (list.moment(i + 1) - list.moment(i)) / q;
        const double dei = (list.ei(i + 1) - list.ei(i)) / q;
        double m = list.moment(i), ei = list.ei(i);
        for (int k = 0; k < q; ++k) {
            Store_Point(s, j, (i - 1) * q + 1 + k, m, ei);
            m += dm;
            ei += dei;
        }
    }
    const int last = q * (list.n - 1) + 1;
    Store_Point(s, j, last, list.moment(list.n), list.ei(list.n));
    MPhi_Tables.n_MPhiPoints(s, j) = last;
}

double Largest_Moment(int s, int j) {
    double m = MPhi_Tables.MPhi_Moment(s, j, 1);
    for (int r = 2; r <= MPhi_Tables.n_MPhiPoints(s, j); ++r) m = std::max(m, MPhi_Tables.MPhi_Moment(s, j, r));
    return m;
}

void Write_Curve_Records(int s, int j, double capacity) {
    const int n = MPhi_Tables.n_MPhiPoints(s, j);
    Write_Plot_Record(Plot_Int(n) + Plot_Gap() + Plot_Real(fn_Section_Thrust(s, j)) + Plot_Real(capacity),
                      std::string(Run_In_US_Units() ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                                       : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ") +
                          Fmt_I0(s));
    const std::string label = Run_In_US_Units() ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                                   : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
    for (int r = 1; r <= n; ++r) {
        Write_Plot_Reals({MPhi_Tables.MPhi_Moment(s, j, r), MPhi_Tables.MPhi_EI(s, j, r), MPhi_Tables.MPhi_Curvature(s, j, r)},
                         label + Fmt_I0(s) + ", AxLd#=" + Fmt_I0(j) + ", CurvPnt#=" + Fmt_I0(r));
    }
}

// One side of the range of section s's curves that the cases' thrusts pass (above: beyond
// the largest, else below the smallest): the case thrust furthest out and the curve's thrust,
// in table units.
void Write_Range_Note(int s, double reach, double edge, bool above) {
    const double to_force = Run_In_US_Units() ? k_PoundsPerKip : 1.0;
    const std::string cases = Run_Options.b_UseLRFD ? "factored axial thrusts of the LRFD load cases" : "axial thrusts of the load cases";
    const std::string end = above ? "largest" : "smallest";
    Write_Block(Channel::Report,
                {"Note: The " + cases + (above ? " reach " : " go down to ") + fn_Thrust_Text(reach * to_force) + ",",
                 (above ? "beyond" : "below") + std::string(" the ") + end + " axial thrust of the moment curves of pile section " +
                     Fmt_I0(s) + ", " + fn_Thrust_Text(edge * to_force) + ".",
                 (above ? "Beyond" : "Below") + std::string(" that thrust the section takes the bending stiffness and moment capacity of its"),
                 end + " curve.", ""});
}

// The cases' thrusts in a pile analysis lie beyond the curves' thrusts of section s: the
// section then takes the stiffness and capacity of its nearest curve. A note for each side.
void Write_Thrust_Range_Notes(int s) {
    const MPhi_Tables_Data& m = MPhi_Tables;
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly || m.n_Thrusts < 1) return;
    const double largest = fn_Section_Thrust(s, fn_Section_Thrust_Count(s)), smallest = fn_Section_Thrust(s, 1);
    if (m.ThrustList(m.n_Thrusts) > largest) Write_Range_Note(s, m.ThrustList(m.n_Thrusts), largest, true);
    if (m.ThrustList(1) < smallest) Write_Range_Note(s, m.ThrustList(1), smallest, false);
}

}  // namespace

// The section's tables are at its own curves' thrusts, whatever the run's thrusts are.
void Compute_User_Moment_Curves(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    const int n = r.n_UserMEI_Thrusts;
    if (s == 1) Write_Plot_Record(Plot_Int(n), "Line 3b : Number of axial thrusts for input M-EI section");
    Arr1<double, k_MaxThrusts> capacity{};
    for (int j = 1; j <= n; ++j) {
        Resample_Curve(s, j, Working_Points(r, j));
        if (j == 1) {
            Rpt_Line("Moment-Curvature properties for Section " + Fmt_I0(s) + " were determined from input nonlinear ");
            Rpt_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
            Rpt_Line("interpolation along and in between curves using curvature and axial thrust values. ");
            Out_Blank_Lines(Channel::Report, 1);
            Write_Thrust_Range_Notes(s);
        }
        capacity(j) = Largest_Moment(s, j);
        MPhi_Tables.MPhi_NomMomentCap(s, j) = capacity(j) * (Run_In_US_Units() ? k_InchPoundsPerInchKip : 1.0);
    }
    for (int j = 1; j <= n; ++j) Write_Curve_Records(s, j, capacity(j));
}

}  // namespace quarn
