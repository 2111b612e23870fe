// The current case's pile-head condition and axial load, and the convergence state of the
// finite-difference iteration.
#pragma once

namespace quarn {

// Pile-head condition types (i_Type_BC, i_LoadType).
inline constexpr int k_HeadShearMoment = 1;          // shear and moment given
inline constexpr int k_HeadShearSlope = 2;           // shear and slope given
inline constexpr int k_HeadShearRestraint = 3;       // shear and rotational stiffness given
inline constexpr int k_HeadDeflectionMoment = 4;     // deflection and moment given
inline constexpr int k_HeadDeflectionSlope = 5;      // deflection and slope given

struct Solver_State_Data {
    double Q_Axial;            // axial load of the current case (lb; kN)
    int i_Type_BC;             // pile-head condition type 1..5 of the current case
    double V_Head;             // head shear: given for types 1-3, computed for types 4 and 5 (lb; kN)
    double M_Head;             // head moment: given for types 1 and 4, computed for 2, 3 and 5 (in-lb; kN-m)
    double S_Head;             // head slope, types 2 and 5 (rad)
    double Kr_Head;            // rotational stiffness of the head restraint, type 3 (in-lb/rad; kN-m/rad)
    double Y_Head;             // head deflection, types 4 and 5 (in; m)
    double V_TipShear;         // tip shear from the tip shear curve of the current pass (lb; kN)
    double y_Imaginary1;       // deflection of the imaginary node one spacing above the head (in; m)
    double s_HeadChord;        // chord y(1) - y(0) from that node to the head, as the solver carries it (in; m)
    double dy_MaxChange;       // largest change of deflection between the previous and this pass (in; m)
    int i_dyMaxNode;           // node of dy_MaxChange
    double dy_MaxChangeDelta;  // absolute change of dy_MaxChange from the previous pass (in; m)
    double dy_MaxChangePrev;   // dy_MaxChange of the previous pass (in; m)
    double dy_MaxChangeMin;    // smallest dy_MaxChange over the case's iterations from which it may converge (in; m)
    bool b_Node2OwnStiffness;  // node 2 keeps its own bending stiffness for the rest of the solution
    int i_CyclePass;           // pass at which the solution's iteration was found in a cycle (0: none)
    int i_CyclePeriod;         // passes after which the deflections of that cycle repeat
    int i_RefusedPass;         // last converged pass of the averaged iteration that the plain pass after it
                               // refused (0: none)
    double dy_RefusalMax;      // largest |dy_MaxChange| of the plain passes that refused one (in; m)
    bool b_RefusedByLastPass;  // the last pass was the plain pass that refused the converged pass before it
    bool b_PassBuckled;        // the last pass's difference equations have a buckling mode under its
                               // compressive axial load (the negative pivots of its own elimination)
    int i_BuckledPass;         // last pass after the first of the iteration that was buckled so (0: none)
};
extern Solver_State_Data Solver_State;

}  // namespace quarn
