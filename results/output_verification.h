// Equilibrium check of a converged load case: the lateral-force and moment balance of
// every pile segment between two nodes, the largest imbalances, and the verdict.
#pragma once

namespace quarn {

// State of the check: the case's largest imbalances and the values carried from one
// segment to the next.
struct Output_Verification_Data {
    double MomentImbalanceMax;    // signed moment imbalance of largest magnitude in the case (in-lb; kN-m)
    double ForceImbalanceMax;     // signed lateral-force imbalance of largest magnitude (lb; kN)
    int i_MomentImbalanceNode;    // node argument of the call that set MomentImbalanceMax
    int i_ForceImbalanceNode;     // node argument of the call that set ForceImbalanceMax
    double Eq_MomentBack2;        // moment at the upper node of the next segment (in-lb; kN-m)
    double Eq_MomentBack1;        // moment at the lower node of the next segment (in-lb; kN-m)
    double Eq_ShearBack;          // internal shear at the upper node of the next segment (lb; kN)
    double Eq_SlopeBack;          // slope at the upper node of the next segment (rad)
};
extern Output_Verification_Data Output_Verification;

// Clears the case's largest imbalances and their nodes before its first segment.
void Clear_Output_Verification_Maxima();

// Checks the segment from node i - 2 to node i - 1 (i = 3 .. n_Nodes - 1, right after the
// node results of node i); the closing call with i = n_Nodes + 1 adds the tip segment with
// the tip shear and writes the verdict: the confirmation line, or the warning blocks when
// the moment imbalance exceeds its limit or any imbalance is not a number.
void Verify_Output_Equilibrium(int i);

}  // namespace quarn
