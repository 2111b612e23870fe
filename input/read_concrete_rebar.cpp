// Concrete and rebar lines of a section.

#include "input/read_concrete_rebar.h"

#include <algorithm>
#include <string>

#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/run_state.h"
#include "input/bar_layout.h"
#include "input/input_errors.h"
#include "input/input_units.h"
#include "input/input_values.h"
#include "input/value_ranges.h"

namespace quarn {

namespace {

// Fills the Section_Record that Run_State.i_Section selects, so that index must be set before
// either entry point runs, and the pile diameter before a circular cage is read. Text lines choose
// the branch, and each branch reads its own value lines. Values with a range are checked as read;
// lengths and areas are then converted with From_mm and From_mm2, while stresses and moduli are
// stored unconverted. A circular cage computes its bar positions and a noncircular pattern reads
// them, but both end in the same per-bar arrays.
constexpr Left_Out k_Own = Left_Out::Not_Positive;  // zero and below: the section analysis refuses them

Section_Record& Current_Section() { return Pile_Sections.SectionRecord(Run_State.i_Section); }

// The quantity what of the current section, as an error names it.
std::string Of_Section(const std::string& what) { return what + " of section " + Fmt_I0(Run_State.i_Section); }

// The yield stress and elastic modulus lines of the bars.
bool Read_Bar_Steel(Section_Record& s) {
    // Both arrangements start with these two lines, so a change here changes the file format of
    // both.
    return Read_Real(s.RebarFy) &&
           Value_In_Range(s.RebarFy, k_YieldStressRange, Of_Section("yield stress of the bars"), k_Own) &&
           Read_Real(s.RebarE) &&
           Value_In_Range(s.RebarE, k_ModulusRange, Of_Section("elastic modulus of the bars"), k_Own);
}

// The diameter and area of a bar (what: which bar), as read.
bool Bar_Size_In_Range(double diameter, double area, const std::string& what) {
    return Value_In_Range(diameter, k_DimensionRange, Of_Section("diameter of " + what), k_Own) &&
           Value_In_Range(area, k_BarAreaRange, Of_Section("area of " + what), k_Own);
}

// The points of an input concrete stress-strain curve, numbered 1 to n; a sequence error
// shows the keyword line that opened the curve (line keyword_line of the file).
void Read_Concrete_Curve(Section_Record& s, const Text<k_FileNameLength>& keyword, int keyword_line) {
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxConcCurvePoints, "points of a concrete stress-strain curve")) return;
    s.n_ConcCurvePoints = n;
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        int k;
        if (!read.Int(k) || !read.Real(s.ConcCurveStrain(i)) || !read.Real(s.ConcCurveStress(i))) return;
        // The number read must match the loop index, which catches a missing, repeated or swapped
        // line: lines numbered 1, 2, 4 stop at i = 3 with k = 4. The strain and stress of that
        // line are already stored at point 3 by then.
        if (k == i) continue;
        for (Channel ch : {Channel::Report, Channel::Messages}) {
            Out_Blank_Lines(ch, 1);
            Out_Line(ch, "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
            Out_Blank_Lines(ch, 1);
            Out_Line(ch, "Expecting line no. " + Fmt_I0(i) + " but line no. " + Fmt_I0(k) + " was read");
            Out_Blank_Lines(ch, 2);
            Write_Unrecognized_Line_Block(ch, keyword, keyword_line);
        }
        Stop_Run(Error_Kind::Input, k_Inp_UnrecognizedLine);
        return;
    }
}

// The eight lines of a circular cage and its layout; the cage offset moves every bar along y.
void Read_Rebar_Circle(Section_Record& s) {
    int n_bundles, per_bundle;
    if (!Read_Bar_Steel(s) || !Read_Int(n_bundles) || !Read_Int(per_bundle)) return;
    // The limit applies to the product, not to either factor: 12 bundles of 2 bars count as 24.
    const long n_bars = static_cast<long>(n_bundles) * per_bundle;
    if (!Count_Within(n_bars, k_MaxBars, "bars of a circular cage (bundles x bars per bundle)")) return;
    s.n_BarBundles = n_bundles;
    s.n_BarsPerBundle = per_bundle;
    double diameter, area, cover, offset;
    if (!Read_Real(diameter) || !Value_In_Range(diameter, k_DimensionRange, Of_Section("bar diameter"), k_Own) ||
        !Read_Real(area) || !Value_In_Range(area, k_BarAreaRange, Of_Section("bar area"), k_Own) || !Read_Real(cover) ||
        !Read_Real(offset))
        return;
    s.NumBars = static_cast<int>(std::max(n_bars, 0L));  // a negative factor (refused by the layout) gives no bar
    s.CircleBarDiameter = From_mm(diameter);
    s.CircleBarArea = From_mm2(area);
    s.RebarCover = From_mm(cover);
    s.RebarCageOffset = From_mm(offset);
    // Each bar gets the one size of the cage, so code that walks the bar arrays needs no separate
    // case for a circle.
    for (int i = 1; i <= s.NumBars; ++i) {
        s.BarDiameter(i) = s.CircleBarDiameter;
        s.BarArea(i) = s.CircleBarArea;
    }
    bool placed;
    Compute_Rebar_Circle_Positions(s.BarX, s.BarY, s.PileDiameter, s.RebarCover, s.CircleBarDiameter, s.n_BarBundles,
                                   s.n_BarsPerBundle, placed);
    // The layout call sets placed; when it is false the positions are not shifted. Only y changes:
    // with an offset of 0.05, bars at y = 0.30 and -0.30 move to 0.35 and -0.25.
    if (!placed || s.RebarCageOffset == 0.0) return;
    for (int i = 1; i <= s.NumBars; ++i) s.BarY(i) += s.RebarCageOffset;
}

// The bars of a noncircular arrangement, one line each.
void Read_Rebar_Pattern(Section_Record& s) {
    int n;
    if (!Read_Bar_Steel(s) || !Read_Int(n) || !Count_Within(n, k_MaxBars, "bars of a section"))
        return;
    s.NumBars = n;
    for (int i = 1; i <= n; ++i) {
        Value_Read read;
        // The bar number is read and ignored; the order of the lines sets the index i, which is
        // also the number the range messages give.
        int number;
        double diameter, area, x, y;
        if (!read.Int(number) || !read.Int(s.i_BarSizeCode(i)) || !read.Real(diameter) || !read.Real(area) ||
            !read.Real(x) || !read.Real(y) || !Bar_Size_In_Range(diameter, area, "bar " + Fmt_I0(i)))
            return;
        // Nothing is converted until the whole row has been read and its size accepted, so a
        // refused row leaves these four arrays unchanged for bar i.
        s.BarDiameter(i) = From_mm(diameter);
        s.BarArea(i) = From_mm2(area);
        s.BarX(i) = From_mm(x);
        s.BarY(i) = From_mm(y);
    }
}

}  // namespace

void Read_Concrete_Data() {
    Section_Record& s = Current_Section();
    Msg_Line("Reading concrete property data for Section " + Fmt_I0(Run_State.i_Section));
    double aggregate;
    if (!Read_Real(s.ConcreteFc) ||
        !Value_In_Range(s.ConcreteFc, k_ConcreteStrengthRange, Of_Section("concrete compressive strength"), k_Own) ||
        !Read_Real(aggregate) ||
        !Value_In_Range(aggregate, k_AggregateSizeRange, Of_Section("largest aggregate size"), Left_Out::Zero))
        return;
    s.MaxAggregateSize = From_mm(aggregate);
    Text<k_FileNameLength> keyword;
    if (!Read_Text_Line(keyword)) return;
    if (keyword == "Use default concrete tensile strength") {
        s.b_DefaultTensileStrength = true;
    } else if (keyword == "Override concrete tensile strength") {
        s.b_DefaultTensileStrength = false;
        // Only the override has a value line; with the default, the next line is already the
        // stress-strain choice, and ConcreteFr keeps what it held.
        if (!Read_Real(s.ConcreteFr)) return;
    } else {
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("INPUT ERROR - Unrecognized command for concrete tensile strength option");
        Stop_On_Unrecognized_Line(keyword, Input_Line_Number());
        return;
    }
    if (!Read_Text_Line(keyword)) return;
    if (keyword == "Input stress-strain curve for concrete") {
        s.b_InputConcreteCurve = true;
        // The line number is taken here, before the curve's own reads move on, so a sequence error
        // can still point to this keyword line.
        Read_Concrete_Curve(s, keyword, Input_Line_Number());
    } else if (keyword == "Use internal stress-strain curve for concrete") {
        s.b_InputConcreteCurve = false;
    } else {
        for (Channel ch : {Channel::Report, Channel::Messages}) {
            Out_Blank_Lines(ch, 1);
            Out_Line(ch, "INPUT ERROR - Unrecognized input for concrete stress-strain option");
            Write_Unrecognized_Line_Block(ch, keyword, Input_Line_Number());
        }
        Stop_Run(Error_Kind::Input, k_Inp_UnrecognizedLine);
    }
}

void Read_Rebar_Data() {
    Section_Record& s = Current_Section();
    Msg_Line("Reading rebar property data for Section " + Fmt_I0(Run_State.i_Section));
    Text<k_FileNameLength> keyword;
    if (!Read_Text_Line(keyword)) return;
    if (keyword == "No rebar") {
        // Only the bar count is set and no further line is read; the flags and bar arrays keep
        // what they held, so NumBars is what tells that the section has no bars.
        s.NumBars = 0;
        return;
    }
    if (keyword == "Rebar Arrangement Same As Section Above" ||
        keyword == "Rebar Arrangement Not Same As Section Above") {
        // The flag is only recorded: nothing is copied from the section above, and the arrangement
        // lines follow in the file for both answers.
        s.b_RebarSameAsAbove = keyword == "Rebar Arrangement Same As Section Above";
    } else {
        Out_Blank_Lines(Channel::Report, 1);
        Rpt_Line("INPUT ERROR - Unrecognized command for rebar continuation from section above option");
        Stop_Run(Error_Kind::Input, k_Inp_SectionLineOrLRFDPoints);
        return;
    }
    if (!Read_Text_Line(keyword)) return;
    if (keyword == "Rebar in circle") {
        s.b_RebarInCircle = true;
        Read_Rebar_Circle(s);
    } else if (keyword == "Rebar in noncircular pattern") {
        s.b_RebarInCircle = false;
        Read_Rebar_Pattern(s);
    } else {
        // The flag and the bar data are left as they were; only a line that matches sets
        // b_RebarInCircle.
        Stop_On_Input_Error(k_Inp_RebarArrangement,
                            {"Problem:  The rebar arrangement line of section " + Fmt_I0(Run_State.i_Section) +
                                 " on line " + Line_No() + " is neither \"Rebar in circle\"",
                             "          nor \"Rebar in noncircular pattern\".",
                             "Solution: Give one of these two lines for the arrangement of the bars."});
    }
}

}  // namespace quarn
