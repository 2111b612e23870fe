// Tables of the sections that are not sliced: the elastic section (constant bending
// stiffness) and the elastic-plastic section (elastic up to its plastic moment), with the
// plastic moment and shear capacities of the nodes of an elastic-plastic section.
#pragma once

namespace quarn {

void Compute_Elastic_Section_EI(int s);
void Compute_Elastic_Plastic_EI(int s);

// Plastic moment capacity of every node of an elastic-plastic section at the node's distance
// from the head, in runs with section tables.
void Set_Node_Plastic_Moments();

// Shear capacity of every node of an elastic-plastic section (the top's at the head node,
// linear between top and bottom along a tapered section), in runs without section tables.
void Set_Node_Shear_Capacities();

}  // namespace quarn
