// Section values and control values of the optional analyses outside the range any section
// or analysis can have: each stops the reading with input error 26, whose block names the
// value, its line and the range, in place of a run that prints infinite or not-a-number
// results or fails later. Values read before the Units line are judged in the unit system
// it sets, and the blocks that hold them run there as after it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

std::string Test_Data_File(const std::string& name) { return Read_File(std::string(QUARN_TEST_DATA) + "/" + name); }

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
         "9.999889E-321 mm", "0.25 mm to 250 mm", true},
        {Replaced(every_block, "4000.0\n0.75\n", "4000.0\n-1e-320\n"), 46,
         "largest aggregate size of section 1", "-9.999889E-321 in", "0.01 in to 10 in", true},
        // Infinite stiffnesses, and an infinite head moment.
        {Replaced(every_block, "FOUNDATION STIFFNESS\n0\n10\n0\n",
                  "FOUNDATION STIFFNESS\n2\n10\n0\n0.5\n1e-320\n"),
         137, "largest pile-head rotation of the stiffness analysis", "9.999889E-321 rad", "1E-06 rad to 1 rad", true},
        {Replaced(optional, "0.3\n0.002\n", "1e300\n0.002\n"), 61,
         "largest pile-head deflection of the stiffness analysis", "1E+300 in", "1E-06 in to 1000 in", true},
        // Pushover moments and shears would be infinite.
        {Replaced(optional, "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.3\n",
                  "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n1e300\n"),
         67, "largest pile-head deflection of the pushover analysis", "1E+300 in", "-1000 in to 1000 in"},
        // The solver meets a pivot too small to carry on.
        {Replaced(optional, "6000000.0\n", "1e300\n"), 77, "largest compression thrust of the buckling analysis",
         "1E+300 lb", "0 lb to 1E+10 lb"},
        // The concrete law takes the root of a negative number below 56.25 psi.
        {Replaced(prestressed, "6000.0\n0.75\nUse default", "10.0\n0.75\nUse default"), 25,
         "concrete compressive strength of section 1", "10 psi", "100 psi to 100000 psi"},
        // An infinite gross area; an infinite bar force that leaves the solver a pivot too small.
        {Replaced(shaft_si, "1200.0\n", "1e300\n"), 40, "diameter of section 1", "1E+300 mm", "0.25 mm to 30000 mm"},
        {Replaced(barrette_si, "1 25 25.0 491.0 -212.5 362.5", "1 25 25.0 1e300 -212.5 362.5"), 50,
         "area of bar 1 of section 1", "1E+300 mm^2", "0.05 mm^2 to 1E+09 mm^2"},
        // The bending stiffness of the point, moment over curvature, would be infinite.
        {Replaced(barrette_si, "100.0\n0.0005\n", "100.0\n1e-320\n"), 69,
         "curvature of point 1 of curve 1 of section 2", "9.999889E-321 rad/m", "1E-09 rad/m to 40 rad/m", true},
        // The axial stress at the nodes would be infinite.
        {Replaced(elastic, "1017.88\n1017.88\n", "1e-320\n1017.88\n"), 43, "area at the top of section 1",
         "9.999889E-321 in^2", "0.0001 in^2 to 2000000 in^2", true},
        // A pile too short for the solver.
        {Replaced(elastic, "40.0\n2\n", "0.001\n2\n"), 38, "length of section 1", "0.001 ft", "0.01 ft to 10000 ft"},
        // The moment-curvature points of the section would be infinite.
        {Replaced(plastic, "1.0e5\n1.0e5\n", "1e-320\n1.0e5\n"), 58, "plastic moment at the top of section 2",
         "9.999889E-321 in-lb", "1 in-lb to 1E+15 in-lb"},
        // A capacity running from a positive top value to a negative bottom one passes through
        // zero at a node: in an LRFD run an infinite fraction of the capacity; also when an
        // OPTIONS block after the section makes the run LRFD (judged after the last line).
        {Replaced(Replaced(plastic, "UseLRFD NO", "UseLRFD YES"), "1.0e9\n1.0e9\n", "1.0e9\n-1.0e9\n"), 40,
         "shear capacity at the bottom of section 1", "-1E+09 lb", "1 lb to 1E+12 lb"},
        {Replaced(Replaced(plastic, "SOIL LAYERS\n", "OPTIONS\nUseLRFD YES\nEND OPTIONS\nSOIL LAYERS\n"),
                  "1.0e9\n1.0e9\n", "1.0e9\n0.0\n"),
         40, "shear capacity at the bottom of section 1", "0 lb", "1 lb to 1E+12 lb"},
        // A prestress that pulls the section apart.
        {Replaced(prestressed, "371800.0\n0.2\n", "371800.0\n1.5\n"), 34, "prestress loss fraction of section 1", "1.5",
         "0 to 1"},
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

// Values outside a range that have a meaning of their own are left to it: a bottom shear
// capacity of a section that has none at its top, or of any section in a run that is not
// LRFD (which judges no shear: the results are those of the uniform capacity), and an
// aggregate size of 0.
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
         "subgrade modulus k at the bottom of soil layer 2", "150000 pci", "0.1 pci to 100000 pci", true},
        {Replaced(Replaced(si, "8.262800598312118 19.152103592133336", "100.0 19.152103592133336"), si_sand_k,
                  "-1.0 34.0 16286.828251577954\n"),
         11, "effective unit weight at the top of soil layer 1", "100 kN/m3", "0.02 kN/m3 to 80 kN/m3"},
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
