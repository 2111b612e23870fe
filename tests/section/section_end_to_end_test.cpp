// Bending-properties-only runs ("ComputeEIOnly YES") of small input files through VOD:
// report lines compared whole with values computed by hand, plot records, moment-vs-EI files.

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "section_run.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

const std::string k_DataDir = std::string(QUARN_TEST_DATA) + "/section/";

// The input with the text `from` replaced by `to`.
std::string Edited(std::string input, const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) input.replace(at, from.size(), to);
    return input;
}

// A 36 in shaft, 12 bars of 0.79 in^2 on the circle of radius 14.5 in: Ag = 1017.88 in^2,
// As = 9.48 in^2 (0.93 percent), neighbouring bars 2 x 14.5 sin 15 - 1 = 6.505752 in apart,
// P = 0.85 x 4 (Ag - As) + 60 As = 3997.346 kips, T = -60 As = -568.800 kips.
TEST(SectionEndToEnd, DrilledShaftWithCircularCage) {
    const Vod_Run run = Run_Vod(Read_File(k_DataDir + "shaft_cage_ei_only_us.dat"));
    ASSERT_EQ(run.status, 0);
    const Lines block = {
        "Dimensions and Properties of Drilled Shaft (Bored Pile):",
        "--------------------------------------------------------",
        "",
        "Length of Section                                      =    30.000000 ft",
        "Shaft Diameter                                         =    36.000000 in",
        "Concrete Cover Thickness                               =     3.000000 in",
        "Number of Reinforcing Bars                             =           12 bars   ",
        "Yield Stress of Reinforcing Bars                       =       60000. psi",
        "Modulus of Elasticity of Reinforcing Bars              =    29000000. psi",
        "Gross Area of Shaft                                    =        1018. sq. in.",
        "Total Area of Reinforcing Steel                        =     9.480000 sq. in.",
        "Area Ratio of Steel Reinforcement                      =         0.93 percent",
        "Edge-to-Edge Bar Spacing                               =     6.505752 in",
        "Maximum Concrete Aggregate Size                        =     0.750000 in",
        "Ratio of Bar Spacing to Aggregate Size                 =         8.67",
        "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 in",
        "",
        "Axial Structural Capacities:",
        "----------------------------",
        "",
        "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     3997.346 kips    "};
    EXPECT_EQ(Block(run.report, block[0], block.size()), block);
    const Lines tension = {"Nominal Axial Tensile Capacity                         =     -568.800 kips    "};
    EXPECT_EQ(Block(run.report, tension[0], 1), tension);
    const Lines thrusts = {"Number of Axial Thrust Force Values Determined from Input Data = 2",
                           "",
                           "   Number     Axial Thrust Force",
                           "                   kips",
                           "   ------     ------------------",
                           "      1                0.000",
                           "      2              500.000"};
    EXPECT_EQ(Block(run.report, thrusts[0], thrusts.size()), thrusts);
    const Lines bars = {"      1            1.000000       0.790000      14.500000        0.00000",
                        "      2            1.000000       0.790000      12.557368       7.250000"};
    EXPECT_EQ(Block(run.report, bars[0], bars.size()), bars);
    ASSERT_GE(run.plot.size(), 4u);
    EXPECT_EQ(run.plot[0], "    2    1    0");
    EXPECT_EQ(run.plot[1], Plot_Line("    1", "Line 2 : Total number of sections"));
    EXPECT_EQ(run.plot[2], Plot_Line("    2", "Line 3d : Number of axial thrusts for EI-only computations"));
    // One file per thrust, as many lines as its curve has points (Line 4acd).
    ASSERT_EQ(run.mei_files.size(), 2u);
    const int points = std::atoi(run.plot[3].substr(0, 5).c_str());
    EXPECT_EQ(static_cast<int>(Read_Lines(run.mei_files[0]).size()), points);
    EXPECT_EQ(run.plot[3].substr(104),
              "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust 1");
    const Lines end = {"The analysis ended normally. "};
    EXPECT_EQ(Block(run.messages, end[0], 1), end);
}

// The same shaft in SI units with the decimal comma: the report's numbers take the comma,
// the moment-vs-EI files keep the point, and the results are the US ones converted.
TEST(SectionEndToEnd, SIRunWithDecimalCommaMatchesUSRun) {
    const Vod_Run us = Run_Vod(Read_File(k_DataDir + "shaft_cage_ei_only_us.dat"));
    const Vod_Run si = Run_Vod(Read_File(k_DataDir + "shaft_cage_ei_only_si.dat"), 2);
    ASSERT_EQ(si.status, 0);
    const Lines dims = {"Shaft Diameter                                         =     0,914400 m",
                        "Concrete Cover Thickness                               =     0,076200 m"};
    EXPECT_EQ(Block(si.report, dims[0], dims.size()), dims);
    ASSERT_EQ(si.mei_files.size(), 2u);
    const Lines si_file = Read_Lines(si.mei_files[0]), us_file = Read_Lines(us.mei_files[0]);
    ASSERT_FALSE(si_file.empty());
    EXPECT_EQ(si_file[0].find(','), std::string::npos);
    // Nominal moment capacities of Line 4acd: kip-in to kN-m is 0.1129848.
    for (int t = 0; t < 2; ++t) {
        const auto capacity = [](const Lines& plot, int thrust) {
            for (const std::string& l : plot)
                if (l.find("Line 4acd") != std::string::npos && l.find("Thrust " + std::to_string(thrust)) != std::string::npos)
                    return std::atof(l.substr(30, 15).c_str());
            return 0.0;
        };
        EXPECT_NEAR(capacity(si.plot, t + 1), capacity(us.plot, t + 1) * 0.1129848, 2e-3 * capacity(si.plot, t + 1));
    }
}

TEST(SectionEndToEnd, CageOffsetBeyondTheCoverIsAnInputError) {
    const std::string input = Edited(Read_File(k_DataDir + "shaft_cage_ei_only_us.dat"), "3.0\n0.0\nAXIAL", "3.0\n3.5\nAXIAL");
    const Vod_Run run = Run_Vod(input);
    EXPECT_EQ(run.status, 174);
    const Lines block = {"**** Input Data Error No. 74 ****", "",
                         "Problem:  Bar 3 of pile section 1 lies outside the concrete of the section.",
                         "Solution: Check the positions, the cover and the offset of the bars or strands."};
    EXPECT_EQ(Block(run.report, block[0], block.size()), block);
    EXPECT_EQ(Block(run.messages, block[0], block.size()), block);
    const Lines end = {"The analysis ended due to input error No. 74."};
    EXPECT_EQ(Block(run.messages, end[0], 1), end);
}

// The blocks of a thrust that the shaft above skips in a bending-only run: the thrust
// and the capacity it reaches (kips, F15.3), in the report and the run-message file alike.
Lines Skipped_Thrust_Block(const std::string& side, const std::string& thrust, const std::string& capacity) {
    const bool tension = side == "tension";
    return {"**** Warning ****", "",
            "An axial thrust load reaches the axial structural capacity of pile section 1 in " + side + ":",
            (tension ? "          Axial thrust load              = " : "          Axial thrust load                  = ") +
                thrust + " kips",
            (tension ? "          Nominal axial tensile capacity = " : "          Nominal axial compressive capacity = ") +
                capacity + " kips",
            "No moment-curvature table is computed for this axial thrust load."};
}

// The shaft above under thrusts of -600 kips (beyond its tensile capacity T = -568.8 kips)
// and 4000 kips (beyond P = 3997.346 kips): each is named with the capacity it reaches and
// counted as warning -359, and the section left without a thrust ends the run with runtime
// error 55, not a normal end without tables. With a thrust of 0 added, its table is
// computed alone and the run ends with warning -359.
TEST(SectionEndToEnd, ThrustsBeyondTheAxialCapacitiesAreSkippedAndNamed) {
    const std::string input = Edited(Read_File(k_DataDir + "shaft_cage_ei_only_us.dat"), "2\n1 0.0\n2 500000.0\n",
                                     "2\n1 4000000.0\n2 -600000.0\n");
    const Lines tension = Skipped_Thrust_Block("tension", "       -600.000", "       -568.800");
    const Lines compression = Skipped_Thrust_Block("compression", "       4000.000", "       3997.346");
    const Vod_Run run = Run_Vod(input);
    EXPECT_EQ(run.status, 255);
    const Lines error = {"**** Runtime Error No. 55 ****", "",
                         "Problem:  Every axial thrust load reaches an axial structural capacity of pile section 1:",
                         "          no moment-curvature table can be computed for the section.",
                         "Solution: Give axial thrust loads within the capacities of the section, or change the",
                         "          properties of the section to increase its axial structural capacity.",
                         ""};
    Lines both = tension;
    both.push_back("");
    both.insert(both.end(), compression.begin(), compression.end());
    for (const Lines* file : {&run.report, &run.messages}) {
        EXPECT_EQ(Block(*file, both[0], both.size()), both);
        EXPECT_EQ(Block(*file, error[0], error.size()), error);
    }
    const Lines stop = {"Quarn ended prematurely due to runtime error number RUN00055", "",
                        "The analysis ended due to runtime error No. 55."};
    EXPECT_EQ(Block(run.report, stop[0], stop.size()), stop);
    const Lines summary = {"The following warning was reported 2 times", "", "", "**** Warning ****", "",
                           "One or more axial thrust loads reach the axial structural capacity of a pile",
                           "section: no moment-curvature table was computed for them. The report and the",
                           "run-message file name each such load and the capacity it reaches."};
    EXPECT_EQ(Block(run.report, summary[0], summary.size()), summary);
    EXPECT_TRUE(run.mei_files.empty());

    const Vod_Run one_kept = Run_Vod(Edited(input, "2\n1 4000000.0", "3\n3 0.0\n1 4000000.0"));
    EXPECT_EQ(one_kept.status, -359);
    EXPECT_EQ(Block(one_kept.report, both[0], both.size()), both);
    EXPECT_EQ(Block(one_kept.messages, both[0], both.size()), both);
    const Lines thrusts = {"Number of Axial Thrust Force Values Determined from Input Data = 1",
                           "",
                           "   Number     Axial Thrust Force",
                           "                   kips",
                           "   ------     ------------------",
                           "      1                0.000"};
    EXPECT_EQ(Block(one_kept.report, thrusts[0], thrusts.size()), thrusts);
    EXPECT_EQ(one_kept.mei_files.size(), 1u);
}

// An elastic and an elastic-plastic section: their tables for both thrusts, no moment-vs-EI
// files; the elastic moments are E I times the curvature in kip-in.
TEST(SectionEndToEnd, ElasticSections) {
    const Vod_Run run = Run_Vod(Read_File(k_DataDir + "elastic_sections_ei_only_us.dat"));
    ASSERT_EQ(run.status, 0);
    const Lines elastic = {"Moment-curvature properties were derived from elastic section properties", "", "",
                           "Pile Section No. 2:"};
    EXPECT_EQ(Block(run.report, elastic[0], elastic.size()), elastic);
    ASSERT_GE(run.plot.size(), 5u);
    EXPECT_EQ(run.plot[2], Plot_Line("    2", "Line 3e : Number of axial thrusts for elastic section"));
    // 150 points for thrust 1 (0 kips) with no nominal capacity; point 1: curvature 10, EI
    // 2.9e10 lb-in^2 = 2.9e7 kip-in^2, moment 2.9e8 kip-in.
    EXPECT_EQ(run.plot[3], Plot_Line("  150            0.0000000E+00  0.0000000E+00",
                                     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                     "(in-kips) for linear EI pile at top of section"));
    EXPECT_EQ(run.plot[4], Plot_Line("  2.9000000E+08  2.9000000E+07  1.0000000E+01",
                                     "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                                     "AxLd#=1, CurvPnt#=1"));
    EXPECT_TRUE(run.mei_files.empty());
    const Lines messages = {"Start of computing elastic-plastic stiffness and moment capacity of Section 2",
                            "Completed computing elastic-plastic stiffness of Section 2"};
    EXPECT_EQ(Block(run.messages, messages[0], messages.size()), messages);
}

}  // namespace
}  // namespace quarn_test
