// Control data of the buckling analysis.
#pragma once

namespace quarn {

struct Buckling_Control_Data {
    int i_BucklingHeadType;  // 0 shear and moment, 1 shear and slope, 2 shear and rotational restraint
    int n_BucklingTrials;    // number of trial thrusts, at most 101
    double V_BucklingHead;   // head shear (lb; kN)
    double M_BucklingHead;   // head moment, type 0 (in-lb; kN-m)
    double S_BucklingHead;   // head slope, type 1 (rad)
    double R_BucklingHead;   // rotational restraint, type 2 (in-lb/rad; kN-m/rad)
    double P_BucklingMax;    // largest compression thrust; the analysis may lower it (lb; kN)
};
extern Buckling_Control_Data Buckling_Control;

}  // namespace quarn
