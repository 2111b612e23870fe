// Node table of a load case's results: layout, heading rows, node rows and the note on
// total stress under it.

#include <string>

#include "engine/codes.h"
#include "engine/node_services.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/section_types.h"
#include "engine/text_format.h"
#include "results/load_case_blocks.h"

namespace quarn {

namespace {

// Heading texts of one column: two heading rows and the US and SI unit rows.
struct Column_Heads {
    const char* row1;
    const char* row2;
    const char* us;
    const char* si;
};

const Column_Heads k_Heads[k_NodeTableColumns] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

constexpr int k_NormalWidth = 10, k_NormalGap = 1;
constexpr int k_NarrowWidth = 11, k_NarrowGap = 2;
// Narrow report: depth, deflection, moment, shear, soil reaction, bending stiffness.
constexpr int k_NarrowColumns[k_NodeTableColumns] = {1, 2, 3, 4, 8, 7, 11, 11, 11, 11};

// Walks the slots in print order, skipping empty ones: each column's piece, then the gap
// after every slot but the tenth; ends the line.
template <class Piece>
void Write_Heading_Row(const Node_Table_Layout& layout, Piece piece) {
    for (int slot = 1; slot <= k_NodeTableColumns; ++slot) {
        const int col = layout.columns(slot);
        if (col == k_NodeTableEmptySlot) continue;
        piece(col);
        if (slot != k_NodeTableColumns) Write_Blanks(layout.gap);
    }
    Write_Blank_Line();
}

}  // namespace

// Ten columns 10 wide with 1 blank, or the narrow report's six 11 wide with 2 blanks.
Node_Table_Layout Node_Table_Layout_Of_Run() {
    Node_Table_Layout layout{};
    const bool narrow = Run_Options.b_PrintNarrowReport;
    for (int slot = 1; slot <= k_NodeTableColumns; ++slot)
        layout.columns(slot) = narrow ? k_NarrowColumns[slot - 1] : slot;
    layout.width = narrow ? k_NarrowWidth : k_NormalWidth;
    layout.gap = narrow ? k_NarrowGap : k_NormalGap;
    return layout;
}

// Heading rows 1 and 2, the unit row of the run's unit system and the dash row.
void Write_Node_Table_Header(const Node_Table_Layout& layout) {
    const bool us = Run_In_US_Units();
    Write_Heading_Row(layout, [&](int col) { Write_Centered_Text10(k_Heads[col - 1].row1, layout.width); });
    Write_Heading_Row(layout, [&](int col) { Write_Centered_Text10(k_Heads[col - 1].row2, layout.width); });
    Write_Heading_Row(layout, [&](int col) {
        Write_Centered_Text10(us ? k_Heads[col - 1].us : k_Heads[col - 1].si, layout.width);
    });
    Write_Heading_Row(layout, [&](int) { Out(Channel::Report, std::string(layout.width, '-')); });
}

// Each column's value in the column width, followed by the gap except after column 10.
void Write_Node_Table_Row(const Node_Table_Layout& layout, const Node_Row_Values& values) {
    std::string& line = Out_Buffer(Channel::Report);
    const Decimal_Mark mark = Rpt_Mark();
    for (int slot = 1; slot <= k_NodeTableColumns; ++slot) {
        const int col = layout.columns(slot);
        if (col == k_NodeTableEmptySlot) continue;
        Put_Real(line, values(col), layout.width, mark);
        if (col != k_NodeTableColumns) Put_X(line, layout.gap);
    }
    Write_Blank_Line();
}

// Stresses are true stresses only for elastic sections: a pile of any other section gets
// the longer note.
void Write_Total_Stress_Note() {
    const Pile_Sections_Data& ps = Pile_Sections;
    bool all_elastic = true;
    for (int s = 1; s <= ps.n_Sections && s <= k_MaxSections; ++s)
        all_elastic = all_elastic && ps.SectionRecord(s).i_PileSectionType == k_SectionElastic;
    Out_Blank_Lines(Channel::Report, 1);
    if (all_elastic) {
        Rpt_Line("* The above values of total stress are combined axial and bending stresses. ");
    } else {
        Rpt_Line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
        Rpt_Line("  tionships. Values of total stress due to combined axial and bending stresses ");
        Rpt_Line("  are computed only for elastic sections only and do not equal the actual      ");
        Rpt_Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
        Rpt_Line("  polated from the output for nonlinear bending properties relative to the     ");
        Rpt_Line("  magnitude of bending moment developed in the pile.");
    }
    Out_Blank_Lines(Channel::Report, 1);
}

}  // namespace quarn
