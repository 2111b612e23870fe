// Equality of reals bit for bit, the test of a kept value: it is reused only where
// recomputing it from the same inputs would give the same bits (-0 is not 0 here, and a
// not-a-number equals itself).
#pragma once

#include <bit>
#include <cstdint>

namespace quarn {

inline bool Same_Bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace quarn
