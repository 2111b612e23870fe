// Initial strains of a prestressed section after losses, its axial capacities and cracking
// tension, and the once-per-section report of the prestress and the PCI capacity estimates.
#pragma once

namespace quarn {

void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace quarn
