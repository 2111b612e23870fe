// The table "Summary of Input Soil Properties" that closes the soil layering echo: two
// rows per layer (values at its top and its bottom) under the property columns that
// some layer of the profile uses.

#include <algorithm>
#include <array>
#include <string_view>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/capacities.h"
#include "engine/codes.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/soil_profile.h"

namespace quarn {

namespace {

constexpr int k_TitledCriteria = 17;       // criteria with a two-line soil-type title
constexpr int k_FirstOptionalColumn = 5;   // columns 1 to 4 (layer, soil type, depth, unit weight) always show
constexpr int k_LastColumn = 19;
constexpr int k_CellGap = 3;
constexpr int k_TitleWidth = 19;
constexpr int k_RuleWidth = 80;
constexpr int k_SummaryHeadingIndent = 24;
constexpr std::string_view k_NoValue = "    --    ";
constexpr std::string_view k_Default = "  default ";

using Code_List = std::array<std::string_view, 7>;

// One optional column: its three header texts (line 3 by unit system) and the criteria it shows.
struct Summary_Column {
    std::string_view line1, line2, line3_us, line3_si;
    Code_List codes;
};

constexpr Code_List k_PiedmontLoessHybrid = {"Piedmont", "KS Loess", "HyLiqSnd"};

constexpr std::array<Summary_Column, k_LastColumn - k_FirstOptionalColumn + 1> k_Columns = {{
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   ", {"Sand", "API Sand", "Cem Silt"}},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ", {"Vuggy LS", "WeakRock", "MassRock"}},
    {"          ", "   RQD %  ", "          ", "          ", {"WeakRock"}},
    {"    E50   ", "    or    ", "    krm   ", "    krm   ",
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}},
    {"          ", "     J    ", "  Factor  ", "  Factor  ", {"SoftClyJ"}},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  ", {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ", {"WeakRock", "MassRock"}},
    {" Geologic ", " Strength ", "   Index  ", "   Index  ", {"MassRock"}},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   ", k_PiedmontLoessHybrid},
    {"  In-situ ", "   Test   ", " Property ", " Property ", k_PiedmontLoessHybrid},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", {"Elast SG"}},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", {"MassRock"}},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi", {"MassRock"}},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  ", {"MassRock"}},
}};

const Summary_Column& Column(int col) { return k_Columns[static_cast<std::size_t>(col - k_FirstOptionalColumn)]; }

// The criterion code is one of those the column shows.
bool Shows(const Summary_Column& column, const std::string& code) {
    return !code.empty() && std::find(column.codes.begin(), column.codes.end(), code) != column.codes.end();
}

// Two-line soil-type titles of criteria 1 to 17.
constexpr std::array<std::array<std::string_view, 2>, k_TitledCriteria> k_Titles = {{
    {"       Soft        ", "       Clay        "},
    {"     Soft Clay     ", "with User-defined J"},
    {"    Stiff Clay     ", "  with Free Water  "},
    {"    Stiff Clay     ", "  w/o Free Water   "},
    {"  Stiff Clay w/o   ", "Free Water, using k"},
    {"       Sand        ", "  (Reese, et al.)  "},
    {"       API         ", "       Sand        "},
    {"     Liquefied     ", "       Sand        "},
    {"     Liq. Sand     ", "    Hybrid Model   "},
    {"       Weak        ", "       Rock        "},
    {"    Strong Rock    ", " (Vuggy Limestone) "},
    {"     Piedmont      ", "   Residual Soil   "},
    {"      Massive      ", "       Rock        "},
    {"       Loess       ", "                   "},
    {"     Cemented      ", "       Silt        "},
    {"      Elastic      ", "      Subgrade     "},
    {"     User Input    ", "     p-y Curves    "},
}};

// Title line 1 or 2 of a criterion; blank for a criterion without a title.
void Write_Title_Line(int criterion, int line) {
    if (criterion < 1 || criterion > k_TitledCriteria) Write_Blanks(k_TitleWidth);
    else Out(Channel::Report, k_Titles[static_cast<std::size_t>(criterion - 1)][static_cast<std::size_t>(line - 1)]);
}

// A value in 10 columns and the gap.
void Write_Value_Cell(double value) {
    Write_Real(value, 10);
    Write_Blanks(k_CellGap);
}

// A 10-character text and the gap.
void Write_Text_Cell(std::string_view text) {
    Write_Text10(text);
    Write_Blanks(k_CellGap);
}

// A value of exactly 0 means the criterion computes its own default.
void Write_Default_Or_Value_Cell(double value) {
    if (value == 0.0) Write_Text_Cell(k_Default);
    else Write_Value_Cell(value);
}

// Massive rock: the modulus given at the top, or a note that it is computed.
void Write_Rock_Mass_Modulus_Cell(int i, int p, bool top) {
    const bool given = Soil_Profile.Em_ProfilePoint(2 * i - 1) > 0.0;
    if (given && top) Write_Value_Cell(Soil_Profile.Em_ProfilePoint(p));
    else if (given) Write_Text_Cell("");
    else Write_Text_Cell(top ? "Internally" : " Computed ");
}

// The in-situ test type and its value (columns 14 and 15).
void Write_Test_Cells(const std::string& code, int i, int p) {
    const Soil_Profile_Data& s = Soil_Profile;
    if (code == "Piedmont") {
        const std::string_view tests[] = {"    SPT      ", "    CPT      ", "    DMT      ", "    PMT      "};
        const double values[] = {s.SPT_ProfilePoint(p), s.qc_ProfilePoint(p), s.Ed_ProfilePoint(p),
                                 s.Ep_ProfilePoint(p)};
        const int test = s.i_FieldTest_ProfilePoint(2 * i - 1);
        if (test >= 1 && test <= 4) {
            Out(Channel::Report, tests[test - 1]);
            Write_Value_Cell(values[test - 1]);
        } else {
            Write_Blanks(k_CellGap);
        }
    } else if (code == "KS Loess") {
        Out(Channel::Report, "    CPT      ");
        Write_Value_Cell(s.qc_ProfilePoint(p));
    } else if (code == "HyLiqSnd") {
        Out(Channel::Report, " (N1)60-cs   ");
        Write_Value_Cell(s.SPT_ProfilePoint(p));
    } else {
        Write_Text_Cell(k_NoValue);
        Write_Text_Cell(k_NoValue);
    }
}

// The cell of optional column col for layer i at its point p (top 2i - 1, bottom 2i).
void Write_Cell(int col, const std::string& code, int i, int p, bool top) {
    const Soil_Profile_Data& s = Soil_Profile;
    const bool shows = Shows(Column(col), code);
    if (col == 16) {
        Out(Channel::Report, shows ? Real_Field(s.kElastic_ProfilePoint(p), 10, Rpt_Mark()) : std::string(k_NoValue));
        return;
    }
    if (col == 14) {
        Write_Test_Cells(code, i, p);
        return;
    }
    if (!shows) {
        Write_Text_Cell(k_NoValue);
        return;
    }
    const double k_layer = top ? s.kLayerTop(i) : s.kLayerBottom(i);
    switch (col) {
        case 5: Write_Value_Cell(s.c_ProfilePoint(p)); break;
        case 6: Write_Value_Cell(s.Phi_ProfilePoint(p)); break;
        case 7: Write_Value_Cell(code == "MassRock" ? s.qu_ProfilePoint(p) : s.c_ProfilePoint(p)); break;
        case 8: Write_Value_Cell(s.RQD_ProfilePoint(p)); break;
        case 9:
            if (code == "WeakRock") Write_Value_Cell(s.krm_ProfilePoint(p));
            else Write_Default_Or_Value_Cell(s.E50_ProfilePoint(p));
            break;
        case 10: Write_Value_Cell(s.J_ProfilePoint(p)); break;
        case 11: Write_Default_Or_Value_Cell(k_layer); break;
        case 12:
            if (code == "WeakRock") Write_Default_Or_Value_Cell(k_layer);
            else Write_Rock_Mass_Modulus_Cell(i, p, top);
            break;
        case 13: Write_Value_Cell(s.GSI_ProfilePoint(p)); break;
        default: break;
    }
}

// Intact rock modulus, Hoek-Brown constant and Poisson's ratio: shown for every layer of a
// profile with massive rock; the row ends after them.
void Write_Massive_Rock_Cells(int p) {
    const Soil_Profile_Data& s = Soil_Profile;
    Write_Real(s.Ei_ProfilePoint(p), 10);
    Write_Blanks(k_CellGap);
    Write_Real(s.mi_ProfilePoint(p), 10);
    Write_Blanks(k_CellGap);
    Write_Real(s.Poisson_ProfilePoint(p), 10);
}

using Column_Flags = std::array<bool, k_LastColumn + 1>;

// Title, the three header lines and the rule, with the shown optional columns.
void Write_Header(const Column_Flags& shown) {
    const bool si = !Run_In_US_Units();
    std::string line1 = "Layer         Soil Type          Layer      Effective   ";
    std::string line2 = "Layer           Name             Depth       Unit Wt.   ";
    std::string line3 = si ? " Num.     (p-y Curve Type)         m          kN/m3     "
                           : " Num.     (p-y Curve Type)        ft           pcf      ";
    std::string rule = "-----   -------------------   ----------   ----------   ";
    const std::string gap(k_CellGap, ' ');
    for (int col = k_FirstOptionalColumn; col <= k_LastColumn; ++col) {
        if (!shown[col]) continue;
        const Summary_Column& c = Column(col);
        line1 += std::string(c.line1) + gap;
        line2 += std::string(c.line2) + gap;
        line3 += std::string(si ? c.line3_si : c.line3_us) + gap;
        rule += "----------" + gap;
    }
    Write_Block(Channel::Report,
                {"", "", std::string(k_RuleWidth, '-'), Fmt_X(k_SummaryHeadingIndent) + "Summary of Input Soil Properties",
                 std::string(k_RuleWidth, '-'), "", line1, line2, line3, rule});
}

// The top or the bottom row of layer i: number and title line, depth, unit weight and the
// shown cells.
void Write_Layer_Row(int i, bool top, const Column_Flags& shown) {
    const Soil_Profile_Data& s = Soil_Profile;
    const std::string code = Layer_Criterion_Code(i);
    const int p = top ? 2 * i - 1 : 2 * i;
    if (top) {
        int width = 3;
        Write_Integer(i, width);
        Write_Blanks(5);
        Write_Soil_Type_Name_Line1(s.i_SoilLayer_py_Type(i));
    } else {
        Write_Blanks(8);
        Write_Soil_Type_Name_Line2(s.i_SoilLayer_py_Type(i));
    }
    Write_Blanks(k_CellGap);
    Write_Value_Cell(top ? s.XLayerTop(i) : s.XLayerBottom(i));
    Write_Value_Cell(s.Gamma_ProfilePoint(p));
    for (int col = k_FirstOptionalColumn; col <= 16; ++col)
        if (shown[col] && col != 15) Write_Cell(col, code, i, p, top);
    if (shown[17]) Write_Massive_Rock_Cells(p);
    Write_Blank_Line();
}

}  // namespace

void Write_Soil_Type_Name_Line1(int criterion) { Write_Title_Line(criterion, 1); }

void Write_Soil_Type_Name_Line2(int criterion) { Write_Title_Line(criterion, 2); }

// Finds the columns the profile uses, then writes the header and two rows per layer.
void Write_Soil_Summary_Table() {
    const int layers = Rows_In(Soil_Profile.i_Number_of_Layers, k_MaxLayers);
    Column_Flags shown{};
    for (int i = 1; i <= layers; ++i) {
        const std::string code = Layer_Criterion_Code(i);
        for (int col = k_FirstOptionalColumn; col <= k_LastColumn; ++col)
            shown[col] = shown[col] || Shows(Column(col), code);
    }
    Write_Header(shown);
    for (int i = 1; i <= layers; ++i) {
        Write_Layer_Row(i, true, shown);
        Write_Layer_Row(i, false, shown);
    }
}

}  // namespace quarn
