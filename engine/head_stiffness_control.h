// Control data of the pile-head stiffness analysis: the input values and the head loads
// of load case 1 that the run sequence copies in before the analysis.
#pragma once

namespace quarn {

struct Head_Stiffness_Control_Data {
    int i_StiffMode;           // largest head deflection and rotation: 0 from the loads of case 1,
                               // 1 from the head response of case 1, 2 given below
    int n_StiffSteps;          // steps n in each half of the analysis, at most 101
    int KmatrixValue3;         // distribution of the steps: 0 logarithmic, 1 arithmetic
    double KmatrixDeflection;  // mode 2: largest head deflection (in; m)
    double KmatrixRotation;    // mode 2: largest head rotation (rad)
    double KmatrixShear;       // mode 0: largest head shear, from load case 1 (lb; kN)
    double KmatrixMoment;      // mode 0: largest head moment, from load case 1 (in-lb; kN-m)
    double KmatrixAxial;       // axial thrust of every step, from load case 1 (lb; kN)
    bool b_StiffModeRefused;   // modes 1 and 2: a largest head deflection or rotation of 0 gives
                               // no stiffness, and no step was solved
};
extern Head_Stiffness_Control_Data Head_Stiffness_Control;

}  // namespace quarn
