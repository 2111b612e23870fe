// Pile-head deflection against pile length for one load case.

#include "engine/pile_length_study.h"

namespace quarn {

// Placeholder until the pile-length study is built: solves and writes nothing.
void Run_Pile_Length_Study(int /*c*/) {}

}  // namespace quarn
