// p-y curves at the output depths: temporary nodes at the depths, each layer's criterion
// in its print pass, then the analysis node grid again.

#include "soil/py_print_pass.h"

#include "engine/current_py_params.h"
#include "engine/errors_warnings.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_nodes.h"
#include "engine/plot_file.h"
#include "engine/printed_py_depths.h"
#include "engine/report_primitives.h"
#include "engine/soil_profile.h"
#include "soil/nodes_and_layers.h"
#include "soil/py_curves.h"

namespace quarn {

namespace {

constexpr int k_BlankLinesAfterLayer = 3;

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
    Build_Node_Grid();
    Assign_Nodes_To_Layers(Pile_Nodes.n_Nodes);
    Assign_Nodes_To_Sections(Pile_Nodes.n_Nodes);
}

}  // namespace quarn
