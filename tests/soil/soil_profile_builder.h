// Soil profiles for the soil tests, filled as the input reader leaves them after
// conversion: two soil points per layer, layer tops from the bottoms above.
#pragma once

#include <string>
#include <vector>

#include "engine/codes.h"
#include "engine/model.h"

namespace quarn_test {

struct Test_Layer {
    int code;            // criterion code 1..20
    double top, bottom;  // depths below the head (in; m)
    double value_top = 0.0, value_bottom = 0.0;  // strength (or the column under test)
};

// Fills the layers, their point depths and the strength column c_ProfilePoint.
inline void Fill_Soil_Layers(const std::vector<Test_Layer>& layers) {
    using namespace quarn;
    quarn::Build_Criterion_Codes();
    Soil_Profile_Data& sp = Soil_Profile;
    sp.i_Number_of_Layers = static_cast<int>(layers.size());
    sp.n_ProfilePoints = sp.n_UnitWeightPoints = 2 * sp.i_Number_of_Layers;
    for (int a = 1; a <= sp.i_Number_of_Layers; ++a) {
        const Test_Layer& l = layers[static_cast<std::size_t>(a - 1)];
        sp.i_SoilLayer_py_Type(a) = l.code;
        sp.XLayerTop(a) = l.top;
        sp.XLayerBottom(a) = l.bottom;
        sp.X_ProfilePoint(2 * a - 1) = sp.X_UnitWeightPoint(2 * a - 1) = l.top;
        sp.X_ProfilePoint(2 * a) = sp.X_UnitWeightPoint(2 * a) = l.bottom;
        sp.c_ProfilePoint(2 * a - 1) = l.value_top;
        sp.c_ProfilePoint(2 * a) = l.value_bottom;
    }
    sp.X_GroundSurface = layers.empty() ? 0.0 : layers.front().top;
}

}  // namespace quarn_test
