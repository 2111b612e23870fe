// The buckling verdict of a straight pile: a case whose head shear is too small to bend it is
// judged once more under a notional head shear.
#pragma once

#include "engine/case_loop.h"

namespace quarn {

// A straight pile under a thrust has no deflection to bend it, so its buckling verdict is
// taken under a notional head shear of this fraction of the thrust where its own is smaller:
// the notional lateral load (0.2 % of the gravity load) that steel design codes add to
// gravity-only combinations to stand for a member's initial crookedness. "0.2 %" in error
// 56's block.
inline constexpr double k_NotionalShearFraction = 0.002;

// True when the solution's head condition gives the shear (types 1 to 3) and that shear is
// smaller than k_NotionalShearFraction of a compressive thrust.
bool Judged_Under_Notional_Shear();

// Case c, converged and accepted with outcome own, solved again from its set-up under the
// notional head shear (of the sign of its own, positive for none) for the buckling verdict
// only, with every channel muted; then its own solution, warning counts, records and stop
// code are put back exactly. A solution that converges past its buckling load under that
// shear, or that is not accepted, is the buckled outcome; else own.
[[nodiscard]] Case_Outcome Judge_Under_Notional_Shear(int c, const Case_Outcome& own);

}  // namespace quarn
