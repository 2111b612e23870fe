// The one instance of every model record, and their clearing at run start.
#include "model.h"

#include <cstring>
#include <type_traits>

#include "results/output_verification.h"
#include "section/section_work.h"

namespace quarn {

Run_Files_Data Run_Files;
Run_State_Data Run_State;
Warning_Log_Data Warning_Log;
Unit_Labels_Data Unit_Labels;
Criterion_Codes_Data Criterion_Codes;
Run_Options_Data Run_Options;
Load_Cases_Data Load_Cases;
Distributed_Loads_Data Distributed_Loads;
Head_Stiffness_Control_Data Head_Stiffness_Control;
Pushover_Control_Data Pushover_Control;
Buckling_Control_Data Buckling_Control;
LRFD_Load_Groups_Data LRFD_Load_Groups;
LRFD_Combinations_Data LRFD_Combinations;
LRFD_Node_Loads_Data LRFD_Node_Loads;
Soil_Profile_Data Soil_Profile;
User_py_Curves_Data User_py_Curves;
Tip_Shear_Curve_Data Tip_Shear_Curve;
py_Modifiers_Data py_Modifiers;
Printed_py_Depths_Data Printed_py_Depths;
Soil_Movement_Data Soil_Movement;
Current_py_Params_Data Current_py_Params;
Pile_Geometry_Data Pile_Geometry;
Pile_Sections_Data Pile_Sections;
Pile_Nodes_Data Pile_Nodes;
Solver_State_Data Solver_State;
MPhi_Tables_Data MPhi_Tables;
Load_Case_Results_Data Load_Case_Results;
Study_Results_Data Study_Results;
LRFD_Performance_Data LRFD_Performance;
Section_Work_Data Section_Work;
Output_Verification_Data Output_Verification;

namespace {

// Zeroes one record: all-zero bytes are 0, 0.0, false and (for texts) blanks.
template <class Record>
void Clear_Record(Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>, "a model record must be plain storage");
    std::memset(&record, 0, sizeof record);
}

}  // namespace

void Clear_Model() {
    Clear_Record(Run_Files);
    Clear_Record(Run_State);
    Clear_Record(Warning_Log);
    Clear_Record(Unit_Labels);
    Clear_Record(Criterion_Codes);
    Clear_Record(Run_Options);
    Clear_Record(Load_Cases);
    Clear_Record(Distributed_Loads);
    Clear_Record(Head_Stiffness_Control);
    Clear_Record(Pushover_Control);
    Clear_Record(Buckling_Control);
    Clear_Record(LRFD_Load_Groups);
    Clear_Record(LRFD_Combinations);
    Clear_Record(LRFD_Node_Loads);
    Clear_Record(Soil_Profile);
    Clear_Record(User_py_Curves);
    Clear_Record(Tip_Shear_Curve);
    Clear_Record(py_Modifiers);
    Clear_Record(Printed_py_Depths);
    Clear_Record(Soil_Movement);
    Clear_Record(Current_py_Params);
    Clear_Record(Pile_Geometry);
    Clear_Record(Pile_Sections);
    Clear_Record(Pile_Nodes);
    Clear_Record(Solver_State);
    Clear_Record(MPhi_Tables);
    Clear_Record(Load_Case_Results);
    Clear_Record(Study_Results);
    Clear_Record(LRFD_Performance);
    Clear_Record(Section_Work);
    Clear_Record(Output_Verification);
}

// Criterion codes by number; 18 has no criterion, 19 and 20 are unused.
void Build_Criterion_Codes() {
    static const char* const names[k_NumPyTypes] = {
        "SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",     "API Sand",
        "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
        "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int k = 1; k <= k_NumPyTypes; ++k) Criterion_Codes.c_pyTypeName(k).Set(names[k - 1]);
}

}  // namespace quarn
