// The SECTIONS block and the section records.

#include "input/read_sections.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <string>

#include "engine/errors_warnings.h"
#include "engine/input_file.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_sections.h"
#include "engine/run_options.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "input/input_errors.h"
#include "input/input_units.h"
#include "input/input_values.h"
#include "input/read_concrete_rebar.h"
#include "input/read_strands.h"
#include "input/value_ranges.h"

namespace quarn {

namespace {

// Columns of the section depth table.
constexpr int k_ColDepth = 1;
constexpr int k_ColWidth = 2;
constexpr int k_ColSecondDimension = 3;
constexpr int k_ColInertia = 4;
constexpr int k_ColModulus = 5;
constexpr int k_ColArea = 6;

// How a value line of a section is stored: as read, or in SI runs from mm, mm^2 or mm^4.
enum class Unit { As_Read, Length, Area, Inertia };

// A value line of a section: its field, how it is stored, the quantity as an error names
// it, the range it accepts (in the units of the file) and the values the range leaves to
// rules of their own.
struct Section_Line {
    double Section_Record::*field;
    Unit unit;
    const char* what;
    const Value_Range* range;
    Left_Out left_out;
};

using R = Section_Record;
constexpr Left_Out k_Own = Left_Out::Not_Positive;  // zero and below: the section's own checks

// A line of a dimension of the section (in; mm), zero and below left to the section's checks.
constexpr Section_Line Dimension(double R::*field, const char* what) {
    return {field, Unit::Length, what, &k_DimensionRange, k_Own};
}
// A line of the outer size of a concrete or steel section (in; mm), whose capacities print
// within their fields only up to the top of its range.
constexpr Section_Line Outer_Dimension(double R::*field, const char* what) {
    return {field, Unit::Length, what, &k_SectionDimensionRange, k_Own};
}
// A line of a cross-sectional area (in^2; mm^2); an area of 0 leaves a node without stress.
constexpr Section_Line Area(double R::*field, const char* what) {
    return {field, Unit::Area, what, &k_AreaRange, Left_Out::Zero};
}

constexpr Section_Line k_Diameter = Outer_Dimension(&R::PileDiameter, "diameter");
constexpr Section_Line k_Width = Outer_Dimension(&R::PileDiameter, "width");
constexpr Section_Line k_Void = Dimension(&R::VoidDiameter, "void diameter");
constexpr Section_Line k_Chamfer = Dimension(&R::CornerChamfer, "corner chamfer");
const Section_Line k_RectangularLines[] = {Outer_Dimension(&R::SectionDepth, "depth"),
                                           Outer_Dimension(&R::SectionWidth, "width")};
const Section_Line k_ShaftLines[] = {k_Diameter};
const Section_Line k_OctagonLines[] = {k_Width};
const Section_Line k_CasingLines[] = {k_Diameter, Dimension(&R::CasingThickness, "casing wall thickness"),
                                      {&R::CasingFy, Unit::As_Read, "casing yield stress", &k_YieldStressRange, k_Own},
                                      {&R::CasingE, Unit::As_Read, "casing elastic modulus", &k_ModulusRange, k_Own}};
const Section_Line k_PipeLines[] = {k_Diameter, Dimension(&R::CasingThickness, "wall thickness"),
                                    {&R::CasingFy, Unit::As_Read, "yield stress", &k_YieldStressRange, k_Own},
                                    {&R::CasingE, Unit::As_Read, "elastic modulus", &k_ModulusRange, k_Own}};
const Section_Line k_CasingCoreLines[] = {
    k_Diameter, Dimension(&R::CasingThickness, "casing wall thickness"),
    {&R::CasingFy, Unit::As_Read, "casing yield stress", &k_YieldStressRange, k_Own},
    {&R::CasingE, Unit::As_Read, "casing elastic modulus", &k_ModulusRange, k_Own},
    Dimension(&R::CoreDiameter, "core diameter"), Dimension(&R::CoreThickness, "core wall thickness"),
    {&R::CoreFy, Unit::As_Read, "core yield stress", &k_YieldStressRange, k_Own},
    {&R::CoreE, Unit::As_Read, "core elastic modulus", &k_ModulusRange, k_Own}};
const Section_Line k_RoundVoidLines[] = {k_Diameter, k_Void};
const Section_Line k_OctagonVoidLines[] = {k_Width, k_Void};
const Section_Line k_ChamferLines[] = {k_Width, k_Chamfer};
const Section_Line k_VoidChamferLines[] = {k_Width, k_Void, k_Chamfer};

// The dimension lines after the length and shear capacity lines of types 0 to 10 and 13.
std::span<const Section_Line> Dimension_Lines(int type) {
    switch (type) {
        case k_SectionRectangular: return k_RectangularLines;
        case k_SectionCasedShaft: return k_CasingLines;
        case k_SectionSteelPipe: return k_PipeLines;
        case k_SectionCasedShaftWithCore: return k_CasingCoreLines;
        case k_SectionPrestressedRoundVoid: return k_RoundVoidLines;
        case k_SectionPrestressedOctagonVoid: return k_OctagonVoidLines;
        case k_SectionPrestressedSquare: return k_ChamferLines;
        case k_SectionPrestressedSquareVoid: return k_VoidChamferLines;
        case k_SectionPrestressedOctagon: return k_OctagonLines;
        default: return k_ShaftLines;
    }
}

// The shape lines of an elastic section (type 11); a type-12 section reads its moment
// capacities after the first (the modulus).
constexpr Section_Line k_Modulus{&R::El_Modulus, Unit::As_Read, "elastic modulus", &k_ModulusRange, k_Own};
constexpr Section_Line k_InertiaTop{&R::El_InertiaTop, Unit::Inertia, "moment of inertia at the top", &k_InertiaRange,
                                    k_Own};
constexpr Section_Line k_InertiaBottom{&R::El_InertiaBottom, Unit::Inertia, "moment of inertia at the bottom",
                                       &k_InertiaRange, Left_Out::None};
const Section_Line k_RectangleShape[] = {
    k_Modulus, Dimension(&R::El_WidthTop, "width at the top"), Dimension(&R::El_WidthBottom, "width at the bottom"),
    Dimension(&R::El_DepthTop, "depth at the top"), Dimension(&R::El_DepthBottom, "depth at the bottom"),
    Area(&R::El_AreaTop, "area at the top"), Area(&R::El_AreaBottom, "area at the bottom"), k_InertiaTop,
    k_InertiaBottom};
const Section_Line k_PipeShape[] = {
    k_Modulus, Dimension(&R::El_WidthTop, "diameter at the top"),
    Dimension(&R::El_WidthBottom, "diameter at the bottom"), Dimension(&R::El_DepthTop, "wall thickness at the top"),
    Dimension(&R::El_DepthBottom, "wall thickness at the bottom"), Area(&R::El_AreaTop, "area at the top"),
    Area(&R::El_AreaBottom, "area at the bottom"), k_InertiaTop, k_InertiaBottom};
const Section_Line k_CircleShape[] = {
    k_Modulus, Dimension(&R::El_WidthTop, "diameter at the top"),
    Dimension(&R::El_WidthBottom, "diameter at the bottom"), Area(&R::El_AreaTop, "area at the top"),
    Area(&R::El_AreaBottom, "area at the bottom"), k_InertiaTop, k_InertiaBottom};
const Section_Line k_HPileShape[] = {
    k_Modulus, Dimension(&R::El_WidthTop, "flange width"), Dimension(&R::El_DepthTop, "section depth"),
    Dimension(&R::El_FlangeThickness, "flange thickness"), Dimension(&R::El_WebThickness, "web thickness"),
    Area(&R::El_AreaTop, "area"), {&R::El_InertiaTop, Unit::Inertia, "moment of inertia", &k_InertiaRange, k_Own}};
const Section_Line k_PoleShape[] = {
    k_Modulus, Dimension(&R::El_WidthTop, "pole diameter at the top"),
    Dimension(&R::El_WidthBottom, "pole diameter at the bottom"), Area(&R::El_AreaTop, "area at the top"),
    Area(&R::El_AreaBottom, "area at the bottom"), k_InertiaTop, k_InertiaBottom,
    Dimension(&R::PileDiameter, "diameter of the drilled hole")};
const Section_Line k_MomentCapacityLines[] = {
    {&R::El_MpTop, Unit::As_Read, "plastic moment at the top", &k_PlasticMomentRange, k_Own},
    {&R::El_MpBottom, Unit::As_Read, "plastic moment at the bottom", &k_PlasticMomentRange, Left_Out::None}};

// The shape lines of elastic shape 1 to 6 (type 11).
std::span<const Section_Line> Shape_Lines(int shape) {
    switch (shape) {
        case k_ElasticCircle: return k_CircleShape;
        case k_ElasticPipe: return k_PipeShape;
        case k_ElasticStrongAxisH: case k_ElasticWeakAxisH: return k_HPileShape;
        case k_ElasticEmbeddedPole: return k_PoleShape;
        default: return k_RectangleShape;
    }
}

bool Is_H_Pile(int shape) { return shape == k_ElasticStrongAxisH || shape == k_ElasticWeakAxisH; }

std::string Section_No() { return Fmt_I0(Run_State.i_Section); }

// The quantity what of the current section, as an error names it.
std::string Of_Section(const std::string& what) { return what + " of section " + Section_No(); }

// Reads one value line per entry into the section record, each checked against its range.
bool Read_Section_Lines(Section_Record& r, std::span<const Section_Line> lines) {
    for (const Section_Line& line : lines) {
        double value;
        if (!Read_Real(value) || !Value_In_Range(value, *line.range, Of_Section(line.what), line.left_out))
            return false;
        switch (line.unit) {
            case Unit::As_Read: r.*line.field = value; break;
            case Unit::Length: r.*line.field = From_mm(value); break;
            case Unit::Area: r.*line.field = From_mm2(value); break;
            case Unit::Inertia: r.*line.field = From_mm4(value); break;
        }
    }
    return true;
}

// The input line of the bottom shear capacity of each type-12 section.
Arr1<int, k_MaxSections> g_BottomCapacityLine;

// A shear capacity line (what: which one), leaving the values left_out names unchecked.
bool Read_Shear_Capacity_Line(double& capacity, const char* what, Left_Out left_out) {
    return Read_Real(capacity) && Value_In_Range(capacity, k_ShearCapacityRange, Of_Section(what), left_out);
}

// The shear capacity line; a value above 0 counts as given, one of 0 or less gives none.
bool Read_Shear_Capacity(Section_Record& r, const char* what) {
    if (!Read_Shear_Capacity_Line(r.ShearCapacity, what, k_Own)) return false;
    r.b_ShearCapacityGiven = r.ShearCapacity > 0.0;
    return true;
}

// The shape code line of an elastic section: 1 to 6, else k_Inp_ElasticShape.
bool Read_Shape_Code(Section_Record& r) {
    int shape;
    if (!Read_Int(shape)) return false;
    if (shape < k_ElasticRectangle || shape > k_ElasticEmbeddedPole) {
        Stop_On_Input_Error(k_Inp_ElasticShape,
                            {"Problem:  Elastic section " + Section_No() + " on line " + Line_No() +
                                 " has the shape code " + Fmt_I0(shape) + ", which is no elastic shape.",
                             "Solution: Give a shape code from 1 to 6."});
        return false;
    }
    r.i_ElasticShape = shape;
    return true;
}

// After the shape lines: an H-pile's bottom inertia is its top inertia; a section tapers
// when its top and bottom inertias differ (shapes 1, 2, 3 and 6).
void Finish_Elastic_Shape(Section_Record& r) {
    if (Is_H_Pile(r.i_ElasticShape)) r.El_InertiaBottom = r.El_InertiaTop;
    r.b_Tapered = !Is_H_Pile(r.i_ElasticShape) && r.El_InertiaTop != r.El_InertiaBottom;
}

// Type 11: the shape code and the shape lines.
void Read_Elastic_Section(Section_Record& r) {
    if (!Read_Shape_Code(r) || !Read_Section_Lines(r, Shape_Lines(r.i_ElasticShape))) return;
    Finish_Elastic_Shape(r);
}

// Type 12: the shape code, the modulus, the plastic moment at the top (and, but for
// H-piles, at the bottom), then the other shape lines.
void Read_Elastic_Plastic_Section(Section_Record& r) {
    Msg_Line("Reading elastic-plastic section properties for Section " + Section_No());
    if (!Read_Shape_Code(r)) return;
    const std::span<const Section_Line> shape = Shape_Lines(r.i_ElasticShape);
    const std::span<const Section_Line> capacities =
        std::span(k_MomentCapacityLines).first(Is_H_Pile(r.i_ElasticShape) ? 1 : 2);
    if (!Read_Section_Lines(r, shape.first(1)) || !Read_Section_Lines(r, capacities) ||
        !Read_Section_Lines(r, shape.subspan(1)))
        return;
    Finish_Elastic_Shape(r);
    r.b_PlasticMomentGiven = r.El_MpTop > 0.0;
}

// The curves of a type-13 section: per curve its thrust and points of moment and bending
// stiffness (code 13) or moment and curvature (code -13), with the third column derived.
void Read_User_Moment_Curves(Section_Record& r) {
    int n_curves;
    if (!Read_Int(n_curves) || !Count_Within(n_curves, k_MaxThrusts, "curves of a user-defined bending section"))
        return;
    r.n_UserMEI_Thrusts = n_curves;
    for (int j = 1; j <= n_curves; ++j) {
        const std::string curve = "curve " + Fmt_I0(j);
        int n_points;
        if (!Read_Real(r.UserMEI_Thrust(j)) ||
            !Value_In_Range(r.UserMEI_Thrust(j), k_ForceRange, Of_Section("axial thrust of " + curve)) ||
            !Read_Int(n_points) || !Count_Within(n_points, k_MaxMPhiPoints, "points of a user-defined moment curve"))
            return;
        r.n_UserMEI_Points(j) = n_points;
        for (int i = 1; i <= n_points; ++i) {
            const std::string point = "point " + Fmt_I0(i) + " of " + curve;
            double& moment = r.UserMEI_Moment(i, j);
            if (!Read_Real(moment) || !Value_In_Range(moment, k_MomentRange, Of_Section("moment of " + point))) return;
            if (r.b_MomentEIInput) {
                double& ei = r.UserMEI_EI(i, j);
                if (!Read_Real(ei)) return;
                if (ei <= 0.0) {
                    Stop_On_Input_Error(k_Inp_UserEI,
                                        {"Problem:  Point " + Fmt_I0(i) + " of curve " + Fmt_I0(j) + " of section " +
                                             Section_No() + " on line " + Line_No() + " has a bending",
                                         "          stiffness of zero or less.",
                                         "Solution: Give every point a bending stiffness greater than zero."});
                    return;
                }
                if (!Value_In_Range(ei, k_BendingStiffnessRange, Of_Section("bending stiffness of " + point))) return;
                r.UserMEI_Curvature(i, j) = moment / ei;
            } else {
                double& curvature = r.UserMEI_Curvature(i, j);
                if (!Read_Real(curvature) ||
                    !Value_In_Range(curvature, k_CurvatureRange, Of_Section("curvature of " + point), Left_Out::Zero))
                    return;
                r.UserMEI_EI(i, j) = curvature != 0.0 ? moment / curvature : 0.0;
            }
        }
    }
}

// The type code line: 0 to 13, with 3 and -3 (core filled or void) and 13 and -13 (moment
// and stiffness, or moment and curvature). A micropile (14) or any other code stops the run.
bool Read_Section_Type(Section_Record& r) {
    int code;
    if (!Read_Int(code)) return false;
    if (code == k_SectionMicropile) {
        Stop_On_Input_Error(k_Inp_Micropile,
                            {"Problem:  Section " + Section_No() + " on line " + Line_No() +
                                 " is a micropile section (type 14),",
                             "          which this program does not support.",
                             "Solution: Describe the section by another section type."});
        return false;
    }
    if ((code < k_SectionRectangular || code > k_SectionUserBending) && code != k_SectionCodeVoidCore && code != k_SectionCodeMomentCurvature) {
        Stop_On_Input_Error(k_Inp_SectionTypeCode,
                            {"Problem:  Section " + Section_No() + " on line " + Line_No() + " has the type code " +
                                 Fmt_I0(code) + ", which is no section type.",
                             "Solution: Give a section type code from 0 to 13, or -3 or -13."});
        return false;
    }
    r.i_PileSectionType = std::abs(code);
    if (r.i_PileSectionType == k_SectionCasedShaftWithCore) r.b_FillCoreWithConcrete = code > 0;
    if (r.i_PileSectionType == k_SectionUserBending) {
        r.b_UserNonlinearBending = true;
        r.b_MomentEIInput = code > 0;
        r.b_MomentCurvatureInput = code < 0;
    }
    return true;
}

// The length line: a section spans some of the pile, else k_Inp_SectionLength.
bool Read_Section_Length(Section_Record& r) {
    if (!Read_Real(r.SectionLength)) return false;
    if (r.SectionLength > 0.0) return Value_In_Range(r.SectionLength, k_SectionLengthRange, Of_Section("length"));
    Stop_On_Input_Error(k_Inp_SectionLength,
                        {"Problem:  Section " + Section_No() + " on line " + Line_No() + " has the length " +
                             Fmt_F0(r.SectionLength, 4, Rpt_Mark()) + ", which is not above zero.",
                         "Solution: Give every section a length greater than zero."});
    return false;
}

// The lines of section r by its type, up to (not including) the curves of type 13.
void Read_Section_Lines_By_Type(Section_Record& r) {
    const int type = r.i_PileSectionType;
    if (!Read_Section_Length(r)) return;
    if (type == k_SectionElastic) {
        Msg_Line("Reading elastic section properties for Section " + Section_No());
        Read_Elastic_Section(r);
        return;
    }
    if (type == k_SectionElasticPlastic) {
        // A tapered section's node capacities run from the top value to the bottom one: in an
        // LRFD run, which judges them, with a capacity given at the top the bottom one lies in
        // the range too, so that none of them passes through zero.
        if (!Read_Shear_Capacity(r, "shear capacity at the top")) return;
        const bool judged = r.b_ShearCapacityGiven && Run_Options.b_UseLRFD;
        if (!Read_Shear_Capacity_Line(r.ShearCapacityBottom, "shear capacity at the bottom",
                                      judged ? Left_Out::None : k_Own))
            return;
        g_BottomCapacityLine(Run_State.i_Section) = Input_Line_Number();
        Read_Elastic_Plastic_Section(r);
        return;
    }
    if (!Read_Shear_Capacity(r, "shear capacity") || !Read_Section_Lines(r, Dimension_Lines(type))) return;
    if (type == k_SectionRectangular) r.PileDiameter = r.SectionDepth;
    if (type == k_SectionSteelPipe || type == k_SectionUserBending) return;
    Read_Concrete_Data();
    if (Stopped()) return;
    if (type >= k_SectionFirstPrestressed && type <= k_SectionLastPrestressed) Read_Strand_Data();
    else Read_Rebar_Data();
}

// The section's span of the pile and the width, inertia, modulus and area columns of its
// two ends in the depth table.
void Add_Section_To_Pile(Section_Record& r, int s) {
    Pile_Geometry_Data& g = Pile_Geometry;
    const int top = 2 * s - 1, bottom = 2 * s;
    r.XSectionTop = g.X_PileTip;
    g.X_PileTip += r.SectionLength;
    r.XSectionBottom = g.X_PileTip;
    g.SectionSummary(top, k_ColDepth) = r.XSectionTop;
    g.SectionSummary(bottom, k_ColDepth) = r.XSectionBottom;
    auto both_ends = [&](int column, double value) {
        g.SectionSummary(top, column) = value;
        g.SectionSummary(bottom, column) = value;
    };
    const int type = r.i_PileSectionType;
    if (type == k_SectionRectangular) {
        both_ends(k_ColWidth, r.SectionWidth);
    } else if (type == k_SectionSteelPipe) {
        const double D = r.PileDiameter, d = r.PileDiameter - 2.0 * r.CasingThickness;
        both_ends(k_ColWidth, D);
        both_ends(k_ColInertia, std::numbers::pi / 64.0 * (D * D * D * D - d * d * d * d));
        both_ends(k_ColModulus, r.CasingE);
        both_ends(k_ColArea, std::numbers::pi / 4.0 * (D * D - d * d));
    } else if (type == k_SectionElastic || type == k_SectionElasticPlastic) {
        const int shape = r.i_ElasticShape;
        g.SectionSummary(top, k_ColInertia) = r.El_InertiaTop;
        g.SectionSummary(bottom, k_ColInertia) = r.El_InertiaBottom;
        both_ends(k_ColModulus, r.El_Modulus);
        g.SectionSummary(top, k_ColArea) = r.El_AreaTop;
        g.SectionSummary(bottom, k_ColArea) = Is_H_Pile(shape) ? r.El_AreaTop : r.El_AreaBottom;
        if (shape == k_ElasticStrongAxisH) {
            both_ends(k_ColWidth, r.El_WidthTop);
        } else if (shape == k_ElasticWeakAxisH) {
            both_ends(k_ColWidth, r.El_DepthTop);
        } else if (shape == k_ElasticEmbeddedPole) {
            both_ends(k_ColWidth, r.PileDiameter);
            g.SectionSummary(top, k_ColSecondDimension) = r.El_WidthTop;
            g.SectionSummary(bottom, k_ColSecondDimension) = r.El_WidthBottom;
        } else {
            g.SectionSummary(top, k_ColWidth) = r.El_WidthTop;
            g.SectionSummary(bottom, k_ColWidth) = r.El_WidthBottom;
        }
    } else {
        both_ends(k_ColWidth, r.PileDiameter);
    }
}

// k_Inp_UnrecognizedLine for a section number other than the one expected.
void Stop_On_Section_Order(int expected, int found) {
    Rpt_Line("SECTION DATA OUT-OF-ORDER");
    Rpt_Line("");
    Rpt_Line("Expecting section number " + Fmt_I0(expected) + ", but section number " + Fmt_I0(found) +
             " was found");
    for (Channel ch : {Channel::Report, Channel::Messages}) {
        Out_Blank_Lines(ch, 2);
        Out_Line(ch, "***** Input Error No. 99 *****");
        Out_Blank_Lines(ch, 1);
        Out_Line(ch, "The input line, line " + Line_No() +
                         " of the input data file, was unrecognized or is out-of-order");
        Out_Blank_Lines(ch, 2);
    }
    Stop_Run(Error_Kind::Input, k_Inp_UnrecognizedLine);
}

}  // namespace

bool Bottom_Shear_Capacities_Suit_LRFD() {
    if (!Run_Options.b_UseLRFD) return true;
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        const Section_Record& r = Pile_Sections.SectionRecord(s);
        if (r.i_PileSectionType == k_SectionElasticPlastic && r.b_ShearCapacityGiven &&
            !Value_In_Range(r.ShearCapacityBottom, k_ShearCapacityRange,
                            "shear capacity at the bottom of section " + Fmt_I0(s), Left_Out::None,
                            g_BottomCapacityLine(s)))
            return false;
    }
    return true;
}

void Read_Section_Data() {
    if (!Units_Known_For("SECTIONS")) return;
    int n;
    if (!Read_Int(n) || !Count_Within(n, k_MaxSections, "pile sections")) return;
    Pile_Sections.n_Sections = std::max(n, 0);  // a count below 1 gives no section
    Pile_Geometry.X_PileTip = 0.0;
    Pile_Geometry.SectionSummary(1, k_ColDepth) = 0.0;
    Pile_Geometry.NumSectionEnds = 2 * Pile_Sections.n_Sections;
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        Run_State.i_Section = s;
        Section_Record& r = Pile_Sections.SectionRecord(s);
        Msg_Line("Reading section properties for Section " + Section_No());
        int number;
        if (!Read_Int(number)) return;
        if (number != s) {
            Stop_On_Section_Order(s, number);
            return;
        }
        if (!Read_Section_Type(r)) return;
        Read_Section_Lines_By_Type(r);
        if (Stopped()) return;
        Add_Section_To_Pile(r, s);
        if (r.i_PileSectionType == k_SectionUserBending) Read_User_Moment_Curves(r);
        if (Stopped()) return;
    }
}

}  // namespace quarn
