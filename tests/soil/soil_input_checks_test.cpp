// The reader's checks of the soil profile: each layer's top at the bottom of the layer
// above, user p-y curves that start at the origin with at least two points of rising
// deflection, and values that no soil or rock can have; each stops the run with its
// numbered input error.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

// layered_us.dat (or another file of tests/data/soil laid out alike) with its soil layers
// replaced; "SOIL LAYERS" stays on line 46.
std::string With_Soil_Layers(const std::string& layers, const std::string& file = "layered_us.dat") {
    const std::string input = Read_File(std::string(QUARN_TEST_DATA) + "/soil/" + file);
    const std::size_t from = input.find("SOIL LAYERS\n"), to = input.find("PILE BATTER AND SLOPE\n");
    return input.substr(0, from) + "SOIL LAYERS\n" + layers + input.substr(to);
}

void Expect_Error(const std::string& input, int n, const Lines& text, int decimal_style = 1) {
    const Vod_Run run = Run_Vod(input, decimal_style);
    EXPECT_EQ(run.status, 100 + n);
    const Lines block = Input_Error_Block(n, text);
    EXPECT_EQ(Aligned_Block(run.report, block), block);
    EXPECT_EQ(Aligned_Block(run.messages, block), block);
}

TEST(SoilInputChecks, LayerTopAwayFromTheBottomAboveStops) {
    Expect_Error(With_Soil_Layers("2\n"
                                  "1 0.0 10.0\n52.6 400.0 0.02\n52.6 600.0 0.02\n"
                                  "6 12.5 25.0\n57.6 32.0 60.0\n57.6 34.0 60.0\n"),
                 57,
                 {"Problem:  The top of soil layer 2 on line 51 is at depth 12.5000,",
                  "          but the layer above it ends at depth 10.0000.",
                  "Solution: Give each soil layer the depth of the bottom of the layer above as its top."});
}

// The curves of a layer from 0 to 40 ft: the top curve as given, a good bottom curve.
std::string User_Layer(const std::string& top_curve) {
    return "1\n17 0.0 40.0\n" + top_curve + "52.6 2\n0.0 0.0\n1.0 300.0\n";
}

TEST(SoilInputChecks, UserCurveThatCannotBeReadStops) {
    struct Row {
        const char* name;
        std::string curve;
        int last_line;
        const char* fault;
    };
    const Row rows[] = {
        {"one point", "52.6 1\n0.0 0.0\n", 50, "has fewer than two points."},
        {"no point", "52.6 0\n", 49, "has fewer than two points."},
        {"first point off the origin", "52.6 2\n0.1 0.0\n1.0 100.0\n", 51, "does not start at y = 0 and p = 0."},
        {"first point with a resistance", "52.6 2\n0.0 5.0\n1.0 100.0\n", 51, "does not start at y = 0 and p = 0."},
        {"deflection repeated", "52.6 3\n0.0 0.0\n1.0 100.0\n1.0 200.0\n", 52,
         "has deflections that do not rise from point to point."},
        {"deflection falling", "52.6 3\n0.0 0.0\n1.0 100.0\n0.5 200.0\n", 52,
         "has deflections that do not rise from point to point."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Expect_Error(With_Soil_Layers(User_Layer(r.curve)), 58,
                     {"Problem:  The user p-y curve at the top of soil layer 1, ending on line " +
                          std::to_string(r.last_line) + ",",
                      std::string("          ") + r.fault,
                      "Solution: Give each user p-y curve at least two points, the first at y = 0 and p = 0,",
                      "          with deflections that rise from point to point."});
    }
}

TEST(SoilInputChecks, GoodUserCurvesRunNormally) {
    const Vod_Run run = Run_Vod(With_Soil_Layers(User_Layer("52.6 3\n0.0 0.0\n0.5 150.0\n2.0 250.0\n")));
    EXPECT_EQ(run.status, 0);
}

TEST(SoilInputChecks, ValueNoSoilOrRockCanHaveStops) {
    struct Row {
        const char* name;
        std::string input;
        Lines text;
        int decimal_style = 1;
    };
    const std::string si = "layered_si.dat";
    const std::string rock_us = "140.0 3000.0 10 0.25 50.0 1000000.0 0.0\n";
    const std::string every_block = Example_File("every_block_us.dat");
    const Row rows[] = {
        {"soft clay epsilon-50 of 1E308", With_Soil_Layers("1\n1 0.0 50.0\n52.6 400.0 1e308\n52.6 600.0 0.02\n"),
         Range_Error_Text("epsilon-50 at the top of soil layer 1", 49, "1E+308", "1E-05 to 1", true)},
        {"cemented silt k of 1E308",
         With_Soil_Layers("1\n15 0.0 50.0\n60.0 300.0 32.0 0.01 1e308\n60.0 400.0 32.0 0.01 100.0\n"),
         Range_Error_Text("subgrade modulus k at the top of soil layer 1", 49, "1E+308 pci",
                               "0.1 pci to 100000 pci", true)},
        {"cemented silt k of 1E-320",
         With_Soil_Layers("1\n15 0.0 50.0\n60.0 300.0 32.0 0.01 100.0\n60.0 400.0 32.0 0.01 1e-320\n"),
         Range_Error_Text("subgrade modulus k at the bottom of soil layer 1", 50, "9.999889E-321 pci",
                               "0.1 pci to 100000 pci", true)},
        {"cemented silt unit weight of 1E308",
         With_Soil_Layers("1\n15 0.0 50.0\n1e308 300.0 32.0 0.01 100.0\n60.0 400.0 32.0 0.01 100.0\n"),
         Range_Error_Text("effective unit weight at the top of soil layer 1", 49, "1E+308 pcf", "0.1 pcf to 500 pcf")},
        {"API sand without weight", With_Soil_Layers("1\n7 0.0 50.0\n0.0 35.0 60.0\n57.6 35.0 60.0\n"),
         Range_Error_Text("effective unit weight at the top of soil layer 1", 49, "0 pcf", "0.1 pcf to 500 pcf")},
        {"massive rock mass modulus of 1E-320 (SI)",
         With_Soil_Layers("1\n13 0.0 15.24\n11.0 20684.27 10 0.25 50.0 6894757.3 1e-320\n"
                          "11.0 34473.79 10 0.3 50.0 8273708.8 0.0\n", si),
         Range_Error_Text("rock mass modulus at the top of soil layer 1", 49, "9.999889E-321 kPa",
                               "5 kPa to 700000000 kPa", true)},
        {"rock type 0", With_Soil_Layers("1\n13 0.0 50.0\n140.0 3000.0 0 0.25 50.0 1000000.0 0.0\n" + rock_us),
         Range_Error_Text("rock type at the top of soil layer 1", 49, "0", "1 to 71")},
        {"rock type 72", With_Soil_Layers("1\n13 0.0 50.0\n140.0 3000.0 72 0.25 50.0 1000000.0 0.0\n" + rock_us),
         Range_Error_Text("rock type at the top of soil layer 1", 49, "72", "1 to 71")},
        {"geologic strength index 200",
         With_Soil_Layers("1\n13 0.0 50.0\n140.0 3000.0 10 0.25 200.0 1000000.0 0.0\n" + rock_us),
         Range_Error_Text("geologic strength index at the top of soil layer 1", 49, "200", "0 to 100")},
        {"massive rock strength below 1 psi",
         With_Soil_Layers("1\n13 0.0 50.0\n140.0 0.5 10 0.25 50.0 1000000.0 0.0\n" + rock_us),
         Range_Error_Text("uniaxial compressive strength at the top of soil layer 1", 49, "0.5 psi", "1 psi to 1000000 psi")},
        {"negative loess unit weight (SI)",
         With_Soil_Layers("2\n6 0.0 3.0\n9.4 35.0 16286.8\n9.4 35.0 16286.8\n14 3.0 15.24\n9.1 2757.9\n-9 4136.9\n", si),
         Range_Error_Text("effective unit weight at the bottom of soil layer 2", 53, "-9 kN/m3", "0.02 kN/m3 to 80 kN/m3")},
        {"friction angle with a decimal comma (SI)",
         With_Soil_Layers("1\n7 0.0 15.24\n9.4 80.5 16286.8\n9.4 35.0 16286.8\n", si),
         Range_Error_Text("friction angle at the top of soil layer 1", 49, "80,5 degrees", "0 degrees to 75 degrees"), 2},
        {"layer bottom 1E308 ft", With_Soil_Layers("1\n1 0.0 1e308\n52.6 400.0 0.02\n52.6 600.0 0.02\n"),
         Range_Error_Text("bottom depth of soil layer 1", 48, "1E+308 ft", "-10000 ft to 10000 ft")},
        {"stiff clay strength", With_Soil_Layers("1\n4 0.0 50.0\n62.6 2000.0 0.007\n62.6 200000.0 0.007\n"),
         Range_Error_Text("undrained shear strength at the bottom of soil layer 1", 50, "200000 psf", "0 psf to 100000 psf")},
        {"J factor", With_Soil_Layers("1\n2 0.0 50.0\n52.6 400.0 0.02 0.5\n52.6 600.0 0.02 11.0\n"),
         Range_Error_Text("J factor at the bottom of soil layer 1", 50, "11", "0 to 10")},
        {"blow count", With_Soil_Layers("1\n9 0.0 50.0\n55.0 -1.0 0.0 0.0\n55.0 12.0 0.0 0.0\n"),
         Range_Error_Text("SPT blow count at the top of soil layer 1", 49, "-1 blows/ft", "0 blows/ft to 1000 blows/ft")},
        {"dilatometer modulus", With_Soil_Layers("1\n12 0.0 50.0\n62.0 3 0.0 0.0 2e6 0.0\n62.0 3 0.0 0.0 900.0 0.0\n"),
         Range_Error_Text("dilatometer modulus at the top of soil layer 1", 49, "2000000 psi", "0 psi to 1000000 psi")},
        {"elastic subgrade modulus", With_Soil_Layers("1\n16 0.0 50.0\n60.0 -100.0\n60.0 500.0\n"),
         Range_Error_Text("elastic subgrade modulus at the top of soil layer 1", 49, "-100 pci", "0 pci to 100000 pci")},
        {"weak rock strength", With_Soil_Layers("1\n10 0.0 50.0\n120.0 -5.0 50000.0 50.0 0.0002\n"
                                                "120.0 700.0 80000.0 70.0 0.0002\n"),
         Range_Error_Text("uniaxial compressive strength at the top of soil layer 1", 49, "-5 psi", "0 psi to 1000000 psi")},
        {"weak rock initial modulus", With_Soil_Layers("1\n10 0.0 50.0\n120.0 500.0 0.5 50.0 0.0002\n"
                                                       "120.0 700.0 80000.0 70.0 0.0002\n"),
         Range_Error_Text("initial modulus of rock at the top of soil layer 1", 49, "0.5 psi",
                               "1 psi to 100000000 psi", true)},
        {"user curve deflection of 1E-320",
         With_Soil_Layers("1\n17 0.0 50.0\n52.6 2\n0.0 0.0\n1e-320 300.0\n52.6 2\n0.0 0.0\n1.0 300.0\n"),
         Range_Error_Text("deflection of point 2 of the user p-y curve at the top of soil layer 1", 51,
                               "9.999889E-321 in", "1E-06 in to 1000 in", true)},
        {"user curve resistance",
         With_Soil_Layers("1\n17 0.0 50.0\n52.6 2\n0.0 0.0\n1.0 300.0\n52.6 2\n0.0 0.0\n1.0 -300.0\n"),
         Range_Error_Text("soil resistance of point 2 of the user p-y curve at the bottom of soil layer 1", 54, "-300 lb/in",
                      "0 lb/in to 10000000 lb/in")},
        {"p-multiplier", Replaced(every_block, "1 0.0 0.8 1.0\n", "1 0.0 11.0 1.0\n"),
         Range_Error_Text("p-multiplier of p-y modifier row 1", 114, "11", "0 to 10")},
        {"y-multiplier of 0", Replaced(every_block, "2 70.0 0.8 1.0\n", "2 70.0 0.8 0.0\n"),
         Range_Error_Text("y-multiplier of p-y modifier row 2", 115, "0", "0.01 to 100")},
        {"soil movement of 1E308", Replaced(every_block, "2 20.0 0.0\n", "2 20.0 1e308\n"),
         Range_Error_Text("movement of soil movement point 2", 126, "1E+308 in", "-1000 in to 1000 in")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Expect_Error(r.input, 26, r.text, r.decimal_style);
    }
}

// Every value at an end of its range is read without an error, in both unit systems.
TEST(SoilInputChecks, ValuesAtTheEndsOfTheirRangesAreRead) {
    const std::string us = "QUARNP9\nOPTIONS\nUnits USCS\nUsePYModifiers YES\nUseSoilMovement ONE\nEND OPTIONS\n"
                           "SOIL LAYERS\n11\n"
                           "1 -10000.0 0.5\n0.1 0.0 0.0\n500.0 100000.0 1.0\n"
                           "2 0.5 1.0\n0.1 0.0 1E-05 0.0\n500.0 100000.0 1.0 10.0\n"
                           "3 1.0 2.0\n0.1 0.0 0.0 0.1\n500.0 100000.0 1.0 100000.0\n"
                           "6 2.0 3.0\n0.1 0.0 0.0\n500.0 75.0 100000.0\n"
                           "9 3.0 4.0\n0.1 0.0 0.0 0.0\n500.0 1000.0 100000.0 1.0\n"
                           "10 4.0 5.0\n0.1 0.0 1.0 0.0 0.0001\n500.0 1000000.0 1E8 100.0 0.01\n"
                           "12 5.0 6.0\n0.1 1 0.0 0.0 0.0 0.0\n500.0 1 1000.0 20000.0 1E6 1E6\n"
                           "13 6.0 7.0\n0.1 1.0 1 0.25 0.0 0.0 1.0\n500.0 1000000.0 71 0.3 100.0 1E8 1E8\n"
                           "14 7.0 8.0\n0.1 0.0\n500.0 20000.0\n"
                           "16 8.0 9.0\n0.1 0.0\n500.0 100000.0\n"
                           "17 9.0 10000.0\n0.1 2\n0.0 0.0\n1E-06 1E7\n500.0 2\n0.0 0.0\n1000.0 0.0\n"
                           "GROUPEFF\n2\n1 -10000.0 0.0 0.01\n2 10000.0 10.0 100.0\n"
                           "SOIL MOVEMENTS\n2\n1 -10000.0 -1000.0\n2 10000.0 1000.0\nEND\n";
    EXPECT_EQ(Read_Into_Model(us), 0);
    const std::string si = "QUARNP9\nOPTIONS\nUnits SI\nUsePYModifiers YES\nUseSoilMovement ONE\nEND OPTIONS\n"
                           "SOIL LAYERS\n7\n"
                           "1 -3000.0 0.5\n0.02 0.0 0.0\n80.0 5000.0 1.0\n"
                           "5 0.5 1.0\n0.02 0.0 0.0 25.0\n80.0 5000.0 1.0 25000000.0\n"
                           "15 1.0 2.0\n0.02 0.0 75.0 1E-05 0.0\n80.0 5000.0 0.0 1.0 25000000.0\n"
                           "11 2.0 3.0\n0.02 0.0\n80.0 7000000.0\n"
                           "13 3.0 4.0\n0.02 5.0 71 0.25 100.0 5.0 0.0\n80.0 7000000.0 1 0.3 0.0 7E8 7E8\n"
                           "12 4.0 5.0\n0.02 2 0.0 0.0 0.0 0.0\n80.0 2 1000.0 140000.0 7E6 7E6\n"
                           "17 5.0 3000.0\n0.02 2\n0.0 0.0\n1E-08 2E6\n80.0 2\n0.0 0.0\n25.0 0.0\n"
                           "GROUPEFF\n2\n1 -3000.0 0.0 0.01\n2 3000.0 10.0 100.0\n"
                           "SOIL MOVEMENTS\n2\n1 -3000.0 -25000.0\n2 3000.0 25000.0\nEND\n";
    EXPECT_EQ(Read_Into_Model(si), 0);
}

}  // namespace
}  // namespace quarn_test
