// p-y curves of every layer: each layer that holds nodes is handed to the criterion of
// its soil code, and the layers passed so far tell the next whether rock lies above it.
#pragma once

#include <string_view>

namespace quarn {

// Pass number of the first curves of a case; any other number is a per-iteration pass.
inline constexpr int k_FirstPyPass = 1;
inline constexpr int k_IterationPyPass = 2;

// Runs the criterion of every layer that holds nodes, from the top down. The first pass
// (pass_number 1) then replaces a not-a-number soil modulus by 0. A criterion's fatal
// error ends the pass at once.
void Compute_PY_Curves(int pass_number);

// The first rock pass of a case set-up, on the initial moduli of the nodes: the result of
// running, after the initial modulus of each node in turn, the criterion of every layer
// with nodes whose code is "Vuggy LS" or, with_massive_rock, "MassRock" (rule B after each
// call), with the moduli, warning counts and rock-layer markers those n_Nodes rounds leave,
// at a cost linear in the number of nodes. A criterion's fatal error ends the pass at once.
void Run_First_Rock_Pass(bool with_massive_rock);

// Calls the criterion of layer L's code for its nodes i_LayerFirstNode..i_LayerLastNode
// (set by the caller); false when the code has no criterion.
bool Call_Layer_Criterion(int layer);

// Sets the node range of layer L, runs its criterion and updates the rock-layer markers
// by the criterion's rule. False when the criterion set the stop code.
bool Run_Layer_Criterion(int layer);

// True when layer L's soil code names the criterion name ("Vuggy LS", "Elast SG", ...).
bool fn_Layer_Code_Is(int layer, std::string_view name);

}  // namespace quarn
