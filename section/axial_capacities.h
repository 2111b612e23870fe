// Nominal axial capacities of reinforced and steel sections, and the strand data of
// prestressed sections, with their report blocks.
#pragma once

namespace quarn {

// Strands of a prestressed section into the working set; strand kind; strand report blocks.
void Write_Prestressing_Strand_Details();

// Nominal axial compressive capacity, Cur_AxialCapacity, and its report line.
void Compute_Axial_Structural_Capacity();

// Concrete constants, cracking tension and nominal axial tensile capacity, with their lines.
void Compute_Axial_Tensile_Capacities();

}  // namespace quarn
