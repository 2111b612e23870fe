// Rock properties at a depth for the weak-rock and massive-rock criteria.

#include "soil/rock_lookups.h"

#include <string>
#include <vector>

#include "engine/errors_warnings.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "soil/soil_lookups.h"

namespace quarn {

namespace {

constexpr double k_LeastRQD = 0.0, k_MostRQD = 100.0;  // percent
constexpr Point_Reading k_RQDReading = {.deepest_takes_last = false, .tip_takes_upper = false};

// k_Inp_BelowRQDData: x lies below the deepest soil point.
void Report_Below_RQD_Data(double x) {
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        Write_Block(ch, {"**** Input Data Error No. 31 ****", "",
                         "An error was detected that is related to an incompatibility",
                         "between the input data defining the embedment of the pile and",
                         "the maximum depth of the soil shear strength data.", "",
                         "Problem:  The value for a pile station depth is " + Fmt_ES(x, 12, 4, Channel_Mark(ch)),
                         "This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                         "Solution:  Revise the input data by either extending the ",
                         "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_BelowRQDData);
}

// k_Inp_RQDOutOfRange: an RQD outside 0 to 100 percent.
void Report_Invalid_RQD(double rqd) {
    for (Channel ch : {Channel::Messages, Channel::Report}) {
        Write_Block(ch, {"**** Input Data Error No. 49 ****", "",
                         "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                         "was found to be invalid because it was either less than zero or more than ", "100 percent.", "",
                         "Solution:  Check your input data and revise in the data for RQD.", "",
                         "The interpolated value of RQD = " + Fmt_ES(rqd, 12, 4, Channel_Mark(ch)) + " %", ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_RQDOutOfRange);
}

// k_Run_WeakRockLayerThickness: a weak rock layer of no thickness.
void Report_Layer_Of_No_Thickness() {
    Stop_Run(Error_Kind::Runtime, k_Run_WeakRockLayerThickness);
    Write_Block_To_Report_And_Messages({"**** Runtime Error No. 20 ****", "",
                                        "Problem:  The top and bottom elevations for weak rock layer are equal.",
                                        "Solution: Correct the input data for elevations defining weak rock layer.", ""});
}

}  // namespace

double fn_Value_Between_Layer_Points(const Point_Column& v, int layer, double x) {
    const Point_Column& d = Soil_Profile.X_ProfilePoint;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    return v(top) + (v(bottom) - v(top)) * (x - d(top)) / (d(bottom) - d(top));
}

// On an interface the upper value when the lower is none, the lower when the upper is
// none, else the mean, at the pile tip as elsewhere.
double fn_RQD_at_Depth_X(double x) {
    double rqd = 0.0;
    if (!fn_Point_Value_At_Depth(Soil_Profile.RQD_ProfilePoint, x, k_RQDReading, rqd)) {
        Report_Below_RQD_Data(x);
        return 0.0;
    }
    if (rqd < k_LeastRQD || rqd > k_MostRQD) {
        Report_Invalid_RQD(rqd);
        return 0.0;
    }
    return rqd;
}

double fn_Eir_at_Depth_X(int layer, double x) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const double top = sp.XLayerTop(layer), bottom = sp.XLayerBottom(layer);
    if (top == bottom) {
        Report_Layer_Of_No_Thickness();
        return 0.0;
    }
    const double kt = sp.kLayerTop(layer), kb = sp.kLayerBottom(layer);
    return kt + (x - top) * (kb - kt) / (bottom - top);
}

// A depth on a point up to rounding reads as that point's depth. k is the first
// point from 2 with X(k-1) < x <= X(k), the last point when none is. At a point's depth
// its value, except that on an interface above the pile tip a positive top value of the
// layer below wins.
double fn_k_rm_at_Depth_X(double depth, int layer) {
    const Soil_Profile_Data& sp = Soil_Profile;
    const Point_Column& d = sp.X_ProfilePoint;
    const Point_Column& v = sp.krm_ProfilePoint;
    const int n = sp.n_ProfilePoints;
    const bool at_tip = depth == Pile_Geometry.X_PileTip;
    const double x = fn_Depth_Snapped_To_Soil_Point(depth);
    if (x == d(n)) return v(n);
    int k = 2;
    while (k < n && !(d(k - 1) < x && x <= d(k))) ++k;
    if (x != d(k)) return fn_Value_Between_Layer_Points(v, layer, x);
    if (k < n && !at_tip && d(k + 1) == d(k) && v(k + 1) > 0.0) return v(k + 1);
    return v(k);
}

void Report_Nonpositive_Rock_Strength(int layer, double z) {
    for (Channel ch : {Channel::Messages, Channel::Report}) {
        Write_Block(ch, {"**** Input Data Error No. 87 ****", "",
                         "Problem:  The uniaxial compressive strength of the rock in layer " + Fmt_I0(layer) +
                             " is less than or equal",
                         "          to zero at depth = " + Fmt_F0(z, 3, Channel_Mark(ch)) + " " +
                             Unit_Labels.c_UnitLength.Trimmed() + ", so its p-y curve is not defined.",
                         "", "Solution: Check the input values of uniaxial compressive strength for layer " +
                                 Fmt_I0(layer), ""});
    }
    Stop_Run(Error_Kind::Input, k_Inp_RockStrengthNotPositive);
}

}  // namespace quarn
