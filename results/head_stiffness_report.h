// Report of the pile-head stiffness values.
#pragma once

namespace quarn {

void Write_Pile_Head_Stiffness_Matrix();

}  // namespace quarn
