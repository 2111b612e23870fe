// The keyword loop of the input data file and its small blocks: TITLE, AXIAL THRUST LOADS,
// TIP SHEAR, PILE BATTER AND SLOPE, GROUPEFF (GROUP EFFECT FACTORS) and DEPTHS OF PRINTED
// P-Y CURVES.

#include "input/read_input.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/load_cases.h"
#include "engine/mphi_tables.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_sections.h"
#include "engine/printed_py_depths.h"
#include "engine/py_modifiers.h"
#include "engine/run_files.h"
#include "engine/run_options.h"
#include "engine/tip_shear_curve.h"
#include "input/exchange_sort.h"
#include "input/input_errors.h"
#include "input/input_values.h"
#include "input/read_analysis_controls.h"
#include "input/read_loading.h"
#include "input/read_options.h"
#include "input/read_sections.h"
#include "input/read_soil_layers.h"
#include "input/thrust_list.h"
#include "input/value_ranges.h"

namespace quarn {

namespace {

constexpr int k_NumTitleLines = 5;
constexpr double k_RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double k_SameDepth = 1e-6;  // printed p-y depths closer than this are one depth (ft; m)

// Whether this file has given a GROUPEFF block: its row count then stands, whatever
// OPTIONS blocks follow it.
bool g_ModifierRowsRead = false;

bool Is_Keyword_Line(const Text<k_FileNameLength>& line);

// k_Inp_ShortTitle: title line i, the line just read, is a keyword line.
void Stop_On_Short_Title(int i, const Text<k_FileNameLength>& line) {
    Stop_On_Input_Error(k_Inp_ShortTitle,
                        {"Problem:  Title line " + Fmt_I0(i) + " of the TITLE block, line " + Line_No() +
                             " of the input data file, is the keyword",
                         "          line \"" + Shown_Line(line, true) + "\": the TITLE block has fewer than its five lines.",
                         "Solution: Give the TITLE block five lines; a title line may be blank."});
}

// The five title lines, each a whole line of 256 characters; a keyword line among them
// means the block is short and would swallow the block (or END) that follows.
void Read_Title() {
    Msg_Line("Reading title data");
    for (int i = 1; i <= k_NumTitleLines; ++i) {
        Text<k_FileNameLength>& line = Run_Files.TitleLines(i);
        if (!Read_Text_Line(line)) return;
        if (Is_Keyword_Line(line)) {
            Stop_On_Short_Title(i, line);
            return;
        }
    }
}

// Axial thrusts of a bending-properties-only run, stored as the load cases' axial loads, ascending.
void Read_Axial_Thrust_Loads() {
    Load_Cases_Data& lc = Load_Cases;
    MPhi_Tables.ThrustList.Fill(0.0);
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxResultCases, "axial thrust loads")) return;
    if (n < 1) {
        lc.n_LoadCases = 1;
        return;
    }
    lc.n_LoadCases = n;
    Msg_Line("Reading axial thrust force data for EI-only computations");
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        int number;
        if (!read.Int(number) || !read.Real(lc.LoadAxial(i)) ||
            !Value_In_Range(lc.LoadAxial(i), k_AxialThrustRange, "axial thrust load " + Fmt_I0(i)))
            return;
    }
    Exchange_Sort(lc.LoadAxial, n, [](double thrust) { return thrust; });
}

// The tip shear curve: the point count, then tip displacement and shear force per point.
void Read_Tip_Shear() {
    Tip_Shear_Curve_Data& t = Tip_Shear_Curve;
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxTipShearPoints, "tip shear points")) return;
    t.n_TipShearPts = n;
    if (n < 1) return;
    Msg_Line("Reading tip shear data");
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        int number;
        const std::string point = " of tip shear point " + Fmt_I0(i);
        if (!read.Int(number) || !read.Real(t.TipShearValue1(i)) ||
            !Value_In_Range(t.TipShearValue1(i), k_TipDisplacementRange, "displacement" + point) ||
            !read.Real(t.TipShearValue2(i)) ||
            !Value_In_Range(t.TipShearValue2(i), k_TipShearRange, "shear force" + point))
            return;
    }
}

// Stops the run with k_Inp_ValueOutOfRange, naming both angles, unless the effective slope
// of ground slope and batter (degrees, read on slope_line and batter_line) lies within 45
// degrees either way: the clay criteria's factor of sloping ground, cos t / (sqrt 2 cos(t +
// 45 degrees)), is infinite at |t| = 45 degrees and negative beyond. The test takes the
// effective slope in radians, as the criteria do.
void Check_Effective_Slope(double slope, int slope_line, double batter, int batter_line) {
    constexpr double k_SteepestEffectiveSlope = std::numbers::pi / 4.0;  // 45 degrees (rad)
    if (std::fabs(Pile_Geometry.EffectiveSlopeAngle) < k_SteepestEffectiveSlope) return;
    const Decimal_Mark mark = Rpt_Mark();
    Stop_On_Input_Error(k_Inp_ValueOutOfRange,
                        {"Problem:  The ground slope angle on line " + Fmt_I0(slope_line) + " is " + Fmt_G0(slope, mark) +
                             " degrees and the pile batter angle",
                         "          on line " + Fmt_I0(batter_line) + " is " + Fmt_G0(batter, mark) +
                             " degrees: their difference, the effective slope, is " + Fmt_G0(slope - batter, mark) +
                             " degrees,",
                         "          outside the range -45 degrees to 45 degrees (ends excluded), where the",
                         "          sloping-ground factor of the clay criteria would be infinite or negative.",
                         "Solution: Give a ground slope and a pile batter that differ by less than 45 degrees."});
}

// The ground slope and pile batter angles, given in degrees, stored in radians with the
// effective slope (ground slope less batter).
void Read_Batter_And_Slope() {
    Pile_Geometry_Data& g = Pile_Geometry;
    Msg_Line("Reading pile batter and ground slope angles");
    double slope, batter;
    if (!Read_Real(slope) || !Value_In_Range(slope, k_InclinationRange, "ground slope angle")) return;
    const int slope_line = Input_Line_Number();
    if (!Read_Real(batter) || !Value_In_Range(batter, k_InclinationRange, "pile batter angle")) return;
    g.GroundSlopeAngle = slope * k_RadiansPerDegree;
    g.PileBatterAngle = batter * k_RadiansPerDegree;
    g.EffectiveSlopeAngle = g.GroundSlopeAngle - g.PileBatterAngle;
    Check_Effective_Slope(slope, slope_line, batter, Input_Line_Number());
}

// The p-y modification factors: the row count always, the rows with "UsePYModifiers YES",
// whose depths are checked in the unit system of the run.
void Read_PY_Modifiers() {
    py_Modifiers_Data& m = py_Modifiers;
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxPyModRows, "p-y modifier rows")) return;
    m.n_pyModRows = n;
    g_ModifierRowsRead = true;
    if (!Run_Options.b_UsePYModifiers) return;
    Msg_Line("Reading p-y multiplier data");
    for (int r = 1; r <= n; ++r) {
        Value_Read read;
        int number;
        const std::string row = " of p-y modifier row " + Fmt_I0(r);
        if (!read.Int(number) || !read.Real(m.X_pyMod(r)) ||
            !Value_In_Range(m.X_pyMod(r), k_DepthRange, "depth" + row) || !read.Real(m.pMult_pyMod(r)) ||
            !Value_In_Range(m.pMult_pyMod(r), k_PMultiplierRange, "p-multiplier" + row) ||
            !read.Real(m.yMult_pyMod(r)) || !Value_In_Range(m.yMult_pyMod(r), k_YMultiplierRange, "y-multiplier" + row))
            return;
    }
}

// Without a GROUPEFF block the table is the one the option leaves: with "UsePYModifiers
// YES" one row that no line filled (the multipliers are 1 at every depth), else none.
void Preset_Modifier_Rows() {
    if (!g_ModifierRowsRead) py_Modifiers.n_pyModRows = Run_Options.b_UsePYModifiers ? 1 : 0;
}

// Removes every record after record i whose depth is within k_SameDepth of depth i.
void Remove_Repeated_Depths() {
    Printed_py_Depths_Data& p = Printed_py_Depths;
    for (int i = 1; i <= p.n_pyOutputDepths; ++i) {
        int j = i + 1;
        while (j <= p.n_pyOutputDepths) {
            if (std::abs(p.PrintedPYRecord(j).Depth - p.PrintedPYRecord(i).Depth) < k_SameDepth) {
                for (int k = j; k < p.n_pyOutputDepths; ++k) p.PrintedPYRecord(k) = p.PrintedPYRecord(k + 1);
                --p.n_pyOutputDepths;
            } else {
                ++j;
            }
        }
    }
}

// Depths of printed p-y curves, read with "PrintPYCurves YES"; the held depths are then
// sorted and repeats removed. The file gives no user deflections: every list is emptied.
void Read_Printed_PY_Depths() {
    Printed_py_Depths_Data& p = Printed_py_Depths;
    for (int k = 1; k <= k_MaxPyOutputDepths; ++k) {
        p.PrintedPYRecord(k).UserDeflection.Fill(0.0);
        p.PrintedPYRecord(k).n_UserDeflections = 0;
    }
    if (Run_Options.b_Print_pyCurves == 1) {
        Msg_Line("Reading p-y output depths and optional y-values data");
        int n;
        if (!Read_Int(n) || !Count_Within(n, k_MaxPyOutputDepths, "depths of printed p-y curves")) return;
        p.n_pyOutputDepths = n;
        for (int i = 1; i <= n; ++i) {
            Value_Read read;
            int number;
            if (!read.Int(number) || !read.Real(p.PrintedPYRecord(i).Depth)) return;
        }
    }
    Exchange_Sort(p.PrintedPYRecord, p.n_pyOutputDepths, [](const Printed_PY_Record& r) { return r.Depth; });
    Remove_Repeated_Depths();
}

// The blocks by keyword line; "END" closes the file. A gated block reads its data lines only
// while its option is on: gate names the option line(s) and what the block then reads.
struct Block_Gate {
    bool (*open)();
    const char* option;  // the option line(s), quoted as the file gives them
    const char* reads;   // what the block reads only while the option is on
};
struct Block_Reader {
    const char* keyword;
    void (*read)();
    const Block_Gate* gate = nullptr;
};
constexpr Block_Gate k_ModifiersGate = {[] { return Run_Options.b_UsePYModifiers; }, "\"UsePYModifiers YES\"",
                                        "its rows"};
constexpr Block_Gate k_MovementsGate = {
    [] { return Run_Options.b_SoilMoveAllCases || Run_Options.b_SoilMovePerCase; },
    "\"UseSoilMovement ONE\" or \"UseSoilMovement ALL\"", "its values"};
constexpr Block_Gate k_PrintedDepthsGate = {[] { return Run_Options.b_Print_pyCurves == 1; },
                                            "\"PrintPYCurves YES\"", "its values"};
constexpr Block_Gate k_PushoverGate = {[] { return Run_Options.b_ComputePushover; }, "\"ComputePushover YES\"",
                                       "its values"};
constexpr Block_Gate k_BucklingGate = {[] { return Run_Options.b_ComputePileBuckling; },
                                       "\"ComputePileBuckling YES\"", "its values"};
const Block_Reader k_BlockReaders[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Section_Data},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Modifiers, &k_ModifiersGate},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements, &k_MovementsGate},
    {"GROUP EFFECT FACTORS", Read_PY_Modifiers, &k_ModifiersGate},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_Printed_PY_Depths, &k_PrintedDepthsGate},
    {"FOUNDATION STIFFNESS", Read_Stiffness_Control},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Control, &k_PushoverGate},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Control, &k_BucklingGate},
};
constexpr const char* k_EndKeyword = "END";

bool Is_Keyword_Line(const Text<k_FileNameLength>& line) {
    if (line == k_EndKeyword) return true;
    for (const Block_Reader& block : k_BlockReaders)
        if (line == block.keyword) return true;
    return false;
}

// The line begins with a number, as the data lines of the gated blocks do.
bool Is_Value_Line(const Text<k_FileNameLength>& line) {
    const std::string_view chars = line.Chars();
    const std::size_t first = chars.find_first_not_of(' ');
    return first != std::string_view::npos && std::string_view("0123456789+-.").find(chars[first]) != std::string_view::npos;
}

// The note of input error 99 on line, the line after the block `previous` (none at the file's
// start): a value line after a gated block whose option is off is one of its data lines, read
// only with that option. Empty otherwise.
std::vector<std::string> Gated_Block_Note(const Block_Reader* previous, const Text<k_FileNameLength>& line) {
    if (previous == nullptr || previous->gate == nullptr || previous->gate->open() || !Is_Value_Line(line)) return {};
    const Block_Gate& gate = *previous->gate;
    return {"The block " + std::string(previous->keyword) + " reads " + gate.reads + " only with the option line",
            std::string(gate.option) + " in an OPTIONS block before it."};
}

// Runs the block of one keyword line and returns it; a line of no keyword is
// k_Inp_UnrecognizedLine, whose block notes a data line of the gated block `previous` read
// without its option.
const Block_Reader* Read_Block(const Text<k_FileNameLength>& keyword, const Block_Reader* previous) {
    for (const Block_Reader& block : k_BlockReaders) {
        if (keyword == block.keyword) {
            block.read();
            return &block;
        }
    }
    Stop_On_Unrecognized_Line(keyword, Input_Line_Number(), Gated_Block_Note(previous, keyword));
    return nullptr;
}

// A file without a "Units" line cannot be read in its units.
void Stop_On_Missing_Units() {
    Stop_On_Input_Error(k_Inp_NoUnits,
                        {"Problem:  The input data file gives no unit system: no line \"Units USCS\" or",
                         "          \"Units SI\" was read before the line \"END\" on line " + Line_No() + ".",
                         "Solution: Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block."});
}

}  // namespace

void Read_Input_Data() {
    Preset_Option_Defaults();
    Clear_Kept_Range_Checks();
    g_ModifierRowsRead = false;
    Msg_Line("Input of data begun");
    Out_Blank_Lines(Channel::Messages, 1);
    Text<k_FileNameLength> keyword;
    const Block_Reader* previous = nullptr;
    for (;;) {
        if (!Read_Text_Line(keyword)) return;
        if (keyword == k_EndKeyword) break;
        previous = Read_Block(keyword, previous);
        if (Stopped()) return;
    }
    Preset_Modifier_Rows();
    if (!Units_Given()) {
        Stop_On_Missing_Units();
        return;
    }
    if (!Bottom_Shear_Capacities_Suit_LRFD()) return;
    if (Pile_Sections.n_Sections < 1) return;
    if (Run_Options.b_UseLRFD) Sort_LRFD_Thrust_List();
    else Sort_Axial_Thrust_List();
}

}  // namespace quarn
