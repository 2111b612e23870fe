// The run's options from the OPTIONS block of the input data file.
#pragma once

#include "codes.h"

namespace quarn {

struct Run_Options_Data {
    int IUNITS;                   // unit system: 1 US customary, 2 SI
    int i_Analysis_Type;          // 2 bending properties only; 3 section tables, then the pile analysis
    bool b_UseLRFD;               // load combinations from LRFD loads and factors instead of load cases
    bool b_CyclicLoading;         // cyclic instead of static p-y curves
    double NumberOfCycles;        // number of load cycles for the cyclic criteria
    bool b_UsePYModifiers;        // p-y modification factors are applied
    bool b_UseTipShear;           // the tip shear curve is applied at the pile tip
    bool b_DistLoadAllCases;      // one distributed-load profile for all load cases
    bool b_DistLoadPerCase;       // one distributed-load profile per load case
    bool b_SoilMoveAllCases;      // one soil movement profile for all load cases
    bool b_SoilMovePerCase;       // one soil movement profile per load case
    bool b_ComputeKmatrix;        // pile-head stiffness analysis requested
    bool b_ComputePushover;       // pushover analysis requested
    bool b_ComputePileBuckling;   // buckling analysis requested
    bool b_ComputeInteraction;    // "ComputeInteraction YES" given; the thrusts are the input's either way
    int n_PileIncrements;         // increments into which the pile length is divided, 40 to 500
    int IterationsLimit;          // most iterations of one load case, 30 to 1000
    double MaxDeflectionLimit;    // pile-head deflection that stops a case as excessive (in; m)
    double ConvergenceTolerance;  // largest change of deflection of a converged case (in; m)
    int b_Print_pyCurves;         // 1: p-y curves reported at the output depths; 0: not
    bool b_PrintSummaryOnly;      // report only the summary tables
    bool b_Print_MPhi_Table;      // print the moment-curvature tables (opposite of b_PrintSummaryOnly)
    int ReportPrintIncrement;     // nodal spacing of the printed output points
    bool b_PrintNarrowReport;     // narrow report formats
};
extern Run_Options_Data Run_Options;

// The convergence tolerance of a run that gives none, "the recommended value". (in; m)
inline constexpr double k_DefaultTolerance_US = 0.00001;
inline constexpr double k_DefaultTolerance_SI = 2.54E-7;

// True when the run uses US customary units, false in SI runs: the one test of the run's
// unit system.
inline bool Run_In_US_Units() { return Run_Options.IUNITS == k_USCS; }

// The default convergence tolerance of the run's unit system. (in; m)
inline double fn_Default_Tolerance() { return Run_In_US_Units() ? k_DefaultTolerance_US : k_DefaultTolerance_SI; }

// True when the pile analysis takes the bending stiffness of its nodes from section tables,
// false when it takes the elastic stiffness of the sections.
inline bool Uses_Section_Tables() { return Run_Options.i_Analysis_Type >= k_AnalysisNonlinearEI; }

}  // namespace quarn
