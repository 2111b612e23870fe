// Input checks of the section analysis.

#include "section/section_input_checks.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/message_blocks.h"
#include "engine/errors_warnings.h"
#include "engine/mphi_tables.h"
#include "engine/output_files.h"
#include "engine/pile_sections.h"
#include "engine/run_state.h"
#include "engine/section_types.h"
#include "engine/text_format.h"
#include "section/section_work.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr double k_TouchTolerance = 1e-12;  // relative room for a bar touching the section's edge
constexpr int k_LastStrandType = 5;

// Writes the error block to the run-message file and the report, then stops the run.
void Section_Input_Error(int number, std::initializer_list<std::string> lines) {
    Write_Block_To_Messages_And_Report(Input_Error_Block(number, lines));
    Stop_Run(Error_Kind::Input, number);
}

std::string Of_Section(int s) { return " of pile section " + Fmt_I0(s); }

// k_Inp_NotPositive when a value is not positive; true when it is.
bool Positive(double value, const std::string& what, int s) {
    if (value > 0.0) return true;
    Section_Input_Error(k_Inp_NotPositive, {"Problem:  The " + what + Of_Section(s) + " is zero or negative.",
                                             "Solution: Correct the properties of the section."});
    return false;
}

// k_Inp_DoesNotFit unless inner < outer.
bool Fits(double inner, double outer, const std::string& problem) {
    if (inner < outer) return true;
    Section_Input_Error(k_Inp_DoesNotFit, {"Problem:  " + problem, "Solution: Correct the dimensions of the section."});
    return false;
}

// k_Inp_TooManyBars when count exceeds the capacity of the tables.
bool Check_Count(int count, int capacity, const std::string& what, int s) {
    if (count <= capacity) return true;
    Section_Input_Error(k_Inp_TooManyBars,
                        {"Problem:  Pile section " + Fmt_I0(s) + " has " + Fmt_I0(count) + " " + what +
                             "; a section holds at most " + Fmt_I0(capacity) + ".",
                         "Solution: Reduce the number of " + what + "."});
    return false;
}

// Diameter and area of each of the n bars or strands (one area for autopositioned strands).
bool Check_Bar_Sizes(const Section_Record& r, int s, int n, const char* word, bool uniform_area) {
    for (int i = 1; i <= n; ++i) {
        const std::string name = std::string(word) + " " + Fmt_I0(i);
        if (!Positive(r.BarDiameter(i), "diameter of " + name, s)) return false;
        if (!Positive(uniform_area ? r.StrandArea : r.BarArea(i), "area of " + name, s)) return false;
    }
    return true;
}

// Bars of a reinforced section: count, sizes and steel.
bool Check_Bars(const Section_Record& r, int s) {
    if (r.NumBars > k_MaxBars) {
        Rpt_Line("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " + Fmt_I0(r.NumBars) +
                 " (more than " + Fmt_I0(k_MaxBars) + " bars)");
    }
    if (!Check_Count(r.NumBars, k_MaxBars, "bars", s)) return false;
    if (r.NumBars < 1) return true;
    if (r.b_RebarInCircle) {
        if (!Positive(r.CircleBarDiameter, "bar diameter", s) || !Positive(r.CircleBarArea, "bar area", s)) return false;
    } else if (!Check_Bar_Sizes(r, s, r.NumBars, "bar", false)) {
        return false;
    }
    return Positive(r.RebarFy, "yield stress of the reinforcing bars", s) &&
           Positive(r.RebarE, "elastic modulus of the reinforcing bars", s);
}

// Wall thickness of the casing or pipe: above 0 and less than half the diameter.
bool Check_Wall(const Section_Record& r, int s, const std::string& part) {
    return Positive(r.CasingThickness, "wall thickness of the " + part, s) &&
           Fits(2.0 * r.CasingThickness, r.PileDiameter,
                "The wall thickness of the " + part + Of_Section(s) + " is not less than half its diameter.");
}

// Wall thickness, yield stress and modulus of the casing or pipe.
bool Check_Casing(const Section_Record& r, int s, const char* part) {
    const std::string p(part);
    return Check_Wall(r, s, p) && Positive(r.CasingFy, "yield stress of the " + p, s) &&
           Positive(r.CasingE, "elastic modulus of the " + p, s);
}

// Diameter, wall and steel of the core, and the core inside the casing.
bool Check_Core(const Section_Record& r, int s) {
    return Positive(r.CoreDiameter, "diameter of the core", s) && Positive(r.CoreThickness, "wall thickness of the core", s) &&
           Fits(2.0 * r.CoreThickness, r.CoreDiameter,
                "The wall thickness of the core" + Of_Section(s) + " is not less than half its diameter.") &&
           Fits(r.CoreDiameter, r.PileDiameter - 2.0 * r.CasingThickness,
                "The core" + Of_Section(s) + " does not fit inside the casing.") &&
           Positive(r.CoreFy, "yield stress of the core", s) && Positive(r.CoreE, "elastic modulus of the core", s);
}

// Concrete, width, strand type, count, sizes and steel, void and corner chamfer.
bool Check_Prestressed(const Section_Record& r, int s, int type) {
    if (!Positive(r.ConcreteFc, "compressive strength of concrete", s) || !Positive(r.PileDiameter, "pile diameter or width", s))
        return false;
    if (r.i_StrandType < 0 || r.i_StrandType > k_LastStrandType) {
        Section_Input_Error(k_Inp_StrandTypeOutsideTable, {"Problem:  The strand type" + Of_Section(s) + " is " +
                                                    Fmt_I0(r.i_StrandType) + "; strand types are 0 to 5.",
                                                "Solution: Correct the strand type."});
        return false;
    }
    if (!Check_Count(r.n_Strands, k_MaxStrands, "strands", s)) return false;
    if (!Check_Bar_Sizes(r, s, r.n_Strands, "strand", r.b_AutopositionStrands)) return false;
    if (!Positive(r.StrandFpu, "ultimate strength of the strands", s) || !Positive(r.RebarE, "elastic modulus of the strands", s))
        return false;
    const bool hollow = type == 6 || type == 8 || type == 10;
    if (hollow && (!Positive(r.VoidDiameter, "void diameter", s) ||
                   !Fits(r.VoidDiameter, r.PileDiameter, "The void" + Of_Section(s) + " does not fit inside the section.")))
        return false;
    if (type == 7 || type == 8) {
        if (r.CornerChamfer < 0.0) return Positive(r.CornerChamfer, "corner chamfer", s);
        if (!Fits(2.0 * r.CornerChamfer, r.PileDiameter,
                  "The corner chamfer" + Of_Section(s) + " is not less than half the pile width."))
            return false;
    }
    // A chamfer's face lies (D - c) / sqrt(2) from the centre: the void must stay inside it.
    if (type == 8 && r.CornerChamfer > 0.0)
        return Fits(r.VoidDiameter, std::sqrt(2.0) * (r.PileDiameter - r.CornerChamfer),
                    "The void" + Of_Section(s) + " does not fit inside the section.");
    return true;
}

// k_Inp_DoesNotFit unless the pipe's wall at one end (at: "top" or "bottom") is thinner than
// half its diameter there.
bool Pipe_Wall_Fits(double wall, double diameter, int s, const char* at) {
    return Fits(2.0 * wall, diameter,
                "The wall thickness at the " + std::string(at) + Of_Section(s) +
                    " is not less than half the diameter there.");
}

// Shape dimensions of an elastic section at both ends: each above 0, a pipe's wall thinner
// than half its diameter and an H-pile's flanges thinner than half its depth, so that the
// shape has an area and a bending stiffness above 0 all along the section (the nodes inside
// a tapered section, and the plastic moments of an elastic-plastic one, take theirs from
// these dimensions).
bool Check_Elastic_Shape(const Section_Record& r, int s) {
    switch (r.i_ElasticShape) {
    case k_ElasticRectangle:
    case k_ElasticPipe:
        return Positive(r.El_WidthTop, "width or diameter at the top", s) &&
               Positive(r.El_WidthBottom, "width or diameter at the bottom", s) &&
               Positive(r.El_DepthTop, "depth or wall thickness at the top", s) &&
               Positive(r.El_DepthBottom, "depth or wall thickness at the bottom", s) &&
               (r.i_ElasticShape != k_ElasticPipe || (Pipe_Wall_Fits(r.El_DepthTop, r.El_WidthTop, s, "top") &&
                                                      Pipe_Wall_Fits(r.El_DepthBottom, r.El_WidthBottom, s, "bottom")));
    case k_ElasticCircle:
    case k_ElasticEmbeddedPole:
        return Positive(r.El_WidthTop, "diameter at the top", s) && Positive(r.El_WidthBottom, "diameter at the bottom", s);
    case k_ElasticStrongAxisH:
    case k_ElasticWeakAxisH:
        return Positive(r.El_WidthTop, "flange width", s) && Positive(r.El_DepthTop, "section depth", s) &&
               Positive(r.El_FlangeThickness, "flange thickness", s) && Positive(r.El_WebThickness, "web thickness", s) &&
               Fits(2.0 * r.El_FlangeThickness, r.El_DepthTop,
                    "The flange thickness" + Of_Section(s) + " is not less than half its section depth.");
    default: return true;
    }
}

// Modulus, inertia and shape of an elastic or elastic-plastic section, with the plastic
// moment of an elastic-plastic one when its capacities are asked for.
bool Check_Elastic(const Section_Record& r, int s, bool with_capacity) {
    if (!Positive(r.El_Modulus, "elastic modulus", s) || !Positive(r.El_InertiaTop, "moment of inertia at the top", s))
        return false;
    if (with_capacity && r.i_PileSectionType == k_SectionElasticPlastic && !(r.El_MpTop > 0.0)) {
        Section_Input_Error(k_Inp_PlasticMoment, {"Problem:  The plastic moment capacity" + Of_Section(s) + " is zero or negative.",
                                                   "Solution: Enter the plastic moment capacity of the section."});
        return false;
    }
    return Check_Elastic_Shape(r, s);
}

// k_Inp_Curves with its problem line.
void Curve_Error(const std::string& problem) {
    Section_Input_Error(k_Inp_Curves, {"Problem:  " + problem, "Solution: Correct the moment curves of the section."});
}

// Counts, points and stiffnesses of the moment curves of a type-13 section.
bool Check_User_Curves(const Section_Record& r, int s) {
    const int n = r.n_UserMEI_Thrusts;
    if (n < 1) {
        Curve_Error("Pile section " + Fmt_I0(s) + " is given by moment curves but has none.");
        return false;
    }
    if (n > k_MaxThrusts) {
        Curve_Error("Pile section " + Fmt_I0(s) + " has more than " + Fmt_I0(k_MaxThrusts) + " moment curves.");
        return false;
    }
    for (int j = 1; j <= n; ++j) {
        const std::string curve = "Curve " + Fmt_I0(j) + Of_Section(s);
        const int m = r.n_UserMEI_Points(j);
        if (m < 1 || m > k_MaxMPhiPoints) {
            Curve_Error(curve + " has " + Fmt_I0(m) + " points; a curve has 1 to " + Fmt_I0(k_MaxMPhiPoints) + ".");
            return false;
        }
        if (m == 1 && r.UserMEI_Moment(1, j) == 0.0) {
            Curve_Error(curve + " has a single point, of zero moment.");
            return false;
        }
        for (int i = 1; i <= m; ++i) {
            const bool origin = i == 1 && r.UserMEI_Moment(1, j) == 0.0;
            if (!origin && !(r.UserMEI_EI(i, j) > 0.0)) {
                Curve_Error("Point " + Fmt_I0(i) + " of curve " + Fmt_I0(j) + Of_Section(s) +
                            " has a bending stiffness of zero or less.");
                return false;
            }
        }
    }
    return true;
}

// k_Inp_CurveThrusts with its problem line.
void Thrust_Error(const std::string& problem) {
    Section_Input_Error(k_Inp_CurveThrusts,
                        {"Problem:  " + problem, "Solution: Give the moment curves in ascending order of axial thrust."});
}

// The curves of every section given by moment curves, whose thrusts ascend: each such section
// has its tables at its own curves' thrusts.
void Check_User_Curve_Thrusts() {
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s) {
        const Section_Record& r = Pile_Sections.SectionRecord(s);
        if (!Has_Own_Thrusts(s)) continue;
        if (!Check_User_Curves(r, s)) return;
        for (int j = 2; j <= r.n_UserMEI_Thrusts; ++j) {
            if (!(r.UserMEI_Thrust(j) > r.UserMEI_Thrust(j - 1))) {
                Thrust_Error("The axial thrusts of the moment curves" + Of_Section(s) + " do not ascend.");
                return;
            }
        }
    }
}

// Some section has its tables at the run's thrusts.
bool Takes_Run_Thrusts() {
    for (int s = 1; s <= Pile_Sections.n_Sections; ++s)
        if (!Has_Own_Thrusts(s)) return true;
    return false;
}

// A circle of radius r_bar at (x, y) inside the circle of the given radius about the centre.
bool Is_Inside_Circle(double x, double y, double r_bar, double radius) {
    return std::hypot(x, y) + r_bar <= radius * (1.0 + k_TouchTolerance);
}

// A circle of radius r_bar at (x, y) inside the convex outline listed counter-clockwise.
bool Is_Inside_Outline(double x, double y, double r_bar) {
    const Section_Work_Data& w = Section_Work;
    const int n = w.n_OutlineVertices;
    for (int k = 1; k <= n; ++k) {
        const int next = k == n ? 1 : k + 1;
        const double ex = w.OutlineX(next) - w.OutlineX(k), ey = w.OutlineY(next) - w.OutlineY(k);
        const double length = std::hypot(ex, ey);
        const double distance = (ex * (y - w.OutlineY(k)) - ey * (x - w.OutlineX(k))) / length;
        if (distance < r_bar - k_TouchTolerance * w.Cur_SectionDepth) return false;
    }
    return true;
}

// A circle of radius r_bar at (x, y) wholly outside core (or void) k: the slices take the
// core's whole circle off the concrete, so a bar over it would be taken off twice.
bool Is_Clear_Of_Core(double x, double y, double r_bar, int k) {
    const Section_Work_Data& w = Section_Work;
    const double radius = 0.5 * w.Cur_InnerDiameter(k);
    return std::hypot(x - w.CoreX(k), y - w.CoreY(k)) >= (radius + r_bar) * (1.0 - k_TouchTolerance);
}

}  // namespace

void Settle_Section_Thrust_List() {
    Check_User_Curve_Thrusts();
    if (Stopped()) return;
    if (MPhi_Tables.n_Thrusts < 1 && Takes_Run_Thrusts()) {
        Write_Block_To_Messages_And_Report(No_Thrust_Block());
        Stop_Run(Error_Kind::Input, k_Inp_NoThrust);
        return;
    }
    MPhi_Tables.n_MEI_ReportStride = MPhi_Tables.n_Thrusts;
}

void Check_Section_Input(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    const int type = r.i_PileSectionType;
    if (type < k_SectionRectangular || type > k_SectionUserBending) {
        Section_Input_Error(k_Inp_SectionWithoutTables,
                            {"Problem:  Pile section " + Fmt_I0(s) + " has the section type " + Fmt_I0(type) +
                                 ", whose bending properties cannot be computed.",
                             "Solution: Give the section as one of the section types 0 to 13."});
        return;
    }
    switch (type) {
    case k_SectionRectangular:
        (void)(Positive(r.ConcreteFc, "compressive strength of concrete", s) && Positive(r.SectionDepth, "section depth", s) &&
               Positive(r.SectionWidth, "section width", s) && Check_Bars(r, s));
        break;
    case k_SectionDrilledShaft:
    case k_SectionCasedShaft:
    case k_SectionCasedShaftWithCore:
        if (!Positive(r.ConcreteFc, "compressive strength of concrete", s) || !Positive(r.PileDiameter, "diameter", s)) break;
        if (type >= k_SectionCasedShaft && !Check_Casing(r, s, "casing")) break;
        if (type == k_SectionCasedShaftWithCore && !Check_Core(r, s)) break;
        Check_Bars(r, s);
        break;
    case k_SectionSteelPipe: (void)(Positive(r.PileDiameter, "diameter", s) && Check_Casing(r, s, "pipe")); break;
    case k_SectionElastic:
    case k_SectionElasticPlastic: Check_Elastic(r, s, true); break;
    case k_SectionUserBending: break;  // checked with the thrust list before the first section
    default: Check_Prestressed(r, s, type); break;
    }
}

void Check_Elastic_Stiffness_Input(int s) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    switch (r.i_PileSectionType) {
    case k_SectionSteelPipe:
        (void)(Positive(r.PileDiameter, "diameter", s) && Check_Wall(r, s, "pipe") &&
               Positive(r.CasingE, "elastic modulus of the pipe", s));
        break;
    case k_SectionElastic:
    case k_SectionElasticPlastic: Check_Elastic(r, s, false); break;
    default: break;
    }
}

void Check_Bars_Inside(const Vertex_Array& x, const Vertex_Array& y, const Vertex_Array& d, int n, const char* word) {
    const Section_Work_Data& w = Section_Work;
    const bool circle = w.i_SectionType != k_SquarePile && w.i_SectionType != k_SquarePileWithCore &&
                        w.i_SectionType != k_NoncircularPileShaft && w.i_SectionType != k_CompositePile;
    const double half_depth = 0.5 * w.Cur_SectionDepth;
    for (int i = 1; i <= n; ++i) {
        const double r_bar = 0.5 * d(i);
        bool inside = y(i) + r_bar <= half_depth && y(i) - r_bar >= -half_depth;
        if (circle) inside = inside && Is_Inside_Circle(x(i), y(i), r_bar, half_depth - w.Cur_CasingThickness);
        else if (w.n_OutlineVertices > 0) inside = inside && Is_Inside_Outline(x(i), y(i), r_bar);
        else inside = inside && std::fabs(x(i)) + r_bar <= 0.5 * w.Cur_SectionWidth;
        for (int k = 1; k <= w.n_Cores && inside; ++k) inside = Is_Clear_Of_Core(x(i), y(i), r_bar, k);
        if (inside) continue;
        Section_Input_Error(k_Inp_BarOutside,
                            {"Problem:  " + std::string(word) + " " + Fmt_I0(i) + Of_Section(Run_State.i_Section) +
                                 " lies outside the concrete of the section.",
                             "Solution: Check the positions, the cover and the offset of the bars or strands."});
        return;
    }
}

}  // namespace quarn
