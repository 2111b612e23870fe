// The block "Pile Structural Properties and Geometry", the completed user moment curves
// and input error 27.

#include <cmath>
#include <limits>

#include "echo/echo_blocks.h"
#include "echo_fixture.h"
#include "vod_run.h"
#include "engine/model.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Builds a pile from the top down, one section at a time, keeping the section records and the
// depth table in step. Tests then fill in the fields that matter for the section type.
class PilePropertiesEcho : public EchoTest {
  protected:
    // Adds a section of the given type and length whose diameter facing the soil is d.
    Section_Record& Add_Section(int type, double length, double d) {
        // Sections count from 1, so the counter is raised first and then serves as the new
        // section's index.
        const int s = ++Pile_Sections.n_Sections;
        Section_Record& r = Pile_Sections.SectionRecord(s);
        r.i_PileSectionType = type;
        r.SectionLength = length;
        r.PileDiameter = d;
        Pile_Geometry_Data& g = Pile_Geometry;
        // Each section owns two rows of the summary, 2s - 1 for its top and 2s for its bottom,
        // with the depth in column 1 and the diameter in column 2. X_PileTip is the running depth,
        // so the top must be stored before the length is added. Lengths of 40 and 20 give depths
        // 0, 40, 40 and 60.
        g.SectionSummary(2 * s - 1, 1) = g.X_PileTip;
        g.X_PileTip += length;
        g.SectionSummary(2 * s, 1) = g.X_PileTip;
        // Both ends get the same diameter. A change between sections therefore shows up as two
        // rows at one depth, such as 36 and 24 at 40 ft.
        g.SectionSummary(2 * s - 1, 2) = d;
        g.SectionSummary(2 * s, 2) = d;
        g.NumSectionEnds = 2 * s;
        // The reference points into the model itself, so whatever a test sets on it afterwards is
        // what the writer sees.
        return r;
    }
    // The lines of section s's block: from "Pile Section No. s:" to the next section or the end.
    static Lines Section_Lines(const Lines& report, int s) {
        const std::string first = "Pile Section No. " + std::to_string(s) + ":";
        auto b = std::find(report.begin(), report.end(), first);
        // The search starts one line further on, or it would find the section's own heading again.
        // Section s must be in the report for that step to be valid. For the last section the
        // search runs to the end, so its lines include the empty ones that close the block.
        auto e = std::find_if(b + 1, report.end(), [](const std::string& l) { return l.rfind("Pile Section No.", 0) == 0; });
        return Lines(b, e);
    }
};

// Covers the whole block for two sections of different kinds. Two sections give 2 * 2 = 4 diameter
// points, and the total length is 40 + 20 = 60 ft.
TEST_F(PilePropertiesEcho, DrilledShaftOverElasticPipeUS) {
    Soil_Profile.X_GroundSurface = 2.0;
    // No shear capacity is set for the shaft, yet its row is still printed, as 0.0000.
    Add_Section(1, 40.0, 36.0);
    Section_Record& e = Add_Section(11, 20.0, 24.0);
    e.i_ElasticShape = 2;
    e.El_Modulus = 3.0e6;
    e.El_WidthTop = e.El_WidthBottom = 24.0;
    // Area and inertia fit the 24 in circle: pi * 24^2 / 4 = 452.39 and pi * 24^4 / 64 = 16286.
    // The writer prints them as given, top and bottom on separate rows.
    e.El_AreaTop = e.El_AreaBottom = 452.39;
    e.El_InertiaTop = e.El_InertiaBottom = 16286.0;
    Write_Pile_Properties_Echo();
    Lines expected = Heading("Pile Structural Properties and Geometry");
    Append(expected,
           {"Number of pile sections defined                        =            2",
            "Total length of pile                                   =       60.000 ft",
            "Depth of ground surface below top of pile              =       2.0000 ft",
            "",
            "Pile diameters used for p-y curve computations are defined using 4 points.",
            "",
            "p-y curves are computed using pile diameter values interpolated with depth over ",
            "the length of the pile. A summary of values of pile diameter vs. depth follows.",
            "",
            "            Depth Below           Pile    ",
            "Point        Pile Head          Diameter  ",
            " No.            feet             inches   ",
            "-----      -------------     -------------",
            "  1             0.000           36.0000",
            "  2            40.000           36.0000",
            "  3            40.000           24.0000",
            "  4            60.000           24.0000",
            "",
            "",
            "Input Structural Properties for Pile Sections:",
            "----------------------------------------------",
            "",
            "Pile Section No. 1:",
            "",
            "   Section 1 is a round drilled shaft, bored pile, or CIDH pile",
            "   Length of section                                   =    40.000000 ft",
            "   Shaft Diameter                                      =    36.000000 in",
            "   Shear capacity of section                           =       0.0000 lbs",
            "",
            "Pile Section No. 2:",
            "",
            "   Section 2 is an elastic pile",
            "   Cross-sectional Shape                               =   Circular Pile",
            "   Length of section                                   =    20.000000 ft",
            "   Width of top of section                             =    24.000000 in",
            "   Width of bottom of section                          =    24.000000 in",
            "   Top Area                                            =   452.390000 sq. in",
            "   Bottom Area                                         =   452.390000 sq. in",
            "   Moment of Inertia at Top                            =       16286. in^4",
            "   Moment of Inertia at Bottom                         =       16286. in^4",
            "   Elastic Modulus                                     =     3000000. psi",
            "",
            "",
            ""});
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
}

TEST_F(PilePropertiesEcho, SIDiameterTableInMillimetres) {
    Use_Units(k_SI);
    // The diameter is given in metres, but this table shows millimetres: 0.6 * 1000 = 600.00, with
    // two decimals in place of the four used for inches. Depths stay in metres.
    Add_Section(1, 12.0, 0.6);
    Write_Pile_Properties_Echo();
    const Lines report = Report();
    EXPECT_EQ(Lines_From(report, "            Depth Below           Pile    ", 6),
              (Lines{"            Depth Below           Pile    ", "Point        Pile Head          Diameter  ",
                     "               meters         millimeters ", "-----      -------------     -------------",
                     "  1             0.000            600.00", "  2            12.000            600.00"}));
    // The unit is padded to two characters, so the trailing blank belongs to the expected line.
    EXPECT_EQ(report[6], "Total length of pile                                   =       12.000 m ");
}

TEST_F(PilePropertiesEcho, HeadingsAndRowsBySectionType) {
    Section_Record& void_core = Add_Section(3, 10.0, 36.0);
    // Without the concrete fill, the type 3 heading speaks of a void core.
    void_core.b_FillCoreWithConcrete = false;
    void_core.ShearCapacity = 150000.0;
    Section_Record& square = Add_Section(8, 10.0, 18.0);
    // A square pile with a void gets rows for the void and the chamfer between its width and its
    // shear capacity.
    square.VoidDiameter = 11.0;
    square.CornerChamfer = 0.75;
    // The micropile is introduced by a "Section type" row instead of a sentence, and has no row
    // for shear capacity.
    Add_Section(14, 5.0, 8.0);
    // Type 15 is unknown to the writer. The section keeps its number and heading line, but its
    // length and diameter are not shown; only empty lines follow.
    Section_Record& unknown = Add_Section(15, 10.0, 12.0);
    unknown.SectionLength = 10.0;
    Write_Pile_Properties_Echo();
    const Lines report = Report();
    EXPECT_EQ(Section_Lines(report, 1),
              (Lines{"Pile Section No. 1:", "", "   Section 1 is a drilled shaft with casing and void core",
                     "   Length of section                                   =    10.000000 ft",
                     "   Section Diameter                                    =    36.000000 in",
                     "   Shear capacity of section                           =      150000. lbs", ""}));
    EXPECT_EQ(Section_Lines(report, 2),
              (Lines{"Pile Section No. 2:", "", "   Section 2 is a square prestressed concrete pile with void",
                     "   Length of section                                   =    10.000000 ft",
                     "   Pile Width                                          =    18.000000 in",
                     "   Void Diameter                                       =    11.000000 in",
                     "   Corner Chamfer                                      =     0.750000 in",
                     "   Shear capacity of section                           =       0.0000 lbs", ""}));
    EXPECT_EQ(Section_Lines(report, 3),
              (Lines{"Pile Section No. 3:", "", "   Section type                                        = Micropile",
                     "   Length of section                                   =     5.000000 ft",
                     "   Section Width                                       =     8.000000 in", ""}));
    EXPECT_EQ(Section_Lines(report, 4), (Lines{"Pile Section No. 4:", "", "", "", ""}));
}

TEST_F(PilePropertiesEcho, ElasticPlasticHPileSI) {
    Use_Units(k_SI);
    Section_Record& h = Add_Section(12, 15.0, 0.3);
    // Shape 4 is an H-pile, whose area and inertia take one row each. Only the top area is set,
    // and that is the value expected in the "Section Area" row.
    h.i_ElasticShape = 4;
    h.El_Modulus = 2.0e8;
    h.El_WidthTop = 0.3;
    h.El_DepthTop = 0.3;
    h.El_FlangeThickness = 0.015;
    h.El_WebThickness = 0.010;
    h.El_AreaTop = 0.01;
    // Both ends are needed although one inertia row is printed, because the stiffness is worked
    // out for top and bottom: 2.0e8 * 2.0e-4 = 40000 kN-m^2 each.
    h.El_InertiaTop = h.El_InertiaBottom = 2.0e-4;
    h.El_MpTop = 500.0;
    h.ShearCapacity = -1.0;  // none given
    // This value must not reach the report. With a negative capacity at the top, both shear rows
    // are expected as 0.0000, the bottom one too.
    h.ShearCapacityBottom = 700.0;
    Write_Pile_Properties_Echo();
    EXPECT_EQ(Section_Lines(Report(), 1),
              (Lines{"Pile Section No. 1:", "", "   Section 1 is an elastic pile with a specified moment capacity",
                     "   Cross-sectional Shape                               =   Strong H-Pile",
                     "   Length of section                                   =    15.000000 m",
                     "   Flange Width                                        =     0.300000 m",
                     "   Section Depth                                       =     0.300000 m",
                     "   Flange Thickness                                    =     0.015000 m",
                     "   Web Thickness                                       =     0.010000 m",
                     "   Section Area                                        =     0.010000 sq. m",
                     "   Moment of Inertia                                   =    0.0002000 m^4",
                     "   Elastic Modulus                                     =   200000000. kPa",
                     "   Plastic Moment Capacity                             =   500.000000 kN-m",
                     "   Top Elastic Bending Stiffness                       =       40000. kN-m^2",
                     "   Bot Elastic Bending Stiffness                       =       40000. kN-m^2",
                     "   Shear Capacity at top of section                    =       0.0000 kN",
                     "   Shear Capacity at bottom of section                 =       0.0000 kN", "", "", ""}));
}

TEST_F(PilePropertiesEcho, EmbeddedPoleOfTypeElevenShowsModulusPerArea) {
    // The section diameter is that of the drilled hole, 30 in; the pole inside has widths of its
    // own, 12 in at the top and 14 in at the bottom.
    Section_Record& pole = Add_Section(11, 30.0, 30.0);
    pole.i_ElasticShape = 6;
    pole.El_Modulus = 1.6e6;
    pole.El_WidthTop = 12.0;
    pole.El_WidthBottom = 14.0;
    // The different inertias make the two stiffness rows differ: 1.6e6 * 1000 = 1.6E+09 at the top
    // and 1.6e6 * 1500 = 2.4E+09 at the bottom.
    pole.El_InertiaTop = 1000.0;
    pole.El_InertiaBottom = 1500.0;
    Write_Pile_Properties_Echo();
    // Index 0 is the "Pile Section No. 1:" line. Only the rows particular to a pole are checked;
    // its modulus is labelled lbs/in^2, while the circular elastic pile of the same type uses psi.
    const Lines block = Section_Lines(Report(), 1);
    EXPECT_EQ(block[3], "   Cross-sectional Shape                               = Embedded Pole");
    EXPECT_EQ(block[5], "   Diameter of drilled hole                            =    30.000000 in");
    EXPECT_EQ(block[12], "   Elastic modulus of pole                             =     1600000. lbs/in^2");
    EXPECT_EQ(block[13], "   Computed EI at top of section                       =   1.6000E+09 lbs-in^2");
    EXPECT_EQ(block[14], "   Computed EI at bottom of section                    =   2.4000E+09 lbs-in^2");
}

// The user gives moment and stiffness, and the writer completes the curve with curvature = moment
// / stiffness. Here 1.0e5 / 1.0e9 = 1.0e-4 for the first point.
TEST_F(PilePropertiesEcho, MomentEICurveGetsItsCurvatures) {
    Section_Record& r = Add_Section(13, 50.0, 24.0);
    r.b_MomentEIInput = true;
    r.n_UserMEI_Thrusts = 1;
    r.UserMEI_Thrust(1) = 1000.0;
    // The number of points is kept per curve, and the curve arrays are indexed by point first and
    // then by curve.
    r.n_UserMEI_Points(1) = 2;
    r.UserMEI_Moment(1, 1) = 1.0e5;
    r.UserMEI_EI(1, 1) = 1.0e9;
    r.UserMEI_Moment(2, 1) = 2.0e5;
    r.UserMEI_EI(2, 1) = 0.0;  // no bending stiffness: no curvature rather than an infinite one
    Write_Pile_Properties_Echo();
    // Writing the echo also changes the model: the computed curvatures are stored in the section
    // record, not just printed. They are therefore read back through the reference after the call.
    EXPECT_DOUBLE_EQ(r.UserMEI_Curvature(1, 1), 1.0e-4);
    EXPECT_EQ(r.UserMEI_Curvature(2, 1), 0.0);
    const Lines block = Section_Lines(Report(), 1);
    EXPECT_EQ(Lines(block.begin() + 6, block.end()),
              (Lines{"   Number of axial thrust force values                 =            1", "",
                     "   Axial Thrust Force No. (1)                          =  1000.000000 lbs",
                     "   Number of Moment-vs.-EI Points on Curve 1           =               2", "",
                     "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
                     "    No.              in-lbs                  lb-in2                  radians/inch   ",
                     "   -----      --------------------     --------------------     --------------------",
                     "      1                    100000.              1000000000.         0.00010000000000",
                     "      2                    200000.           0.000000000000           0.000000000000",
                     "", "", "", "", ""}));
}

// The counterpart of the test above: moment and curvature are given, and the stiffness is computed
// as their quotient, 100 / 0.002 = 50000 for the second point.
TEST_F(PilePropertiesEcho, MomentCurvatureCurveStartingAtZeroCurvature) {
    Use_Units(k_SI);
    Section_Record& r = Add_Section(13, 15.0, 0.6);
    r.b_MomentCurvatureInput = true;
    r.n_UserMEI_Thrusts = 1;
    r.n_UserMEI_Points(1) = 3;
    // A curve may start at the origin, where the quotient would be 0 / 0. The first point then
    // takes over the stiffness of the second, so 50000 is expected for both.
    r.UserMEI_Curvature(1, 1) = 0.0;
    r.UserMEI_Moment(2, 1) = 100.0;
    r.UserMEI_Curvature(2, 1) = 0.002;
    r.UserMEI_Moment(3, 1) = 150.0;
    // Zero curvature after the first point is handled differently: the stiffness becomes 0, with
    // no value borrowed from a neighbour and no division of 150 by zero.
    r.UserMEI_Curvature(3, 1) = 0.0;
    Write_Pile_Properties_Echo();
    EXPECT_DOUBLE_EQ(r.UserMEI_EI(1, 1), 50000.0);
    EXPECT_DOUBLE_EQ(r.UserMEI_EI(2, 1), 50000.0);
    EXPECT_EQ(r.UserMEI_EI(3, 1), 0.0);
    const Lines block = Section_Lines(Report(), 1);
    EXPECT_EQ(Lines(block.begin() + 9, block.begin() + 13),
              (Lines{"   Number of Moment-vs.-Curvature Points on Curve 1    =               3", "",
                     "   Point         Bending Moment            Computed EI            Bending Curvature ",
                     "    No.            kN-meters                  kN-m2                 radians/meter   "}));
}

TEST_F(PilePropertiesEcho, DiameterNotPositiveIsInputError27) {
    // NaN is in the list because it is neither zero nor negative: a check for "less than or equal
    // to zero" would accept it, so the writer has to require a diameter that is greater than zero.
    const double bad_diameters[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    for (double d : bad_diameters) {
        SCOPED_TRACE(d);
        // Add_Section appends to whatever is in the model, so each pass starts from an empty one;
        // otherwise the sections would add up.
        Clear_Model();
        Use_Units(k_USCS);
        Add_Section(1, 40.0, 36.0);
        // Row 2, column 2 is the diameter at the bottom of the first section. It has to be
        // overwritten after Add_Section, which stores 36 there. The section record keeps its 36,
        // so the error can only come from the summary table.
        Pile_Geometry.SectionSummary(2, 2) = d;
        Write_Pile_Properties_Echo();
        EXPECT_EQ(Run_State.i_ErrorFlag, 127);
    }
    const Lines block = {"", "**** Input Data Error No. 27 ****", "",
                         "Problem:  Zero values for one of the following values were entered for ",
                         "          one or more values of pile diameter.", "",
                         "Solution: NONE of these values may be zero. Correct the pile property ",
                         "          data in your input data.", ""};
    Lines report_end = block;
    Append(report_end, {"", "", "Quarn ended prematurely due to input error number INP00027"});
    const Lines report = Report();
    // The report holds the output of all three passes, so its end is compared, which belongs to
    // the last one. The twelve lines are the nine of the error block and the three that announce
    // the stop.
    EXPECT_EQ(Lines(report.end() - 12, report.end()), report_end);
    const Lines messages = Messages();
    // The messages end with the error block itself; the line about the premature end goes to the
    // report but not here.
    EXPECT_EQ(Lines(messages.end() - 9, messages.end()), block);
}

TEST_F(PilePropertiesEcho, SectionCountsBeyondCapacityReadNoFurtherThanTheArrays) {
    // Fills each section slot with a length of 1 ft, so the depth at the bottom of a section
    // equals its number.
    for (int s = 1; s <= k_MaxSections; ++s) Add_Section(1, 1.0, 10.0);
    // The counts are raised only after the slots are filled, to 23 sections and 2 * 23 = 46 ends,
    // more than the arrays hold. The writer must limit both by itself, since the diameter table
    // and the section list each have their own loop.
    Pile_Sections.n_Sections = 23;
    Pile_Geometry.NumSectionEnds = 46;
    Write_Pile_Properties_Echo();
    const Lines report = Report();
    // Row 40 is the bottom of section 20 at 20 * 1.0 = 20 ft. Finding it shows that the table runs
    // to the last slot; the next check shows that the section list goes no further.
    EXPECT_NE(std::find(report.begin(), report.end(), " 40            20.000           10.0000"), report.end());
    EXPECT_EQ(std::find(report.begin(), report.end(), "Pile Section No. 21:"), report.end());
}

}  // namespace
}  // namespace quarn_test
