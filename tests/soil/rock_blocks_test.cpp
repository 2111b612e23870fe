// The report blocks of the printed rock p-y curves compared whole, line by line, with the
// table heading that follows them, in US and SI runs; the values are those of
// tests/data/soil/rock_hand_curves.py for the problems of rock_curves_test.cpp. Then the
// criteria's warnings and errors with their blocks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "rock_model.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

Lines WeakRockUS() {
    return {
        "",
        "",
        "p-y Curve Computed Using Weak Rock Criteria",
        "",
        "Soil Layer Number                                      =            2",
        "Depth of top of Layer 2 below pile head                =        5.000 ft",
        "Depth of p-y curve below pile head                     =       10.000 ft",
        "Depth of p-y curve below ground surface                =       10.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Average effective unit weight                          =       64.800 pcf",
        "Unconfined compressive strength                        =      600.000 psi",
        "Eir                                                    =       60000. psi",
        "RQD                                                    =       50.000 %",
        "k_rm                                                   =      0.00020",
        "Alpha_r                                                =        0.667",
        "Xr                                                     =       60.000 in",
        "K_ir                                                   =  2.60000E+07 lb/in",
        "Yu                                                     =      0.90000 in",
        "Yrm                                                    =      0.00480 in",
        "Y_A                                                    =  4.63867E-04 in",
        "Pu                                                     =    43200.000 lb/in",
        "p-multiplier                                           =      0.80000",
        "y-multiplier                                           =      1.25000"
    };
}

Lines VuggyLimestoneSI() {
    return {
        "",
        "",
        "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
        "",
        "Soil Layer Number                                      =            2",
        "Depth of top of Layer 2 below pile head                =        1.524 m",
        "Depth of p-y curve below pile head                     =        3.048 m",
        "Depth of p-y curve below ground surface                =        3.048 m",
        "Pile diameter                                          =      609.600 mm",
        "Uniaxial compressive strength                          =    11721.087 kPa",
        "p-multiplier                                           =      0.80000",
        "y-multiplier                                           =      1.25000"
    };
}

Lines MassiveRockComputedModulusUS() {
    return {
        "",
        "",
        "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
        "",
        "Soil Layer Number                                      =          2",
        "Depth of top of Layer 2 below pile head                =        5.000 ft",
        "Depth of p-y curve below pile head                     =       10.000 ft",
        "Depth of p-y curve below ground surface                =       10.000 ft",
        "Pile diameter                                          =       24.000 in",
        "Bending Stiffness of pile                              =   5.8630E+10 lb-in^2",
        "Uniaxial compressive strength                          =     4000.000 psi",
        "Average Effective Unit Weight                          =       64.800 pcf",
        "Poisson's Ratio                                        =       0.2500",
        "Hoek-Brown Material Index, mi                          =         10",
        "Geological Strength Index, GSI                         =       60.000",
        "H_socket                                               =       60.000 in",
        "Blast damage factor                                    =        0.000",
        "m_b                                                    =        2.397",
        "a                                                      =     0.500000",
        "s                                                      =     0.011744",
        "Intact Rock Modulus                                    =     1100000. psi",
        "Rock Mass Modulus (computed)                           =      174665. psi",
        "Sigma_1 for p_us                                       =      442.141 psi",
        "Sigma at H_socket/3 for p_us                           =        0.725 psi",
        "Sigma_1 for p_ud                                       =      485.161 psi",
        "Sigma_3 used for p_ud                                  =        4.500 psi",
        "Maximum interface shear stress, Tau_max                =      342.753 psi",
        "P_active                                               =        0.000 psi",
        "Effective cohesion for p_us                            =       62.949 psi",
        "Effective friction in radians for p_us                 =        1.006 rad",
        "Effective friction in degrees for p_us                 =       57.614 deg",
        "C1                                                     =       14950. lb/in",
        "C2                                                     =       47662. lb/in",
        "C3                                                     =      131856. lb/in",
        "C4                                                     =    67.850608 lb/in",
        "C5                                                     =       0.0000 lb/in",
        "Effective cohesion for p_ud                            =       65.782 psi",
        "Effective friction angle in radians for p_ud           =        0.984 rad",
        "Effective friction angle in degrees for p_ud           =       56.402 deg",
        "p_us                                                   =   165011.638 lb/in",
        "p_ud                                                   =    14629.121 lb/in",
        "p_u (deep conditions control)                          =    14629.121 lb/in",
        "K_i                                                    =   212583.224 psi",
        "p-multiplier                                           =      0.80000",
        "y-multiplier                                           =      1.25000",
        "",
        "Computation Option 1: Rock mass modulus value computed internally."
    };
}

Lines MassiveRockInputModulusSI() {
    return {
        "",
        "",
        "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
        "",
        "Soil Layer Number                                      =          2",
        "Depth of top of Layer 2 below pile head                =        1.524 m",
        "Depth of p-y curve below pile head                     =        3.048 m",
        "Depth of p-y curve below ground surface                =        3.048 m",
        "Pile diameter                                          =      609.600 mm",
        "Bending Stiffness of pile                              =      168257. kN-m^2",
        "Uniaxial compressive strength                          =    27579.029 kPa",
        "Average Effective Unit Weight                          =       10.179 kN/m3",
        "Poisson's Ratio                                        =       0.2500",
        "Hoek-Brown Material Index, mi                          =         10",
        "Geological Strength Index, GSI                         =       60.000",
        "H_socket                                               =        1.524 m",
        "Blast damage factor                                    =        0.000",
        "m_b                                                    =        2.397",
        "a                                                      =     0.500000",
        "s                                                      =     0.011744",
        "Intact Rock Modulus                                    =     7584233. kPa",
        "Rock Mass Modulus (from input)                         =     3447379. kPa",
        "Sigma_1 for p_us                                       =     3048.454 kPa",
        "Sigma at H_socket/3 for p_us                           =        4.999 kPa",
        "Sigma_1 for p_ud                                       =     3345.069 kPa",
        "Sigma_3 used for p_ud                                  =       31.026 kPa",
        "Maximum interface shear stress, Tau_max                =     2363.208 kPa",
        "P_active                                               =        0.000 kPa",
        "Effective cohesion for p_us                            =      434.021 kPa",
        "Effective friction in radians for p_us                 =        1.006 rad",
        "Effective friction in degrees for p_us                 =       57.614 deg",
        "C1                                                     =        2618. kN/m",
        "C2                                                     =        8347. kN/m",
        "C3                                                     =       23091. kN/m",
        "C4                                                     =    11.882462 kN/m",
        "C5                                                     =       0.0000 kN/m",
        "Effective cohesion for p_ud                            =      453.552 kPa",
        "Effective friction angle in radians for p_ud           =        0.984 rad",
        "Effective friction angle in degrees for p_ud           =       56.402 deg",
        "p_us                                                   =    28897.966 kN/m",
        "p_ud                                                   =     2561.956 kN/m",
        "p_u (deep conditions control)                          =     2561.956 kN/m",
        "K_i                                                    =  3112363.690 kPa",
        "p-multiplier                                           =      1.00000",
        "y-multiplier                                           =      1.00000",
        "",
        "Computation Option 2: Input value for rock mass modulus used in computations."
    };
}

void Fill_Massive_Rock_Default(const Unit_Factors& f) { Fill_Massive_Rock(f); }

struct Block_Case {
    const char* name;
    int code, units;
    double pm, ym;
    void (*fill)(const Unit_Factors&);
    Lines (*block)();
};

// The report of the printed curve: its block, then the table heading of the run's units.
TEST(RockCurveBlocks, ReportBlocksAreWrittenLineByLine) {
    const Block_Case cases[] = {
        {"weak rock, US", k_WeakRockCode, k_USCS, 0.8, 1.25, Fill_Weak_Rock, WeakRockUS},
        {"vuggy limestone, SI", k_VuggyLimestoneCode, k_SI, 0.8, 1.25, Fill_Vuggy_Limestone, VuggyLimestoneSI},
        {"massive rock, computed modulus, US", k_MassiveRockCode, k_USCS, 0.8, 1.25, Fill_Massive_Rock_Default,
         MassiveRockComputedModulusUS},
        {"massive rock, input modulus, SI", k_MassiveRockCode, k_SI, 1.0, 1.0, Fill_Massive_Rock_Option_2,
         MassiveRockInputModulusSI},
    };
    for (const Block_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines report;
        {
            Channel_Capture capture;
            Set_Up_Rock_Model(c.code, c.units, c.pm, c.ym);
            c.fill(Factors(c.units));
            Print_Rock_Curve();
            report = capture.Report();
        }
        Lines expected = c.block();
        expected.insert(expected.end(), {"", c.units == k_USCS ? "   y, inches         p, lbs/in   "
                                                               : "   y, meters          p, kN/m    ",
                                         "---------------   ---------------"});
        ASSERT_GE(report.size(), expected.size() + 17);
        EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
        // Weak rock closes its table with an empty line.
        EXPECT_EQ(report.size(), expected.size() + 17 + (c.code == k_WeakRockCode ? 1 : 0));
        if (c.code == k_WeakRockCode) {
            EXPECT_EQ(report.back(), "");
        }
    }
}

}  // namespace
}  // namespace quarn_test
