// Section values, loads and control values of the optional analyses outside the range any
// section, design or analysis can have: each stops the reading with input error 26, whose
// block names the value, its line and the range, in place of a run that prints infinite,
// not-a-number or asterisk-filled results or fails later. Each range spans the same values
// in both unit systems, and every value at an end of its range runs: sections print within
// their columns; loads, soil and control values give the same answers in both unit systems.
// Values read before the Units line are judged in the unit system it sets, and the blocks
// that hold them run there as after it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/text_format.h"
#include "input/value_ranges.h"
#include "input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

std::string Test_Data_File(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/" + name); }

// The inch and the foot in metres and the pound-force in kilonewtons, as defined.
constexpr double k_In = 0.0254, k_Ft = 0.3048, k_Lb = 4.4482216152605e-3;

// The size of each unit of the ranges in metres, kilonewtons and radians. The blow counts
// of the standard penetration test are one count in both systems (per foot; per 0.3 m).
double Unit_Size(const std::string& unit) {
    const struct {
        const char* unit;
        double size;
    } sizes[] = {{"", 1.0},
                 {" degrees", 1.0},
                 {" rad", 1.0},
                 {" blows/ft", 1.0},
                 {" blows/0.3 m", 1.0},
                 {" ft", k_Ft},
                 {" in", k_In},
                 {" m", 1.0},
                 {" mm", 1e-3},
                 {" in^2", k_In * k_In},
                 {" mm^2", 1e-6},
                 {" in^4", k_In * k_In * k_In * k_In},
                 {" mm^4", 1e-12},
                 {" lb", k_Lb},
                 {" kN", 1.0},
                 {" psi", k_Lb / (k_In * k_In)},
                 {" psf", k_Lb / (k_Ft * k_Ft)},
                 {" kPa", 1.0},
                 {" pci", k_Lb / (k_In * k_In * k_In)},
                 {" pcf", k_Lb / (k_Ft * k_Ft * k_Ft)},
                 {" kN/m3", 1.0},
                 {" lb/in", k_Lb / k_In},
                 {" kN/m", 1.0},
                 {" in-lb", k_Lb * k_In},
                 {" in-lb/rad", k_Lb * k_In},
                 {" kN-m", 1.0},
                 {" kN-m/rad", 1.0},
                 {" lb-in^2", k_Lb * k_In * k_In},
                 {" kN-m^2", 1.0},
                 {" rad/in", 1.0 / k_In},
                 {" rad/m", 1.0}};
    for (const auto& s : sizes)
        if (unit == s.unit) return s.size;
    ADD_FAILURE() << "no size for the unit \"" << unit << "\"";
    return 0.0;
}

// One unit of the last digit that the error block prints of x: seven significant digits,
// and at most six decimals from 1E-4 up to 1E9, where it prints x without an exponent.
double Last_Printed_Digit(double x) {
    if (x == 0.0) return 0.0;
    const double a = std::fabs(x);
    const int last = static_cast<int>(std::floor(std::log10(a))) - 6;
    return std::pow(10.0, a >= 1e-4 && a < 1e9 ? std::max(last, -6) : last);
}

// Every range spans the same values in both unit systems: each US end, converted to SI
// units, equals the SI end within one unit of the last digit the error block prints of
// either, where the end converted from the other system is rounded outwards (within 1e-6 of
// the end, or one unit of the sixth decimal of an end below 1, which prints fewer digits).
// Each end reads back from its printed text: the error block names the end the check applies.
TEST(ValueRanges, EachRangeSpansTheSameValuesInBothUnitSystems) {
    using namespace quarn;
    const struct {
        const char* name;
        const Value_Range& range;
    } ranges[] = {
        {"depth", k_DepthRange}, {"unit weight", k_UnitWeightRange}, {"shear strength", k_ShearStrengthRange},
        {"friction angle", k_FrictionAngleRange}, {"epsilon-50", k_E50Range}, {"J", k_JRange},
        {"subgrade modulus", k_SubgradeModulusRange}, {"elastic subgrade", k_ElasticSubgradeRange},
        {"blow count", k_BlowCountRange}, {"field test modulus", k_FieldTestRange}, {"cone tip", k_ConeTipRange},
        {"rock strength", k_RockStrengthRange}, {"massive rock strength", k_MassiveRockStrengthRange},
        {"rock modulus", k_RockModulusRange}, {"GSI", k_GSIRange}, {"rock type", k_RockTypeRange},
        {"user curve y", k_UserDeflectionRange}, {"user curve p", k_UserResistanceRange},
        {"p-multiplier", k_PMultiplierRange}, {"y-multiplier", k_YMultiplierRange},
        {"soil movement", k_SoilMovementRange}, {"section length", k_SectionLengthRange},
        {"dimension", k_DimensionRange}, {"section dimension", k_SectionDimensionRange}, {"area", k_AreaRange},
        {"bar area", k_BarAreaRange}, {"inertia", k_InertiaRange}, {"yield stress", k_YieldStressRange},
        {"modulus", k_ModulusRange}, {"concrete strength", k_ConcreteStrengthRange},
        {"aggregate size", k_AggregateSizeRange}, {"shear capacity", k_ShearCapacityRange}, {"force", k_ForceRange},
        {"compression", k_CompressionRange}, {"prestressing force", k_PrestressForceRange},
        {"moment", k_MomentRange}, {"plastic moment", k_PlasticMomentRange},
        {"bending stiffness", k_BendingStiffnessRange}, {"curvature", k_CurvatureRange},
        {"loss fraction", k_LossFractionRange}, {"stiffness deflection", k_StiffnessDeflectionRange},
        {"stiffness rotation", k_StiffnessRotationRange}, {"pushover deflection", k_PushoverDeflectionRange},
        {"tip displacement", k_TipDisplacementRange}, {"head slope", k_HeadSlopeRange},
        {"buckling restraint", k_RotationalRestraintRange}, {"head shear", k_HeadShearRange},
        {"head moment", k_HeadMomentRange}, {"head deflection", k_HeadDeflectionRange},
        {"head restraint", k_HeadRestraintRange}, {"axial thrust", k_AxialThrustRange},
        {"load factor", k_LoadFactorRange}, {"resistance factor", k_ResistanceFactorRange},
        {"distributed load", k_DistributedLoadRange}, {"tip shear", k_TipShearRange},
        {"inclination", k_InclinationRange}};
    for (const auto& [name, r] : ranges) {
        SCOPED_TRACE(name);
        const double us_size = Unit_Size(r.unit_us), si_size = Unit_Size(r.unit_si);
        for (const auto& [us, si] : {std::pair{r.lo_us, r.lo_si}, std::pair{r.hi_us, r.hi_si}}) {
            const double allowed = std::max(Last_Printed_Digit(us) * us_size, Last_Printed_Digit(si) * si_size);
            EXPECT_LE(std::fabs(us * us_size - si * si_size), allowed)
                << Fmt_G0(us) << r.unit_us << " and " << Fmt_G0(si) << r.unit_si;
            for (const double end : {us, si}) EXPECT_EQ(std::stod(Fmt_G0(end)), end) << Fmt_G0(end);
        }
    }
}

struct Range_Case {
    std::string input;  // a valid input with one value changed
    int line;           // the line of that value
    const char* what;
    const char* value;  // as the block writes it
    const char* range;
    bool or_zero = false;  // 0 is accepted too
};

TEST(ValueRanges, ValueOutsideItsRangeStopsTheReading) {
    const std::string shaft_si = Example_File("shaft_rebar_si.dat");
    const std::string every_block = Example_File("every_block_us.dat");
    const std::string barrette_si = Example_File("lrfd_barrette_si.dat");
    const std::string prestressed = Example_File("prestressed_ei_only_us.dat");
    const std::string elastic = Example_File("shaft_elastic_us.dat");
    const std::string optional = Test_Data_File("optional/elastic_pile_us.dat");
    const std::string plastic = Test_Data_File("optional/plastic_sections_us.dat");
    const Range_Case cases[] = {
        // The ratio of bar spacing to aggregate size would be infinite.
        {Replaced(shaft_si, "28000.0\n19.0\n", "28000.0\n1e-320\n"), 42, "largest aggregate size of section 1",
         "9.999889E-321 mm", "0.25 mm to 254 mm", true},
        {Replaced(every_block, "4000.0\n0.75\n", "4000.0\n-1e-320\n"), 46,
         "largest aggregate size of section 1", "-9.999889E-321 in", "0.009842 in to 10 in", true},
        // Infinite stiffnesses, and an infinite head moment.
        {Replaced(every_block, "FOUNDATION STIFFNESS\n0\n10\n0\n",
                  "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n1e-320\n"),
         137, "largest pile-head rotation of the stiffness analysis", "9.999889E-321 rad", "1E-06 rad to 1 rad", true},
        {Replaced(optional, "0.3\n0.002\n", "1e300\n0.002\n"), 61,
         "largest pile-head deflection of the stiffness analysis", "1E+300 in", "9.842519E-07 in to 1000 in", true},
        // Pushover moments and shears would be infinite.
        {Replaced(optional, "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.3\n",
                  "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n1e300\n"),
         67, "largest pile-head deflection of the pushover analysis", "1E+300 in", "-999 in to 999 in"},
        {Replaced(optional, "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.3\n",
                  "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n-1000.0\n"),
         67, "largest pile-head deflection of the pushover analysis", "-1000 in", "-999 in to 999 in"},
        // The solver meets a pivot too small to carry on.
        {Replaced(optional, "6000000.0\n", "1e300\n"), 77, "largest compression thrust of the buckling analysis",
         "1E+300 lb", "0 lb to 1.124045E+10 lb"},
        // The concrete law takes the root of a negative number below 56.25 psi.
        {Replaced(prestressed, "6000.0\n0.75\nUse default", "10.0\n0.75\nUse default"), 25,
         "concrete compressive strength of section 1", "10 psi", "100 psi to 40610.57 psi"},
        // Axial capacities too wide for their fields.
        {Replaced(prestressed, "6000.0\n0.75\nUse default", "50000.0\n0.75\nUse default"), 25,
         "concrete compressive strength of section 1", "50000 psi", "100 psi to 40610.57 psi"},
        {Replaced(shaft_si, "1200.0\n", "31000.0\n"), 40, "diameter of section 1", "31000 mm", "25 mm to 30480 mm"},
        // Stresses after losses too wide for their fields.
        {Replaced(prestressed, "371800.0\n0.2\n", "1e8\n0.2\n"), 33, "prestressing force of section 1",
         "100000000 lb", "0 lb to 40465610 lb"},
        // A force above what its strands carry at their ultimate strength: 12 strands of
        // 0.153 in^2 at 270 ksi hold 495720 lb.
        {Replaced(prestressed, "371800.0\n0.2\n", "500000.0\n0.2\n"), 33,
         "prestressing force of section 1 (its strands' area x fpu at most)", "500000 lb", "0 lb to 495720 lb"},
        // The node moment capacities of the run-message file too wide for their field.
        {Replaced(plastic, "1.0e5\n1.0e5\n", "1.0e13\n1.0e5\n"), 58, "plastic moment at the top of section 2",
         "1E+13 in-lb", "0.885074 in-lb to 1E+12 in-lb"},
        // The loess curve parameters too wide for their fields.
        {Replaced(Example_File("field_soils_si.dat"), "14 5.5 8.5\n9.0 3000.0\n", "14 5.5 8.5\n9.0 200000.0\n"), 65,
         "cone tip resistance at the top of soil layer 3", "200000 kPa", "0 kPa to 140000 kPa"},
        // An infinite gross area; an infinite bar force that leaves the solver a pivot too small.
        {Replaced(shaft_si, "1200.0\n", "1e300\n"), 40, "diameter of section 1", "1E+300 mm", "25 mm to 30480 mm"},
        {Replaced(barrette_si, "1 25 25.0 491.0 -212.5 362.5", "1 25 25.0 1e300 -212.5 362.5"), 50,
         "area of bar 1 of section 1", "1E+300 mm^2", "0.05 mm^2 to 10000 mm^2"},
        // Asterisks for the bar area, the axial capacities and the largest steel stress.
        {Replaced(every_block, "1.27\n1.27\n4.0", "1.27\n100000.0\n4.0"), 56, "bar area of section 1",
         "100000 in^2", "7.750015E-05 in^2 to 15.50004 in^2"},
        {Replaced(every_block, "Rebar in circle\n60000.0", "Rebar in circle\n1000000.0"), 51,
         "yield stress of the bars of section 1", "1000000 psi", "1000 psi to 406105.7 psi"},
        // The bending stiffness of the point, moment over curvature, would be infinite.
        {Replaced(barrette_si, "100.0\n0.0005\n", "100.0\n1e-320\n"), 69,
         "curvature of point 1 of curve 1 of section 2", "9.999889E-321 rad/m", "1E-09 rad/m to 40 rad/m", true},
        // The axial stress at the nodes would be infinite.
        {Replaced(elastic, "1017.88\n1017.88\n", "1e-320\n1017.88\n"), 43, "area at the top of section 1",
         "9.999889E-321 in^2", "7.750015E-05 in^2 to 2000000 in^2", true},
        // Values just beyond an end, written with the digits that tell them from it.
        {Replaced(elastic, "3600000.0\n", "1.0152651E9\n"), 40, "elastic modulus of section 1", "1.0152651E+09 psi",
         "10000 psi to 1.015265E+09 psi"},
        {Replaced(elastic, "3600000.0\n", "9999.9999999\n"), 40, "elastic modulus of section 1", "9999.9999999 psi",
         "10000 psi to 1.015265E+09 psi"},
        {Replaced(every_block, "3 2.0 40000.0", "3 2.0 112404500.00001"), 108, "shear force of tip shear point 3",
         "112404500.00001 lb", "0 lb to 112404500 lb"},
        // Sections so slender that the head rotation would not fit its field.
        {Replaced(elastic, "82448.0\n82448.0\n", "0.001\n82448.0\n"), 45, "moment of inertia at the top of section 1",
         "0.001 in^4", "0.00961 in^4 to 1E+13 in^4"},
        {Replaced(shaft_si, "1200.0\n", "20.0\n"), 40, "diameter of section 1", "20 mm", "25 mm to 30480 mm"},
        // A pile too short for the solver.
        {Replaced(elastic, "40.0\n2\n", "0.001\n2\n"), 38, "length of section 1", "0.001 ft", "0.009842 ft to 10000 ft"},
        // The moment-curvature points of the section would be infinite.
        {Replaced(plastic, "1.0e5\n1.0e5\n", "1e-320\n1.0e5\n"), 58, "plastic moment at the top of section 2",
         "9.999889E-321 in-lb", "0.885074 in-lb to 1E+12 in-lb"},
        // A capacity running from a positive top value to a negative bottom one passes through
        // zero at a node: in an LRFD run an infinite fraction of the capacity; also when an
        // OPTIONS block after the section makes the run LRFD (judged after the last line).
        {Replaced(Replaced(plastic, "UseLRFD NO", "UseLRFD YES"), "1.0e9\n1.0e9\n", "1.0e9\n-1.0e9\n"), 40,
         "shear capacity at the bottom of section 1", "-1E+09 lb", "1 lb to 1.124045E+12 lb"},
        {Replaced(Replaced(plastic, "SOIL LAYERS\n", "OPTIONS\nUseLRFD YES\nEND OPTIONS\nSOIL LAYERS\n"),
                  "1.0e9\n1.0e9\n", "1.0e9\n0.0\n"),
         40, "shear capacity at the bottom of section 1", "0 lb", "1 lb to 1.124045E+12 lb"},
        // A prestress that pulls the section apart.
        {Replaced(prestressed, "371800.0\n0.2\n", "371800.0\n1.5\n"), 34, "prestress loss fraction of section 1", "1.5",
         "0 to 1"},
        // Head loads beyond any real design, whose deflections would reach 1E+38 in.
        {Replaced(elastic, "1 1 20000.0 0.0", "1 1 1e19 0.0"), 60, "pile-head shear of load case 1", "1E+19 lb",
         "-1.124045E+09 lb to 1.124045E+09 lb"},
        {Replaced(elastic, "2 1 40000.0 0.0", "2 1 40000.0 -1e11"), 61, "pile-head moment of load case 2",
         "-1E+11 in-lb", "-4.425373E+10 in-lb to 4.425373E+10 in-lb"},
        {Replaced(every_block, "2 2 50000.0 0.0", "2 2 50000.0 2.0"), 119, "pile-head slope of load case 2", "2 rad",
         "-1 rad to 1 rad"},
        {Replaced(elastic, "1 1 20000.0 0.0", "1 4 1000.0 0.0"), 60, "pile-head deflection of load case 1", "1000 in",
         "-500 in to 500 in"},
        {Replaced(elastic, "1 1 20000.0 0.0", "1 3 20000.0 1e34"), 60, "rotational restraint of load case 1",
         "1E+34 in-lb/rad", "0 in-lb/rad to 8.850746E+33 in-lb/rad"},
        {Replaced(every_block, "1 1 50000.0 0.0 200000.0", "1 1 50000.0 0.0 -1e152"), 118,
         "axial thrust of load case 1", "-1E+152 lb", "-50000000 lb to 500000000 lb"},
        {Replaced(shaft_si, "3 2 500.0 0.0 2000.0", "3 2 500.0 0.0 3e6"), 70, "axial thrust of load case 3",
         "3000000 kN", "-222411.1 kN to 2224111 kN"},
        {Replaced(prestressed, "1 200000.0", "1 1e9"), 61, "axial thrust load 1", "1E+09 lb",
         "-50000000 lb to 500000000 lb"},
        {Replaced(every_block, "1 0.0 20.0", "1 0.0 1e6"), 121, "distributed load of distributed-load point 1",
         "1000000 lb/in", "-114203 lb/in to 114203 lb/in"},
        {Replaced(every_block, "2 0.5 20000.0", "2 2000.0 20000.0"), 107, "displacement of tip shear point 2",
         "2000 in", "-1000 in to 1000 in"},
        {Replaced(every_block, "3 2.0 40000.0", "3 2.0 2e8"), 108, "shear force of tip shear point 3", "200000000 lb",
         "0 lb to 112404500 lb"},
        // The clay criteria divide by the cosine of the effective slope and 45 degrees.
        {Replaced(every_block, "PILE BATTER AND SLOPE\n5.0", "PILE BATTER AND SLOPE\n-60.0"), 110,
         "ground slope angle", "-60 degrees", "-45 degrees to 45 degrees"},
        {Replaced(every_block, "5.0\n2.0\nGROUPEFF", "5.0\n90.0\nGROUPEFF"), 111, "pile batter angle", "90 degrees",
         "-45 degrees to 45 degrees"},
        // A factored capacity of almost nothing: an infinite fraction of it in the performance table.
        {Replaced(barrette_si, "0.0 0.9 0.9\nStrength I", "0.0 1e-320 0.9\nStrength I"), 102,
         "resistance factor for moment of LRFD load combination 1", "9.999889E-321", "0.01 to 1"},
        // Factored loads too large for the factor table and the results; load groups take the
        // ranges of the head loads of a load case.
        {Replaced(barrette_si, "1 1.25 1.75", "1 1.25 1e200"), 102,
         "load factor of load type 2 of LRFD load combination 1", "1E+200", "0 to 5"},
        {Replaced(barrette_si, "2 2 100.0 50.0 800.0", "2 2 1e7 50.0 800.0"), 96, "lateral force of LRFD load group 2",
         "10000000 kN", "-5000000 kN to 5000000 kN"},
        {Replaced(barrette_si, "2 2 100.0 50.0 800.0", "2 2 100.0 -1e7 800.0"), 96, "moment of LRFD load group 2",
         "-10000000 kN-m", "-5000000 kN-m to 5000000 kN-m"},
        {Replaced(barrette_si, "2 2 100.0 50.0 800.0", "2 2 100.0 50.0 -3e5"), 96, "axial force of LRFD load group 2",
         "-300000 kN", "-222411.1 kN to 2224111 kN"},
        {Replaced(barrette_si, "2 5.0 0.0", "2 5.0 1e5"), 99, "distributed load of point 2 of LRFD load group 3",
         "100000 kN/m", "-20000 kN/m to 20000 kN/m"},
    };
    for (const Range_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vod_Run run = Run_Vod(c.input);
        EXPECT_EQ(run.status, 126);
        const Lines block = Input_Error_Block(26, Range_Error_Text(c.what, c.line, c.value, c.range, c.or_zero));
        EXPECT_EQ(Aligned_Block(run.report, block), block);
        EXPECT_EQ(Aligned_Block(run.messages, block), block);
    }
}

// A ground slope and a pile batter whose difference, the effective slope t, reaches 45
// degrees either way, where the clay criteria's sloping-ground factor cos t / (sqrt 2
// cos(t + 45 degrees)) is infinite (beyond: negative), stop the reading with input error 26
// naming both angles. Just inside, at 44 degrees, the soft clay runs and prints that factor
// for the deflection against the slope: cos 44 / (sqrt 2 cos 89) = 29.145 by hand.
TEST(ValueRanges, EffectiveSlopeOf45DegreesStopsTheReading) {
    const std::string clay = Test_Data_File("soil/shaft_soft_clay_us.dat");
    const std::string block = "PILE BATTER AND SLOPE\n0.0\n0.0\n";
    struct Angles {
        const char* slope;      // as the file gives it and the block writes it
        const char* batter;
        const char* effective;  // as the block writes it; nullptr: the run goes on
        const char* side;       // the side whose factor is 29.145
    };
    const Angles cases[] = {
        {"44", "0", nullptr, "Negative-y"}, {"29", "-15", nullptr, "Negative-y"}, {"0", "44", nullptr, "Positive-y"},
        {"45", "0", "45", nullptr},         {"30", "-15", "45", nullptr},         {"0", "-45", "45", nullptr},
        {"-30", "15", "-45", nullptr},      {"22.5", "-22.5", "45", nullptr},
    };
    for (const Angles& a : cases) {
        SCOPED_TRACE(std::string(a.slope) + " and " + a.batter);
        const Vod_Run run =
            Run_Vod(Replaced(clay, block, "PILE BATTER AND SLOPE\n" + std::string(a.slope) + "\n" + a.batter + "\n"));
        if (!a.effective) {
            EXPECT_EQ(run.status, 0);
            const std::string factor = std::string(a.side) + " Sloping Ground Factor                       =       29.145";
            EXPECT_NE(std::find(run.report.begin(), run.report.end(), factor), run.report.end());
            continue;
        }
        EXPECT_EQ(run.status, 126);
        const Lines expected = Input_Error_Block(
            26, {"Problem:  The ground slope angle on line 53 is " + std::string(a.slope) + " degrees and the pile batter angle",
                 "          on line 54 is " + std::string(a.batter) + " degrees: their difference, the effective slope, is " +
                     a.effective + " degrees,",
                 "          outside the range -45 degrees to 45 degrees (ends excluded), where the",
                 "          sloping-ground factor of the clay criteria would be infinite or negative.",
                 "Solution: Give a ground slope and a pile batter that differ by less than 45 degrees."});
        EXPECT_EQ(Aligned_Block(run.report, expected), expected);
        EXPECT_EQ(Aligned_Block(run.messages, expected), expected);
    }
}

// Values outside a range that have a meaning of their own are left to it: a bottom shear
// capacity of a section that has none at its top, or of any section in a run that is not
// LRFD (which judges no shear: the results are those of the uniform capacity), an
// aggregate size of 0 and a resistance factor below 0 (the default).
TEST(ValueRanges, ValuesWithAMeaningOfTheirOwnAreLeftToIt) {
    const std::string plastic = Test_Data_File("optional/plastic_sections_us.dat");
    const Vod_Run no_capacity = Run_Vod(Replaced(plastic, "1.0e9\n1.0e9\n", "0.0\n-1.0e9\n"));
    EXPECT_EQ(no_capacity.status, 0);
    const Lines uniform = Head_Deflection_And_Moment(Run_Vod(plastic).report);
    ASSERT_EQ(uniform.size(), 2u);
    const Vod_Run no_bottom = Run_Vod(Replaced(plastic, "1.0e9\n1.0e9\n", "1.0e9\n0.0\n"));
    EXPECT_EQ(no_bottom.status, 0);
    EXPECT_EQ(Head_Deflection_And_Moment(no_bottom.report), uniform);
    const Vod_Run no_aggregate =
        Run_Vod(Replaced(Example_File("shaft_rebar_si.dat"), "28000.0\n19.0\n", "28000.0\n0.0\n"));
    EXPECT_EQ(no_aggregate.status, 0);
    const Lines aggregate = {"Maximum Concrete Aggregate Size                        =       0.0000 m",
                             "Offset of Center of Rebar Cage from Center of Pile     =       0.0000 m"};
    EXPECT_EQ(Lines_From(no_aggregate.report, aggregate[0], 2), aggregate);  // and no ratio line
    const Vod_Run default_factor = Run_Vod(
        Replaced(Example_File("lrfd_barrette_si.dat"), "0.0 0.9 0.9\nStrength I", "0.0 -1.0 0.9\nStrength I"));
    EXPECT_EQ(default_factor.status, 0);
    const Lines factors = {"Structural Resistance Factor for Flexure = 0.750",
                           "Structural Resistance Factor for Shear   = 0.900"};
    EXPECT_EQ(Lines_From(default_factor.report, factors[0], 2), factors);
}

// Sections at the ends of their ranges, in US and SI twin files (each value at the round end
// of its range in one system and converted exactly in the other): the largest bar area and
// yield stress in each combination of the LRFD files under the largest load factor; shafts,
// pipes, elastic and plastic sections at the tops and bottoms of their lengths, dimensions,
// areas, strengths, moduli, capacities and plastic moments; moment curves at the ends of
// their thrusts, moments, bending stiffnesses and curvatures. The runs end normally or with
// warnings (thrusts beyond the capacities of the slender sections), print every value within
// its field, and show by hand, alike in both systems:
// - the tensile capacity of 300 bars, 300 x 0.01 m^2 x 2.8E6 kPa = 8.4E6 kN = 1888395.122
//   kips; the factored thrusts 5 x 1E8 lb = 5E5 kips and 5 x -1E7 lb = -5E4 kips (5 x 1E5 kN
//   and 5 x -1E4 kN);
// - the shaft of 1200 in (30480 mm) in 280000 kPa (40.610567 ksi) concrete with 48 bars of
//   0.79 in^2 (509.6764 mm^2) at 60 ksi (413685.44 kPa): 0.85 f'c (pi/4 D^2 - As) + fy As =
//   39041014.659 kips = 173663085.29 kN, in tension -fy As = -2275.200 kips = -10120.594 kN;
//   the thrusts 5E8 lb = 2224110.81 kN and -5E7 lb = -222411.08 kN;
// - the pipe of 1200 in with a wall of 10 in at 2.8E6 kPa (406.10567 ksi): fy pi/4 (1200^2 -
//   1180^2) in^2 = 15182241.052 kips = 67533972.814 kN;
// - the curvature M / EI of -1E15 in-lb (-1.1298483E11 kN-m) over 0.34845456 lb-in^2
//   (1E-6 kN-m^2), -2.8698147E15 rad/in = -1.1298483E17 rad/m, and the stiffness M / phi of
//   1E15 in-lb over 1.016 rad/in, 9.8425197E14 lb-in^2, and of 1.1298483E11 kN-m over 40 rad/m,
//   2824620726 kN-m^2 (the same).
TEST(ValueRanges, ValuesAtTheEndsOfTheirRangesPrintWithinTheirFields) {
    struct Ends_Case {
        const char* file;
        Lines shown;  // lines of the report, each found whole
    };
    const Ends_Case cases[] = {
        {"lrfd_ends_us.dat",
         {"Nominal Axial Tensile Capacity                         = -1888395.122 kips    ",
          "Axial Thrust Force = -50000.000 kips    ", "Axial Thrust Force = 500000.000 kips    "}},
        {"lrfd_ends_si.dat",
         {"Nominal Axial Tensile Capacity                         = -8400000.000 kN      ",
          "Axial Thrust Force = -50000.000 kN      ", "Axial Thrust Force = 500000.000 kN      "}},
        {"section_ends_us.dat",
         {"Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    = 39041014.659 kips    ",
          "Nominal Axial Tensile Capacity                         =    -2275.200 kips    ",
          "Axial Thrust Force = 500000.000 kips    ", "Axial Thrust Force = -50000.000 kips    ",
          "Nom. Axial Structural Capacity = Fy As                 = 15182241.052 kips    "}},
        {"section_ends_si.dat",
         {"Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    = 173663085.29 kN      ",
          "Nominal Axial Tensile Capacity                         =   -10120.594 kN      ",
          "Axial Thrust Force = 2224110.81 kN      ", "Axial Thrust Force = -222411.08 kN      ",
          "Nom. Axial Structural Capacity = Fy As                 = 67533972.814 kN      "}},
        {"moment_curve_ends_us.dat",
         {"      1         -1000000000000000.         0.34845455871367       -2869814657301465.",
          "      2          1000000000000000.         984251968503937.         1.01600000000000"}},
        {"moment_curve_ends_si.dat",
         {"      1             -112984829028.         0.00000100000000      -1.129848290276E+17",
          "      2              112984829028.              2824620726.        40.00000000000000"}},
    };
    for (const Ends_Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Vod_Run run = Run_Vod(Input_Test_File(std::string("ranges/") + c.file));
        EXPECT_LE(run.status, 0);
        for (const Lines* output : {&run.report, &run.plot})
            for (const std::string& line : *output) EXPECT_FALSE(Shows_Unprintable_Number(line)) << line;
        for (const std::string& line : c.shown)
            EXPECT_NE(std::find(run.report.begin(), run.report.end(), line), run.report.end()) << line;
    }
}

// The head deflection and the largest bending moment of a load case or LRFD combination.
struct Head_Response {
    double deflection, moment;
};

// The head response of each load case or combination of a run, from the node records of its
// plot file (Line 10: depth, deflection, moment, ...), in SI units (m, kN-m); us: the plot
// file is in inches and inch-pounds.
std::vector<Head_Response> Head_Responses(const Lines& plot, bool us) {
    const double to_m = us ? k_In : 1.0, to_kn_m = us ? k_Lb * k_In : 1.0;
    std::vector<Head_Response> cases;
    for (const std::string& line : plot) {
        if (line.find("Line 10(") == std::string::npos) continue;
        std::istringstream in(line);
        double depth, deflection, moment;
        in >> depth >> deflection >> moment;
        if (line.find("Line 10(  1)") != std::string::npos) cases.push_back({deflection * to_m, 0.0});
        cases.back().moment = std::max(cases.back().moment, std::fabs(moment) * to_kn_m);
    }
    return cases;
}

// a and b agree within rel of the larger.
void Expect_Close(double a, double b, double rel, const std::string& what) {
    EXPECT_LE(std::fabs(a - b), rel * std::max(std::fabs(a), std::fabs(b))) << what << ": " << a << " and " << b;
}

// Loads and soil values at the ends of their ranges, in US and SI twin files (each value at
// the round end of its range in one system and converted exactly in the other). The loads
// push one rigid elastic pile in elastic subgrade, which keeps them linear and convergent
// (each load case or combination one end; distributed loads whose profile reaches the ends
// of the depth range; the head deflections at a tenth of their end, 50 in and 1.27 m, since
// a 20 ft pile pushed 500 in turns beyond 1 radian, which no run ends normally with). The
// soil values lie in layers of every criterion along a shaft, under a ground surface and
// over p-y modifier rows and soil movements at the ends of the depth range; their run ends
// with the warnings of rock and clay strengths beyond the usual. Each run ends as expected,
// every case gives the same head deflection and largest moment in both unit systems,
// within 1e-6 (the plot file holds eight digits), and every number keeps its columns (fewer
// decimals or the exponent form, never asterisks). The largest rotational restraint of each
// system (case 5 of the loads) gives the answer of a fixed head (case 6) within 0.1 %.
TEST(ValueRanges, ValuesAtTheEndsOfTheirRangesRunAlikeInBothUnitSystems) {
    constexpr double k_SameAnswer = 1e-6, k_FixedHead = 1e-3;
    constexpr std::size_t k_TopRestraintCase = 5, k_FixedHeadCase = 6;
    constexpr int k_UnusualValues = -300;  // warnings of two or more kinds
    const struct {
        const char* twin;
        int status;
    } twins[] = {{"load_ends", 0}, {"lrfd_group_ends", 0}, {"soil_ends", k_UnusualValues}};
    for (const auto& [twin, status] : twins) {
        SCOPED_TRACE(twin);
        const Vod_Run us = Run_Vod(Input_Test_File(std::string("ranges/") + twin + "_us.dat"));
        const Vod_Run si = Run_Vod(Input_Test_File(std::string("ranges/") + twin + "_si.dat"));
        EXPECT_EQ(us.status, status);
        EXPECT_EQ(si.status, status);
        for (const Vod_Run* run : {&us, &si})
            for (const Lines* output : {&run->report, &run->plot})
                for (const std::string& line : *output) EXPECT_FALSE(Shows_Unprintable_Number(line)) << line;
        const std::vector<Head_Response> us_cases = Head_Responses(us.plot, true), si_cases = Head_Responses(si.plot, false);
        ASSERT_EQ(us_cases.size(), si_cases.size());
        EXPECT_FALSE(us_cases.empty());
        for (std::size_t c = 0; c < us_cases.size(); ++c) {
            const std::string what = "case " + std::to_string(c + 1);
            Expect_Close(us_cases[c].deflection, si_cases[c].deflection, k_SameAnswer, what + " deflection");
            Expect_Close(us_cases[c].moment, si_cases[c].moment, k_SameAnswer, what + " moment");
        }
        if (std::string(twin) != "load_ends") continue;
        ASSERT_GE(us_cases.size(), k_FixedHeadCase);
        for (const std::vector<Head_Response>* cases : {&us_cases, &si_cases}) {
            const Head_Response& restrained = (*cases)[k_TopRestraintCase - 1];
            const Head_Response& fixed = (*cases)[k_FixedHeadCase - 1];
            Expect_Close(restrained.deflection, fixed.deflection, k_FixedHead, "restrained head deflection");
            Expect_Close(restrained.moment, fixed.moment, k_FixedHead, "restrained head moment");
        }
    }
}

// The numbers of each plot record labelled tag ("Line 15:"), one row per record.
std::vector<std::vector<double>> Plot_Records(const Lines& plot, const std::string& tag) {
    std::vector<std::vector<double>> records;
    for (const std::string& line : plot) {
        const std::size_t label = line.find(tag);
        if (label == std::string::npos) continue;
        std::istringstream in(line.substr(0, label));
        records.emplace_back();
        for (double x; in >> x;) records.back().push_back(x);
    }
    return records;
}

// The control values of the stiffness, pushover and buckling analyses at the ends of their
// ranges, in US and SI twin files of the rigid pile of the load ends (each value at the round
// end of its range in one system and converted exactly in the other): the largest head
// deflection of the stiffness analysis at either end of its range, pushover deflections at
// both ends under the largest thrust in compression or in tension, and buckling data at the
// ends of their ranges under either head condition (shear and moment; shear and
// rotational restraint). Every value is read: the report echoes the buckling data, the
// analyses run, print every number within its columns and give the same answers in both
// systems (the stiffness records Line 15, the pushover records Line 17 and the buckling
// trials Line 18 of the plot file, within 1e-6 after conversion). Under the largest head
// shear and moment the buckling analysis finds no trial thrust it can solve (runtime
// error 47, in both systems); under the largest head shear and restraint it solves each.
TEST(ValueRanges, ControlValuesAtTheEndsOfTheirRangesAreRead) {
    constexpr int k_NoBucklingTrial = 247;
    constexpr double k_SameAnswer = 1e-6;
    // SI per US unit of each number of the records: V, M, K22, K23, K32, K33, top y, top
    // rotation; step, head code, top y, top shear, largest moment, shear, depths of both.
    const std::vector<double> stiffness = {k_Lb, k_Lb * k_In, k_Lb / k_In, k_Lb, k_Lb, k_Lb * k_In, k_In, 1.0};
    const std::vector<double> pushover = {1.0, 1.0, k_In, k_Lb, k_Lb * k_In, k_Lb, k_Ft, k_Ft};
    // Of the buckling trials: thrust, top y, largest moment, largest shear.
    const std::vector<double> buckling = {k_Lb, k_In, k_Lb * k_In, k_Lb};
    const std::string us_file = Input_Test_File("ranges/control_ends_us.dat");
    const std::string si_file = Input_Test_File("ranges/control_ends_si.dat");
    const std::string us_force = "11240447154.985523", si_force = "50000000.0";
    const std::string us_buckling = "PILE BUCKLING ANALYSIS DATA\n0\n6\n" + us_force + "\n1e15\n0.0\n0.0\n";
    const std::string si_buckling =
        "PILE BUCKLING ANALYSIS DATA\n0\n6\n" + si_force + "\n112984829027.6167\n0.0\n0.0\n";
    const struct {
        const char* name;
        std::string us, si;
        Lines us_echo, si_echo;  // lines of the buckling data echo
        int status;
    } twins[] = {
        {"largest values", us_file, si_file,
         {"Pile-head fixity condition for pile buckling analysis  = shear and moment",
          "Pile-head shear force for buckling analysis            =   1.1240E+10 lbs",
          "Pile-head moment for buckling analysis                 =   1.0000E+15 in-lb",
          "Maximum compression load for buckling analysis         =   1.1240E+10 lbs"},
         {"Pile-head fixity condition for pile buckling analysis  = shear and moment",
          "Pile-head shear force for buckling analysis            =    50000000. kN",
          "Pile-head moment for buckling analysis                 =   1.1298E+11 kN-m",
          "Maximum compression load for buckling analysis         =    50000000. kN"},
         k_NoBucklingTrial},
        {"smallest values",
         Replaced(Replaced(Replaced(us_file, "\n1000.0\n1.0\n", "\n9.8425196850393701e-07\n1.0\n"),
                           us_force + "\nPILE BUCKLING", "-" + us_force + "\nPILE BUCKLING"),
                  us_buckling, "PILE BUCKLING ANALYSIS DATA\n2\n6\n-" + us_force + "\n-1e15\n0.0\n1e30\n"),
         Replaced(Replaced(Replaced(si_file, "\n25.4\n1.0\n", "\n2.5e-08\n1.0\n"),
                           si_force + "\nPILE BUCKLING", "-" + si_force + "\nPILE BUCKLING"),
                  si_buckling,
                  "PILE BUCKLING ANALYSIS DATA\n2\n6\n-" + si_force +
                      "\n-112984829027.6167\n0.0\n1.129848290276167e+26\n"),
         {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
          "Pile-head shear force for buckling analysis            =  -1.1240E+10 lbs",
          "Pile-head rotational stiffness for buckling analysis   =   1.0000E+30 in-lb/radian"},
         {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
          "Pile-head shear force for buckling analysis            =   -50000000. kN",
          "Pile-head rotational stiffness for buckling analysis   =   1.1298E+26 kN-m/radian"},
         0},
    };
    for (const auto& t : twins) {
        SCOPED_TRACE(t.name);
        const Vod_Run us = Run_Vod(t.us), si = Run_Vod(t.si);
        for (const auto& [run, echo] : {std::pair{&us, &t.us_echo}, std::pair{&si, &t.si_echo}}) {
            EXPECT_EQ(run->status, t.status);
            for (const Lines* output : {&run->report, &run->plot})
                for (const std::string& line : *output) EXPECT_FALSE(Shows_Unprintable_Number(line)) << line;
            for (const std::string& line : *echo)
                EXPECT_NE(std::find(run->report.begin(), run->report.end(), line), run->report.end()) << line;
        }
        for (const auto& [tag, to_si] : {std::pair{"Line 15:", &stiffness}, std::pair{"Line 17:", &pushover},
                                          std::pair{"Line 18: axial thrust", &buckling}}) {
            const std::vector<std::vector<double>> us_rows = Plot_Records(us.plot, tag);
            const std::vector<std::vector<double>> si_rows = Plot_Records(si.plot, tag);
            ASSERT_EQ(us_rows.size(), si_rows.size()) << tag;
            EXPECT_EQ(us_rows.empty(), to_si == &buckling && t.status == k_NoBucklingTrial) << tag;
            for (std::size_t r = 0; r < us_rows.size(); ++r) {
                ASSERT_EQ(us_rows[r].size(), to_si->size()) << tag;
                ASSERT_EQ(si_rows[r].size(), to_si->size()) << tag;
                for (std::size_t k = 0; k < to_si->size(); ++k)
                    Expect_Close(us_rows[r][k] * (*to_si)[k], si_rows[r][k], k_SameAnswer,
                                 std::string(tag) + " record " + std::to_string(r + 1) + " number " +
                                     std::to_string(k + 1));
            }
        }
    }
}

// Bars of the largest yield stress that yield in tension: the largest steel stress of the
// moment-curvature table, -400 ksi, fills its 13 columns (the eighth field) without
// asterisks, as -1000 ksi would not.
TEST(ValueRanges, LargestYieldStressPrintsAsTheStressOfAYieldedBar) {
    const Vod_Run run = Run_Vod(Replaced(Test_Data_File("section/shaft_cage_ei_only_us.dat"),
                                         "60000.0\n29000000.0\n12\n1\n1.0\n0.79\n",
                                         "400000.0\n29000000.0\n12\n1\n0.5\n0.2\n"));
    EXPECT_EQ(run.status, 0);
    constexpr std::size_t k_SteelStressField = 7 * 14, k_FieldWidth = 13;  // fields of 13 and a blank
    const auto yielded = std::find_if(run.report.begin(), run.report.end(), [](const std::string& line) {
        return line.size() > k_SteelStressField + k_FieldWidth &&
               line.substr(k_SteelStressField, k_FieldWidth) == " -400.0000000";
    });
    EXPECT_NE(yielded, run.report.end());
}

// The keyword lines that start the blocks of an input data file, and END.
const char* const k_Keywords[] = {"TITLE", "OPTIONS", "SECTIONS", "AXIAL THRUST LOADS", "SOIL LAYERS", "TIP SHEAR",
                                  "PILE BATTER AND SLOPE", "GROUPEFF", "LRFD LOADS", "LRFD FACTORS AND CASES",
                                  "LOADING", "SOIL MOVEMENTS", "GROUP EFFECT FACTORS", "DEPTHS OF PRINTED P-Y CURVES",
                                  "FOUNDATION STIFFNESS", "PILE PUSHOVER ANALYSIS DATA", "PILE BUCKLING ANALYSIS DATA",
                                  "END"};

bool Is_Keyword(const std::string& line) {
    for (const char* k : k_Keywords)
        if (line == k) return true;
    return false;
}

// Takes the block of keyword (its keyword line up to the next keyword line) out of input
// and returns it.
std::string Cut_Block(std::string& input, const std::string& keyword) {
    const std::size_t from = input.find("\n" + keyword + "\n");
    EXPECT_NE(from, std::string::npos) << keyword;
    if (from == std::string::npos) return {};
    std::size_t to = from + keyword.size() + 2;
    while (to < input.size()) {
        const std::size_t end = input.find('\n', to);
        if (Is_Keyword(input.substr(to, end - to))) break;
        to = end + 1;
    }
    const std::string block = input.substr(from + 1, to - from - 1);
    input.erase(from + 1, to - from - 1);
    return block;
}

// The input with its SOIL LAYERS block moved before the OPTIONS block.
std::string Soil_Layers_First(std::string input) {
    const std::string soil = Cut_Block(input, "SOIL LAYERS");
    return Replaced(input, "\nOPTIONS\n", "\n" + soil + "OPTIONS\n");
}

// The input with its Units line (units: "USCS" or "SI") taken out of the OPTIONS block and
// given in an OPTIONS block of its own before SECTIONS, and the blocks named moved between
// the two OPTIONS blocks.
std::string Units_Later(std::string input, const std::string& units, const std::vector<std::string>& blocks) {
    const std::string line = "Units " + units + "\n";
    input = Replaced(input, "\n" + line, "\n");
    std::string moved;
    for (const std::string& block : blocks) moved += Cut_Block(input, block);
    return Replaced(input, "\nSECTIONS\n", "\n" + moved + "OPTIONS\n" + line + "END OPTIONS\nSECTIONS\n");
}

// SOIL LAYERS before the OPTIONS block, and the blocks read with the options of the first
// OPTIONS block before the Units line of a second one, run as in their usual places: the
// same report and plot file, in US and SI runs.
TEST(ValueRanges, BlocksBeforeTheUnitsLineRunAsAfterIt) {
    struct Order_Case {
        const char* name;
        std::string usual;
        std::string moved;
    };
    const std::string layered_us = Test_Data_File("soil/layered_us.dat");
    const std::string layered_si = Test_Data_File("soil/layered_si.dat");
    const std::string every_block = Example_File("every_block_us.dat");
    const std::string optional_si = Test_Data_File("optional/elastic_pile_si.dat");
    const std::vector<std::string> controls = {"FOUNDATION STIFFNESS", "PILE PUSHOVER ANALYSIS DATA",
                                               "PILE BUCKLING ANALYSIS DATA"};
    std::vector<std::string> every = {"SOIL LAYERS", "GROUPEFF"};
    every.insert(every.end(), controls.begin(), controls.end());
    const Order_Case cases[] = {
        {"soil layers first (US)", layered_us, Soil_Layers_First(layered_us)},
        {"soil layers first (SI)", layered_si, Soil_Layers_First(layered_si)},
        {"soil, p-y modifiers and control blocks before the Units line (US)", every_block,
         Units_Later(every_block, "USCS", every)},
        {"soil and control blocks before the Units line (SI)", optional_si,
         Units_Later(optional_si, "SI", {"SOIL LAYERS", controls[0], controls[1], controls[2]})},
    };
    for (const Order_Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.moved, c.usual);
        const Vod_Run usual = Run_Vod(c.usual);
        const Vod_Run moved = Run_Vod(c.moved);
        EXPECT_EQ(usual.status, 0);
        EXPECT_EQ(moved.status, 0);
        EXPECT_EQ(Without_Date_Time(moved.report), Without_Date_Time(usual.report));
        EXPECT_EQ(moved.plot, usual.plot);
    }
}

// A value read before the Units line is judged in the unit system that line sets: outside
// its range there, input error 26 names the value's own line once the Units line is read;
// outside only the range of the other system, it is read.
TEST(ValueRanges, ValueBeforeTheUnitsLineIsJudgedInTheSystemItSets) {
    const std::string us = Soil_Layers_First(Test_Data_File("soil/layered_us.dat"));
    const std::string si = Soil_Layers_First(Test_Data_File("soil/layered_si.dat"));
    const std::string si_sand_k = "9.048237917543307 34.0 16286.828251577954\n";
    const Range_Case cases[] = {
        // 150000 lies in the SI range of the subgrade modulus, 100 in the US range of weights.
        {Replaced(us, "57.6 34.0 60.0\n", "57.6 34.0 150000.0\n"), 15,
         "subgrade modulus k at the bottom of soil layer 2", "150000 pci", "0.092098 pci to 100000 pci", true},
        {Replaced(Replaced(si, "8.262800598312118 19.152103592133336", "100.0 19.152103592133336"), si_sand_k,
                  "-1.0 34.0 16286.828251577954\n"),
         11, "effective unit weight at the top of soil layer 1", "100 kN/m3", "0.015708 kN/m3 to 80 kN/m3"},
    };
    for (const Range_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vod_Run run = Run_Vod(c.input);
        EXPECT_EQ(run.status, 126);
        const Lines block = Input_Error_Block(26, Range_Error_Text(c.what, c.line, c.value, c.range, c.or_zero));
        EXPECT_EQ(Aligned_Block(run.report, block), block);
        EXPECT_EQ(Aligned_Block(run.messages, block), block);
    }
    EXPECT_EQ(Run_Vod(Replaced(si, si_sand_k, "9.048237917543307 34.0 150000.0\n")).status, 0);
}

}  // namespace
}  // namespace quarn_test
