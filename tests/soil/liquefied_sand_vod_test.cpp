// Free-head steel pipes wholly in liquefied sand and wholly in hybrid liquefied sand
// through VOD, each in US and SI units under shears of 0, 1 and 10 kips: the power laws of
// these soils resist nothing at zero deflection, yet every case converges; at rest the head
// neither deflects nor bends, and the loaded heads deflect and bend as an independent
// finite-difference solution of the same pipe does. The sand lies deeper than its curves are
// meant for, and the echo's warning counts for the whole run.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print_pass_model.h"
#include "soil_vod_checks.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using Lines = std::vector<std::string>;

constexpr double k_MetresPerInch = 0.0254, k_KNPerLb = 0.0044482216152605;

// One load case in SI units. (kN; m; kN-m)
struct Head_Response {
    double shear;       // head shear
    double deflection;  // head deflection
    double max_moment;  // moment of largest magnitude along the pile
};

// The plot records 13 of a run, one per load case, converted to SI units.
std::vector<Head_Response> Head_Responses(const Vod_Run& run, bool us) {
    const std::string label = us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                                 : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
    const double length = us ? k_MetresPerInch : 1.0, force = us ? k_KNPerLb : 1.0;
    std::vector<Head_Response> responses;
    for (const std::string& record : run.plot) {
        if (Plot_Label(record) != label) continue;
        const std::vector<double> v = Plot_Numbers(record, 3);
        responses.push_back({v[0] * force, v[1] * length, v[2] * force * length});
    }
    return responses;
}

// The run ended normally after each of its three load cases converged with its output verified;
// its sand, deeper than 6 m, leaves warning -354 as the run's status.
void Expect_Three_Cases_Converged(const Vod_Run& run) {
    EXPECT_EQ(run.status, -354);
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(Has_Line(run.messages, "The convergence criteria have been met for load case " + std::to_string(c)))
            << "case " << c;
    EXPECT_TRUE(Has_Line(run.messages, "The analysis ended normally. "));
    EXPECT_EQ(std::count(run.report.begin(), run.report.end(),
                         "Output Verification: Computed forces and moments are within specified convergence limits."),
              3);
}

// A 24 in by 0.5 in elastic pipe, 40 ft long, its head at the ground, in one layer of
// code 8, or of code 9 with (N1)60-cs from 6 to 10. The loaded cases agree within 1e-4 with
// tests/data/soil/liquefied_pipe_fd.py (its own p-y curves, five-point differences and
// secant iteration from another start), and the SI runs with the US ones within 1e-5.
TEST(LiquefiedSandsThroughVod, FreeHeadPipeWhollyInTheSandConverges) {
    const struct {
        const char* stem;         // input files tests/data/soil/<stem>_us.dat and _si.dat
        Head_Response loaded[2];  // 1 and 10 kips: the script's solution
    } k_Pipes[] = {
        {"pipe_liquefied_sand",
         {{4.4482216152605, 7.174874418e-03, 2.279514803e+01}, {44.482216152605, 4.778910962e-02, 1.828744233e+02}}},
        {"pipe_hybrid_liquefied_sand",
         {{4.4482216152605, 7.223020725e-03, 2.270931750e+01}, {44.482216152605, 5.464595323e-02, 1.606643615e+02}}},
    };
    for (const auto& pipe : k_Pipes) {
        std::vector<Head_Response> by_units[2];
        for (const bool us : {true, false}) {
            const std::string file = std::string(pipe.stem) + (us ? "_us.dat" : "_si.dat");
            SCOPED_TRACE(file);
            const Vod_Run run = Run_Vod(Soil_Data(file));
            Expect_Three_Cases_Converged(run);
            const std::vector<Head_Response> r = Head_Responses(run, us);
            ASSERT_EQ(r.size(), 3u);
            EXPECT_EQ(r[0].shear, 0.0);
            EXPECT_EQ(r[0].deflection, 0.0);
            EXPECT_EQ(r[0].max_moment, 0.0);
            for (std::size_t k = 0; k < 2; ++k) {
                const Head_Response& e = pipe.loaded[k];
                SCOPED_TRACE("case " + std::to_string(k + 2));
                EXPECT_NEAR(r[k + 1].shear, e.shear, 1e-7 * e.shear);
                EXPECT_NEAR(r[k + 1].deflection, e.deflection, 1e-4 * e.deflection);
                EXPECT_NEAR(r[k + 1].max_moment, e.max_moment, 1e-4 * e.max_moment);
            }
            by_units[us ? 0 : 1] = r;
        }
        SCOPED_TRACE(pipe.stem);
        for (std::size_t k = 1; k < 3; ++k) {
            const Head_Response &us = by_units[0][k], &si = by_units[1][k];
            EXPECT_NEAR(si.deflection, us.deflection, 1e-5 * us.deflection) << "case " << k + 1;
            EXPECT_NEAR(si.max_moment, us.max_moment, 1e-5 * us.max_moment) << "case " << k + 1;
        }
    }
}

// The depth warning that the echo writes for sand deeper than 6 m is the run's status and has
// its summary, as every other warning has, through all the load cases that follow the echo:
// with one, with three, and with the buckling trials after them.
TEST(LiquefiedSandsThroughVod, DepthWarningOfTheEchoCountsForTheWholeRun) {
    const Lines summary = {
        "                           Summary of Warning Messages",
        "--------------------------------------------------------------------------------",
        "",
        "The following warning was reported 1 times",
        "",
        "**** Warning - Possible Modelling Error ****",
        "",
        "The depth of this liquefied sand layer is deeper than the recommended depth ",
        "limit of 6 meters for using the p-y criteria for liquefied sand.",
        "Please consult the Quarn Technical Manual for additional background ",
        "information regarding limitations on the use of the liquefied sand criteria.",
        "",
        "",
        "The analysis ended normally. ",
    };
    const std::string si = Soil_Data("pipe_liquefied_sand_si.dat");
    const std::string one_case =
        Replaced(si, "LOADING\n3\n1 1 0.0 0.0 0.0 1\n2 1 4.4482216152605 0.0 0.0 1\n", "LOADING\n1\n");
    const std::string buckling = Replaced(
        Replaced(si, "ComputePileBuckling NO", "ComputePileBuckling YES"), "\nEND\n",
        "\nPILE BUCKLING ANALYSIS DATA\n0\n3\n44.482216152605\n0.0\n0.0\n0.0\n100.0\nEND\n");
    const struct {
        const char* name;
        std::string input;
    } k_Runs[] = {
        {"pipe_liquefied_sand_us.dat", Soil_Data("pipe_liquefied_sand_us.dat")},
        {"pipe_liquefied_sand_si.dat", si},
        {"pipe_hybrid_liquefied_sand_us.dat", Soil_Data("pipe_hybrid_liquefied_sand_us.dat")},
        {"pipe_hybrid_liquefied_sand_si.dat", Soil_Data("pipe_hybrid_liquefied_sand_si.dat")},
        {"one load case", one_case},
        {"a buckling analysis", buckling},
    };
    for (const auto& r : k_Runs) {
        SCOPED_TRACE(r.name);
        const Vod_Run run = Run_Vod(r.input);
        EXPECT_EQ(run.status, -354);
        EXPECT_EQ(Lines_From(run.report, summary.front(), summary.size()), summary);
        EXPECT_EQ(Lines_From(run.report, "No error or warning messages were generated by this analysis.", 1), Lines{});
        EXPECT_TRUE(Has_Line(run.messages, "The analysis ended with one or more warning messages. See the output report file for more details."));
    }
}

}  // namespace
}  // namespace quarn_test
