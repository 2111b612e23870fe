// Fixed-column fields: the edit descriptors and the report's number writer.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/plot_file.h"
#include "engine/report_primitives.h"
#include "engine/text_format.h"
#include "support/channel_capture.h"

namespace quarn {
namespace {

constexpr double k_NaN = std::numeric_limits<double>::quiet_NaN();

TEST(TextFormat, EditDescriptors) {
    EXPECT_EQ(Fmt_I(42, 5), "   42");
    EXPECT_EQ(Fmt_I(-42, 5), "  -42");
    EXPECT_EQ(Fmt_I(7, 5, 3), "  007");
    EXPECT_EQ(Fmt_I(123456, 5), "*****");
    EXPECT_EQ(Fmt_I0(-17), "-17");
    EXPECT_EQ(Fmt_F(3.14159, 8, 3), "   3.142");
    EXPECT_EQ(Fmt_F(-3.14159, 8, 3), "  -3.142");
    EXPECT_EQ(Fmt_F(2.5e-4, 8, 3), "   0.000");
    EXPECT_EQ(Fmt_F(0.99995, 7, 4), " 1.0000");          // rounding carries into the units
    EXPECT_EQ(Fmt_F(0.5, 4, 3), ".500");                 // the leading zero gives way
    EXPECT_EQ(Fmt_F(1234.5, 11, 0), "      1235.");        // no decimals: the point stays
    EXPECT_EQ(Fmt_F0(0.125, 4), "0.1250");
    EXPECT_EQ(Fmt_F0(-2.0, 3), "-2.000");
    EXPECT_EQ(Fmt_ES(123.45678, 12, 4), "  1.2346E+02");
    EXPECT_EQ(Fmt_ES(-0.00012345, 12, 4), " -1.2345E-04");
    EXPECT_EQ(Fmt_ES(0.0, 12, 4), "  0.0000E+00");
    EXPECT_EQ(Fmt_ES(1.5, 15, 8), " 1.50000000E+00");
    EXPECT_EQ(Fmt_A("abc", 5), "abc  ");
    EXPECT_EQ(Fmt_A("abcdef", 4), "abcd");
    EXPECT_EQ(Fmt_X(3), "   ");
}

// Rounding is of the double's exact binary value, halves away from zero: 0.125 and
// 0.375 are exact ties, 2.675 and 1.005 lie just below theirs; very large, very small and
// long fields give the same digits as ordinary ones.
TEST(TextFormat, RoundsTheExactBinaryValue) {
    struct Case { double x; int w; int d; bool exponent; const char* field; };
    const Case cases[] = {
        {0.125, 6, 2, false, "  0.13"},
        {-0.125, 6, 2, false, " -0.13"},
        {0.375, 6, 2, false, "  0.38"},
        {2.675, 6, 2, false, "  2.67"},
        {1.005, 6, 2, false, "  1.00"},
        {0.1, 22, 20, false, "0.10000000000000000555"},    // 0.1000000000000000055511...
        {5.26e-23, 24, 22, false, "0.0000000000000000000001"},  // 0.526 in the last place
        {3.0e-23, 24, 22, false, "0.0000000000000000000000"},   // 0.3 in the last place
        {1e20, 24, 2, false, "100000000000000000000.00"},
        {5e-7, 10, 6, false, "  0.000000"},                  // 4.99999999999999977e-07
        {1.5e-6, 10, 6, false, "  0.000002"},                // 1.50000000000000004e-06
        {1000.0, 12, 4, true, "  1.0000E+03"},
        {999.99995, 12, 4, true, "  1.0000E+03"},            // 9.99.. rounded up: one power up
        {0.001, 12, 4, true, "  1.0000E-03"},
        {1e23, 12, 4, true, "  1.0000E+23"},                 // 9.9999999999999992e22
        {1.25e-5, 11, 1, true, "    1.3E-05"},               // 1.2500000000000001e-05
        {2.5, 11, 0, true, "     3.E+00"},
        {1.0e300, 12, 4, true, " 1.0000E+300"},
        {4.9406564584124654e-324, 12, 4, true, " 4.9407E-324"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.exponent ? Fmt_ES(c.x, c.w, c.d) : Fmt_F(c.x, c.w, c.d), c.field) << c.x << " d=" << c.d;
}

// A real too wide for its field keeps its w columns: Fw.d takes fewer decimals (the zero
// before the point gives way first), then ESw.k with the most decimals k that fit; ESw.d
// takes fewer decimals; w asterisks only where not even ESw.0 fits. Integer fields and
// values that are not finite keep their asterisks.
TEST(TextFormat, TooWideNumbersKeepTheirColumns) {
    enum Form { F, ES };
    struct Case { Form form; double x; int w; int d; Decimal_Mark mark; const char* field; };
    constexpr Decimal_Mark P = Decimal_Mark::Point, C = Decimal_Mark::Comma;
    const Case cases[] = {
        {F, 1234.5678, 10, 3, P, "  1234.568"},            // fits: unchanged
        {F, 999.9996, 8, 3, P, "1000.000"},                // the carry still fits
        {F, -999.99999, 10, 4, P, "-1000.0000"},
        {F, 999.9996, 7, 3, P, "1000.00"},                 // the carry takes a column: one decimal less
        {F, -1000.0, 9, 4, P, "-1000.000"},                // a node-table field of -1000
        {F, -999.99999, 9, 4, C, "-1000,000"},
        {F, 12345.678, 7, 2, P, "12345.7"},
        {F, 12345.678, 6, 2, P, "12346."},                 // no decimals: the point stays
        {F, 9999.96, 6, 1, P, "10000."},                   // rounding to fewer decimals carries
        {F, 12.125, 5, 3, P, "12.13"},                     // an exact tie, rounded away from zero
        {F, 2.675, 4, 3, P, "2.67"},                       // just below its tie
        {F, -0.12345, 6, 5, P, "-.1235"},                  // the zero gives way, then a decimal
        {F, 115.0, 6, 3, P, "115.00"},
        {F, 12345678.9, 15, 10, P, "12345678.900000"},
        {F, -2.0e9, 12, 1, P, "-2000000000."},
        {F, 1.2345e9, 10, 3, P, "1.2345E+09"},             // no fixed form fits: the exponent form
        {F, -1.2345e9, 10, 3, C, "-1,235E+09"},            // 1.2345 is a tie: away from zero
        {F, -2.0e10, 12, 1, P, "-2.00000E+10"},
        {F, 123456.0, 6, 0, P, "1.E+05"},
        {F, 1234567.0, 7, 2, P, "1.2E+06"},
        {F, 1.0e100, 12, 3, P, "1.00000E+100"},
        {F, 1.0e300, 20, 2, P, "1.0000000000000E+300"},
        {F, 123456.0, 5, 0, P, "*****"},                   // narrower than the exponent form
        {F, -12345.0, 6, 0, P, "******"},
        {F, 1.0e100, 6, 0, P, "******"},
        {ES, 1.0e5, 8, 4, P, "1.00E+05"},
        {ES, -1.0e300, 11, 4, P, "-1.000E+300"},           // a three-digit exponent
        {ES, 9.99996e99, 10, 4, P, "1.000E+100"},          // rounds up into a three-digit exponent
        {ES, -1.5e-120, 10, 4, C, "-1,50E-120"},
        {ES, -1.0e100, 6, 2, P, "******"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.form == F ? Fmt_F(c.x, c.w, c.d, c.mark) : Fmt_ES(c.x, c.w, c.d, c.mark), c.field)
            << c.x << " w=" << c.w << " d=" << c.d;
    EXPECT_EQ(Fmt_I(-12345, 5), "*****");
    EXPECT_EQ(Fmt_F(std::numeric_limits<double>::infinity(), 5, 2), "*****");
    EXPECT_EQ(Fmt_ES(-std::numeric_limits<double>::infinity(), 12, 4), "   -Infinity");
    EXPECT_EQ(Fmt_F(k_NaN, 2, 1), "**");
}

// The fields appended in place narrow the same way and leave the text before them.
TEST(TextFormat, TooWideFieldsAppendedInPlace) {
    std::string line = "q =";
    Put_F(line, -1000.0, 9, 4, Decimal_Mark::Point);
    Put_ES(line, -1.0e300, 11, 4, Decimal_Mark::Comma);
    Put_Real(line, -1000.0, 10, Decimal_Mark::Point);
    Put_Real(line, -1.0e100, 10, Decimal_Mark::Point);
    EXPECT_EQ(line, std::string("q =") + "-1000.000" + "-1,000E+300" + " -1000.000" + " -1.0E+100");
}

TEST(TextFormat, DecimalComma) {
    EXPECT_EQ(Fmt_F(3.25, 6, 2, Decimal_Mark::Comma), "  3,25");
    EXPECT_EQ(Fmt_ES(1234.5, 12, 4, Decimal_Mark::Comma), "  1,2345E+03");
    EXPECT_EQ(Real_Field(12.5, 12, Decimal_Mark::Comma), "   12,500000");
}

TEST(TextFormat, ShortestReal) {
    const struct { double x; Decimal_Mark mark; const char* text; } cases[] = {
        {0.0, Decimal_Mark::Point, "0"},           {72.0, Decimal_Mark::Point, "72"},
        {-9.0, Decimal_Mark::Point, "-9"},         {0.0001, Decimal_Mark::Point, "0.0001"},
        {2.5, Decimal_Mark::Comma, "2,5"},         {123456.125, Decimal_Mark::Point, "123456.125"},
        {1e308, Decimal_Mark::Point, "1E+308"},    {-2.5e-7, Decimal_Mark::Comma, "-2,5E-07"},
        {1e9, Decimal_Mark::Point, "1E+09"},       {0.1234567, Decimal_Mark::Point, "0.123457"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fmt_G0(c.x, c.mark), c.text) << c.x;
}

// A value beyond a range end keeps the shortest text unless that text reads as the end;
// then it takes the fewest further decimals that read as another number, in either form.
TEST(TextFormat, ShortestRealBeyondAnEnd) {
    const struct { double x, end; Decimal_Mark mark; const char* text; } cases[] = {
        {2e9, 1e9, Decimal_Mark::Point, "2E+09"},
        {1.0000001e9, 1e9, Decimal_Mark::Point, "1.0000001E+09"},
        {1.0000001e9, 1e9, Decimal_Mark::Comma, "1,0000001E+09"},
        {std::nextafter(1e9, 2e9), 1e9, Decimal_Mark::Point, "1.0000000000000001E+09"},
        {9999.9999999, 1e4, Decimal_Mark::Point, "9999.9999999"},
        {-400000.00000001, -400000.0, Decimal_Mark::Point, "-400000.00000001"},
        {0.99999999e-4, 1e-4, Decimal_Mark::Point, "9.9999999E-05"},  // "1E-04" reads as the end 0.0001
        {std::nextafter(0.05, 0.0), 0.05, Decimal_Mark::Point, "0.049999999999999996"},
        {-1e-320, 0.01, Decimal_Mark::Point, "-9.999889E-321"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fmt_G0_Beyond(c.x, c.end, c.mark), c.text) << c.x;
}

TEST(TextFormat, TabAndTrim) {
    std::string line = "ab";
    Tab_To(line, 6);
    line += "x";
    EXPECT_EQ(line, "ab   x");
    Tab_To(line, 3);  // already past: unchanged
    EXPECT_EQ(line, "ab   x");
    EXPECT_EQ(Trim("  1.500  "), "1.500");
}

// The report's number writer for a 12-column field, one row per format band.
TEST(ReportNumbers, RealFieldWidth12) {
    struct Case { double x; const char* field; };
    const Case cases[] = {
        {0.0, "      0.0000"},
        {1e-13, "      0.0000"},         // below 1e-12 counts as zero
        {-1e-13, "      0.0000"},
        {1234.5, "       1235."},
        {-1234.5, "      -1235."},
        {999999999.0, "  999999999."},
        {1e10, "  1.0000E+10"},
        {-2.5e9, " -2.5000E+09"},
        {12.5, "   12.500000"},
        {1000.0, " 1000.000000"},
        {0.0015, "    0.001500"},
        {0.001, "   0.0010000"},
        {0.00001, "   0.0000100"},
        {-0.0005, "  -0.0005000"},
        {1e-6, "  1.0000E-06"},
        {-3.2e-9, " -3.2000E-09"},
        {0.12345675, "    0.123457"},          // rounding at the last digit
    };
    for (const Case& c : cases) EXPECT_EQ(Real_Field(c.x, 12, Decimal_Mark::Point), c.field) << c.x;
}

TEST(ReportNumbers, RealFieldOtherWidthsAndNaN) {
    EXPECT_EQ(Real_Field(12.5, 10, Decimal_Mark::Point), "   12.5000");
    EXPECT_EQ(Real_Field(0.0, 9, Decimal_Mark::Point), "      0.0");  // w - 8 decimals
    EXPECT_EQ(Real_Field(k_NaN, 12, Decimal_Mark::Point), "  Not-a-Numb");
    EXPECT_EQ(Real_Field(k_NaN, 16, Decimal_Mark::Point), "    Not-a-Number");
}

TEST(ReportNumbers, PyTableField) {
    struct Case { double x; const char* field; };
    const Case cases[] = {
        {0.0, "     0.00000"},
        {1.5e9, " 1.50000E+09"},
        {123456.7, "     123457."},
        {12.3456789, "    12.34568"},
        {0.0005, "  0.00050000"},
        {2e-7, " 2.00000E-07"},
    };
    for (const Case& c : cases) EXPECT_EQ(Real_Field_12(c.x, Decimal_Mark::Point), c.field) << c.x;
    EXPECT_EQ(Real_Field_12(k_NaN, Decimal_Mark::Point), "Not-a-Number");
}

// Fields appended to a line that holds text already: the text stays, the field follows it
// exactly as its own text reads; the sign goes before the zeros of Iw.m.
TEST(TextFormat, FieldsAppendedInPlace) {
    std::string line = "ab";
    Put_I(line, -7, 6, 3);
    Put_F(line, -0.5, 4, 2, Decimal_Mark::Comma);
    Put_ES(line, 9.99996, 11, 4);
    Put_X(line, 2);
    Put_Real(line, 1.0e-30, 10, Decimal_Mark::Point);
    Put_Real_12(line, 2.0e-6, Decimal_Mark::Point);
    Put_I(line, -1234, 4);
    EXPECT_EQ(line, std::string("ab") + "  -007" + "-,50" + " 1.0000E+01" + "  " + "      0.00" + " 2.00000E-06" + "****");
}

TEST(PlotRecords, NumberFields) {
    EXPECT_EQ(Plot_Int(3), "    3");
    EXPECT_EQ(Plot_Real(123.45678), "  1.2345678E+02");
    EXPECT_EQ(Plot_Real(-0.5), " -5.0000000E-01");
    EXPECT_EQ(Plot_Gap(), "          ");
}

// A record of reals: ES15.7 fields, blanks to column 104, the label from column 105.
TEST(PlotRecords, RecordOfReals) {
    quarn_test::Channel_Capture capture;
    Write_Plot_Reals({123.45678, -0.5, 0.0}, "Line 5 : label");
    Write_Plot_Reals({}, "Line 6");
    const std::vector<std::string> plot = capture.Plot();
    ASSERT_EQ(plot.size(), 2u);
    EXPECT_EQ(plot[0], "  1.2345678E+02 -5.0000000E-01  0.0000000E+00" + std::string(59, ' ') + "Line 5 : label");
    EXPECT_EQ(plot[1], std::string(104, ' ') + "Line 6");
}

}  // namespace
}  // namespace quarn
