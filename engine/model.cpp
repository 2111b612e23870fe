// The one instance of every model record, and their clearing at run start.
//
// A run starts from a model equal to a value-initialised one, so every run clears the whole
// model (19 MB). The clearing must cost what the previous runs touched, not what the model
// could hold: a fresh process has not even mapped most of those pages yet, and writing zeros
// over them would cost a run far more than its analysis. So a record's whole pages are not
// written but handed back to the system: the records are zero-initialised static storage,
// which lives in private anonymous memory, and such pages read as zeros once given back
// (a page nobody touched costs nothing). Only the part pages at either end of a record,
// which it may share with other data, are zeroed in place. Before the first clearing of a
// process nothing has written the model yet, so that clearing has nothing to do: the first
// run of a process touches no page of the model that it does not use itself.
#include "model.h"

#include <cstdint>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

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

// Zeroes n bytes from p: the whole pages among them are given back to the system (they
// read as zeros when next touched), the rest is written. Where pages cannot be given back
// like that, everything is written.
void Zero_Bytes(void* p, std::size_t n) {
    auto* bytes = static_cast<unsigned char*>(p);
#ifdef __linux__
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first_page = (begin + page - 1) / page * page;
    const std::uintptr_t end_page = (begin + n) / page * page;
    if (end_page > first_page &&
        madvise(reinterpret_cast<void*>(first_page), end_page - first_page, MADV_DONTNEED) == 0) {
        std::memset(bytes, 0, first_page - begin);
        std::memset(reinterpret_cast<void*>(end_page), 0, begin + n - end_page);
        return;
    }
#endif
    std::memset(bytes, 0, n);
}

namespace {

bool g_ModelWritten = false;  // a clearing has been asked for: a run may have written the model since

}  // namespace

void Clear_Model() {
    const bool clean = !g_ModelWritten;
    g_ModelWritten = true;
    if (clean) return;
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
