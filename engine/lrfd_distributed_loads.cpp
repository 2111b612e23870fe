// LRFD distributed lateral loads at the nodes: the load groups' profiles averaged over
// each node's tributary length and summed per load type, and the factored sum of a
// combination.

#include "engine/lrfd_distributed_loads.h"

#include <algorithm>
#include <string>

#include "engine/capacities.h"
#include "engine/distributed_load.h"
#include "engine/lrfd_combinations.h"
#include "engine/lrfd_load_groups.h"
#include "engine/lrfd_node_loads.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/run_options.h"
#include "engine/text_format.h"
#include "engine/unit_constants.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr int k_DepthColumn = 1, k_LoadColumn = 2;  // columns of a group's load points
constexpr int k_LengthLabelColumn = 5;               // columns of the unit line of the table
constexpr int k_LoadLabelColumn = 19;

const char* const k_TypeNames[k_NumLRFDLoadTypes] = {
    "Dead Loads",  "Live Loads",        "Earthquake Loads", "Impact Loads", "Wind Loads",
    "Water Loads", "Ice Loads",         "Horizontal Soil Pressures",        "Live Roof Loads",
    "Rain Loads",  "Snow Loads",        "Temperature Loads",                "Special Loads"};

// Adds group g's load over each node's tributary segment [x - h/2, x + h/2] within the
// pile to column t (not yet divided by the segment's length); depths from ft to in in US runs.
void Add_Group_Load(int g, int t) {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const double to_internal = Run_In_US_Units() ? k_InchesPerFoot : 1.0;
    const double h = nd.h_NodeSpacing;
    for (int i = 1; i <= nd.n_Nodes; ++i) {
        const double a = std::max(0.0, nd.X_Node(i) - h / 2.0);
        const double b = std::min(Pile_Geometry.X_PileTip, nd.X_Node(i) + h / 2.0);
        LRFD_Node_Loads.LRFD_NodeDistLoad(i, t) += Integrate_Load_Profile(
            a, b, lg.LG_nDistPts(g), [&](int k) { return lg.LG_DistLoad(k, g, k_DepthColumn) * to_internal; },
            [&](int k) { return lg.LG_DistLoad(k, g, k_LoadColumn); });
    }
}

// Totals to intensities: the head and tip nodes carry half a spacing, the others a whole.
void Divide_By_Tributary_Lengths() {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    const double h = nd.h_NodeSpacing;
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t)
        for (int i = 1; i <= nd.n_Nodes; ++i)
            LRFD_Node_Loads.LRFD_NodeDistLoad(i, t) /= (i == 1 || i == nd.n_Nodes) ? h / 2.0 : h;
}

bool Type_Has_Load(int t) {
    for (int i = 1; i <= Pile_Nodes.n_Nodes; ++i)
        if (LRFD_Node_Loads.LRFD_NodeDistLoad(i, t) != 0.0) return true;
    return false;
}

// The nodes that carry load type t, with their intensities.
void Write_Type_Loads(int t) {
    const Pile_Nodes_Data& nd = Pile_Nodes;
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("Distributed Lateral Loads for LRFD:");
    Rpt_Line("-----------------------------------");
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line("Sums of Distributed Lateral Load Per Unit Length due to " +
             LRFD_Node_Loads.LRFD_DistLoadTypeName(t).Str());
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("   Depth     Distributed Load");
    std::string units;
    Tab_To(units, k_LengthLabelColumn);
    units += Unit_Labels.c_UnitLength.Trimmed();
    Tab_To(units, k_LoadLabelColumn);
    Rpt_Line(units + Unit_Labels.c_UnitForcePerLength.Trimmed());
    Rpt_Line("----------   ----------------");
    for (int i = 1; i <= nd.n_Nodes; ++i) {
        const double q = LRFD_Node_Loads.LRFD_NodeDistLoad(i, t);
        if (q != 0.0) Rpt_Line(Fmt_F(nd.X_Node(i), 10, 2, Rpt_Mark()) + Fmt_X(3) + Fmt_F(q, 10, 2, Rpt_Mark()));
    }
    Out_Blank_Lines(Channel::Report, 2);
}

}  // namespace

// Per load type, the profiles of its groups integrated over the nodes' tributary segments
// and averaged over them; then the report of every type that loads some node.
void Compute_LRFD_Distributed_Loads() {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t) LRFD_Node_Loads.LRFD_DistLoadTypeName(t).Set(k_TypeNames[t - 1]);
    LRFD_Node_Loads.LRFD_NodeDistLoad.Fill(0.0);
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t)
        for (int g = 1; g <= lg.n_LoadGroups; ++g)
            if (lg.LG_Type(g) == t && lg.LG_nDistPts(g) >= 1) Add_Group_Load(g, t);
    Divide_By_Tributary_Lengths();
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t)
        if (Type_Has_Load(t)) Write_Type_Loads(t);
}

// A combination that does not exist (the optional analyses run after the last) loads nothing.
double fn_Factored_Distributed_Load(int i, int c) {
    if (c < 1 || c > LRFD_Combinations.n_Combos) return 0.0;
    double q = 0.0;
    for (int t = 1; t <= k_NumLRFDLoadTypes; ++t)
        q += LRFD_Combinations.ComboFactors(t, c) * LRFD_Node_Loads.LRFD_NodeDistLoad(i, t);
    return q;
}

}  // namespace quarn
