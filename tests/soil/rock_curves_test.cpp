// The printed p-y curves of the weak rock, vuggy limestone and massive rock criteria
// against curves computed by hand from the criteria's formulas
// (tests/data/soil/rock_hand_curves.py): the points of plot records 7 and 8 at 10 ft in a
// 24 in pile, 5 ft into rock under sand, in US and in SI units; the same problem in both
// unit systems; and the secant moduli of the analysis pass on the same curves, also with
// soil movement.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "rock_model.h"

namespace quarn_test {
namespace {

using namespace quarn;

struct Curve_Case {
    const char* name;
    int code;
    double pm, ym;
    void (*fill)(const Unit_Factors&);
    std::vector<Point> us, si;  // the 17 printed points (in, lb/in; m, kN/m)
};

const Curve_Case k_Cases[] = {
    {"weak rock, p-multiplier 0.8, y-multiplier 1.25", k_WeakRockCode, 0.8, 1.25, Fill_Weak_Rock,
         {
             {0, 0}, {0.000579834094, 9634.55949}, {0.00248823741, 13866.8839}, {0.00439664073, 15987.7066},
             {0.00630504405, 17495.5644}, {0.00821344737, 18691.2048}, {0.0101218507, 19693.4093}, {0.0196638673, 23250.0108},
             {0.0292058839, 25666.9056}, {0.0387479005, 27546.5979}, {0.048289917, 29105.1633}, {0.0578319336, 30447.2346},
             {0.0673739502, 31632.1658}, {0.0769159668, 32697.1614}, {0.0864579834, 33667.2157}, {0.096, 34560},
             {0.12, 34560}},
         {
             {0, 0}, {1.4741316e-05, 1687.65729}, {6.32144897e-05, 2428.59085}, {0.000111687663, 2799.95787},
             {0.000160160837, 3064.00365}, {0.000208634011, 3273.38036}, {0.000257107184, 3448.88528}, {0.000499473053, 4071.72287},
             {0.000741838921, 4494.9783}, {0.00098420479, 4824.15846}, {0.00122657066, 5097.10217}, {0.00146893653, 5332.13275},
             {0.00171130239, 5539.64437}, {0.00195366826, 5726.15239}, {0.00219603413, 5896.03384}, {0.0024384, 6052.38343},
             {0.003048, 6052.38343}}},
    {"vuggy limestone, p-multiplier 0.8, y-multiplier 1.25", k_VuggyLimestoneCode, 0.8, 1.25, Fill_Vuggy_Limestone,
         {
             {0, 0}, {0.012, 13056}, {0.016, 13273.6}, {0.02, 13491.2},
             {0.024, 13708.8}, {0.028, 13926.4}, {0.032, 14144}, {0.036, 14361.6},
             {0.04, 14579.2}, {0.044, 14796.8}, {0.048, 15014.4}, {0.052, 15232},
             {0.056, 15449.6}, {0.06, 15667.2}, {0.064, 15884.8}, {0.068, 16102.4},
             {0.072, 16320}},
         {
             {0, 0}, {0.0003048, 2286.45596}, {0.0004064, 2324.56356}, {0.000508, 2362.67116},
             {0.0006096, 2400.77876}, {0.0007112, 2438.88636}, {0.0008128, 2476.99396}, {0.0009144, 2515.10156},
             {0.001016, 2553.20916}, {0.0011176, 2591.31676}, {0.0012192, 2629.42436}, {0.0013208, 2667.53195},
             {0.0014224, 2705.63955}, {0.001524, 2743.74715}, {0.0016256, 2781.85475}, {0.0017272, 2819.96235},
             {0.0018288, 2858.06995}}},
    {"massive rock, rock mass modulus computed, p-multiplier 0.8, y-multiplier 1.25", k_MassiveRockCode, 0.8, 1.25, Fill_Massive_Rock_Default,
         {
             {0, 0}, {0.00955777403, 1170.32971}, {0.0215049916, 2340.65943}, {0.0368656998, 3510.98914},
             {0.0573466442, 4681.31885}, {0.0860199663, 5851.64857}, {0.129029949, 7021.97828}, {0.200713255, 8192.308},
             {0.344079865, 9362.63771}, {0.487446476, 9947.80257}, {0.774179697, 10532.9674}, {0.925979637, 10708.5169},
             {1.1428367, 10884.0663}, {1.34764614, 11001.0993}, {1.63437936, 11118.1323}, {2.06447919, 11235.1653},
             {2.47737503, 11310.569}},
         {
             {0, 0}, {0.000242767844, 204.956463}, {0.00054622765, 409.912926}, {0.000936390256, 614.869389},
             {0.00145660707, 819.825852}, {0.0021849106, 1024.78231}, {0.0032773659, 1229.73878}, {0.00509812473, 1434.69524},
             {0.00873964239, 1639.6517}, {0.0123811601, 1742.12994}, {0.0196641954, 1844.60817}, {0.02351992, 1875.35164},
             {0.029028098, 1906.09511}, {0.034230266, 1926.59075}, {0.0415133014, 1947.0864}, {0.0524378544, 1967.58204},
             {0.0629254252, 1980.78729}}},
    {"massive rock, rock mass modulus from the input", k_MassiveRockCode, 1.0, 1.0, Fill_Massive_Rock_Option_2,
         {
             {0, 0}, {0.00360084459, 1462.91214}, {0.00810190033, 2925.82428}, {0.013888972, 4388.73643},
             {0.0216050675, 5851.64857}, {0.0324076013, 7314.56071}, {0.048611402, 8777.47285}, {0.0756177364, 10240.385},
             {0.129630405, 11703.2971}, {0.183643074, 12434.7532}, {0.291668412, 13166.2093}, {0.348858296, 13385.6461},
             {0.430558132, 13605.0829}, {0.507719087, 13751.3741}, {0.615744425, 13897.6653}, {0.777782431, 14043.9566},
             {0.933338918, 14138.2113}},
         {
             {0, 0}, {9.14615972e-05, 256.195579}, {0.000205788594, 512.391157}, {0.000352780446, 768.586736},
             {0.000548769583, 1024.78231}, {0.000823154375, 1280.97789}, {0.00123473156, 1537.17347}, {0.00192069354, 1793.36905},
             {0.0032926175, 2049.56463}, {0.00466454146, 2177.66242}, {0.00740838937, 2305.76021}, {0.00886101474, 2344.18954},
             {0.0109361938, 2382.61888}, {0.0128960852, 2408.23844}, {0.0156399331, 2433.858}, {0.019755705, 2459.47756},
             {0.023706846, 2475.98412}}},
};

const Plot_Labels k_Labels[] = {
    {k_WeakRockCode, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for weak rock",
     "): y(m),  p(kN/m),  for weak rock"},
    {k_VuggyLimestoneCode, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for vuggy limestone rock", "): y(m),  p(kN/m),  for vuggy limestone rock"},
    {k_MassiveRockCode, "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
     "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
     "): y (in), p (lb/in), for Massive Rock", "): y (m),  p (kN/m),  for Massive Rock"},
};

// Prints the case's curve at depth_us (in) in the unit system and returns the plot records.
std::vector<std::string> Printed_Plot(const Curve_Case& c, int units, double depth_us = k_RockDepthUS) {
    Channel_Capture capture;
    Set_Up_Rock_Model(c.code, units, c.pm, c.ym);
    c.fill(Factors(units));
    Print_Rock_Curve(depth_us);
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    return capture.Plot();
}

TEST(RockCurves, PointsAgreeWithHandCalculationsInBothUnitSystems) {
    for (const Curve_Case& c : k_Cases) {
        for (int units : {k_USCS, k_SI}) {
            const bool us = units == k_USCS;
            SCOPED_TRACE(std::string(c.name) + (us ? ", US" : ", SI"));
            Expect_Printed_Curve(Printed_Plot(c, units), k_RockDepthUS * Factors(units).length, us ? c.us : c.si,
                                 Labels_Of(k_Labels, c.code), us);
        }
    }
}

// The SI curve converted to US units equals the US curve: to 1e-6 in vuggy limestone and
// in massive rock where the wedge controls (1 in into the rock); to 5e-6 where massive
// rock's side shear controls (its two published tau_max constants differ by 4.2e-6); to
// 1e-3 in weak rock (y_A's exponent 1.333 is not 4/3).
TEST(RockCurves, USAndSIRunsOfOneProblemGiveOneCurve) {
    struct Row {
        const Curve_Case& c;
        double depth_us, tolerance;
    };
    const Row rows[] = {{k_Cases[0], k_RockDepthUS, 1e-3}, {k_Cases[1], k_RockDepthUS, 1e-6},
                        {k_Cases[2], k_RockDepthUS, 5e-6}, {k_Cases[3], k_RockDepthUS, 5e-6},
                        {k_Cases[3], 61.0, 1e-6}};
    const Unit_Factors si = Factors(k_SI);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.c.name) + " at " + std::to_string(r.depth_us) + " in");
        const std::vector<std::string> us_plot = Printed_Plot(r.c, k_USCS, r.depth_us);
        const std::vector<std::string> si_plot = Printed_Plot(r.c, k_SI, r.depth_us);
        ASSERT_EQ(us_plot.size(), 18u);
        ASSERT_EQ(si_plot.size(), 18u);
        for (std::size_t k = 1; k <= 17; ++k) {
            const std::vector<double> u = Plot_Numbers(us_plot[k], 2), s = Plot_Numbers(si_plot[k], 2);
            EXPECT_NEAR(s[0] / si.length, u[0], r.tolerance * std::fabs(u[0])) << "point " << k << " y";
            EXPECT_NEAR(s[1] / si.force_per_length, u[1], r.tolerance * std::fabs(u[1])) << "point " << k << " p";
        }
    }
}

// Node 6 lies at the printed depth. Deflected to a printed point's y, its secant modulus
// is that point's p / y; at zero deflection (and in weak rock on the straight part,
// without the multipliers) the initial slope: K_ir = E_ir (100 + 400 x_r / 3 b), 2000 s_u
// / ym, K_i / ym. Beyond y2 vuggy limestone keeps only its residual resistance.
TEST(RockCurves, SecantModuliOfTheAnalysisPassLieOnThePrintedCurves) {
    for (const Curve_Case& c : k_Cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t k : {2u, 5u, 10u, 16u}) {
            Set_Up_Rock_Model(c.code, k_USCS, c.pm, c.ym);
            c.fill(Factors(k_USCS));
            Pile_Nodes.y_Node(6) = -c.us[k - 1].y;
            Run_Rock_Criterion();
            Expect_Six_Figures(Pile_Nodes.Es_Node(6), c.us[k - 1].p / c.us[k - 1].y, "point " + std::to_string(k));
        }
    }
    const double k_ir = 60000.0 * (100.0 + 400.0 * (60.0 + 1e-8) / 72.0);
    const double initial[] = {k_ir, 2000.0 * 850.0 / 1.25, 212583.22409480545 / 1.25, 451410.1886420868};
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(k_Cases[n].name);
        Set_Up_Rock_Model(k_Cases[n].code, k_USCS, k_Cases[n].pm, k_Cases[n].ym);
        k_Cases[n].fill(Factors(k_USCS));
        if (n == 0) Pile_Nodes.y_Node(6) = 0.5 * 0.0004638672751744486 * 1.25;  // half way to y_A
        Run_Rock_Criterion();
        Expect_Six_Figures(Pile_Nodes.Es_Node(6), initial[n], "initial modulus");
    }
    // Vuggy limestone deflected to twice y2 = 0.0576 in has failed: p = 0.5 gamma' b z =
    // 0.5 x 0.0375 x 24 x 120 = 54 lb/in, Es = (54 / 0.1152) 0.8 / 1.25 = 300.
    Set_Up_Rock_Model(k_VuggyLimestoneCode, k_USCS, 0.8, 1.25);
    Fill_Vuggy_Limestone(Factors(k_USCS));
    Pile_Nodes.y_Node(6) = 2.0 * 0.0576 * 1.25;
    Run_Rock_Criterion();
    Expect_Six_Figures(Pile_Nodes.Es_Node(6), 300.0, "failed rock");
}

// With soil movement in use and node 6 moved 0.3 in by the soil: weak rock and massive rock
// read their curves at the deflection less the movement, vuggy limestone at the deflection
// itself, so each has the secant modulus of printed point 10 at its own deflection; only
// weak rock loads the node with the moving soil, 0.3 in times that modulus.
TEST(RockCurves, SoilMovementShiftsTheCurveAndLoadsTheNode) {
    constexpr double k_Movement = 0.3;
    for (const Curve_Case& c : k_Cases) {
        SCOPED_TRACE(c.name);
        Set_Up_Rock_Model(c.code, k_USCS, c.pm, c.ym);
        c.fill(Factors(k_USCS));
        Run_Options.b_SoilMoveAllCases = true;
        Soil_Movement.y_SoilMovement(6) = k_Movement;
        const Point& point = c.us[9];
        Pile_Nodes.y_Node(6) = (c.code == k_VuggyLimestoneCode ? 0.0 : k_Movement) + point.y;
        Run_Rock_Criterion();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        const double es = point.p / point.y;
        Expect_Six_Figures(Pile_Nodes.Es_Node(6), es, "secant modulus");
        EXPECT_NEAR(Pile_Nodes.q_DistLoad_Node(6), c.code == k_WeakRockCode ? k_Movement * es : 0.0, 1e-6 * es)
            << "soil movement load";
    }
}

}  // namespace
}  // namespace quarn_test
