// The shared model: every record of the engine, and the clearing of them all at run start.
#pragma once

#include <cstddef>
#include <type_traits>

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
#include "node_properties.h"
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

// Zeroes n bytes from p, giving whole pages back to the system where it can (see model.cpp).
void Zero_Bytes(void* p, std::size_t n);

// Zeroes one record: all-zero bytes are 0, 0.0, false and (for texts) blanks. A record has
// no initial values of its own, so its one instance is zero-filled static storage.
template <class Record>
void Clear_Record(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>, "a model record must be plain storage");
    static_assert(std::is_trivially_default_constructible_v<Record>, "a model record starts as all zeros");
    Zero_Bytes(&record, sizeof record);
}

// Sets every field of every model record, the working records of the node services, the
// section analysis and the API sand criterion included, to zero, false or blank text.
void Clear_Model();

// Fills the table of the twenty soil-criterion code names (run start).
void Build_Criterion_Codes();

}  // namespace quarn
