// The watch of a solution's iteration for a cycle, and the averaging of the secant values
// of the nodes that cycle, and of a tip shear that cycles, once one is found.
#pragma once

namespace quarn {

// A solution's first pass: no cycle found, no passes watched.
void Start_Cycle_Watch();

// The solution's iteration was found in a cycle (Solver_State.i_CyclePass and
// i_CyclePeriod tell where and its period).
bool Cycle_Found();

// Watches pass it: a cycle is found when the deflections, changed by more than the
// tolerance, come back after the same period of 2 to 12 passes over a whole period and at
// least 4 passes.
void Watch_For_Cycle(int it);

// Holds the secant soil moduli, bending stiffness and tip shear the last pass used, before
// the criteria, tables and tip-shear curve give the next ones.
void Hold_Used_Secant_Values();

// Averages the new secant values of the nodes that cycle (whose new value turns back from
// the one they used), and the new tip shear where it cycles so, with those they used: the
// new value's share starts at a half and halves at each averaged pass whose largest change
// does not shrink.
void Average_Cycling_Secant_Values();

// What cycled in the solution's iteration: the secant soil modulus of a node, the bending
// stiffness of a node, the tip shear of the tip-shear curve.
struct Cycled_Values {
    bool soil_moduli;
    bool stiffness;
    bool tip_shear;
};
Cycled_Values What_Cycled();

// Node j's bending stiffness cycles.
bool Stiffness_Cycles_At(int j);

}  // namespace quarn
