// The report blocks of the printed p-y curves of the loess, Piedmont residual soil,
// liquefied and hybrid liquefied sand and cemented silt criteria, compared whole: heading,
// every parameter line with its value and unit, the notes and the table heading (and the
// table rows and closing note where noted). The values are those of
// tests/soil/hand_curves_field_soils.py for the problems of printed_field_soil_curves_test.cpp.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "print_cases.h"
#include "print_pass_model.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Checks the text blocks that the engine prints ahead of a p-y table, one printed curve at a time.
// Each builder function returns the expected lines as exact strings, and k_Cases pairs it with a
// soil code, unit system, cycle count, depth and fill function. The test loop sets up the shared
// model state, prints one curve into a capture and compares the start of the report with the
// expected block. A case may also give closing lines, which are compared with the end of the
// report. The comparison is on whole strings, so spacing, labels and rounding count as much as the
// values.
const Lines k_TableHeadUS = {"", "   y, inches         p, lbs/in   ", "---------------   ---------------"};
const Lines k_TableHeadSI = {"", "   y, meters          p, kN/m    ", "---------------   ---------------"};

// The first list is taken by value, so the caller's list stays as it was and the heads can be
// shared by several blocks.
Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// loess, static, 4 ft, US
Lines LoessStaticUS() {
    // The numbers follow from the cone resistance: p_u0 = 0.409 x 340 = 139.060 psi, and p_u =
    // 139.060 x 24 in = 3337.440 lb/in, with no cyclic reduction at 0 cycles. Ei is p_u over a
    // deflection of 0.117 in: 3337.440 / 0.117 = 28525.128 psi.
    return Join({"", "", "p-y Curve for Loess", "",
                 Parameter("Soil Layer Number", "         1"),
                 Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
                 Parameter("Depth of p-y curve below pile head", "       4.000 ft"),
                 Parameter("Depth of p-y curve below ground surface", "       4.000 ft"),
                 Parameter("Pile diameter", "      24.000 in"),
                 Parameter("Cone tip resistance", "     340.000 psi"),
                 Parameter("Initial Modulus, Ei", "   28525.128 psi"),
                 Parameter("p_u0", "     139.060 psi"),
                 Parameter("p_u", "    3337.440 lb/in"),
                 Parameter("Number of Cycles of Loading", "          0. cycles"),
                 Parameter("p-multiplier", "     1.00000"),
                 Parameter("y-multiplier", "     1.00000")},
                k_TableHeadUS);
}

// loess, 5 cycles, 1 ft, SI: the cone resistance reduced above 2 b
Lines LoessCyclicSI() {
    // The curve at 12 in lies above 2 b = 48 in, hence the label "Depth Adj."; the static case
    // sits exactly at 48 in and has the plain label. Five cycles divide p_u but not p_u0: 1 + 0.24
    // ln 5 = 1.38626, so p_u = 655.640 x 0.6096 / 1.38626 = 288.313 kN/m. Ei carries the cyclic
    // reduction too, as it is this p_u over 0.117 in (0.0029718 m).
    return Join({"", "", "p-y Curve for Loess", "",
                 Parameter("Soil Layer Number", "         1"),
                 Parameter("Depth of top of Layer 1 below pile head", "       0.000 m"),
                 Parameter("Depth of p-y curve below pile head", "       0.305 m"),
                 Parameter("Depth of p-y curve below ground surface", "       0.305 m"),
                 Parameter("Pile diameter", "     609.600 mm"),
                 Parameter("Depth Adj. Cone tip resistance", "    1603.031 kPa"),
                 Parameter("Initial Modulus, Ei", "   97016.218 kPa"),
                 Parameter("p_u0", "     655.640 kPa"),
                 Parameter("p_u", "     288.313 kN/m"),
                 Parameter("Number of Cycles of Loading", "          5. cycles"),
                 Parameter("p-multiplier", "     1.00000"),
                 Parameter("y-multiplier", "     1.00000")},
                k_TableHeadSI);
}

// Piedmont, SPT, SI
Lines PiedmontSPTSI() {
    // The modulus comes to 22 psi/in per blow: 22 x 22 = 484 psi/in, which is 484 x 6.894757 /
    // 0.0254 = 131380.4 kPa/m. Two blanks in "SPT  N60-value" and before its unit belong to the
    // expected text.
    return Join({"", "", "p-y Curve Computed Using the Piedmont Residual Soil Criteria", "",
                 Parameter("Soil Layer Number", "         1"),
                 Parameter("Depth of top of Layer 1 below pile head", "       0.000 m"),
                 Parameter("Depth of p-y curve below pile head", "       1.219 m"),
                 Parameter("Depth of p-y curve below ground surface", "       1.219 m"),
                 Parameter("Pile diameter", "     609.600 mm"),
                 Parameter("Type of Field Test", "Standard Penetration Test"),
                 Parameter("SPT  N60-value", "      22.000  blows/0.3 m"),
                 Parameter("Initial p-y Modulus from Field Tests", "  131380.415 kPa/m"),
                 Parameter("p-multiplier", "     1.00000"),
                 Parameter("y-multiplier", "     1.00000")},
                k_TableHeadSI);
}

// Piedmont, pressuremeter, US
Lines PiedmontPMTUS() {
    // The modulus is 0.235 times the pressuremeter modulus: 0.235 x 1100 = 258.5 psi/in. The field
    // test decides both the type line and the label and unit of the line after it; the rest of the
    // layout is that of the SPT block.
    return Join({"", "", "p-y Curve Computed Using the Piedmont Residual Soil Criteria", "",
                 Parameter("Soil Layer Number", "         1"),
                 Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
                 Parameter("Depth of p-y curve below pile head", "       4.000 ft"),
                 Parameter("Depth of p-y curve below ground surface", "       4.000 ft"),
                 Parameter("Pile diameter", "      24.000 in"),
                 Parameter("Type of Field Test", "Pressuremeter Test"),
                 Parameter("PMT Epmt", "    1100.000  psi"),
                 Parameter("Initial p-y Modulus from Field Tests", "     258.500 psi/in"),
                 Parameter("p-multiplier", "     1.00000"),
                 Parameter("y-multiplier", "     1.00000")},
                k_TableHeadUS);
}

// liquefied sand, 4 ft, US, with its table
Lines LiquefiedSandUS() {
    // The coefficients take the depth in metres, z = 1.2192: A = 3e-7 (z + 1)^6.05, B = 2.8 (z +
    // 1)^0.11 = 3.05661, C = 2.85 (z + 1)^-0.41 = 2.05544, and Pd = 3.81 ln 0.6096 + 5.6 =
    // 3.71423. Then p = Pd A (B y)^C in kN/m with y in mm. At Yu = 150 mm = 5.90551 in this gives
    // about 40.9 kN/m, or 233.521 lb/in. The last row, at 1.05 Yu = 6.20079 in, keeps that load,
    // so the curve ends in a plateau.
    return Join(Join({"", "", "p-y Curve Computed Using Liquefied Sand Criteria", "", "",
                      Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
                      Parameter("Depth of p-y curve below pile head", "       4.000 ft"),
                      Parameter("Depth of p-y curve below ground surface", "       4.000 ft"),
                      Parameter("Pile diameter", "      24.000 in"),
                      Parameter("Pile diameter in meters", "       0.610 m"),
                      Parameter("Average effective unit weight", "      60.480 pcf"),
                      Parameter("A", "     0.00004"),
                      Parameter("B", "     3.05661"),
                      Parameter("C", "     2.05544"),
                      Parameter("Pd", "     3.71423"),
                      Parameter("Upper limit on P", "     233.521 lb/in"),
                      Parameter("Yu", "     5.90551 in"),
                      Parameter("p-multiplier", "     1.00000"),
                      Parameter("y-multiplier", "     1.00000"),
                      ""},
                     k_TableHeadUS),
                {"       0.00000           0.00000", "       0.12500           0.08449", "       0.25000           0.35120",
                 "       0.37500           0.80817", "       0.50000           1.45984", "       1.00000           6.06812",
                 "       1.50000          13.96364", "       2.00000          25.22333", "       2.50000          39.90203",
                 "       3.00000          58.04263", "       3.50000          79.68050", "       4.00000         104.84576",
                 "       4.50000         133.56471", "       5.00000         165.86066", "       5.50000         201.75461",
                 "       5.90551         233.52098", "       6.20079         233.52098", ""});
}

// hybrid, N 10 to 12, US: residual strength and epsilon-50 from the blow count, one
// intersection (case 2), its closing note
Lines HybridUS() {
    // Residual curve: Y50 = 2.5 x 0.0142 x 24 = 0.852 in and Yu = 8 Y50. With a strength of
    // 269.4982 / 144 = 1.8715 psi, Pu = (3 + 0.035 x 48 / 1.8715 + 0.5 x 48 / 24) x 1.8715 x 24 =
    // 219.985 lb/in. Dilative curve: the same coefficients as in the liquefied sand block, printed
    // with more digits. Both give 205.386 lb/in at y = 5.54795 in: 0.5 x 219.985 x (5.54795 /
    // 0.85214)^(1/3) and 233.521 x (5.54795 / 5.90551)^2.05544.
    const Lines head = {"", "", "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
                        "------------------------------------------------------------", "",
                        Parameter("Depth of top of Layer 1 below pile head", "       0.000"),
                        Parameter("Depth of p-y curve below pile head", "       4.000"),
                        Parameter("Depth of p-y curve below ground surface", "       4.000"),
                        Parameter("Pile Diameter", "      24.000"),
                        Parameter("Pile Diameter in meters", "       0.610 m"),
                        Parameter("Average Effective Unit Weight", "     0.03500 pci"),
                        Parameter("Average Effective Unit Weight", "      60.480 pcf"),
                        Parameter("Input value for SPT blowcount (N1)60-cs", "        10.4 bl/ft"),
                        Parameter("Computed value for residual shear strength", "    269.4982 psf"),
                        Parameter("Value of Epsilon_50 computed from STP blowcount", "      0.0142"),
                        Parameter("A Coefficient", " 3.72915E-05"),
                        Parameter("B Coefficient", "    3.056607"),
                        Parameter("C Coefficient", "    2.055438"),
                        Parameter("Diameter Factor Pd", "    3.714232"),
                        Parameter("Y50 on Residual Curve", "     0.85214"),
                        Parameter("Yu on Residual Curve", "     6.81710"),
                        Parameter("Pu on Residual Curve", "     219.985"),
                        Parameter("Yu on Dilative Curve", "     5.90551"),
                        Parameter("Pu on Dilative Curve", "     233.521"),
                        Parameter("Number of intersection points between curves", "           1"),
                        Parameter("Intersection point y_i", "     5.54795"),
                        Parameter("Intersection point p_i", "     205.386"),
                        Parameter("Upper limit for Pu", "     233.521"),
                        Parameter("p-multiplier", "     1.00000"),
                        Parameter("y-multiplier", "     1.00000"),
                        ""};
    // The head already ends in a blank line and the table head starts with one, so two blank lines
    // are expected before the column titles.
    return Join(head, k_TableHeadUS);
}

// Expected at the very end of the report, after the table, and so kept apart from the heading
// block. The blank at the end of the first sentence line is part of the comparison.
const Lines k_HybridCase2Note = {"", "NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                                 "liquefied sand and the upper section is defined by residual stress curve.",
                                 "The intersection point of the two curves is detailed above."};

// cemented silt, static, k 100, US: a type 1 curve
Lines CementedSiltUS() {
    // Pu,c = (3 + 0.035 x 48 / 1.3889 + 0.5 x 48 / 24) x 1.3889 x 24 = 173.653 lb/in. The slope is
    // (560.940 - 566.173) / (0.9 - 0.4) = -10.467, negative because the load falls from Pm to Pu.
    // The parabola p = S y^(1/n) passes through point m: n = 566.173 / (10.46719 x 0.4) = 135.226
    // and S = 566.173 / 0.4^(1/n) = 570.023. It meets the initial line of slope k x = 100 x 48 =
    // 4800 psi at yk = (S / 4800)^(n / (n - 1)) = 0.11688 in, below ym, which makes this a type 1
    // curve.
    return Join({"", "", "p-y Curve Computed Using the Static Criteria for Cemented Silt", "",
                 Parameter("Soil Layer Number", "           1"),
                 Parameter("Depth of top of Layer 1 below pile head", "       0.000 ft"),
                 Parameter("Depth of p-y curve below pile head", "       4.000 ft"),
                 Parameter("Depth of p-y curve below ground surface", "       4.000 ft"),
                 Parameter("Equiv. depth of top of Layer 1 below pile head", "       0.000 ft"),
                 Parameter("Equiv. depth of top of Layer 1 below ground surface", "       0.000 ft"),
                 Parameter("Equiv. depth of p-y curve below ground surface", "       4.000 ft"),
                 Parameter("Pile diameter", "      24.000 in"),
                 Parameter("Avg. eff. unit weight to depth", "     0.03500 pci"),
                 Parameter("Average Effective Unit Weight", "      60.480 pcf"),
                 Parameter("Undrained cohesion", "       1.389 psi"),
                 Parameter("Undrained cohesion", "     200.000 psf"),
                 Parameter("Angle of friction, phi", "      30.000 deg."),
                 Parameter("k (interp. from input)", "     100.000 pci"),
                 Parameter("x/B ratio", "       2.000"),
                 Parameter("A parameter = fn(x/B)", "     1.48000"),
                 Parameter("B parameter = fn(x/B)", "     1.05000"),
                 Parameter("ym = b/60", "     0.40000 in"),
                 Parameter("yu = 3b/80", "     0.90000 in"),
                 Parameter("Pu,phi", "     261.680 lb/in"),
                 Parameter("Pu,c", "     173.653 lb/in"),
                 Parameter("Pm = 1.5 Pu,phi + 1.0 Pu,c", "     566.173 lb/in"),
                 Parameter("Pu = A Pu,phi + Pu,c", "     560.940 lb/in"),
                 "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.",
                 Parameter("Slope m from point m to point u", "   -10.46719"),
                 Parameter("Parabola exponent n", "   135.22562"),
                 Parameter("S", "   570.02254"),
                 Parameter("yk", "     0.11688 in"),
                 Parameter("Pk", "     561.045 lb/in"),
                 Parameter("p-multiplier", "     1.00000"),
                 Parameter("y-multiplier", "     1.00000")},
                k_TableHeadUS);
}

// One printed curve: the inputs that set up the model and the text it must give.
struct Block_Case {
    const char* name;
    int code;
    int units;
    double cycles;
    // Given in inches in the SI cases too: 48.0 is printed there as 1.219 m and 12.0 as 0.305 m.
    double depth_us;  // depth of the printed curve (in)
    Soil_Fill fill;
    // A function and not a list, so the block is built only when its case runs.
    Lines (*expected)();
    // Empty where the end of the report is not compared.
    Lines closing;  // the report's last lines
};

// The hybrid row copies k_HybridCase2Note while this array is initialised, so the note must stay
// defined above it in this file.
const Block_Case k_Cases[] = {
    {"loess, static, US", 14, k_USCS, 0.0, 48.0, Fill_Loess, LoessStaticUS, {}},
    {"loess, 5 cycles, SI", 14, k_SI, 5.0, 12.0, Fill_Loess, LoessCyclicSI, {}},
    {"Piedmont, SPT, SI", 12, k_SI, 0.0, 48.0, Fill_Piedmont_SPT, PiedmontSPTSI, {}},
    {"Piedmont, pressuremeter, US", 12, k_USCS, 0.0, 48.0, Fill_Piedmont_PMT, PiedmontPMTUS, {}},
    {"liquefied sand, US", 8, k_USCS, 0.0, 48.0, Fill_Liquefied_Sand, LiquefiedSandUS, {}},
    {"hybrid liquefied sand, US", 9, k_USCS, 0.0, 48.0, Fill_Hybrid_N10, HybridUS, k_HybridCase2Note},
    {"cemented silt, static, US", 15, k_USCS, 0.0, 48.0, Fill_Cemented_Silt_k100, CementedSiltUS, {}},
};

// The block from its first line as long as the expected one, and the report's closing
// lines where given.
TEST(PrintedFieldSoilBlocks, ReportBlocksAreWrittenWhole) {
    for (const Block_Case& c : k_Cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, made before anything is printed, so that the report holds
        // the lines of this case from its first one on.
        Channel_Capture capture;
        Set_Up_Print_Model(c.code, c.units);
        // Set in each case, also to 0, so the 5 cycles of the SI loess case do not carry over to
        // the cases after it.
        Run_Options.NumberOfCycles = c.cycles;
        // The fill function receives the factors of the case's unit system, which lets one fill
        // serve both the US and the SI loess case.
        c.fill(Factors(c.units));
        Print_Curve_Of_Layer_1(c.depth_us);
        const Lines report = capture.Report();
        const Lines expected = c.expected();
        // Guards the iterator arithmetic below: a shorter report would be read past its end. A
        // failure here leaves the test function, so the remaining cases are not run.
        ASSERT_GE(report.size(), expected.size());
        // Only as many lines as expected are compared. Table rows after the block go unchecked,
        // except for liquefied sand, whose expected lines include them.
        EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
        if (c.closing.empty()) continue;
        // The same guard for counting back from the end of the report.
        ASSERT_GE(report.size(), c.closing.size());
        // Anchored at the end, so the number of table rows between the block and the note does not
        // matter.
        EXPECT_EQ(Lines(report.end() - static_cast<long>(c.closing.size()), report.end()), c.closing);
    }
}

}  // namespace
}  // namespace quarn_test
