// Report of the pile-head stiffness values.

#include "results/head_stiffness_report.h"

namespace quarn {

void Write_Pile_Head_Stiffness_Matrix() {}

}  // namespace quarn
