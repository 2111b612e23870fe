// Concrete property lines of the concrete sections and reinforcing-bar lines of the
// drilled shafts and rectangular sections, for section i_Section.
#pragma once

namespace quarn {

void Read_Concrete_Data();
void Read_Rebar_Data();

}  // namespace quarn
