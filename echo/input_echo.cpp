// The input echo: banner, files, date and time, title and the echo blocks in their fixed
// order, then the consistency checks between pile, soil profile and p-y modifiers
// (k_Inp_SectionEndCount to k_Inp_ModifierAboveGround), and the sections' bending stiffness
// (k_Inp_SectionNeedsTables). The number of cycles of cyclic loading is checked in its echo.

#include "echo/input_echo.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/codes.h"
#include "engine/distributed_loads.h"
#include "engine/errors_warnings.h"
#include "engine/lrfd_loads.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_sections.h"
#include "engine/py_modifiers.h"
#include "engine/report_primitives.h"
#include "engine/run_files.h"
#include "engine/run_options.h"
#include "engine/section_types.h"
#include "engine/soil_profile.h"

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
bool Failed(int error, std::initializer_list<std::string> block) {
    Write_Block_To_Messages_And_Report(block);
    Stop_Run(Error_Kind::Input, error);
    return true;
}

// One to twenty sections give 2 to 40 section ends; any other count is k_Inp_SectionEndCount.
bool Section_Count_Failed() {
    const int ends = Pile_Geometry.NumSectionEnds;
    if (ends >= k_FewestSectionEnds && ends <= k_MaxSectionEnds) return false;
    return Failed(k_Inp_SectionEndCount, {"", "", "**** Input Data Error No. 17 ****", "",
                       "The number of points to define the pile properties is 2 to 40, not the input value of " +
                           Fmt_I0(ends),
                       ""});
}

// The soil profile must reach the pile tip; a run without soil layers has no profile and
// fails with a bottom depth of 0, as do depths that are not numbers.
bool Profile_Depth_Failed() {
    const Soil_Profile_Data& s = Soil_Profile;
    const int layers = s.i_Number_of_Layers;
    const double bottom = layers >= 1 ? s.XLayerBottom(std::min(layers, k_MaxLayers)) : 0.0;
    if (layers >= 1 && Pile_Geometry.X_PileTip <= bottom) return false;
    const Decimal_Mark mark = Rpt_Mark();
    return Failed(k_Inp_SoilProfileAboveTip, {"**** Input Data Error No. 18 ****", "",
                       "Problem: The depth at the bottom of the lowermost soil layer is " + Fmt_ES(bottom, 12, 4, mark),
                       "         This depth is higher than the tip of the pile at " +
                           Fmt_ES(Pile_Geometry.X_PileTip, 12, 4, mark) + ".",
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

// The consistency checks in their order; the first that fails ends them.
bool Closing_Check_Failed() {
    if (Section_Count_Failed()) return true;
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly) return false;
    return Profile_Depth_Failed() || Profile_Top_Failed() || Modifier_Depth_Failed() || Section_Stiffness_Failed();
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
