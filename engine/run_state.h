// The run's stop code and the counters that say where the run is.
#pragma once

namespace quarn {

struct Run_State_Data {
    int i_ErrorFlag;      // stop code: 0 none, 100+n input error n, 200+n runtime error n, 999 internal
    int i_Section;        // pile section being read or analysed
    int n_LoadCasesRun;   // number of cases the run's loop runs
    int i_LoadCase;       // load case being solved
    int i_DistLoadMode;   // distributed-load profile of the current case (case number, or 0)
    bool b_UnitsConverted;  // guard of the one-time conversion to internal units
    int n_VerifyChecks;   // output verification: checks made
    int n_VerifyFailures; // output verification: checks that failed
};
extern Run_State_Data Run_State;

}  // namespace quarn
