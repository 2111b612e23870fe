// Pile properties at a depth along the pile, and the section that holds each node.

#include "node_services.h"

#include "node_properties.h"
#include "pile_geometry.h"
#include "pile_nodes.h"
#include "pile_sections.h"
#include "run_options.h"
#include "same_bits.h"
#include "section_types.h"

namespace quarn {

namespace {

// Columns of the section depth table.
constexpr int k_EndDepth = 1;
constexpr int k_EndWidth = 2;
constexpr int k_EndSecondDim = 3;
constexpr int k_EndInertia = 4;
constexpr int k_EndModulus = 5;
constexpr int k_EndArea = 6;

constexpr double k_PiOver64 = 0.04908738521234052;   // circle inertia pi D^4 / 64
constexpr double k_PiOver4 = 0.7853981633974483;     // circle area pi D^2 / 4
constexpr double k_RectangleInertiaDivisor = 12.0;   // rectangle inertia b d^3 / 12 = A d^2 / 12

double End(int k, int column) { return Pile_Geometry.SectionSummary(k, column); }

// Stores width, inertia, area and bending stiffness in CurPileProps.
void Set_Props(double b, double inertia, double area, double ei) {
    Arr1<double, 5>& p = Pile_Geometry.CurPileProps;
    p(k_CurWidth) = b;
    p(k_CurInertia) = inertia;
    p(k_CurArea) = area;
    p(k_CurEI) = ei;
}

// Properties of section end k, its second dimension included.
void Props_Of_End(int k) {
    Set_Props(End(k, k_EndWidth), End(k, k_EndInertia), End(k, k_EndArea),
              End(k, k_EndModulus) * End(k, k_EndInertia));
    Pile_Geometry.CurPileProps(k_CurSecondDim) = End(k, k_EndSecondDim);
}

// Linear interpolation at x strictly inside the section that ends at end k.
void Interpolate_Between_Ends(int k, double x) {
    const double f = (x - End(k - 1, k_EndDepth)) / (End(k, k_EndDepth) - End(k - 1, k_EndDepth));
    auto at = [&](double top, double bottom) { return top + f * (bottom - top); };
    auto column = [&](int c) { return at(End(k - 1, c), End(k, c)); };
    Set_Props(column(k_EndWidth), column(k_EndInertia), column(k_EndArea),
              at(End(k - 1, k_EndModulus) * End(k - 1, k_EndInertia), End(k, k_EndModulus) * End(k, k_EndInertia)));
    Pile_Geometry.CurPileProps(k_CurSecondDim) = column(k_EndSecondDim);
}

// A straight line in depth through a section's value at its top and at its bottom.
struct Depth_Line {
    double slope;
    double intercept;
    double At(double x) const { return slope * x + intercept; }
};

// The line through (d_top, top) and (d_bottom, bottom); level when the values are equal.
Depth_Line Line_Through(double top, double bottom, double d_top, double d_bottom) {
    if (top == bottom) return {0.0, top};
    const double slope = (bottom - top) / (d_bottom - d_top);
    return {slope, top - slope * d_top};
}

// Replaces the interpolated values inside elastic section s (ends k - 1, k) by the
// values its shape gives at x.
void Apply_Elastic_Shape(int s, int k, double x) {
    const Section_Record& r = Pile_Sections.SectionRecord(s);
    const double d0 = End(k - 1, k_EndDepth), d1 = End(k, k_EndDepth);
    const double e = r.El_Modulus;
    const bool stiffness_uniform = Line_Through(e * r.El_InertiaTop, e * r.El_InertiaBottom, d0, d1).slope == 0.0;
    const Depth_Line width = Line_Through(r.El_WidthTop, r.El_WidthBottom, d0, d1);
    const Depth_Line depth = Line_Through(r.El_DepthTop, r.El_DepthBottom, d0, d1);
    const double i_top = End(k - 1, k_EndInertia), a_top = End(k - 1, k_EndArea);
    auto set_with = [&](double b, double inertia, double area) { Set_Props(b, inertia, area, e * inertia); };
    switch (r.i_ElasticShape) {
        case k_ElasticRectangle:
            if (stiffness_uniform && depth.slope == 0.0 && width.slope == 0.0) {
                set_with(End(k - 1, k_EndWidth), i_top, a_top);
            } else {
                const double b = width.At(x), dd = depth.At(x);
                const double area = b * dd;
                set_with(b, area * dd * dd / k_RectangleInertiaDivisor, area);
            }
            break;
        case k_ElasticCircle:
        case k_ElasticPipe:
            if (stiffness_uniform && width.slope == 0.0 && (r.i_ElasticShape == k_ElasticCircle || depth.slope == 0.0)) {
                set_with(width.intercept, i_top, a_top);
            } else {
                const double d = width.At(x);
                const double di = r.i_ElasticShape == k_ElasticPipe ? d - 2.0 * depth.At(x) : 0.0;
                set_with(d, k_PiOver64 * (d * d * d * d - di * di * di * di), k_PiOver4 * (d * d - di * di));
            }
            break;
        case k_ElasticStrongAxisH:
            set_with(r.El_WidthTop, r.El_InertiaTop, r.El_AreaTop);
            break;
        case k_ElasticWeakAxisH:
            set_with(r.El_DepthTop, r.El_InertiaTop, r.El_AreaTop);
            break;
        case k_ElasticEmbeddedPole: {
            Arr1<double, 5>& p = Pile_Geometry.CurPileProps;
            p(k_CurSecondDim) = r.El_WidthTop;
            if (stiffness_uniform && width.slope == 0.0) set_with(r.PileDiameter, i_top, a_top);
            else set_with(r.PileDiameter, p(k_CurInertia), p(k_CurArea));
            break;
        }
        default:
            break;
    }
}

}  // namespace

void Lay_Nodes_Along_Pile() {
    Pile_Nodes_Data& nd = Pile_Nodes;
    for (int i = 1; i <= nd.n_Nodes; ++i) nd.X_Node(i) = (i - 1) * nd.h_NodeSpacing;
    nd.X_Node(nd.n_Nodes) = Pile_Geometry.X_PileTip;
}

void Build_Node_Grid() {
    const int n = Run_Options.n_PileIncrements;
    Pile_Nodes.h_NodeSpacing = Pile_Geometry.X_PileTip / n;
    Pile_Nodes.n_Nodes = n + 1;
    Lay_Nodes_Along_Pile();
}

// By the section type code.
bool fn_Is_Elastic_Section(int s) {
    const int type = Pile_Sections.SectionRecord(s).i_PileSectionType;
    return type == k_SectionElastic || type == k_SectionElasticPlastic;
}

// Searches the section ends from the head down: a depth at a section end takes that
// end's values (the upper section's bottom at an interface), a depth inside a section
// interpolates between its ends, and the tip or anything below it takes the last end.
void Get_Pile_Properties_At_Depth(double x) {
    const int n_ends = Pile_Geometry.NumSectionEnds;
    if (n_ends < 1) {
        Set_Props(0.0, 0.0, 0.0, 0.0);
        Pile_Geometry.CurPileProps(k_CurSecondDim) = 0.0;
        return;
    }
    for (int k = 2; k <= n_ends; ++k) {
        if (x > End(k, k_EndDepth)) continue;
        if (x == End(n_ends, k_EndDepth)) break;
        if (x == End(k, k_EndDepth)) {
            Props_Of_End(k);
            return;
        }
        Interpolate_Between_Ends(k, x);
        const int s = k / 2;
        if (fn_Is_Elastic_Section(s)) Apply_Elastic_Shape(s, k, x);
        return;
    }
    Props_Of_End(n_ends);
}

void Get_Pile_Properties_At_Node(int i) {
    const double x = Pile_Nodes.X_Node(i);
    Node_Pile_Properties& r = Node_Properties.Node(i);
    if (r.known && Same_Bits(r.x, x)) {
        Pile_Geometry.CurPileProps = r.props;
        return;
    }
    Get_Pile_Properties_At_Depth(x);
    r = {true, x, Pile_Geometry.CurPileProps};
}

// A node belongs to the section whose top lies above it and whose bottom lies at or
// below it; node 1 always belongs to section 1. A section that holds no node (shorter
// than one increment, or below a shortened tip) is marked empty: first and last node 0.
void Assign_Nodes_To_Sections(int n_nodes) {
    Pile_Sections_Data& ps = Pile_Sections;
    const int n_sections = ps.n_Sections;
    if (n_sections <= 1) {
        ps.NodeSection.Fill(1);
        ps.SectionFirstNode(1) = 1;
        ps.SectionLastNode(1) = n_nodes;
        return;
    }
    ps.NodeSection(1) = 1;
    for (int j = 2; j <= n_nodes; ++j) {
        const double x = Pile_Nodes.X_Node(j);
        for (int a = 1; a <= n_sections; ++a) {
            if (End(2 * a - 1, k_EndDepth) < x && x <= End(2 * a, k_EndDepth)) ps.NodeSection(j) = a;
        }
    }
    for (int s = 1; s <= n_sections; ++s) {
        ps.SectionFirstNode(s) = 0;
        ps.SectionLastNode(s) = 0;
    }
    for (int j = 1; j <= n_nodes; ++j) {
        const int s = ps.NodeSection(j);
        if (s < 1 || s > n_sections) continue;
        if (ps.SectionFirstNode(s) == 0) ps.SectionFirstNode(s) = j;
        ps.SectionLastNode(s) = j;
    }
}

}  // namespace quarn
