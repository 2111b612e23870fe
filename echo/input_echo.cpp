// The input echo: banner, files, date and time, title and the echo blocks in their fixed
// order, then the consistency checks between pile, soil profile and p-y modifiers
// (k_Inp_SectionEndCount to k_Inp_ModifierAboveGround), the sections' bending stiffness
// (k_Inp_SectionNeedsTables) and the loads of a pile analysis (k_Inp_NoThrust). The number of
// cycles of cyclic loading is checked in its echo.

#include "echo/input_echo.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/codes.h"
#include "engine/depth_rounding.h"
#include "engine/distributed_loads.h"
#include "engine/errors_warnings.h"
#include "engine/load_cases.h"
#include "engine/lrfd_combinations.h"
#include "engine/lrfd_load_groups.h"
#include "engine/lrfd_loads.h"
#include "engine/message_blocks.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_sections.h"
#include "engine/py_modifiers.h"
#include "engine/report_primitives.h"
#include "engine/run_files.h"
#include "engine/run_options.h"
#include "engine/section_types.h"
#include "engine/soil_profile.h"
#include "engine/solver_state.h"
#include "engine/unit_labels.h"

namespace quarn {

namespace {

constexpr int k_FewestSectionEnds = 2;   // one section: its top and bottom

// The five title lines, each in its full width, under their heading.
void Write_Problem_Title() {
    Write_Centered_Heading("Problem Title");
    for (int k = 1; k <= Run_Files.TitleLines.hi; ++k) Rpt_Line(Run_Files.TitleLines(k).Str());
    Write_Block(Channel::Report, {"", ""});
}

// The block that stands for the cyclic loading echo in static runs.
void Write_Static_Loading_Echo() {
    Write_Centered_Heading("Static Loading Type");
    Write_Block(Channel::Report,
                {"Static loading criteria were used when computing p-y curves for all analyses.", "", ""});
}

// The blocks of the pile analysis, each under the option that makes it meaningful.
void Write_Analysis_Blocks() {
    const Run_Options_Data& o = Run_Options;
    if (o.b_ComputeKmatrix) Write_Stiffness_Control_Echo();
    if (o.b_ComputePushover) Write_Pushover_Control_Echo();
    if (o.b_ComputePileBuckling) Write_Buckling_Control_Echo();
    Write_Slope_Batter_Echo();
    Write_Soil_Layering_Echo();
    if (o.b_UsePYModifiers) Write_PY_Modifiers_Echo();
    if (o.b_SoilMoveAllCases || o.b_SoilMovePerCase) Write_Soil_Movement_Echo();
    if (o.b_CyclicLoading) Write_Cyclic_Loading_Echo();
    else Write_Static_Loading_Echo();
    if ((o.b_DistLoadAllCases && Distributed_Loads.NumDistLoadPoints(0) > 0) || o.b_DistLoadPerCase)
        Write_Distributed_Load_Echo();
    if (o.b_UseLRFD) Compute_LRFD_Factored_Loads();
    else Write_Pile_Head_Loads_Echo();
    if (o.b_UseTipShear) Write_Tip_Shear_Echo();
    if (o.b_Print_pyCurves == 1) Write_PY_Output_Depths_Echo();
}

// Writes a failed check's block to the run-message file and the report and raises it.
bool Failed(int error, const std::vector<std::string>& block) {
    Write_Block_To_Messages_And_Report(block);
    Stop_Run(Error_Kind::Input, error);
    return true;
}

// Failed with the usual input error block of the lines: two empty lines, the banner, an
// empty line, the lines.
bool Failed_With_Lines(int error, std::initializer_list<std::string> lines) {
    return Failed(error, Input_Error_Block(error, lines));
}

// No pile section (no SECTIONS block, or a count below 1) is k_Inp_SectionEndCount with the
// block that says so; beyond that, one to twenty sections give 2 to 40 section ends and any
// other count is the same error.
bool Section_Count_Failed() {
    if (Pile_Sections.n_Sections < 1) {
        return Failed_With_Lines(
            k_Inp_SectionEndCount,
            {"Problem:  The input data file has no SECTIONS block, or its SECTIONS block gives",
             "          no section, so the pile has no length and no properties.",
             "Solution: Give a SECTIONS block with the number of sections (1 to " + Fmt_I0(k_MaxSections) + ") and the",
             "          lines of each section, from the pile head down.", ""});
    }
    const int ends = Pile_Geometry.NumSectionEnds;
    if (ends >= k_FewestSectionEnds && ends <= k_MaxSectionEnds) return false;
    return Failed_With_Lines(
        k_Inp_SectionEndCount,
        {"The number of points to define the pile properties is 2 to 40, not the input value of " + Fmt_I0(ends), ""});
}

// No soil layer (no SOIL LAYERS block, or a count below 1) is k_Inp_SoilProfileAboveTip with
// the block that says so; a profile whose lowest bottom lies above the pile tip (or is not a
// number) is the same error, with both depths in the run's depth unit; a tip on the bottom
// up to rounding (sections whose lengths add up to it) lies on it.
bool Profile_Depth_Failed() {
    const Soil_Profile_Data& s = Soil_Profile;
    const int layers = s.i_Number_of_Layers;
    if (layers < 1) {
        return Failed_With_Lines(
            k_Inp_SoilProfileAboveTip,
            {"Problem:  The input data file has no SOIL LAYERS block, or its SOIL LAYERS block",
             "          gives no layer, so no soil resists the pile.",
             "Solution: Give a SOIL LAYERS block with the number of layers (1 to " + Fmt_I0(k_MaxLayers) + ") and each",
             "          layer, from the ground surface down to the pile tip or below.", ""});
    }
    const double bottom = s.XLayerBottom(std::min(layers, k_MaxLayers));
    const double tip = Pile_Geometry.X_PileTip;
    if (!std::isnan(tip - bottom) && !fn_Depth_Below(tip, bottom)) return false;
    const Decimal_Mark mark = Rpt_Mark();
    const std::string unit = " " + Unit_Labels.c_UnitLengthLarge.Trimmed();
    return Failed(k_Inp_SoilProfileAboveTip, {"**** Input Data Error No. 18 ****", "",
                       "Problem: The depth at the bottom of the lowermost soil layer is " + Fmt_ES(bottom, 12, 4, mark) +
                           unit,
                       "         This depth is higher than the tip of the pile at " +
                           Fmt_ES(tip, 12, 4, mark) + unit + ".",
                       "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
}

// The first unit-weight depth must be the ground surface: deeper is k_Inp_UnitWeightTopBelowGround,
// otherwise different (or not a number) k_Inp_SoilProfileTop.
bool Profile_Top_Failed() {
    const double first = Soil_Profile.X_UnitWeightPoint(1);
    const double ground = Soil_Profile.X_GroundSurface;
    const Decimal_Mark mark = Rpt_Mark();
    if (first > ground) {
        return Failed(k_Inp_UnitWeightTopBelowGround, {"**** Input Data Error No. 19 ****", "",
                           "The depth of the first point of the data for effective unit",
                           "is located at " + Fmt_F(first, 12, 4, mark) + " below the top of the pile.",
                           "The ground surface is located at " + Fmt_F(ground, 12, 4, mark) + ".",
                           "The first point for the effective unit weight should be located",
                           "at the same elevation as the ground surface.", ""});
    }
    if (first == ground) return false;  // also refuses depths that are not numbers
    return Failed(k_Inp_SoilProfileTop, {"**** Input Data Error No. 20 ****", "",
                       "Problem:  The first depth of the soil profile is located at " + Fmt_F0(first, 4, mark),
                       "          below the top of the pile.",
                       "          The ground surface is elevation is located at " + Fmt_F0(ground, 4, mark) + ".",
                       "Solution: Correct the input data so that the first depth of the soil profile ",
                       "          data is be located at the same elevation as the ground surface.", ""});
}

// With p-y modifiers, a first modifier row above the ground surface is k_Inp_ModifierAboveGround.
bool Modifier_Depth_Failed() {
    const double ground = Soil_Profile.X_GroundSurface;
    const double first = py_Modifiers.X_pyMod(1);
    if (!Run_Options.b_UsePYModifiers || !(ground > first)) return false;
    const Decimal_Mark mark = Rpt_Mark();
    return Failed(k_Inp_ModifierAboveGround, {"**** Input Data Error No. 21 ****", "",
                       "Problem:  The depth for the first data for p-multipliers is ",
                       "          located at " + Fmt_ES(first, 12, 4, mark) + " below the top of the pile.",
                       "          The ground surface is located at " + Fmt_ES(ground, 12, 4, mark) + ".",
                       "Solution: Correct the input data so that the first depth for ",
                       "          the p-multiplier data is the same as the elevation as the ",
                       "          ground surface.", ""});
}

// A pile analysis without section tables (no "ComputeEIOnly" line) takes each section's
// elastic bending stiffness, which only steel pipes and elastic sections have; any other
// section would give the pile no stiffness, so it is k_Inp_SectionNeedsTables.
bool Section_Stiffness_Failed() {
    if (Run_Options.i_Analysis_Type == k_AnalysisNonlinearEI) return false;
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        const int type = Pile_Sections.SectionRecord(s).i_PileSectionType;
        if (type == k_SectionSteelPipe || type == k_SectionElastic || type == k_SectionElasticPlastic) continue;
        return Failed(k_Inp_SectionNeedsTables,
                      {"", "**** Input Data Error No. 24 ****", "",
                       "Problem:  Pile section " + Fmt_I0(s) + " takes its bending stiffness from its moment-curvature",
                       "          tables, but the OPTIONS block has no \"ComputeEIOnly\" line, so no tables",
                       "          are computed and the pile would have no bending stiffness.",
                       "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS block.", ""});
    }
    return false;
}

// The thrusts of an AXIAL THRUST LOADS block are stored as load cases without a pile-head
// condition: a pile analysis cannot solve such a case, and would end normally with nothing
// computed. The first of them is k_Inp_NoThrust.
bool Case_Without_Head_Failed(int cases) {
    for (int c = 1; c <= std::min(cases, k_MaxLoadCases); ++c) {
        const int type = Load_Cases.i_LoadType(c);
        if (type >= k_HeadShearMoment && type <= k_HeadDeflectionSlope) continue;
        return Failed_With_Lines(
            k_Inp_NoThrust,
            {"Problem:  Load case " + Fmt_I0(c) + " has no pile-head condition: the thrusts of an AXIAL THRUST LOADS",
             "          block serve a run that computes bending properties only.",
             "Solution: Give the load cases of a pile analysis in a LOADING block."});
    }
    return false;
}

// A pile analysis needs a load to solve. Without a load case (in LRFD runs, without a load
// combination) it is k_Inp_NoThrust, with the block of the section tables' empty thrust list,
// with or without section tables; LRFD combinations with no unfactored load to combine are
// the same error, with their own block.
bool Loads_Failed() {
    const bool lrfd = Run_Options.b_UseLRFD;
    const int cases = lrfd ? LRFD_Combinations.n_Combos : Load_Cases.n_LoadCases;
    if (cases < 1) return Failed(k_Inp_NoThrust, No_Thrust_Block());
    if (!lrfd) return Case_Without_Head_Failed(cases);
    if (LRFD_Load_Groups.n_LoadGroups >= 1) return false;
    return Failed_With_Lines(
        k_Inp_NoThrust,
        {"Problem:  The input data file has no LRFD LOADS block, so the LRFD load combinations",
         "          have no unfactored load to combine and the pile would carry no load.",
         "Solution: Give the unfactored loads in an LRFD LOADS block."});
}

// The consistency checks in their order; the first that fails ends them.
bool Closing_Check_Failed() {
    if (Section_Count_Failed()) return true;
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly) return false;
    return Profile_Depth_Failed() || Profile_Top_Failed() || Modifier_Depth_Failed() || Section_Stiffness_Failed() ||
           Loads_Failed();
}

}  // namespace

// Progress lines, header, title, the blocks of the analysis type, then the closing checks.
void Write_Input_Echo() {
    Write_Block(Channel::Messages, {"Output of input data begun", ""});
    Write_Report_Header();
    Write_Date_Time();
    Write_Problem_Title();
    Write_Program_Options_Echo();
    Write_Pile_Properties_Echo();
    if (Run_Options.i_Analysis_Type != k_AnalysisEIOnly) Write_Analysis_Blocks();
    if (Closing_Check_Failed()) return;
    Write_Block(Channel::Messages, {"Output of input data completed", ""});
}

}  // namespace quarn
