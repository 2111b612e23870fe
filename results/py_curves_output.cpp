// p-y curves at the output depths: temporary nodes at the depths, each layer's criterion
// in its print pass, then the analysis node grid again.

#include "results/py_curves_output.h"

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_nodes.h"
#include "engine/plot_file.h"
#include "engine/printed_py_depths.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_curves.h"

namespace quarn {

namespace {

constexpr int k_BlankLinesAfterLayer = 3;

// The analysis grid: the pile length in n_PileIncrements equal spacings, the last node
// exactly at the tip, with its layers and sections.
void Restore_Node_Grid() {
    Pile_Nodes_Data& nd = Pile_Nodes;
    nd.h_NodeSpacing = Pile_Geometry.X_PileTip / Run_Options.n_PileIncrements;
    nd.n_Nodes = Run_Options.n_PileIncrements + 1;
    for (int i = 1; i <= nd.n_Nodes; ++i) nd.X_Node(i) = (i - 1) * nd.h_NodeSpacing;
    nd.X_Node(nd.n_Nodes) = Pile_Geometry.X_PileTip;
    Assign_Nodes_To_Layers(nd.n_Nodes);
    Assign_Nodes_To_Sections(nd.n_Nodes);
}

}  // namespace

// The layers from the top down; each that holds temporary nodes runs its criterion with
// the layering rule of the analysis (equivalent depths only where no rock layer lies
// above it) and is followed by three blank lines.
void Write_PY_Curves_At_Output_Depths() {
    Printed_py_Depths_Data& d = Printed_py_Depths;
    Current_py_Params_Data& cp = Current_py_Params;
    Write_Plot_Record(Plot_Int(d.n_pyOutputDepths), "Line 6 : number of output p-y curves");
    Out_Blank_Lines(Channel::Messages, 1);
    Msg_Line("Computing p-y curves for output at user-specified depths.");
    Write_Centered_Heading("p-y Curves Reported for Specified Depths");
    for (int j = 1; j <= d.n_pyOutputDepths; ++j) {
        Pile_Nodes.X_Node(j) = d.PrintedPYRecord(j).Depth;
        d.PyOutputDepth(j) = d.PrintedPYRecord(j).Depth;
    }
    Assign_PY_Output_Depths_To_Layers(d.n_pyOutputDepths);
    for (int layer = 1; layer <= Soil_Profile.i_Number_of_Layers; ++layer) {
        if (Soil_Profile.i_TopNodeInLayer(layer) == 0) continue;
        cp.n_RockLayersAbove = cp.b_BelowRockLayer(layer) ? 1 : 0;
        cp.i_LayerFirstNode = Soil_Profile.i_TopNodeInLayer(layer);
        cp.i_LayerLastNode = Soil_Profile.i_BottomNodeInLayer(layer);
        Call_Layer_Criterion(layer);
        if (Stopped()) return;
        Out_Blank_Lines(Channel::Report, k_BlankLinesAfterLayer);
    }
    Restore_Node_Grid();
}

}  // namespace quarn
