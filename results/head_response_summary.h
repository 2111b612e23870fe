// Summary table of the pile-head responses of all load cases.
#pragma once

namespace quarn {

void Write_Pile_Head_Response_Summary();

}  // namespace quarn
