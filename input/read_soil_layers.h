// The SOIL LAYERS block: the layers, their p-y criterion codes and the soil properties
// at the top and bottom of each layer, and the user-input p-y curves.
#pragma once

namespace quarn {

// Reads the block into Soil_Profile and User_py_Curves.
void Read_Soil_Layers();

}  // namespace quarn
