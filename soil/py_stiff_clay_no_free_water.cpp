// Stiff clay without free water p-y criteria, with and without a given k.

#include "soil/py_criteria.h"

namespace quarn {

// Placeholder until the criterion is built: the layer's nodes keep the moduli of the
// case set-up or of the previous pass, as for a code without a criterion.
void py_Stiff_Clay_No_Free_Water(int /*layer*/) {}
void py_Stiff_Clay_No_Free_Water_k(int /*layer*/) {}

}  // namespace quarn
