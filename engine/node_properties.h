// Working record of the node services: the pile properties at each node, kept for the
// lookups that find the node at the same distance from the head. The section depth table
// they come from does not change while a run analyses the pile; the nodes move (the
// pile-length trials, the print pass), and a node that has moved looks its properties up
// again.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

struct Node_Pile_Properties {
    bool known;               // props belong to distance x
    double x;                 // distance from the head they were looked up at (in; m)
    Arr1<double, 5> props;    // CurPileProps at x
};

struct Node_Properties_Data {
    Arr1<Node_Pile_Properties, k_MaxNodes> Node;  // by node number
};
extern Node_Properties_Data Node_Properties;

}  // namespace quarn
