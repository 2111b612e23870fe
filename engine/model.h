// The shared model: every record of the engine, and the clearing of them all at run start.
#pragma once

#include "buckling_control.h"
#include "codes.h"
#include "current_py_params.h"
#include "distributed_loads.h"
#include "head_stiffness_control.h"
#include "load_case_results.h"
#include "load_cases.h"
#include "lrfd_combinations.h"
#include "lrfd_load_groups.h"
#include "lrfd_node_loads.h"
#include "lrfd_performance.h"
#include "mphi_tables.h"
#include "pile_geometry.h"
#include "pile_nodes.h"
#include "pile_sections.h"
#include "printed_py_depths.h"
#include "pushover_control.h"
#include "py_modifiers.h"
#include "run_files.h"
#include "run_options.h"
#include "run_state.h"
#include "soil_movement.h"
#include "soil_profile.h"
#include "solver_state.h"
#include "study_results.h"
#include "tip_shear_curve.h"
#include "unit_labels.h"
#include "user_py_curves.h"
#include "warning_log.h"

namespace quarn {

// Sets every field of every model record, the section analysis's working record included,
// to zero, false or blank text.
void Clear_Model();

// Fills the table of the twenty soil-criterion code names (run start).
void Build_Criterion_Codes();

}  // namespace quarn
