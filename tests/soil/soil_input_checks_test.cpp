// The reader's checks of the soil profile: each layer's top at the bottom of the layer
// above, and user p-y curves that start at the origin with at least two points of rising
// deflection; each stops the run with its numbered input error.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

// layered_us.dat with its soil layers replaced; "SOIL LAYERS" stays on line 46.
std::string With_Soil_Layers(const std::string& layers) {
    const std::string input = Read_File(std::string(QUARN_TEST_DATA) + "/soil/layered_us.dat");
    const std::size_t from = input.find("SOIL LAYERS\n"), to = input.find("PILE BATTER AND SLOPE\n");
    return input.substr(0, from) + "SOIL LAYERS\n" + layers + input.substr(to);
}

void Expect_Error(const std::string& input, int n, const Lines& text) {
    const Vod_Run run = Run_Vod(input);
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

}  // namespace
}  // namespace quarn_test
