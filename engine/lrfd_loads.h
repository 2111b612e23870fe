// Factored loads of the LRFD load combinations and the list of distinct factored thrusts.
#pragma once

namespace quarn {

// Writes the LRFD load groups, factors and factored loads to the report, stores each
// combination's factored loads (turned for pile batter) and replaces the run's thrust list
// with the distinct factored thrusts.
void Compute_LRFD_Factored_Loads();

// Records warning -401 for every load group whose load type is outside 1 to 13; such a
// group adds nothing to any combination.
void Warn_Of_Unusable_Load_Groups();

}  // namespace quarn
