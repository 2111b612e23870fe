// The load blocks: LOADING (pile-head load cases and distributed lateral loads),
// LRFD LOADS (unfactored load groups) and LRFD FACTORS AND CASES (load combinations).
#pragma once

namespace quarn {

void Read_Loading();
void Read_LRFD_Loads();
void Read_LRFD_Factors();

}  // namespace quarn
