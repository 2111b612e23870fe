// Conversion of the input to internal units, once per run. Only the entries the input gave
// are converted (the rest are zero): a run touches no page of room it does not use.

#include "input/unit_conversion.h"

#include "engine/codes.h"
#include "engine/pile_geometry.h"
#include "engine/pile_sections.h"
#include "engine/printed_py_depths.h"
#include "engine/py_modifiers.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/soil_movement.h"
#include "engine/soil_profile.h"
#include "engine/user_py_curves.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_SquareInchesPerSquareFoot = 144.0;
constexpr int k_WeakRockCode = 10;    // "WeakRock": strength given in psi
constexpr int k_VuggyLimestoneCode = 11;  // "Vuggy LS": strength given in psi

// Depths and strengths of every row of the soil profile.
void Convert_Soil_Profile() {
    Soil_Profile_Data& s = Soil_Profile;
    for (int k = 1; k <= k_MaxSoilPoints; ++k) {
        s.XLayerTop(k) *= k_InchesPerFoot;
        s.XLayerBottom(k) *= k_InchesPerFoot;
        s.X_ProfilePoint(k) *= k_InchesPerFoot;
        s.X_UnitWeightPoint(k) *= k_InchesPerFoot;
        s.c_ProfilePoint(k) /= k_SquareInchesPerSquareFoot;
        s.Sr_ProfilePoint(k) /= k_SquareInchesPerSquareFoot;
        s.Gamma_ProfilePoint(k) /= k_CubicInchesPerCubicFoot;
    }
    // The rock strengths of these criteria are given in psi: undo their division.
    for (int a = 1; a <= s.i_Number_of_Layers; ++a) {
        const int code = s.i_SoilLayer_py_Type(a);
        if (code != k_WeakRockCode && code != k_VuggyLimestoneCode) continue;
        s.c_ProfilePoint(2 * a - 1) *= k_SquareInchesPerSquareFoot;
        s.c_ProfilePoint(2 * a) *= k_SquareInchesPerSquareFoot;
    }
}

}  // namespace

void Convert_Input_Units_US() {
    if (Run_State.b_UnitsConverted) return;
    if (Run_In_US_Units()) {
        Pile_Geometry.X_PileTip *= k_InchesPerFoot;
        Soil_Profile.X_GroundSurface *= k_InchesPerFoot;
        Convert_Soil_Profile();
        for (int p = 0; p <= k_MaxCaseProfiles; ++p)
            for (int i = 1; i <= Soil_Movement.n_SoilMovementPoints(p); ++i)
                Soil_Movement.X_SoilMovementProfile(i, p) *= k_InchesPerFoot;
        for (int k = 1; k <= k_MaxSectionEnds; ++k) Pile_Geometry.SectionSummary(k, 1) *= k_InchesPerFoot;
        for (int k = 1; k <= Printed_py_Depths.n_pyOutputDepths; ++k)
            Printed_py_Depths.PrintedPYRecord(k).Depth *= k_InchesPerFoot;
        Pile_Geometry.NumSectionEnds = 2 * Pile_Sections.n_Sections;
        for (int r = 1; r <= k_MaxPyModRows; ++r) py_Modifiers.X_pyMod(r) *= k_InchesPerFoot;
        for (int k = 1; k <= 2 * Soil_Profile.i_Number_of_Layers; ++k) User_py_Curves.UserPY_p(k, 0) *= k_InchesPerFoot;
        for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
            Section_Record& r = Pile_Sections.SectionRecord(s);
            r.SectionLength *= k_InchesPerFoot;
            r.XSectionTop *= k_InchesPerFoot;
            r.XSectionBottom *= k_InchesPerFoot;
        }
    }
    Run_State.b_UnitsConverted = true;
}

void Convert_Input_Units_SI() {}

}  // namespace quarn
