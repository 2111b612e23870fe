// Hoek-Brown rock types of massive-rock layers.

#include "echo/echo_blocks.h"
#include "echo_fixture.h"

namespace quarn_test {
namespace {

using namespace quarn;

using RockTypes = EchoTest;

// Lookup_Rock_Type does two things at once: it writes the line for the code to the report and
// returns the constant through its second argument.
TEST_F(RockTypes, CodesGiveTheirLineAndConstant) {
    struct Case {
        int code;
        double mi;
    };
    // Codes 43 and 71 are the ends of the user-defined range, where the constant follows from the
    // code as code - 39: 43 gives 4 and 71 gives 32.
    const Case cases[] = {{1, 12}, {42, 13}, {43, 4}, {71, 32}, {3, 7}, {9, 7}, {11, 7}, {22, 7}, {25, 7}, {39, 25}};
    for (const Case& c : cases) {
        // Set afresh for each code, because several neighbouring cases expect 7 and a value left
        // from the previous one would hide a missing assignment.
        double mi = -1.0;
        EXPECT_TRUE(Lookup_Rock_Type(c.code, mi)) << c.code;
        EXPECT_EQ(mi, c.mi) << c.code;
    }
    const Lines report = Report();
    EXPECT_EQ(report, (Lines{"   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12",
                             "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13",
                             "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4",
                             "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32",
                             "   The rock type is (sedimentary) chalk, Hoek-Brown Material Constant mi = 7",
                             "   The rock type is (sedimentary) marls, Hoek-Brown Material Constant mi = 7",
                             "   The rock type is (sedimentary) siltstones, Hoek-Brown Material Constant mi = 7",
                             "   The rock type is (metamorphic) phyllites, Hoek-Brown Material Constant mi = 7",
                             "   The rock type is (metamorphic) slates, Hoek-Brown Material Constant mi = 7",
                             "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25"}));
}

// Codes just outside the range 1 to 71 and a negative one must return false, leave the caller's
// constant alone and write nothing. The value 9.0 makes an unwanted assignment visible.
TEST_F(RockTypes, CodesOutsideTheTableAreNotFound) {
    for (int code : {0, 72, -5}) {
        double mi = 9.0;
        EXPECT_FALSE(Lookup_Rock_Type(code, mi)) << code;
        EXPECT_EQ(mi, 9.0) << code;
    }
    EXPECT_TRUE(Report().empty());
}

}  // namespace
}  // namespace quarn_test
