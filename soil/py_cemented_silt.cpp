// Cemented silt p-y criterion.

#include "soil/py_criteria.h"

namespace quarn {

// Placeholder until the criterion is built: the layer's nodes keep the moduli of the
// case set-up or of the previous pass, as for a code without a criterion.
void py_Cemented_Silt(int /*layer*/) {}

}  // namespace quarn
