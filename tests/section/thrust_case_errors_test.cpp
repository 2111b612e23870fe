// Runtime errors 24 to 27 through VOD: a thrust beyond an axial capacity of the section is
// named by the load case, or the LRFD combination with its name, of lowest number that has
// it, not by its place in the sorted thrust list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vod_run.h"

namespace quarn_test {
namespace {

using Lines = std::vector<std::string>;

// The 1200 mm shaft of the LRFD tests, 24 bars of 804 mm^2 (As = 0.019296 m^2), f'c 28000 kPa,
// fy 420000 kPa: Ag = pi 1.2^2 / 4 = 1.1309734 m^2, so
// P = 0.85 x 28000 (Ag - As) + 420000 As = 34562.241 kN and T = -420000 As = -8104.320 kN.
constexpr const char* k_Compression = "      34562.241 kN      ";
constexpr const char* k_Tension = "      -8104.320 kN      ";

std::string Shaft_With(const std::string& blocks, bool lrfd) {
    std::string input = Read_File(std::string(QUARN_TEST_DATA) + "/lrfd/shaft_si.dat");
    if (lrfd) input = Replaced(input, "UseLRFD NO", "UseLRFD YES");
    return input + blocks + "END\n";
}

// Three cases of 100 kN shear; their axial loads (kN) as given.
std::string Loading(const char* p1, const char* p2, const char* p3) {
    return std::string("LOADING\n3\n1 1 100.0 0.0 ") + p1 + " 0\n2 1 100.0 0.0 " + p2 + " 0\n3 1 100.0 0.0 " + p3 +
           " 0\n";
}

// A dead-load group and a live-load group of the given axial forces (kN), and the
// combinations given as "factor DL, factor LL" and a name.
std::string LRFD_Loads(const char* dead, const char* live, const std::vector<std::pair<const char*, const char*>>& combos) {
    std::string text = std::string("LRFD LOADS\n2\n1 1 100.0 0.0 ") + dead + " 0\n2 2 50.0 0.0 " + live + " 0\n";
    text += "LRFD FACTORS AND CASES\n" + std::to_string(combos.size()) + "\n";
    for (std::size_t c = 0; c < combos.size(); ++c)
        text += std::to_string(c + 1) + " " + combos[c].first + " 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n" + combos[c].second + "\n";
    return text;
}

struct Thrust_Case {
    const char* name;
    std::string input;
    int number;          // the runtime error
    std::string problem; // its Problem line
    std::string thrust;  // its thrust line
    std::string capacity;
};

TEST(ThrustCaseErrors, NameTheFirstCaseOrCombinationWithTheThrust) {
    const Thrust_Case cases[] = {
        // Case 1 is the last of the sorted thrusts 1000, 2000, 70000.
        {"compression", Shaft_With(Loading("70000.0", "1000.0", "2000.0"), false), 24,
         "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression.",
         "          Axial thrust load                  =       70000.000 kN      ",
         std::string("          Nominal axial compressive capacity = ") + k_Compression},
        // Cases 2 and 3 share the first of the sorted thrusts: the lower number is named.
        {"tension", Shaft_With(Loading("1000.0", "-20000.0", "-20000.0"), false), 25,
         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension.",
         "          Axial thrust load              =      -20000.000 kN      ",
         std::string("          Nominal axial tensile capacity = ") + k_Tension},
        // Factored: 1.25 x 20000 + 1.75 x 8000 = 39000, 0.9 x 20000 + 0.5 x 8000 = 22000 and
        // 28000 kN; Strength I is the last of the sorted thrusts.
        {"LRFD compression",
         Shaft_With(LRFD_Loads("20000.0", "8000.0",
                               {{"1.25 1.75", "Strength I"}, {"0.9 0.5", "Extreme Event I"}, {"1.0 1.0", "Service I"}}),
                    true),
         26,
         "Problem:  The axial thrust loading for LRFD load case no. 1 (Strength I) exceeds the nominal axial compression "
         "capacity.",
         "          Factored axial thrust loading      =       39000.000 kN      ",
         std::string("          Nominal axial compression capacity = ") + k_Compression},
        // Factored: -20000 + 8000 = -12000 and 1.25 x -20000 = -25000 kN, the first sorted.
        {"LRFD tension",
         Shaft_With(LRFD_Loads("-20000.0", "8000.0", {{"1.0 1.0", "Service I"}, {"1.25 0.0", "Uplift"}}), true), 27,
         "Problem:  The axial thrust load for LRFD load case no. 2 (Uplift) exceeds the nominal axial tension capacity.",
         "          Factored axial thrust load     =      -25000.000 kN      ",
         std::string("          Nominal axial tensile capacity = ") + k_Tension},
    };
    for (const Thrust_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vod_Run run = Run_Vod(c.input);
        const std::string n = std::to_string(c.number);
        EXPECT_EQ(run.status, 200 + c.number);
        const Lines block = {"**** Runtime Error No. " + n + " ****",
                             "",
                             c.problem,
                             c.thrust,
                             c.capacity,
                             "",
                             "Solution: Change the properties of the section to increase the axial structural capacity.",
                             "",
                             "",
                             "",
                             "Quarn ended prematurely due to runtime error number RUN000" + n,
                             "",
                             "The analysis ended due to runtime error No. " + n + "."};
        EXPECT_EQ(Lines_From(run.report, block[0], block.size()), block);
        // The run-message file has the closing line only.
        const Lines log = {"Starting computation of nonlinear bending stiffness for section 1", "", "",
                           "The analysis ended due to runtime error No. " + n + ".", ""};
        EXPECT_EQ(Lines_From(run.messages, log[0], log.size()), log);
    }
}

}  // namespace
}  // namespace quarn_test
