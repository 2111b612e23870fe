// Report blocks, plot records and moment-versus-EI files of the section analysis, compared
// line by line with values computed by hand.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "engine/plot_file.h"
#include "engine/text_format.h"
#include "section/section_work.h"
#include "section_run.h"
#include "vod_run.h"

using namespace quarn;

namespace quarn_test {
namespace {

// Pipe 24 x 0.5 in, Fy 50 ksi: A = pi/4 (24^2 - 23^2), I = pi/64 (24^4 - 23^4) = 2549.35,
// E I = 73931247, Z = (24^3 - 23^3)/6 = 276.1667, Fy Z = 13808.3.
TEST(SectionReports, SteelPipePropertyBlock) {
    // US runs take stresses and moduli in psi and the report prints them in ksi, so 50000.0
    // appears as 50.000000 ksi and 29e6 as 29000. ksi; the stiffness in kip-in^2 is 29000 ksi
    // times the moment of inertia.
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Steel_Pipe(1, 24.0, 0.5, 50000.0, 29e6);
    ASSERT_TRUE(Analyse_Sections());
    // The report is read back from disk, so the run files are closed before anything is compared.
    // The result tables stay in the global model, which is why tests can still read MPhi_Tables,
    // Section_Work and Warning_Log after this call.
    const Section_Output out = Finish_Section_Run();
    // The axial capacities follow from the area: 50 ksi x 36.913714 sq. in. = 1845.686 kips, with
    // the opposite sign in tension. Trailing blanks and the missing gap before in^3 and in-kip are
    // part of the expected text, since whole lines are compared.
    const Lines expected = {
        "Dimensions and Properties of Steel Pipe Pile:",
        "---------------------------------------------",
        "",
        "Length of Section                                      =    10.000000 ft",
        "Outer Diameter of Pipe                                 =    24.000000 in",
        "Pipe Wall Thickness                                    =     0.500000 in",
        "Yield Stress of Pipe                                   =    50.000000 ksi",
        "Elastic Modulus                                        =       29000. ksi",
        "Cross-sectional Area                                   =    36.913714 sq. in.",
        "Moment of Inertia                                      =        2549. in^4",
        "Elastic Bending Stiffness                              =    73931247. kip-in^2",
        "Plastic Modulus, Z                                     =   276.166667in^3",
        "Plastic Moment Capacity = Fy Z                         =       13808.in-kip",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = Fy As                 =     1845.686 kips    ",
        "Nominal Axial Tensile Capacity                         =    -1845.686 kips    ",
        ""};
    EXPECT_EQ(Block(out.report, expected[0], expected.size()), expected);
    const Lines summary_head = {"                                            Nominal    ",
                                "Load               Axial                    Moment     ",
                                " No.              Thrust                   Capacity    ",
                                "                   kips                     in-kips    ",
                                "----         ----------------          ----------------"};
    EXPECT_EQ(Block(out.report, summary_head[0], summary_head.size()), summary_head);
}

// P = 8 x 0.153 x 0.7 x 270 kips, Pe = 0.8 P; Ac = 196 - 1.224; f_pc = Pe / Ac; the strand
// stress -Pe / As; Pn = (0.85 x 6 - 0.6 f_pc) 196; Mn = 0.37 x 14 x 1.224 x 270.
TEST(SectionReports, PrestressLossBlock) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0, 100.0});
    Square_Prestressed_Pile(1);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    // With the numbers put in: P = 231.336 and Pe = 185.069 kips, f_pc = 185.069 / 194.776 = 0.950
    // ksi, strand stress -185.069 / 1.224 = -151.2 ksi. The strand strain is that stress over the
    // modulus of 28000 ksi, -0.0054. Pn = (5.1 - 0.570) x 196 = 887.861 kips and Mn = 0.37 x 14 x
    // 330.48 = 1711.886 in-kip.
    const Lines expected = {
        "Computation of Loss of Prestress:",
        "---------------------------------",
        "",
        "Initial Prestressing Force                             =      231.336 kips    ",
        "Fraction of Loss of Prestress                          =        0.200",
        "Effective Prestressing Force After Losses              =      185.069 kips    ",
        "Area of Concrete, Ac                                   =      194.776 sq.in",
        "Area of Steel, As                                      =        1.224 sq.in",
        "Stress in Concrete After Losses, f_pc                  =        0.950 ksi",
        "Stress in Steel After Losses                           =     -151.200 ksi",
        "Compressive Strain in Concrete After Losses            =    0.0002152",
        "Tensile Strain in Steel After Losses                   =   -0.0054000",
        "Axial Tension Load for Cracking of Concrete            =     -239.117 kips",
        "",
        "Estimated Structural Capacities Computed Using PCI Equations:",
        "-------------------------------------------------------------",
        "",
        "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =      887.861 kips    ",
        "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag  =      337.797 kips    ",
        "Axial Capacity in Tension, Nt = As fpu                 =     -330.480 kips    ",
        "Nom. Moment Capacity, Mn = 0.37 D As fpu               =     1711.886 in-kip",
        "",
        "Note:  The estimate of nominal moment capacity is based on equations that    ",
        "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
        "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
        "zero. When input values for these factors are different, the estimated value ",
        "of nominal moment capacity will differ from the capacity computed by Quarn   ",
        "and should be considered only as an approximate check.",
        ""};
    EXPECT_EQ(Block(out.report, expected[0], expected.size()), expected);
    int blocks = 0;  // once per section, though the set-up runs again for the second thrust
    // Each comparison adds 0 or 1, so blocks counts the report lines equal to the title. The Block
    // check above would not notice a second copy, since it starts at the first match.
    for (const std::string& l : out.report) blocks += l == expected[0];
    EXPECT_EQ(blocks, 1);
    const Lines strands = {"Strand     Diameter       Area            X             Y",
                           "  No.      in               sq. in        in            in",
                           "------    ---------    ----------    ----------    ----------",
                           "   1         0.500         0.153        -4.750        -4.750"};
    EXPECT_EQ(Block(out.report, strands[0], strands.size()), strands);
    // The record keeps the tensile capacity in pounds with a negative sign, -330480, while the
    // report prints the same value as -330.480 kips.
    EXPECT_NEAR(Pile_Sections.SectionRecord(1).AxialTensileCapacity, -1000.0 * 1.224 * 270.0, 1e-6);
}

// Four bars of 0.79 sq. in. in a 36 in shaft: the gross area is pi/4 x 36^2 = 1017.88, printed as
// 1018., the steel is 4 x 0.79 = 3.16, and 3.16 / 1017.88 gives 0.31 percent. The second half of
// the test checks the bar table and the closest pair.
TEST(SectionReports, DrilledShaftBlockAndBarPositions) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    Drilled_Shaft(1, 36.0, 4, 14.5);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    const Lines block = {
        "Dimensions and Properties of Drilled Shaft (Bored Pile):",
        "--------------------------------------------------------",
        "",
        "Length of Section                                      =    10.000000 ft",
        "Shaft Diameter                                         =    36.000000 in",
        "Number of Reinforcing Bars                             =            4 bars   ",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Shaft                                    =        1018. sq. in.",
        "Total Area of Reinforcing Steel                        =     3.160000 sq. in.",
        "Area Ratio of Steel Reinforcement                      =         0.31 percent",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in"};
    EXPECT_EQ(Block(out.report, block[0], block.size()), block);
    // Bars at (14.5, 0), (0, 14.5), (-14.5, 0), (0, -14.5): clear spacing 14.5 sqrt 2 - 1.
    const Lines bars = {
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y     ",
        "    Number         inches         sq. in.        inches         inches  ",
        "  ----------     ----------     ----------     ----------     ----------",
        "      1            1.000000       0.790000      14.500000        0.00000",
        "      2            1.000000       0.790000        0.00000      14.500000",
        "      3            1.000000       0.790000     -14.500000        0.00000",
        "      4            1.000000       0.790000        0.00000     -14.500000",
        "",
        "",
        "NOTE: The positions of the above rebars were input by the user",
        "",
        "Minimum spacing between any two bars not equal to zero = 19.506 inches",
        "between bars 1 and 2.",
        ""};
    // Bars 2 to 4 have a coordinate that cos or sin leaves near 1e-15 instead of zero, for bar 4
    // negative; the rows expect it as 0.00000 without a sign. The four neighbouring pairs are
    // equally far apart but for rounding, and the text must name bars 1 and 2.
    EXPECT_EQ(Block(out.report, bars[0], bars.size()), bars);
}

// D = 36 in, casing 0.5 in, core 12 x 0.5 in filled, 8 bars of 0.79 in^2: Ac = pi/4 (36^2 -
// 35^2) = 55.763, Ak = pi/4 (12^2 - 11^2) = 18.064, concrete = pi/4 36^2 - 6.32 - Ac - Ak,
// P = 36 Ac + 50 Ak + 60 As + 0.85 x 4 (pi/4 35^2 - Ak - As), T = -(36 Ac + 50 Ak + 60 As).
TEST(SectionReports, CasedShaftWithFilledCoreBlock) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({0.0});
    // Type 2 is asked for because Shaft_With_Cage fills the casing fields for that type alone; the
    // next line then changes the type to 3. Passing 3 directly would leave the wall thickness,
    // yield stress and modulus of the casing unset.
    Section_Record& r = Shaft_With_Cage(1, 2, 36.0, 8, 1, 0.0);
    r.i_PileSectionType = 3;
    r.CoreDiameter = 12.0;
    r.CoreThickness = 0.5;
    r.CoreFy = 50000.0;
    r.CoreE = 29e6;
    r.b_FillCoreWithConcrete = true;
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    // The bar spacing shows how the cage is placed: the bar circle has the radius 18 - 0.5 casing
    // - 3 cover - 0.5 half bar = 14 in, neighbouring bars are 2 x 14 sin(pi/8) = 10.715136 in
    // apart, and less one bar diameter that leaves 9.715136 in. Divided by the aggregate size of
    // 0.75 in this is 12.95. The steel ratio is 80.147 / 1017.88 = 7.87 percent.
    const Lines expected = {
        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:",
        "------------------------------------------------------------------------------------",
        "",
        "Length of Section                                      =    10.000000 ft",
        "Outside Diameter of Casing                             =    36.000000 in",
        "Concrete Cover Thickness Inside Casing                 =     3.000000 in",
        "Casing Wall Thickness                                  =     0.500000 in",
        "Moment of Inertia of Steel Casing                      =        8786. in^4",
        "Outside Diameter of Core                               =    12.000000 in",
        "Core Wall Thickness                                    =     0.500000 in",
        "Moment of Inertia of Steel Core                        =   299.187613 in^4",
        "Yield Stress of Casing                                 =       36000. psi",
        "Elastic Modulus of Casing                              =    29000000. psi",
        "Yield Stress of Core                                   =       50000. psi",
        "Elastic Modulus of Core                                =    29000000. psi",
        "Number of Reinforcing Bars                             =            8 bars   ",
        "Area of Single Reinforcing Bar                         =     0.790000 sq. in.",
        "Area of All Reinforcing Bars                           =     6.320000 sq. in.",
        "Edge-to-Edge Bar Spacing                               =     9.715136 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =        12.95",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Pile                                     =        1018. sq. in.",
        "Area of Concrete                                       =   937.728592 sq. in.",
        "Cross-sectional Area of Steel Casing                   =    55.763270 sq. in.",
        "Cross-sectional Area of Steel Core                     =    18.064158 sq. in.",
        "Area of All Steel (Casing, Core, and Bars)             =    80.147427 sq. in.",
        "Area Ratio of All Steel to Gross Area                  =         7.87 percent",
        "",
        "Note that the core is assumed to be filled with concrete.",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     6478.163 kips    "};
    EXPECT_EQ(Block(out.report, expected[0], expected.size()), expected);
    // Steel alone carries tension: 36 x 55.763 + 50 x 18.064 + 60 x 6.32 = 3289.886 kips. The line
    // is searched for by its own text, so this check does not depend on where it stands in the
    // report.
    const Lines tension = {"Nominal Axial Tensile Capacity                         =    -3289.886 kips    "};
    EXPECT_EQ(Block(out.report, tension[0], 1), tension);
}

// A 36 in shaft with one small bar: its compressed zone stays shallow, the curve runs to the
// 150-point limit before the concrete reaches 0.003 (warnings -305 and, under compression, -355).
TEST(SectionReports, UnderReinforcedSectionWarnings) {
    Start_Section_Run(k_USCS, k_AnalysisEIOnly);
    Set_Thrusts({10.0});
    // With a bar circle of radius 0 the builder puts the single bar at the centre. The next lines
    // move it to 3.5 in from the edge on the negative y side and cut it to 0.05 sq. in., which
    // yields at 0.05 x 60 = 3 kips.
    Section_Record& r = Drilled_Shaft(1, 36.0, 1, 0.0);
    r.BarY(1) = -14.5;
    r.BarArea(1) = 0.05;
    r.BarDiameter(1) = 0.25;
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    // The point count shows that the curve ran to its limit, and the strain check at the end of
    // the test confirms the cause: the concrete was still below 0.003.
    EXPECT_EQ(MPhi_Tables.n_MPhiPoints(1, 1), 150);
    const Lines warning = {"Warning: 150 values were calculated for moment-curvature for axial thrust 1.",
                           "",
                           "This usually indicates that the pile is too weak or is under-reinforced,",
                           "where all reinforcing steel has yielded.",
                           "The input data should be examined and the amount of steel reinforcement ",
                           "should be increased if necessary.",
                           ""};
    EXPECT_EQ(Block(out.report, warning[0], warning.size()), warning);
    EXPECT_EQ(Warning_Log.WarnCount(305), 1);
    EXPECT_EQ(Warning_Log.WarnCount(355), 1);
    EXPECT_LT(Section_Work.Cur_StrainAtNomCap(1), 0.003);
}

// Moment-vs-EI files: entry (s - 1) x n + t of the names, n the run's thrust count; moments
// in inch-pounds; a pair without a name writes one run-message line and no file.
TEST(SectionReports, MomentVersusEIFiles) {
    // Two sections and two thrusts give four pairs but only three names are listed, so entry (2 -
    // 1) x 2 + 2 = 4 has none. That pair produces the message checked at the end.
    Start_Section_Run(k_USCS, k_AnalysisEIOnly, 3);
    Set_Thrusts({0.0, 100.0});
    Drilled_Shaft(1, 30.0, 8, 11.5);
    Drilled_Shaft(2, 30.0, 8, 11.5);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    for (int entry = 1; entry <= 3; ++entry) {
        // Integer division inverts the numbering of the names for n = 2: entry 2 gives section 1,
        // thrust 2, and entry 3 gives section 2, thrust 1.
        const int s = (entry - 1) / 2 + 1, t = (entry - 1) % 2 + 1;
        const Lines file = Read_Lines(out.dir + "/mei-" + std::to_string(entry) + ".txt");
        // This is an ASSERT because the loop below indexes the file by curve point; with fewer
        // lines it would read past the end of the vector.
        ASSERT_EQ(static_cast<int>(file.size()), MPhi_Tables.n_MPhiPoints(s, t)) << entry;
        for (int k = 1; k <= MPhi_Tables.n_MPhiPoints(s, t); ++k) {
            const std::string& line = file[k - 1];
            ASSERT_EQ(line.size(), 30u);
            // The table holds inch-kips, hence the factor 1000. Eight decimals in the mantissa
            // leave a relative rounding error of at most 5e-9, well inside the 1e-7 allowed.
            EXPECT_NEAR(std::atof(line.substr(0, 15).c_str()), 1000.0 * MPhi_Tables.MPhi_Moment(s, t, k),
                        1e-7 * 1000.0 * MPhi_Tables.MPhi_Moment(s, t, k));
            // The second column is compared with the curvature, not with MPhi_EI, whatever the
            // name of the file suggests.
            EXPECT_NEAR(std::atof(line.substr(15).c_str()), MPhi_Tables.MPhi_Curvature(s, t, k),
                        1e-7 * MPhi_Tables.MPhi_Curvature(s, t, k));
        }
    }
    const std::string first = Read_Lines(out.dir + "/mei-1.txt")[0];
    for (std::size_t field : {0u, 15u}) {  // two ES15.8 fields: " d.ddddddddE+dd"
        EXPECT_EQ(first.substr(field, 1), " ") << first;
        EXPECT_EQ(first.substr(field + 2, 1), ".") << first;
        EXPECT_EQ(first.substr(field + 11, 1), "E") << first;
    }
    const Lines missing = {"No file name is listed for the moment-versus-EI report of section 2, axial thrust 2; "
                           "no file was written."};
    EXPECT_EQ(Block(out.messages, missing[0], 1), missing);
}

// For one section and one thrust the plot file has the thrust count, a heading record and one
// record per curve point. The first checks spell out texts and columns by hand; the later ones
// rebuild whole records from the tables with the formatting helpers.
TEST(SectionReports, CurvePlotRecords) {
    Start_Section_Run(k_SI, k_AnalysisNonlinearEI);
    Set_Thrusts({0.0});
    // In an SI run the same builder takes metres and kPa despite its parameter names: 0.6 m,
    // 0.0125 m, 248000 kPa and 2e8 kPa.
    Steel_Pipe(1, 0.6, 0.0125, 248000.0, 2e8);
    ASSERT_TRUE(Analyse_Sections());
    const Section_Output out = Finish_Section_Run();
    ASSERT_GE(out.plot.size(), 3u);
    EXPECT_EQ(out.plot[0], Plot_Line("    1", "Line 3a : Number of axial thrusts for conventional analysis"));
    const int n = MPhi_Tables.n_MPhiPoints(1, 1);
    EXPECT_EQ(out.plot[1].substr(0, 30), Fmt_I(n, 5) + std::string(10, ' ') + "  0.0000000E+00");
    EXPECT_EQ(out.plot[1].substr(104),
              "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust 1");
    EXPECT_EQ(out.plot[2].substr(104), "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1");
    EXPECT_EQ(out.plot.size(), 2u + n);
    // The records hold the tables: the capacity (kN-m in SI runs) and every point.
    ASSERT_EQ(out.plot.size(), 2u + n);
    EXPECT_EQ(out.plot[1], Plot_Line(Fmt_I(n, 5) + Plot_Gap() + Plot_Real(0.0) + Plot_Real(MPhi_Tables.MPhi_NomMomentCap(1, 1)),
                                     "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                                     "Section 1, Thrust 1"));
    // Records 0 and 1 are the headings, so point k stands at index 1 + k; the ASSERT on the size
    // above keeps the last index, n + 1, in range.
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(out.plot[1 + k],
                  Plot_Line(Plot_Real(MPhi_Tables.MPhi_Moment(1, 1, k)) + Plot_Real(MPhi_Tables.MPhi_EI(1, 1, k)) +
                                Plot_Real(MPhi_Tables.MPhi_Curvature(1, 1, k)),
                            "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=" +
                                std::to_string(k)));
    }
    // Point 1 of the pipe, elastic: curvature (1.7 Fy/E) / (80 r), stiffness E I.
    const double phi1 = 1.7 * 248000.0 / 2e8 / (80.0 * 0.3);
    // The inner diameter is 0.6 - 2 x 0.0125 = 0.575 m. The results are phi1 = 8.783e-5 rad/m, ei
    // = 199168 kN-m^2 and a moment of about 17.49 kN-m. The outer fibre strain is 1.7 / 80 = 0.021
    // of the yield strain, so the elastic formula applies.
    const double ei = 2e8 * M_PI / 64.0 * (std::pow(0.6, 4) - std::pow(0.575, 4));
    // The curvature must match its closed formula to rounding, while stiffness and moment are
    // allowed 0.1 percent.
    EXPECT_NEAR(MPhi_Tables.MPhi_Curvature(1, 1, 1), phi1, 1e-12 * phi1);
    EXPECT_NEAR(MPhi_Tables.MPhi_EI(1, 1, 1), ei, 1e-3 * ei);
    EXPECT_NEAR(MPhi_Tables.MPhi_Moment(1, 1, 1), ei * phi1, 1e-3 * ei * phi1);
}

}  // namespace
}  // namespace quarn_test
