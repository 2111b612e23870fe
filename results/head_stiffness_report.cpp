// Report of the pile-head stiffness values: K[2,2] and K[3,2] from the steps of the first
// set (head pushed sideways), K[2,3] and K[3,3] from the second set (head turned), the
// two tables and plot Lines 14 and 15.

#include "results/head_stiffness_report.h"

#include <cmath>
#include <string>

#include "engine/codes.h"
#include "engine/head_stiffness_control.h"
#include "engine/load_case_results.h"
#include "engine/output_files.h"
#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"

namespace quarn {

namespace {

constexpr int k_StiffColumnWidth = 13;
constexpr int k_ModeFromLoads = 0;  // first set under shear and zero slope, second under deflection 0 and moment

// Head deflection, rotation, moment and shear of step k.
double Y(int k) { return Load_Case_Results.KM_CaseResults(k, k_HeadResultDeflection); }
double R(int k) { return Load_Case_Results.KM_CaseResults(k, k_HeadResultSlope); }
double M(int k) { return Load_Case_Results.KM_CaseResults(k, k_HeadResultMoment); }
double V(int k) { return Load_Case_Results.KM_CaseResults(k, k_HeadResultShear); }
bool Solved(int k) { return Load_Case_Results.b_KM_StepSolved(k); }

// |result / divisor| of a solved step, whose divisor the analysis has found non-zero.
double Stiffness(double result, double divisor) { return std::fabs(result / divisor); }

void Write_Heading() {
    Out_Blank_Lines(Channel::Report, 2);
    Rpt_Line(std::string(80, '-'));
    Rpt_Line(Fmt_X(19) + "Computed Pile-head Stiffness Matrix Values");
    Rpt_Line(Fmt_X(18) + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
    Rpt_Line(std::string(80, '-'));
    Out_Blank_Lines(Channel::Report, 1);
}

// Where the largest head values came from and how the first set was loaded.
void Write_First_Set_Basis(int mode) {
    static const char* const k_Basis[3] = {
        "Computations are based on the pile-head loads defined in Load Case 1",
        "Computations are based on the maximum displacements computed in Load Case 1",
        "Computations are based on input pile-head deflection and rotation values."};
    if (mode < 0 || mode > 2) return;
    Rpt_Line(k_Basis[mode]);
    Out_Blank_Lines(Channel::Report, 2);
    if (mode == k_ModeFromLoads) {
        Rpt_Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
        Rpt_Line("shear force and rotation (Type 2) pile-head condition. ");
    } else {
        Rpt_Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
        Rpt_Line("and rotation (Type 5) pile-head condition. ");
    }
}

void Write_Second_Set_Basis(int mode) {
    if (mode < 0 || mode > 2) return;
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
    Rpt_Line(mode == k_ModeFromLoads ? "and moment (Type 4) pile-head condition. "
                                     : "and rotation (Type 5) pile-head condition. ");
}

// Line 14 with the number of Line 15 records, then one Line 15 per pair of first-set step
// k and second-set step n + k that both have stiffness values.
void Write_Plot_Records(int n) {
    int pairs = 0;
    for (int k = 1; k <= n; ++k) pairs += Solved(k) && Solved(n + k) ? 1 : 0;
    Write_Plot_Record(Plot_Int(pairs), "Line 14: Number of stiffness matrix K-values computed");
    for (int k = 1; k <= n; ++k) {
        const int j = n + k;
        if (!Solved(k) || !Solved(j)) continue;
        Write_Plot_Record_Unpadded(Plot_Real(std::fabs(V(k))) + Plot_Real(std::fabs(M(j))) +
                                       Plot_Real(Stiffness(V(k), Y(k))) + Plot_Real(Stiffness(V(j), R(j))) +
                                       Plot_Real(Stiffness(M(k), Y(k))) + Plot_Real(Stiffness(M(j), R(j))) +
                                       Plot_Real(std::fabs(Y(k))) + Plot_Real(std::fabs(R(j))),
                                   "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    }
}

// One table row: the signed deflection, the magnitudes of rotation, shear and moment, and
// the two stiffnesses over the divisor (the deflection or the rotation); a step without
// values says so instead.
void Write_Step_Row(int k, double divisor) {
    if (!Solved(k)) {
        Rpt_Line("  Load step " + Fmt_I0(k) + " was not computed.");
        return;
    }
    for (double x : {Y(k), std::fabs(R(k)), std::fabs(V(k)), std::fabs(M(k)), Stiffness(V(k), divisor),
                     Stiffness(M(k), divisor)})
        Write_Real(x, k_StiffColumnWidth);
    Write_Blank_Line();
}

void Write_First_Table(int n) {
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
    Rpt_Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
    Rpt_Line(Run_In_US_Units() ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
                      : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ");
    Rpt_Line("  -----------  -----------  -----------  -----------  -----------  -----------");
    for (int k = 1; k <= n; ++k) Write_Step_Row(k, Y(k));
}

void Write_Second_Table(int n) {
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
    Rpt_Line(Run_In_US_Units() ? "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  "
                      : "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
    Rpt_Line(Run_In_US_Units() ? "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "
                      : "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    Rpt_Line("  -----------  -----------  -----------  -----------  -----------  -----------");
    for (int k = n + 1; k <= 2 * n; ++k) Write_Step_Row(k, R(k));
    Write_Blank_Line();
}

}  // namespace

// A refused mode (a largest head deflection or rotation of 0) reports why, with no table.
void Write_Pile_Head_Stiffness_Matrix() {
    const Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    const int n = k.n_StiffSteps;
    Write_Heading();
    Write_First_Set_Basis(k.i_StiffMode);
    if (k.b_StiffModeRefused) {
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("Pile-head stiffness values were not computed because the maximum pile-head");
        Rpt_Line("deflection or rotation of the stiffness analysis is zero.");
        Out_Blank_Lines(Channel::Report, 1);
        Write_Plot_Record(Plot_Int(0), "Line 14: Number of stiffness matrix K-values computed");
        return;
    }
    Write_Plot_Records(n);
    Write_First_Table(n);
    Write_Second_Set_Basis(k.i_StiffMode);
    Write_Second_Table(n);
}

}  // namespace quarn
