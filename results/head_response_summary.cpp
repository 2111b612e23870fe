// Summary table of the pile-head responses of all load cases.

#include "results/head_response_summary.h"

namespace quarn {

void Write_Pile_Head_Response_Summary() {}

}  // namespace quarn
