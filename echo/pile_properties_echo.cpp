// The report block "Pile Structural Properties and Geometry": the pile, its diameter
// table and one block per section; completes the derived column of user moment curves
// and refuses a diameter that is not positive (k_Inp_ZeroPileProperty).

#include <array>

#include "echo/echo_blocks.h"
#include "echo/echo_lines.h"
#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/output_files.h"
#include "engine/pile_geometry.h"
#include "engine/pile_sections.h"
#include "engine/report_primitives.h"
#include "engine/run_options.h"
#include "engine/section_types.h"
#include "engine/soil_profile.h"
#include "engine/unit_labels.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

// Echoes the pile from the whole to the parts: totals, diameter against depth, then one block for
// each section, chosen by its type code. Elastic sections draw their rows from one table filtered
// by shape and type, while the other types use switches for heading and dimensions. User moment
// curves are the one place where data changes: the missing stiffness or curvature is computed and
// stored in the section record before it is listed. The diameter check comes last, after the
// values it judges are already in the report. Unit texts are built once and passed down by
// reference.
constexpr int k_ElasticShapes = 6;

// Unit texts of the property rows, each with its leading blank.
struct Row_Units {
    // Units_Of_Run fills these by position. All are strings, so a changed order would still
    // compile and put wrong units on the rows.
    std::string length, dimension, area, inertia, modulus, force, moment, stiffness, modulus_per_area;
};

// Unit texts of the rows from the unit labels of the run.
Row_Units Units_Of_Run() {
    const Unit_Labels_Data& u = Unit_Labels;
    const std::string dim = u.c_UnitLength.Trimmed();
    const std::string force = u.c_UnitForce.Trimmed();
    // With the labels "in" and "lbs" this gives " sq. in", " in^4", " lbs-in^2" and " lbs/in^2".
    // The leading blank separates the unit from the number, so callers add none.
    return {" " + u.c_UnitLengthLarge.Trimmed(), " " + dim, " sq. " + dim, " " + dim + "^4",
            " " + u.c_UnitStress.Trimmed(), " " + force, " " + u.c_UnitMoment.Trimmed(),
            " " + force + "-" + dim + "^2", " " + force + "/" + dim + "^2"};
}

// A property row of a section block: the label indented by three blanks.
void Write_Row(std::string_view label, double value, const std::string& unit) {
    Write_Property_Row("   " + std::string(label), value, unit);
}

// The pile diameter at every section end against its depth below the pile head, in
// millimetres in SI runs.
void Write_Diameter_Table() {
    const Pile_Geometry_Data& g = Pile_Geometry;
    const bool si = !Run_In_US_Units();
    const Decimal_Mark mark = Rpt_Mark();
    Write_Block(Channel::Report,
                {"Pile diameters used for p-y curve computations are defined using " + Fmt_I0(g.NumSectionEnds) +
                     " points.",
                 "", "p-y curves are computed using pile diameter values interpolated with depth over ",
                 "the length of the pile. A summary of values of pile diameter vs. depth follows.", "",
                 "            Depth Below           Pile    ", "Point        Pile Head          Diameter  ",
                 si ? "               meters         millimeters " : " No.            feet             inches   ",
                 "-----      -------------     -------------"});
    for (int k = 1; k <= Rows_In(g.NumSectionEnds, k_MaxSectionEnds); ++k) {
        // Set inside the loop, so each row starts from a width of 3 whatever Write_Integer does
        // with the variable.
        int width = 3;
        Write_Integer(k, width);
        // Column 1 of SectionSummary holds the depth and column 2 the diameter, the same column
        // that Has_Invalid_Diameter tests.
        const double diameter = g.SectionSummary(k, 2);
        Out(Channel::Report, Fmt_X(8) + Fmt_F(g.SectionSummary(k, 1), 10, 3, mark) + Fmt_X(5));
        // SI diameters are held in metres and scaled for print only: 0.6096 m shows as 609.60. US
        // diameters print unscaled with four decimals.
        Out_Line(Channel::Report, si ? Fmt_F(diameter * k_MillimetresPerMetre, 13, 2, mark)
                                     : Fmt_F(diameter, 13, 4, mark));
    }
    // The 46 dashes match the length of the heading text above them; a new wording needs a new
    // count.
    Write_Block(Channel::Report, {"", "", "Input Structural Properties for Pile Sections:", std::string(46, '-')});
}

// Heading text of the sections of types 0 to 10 and 13, after "   Section s".
const char* Section_Heading(const Section_Record& r) {
    // Write_Section_Block sends elastic sections and micropiles other ways before it asks for a
    // heading, so the empty default is not used for them.
    switch (r.i_PileSectionType) {
        case k_SectionRectangular: return " is a rectangular concrete pile";
        case k_SectionDrilledShaft: return " is a round drilled shaft, bored pile, or CIDH pile";
        case k_SectionCasedShaft: return " is a drilled shaft with permanent casing";
        case k_SectionCasedShaftWithCore: return r.b_FillCoreWithConcrete ? " is a drilled shaft with casing and concrete-filled core"
                                                : " is a drilled shaft with casing and void core";
        case k_SectionSteelPipe: return " is a steel pipe pile";
        case k_SectionPrestressedRound: return " is a round prestressed concrete pile";
        case k_SectionPrestressedRoundVoid: return " is a circular prestressed concrete pile with void";
        case k_SectionPrestressedSquare: return " is a square prestressed concrete pile";
        case k_SectionPrestressedSquareVoid: return " is a square prestressed concrete pile with void";
        case k_SectionPrestressedOctagon: return " is an octagonal prestressed concrete pile";
        case k_SectionPrestressedOctagonVoid: return " is an octagonal prestressed concrete pile with void";
        case k_SectionUserBending: return " is a pile with user-defined nonlinear bending properties";
        default: return "";
    }
}

// Dimension rows of the sections of types 1 to 10, 13 and 14 (type 0 has none).
void Write_Dimension_Rows(const Section_Record& r, const Row_Units& u) {
    // PileDiameter serves as the outer dimension of every type listed here. For square and
    // octagonal piles and micropiles it is printed as a width; only the label differs.
    switch (r.i_PileSectionType) {
        case k_SectionDrilledShaft: Write_Row("Shaft Diameter", r.PileDiameter, u.dimension); break;
        case k_SectionCasedShaft: Write_Row("Casing outside diameter", r.PileDiameter, u.dimension); break;
        case k_SectionCasedShaftWithCore: Write_Row("Section Diameter", r.PileDiameter, u.dimension); break;
        case k_SectionSteelPipe: Write_Row("Pile diameter", r.PileDiameter, u.dimension); break;
        case k_SectionPrestressedRound: Write_Row("Pile Diameter", r.PileDiameter, u.dimension); break;
        case k_SectionPrestressedRoundVoid:
            Write_Row("Pile Diameter", r.PileDiameter, u.dimension);
            Write_Row("Void Diameter", r.VoidDiameter, u.dimension);
            break;
        case k_SectionPrestressedSquare:
            Write_Row("Pile Width", r.PileDiameter, u.dimension);
            Write_Row("Corner Chamfer", r.CornerChamfer, u.dimension);
            break;
        case k_SectionPrestressedSquareVoid:
            Write_Row("Pile Width", r.PileDiameter, u.dimension);
            Write_Row("Void Diameter", r.VoidDiameter, u.dimension);
            Write_Row("Corner Chamfer", r.CornerChamfer, u.dimension);
            break;
        case k_SectionPrestressedOctagon: Write_Row("Pile Width", r.PileDiameter, u.dimension); break;
        case k_SectionPrestressedOctagonVoid:
            Write_Row("Pile Width", r.PileDiameter, u.dimension);
            Write_Row("Void Diameter", r.VoidDiameter, u.dimension);
            break;
        case k_SectionUserBending: Write_Row("Section diameter", r.PileDiameter, u.dimension); break;
        case k_SectionMicropile: Write_Row("Section Width", r.PileDiameter, u.dimension); break;
        default: break;
    }
}

// A shear capacity row: the capacity when one is given (above 0), else 0.
void Write_Shear_Row(const std::string& label, double capacity, const Row_Units& u) {
    // A negative capacity, or one that is not a number, also prints as 0. The stored value stays
    // as it was.
    Write_Row(label, capacity > 0.0 ? capacity : 0.0, u.force);
}

// Rows of the elastic shapes 1 to 6, in report order: label, value, unit, and the shapes of
// types 11 and 12 that show the row (bit s - 1 for shape s).
struct Elastic_Row {
    const char* label;
    double value;
    // Points into the caller's Row_Units or to a reference taken from it, so a row must not
    // outlive the call that builds it.
    const std::string* unit;
    // The two types have separate masks because a shape can show a row for one type and not the
    // other, as with the plastic moments.
    unsigned type11_shapes;
    unsigned type12_shapes;
};

// The bit set of the listed elastic shapes.
constexpr unsigned Shapes(std::initializer_list<int> list) {
    unsigned bits = 0;
    // Shape numbers start at 1. Shapes({4, 5}) sets bits 3 and 4, which gives 8 + 16 = 24.
    for (int s : list) bits |= 1u << (s - 1);
    return bits;
}

// The rows that the section's shape shows for its type, in report order.
void Write_Elastic_Rows(const Section_Record& r, int type, const Row_Units& u) {
    // Shapes are grouped by the rows they share. Rectangle, circle and pipe show separate widths,
    // areas and inertias at top and bottom, while the H-piles show a single value of each, taken
    // from the top fields.
    const unsigned tube = Shapes({k_ElasticRectangle, k_ElasticCircle, k_ElasticPipe});
    const unsigned h_pile = Shapes({k_ElasticStrongAxisH, k_ElasticWeakAxisH});
    const unsigned pole = Shapes({k_ElasticEmbeddedPole}), all = tube | h_pile | pole;
    const unsigned rect = Shapes({k_ElasticRectangle}), pipe = Shapes({k_ElasticPipe}), none = 0;
    // EI is formed here for the report and is not stored in the record.
    const double ei_top = r.El_Modulus * r.El_InertiaTop;
    const double ei_bottom = r.El_Modulus * r.El_InertiaBottom;
    // The pole's modulus is shown in force per squared length for type 11 and in the stress unit
    // of the run for type 12.
    const std::string& pole_modulus = type == k_SectionElastic ? u.modulus_per_area : u.modulus;
    // The order of this table is the order in the report. One field can stand under several
    // labels: El_WidthTop is a section width, a flange width or a pole diameter, and El_DepthTop
    // is a section depth or, for a pipe, its wall thickness. The masks keep the labels apart, so a
    // shape must be set only on the rows that suit its meaning.
    const Elastic_Row rows[] = {
        {"Length of section", r.SectionLength, &u.length, all, all},
        {"Diameter of drilled hole", r.PileDiameter, &u.dimension, pole, pole},
        {"Width of top of section", r.El_WidthTop, &u.dimension, tube, tube},
        {"Width of bottom of section", r.El_WidthBottom, &u.dimension, tube, tube},
        {"Flange Width", r.El_WidthTop, &u.dimension, h_pile, h_pile},
        {"Section Depth", r.El_DepthTop, &u.dimension, h_pile, h_pile},
        {"Flange Thickness", r.El_FlangeThickness, &u.dimension, h_pile, h_pile},
        {"Web Thickness", r.El_WebThickness, &u.dimension, h_pile, h_pile},
        {"Diameter of pole at top of section", r.El_WidthTop, &u.dimension, pole, pole},
        {"Diameter of pole at bottom of section", r.El_WidthBottom, &u.dimension, pole, pole},
        {"Top Section Depth", r.El_DepthTop, &u.dimension, rect, rect},
        {"Bottom Section Depth", r.El_DepthBottom, &u.dimension, rect, rect},
        {"Wall Thickness at Top", r.El_DepthTop, &u.dimension, pipe, pipe},
        {"Wall Thickness at Bottom", r.El_DepthBottom, &u.dimension, pipe, pipe},
        {"Top Area", r.El_AreaTop, &u.area, tube, tube},
        {"Bottom Area", r.El_AreaBottom, &u.area, tube, tube},
        {"Section Area", r.El_AreaTop, &u.area, h_pile, h_pile},
        {"Area of pole at top of section", r.El_AreaTop, &u.area, pole, pole},
        {"Area of pole area at bottom of section", r.El_AreaBottom, &u.area, pole, pole},
        {"Moment of Inertia at Top", r.El_InertiaTop, &u.inertia, tube, tube},
        {"Moment of Inertia at Bottom", r.El_InertiaBottom, &u.inertia, tube, tube},
        {"Moment of Inertia", r.El_InertiaTop, &u.inertia, h_pile, h_pile},
        {"Moment of inertia of pole at top of section", r.El_InertiaTop, &u.inertia, pole, pole},
        {"Moment of inertia of pole at bottom of section", r.El_InertiaBottom, &u.inertia, pole, pole},
        {"Elastic Modulus", r.El_Modulus, &u.modulus, tube | h_pile, tube | h_pile},
        {"Elastic modulus of pole", r.El_Modulus, &pole_modulus, pole, pole},
        {"Computed EI at top of section", ei_top, &u.stiffness, pole, pole},
        {"Computed EI at bottom of section", ei_bottom, &u.stiffness, pole, pole},
        {"Plastic Moment Capacity at Top", r.El_MpTop, &u.moment, none, tube},
        {"Plastic Moment Capacity at Bottom", r.El_MpBottom, &u.moment, none, tube},
        {"Plastic Moment Capacity", r.El_MpTop, &u.moment, none, h_pile},
        {"Plastic moment capacity at top of section", r.El_MpTop, &u.moment, none, pole},
        {"Plastic moment capacity at bottom of section", r.El_MpBottom, &u.moment, none, pole},
        {"Top Elastic Bending Stiffness", ei_top, &u.stiffness, none, tube | h_pile},
        {"Bot Elastic Bending Stiffness", ei_bottom, &u.stiffness, none, tube | h_pile},
    };
    // Needs a shape of at least 1, since a shape of 0 would shift by -1, which is undefined.
    // Write_Elastic_Section checks the range before calling.
    const unsigned shape_bit = 1u << (r.i_ElasticShape - 1);
    for (const Elastic_Row& row : rows) {
        // The type picks the mask and the shape picks the bit. A plastic moment row has an empty
        // mask for type 11, so it can appear only for type 12.
        if ((type == k_SectionElastic ? row.type11_shapes : row.type12_shapes) & shape_bit) Write_Row(row.label, row.value, *row.unit);
    }
}

// An elastic section of type 11 or 12: heading, shape and its rows; type 12 closes with
// the shear capacities at top and bottom.
void Write_Elastic_Section(int s, const Section_Record& r, const Row_Units& u) {
    // Both arrays are indexed with shape - 1 and follow the numbering of the elastic shapes. The
    // texts carry their own padding after the equals sign.
    constexpr std::array<const char*, k_ElasticShapes> k_Type11Shapes = {
        "=     rectangular", "=   Circular Pile", "=   Circular Pipe", "= Strong H-Pile", "=   Weak H-Pile",
        "= Embedded Pole"};
    constexpr std::array<const char*, k_ElasticShapes> k_Type12Shapes = {
        "=     rectangular", "=        Circular", "=   Circular Pipe", "=   Strong H-Pile", "=     Weak H-Pile",
        "=   Embedded Pole"};
    const int type = r.i_PileSectionType;
    const int shape = r.i_ElasticShape;
    Rpt_Line("   Section " + Fmt_I0(s) +
             (type == k_SectionElastic ? " is an elastic pile" : " is an elastic pile with a specified moment capacity"));
    // A shape outside 1 to 6 has no text and no bit, so its rows are left out. The heading still
    // appears, and so do the shear rows of type 12.
    if (shape >= 1 && shape <= k_ElasticShapes) {
        std::string line = type == k_SectionElastic && shape == k_ElasticRectangle ? "   Cross-sectional shape" : "   Cross-sectional Shape";
        Tab_To(line, k_EchoValueColumn);
        Rpt_Line(line + (type == k_SectionElastic ? k_Type11Shapes : k_Type12Shapes)[shape - 1]);
        Write_Elastic_Rows(r, type, u);
    }
    if (type == k_SectionElasticPlastic) {
        // The capacity at the top decides for both rows: when it is not above 0, the bottom row
        // shows 0 as well.
        const bool given = r.ShearCapacity > 0.0;
        Write_Row("Shear Capacity at top of section", given ? r.ShearCapacity : 0.0, u.force);
        Write_Row("Shear Capacity at bottom of section", given ? r.ShearCapacityBottom : 0.0, u.force);
    }
}

// Opens the listing of curve j: the row with its point count, a blank line, the column titles, the
// unit line of the run and the rule. The US units come before the SI units in the parameters, and
// both are plain texts, so swapping them would compile. The rule must stay in step with
// Write_Curve_Row, whose values are 20 wide like the dashes.
void Write_Curve_Heads(const char* count_label, int j, int points, const char* head, const char* us_units,
                       const char* si_units) {
    Write_Block(Channel::Report,
                {Row_Head(count_label + Fmt_I0(j)) + Fmt_I(points, 15), "", head,
                 !Run_In_US_Units() ? si_units : us_units,
                 "   -----      --------------------     --------------------     --------------------"});
}

// One point of a user moment curve: number, moment, bending stiffness and curvature.
void Write_Curve_Row(int i, double moment, double ei, double curvature) {
    int width = 4;
    // Blanks and number take 3 + 4 + 7 = 14 columns, the same as the 3 + 5 + 6 before the second
    // group of dashes in the heads, so the moment starts under its title.
    Write_Blanks(3);
    Write_Integer(i, width);
    Write_Blanks(7);
    Write_Real(moment, 20);
    Write_Blanks(5);
    Write_Real(ei, 20);
    Write_Blanks(5);
    Write_Real(curvature, 20);
    Write_Blank_Line();
}

// Curvature = moment / bending stiffness of each point; a point without bending stiffness
// gets no curvature rather than an infinite one.
void Write_Moment_EI_Curve(Section_Record& r, int j, int points) {
    Write_Curve_Heads("   Number of Moment-vs.-EI Points on Curve ", j, points,
                      "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
                      "    No.              in-lbs                  lb-in2                  radians/inch   ",
                      "    No.            kN-meters                 kN-m2                  radians/meter   ");
    for (int i = 1; i <= points; ++i) {
        const double ei = r.UserMEI_EI(i, j);
        // The result goes into the section record as well as the report. A moment of 1000 with a
        // stiffness of 2,000,000 gives a curvature of 0.0005.
        r.UserMEI_Curvature(i, j) = ei != 0.0 ? r.UserMEI_Moment(i, j) / ei : 0.0;
        Write_Curve_Row(i, r.UserMEI_Moment(i, j), ei, r.UserMEI_Curvature(i, j));
    }
}

// Bending stiffness = moment / curvature, 0 at zero curvature; a curve starting at zero
// curvature takes the stiffness of its second point at its first.
void Write_Moment_Curvature_Curve(Section_Record& r, int j, int points) {
    // The whole stiffness column is filled before anything is listed, because the first point may
    // need the value of the second.
    for (int i = 1; i <= points; ++i) {
        const double curvature = r.UserMEI_Curvature(i, j);
        r.UserMEI_EI(i, j) = curvature != 0.0 ? r.UserMEI_Moment(i, j) / curvature : 0.0;
    }
    // With points (moment 0, curvature 0) and (500, 0.001), the second stiffness is 500,000 and
    // the first takes it over. The test looks at the stiffness, so a first point with zero moment
    // at some other curvature is treated alike. A curve of one point has nothing to copy, and
    // later points at zero curvature keep 0.
    if (points >= 2 && r.UserMEI_EI(1, j) == 0.0) r.UserMEI_EI(1, j) = r.UserMEI_EI(2, j);
    Write_Curve_Heads("   Number of Moment-vs.-Curvature Points on Curve ", j, points,
                      "   Point         Bending Moment            Computed EI            Bending Curvature ",
                      "    No.              in-lbs                   lb-in2                 radians/inch   ",
                      "    No.            kN-meters                  kN-m2                 radians/meter   ");
    for (int i = 1; i <= points; ++i)
        Write_Curve_Row(i, r.UserMEI_Moment(i, j), r.UserMEI_EI(i, j), r.UserMEI_Curvature(i, j));
}

// Each user moment curve with its thrust, completed and listed in the form it was given.
void Write_User_Bending_Curves(Section_Record& r, const Row_Units& u) {
    Rpt_Line(Row_Head("   Number of axial thrust force values") + Fmt_I(r.n_UserMEI_Thrusts, 12));
    // The loop limit comes from Rows_In with k_MaxThrusts, while the line above shows the count as
    // entered.
    for (int j = 1; j <= Rows_In(r.n_UserMEI_Thrusts, k_MaxThrusts); ++j) {
        Rpt_Line("");
        Write_Row("Axial Thrust Force No. (" + Fmt_I0(j) + ")", r.UserMEI_Thrust(j), u.force);
        // The limited count is used for the loops and for the printed number of points, so the
        // heads agree with the rows below them.
        const int points = Rows_In(r.n_UserMEI_Points(j), k_MaxMPhiPoints);
        // The two input forms are tested separately. With neither flag set, the curve shows its
        // thrust alone.
        if (r.b_MomentEIInput) Write_Moment_EI_Curve(r, j, points);
        if (r.b_MomentCurvatureInput) Write_Moment_Curvature_Curve(r, j, points);
    }
    Write_Block(Channel::Report, {"", ""});
}

// The block of section s by its type code; a code outside 0 to 14 shows only the number.
void Write_Section_Block(int s, const Row_Units& u) {
    // Taken as a changeable reference because the user-curve branch stores its derived values in
    // the record.
    Section_Record& r = Pile_Sections.SectionRecord(s);
    const int type = r.i_PileSectionType;
    Write_Block(Channel::Report, {"", "Pile Section No. " + Fmt_I0(s) + ":", ""});
    // These two codes lie inside the range tested below and have no heading in Section_Heading, so
    // they must be handled first.
    if (type == k_SectionElastic || type == k_SectionElasticPlastic) {
        Write_Elastic_Section(s, r, u);
        return;
    }
    if (type < k_SectionRectangular || type > k_SectionMicropile) return;
    // A micropile is announced by a section type row instead of a sentence. It ends after its
    // length and width, without a shear row.
    if (type == k_SectionMicropile) Rpt_Line(Row_Head("   Section type") + "Micropile");
    else Rpt_Line("   Section " + Fmt_I0(s) + Section_Heading(r));
    Write_Row("Length of section", r.SectionLength, u.length);
    Write_Dimension_Rows(r, u);
    if (type == k_SectionMicropile) return;
    Write_Shear_Row("Shear capacity of section", r.ShearCapacity, u);
    // Only user-defined bending adds curves, and it does so after the common rows of length,
    // diameter and shear.
    if (type == k_SectionUserBending) Write_User_Bending_Curves(r, u);
}

// A diameter of zero or less, or one that is not a number, in the diameter table.
bool Has_Invalid_Diameter() {
    // The comparison is negated on purpose: a value that is not a number fails every ordering
    // test, so "<= 0" would let it pass. An empty table counts as valid.
    for (int k = 1; k <= Rows_In(Pile_Geometry.NumSectionEnds, k_MaxSectionEnds); ++k)
        if (!(Pile_Geometry.SectionSummary(k, 2) > 0.0)) return true;
    return false;
}

// k_Inp_ZeroPileProperty to the report and then the run-message file.
void Report_Input_Error_27() {
    // Held as a named list so that the same texts can go to both channels; the strings live until
    // the function ends.
    const std::initializer_list<std::string> block = {
        "", "**** Input Data Error No. 27 ****", "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.", "",
        "Solution: NONE of these values may be zero. Correct the pile property ",
        "          data in your input data.", ""};
    Write_Block(Channel::Report, block);
    Write_Block(Channel::Messages, block);
    // Comes after both writes, so the explanation is already handed to the two channels when the
    // run is told to stop.
    Stop_Run(Error_Kind::Input, k_Inp_ZeroPileProperty);
}

}  // namespace

// Pile totals, the diameter table, the section blocks and the diameter check.
void Write_Pile_Properties_Echo() {
    const Pile_Geometry_Data& g = Pile_Geometry;
    const Row_Units u = Units_Of_Run();
    const Decimal_Mark mark = Rpt_Mark();
    Write_Centered_Heading("Pile Structural Properties and Geometry");
    // The total length is read from X_PileTip, not summed from the section lengths, so it does not
    // depend on the blocks that follow.
    Write_Block(Channel::Report,
                {Row_Head("Number of pile sections defined ") + Fmt_I(Pile_Sections.n_Sections, 12),
                 Row_Head("Total length of pile ") + Fmt_F(g.X_PileTip, 12, 3, mark) + " " +
                     Unit_Labels.c_UnitLengthLarge.Str(),
                 Row_Head("Depth of ground surface below top of pile") +
                     Fmt_F(Soil_Profile.X_GroundSurface, 12, 4, mark) + u.length,
                 ""});
    Write_Diameter_Table();
    // This loop also completes the user moment curves, so it does more than print: skipping it
    // would leave their derived column unfilled.
    for (int s = 1; s <= Rows_In(Pile_Sections.n_Sections, k_MaxSections); ++s) Write_Section_Block(s, u);
    // Checked after the table and sections are written, so the report already shows the diameters
    // in question. The return keeps the closing blank lines out of a report that ends in the error
    // text.
    if (Has_Invalid_Diameter()) {
        Report_Input_Error_27();
        return;
    }
    Write_Block(Channel::Report, {"", "", ""});
}

}  // namespace quarn
