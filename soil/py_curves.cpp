// p-y curves of every layer, by the criterion of each layer's soil code.

#include "soil/py_curves.h"

#include <cmath>
#include <string_view>

#include "engine/codes.h"
#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/pile_nodes.h"
#include "engine/soil_profile.h"
#include "soil/py_criteria.h"

namespace quarn {

namespace {

// How a layer's criterion updates the rock-layer markers after it has run: A marks the
// layer as below rock when rock lies above; B also counts the layer as rock; W counts
// it first and then marks it.
enum class Rock_Rule { None, A, B, W };

struct Criterion_Entry {
    const char* name;
    void (*routine)(int);
    Rock_Rule rule;
    bool tests_stop;  // the pass ends when the criterion has set the stop code
};

const Criterion_Entry k_Criteria[] = {
    {"SoftClay", py_Soft_Clay, Rock_Rule::A, true},
    {"SoftClyJ", py_API_Soft_Clay_J, Rock_Rule::A, true},
    {"StfClyBW", py_Stiff_Clay_Free_Water, Rock_Rule::A, true},
    {"StfClyAW", py_Stiff_Clay_No_Free_Water, Rock_Rule::A, true},
    {"StfClyAK", py_Stiff_Clay_No_Free_Water_k, Rock_Rule::A, true},
    {"Sand", py_Sand_Reese, Rock_Rule::A, true},
    {"API Sand", py_API_Sand, Rock_Rule::A, true},
    {"Liq Sand", py_Liquefied_Sand, Rock_Rule::A, true},
    {"HyLiqSnd", py_Hybrid_Liquefied_Sand, Rock_Rule::A, true},
    {"WeakRock", py_Weak_Rock, Rock_Rule::W, true},
    {"Vuggy LS", py_Vuggy_Limestone, Rock_Rule::B, true},
    {"Piedmont", py_Piedmont_Residual, Rock_Rule::B, true},
    {"MassRock", py_Massive_Rock, Rock_Rule::B, true},
    {"KS Loess", py_Loess, Rock_Rule::A, true},
    {"Cem Silt", py_Cemented_Silt, Rock_Rule::A, true},
    {"Elast SG", py_Elastic_Subgrade, Rock_Rule::B, true},
    {"User p-y", py_User_Input_Curves, Rock_Rule::None, false},
};

constexpr int k_CodeNameLength = 8;  // characters of a code name compared

// The criterion of layer L's code; none for "Frz Soil", "Undefined" and unknown codes.
const Criterion_Entry* Criterion_Of_Layer(int layer) {
    for (const Criterion_Entry& e : k_Criteria) {
        if (fn_Layer_Code_Is(layer, e.name)) return &e;
    }
    return nullptr;
}

// The nodes of layer L are those its criterion works on.
void Set_Layer_Node_Range(int layer) {
    Current_py_Params.i_LayerFirstNode = Soil_Profile.i_TopNodeInLayer(layer);
    Current_py_Params.i_LayerLastNode = Soil_Profile.i_BottomNodeInLayer(layer);
}

// Layers with nodes that the first rock pass runs: vuggy limestone, and massive rock when
// asked for.
bool In_First_Rock_Pass(int layer, bool with_massive_rock) {
    return Soil_Profile.i_TopNodeInLayer(layer) != 0 &&
           (fn_Layer_Code_Is(layer, "Vuggy LS") || (with_massive_rock && fn_Layer_Code_Is(layer, "MassRock")));
}

// Marks layer L as below rock and counts it as rock by its criterion's rule.
void Apply_Rock_Rule(int layer, Rock_Rule rule) {
    Current_py_Params_Data& p = Current_py_Params;
    switch (rule) {
        case Rock_Rule::A:
            if (p.n_RockLayersAbove > 0) p.b_BelowRockLayer(layer) = true;
            break;
        case Rock_Rule::B:
            if (p.n_RockLayersAbove > 0) p.b_BelowRockLayer(layer) = true;
            ++p.n_RockLayersAbove;
            break;
        case Rock_Rule::W:
            ++p.n_RockLayersAbove;
            p.b_BelowRockLayer(layer) = true;
            break;
        case Rock_Rule::None:
            break;
    }
}

}  // namespace

// Compares the first eight characters of the code name with name cut or blank-padded to
// eight; a code outside the table has no name.
bool fn_Layer_Code_Is(int layer, std::string_view name) {
    const int code = Soil_Profile.i_SoilLayer_py_Type(layer);
    if (code < 1 || code > k_NumPyTypes) return false;
    const auto& code_name = Criterion_Codes.c_pyTypeName(code);
    for (int k = 0; k < k_CodeNameLength; ++k) {
        const char wanted = static_cast<std::size_t>(k) < name.size() ? name[k] : ' ';
        if (code_name.At(k) != wanted) return false;
    }
    return true;
}

// The criterion alone, for callers that set the node range and markers themselves.
bool Call_Layer_Criterion(int layer) {
    const Criterion_Entry* e = Criterion_Of_Layer(layer);
    if (e == nullptr) return false;
    e->routine(layer);
    return true;
}

// Node range, criterion, stop-code test (not after "User p-y") and rock rule.
bool Run_Layer_Criterion(int layer) {
    Set_Layer_Node_Range(layer);
    const Criterion_Entry* e = Criterion_Of_Layer(layer);
    if (e == nullptr) return true;
    e->routine(layer);
    if (e->tests_stop && Stopped()) return false;
    Apply_Rock_Rule(layer, e->rule);
    return true;
}

// One round gives the moduli of every round, since the rock criteria read neither the
// moduli nor the markers and the deflections stay 0. Rounds 2 to n_Nodes are stood for by
// one more run of the criteria whose warnings count n_Nodes - 1 times; in each of them
// every rock layer finds rock counted above it.
void Run_First_Rock_Pass(bool with_massive_rock) {
    Current_py_Params_Data& p = Current_py_Params;
    const int rounds = Pile_Nodes.n_Nodes;
    const int n_layers = Soil_Profile.i_Number_of_Layers;
    p.n_RockLayersAbove = 0;
    int n_rock = 0;
    for (int layer = 1; layer <= n_layers; ++layer) {
        if (!In_First_Rock_Pass(layer, with_massive_rock)) continue;
        if (!Run_Layer_Criterion(layer)) return;
        ++n_rock;
    }
    if (rounds < 2 || n_rock == 0) return;
    const Warning_Repeats later_rounds(rounds - 1);
    for (int layer = 1; layer <= n_layers; ++layer) {
        if (!In_First_Rock_Pass(layer, with_massive_rock)) continue;
        Set_Layer_Node_Range(layer);
        Call_Layer_Criterion(layer);
        p.b_BelowRockLayer(layer) = true;
    }
    p.n_RockLayersAbove += n_rock * (rounds - 1);
}

// The layers that hold nodes from the top down, with no rock counted at the start.
void Compute_PY_Curves(int pass_number) {
    Current_py_Params.n_RockLayersAbove = 0;
    for (int layer = 1; layer <= Soil_Profile.i_Number_of_Layers; ++layer) {
        if (Soil_Profile.i_TopNodeInLayer(layer) == 0) continue;
        if (!Run_Layer_Criterion(layer)) return;
    }
    if (pass_number != k_FirstPyPass) return;
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i) {
        if (std::isnan(Pile_Nodes.Es_Node(i))) Pile_Nodes.Es_Node(i) = 0.0;
    }
}

}  // namespace quarn
