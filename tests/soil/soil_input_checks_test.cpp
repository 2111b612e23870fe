// The reader's checks of the soil profile: each layer's top at the bottom of the layer
// above, user p-y curves that start at the origin with at least two points of rising
// deflection, and values that no soil or rock can have; each stops the run with its
// numbered input error. Layers whose criteria read no unit weight may weigh nothing, and
// rock may be taken as an elastic subgrade.

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/unit_constants.h"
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
                               "0.092098 pci to 100000 pci", true)},
        {"cemented silt k of 1E-320",
         With_Soil_Layers("1\n15 0.0 50.0\n60.0 300.0 32.0 0.01 100.0\n60.0 400.0 32.0 0.01 1e-320\n"),
         Range_Error_Text("subgrade modulus k at the bottom of soil layer 1", 50, "9.999889E-321 pci",
                               "0.092098 pci to 100000 pci", true)},
        {"cemented silt unit weight of 1E308",
         With_Soil_Layers("1\n15 0.0 50.0\n1e308 300.0 32.0 0.01 100.0\n60.0 400.0 32.0 0.01 100.0\n"),
         Range_Error_Text("effective unit weight at the top of soil layer 1", 49, "1E+308 pcf", "0.1 pcf to 509.2705 pcf")},
        {"API sand without weight", With_Soil_Layers("1\n7 0.0 50.0\n0.0 35.0 60.0\n57.6 35.0 60.0\n"),
         Range_Error_Text("effective unit weight at the top of soil layer 1", 49, "0 pcf", "0.1 pcf to 509.2705 pcf")},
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
        {"massive rock strength of 0.5 psi",
         With_Soil_Layers("1\n13 0.0 50.0\n140.0 0.5 10 0.25 50.0 1000000.0 0.0\n" + rock_us),
         Range_Error_Text("uniaxial compressive strength at the top of soil layer 1", 49, "0.5 psi", "0.725188 psi to 1015265 psi")},
        {"negative loess unit weight (SI)",
         With_Soil_Layers("2\n6 0.0 3.0\n9.4 35.0 16286.8\n9.4 35.0 16286.8\n14 3.0 15.24\n9.1 2757.9\n-9 4136.9\n", si),
         Range_Error_Text("effective unit weight at the bottom of soil layer 2", 53, "-9 kN/m3", "0.015708 kN/m3 to 80 kN/m3",
                          true)},
        {"friction angle with a decimal comma (SI)",
         With_Soil_Layers("1\n7 0.0 15.24\n9.4 80.5 16286.8\n9.4 35.0 16286.8\n", si),
         Range_Error_Text("friction angle at the top of soil layer 1", 49, "80,5 degrees", "0 degrees to 75 degrees"), 2},
        {"layer bottom 1E308 ft", With_Soil_Layers("1\n1 0.0 1e308\n52.6 400.0 0.02\n52.6 600.0 0.02\n"),
         Range_Error_Text("bottom depth of soil layer 1", 48, "1E+308 ft", "-10000 ft to 10000 ft")},
        {"stiff clay strength", With_Soil_Layers("1\n4 0.0 50.0\n62.6 2000.0 0.007\n62.6 200000.0 0.007\n"),
         Range_Error_Text("undrained shear strength at the bottom of soil layer 1", 50, "200000 psf", "0 psf to 104427.2 psf")},
        {"J factor", With_Soil_Layers("1\n2 0.0 50.0\n52.6 400.0 0.02 0.5\n52.6 600.0 0.02 11.0\n"),
         Range_Error_Text("J factor at the bottom of soil layer 1", 50, "11", "0 to 10")},
        {"blow count", With_Soil_Layers("1\n9 0.0 50.0\n55.0 -1.0 0.0 0.0\n55.0 12.0 0.0 0.0\n"),
         Range_Error_Text("SPT blow count at the top of soil layer 1", 49, "-1 blows/ft", "0 blows/ft to 1000 blows/ft")},
        {"dilatometer modulus", With_Soil_Layers("1\n12 0.0 50.0\n62.0 3 0.0 0.0 2e6 0.0\n62.0 3 0.0 0.0 900.0 0.0\n"),
         Range_Error_Text("dilatometer modulus at the top of soil layer 1", 49, "2000000 psi", "0 psi to 1015265 psi")},
        {"elastic subgrade modulus", With_Soil_Layers("1\n16 0.0 50.0\n60.0 -100.0\n60.0 500.0\n"),
         Range_Error_Text("elastic subgrade modulus at the top of soil layer 1", 49, "-100 pci", "0 pci to 364711.9 pci")},
        {"elastic subgrade modulus above the top (SI)",
         With_Soil_Layers("1\n16 0.0 15.24\n9.4 99000000.0\n9.4 99000001.0\n", si),
         Range_Error_Text("elastic subgrade modulus at the bottom of soil layer 1", 50, "99000001 kN/m3",
                          "0 kN/m3 to 99000000 kN/m3")},
        {"negative weight of an elastic subgrade", With_Soil_Layers("1\n16 0.0 50.0\n-1.0 500.0\n60.0 500.0\n"),
         Range_Error_Text("effective unit weight at the top of soil layer 1", 49, "-1 pcf", "0.1 pcf to 509.2705 pcf", true)},
        {"weak rock strength", With_Soil_Layers("1\n10 0.0 50.0\n120.0 -5.0 50000.0 50.0 0.0002\n"
                                                "120.0 700.0 80000.0 70.0 0.0002\n"),
         Range_Error_Text("uniaxial compressive strength at the top of soil layer 1", 49, "-5 psi", "0 psi to 1015265 psi")},
        {"weak rock initial modulus", With_Soil_Layers("1\n10 0.0 50.0\n120.0 500.0 0.5 50.0 0.0002\n"
                                                       "120.0 700.0 80000.0 70.0 0.0002\n"),
         Range_Error_Text("initial modulus of rock at the top of soil layer 1", 49, "0.5 psi",
                               "0.725188 psi to 101526500 psi", true)},
        {"user curve deflection of 1E-320",
         With_Soil_Layers("1\n17 0.0 50.0\n52.6 2\n0.0 0.0\n1e-320 300.0\n52.6 2\n0.0 0.0\n1.0 300.0\n"),
         Range_Error_Text("deflection of point 2 of the user p-y curve at the top of soil layer 1", 51,
                               "9.999889E-321 in", "3.937007E-07 in to 1000 in", true)},
        {"user curve resistance",
         With_Soil_Layers("1\n17 0.0 50.0\n52.6 2\n0.0 0.0\n1.0 300.0\n52.6 2\n0.0 0.0\n1.0 -300.0\n"),
         Range_Error_Text("soil resistance of point 2 of the user p-y curve at the bottom of soil layer 1", 54, "-300 lb/in",
                      "0 lb/in to 11420300 lb/in")},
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
                           "1 -10000.0 0.5\n0.1 0.0 0.0\n509.2705 104427.2 1.0\n"
                           "2 0.5 1.0\n0.1 0.0 1E-05 0.0\n509.2705 104427.2 1.0 10.0\n"
                           "3 1.0 2.0\n0.1 0.0 0.0 0.092098\n509.2705 104427.2 1.0 100000.0\n"
                           "6 2.0 3.0\n0.1 0.0 0.0\n509.2705 75.0 100000.0\n"
                           "9 3.0 4.0\n0.1 0.0 0.0 0.0\n509.2705 1000.0 104427.2 1.0\n"
                           "10 4.0 5.0\n0.1 0.0 0.725188 0.0 0.0001\n509.2705 1015265.0 1.015265E8 100.0 0.01\n"
                           "12 5.0 6.0\n0.1 1 0.0 0.0 0.0 0.0\n509.2705 1 1000.0 20305.29 1015265.0 1015265.0\n"
                           "13 6.0 7.0\n0.1 0.725188 1 0.25 0.0 0.0 0.725188\n"
                           "509.2705 1015265.0 71 0.3 100.0 1.015265E8 1.015265E8\n"
                           "14 7.0 8.0\n0.1 0.0\n509.2705 20305.29\n"
                           "16 8.0 9.0\n0.0 0.0\n509.2705 364711.9\n"
                           "17 9.0 10000.0\n0.0 2\n0.0 0.0\n3.937007E-7 1.14203E7\n509.2705 2\n0.0 0.0\n1000.0 0.0\n"
                           "GROUPEFF\n2\n1 -10000.0 0.0 0.01\n2 10000.0 10.0 100.0\n"
                           "SOIL MOVEMENTS\n2\n1 -10000.0 -1000.0\n2 10000.0 1000.0\nEND\n";
    EXPECT_EQ(Read_Into_Model(us), 0);
    const std::string si = "QUARNP9\nOPTIONS\nUnits SI\nUsePYModifiers YES\nUseSoilMovement ONE\nEND OPTIONS\n"
                           "SOIL LAYERS\n8\n"
                           "1 -3048.0 0.5\n0.015708 0.0 0.0\n80.0 5000.0 1.0\n"
                           "5 0.5 1.0\n0.015708 0.0 0.0 25.0\n80.0 5000.0 1.0 27144720.0\n"
                           "15 1.0 2.0\n0.015708 0.0 75.0 1E-05 0.0\n80.0 5000.0 0.0 1.0 27144720.0\n"
                           "11 2.0 3.0\n0.015708 0.0\n80.0 7000000.0\n"
                           "13 3.0 4.0\n0.015708 5.0 71 0.25 100.0 5.0 0.0\n80.0 7000000.0 1 0.3 0.0 7E8 7E8\n"
                           "12 4.0 5.0\n0.015708 2 0.0 0.0 0.0 0.0\n80.0 2 1000.0 140000.0 7E6 7E6\n"
                           "16 5.0 6.0\n0.0 0.0\n80.0 99000000.0\n"
                           "17 6.0 3048.0\n0.015708 2\n0.0 0.0\n1E-08 2E6\n80.0 2\n0.0 0.0\n25.4 0.0\n"
                           "GROUPEFF\n2\n1 -3048.0 0.0 0.01\n2 3048.0 10.0 100.0\n"
                           "SOIL MOVEMENTS\n2\n1 -3048.0 -25400.0\n2 3048.0 25400.0\nEND\n";
    EXPECT_EQ(Read_Into_Model(si), 0);
}

// A layer whose criterion reads no unit weight of its own (elastic subgrade, user curves,
// weak rock, Piedmont residual soil, loess) may weigh nothing: the run gives the head
// deflection and moment of the same layer weighing 60 pcf (9.4 kN/m3).
TEST(SoilInputChecks, WeightlessLayersOfCriteriaWithoutWeightRunAsHeavyOnes) {
    struct Twin {
        const char* name;
        std::string layers;  // "W" stands for the unit weight
        const char* file;
        const char* weight;
    };
    const char* us = "layered_us.dat";
    const Twin twins[] = {
        {"elastic subgrade", "1\n16 0.0 50.0\nW 500.0\nW 800.0\n", us, "60.0"},
        {"elastic subgrade (SI)", "1\n16 0.0 15.24\nW 135720.0\nW 217150.0\n", "layered_si.dat", "9.4"},
        {"user p-y curves", "1\n17 0.0 50.0\nW 3\n0.0 0.0\n0.5 150.0\n2.0 250.0\nW 2\n0.0 0.0\n1.0 300.0\n", us,
         "60.0"},
        {"weak rock", "1\n10 0.0 50.0\nW 500.0 50000.0 50.0 0.0002\nW 700.0 80000.0 70.0 0.0002\n", us, "60.0"},
        {"Piedmont residual soil", "1\n12 0.0 50.0\nW 1 10.0 0.0 0.0 0.0\nW 1 12.0 0.0 0.0 0.0\n", us, "60.0"},
        {"loess", "1\n14 0.0 50.0\nW 500.0\nW 600.0\n", us, "60.0"},
    };
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.name);
        std::string weightless = t.layers, heavy = t.layers;
        for (std::size_t at; (at = weightless.find('W')) != std::string::npos;) weightless.replace(at, 1, "0.0");
        for (std::size_t at; (at = heavy.find('W')) != std::string::npos;) heavy.replace(at, 1, t.weight);
        const Vod_Run without = Run_Vod(With_Soil_Layers(weightless, t.file));
        const Vod_Run with = Run_Vod(With_Soil_Layers(heavy, t.file));
        EXPECT_EQ(without.status, 0);
        EXPECT_EQ(with.status, 0);
        const Lines response = Head_Deflection_And_Moment(with.report);
        EXPECT_EQ(response.size(), 2u);
        EXPECT_EQ(Head_Deflection_And_Moment(without.report), response);
    }
}

// A printed p-y table: its points (y, p), each read as two numbers.
using PY_Table = std::vector<std::vector<double>>;

// Every printed p-y table of a US report, in the order printed.
std::vector<PY_Table> Printed_PY_Tables(const Lines& report) {
    std::vector<PY_Table> tables;
    for (std::size_t i = 0; i + 1 < report.size(); ++i) {
        if (report[i] != "   y, inches         p, lbs/in   ") continue;
        tables.emplace_back();
        for (std::size_t k = i + 2; k < report.size() && !report[k].empty(); ++k) {
            std::istringstream in(report[k]);
            std::string y, p;
            in >> y >> p;
            tables.back().push_back({std::stod(y), std::stod(p)});
        }
    }
    return tables;
}

// Every point of every table is a finite number.
void Expect_Finite_Tables(const std::vector<PY_Table>& tables) {
    EXPECT_FALSE(tables.empty());
    for (const PY_Table& table : tables)
        for (const std::vector<double>& point : table) EXPECT_TRUE(std::isfinite(point[0]) && std::isfinite(point[1]));
}

// layered_us.dat with the given top layer over the given second layer over its stiff clay,
// its p-y curves printed at the top of layer 2 (10 ft, printed first) and at 20 ft.
std::string Over_Layer_2(const std::string& top_layer, const std::string& layer_2) {
    std::string input =
        With_Soil_Layers("3\n" + top_layer + layer_2 + "4 25.0 50.0\n62.6 2000.0 0.007\n62.6 2500.0 0.007\n");
    input = Replaced(input, "PrintPYCurves NO", "PrintPYCurves YES");
    return Replaced(input, "\nEND\n", "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 20.0\nEND\n");
}

const std::string k_WeightlessElastic = "16 0.0 10.0\n0.0 500.0\n0.0 500.0\n";
// Its last resistance, 250 lb/in, over its 120 in: F0 = 30,000 lb for the layer below.
const std::string k_WeightlessUserCurves =
    "17 0.0 10.0\n0.0 3\n0.0 0.0\n0.5 150.0\n2.0 250.0\n0.0 3\n0.0 0.0\n0.5 150.0\n2.0 250.0\n";
const std::string k_SoftClay = "1 10.0 25.0\n52.6 400.0 0.02\n52.6 600.0 0.02\n";

// Weightless layers above clay leave it finite curves with no weight above its top. Soft
// clay, c = 400 psf = 2.778 psi, b = 36 in, J = 0.5, no overburden: Xr = 6 c b / (J c) =
// 432 in = 36 ft, pu_d = 9 c b = 900 lb/in. Below the user curves the equivalent depth X
// takes F0: the integral of c b (3 + J x / b) from 0 to X, 300 X + X^2 / 1.44 = 30,000 lb,
// gives X = 83.76 in = 6.980 ft and pu_s = c b (3 + J X / b) = 416.333 lb/in; the static
// curve is then p = 0.5 pu (y / y50)^(1/3), y50 = 2.5 e50 b = 1.8 in, printed at
// y = y50 (2 (k - 1) / 15)^3 (p = pu (k - 1) / 15) for k = 1 to 16 and at 8.5 y50 (pu).
TEST(SoilInputChecks, WeightlessLayersAboveClayLeaveItFiniteCurves) {
    const Lines common = {"Average effective unit weight                          =        0.000 pcf",
                          "Undrained cohesion                                     =        2.778 psi",
                          "Undrained cohesion                                     =      400.000 psf",
                          "Epsilon_50                                             =       0.0200",
                          "J (default value)                                      =       0.5000",
                          "Transition depth Xr                                    =       36.000 ft"};
    const Lines pu_d = {"Static pu_d for flat ground                            =      900.000 lb/in"};
    const Vod_Run elastic = Run_Vod(Over_Layer_2(k_WeightlessElastic, k_SoftClay));
    EXPECT_EQ(elastic.status, 0);
    EXPECT_EQ(Lines_From(elastic.report, common[0], common.size()), common);
    EXPECT_EQ(Lines_From(elastic.report, pu_d[0], 1), pu_d);
    Expect_Finite_Tables(Printed_PY_Tables(elastic.report));

    const Vod_Run user = Run_Vod(Over_Layer_2(k_WeightlessUserCurves, k_SoftClay));
    EXPECT_EQ(user.status, 0);
    const Lines equivalent = {"Equiv. depth of p-y curve below ground surface         =        6.980 ft"};
    EXPECT_EQ(Lines_From(user.report, equivalent[0], 1), equivalent);
    EXPECT_EQ(Lines_From(user.report, common[0], common.size()), common);
    const Lines pu = {"Static pu_s for flat ground                            =      416.333 lb/in", pu_d[0]};
    EXPECT_EQ(Lines_From(user.report, pu[0], 2), pu);
    const double x = (-300.0 + std::sqrt(300.0 * 300.0 + 4.0 / 1.44 * 30000.0)) / (2.0 / 1.44);
    const double pu_s = 2.7777777777777777 * 36.0 * (3.0 + 0.5 * x / 36.0), y50 = 1.8;
    const std::vector<PY_Table> tables = Printed_PY_Tables(user.report);
    ASSERT_FALSE(tables.empty());
    const PY_Table& rows = tables[0];
    ASSERT_EQ(rows.size(), 17u);
    for (int k = 1; k <= 17; ++k) {
        const double y = k <= 16 ? y50 * std::pow(2.0 * (k - 1) / 15.0, 3) : 8.5 * y50;
        const double p = k <= 16 ? pu_s * (k - 1) / 15.0 : pu_s;
        EXPECT_NEAR(rows[k - 1][0], y, 5e-6) << "point " << k;
        EXPECT_NEAR(rows[k - 1][1], p, 2e-3) << "point " << k;
    }
}

// Liquefied sand takes its depth from the overburden: below weightless layers it has a
// finite curve of depth 0 at its top. Its bottom, 25 ft below the ground, lies deeper than
// the 6 m its curves are meant for: warning -354.
TEST(SoilInputChecks, WeightlessLayerAboveLiquefiedSandLeavesItFiniteCurves) {
    const Vod_Run run = Run_Vod(Over_Layer_2(k_WeightlessUserCurves, "8 10.0 25.0\n57.6\n57.6\n"));
    EXPECT_EQ(run.status, -354);
    const Lines depth = {"Normalized depth below ground surface in meters*       =        0.000 m"};
    EXPECT_EQ(Lines_From(run.report, depth[0], 1), depth);
    Expect_Finite_Tables(Printed_PY_Tables(run.report));
}

// Sand, API sand and cemented c-phi soil divide by their resistance, which is 0 at their
// top below layers that all weigh nothing, and soft clay without strength at its top then
// has no transition depth: the weight at the bottom of the layer above is refused.
TEST(SoilInputChecks, LayerNeedingOverburdenBelowWeightlessLayersStops) {
    struct Row {
        const char* name;
        std::string input;
        Lines text;
    };
    const auto weight_above = [](int line, const std::string& soil) {
        return Range_Error_Text(
            "effective unit weight at the bottom of soil layer 1 over the " + soil + " of soil layer 2", line, "0 pcf",
            "0.1 pcf to 509.2705 pcf");
    };
    const Row rows[] = {
        {"sand", Over_Layer_2(k_WeightlessElastic, "6 10.0 25.0\n57.6 32.0 60.0\n57.6 34.0 60.0\n"),
         weight_above(50, "sand")},
        {"API sand", Over_Layer_2(k_WeightlessElastic, "7 10.0 25.0\n57.6 32.0 60.0\n57.6 34.0 60.0\n"),
         weight_above(50, "API sand")},
        {"cemented c-phi soil",
         Over_Layer_2(k_WeightlessUserCurves, "15 10.0 25.0\n60.0 300.0 32.0 0.01 0.0\n60.0 400.0 32.0 0.01 0.0\n"),
         weight_above(53, "cemented c-phi soil")},
        {"soft clay without strength at its top",
         Over_Layer_2(k_WeightlessElastic, "1 10.0 25.0\n52.6 0.0 0.02\n52.6 600.0 0.02\n"),
         weight_above(50, "soft clay")},
        {"API sand (SI)",
         With_Soil_Layers("2\n16 0.0 3.048\n0.0 135720.0\n0.0 135720.0\n"
                          "7 3.048 15.24\n9.0 32.0 16286.8\n9.0 34.0 16286.8\n",
                          "layered_si.dat"),
         Range_Error_Text("effective unit weight at the bottom of soil layer 1 over the API sand of soil layer 2", 50,
                          "0 kN/m3", "0.015708 kN/m3 to 80 kN/m3")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Expect_Error(r.input, 26, r.text);
    }
}

// The input of a solid elastic pile of 12 in (304.8 mm), E = 29,000,000 psi, 40 ft long in
// 500 increments, in rock taken as an elastic subgrade of k = 300,000 pci, with a head
// shear of 30,000 lb; in US or SI units.
std::string Rock_Subgrade_Input(bool si) {
    const double b_section = si ? 304.8 : 12.0;  // mm; in
    std::ostringstream section;
    section.precision(17);
    section << "11\n" << (si ? 12.192 : 40.0) << "\n2\n" << (si ? 29.0e6 * quarn::k_KPaPerPsi : 29.0e6) << "\n"
            << b_section << "\n" << b_section << "\n";
    const double area = std::numbers::pi * b_section * b_section / 4.0, inertia = area * b_section * b_section / 16.0;
    section << area << "\n" << area << "\n" << inertia << "\n" << inertia << "\n";
    const double k = si ? 300000.0 * quarn::k_KNPerM3PerPci : 300000.0;
    std::ostringstream layers;
    layers.precision(17);
    layers << "1\n16 0.0 " << (si ? 15.24 : 50.0) << "\n0.0 " << k << "\n0.0 " << k << "\n";
    std::string input = With_Soil_Layers(layers.str(), si ? "layered_si.dat" : "layered_us.dat");
    const std::size_t from = input.find("SECTIONS\n1\n1\n") + 13, to = input.find("SOIL LAYERS\n");
    input = input.substr(0, from) + section.str() + input.substr(to);
    input = Replaced(input, "NumberPileIncrements\n100\n", "NumberPileIncrements\n500\n");
    const double shear = si ? 30000.0 * 4.4482216152605 / 1000.0 : 30000.0;
    std::ostringstream loading;
    loading.precision(17);
    loading << "LOADING\n1\n1 1 " << shear << " 0.0 0.0 0\nEND\n";
    return input.substr(0, input.find("LOADING\n")) + loading.str();
}

// The number after "=" on a report line.
double Value_Of(const std::string& line) {
    std::istringstream in(line.substr(line.find('=') + 1));
    double value = 0.0;
    in >> value;
    return value;
}

// Rock taken as an elastic subgrade: k = 300,000 pci (81,434,000 kN/m3) runs, and the long
// pile (beta L = 36) gives the closed form of a free head under shear V:
// beta = (k b / 4 E I)^(1/4), y0 = 2 V beta / (k b), M_max = V e^(-pi/4) sin(pi/4) / beta.
TEST(SoilInputChecks, RockAsAnElasticSubgradeRuns) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        const Vod_Run run = Run_Vod(Rock_Subgrade_Input(si));
        EXPECT_EQ(run.status, 0);
        const Lines response = Head_Deflection_And_Moment(run.report);
        ASSERT_EQ(response.size(), 2u);
        // US: in, lb, psi, pci; SI: m, kN, kPa, kN/m3.
        const double b = si ? 0.3048 : 12.0, e = si ? 29.0e6 * quarn::k_KPaPerPsi : 29.0e6;
        const double k = si ? 300000.0 * quarn::k_KNPerM3PerPci : 300000.0;
        const double v = si ? 30.0 * 4.4482216152605 : 30000.0;
        const double ei = e * std::numbers::pi * std::pow(b, 4) / 64.0;
        const double beta = std::pow(k * b / (4.0 * ei), 0.25);
        const double y0 = 2.0 * v * beta / (k * b);
        const double m_max = v / beta * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
        EXPECT_NEAR(Value_Of(response[0]), y0, 0.01 * y0);
        EXPECT_NEAR(Value_Of(response[1]), m_max, 0.01 * m_max);
    }
}

}  // namespace
}  // namespace quarn_test
