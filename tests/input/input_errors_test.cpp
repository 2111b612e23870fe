// Every numbered error of the input reader, and the echo's errors of a missing block or of a
// pile analysis with nothing to solve, each shown by a small input file: the run's status and
// the whole error block in the report and the run-message file.

#include <gtest/gtest.h>

#include "engine/input_file.h"
#include "engine/tip_shear_curve.h"
#include "input/input_errors.h"

#include "input_test_support.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

struct Error_Case {
    const char* file;   // under tests/data/input/errors
    int status;
    Lines report;       // the block in the report
    Lines messages{};   // the block in the run-message file; empty: the report block is not there
    int decimal_style = 1;  // 2: a run with the decimal comma
};

void Check_Error_Case(const Error_Case& c) {
    SCOPED_TRACE(c.file);
    const Vod_Run run = Run_Vod(Input_Test_File(std::string("errors/") + c.file), c.decimal_style);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(Aligned_Block(run.report, c.report), c.report);
    if (c.messages.empty()) {
        EXPECT_TRUE(Aligned_Block(run.messages, c.report).empty());
    } else {
        EXPECT_EQ(Aligned_Block(run.messages, c.messages), c.messages);
    }
}

// A run of an input text: its status, and the block in the report and the run-message file.
void Check_Input_Text(const std::string& input, int status, const Lines& block) {
    SCOPED_TRACE(input.substr(0, 40));
    const Vod_Run run = Run_Vod(input);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(Aligned_Block(run.report, block), block);
    EXPECT_EQ(Aligned_Block(run.messages, block), block);
}

Lines Concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A block of the LRFD errors: two empty lines, the banner, an empty line, the text, two empty lines.
Lines LRFD_Block(int n, const Lines& text) {
    return Concat(Concat({"", "", "***** Input Data Error No. " + std::to_string(n) + " *****", ""}, text), {"", ""});
}

// The Input Error 99 block of a data line (line line_no shows line) of the gated block keyword
// read while its option is off: the line block, then the note naming the option line(s).
Lines Gated_Line_Block(int line_no, const std::string& line, const std::string& keyword, const std::string& reads,
                       const std::string& option) {
    Lines block = Unrecognized_Line_Block(line_no, line);
    block.insert(block.end() - 2, {"", "The block " + keyword + " reads " + reads + " only with the option line",
                                   option + " in an OPTIONS block before it."});
    return block;
}

// The Input Error 36 block of the block keyword on line line_no read before any Units line,
// then what it says of the cause and the remedy.
Lines Units_Block(const std::string& keyword, int line_no, const Lines& cause) {
    return Input_Error_Block(36, Concat({"Problem:  The block " + keyword + " on line " + std::to_string(line_no) +
                                             " needs the unit system, but no line \"Units USCS\"",
                                         "          or \"Units SI\" has been read before it."},
                                        cause));
}

// Input error 36's remedy where no OPTIONS block before the block gave a line like a Units line.
Lines Place_Options_First(const std::string& keyword) {
    return {"Solution: Place the OPTIONS block with its Units line before the block " + keyword + "."};
}

// Input error 36's cause and remedy where line line_no, shown as shown, reads as a Units line
// but is not one.
Lines Misread_Units_Line(int line_no, const std::string& shown) {
    const std::string n = std::to_string(line_no);
    return {"          Line " + n + " of the input data file, \"" + shown + "\", matches no option line and was ignored.",
            "Solution: Write line " + n + " as \"Units USCS\" or \"Units SI\": option lines are compared",
            "          whole, letter case and leading blanks included."};
}

// The advice of an input error on the line after "Loading CYCLIC" on line line_no.
Lines Cycle_Count_Advice(int line_no) {
    return {"          The line after \"Loading CYCLIC\" on line " + std::to_string(line_no) + " gives the number of cycles",
            "          of loading: a cycle count was expected there.",
            "Solution: Give the number of cycles (2 to 5000) on the line after \"Loading CYCLIC\"."};
}

TEST(InputErrors, KeywordLoopAndOptions) {
    const Lines e55 = {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
                       "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."};
    const Lines e56 = {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
                       "Solution: Limit the number of pile increments to 500 or less."};
    const Lines e75 = {"", "**** Input Data Error No. 75 ****", "",
                       "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                       "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""};
    auto e81 = [](const std::string& problem) {
        return Lines{"***** Input Data Error No. 81 *****", "", "Problem: Input value for iterations limit = " + problem,
                     "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""};
    };
    auto tolerance = [](int n, const std::string& text, const std::string& advice) {
        return Lines{"", "**** Input Data Error No. " + std::to_string(n) + " ****", "", text, advice, ""};
    };
    const std::string us_advice = "The recommended value for convergence tolerance is 0.00001 inches.";
    const std::string si_advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
    const Error_Case cases[] = {
        {"unrecognized_keyword.dat", 199, Unrecognized_Line_Block(5, " END"), Unrecognized_Line_Block(5, " END")},
        {"gated_groupeff.dat", 199,
         Gated_Line_Block(8, "1 0.0 1.0 1.0", "GROUPEFF", "its rows", "\"UsePYModifiers YES\""),
         Gated_Line_Block(8, "1 0.0 1.0 1.0", "GROUPEFF", "its rows", "\"UsePYModifiers YES\"")},
        {"gated_buckling.dat", 199,
         Gated_Line_Block(7, "0", "PILE BUCKLING ANALYSIS DATA", "its values", "\"ComputePileBuckling YES\""),
         Gated_Line_Block(7, "0", "PILE BUCKLING ANALYSIS DATA", "its values", "\"ComputePileBuckling YES\"")},
        {"interaction_code.dat", 199,
         Concat({"INPUT ERROR - Unrecognized command for interaction code option"},
                Unrecognized_Line_Block(4, "ComputeInteraction YES")),
         Unrecognized_Line_Block(4, "ComputeInteraction YES")},
        {"increments_low.dat", 155, e55, e55},
        {"increments_high.dat", 156, e56, e56},
        {"iterations_low.dat", 181, e81("29 and is less than 30 iteractions"), {}},
        {"iterations_high.dat", 181, e81("1001 and is more than 1,000 iteractions"), {}},
        {"deflection_limit.dat", 175, e75, e75},
        {"tolerance_small_us.dat", 165,
         tolerance(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).", us_advice),
         tolerance(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).", us_advice)},
        {"tolerance_large_us.dat", 166,
         tolerance(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", us_advice),
         tolerance(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", us_advice)},
        {"tolerance_small_si.dat", 167,
         tolerance(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", si_advice),
         tolerance(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", si_advice)},
        {"tolerance_large_si.dat", 168,
         tolerance(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", si_advice),
         tolerance(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", si_advice)},
        // A tolerance read before the Units line is checked when that line sets the unit system.
        {"tolerance_before_units_us.dat", 166,
         tolerance(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", us_advice),
         tolerance(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ", us_advice)},
        {"tolerance_before_units_si.dat", 168,
         tolerance(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", si_advice),
         tolerance(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", si_advice)},
    };
    for (const Error_Case& c : cases) Check_Error_Case(c);
}

TEST(InputErrors, SoilLayersLoadsAndSoilMovements) {
    const Lines e61 = {
        "", "**** INPUT ERROR NO. 61 ****", "",
        "There is an error in the definition of the depth range for the top soil layer.",
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
        "          This may cause the algorithm  for layering correction to p-y curves to ",
        "          generate incorrect p-y curves for layers below the top layer.",
        "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
        "          head is correctly generated with the correct vertical thickness for the top layer. ",
        "          One way to correct the input data is to combine the upper soil layers into a single ",
        "          layer with an effective unit weight that results in the correct effective stress ",
        "          at the pile head and to extend the upper layer to just below the top of the pile.", ""};
    auto e53 = [](int n) {
        return Lines{"**** Input Data Error No. 53 ****", "",
                     "Number of lines specified for soil movement data = " + std::to_string(n),
                     "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""};
    };
    const Error_Case cases[] = {
        {"layer_above_head.dat", 161, e61, e61},
        {"lrfd_group_count.dat", 198,
         LRFD_Block(98, {"Number of LRFD loads specified is 0", "This is outside of the valid range to 1 to 100"}), {}},
        {"lrfd_group_order.dat", 197,
         LRFD_Block(97, {"Input appears to be out-of-order for LRFD loading", "",
                         "Input load number is 3 and the expected load number is 2"}), {}},
        {"lrfd_point_order.dat", 196,
         LRFD_Block(96, {"Input appears to be out-of-order for LRFD distributed load 1", "",
                         "Input distributed load point is 3", " and the expected point number is 2"}), {}},
        {"lrfd_point_count.dat", 195,
         LRFD_Block(95, {"Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.",
                         "", "The input number of distributed load points is 1"}), {}},
        {"lrfd_combination_count.dat", 194,
         LRFD_Block(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                         "Number of LRFD load combinations input is 0"}), {}},
        {"lrfd_zero_factors.dat", 172,
         LRFD_Block(72, {"All input load factors for LRFD analysis are zero.", "",
                         "The number of the LRFD load combination in error is 1"}), {}},
        {"soil_movement_count.dat", 153, e53(1), e53(1)},
        {"soil_movement_count_per_case.dat", 153, e53(1), e53(1)},
    };
    for (const Error_Case& c : cases) Check_Error_Case(c);
}

TEST(InputErrors, SectionsConcreteRebarAndStrands) {
    auto with_text = [](const std::string& text, int line_no, const std::string& line) {
        return Concat({"", text}, Unrecognized_Line_Block(line_no, line));
    };
    const Lines section_99 = {"", "", "***** Input Error No. 99 *****", "",
                              "The input line, line 15 of the input data file, was unrecognized or is out-of-order",
                              "", ""};
    const Lines sequence = Concat({"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
                                   "", "Expecting line no. 3 but line no. 4 was read", "", ""},
                                  Unrecognized_Line_Block(15, "Input stress-strain curve for concrete"));
    const Error_Case cases[] = {
        {"section_order.dat", 199,
         Concat({"SECTION DATA OUT-OF-ORDER", "", "Expecting section number 2, but section number 3 was found"}, section_99),
         section_99},
        {"tensile_option.dat", 199,
         with_text("INPUT ERROR - Unrecognized command for concrete tensile strength option", 14,
                   "Use default tensile strength"),
         Unrecognized_Line_Block(14, "Use default tensile strength")},
        {"stress_strain_option.dat", 199,
         with_text("INPUT ERROR - Unrecognized input for concrete stress-strain option", 15, "Use internal curve"),
         with_text("INPUT ERROR - Unrecognized input for concrete stress-strain option", 15, "Use internal curve")},
        {"concrete_curve_sequence.dat", 199, sequence, sequence},
        {"rebar_continuation.dat", 195,
         {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option", "", "",
          "Quarn ended prematurely due to input error number INP00095"}, {}},
        {"strand_option.dat", 195,
         {"INPUT ERROR - Unrecognized input for strand no. 1", "", "", "",
          "Quarn ended prematurely due to input error number INP00095"}, {}},
        {"strand_order.dat", 195,
         {"INPUT ERROR - Input lines out-of-order for strand no. 3", "", "",
          "Quarn ended prematurely due to input error number INP00095"}, {}},
    };
    for (const Error_Case& c : cases) Check_Error_Case(c);
}

// The circle layout's runtime errors go to the report only and set the stop code directly.
TEST(InputErrors, BarCircleLayout) {
    auto block = [](const std::string& banner, const std::string& problem, const std::string& solution) {
        return Lines{banner, "", problem, solution, ""};
    };
    const Lines e41 = block("**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
                            "Solution: Correct pile geometry data.");
    const Lines e42 = block("**** Runtime Error No. 42 ****",
                            "Problem:  Number of bar bundles is less than zero or greater than 300.",
                            "Solution: Correct pile geometry data.");
    const Error_Case cases[] = {
        {"layout_bar_too_large.dat", 239,
         block("**** Runtime Error No. 39 ****", "Problem:  Input value for rebar diameter is greater than pile diameter.",
               "Solution: Correct the pile geometry data."), {}},
        {"layout_no_diameter.dat", 240,
         block("**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
               "Solution: Correct the pile geometry data."), {}},
        {"layout_no_cover.dat", 241, e41, {}},
        {"layout_no_bundles.dat", 242, e42, {}},
        {"layout_bundle_size.dat", 243,
         block("**** Runtime Error No. 43 ****", "Problem:  Number of bars per bundle is less than zero or greater than 3.",
               "Solution: Correct pile geometry data."), {}},
        {"layout_no_circle.dat", 244,
         block("**** RUNTIME ERROR NO. 44 ****",
               "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
               "Solution: Correct pile geometry data."), {}},
        {"layout_cover_and_bundles.dat", 242, Concat(e41, e42), {}},
    };
    for (const Error_Case& c : cases) Check_Error_Case(c);
}

TEST(InputErrors, CountsBeyondTheirTables) {
    struct Count_Case {
        const char* file;
        int line;
        int count;
        int limit;
        const char* what;
    };
    const Count_Case cases[] = {
        {"count_sections.dat", 6, 21, 20, "pile sections"},
        {"count_layers.dat", 6, 41, 40, "soil layers"},
        {"count_user_py_points.dat", 8, 51, 50, "points of a user p-y curve"},
        {"count_bars.dat", 20, 301, 300, "bars of a section"},
        {"count_cage_bars.dat", 21, 303, 300, "bars of a circular cage (bundles x bars per bundle)"},
        {"count_strands.dat", 19, 151, 150, "strands of a section"},
        {"count_concrete_curve.dat", 16, 101, 100, "points of a concrete stress-strain curve"},
        {"count_user_curves.dat", 12, 101, 100, "curves of a user-defined bending section"},
        {"count_user_curve_points.dat", 14, 151, 150, "points of a user-defined moment curve"},
        {"count_load_cases.dat", 6, 101, 100, "load cases"},
        {"count_distributed_load_points.dat", 9, 51, 50, "points of a distributed-load profile"},
        {"count_lrfd_points.dat", 7, 51, 50, "distributed-load points of an LRFD load group"},
        {"count_tip_shear_points.dat", 6, 53, 52, "tip shear points"},
        {"count_py_modifier_rows.dat", 6, 81, 80, "p-y modifier rows"},
        {"count_printed_depths.dat", 7, 101, 100, "depths of printed p-y curves"},
        {"count_axial_thrusts.dat", 6, 101, 100, "axial thrust loads"},
    };
    for (const Count_Case& c : cases) {
        const std::string what = c.what;
        const Lines block = Input_Error_Block(
            33, {"Problem:  The number of " + what + " on line " + std::to_string(c.line) + " is " +
                     std::to_string(c.count) + ",",
                 "          more than the limit of " + std::to_string(c.limit) + ".",
                 "Solution: Give at most " + std::to_string(c.limit) + " " + what + "."});
        Check_Error_Case({c.file, 133, block, block});
    }
}

TEST(InputErrors, AddedByTheReader) {
    auto steps = [](const std::string& problem, int minimum, int line) {
        return Input_Error_Block(34, {"Problem:  " + problem, "Solution: Give from " + std::to_string(minimum) +
                                                                  " to 101 steps on line " + std::to_string(line) + "."});
    };
    auto units = [](const std::string& block, int line) { return Units_Block(block, line, Place_Options_First(block)); };
    auto soil_code = [](int layer, int line, int code) {
        return Input_Error_Block(37, {"Problem:  Soil layer " + std::to_string(layer) + " on line " + std::to_string(line) +
                                          " has the p-y criterion code " + std::to_string(code) + ",",
                                      "          which names no p-y criterion.",
                                      "Solution: Give the layer a p-y criterion code from 1 to 17."});
    };
    auto strand_size = [](int size, int line, int type, int last) {
        const std::string t = std::to_string(type);
        return Input_Error_Block(43, {"Problem:  The strand size code " + std::to_string(size) + " of section 1 on line " +
                                          std::to_string(line) + " is not a size of strand type " + t + ".",
                                      "Solution: Give a size code from 0 to " + std::to_string(last) +
                                          " for strand type " + t + "."});
    };
    auto unreadable = [](const std::string& value, const std::string& kind) {
        return Input_Error_Block(54, {"Problem:  The value \"" + value + "\" on line 5 of the input data file",
                                      "          cannot be read as " + kind + ".",
                                      "Solution: Correct the value on line 5."});
    };
    auto section_length = [](int section, int line, const std::string& length) {
        return Input_Error_Block(59, {"Problem:  Section " + std::to_string(section) + " on line " + std::to_string(line) +
                                          " has the length " + length + ", which is not above zero.",
                                      "Solution: Give every section a length greater than zero."});
    };
    const Error_Case cases[] = {
        {"steps_stiffness.dat", 134, steps("The number of point for K matrix  = 102 and exceeds the maximum of 101", 0, 7)},
        {"steps_pushover.dat", 134, steps("The number of pushover steps = 102 and exceeds the maximum of 101", 0, 9)},
        {"steps_buckling_high.dat", 134,
         steps("The number of pile buckling steps = 102 and exceeds the maximum of 101", 2, 8)},
        {"steps_buckling_low.dat", 134,
         steps("The number of pile buckling steps = 1 and is less than the minimum of 2", 2, 8)},
        {"no_units.dat", 135,
         Input_Error_Block(35, {"Problem:  The input data file gives no unit system: no line \"Units USCS\" or",
                                "          \"Units SI\" was read before the line \"END\" on line 4.",
                                "Solution: Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block."})},
        {"units_before_sections.dat", 136, units("SECTIONS", 2)},
        {"units_before_loading.dat", 136, units("LOADING", 5)},
        {"units_before_soil_movements.dat", 136, units("SOIL MOVEMENTS", 5)},
        // An OPTIONS block before the block whose Units line is ignored: the block names it.
        {"units_lower_case.dat", 136, Units_Block("SECTIONS", 5, Misread_Units_Line(3, "units SI"))},
        {"soil_code_frozen.dat", 137, soil_code(1, 7, 18)},
        {"soil_code_zero.dat", 137, soil_code(2, 10, 0)},
        {"section_type.dat", 138,
         Input_Error_Block(38, {"Problem:  Section 1 on line 8 has the type code 15, which is no section type.",
                                "Solution: Give a section type code from 0 to 13, or -3 or -13."})},
        {"elastic_shape.dat", 139,
         Input_Error_Block(39, {"Problem:  Elastic section 1 on line 10 has the shape code 7, which is no elastic shape.",
                                "Solution: Give a shape code from 1 to 6."})},
        {"micropile.dat", 140,
         Input_Error_Block(40, {"Problem:  Section 1 on line 8 is a micropile section (type 14),",
                                "          which this program does not support.",
                                "Solution: Describe the section by another section type."})},
        {"rebar_arrangement.dat", 141,
         Input_Error_Block(41, {"Problem:  The rebar arrangement line of section 1 on line 17 is neither \"Rebar in circle\"",
                                "          nor \"Rebar in noncircular pattern\".",
                                "Solution: Give one of these two lines for the arrangement of the bars."})},
        {"strand_type.dat", 142,
         Input_Error_Block(42, {"Problem:  The strand type code 6 of section 1 on line 17 is not a strand type.",
                                "Solution: Give a strand type code from 0 to 5."})},
        {"strand_size.dat", 143, strand_size(8, 18, 1, 7)},
        {"strand_size_manual.dat", 143, strand_size(5, 21, 2, 4)},
        {"strand_pattern.dat", 144,
         Input_Error_Block(44, {"Problem:  The strand pattern code 3 of section 1 on line 24 is not a layout pattern.",
                                "Solution: Give the pattern code 0 (circle), 1 or 2 (square)."})},
        {"square_pattern_count.dat", 147,
         Input_Error_Block(47, {"Problem:  Section 1 lays out 2 strands in the square pattern of line 24;",
                                "          a square pattern takes 1 strand or at least 4.",
                                "Solution: Give 1 or at least 4 strands, or the circle pattern 0."})},
        {"user_ei_zero.dat", 151,
         Input_Error_Block(51, {"Problem:  Point 2 of curve 1 of section 1 on line 18 has a bending",
                                "          stiffness of zero or less.",
                                "Solution: Give every point a bending stiffness greater than zero."})},
        {"end_of_file.dat", 152,
         Input_Error_Block(52, {"Problem:  The input data file ends after line 3 before the line \"END\".",
                                "Solution: Complete the input data and close the file with the line \"END\"."})},
        {"unreadable_integer.dat", 154, unreadable("100.0", "an integer")},
        {"unreadable_real.dat", 154, unreadable("1e999", "a real number")},
        // The line after "Loading CYCLIC" is read as the cycle count, whatever it holds.
        {"cycles_missing.dat", 154,
         Input_Error_Block(54, Concat({"Problem:  The value \"END\" on line 5 of the input data file",
                                       "          cannot be read as a real number."},
                                      Cycle_Count_Advice(4)))},
        {"section_length_zero.dat", 159, section_length(1, 9, "0.0000")},
        {"section_length_negative.dat", 159, section_length(2, 19, "-5.0000")},
        {"layer_thickness.dat", 169,
         Input_Error_Block(69, {"Problem:  Soil layer 2 on line 10 has its bottom at depth 10.0000,",
                                "          which is not below its top at depth 10.0000.",
                                "Solution: Give each soil layer a bottom depth greater than its top depth."})},
        {"layer_thickness.dat", 169,
         Input_Error_Block(69, {"Problem:  Soil layer 2 on line 10 has its bottom at depth 10,0000,",
                                "          which is not below its top at depth 10,0000.",
                                "Solution: Give each soil layer a bottom depth greater than its top depth."}),
         {}, 2},
        {"section_length_negative.dat", 159, section_length(2, 19, "-5,0000"), {}, 2},
        {"load_type.dat", 106,
         Input_Error_Block(6, {"Problem:  Load case 2 on line 8 has the pile-head condition type 7,",
                                "          which is not one of the types 1 to 5.",
                                "Solution: Give each load case a pile-head condition type from 1 to 5."})},
        {"piedmont_field_test.dat", 107,
         Input_Error_Block(7, {"Problem:  Soil layer 1 on line 8 has the field test type 5,",
                                "          which is not one of the types 1 to 4.",
                                "Solution: Give the field test type 1 (SPT), 2 (CPT), 3 (dilatometer) or 4 (pressuremeter)."})},
        {"title_short.dat", 164,
         Input_Error_Block(64, {"Problem:  Title line 4 of the TITLE block, line 6 of the input data file, is the keyword",
                                "          line \"OPTIONS\": the TITLE block has fewer than its five lines.",
                                "Solution: Give the TITLE block five lines; a title line may be blank."})},
    };
    for (Error_Case c : cases) {
        c.messages = c.report;  // the reader's own errors go to both files
        Check_Error_Case(c);
    }
}

// Input error 36 keeps its advice to place the OPTIONS block first where no OPTIONS block
// before the block gave a line that reads as a Units line; such a line in any letter case or
// after blanks is named. A file that ends on the line after "Loading CYCLIC" is input error
// 52, with the same word on the cycle count.
TEST(InputErrors, UnitsAndCycleLinesNamedWhereTheyWereExpected) {
    const struct {
        std::string input;
        int status;
        Lines block;
    } cases[] = {
        {"QUARNP9\nOPTIONS\nUseLRFD NO\nEND OPTIONS\nSECTIONS\n1\nEND\n", 136,
         Units_Block("SECTIONS", 5, Place_Options_First("SECTIONS"))},
        {"QUARNP9\nOPTIONS\nUNITS USCS\nUnits  SI\nEND OPTIONS\nSECTIONS\n1\nEND\n", 136,
         Units_Block("SECTIONS", 6, Misread_Units_Line(3, "UNITS USCS"))},
        {"QUARNP9\nOPTIONS\n  Units SI\nUseDistributedLoading ONE\nEND OPTIONS\nLOADING\n1\nEND\n", 136,
         Units_Block("LOADING", 6, Misread_Units_Line(3, "  Units SI"))},
        {"QUARNP9\nOPTIONS\nUnit SI\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\nEND\n", 136,
         Units_Block("SOIL MOVEMENTS", 6, Misread_Units_Line(3, "Unit SI"))},
        {"QUARNP9\nOPTIONS\nUnits USCS\nLoading CYCLIC\n", 152,
         Input_Error_Block(52, Concat({"Problem:  The input data file ends after line 4 before the line \"END\"."},
                                      Cycle_Count_Advice(4)))},
    };
    for (const auto& c : cases) Check_Input_Text(c.input, c.status, c.block);
}

// A data line after a gated block read while its option is off is input error 99, whose block
// then names the option line that the block needs, for every gated block; not a blank or
// keyword-like line after such a block, nor a surplus line of a block whose option is on.
TEST(InputErrors, DataLineOfAGatedBlockNamesItsOption) {
    const std::string us = "QUARNP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
    const std::string buckling_on = "QUARNP9\nOPTIONS\nUnits USCS\nComputePileBuckling YES\nEND OPTIONS\n";
    const struct {
        std::string input;
        Lines block;
    } cases[] = {
        {us + "GROUP EFFECT FACTORS\n1\n1 0.0 1.0 1.0\nEND\n",
         Gated_Line_Block(7, "1 0.0 1.0 1.0", "GROUP EFFECT FACTORS", "its rows", "\"UsePYModifiers YES\"")},
        {us + "SOIL MOVEMENTS\n2\nEND\n",
         Gated_Line_Block(6, "2", "SOIL MOVEMENTS", "its values", "\"UseSoilMovement ONE\" or \"UseSoilMovement ALL\"")},
        {us + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\nEND\n",
         Gated_Line_Block(6, "1", "DEPTHS OF PRINTED P-Y CURVES", "its values", "\"PrintPYCurves YES\"")},
        {us + "PILE PUSHOVER ANALYSIS DATA\n-1\nEND\n",
         Gated_Line_Block(6, "-1", "PILE PUSHOVER ANALYSIS DATA", "its values", "\"ComputePushover YES\"")},
        {us + "PILE BUCKLING ANALYSIS DATA\n.5\nEND\n",
         Gated_Line_Block(6, ".5", "PILE BUCKLING ANALYSIS DATA", "its values", "\"ComputePileBuckling YES\"")},
        // not a data line, not a gated block, or the option on: no note
        {us + "PILE BUCKLING ANALYSIS DATA\nBUCKLING\nEND\n", Unrecognized_Line_Block(6, "BUCKLING")},
        {us + "TIP SHEAR\n0\n1 0.0 0.0\nEND\n", Unrecognized_Line_Block(7, "1 0.0 0.0")},
        {buckling_on + "PILE BUCKLING ANALYSIS DATA\n0\n10\n50000.0\n0.0\n0.0\n0.0\n4000000.0\n1\nEND\n",
         Unrecognized_Line_Block(14, "1")},
    };
    for (const auto& c : cases) Check_Input_Text(c.input, 199, c.block);
    Lines blank = Unrecognized_Line_Block(6, "");
    blank[6] = "(a blank line)";
    Check_Input_Text(us + "SOIL MOVEMENTS\n\nEND\n", 199, blank);
}

// The block of input error 32 for a file whose first value is shown as the block quotes it.
Lines Foreign_Tag_Block(const std::string& shown) {
    return {"**** Input Data Error No. 32 ****", "",
            "Problem:  The input data file does not begin with the tag QUARNP9.",
            "          The first value of the file is \"" + shown + "\".",
            "Solution: Check that the file is an input data file of this program and",
            "          that its first line begins with QUARNP9."};
}

// The block of input error 32 for a file that is not plain text (why: what shows it).
Lines Not_Plain_Text_Block(const std::string& shown, const std::string& why) {
    return {"**** Input Data Error No. 32 ****", "",
            "Problem:  The input data file does not begin with the tag QUARNP9.",
            "          The first value of the file is \"" + shown + "\".",
            "          The file is not plain text: " + why + ".",
            "Solution: Save the file as plain ASCII or UTF-8 text, and check that it is an input",
            "          data file of this program whose first line begins with QUARNP9."};
}

// A line longer than the reader takes stops the run at once with input error 99, whichever
// read meets it; its block names the line and shows its first 256 characters. The tag
// line decides by its first value: a file of NUL bytes is a file of another kind.
// A block of the echo's closing checks: two empty lines, the banner, an empty line, the text;
// in the report then the closing lines of the stop, in the run-message file its last line.
Lines Closing_Check_Block(int n, const Lines& text, bool report) {
    Lines block = Concat({"", "", "**** Input Data Error No. " + std::to_string(n) + " ****", ""}, text);
    const std::string ended = "The analysis ended due to input error No. " + std::to_string(n) + ".";
    if (report) return Concat(block, {"", "", "Quarn ended prematurely due to input error number INP000" + std::to_string(n), "", ended});
    return Concat(block, {"", ended});
}

// A file without a block the analysis cannot do without, or a pile analysis with nothing to
// solve, ends with an input error that says so, never normally. No load case stops a pile
// analysis alike with and without section tables (a section given by moment curves has
// thrusts of its own, yet no case to solve); nor do the thrusts of an AXIAL THRUST LOADS
// block make cases of a pile analysis (they ended normally with head deflections of 0);
// LRFD combinations need loads to combine.
TEST(InputErrors, MissingBlocksAndLoads) {
    const Lines no_case = {"Problem:  The input data file has no LOADING block, or its LOADING block gives no",
                           "          load case, so the pile analysis has no load case to solve.",
                           "Solution: Give a LOADING block with the number of load cases (1 to 100) and the",
                           "          line of each load case."};
    const Lines no_combination = {"Problem:  The input data file has no LRFD FACTORS AND CASES block, so the LRFD run",
                                  "          has no load combination to solve.",
                                  "Solution: Give the load combinations in an LRFD FACTORS AND CASES block."};
    const Lines no_lrfd_loads = {
        "Problem:  The input data file has no LRFD LOADS block, so the LRFD load combinations",
        "          have no unfactored load to combine and the pile would carry no load.",
        "Solution: Give the unfactored loads in an LRFD LOADS block."};
    const Lines thrusts_only = {
        "Problem:  Load case 1 has no pile-head condition: the thrusts of an AXIAL THRUST LOADS",
        "          block serve a run that computes bending properties only.",
        "Solution: Give the load cases of a pile analysis in a LOADING block."};
    const Lines no_sections = {"Problem:  The input data file has no SECTIONS block, or its SECTIONS block gives",
                               "          no section, so the pile has no length and no properties.",
                               "Solution: Give a SECTIONS block with the number of sections (1 to 20) and the",
                               "          lines of each section, from the pile head down.", ""};
    const Lines no_layers = {"Problem:  The input data file has no SOIL LAYERS block, or its SOIL LAYERS block",
                             "          gives no layer, so no soil resists the pile.",
                             "Solution: Give a SOIL LAYERS block with the number of layers (1 to 40) and each",
                             "          layer, from the ground surface down to the pile tip or below.", ""};
    auto case_of = [](const char* file, int n, const Lines& text, int decimal_style = 1) {
        return Error_Case{file, 100 + n, Closing_Check_Block(n, text, true), Closing_Check_Block(n, text, false),
                          decimal_style};
    };
    // Error 18 of a profile that ends above the tip: its block has no empty lines before the banner.
    auto above_tip = [](const char* file, const std::string& bottom, const std::string& tip, int decimal_style) {
        const Lines block = {"**** Input Data Error No. 18 ****", "",
                             "Problem: The depth at the bottom of the lowermost soil layer is " + bottom,
                             "         This depth is higher than the tip of the pile at " + tip + ".",
                             "Solution: Increase the depth of the soil profile or shorten the pile length.", "", "",
                             ""};
        return Error_Case{file, 118,
                          Concat(block, {"Quarn ended prematurely due to input error number INP00018", "",
                                         "The analysis ended due to input error No. 18."}),
                          Concat(Lines(block.begin(), block.end() - 1), {"The analysis ended due to input error No. 18."}),
                          decimal_style};
    };
    const Error_Case cases[] = {
        case_of("no_loading_elastic.dat", 90, no_case),
        case_of("no_loading_tables.dat", 90, no_case),
        case_of("no_loading_user_curves.dat", 90, no_case),
        case_of("thrusts_without_loading.dat", 90, thrusts_only),
        case_of("lrfd_no_combinations.dat", 90, no_combination),
        case_of("lrfd_no_loads.dat", 90, no_lrfd_loads),
        case_of("no_sections_block.dat", 17, no_sections),
        case_of("sections_count_zero.dat", 17, no_sections),
        case_of("no_soil_layers.dat", 18, no_layers),
        above_tip("soil_above_tip_us.dat", "  3.0000E+01 ft", "  4.0000E+01 ft", 1),
        above_tip("soil_above_tip_si.dat", "  9.0000E+00 m", "  1.2000E+01 m", 1),
        above_tip("soil_above_tip_si.dat", "  9,0000E+00 m", "  1,2000E+01 m", 2),
    };
    for (const Error_Case& c : cases) Check_Error_Case(c);
}

TEST(InputErrors, LineLongerThanTheReaderTakes) {
    const std::size_t longest = quarn::k_MaxInputLineLength;
    const std::string us = "QUARNP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
    auto overlong = [](int line, const std::string& start) {
        std::string shown = start.substr(0, 256);
        shown.resize(256, ' ');
        return Lines{"", "", "***** Input Error No. 99 *****", "",
                     "Line " + std::to_string(line) + " of the input data file is longer than 4096 characters; it begins:",
                     "", shown, "", ""};
    };
    const std::string keyword(longest + 1, 'K');
    const std::string values = "1 0.0 10.0" + std::string(longest, ' ') + "9";
    const std::string tag_line = "QUARNP9 " + std::string(longest, 'x');
    const std::string nul_bytes(5000, '\0');
    const Lines foreign = Not_Plain_Text_Block("\\x00\\x00\\x00\\x00\\x00\\x00\\x00", "it holds NUL bytes");
    struct Case {
        std::string input;
        int status;
        Lines block;
    };
    const Case cases[] = {
        {us + keyword + "\nEND\n", 199, overlong(5, keyword)},
        {us + "TIP SHEAR\n1\n" + values + "\nEND\n", 199, overlong(7, values)},
        {us + "TITLE\n" + keyword + "\n", 199, overlong(6, keyword)},
        {tag_line + "\r\nEND\n", 199, overlong(1, tag_line)},
        {nul_bytes, 132, foreign},
        // a line of the longest length is read as before
        {us + keyword.substr(1) + "\nEND\n", 199, Unrecognized_Line_Block(5, keyword.substr(0, 256))},
    };
    for (const Case& c : cases) Check_Input_Text(c.input, c.status, c.block);
    const std::string padded_values = "1 0.5 10.0" + std::string(longest - 10, ' ');
    ASSERT_EQ(Read_Into_Model(us + "TIP SHEAR\n1\n" + padded_values + "\r\nEND" + std::string(longest - 3, ' ') + "\n"), 0);
    EXPECT_EQ(quarn::Tip_Shear_Curve.TipShearValue2(1), 10.0);
}

// Input text that an error block quotes shows each control character (below 32, and 127)
// as \xHH; any other byte, a backslash or a UTF-8 letter included, as it is.
TEST(InputErrors, ControlCharactersOfQuotedInputAreEscaped) {
    const struct {
        std::string text;
        std::string shown;
    } texts[] = {
        {"", ""},
        {"SOIL LAYERS", "SOIL LAYERS"},
        {"C:\\x1B \xC3\xA9~", "C:\\x1B \xC3\xA9~"},
        {std::string("\0\t\n\r\x1B[2J\x1F\x7F", 10), "\\x00\\x09\\x0A\\x0D\\x1B[2J\\x1F\\x7F"},
    };
    for (const auto& t : texts) EXPECT_EQ(quarn::Shown_Input(t.text), t.shown);
}

// Every block that quotes input text quotes it escaped, in the report and the run-message
// file alike (the warning of an unknown option line goes to the run-message file alone).
TEST(InputErrors, BlocksQuoteControlCharactersEscaped) {
    const std::string us = "QUARNP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
    // The error 99 block of line 5, of raw_length characters, shown as shown: the line is
    // quoted with its 256 characters, the blanks after it included.
    auto unrecognized = [](const std::string& shown, std::size_t raw_length) {
        Lines block = Unrecognized_Line_Block(5, "");
        block[6] = shown + std::string(256 - raw_length, ' ');
        return block;
    };
    struct Case {
        std::string input;
        int status;
        Lines block;
        bool in_report = true;
    };
    const Case cases[] = {
        {us + "SOIL\tLAYERS\x1B[2J\nEND\n", 199, unrecognized("SOIL\\x09LAYERS\\x1B[2J", 15)},
        {us + std::string("EN\0D\x7F\nEND\n", 10), 199, unrecognized("EN\\x00D\\x7F", 5)},
        {us + "TIP SHEAR\n1\n1 0.0 1\x1B\nEND\n", 154,
         Input_Error_Block(54, {"Problem:  The value \"1\\x1B\" on line 7 of the input data file",
                                "          cannot be read as a real number.", "Solution: Correct the value on line 7."})},
        // a NUL reads as a blank, so the line is the keyword OPTIONS
        {"QUARNP9\nTITLE\none\ntwo\nthree\nOPTIONS" + std::string(1, '\0') + "\nEND\n", 164,
         Input_Error_Block(64, {"Problem:  Title line 4 of the TITLE block, line 6 of the input data file, is the keyword",
                                "          line \"OPTIONS\\x00\": the TITLE block has fewer than its five lines.",
                                "Solution: Give the TITLE block five lines; a title line may be blank."})},
        {"\x1B[31mQUARNP9\nEND\n", 132, Foreign_Tag_Block("\\x1B[31mQU")},
        {Replaced(Example_File("shaft_elastic_us.dat"), "Loading STATIC\n", "Loading\tSTATIC\n"), -321,
         {"", "**** Warning - Possible Input Data Error ****", "",
          "Line 12 of the input data file, \"Loading\\x09STATIC\", matches no option line",
          "of the OPTIONS block and is ignored.", ""},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block[c.block[0].empty() ? 1 : 0]);
        const Vod_Run run = Run_Vod(c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(Aligned_Block(run.messages, c.block), c.block);
        if (c.in_report) {
            EXPECT_EQ(Aligned_Block(run.report, c.block), c.block);
        }
    }
}

// A line that is no keyword where a keyword is expected: the block names the line's number,
// and a line of blanks, which would show as nothing, shows as such.
TEST(InputErrors, UnrecognizedLineNamesItsNumber) {
    Lines blank = Unrecognized_Line_Block(47, "");
    blank[6] = "(a blank line)";
    Check_Error_Case({"stray_blank_line.dat", 199, blank, blank});
    const std::string us = "QUARNP9\nOPTIONS\nUnits USCS\nEND OPTIONS\n";
    Lines blank_5 = blank;
    blank_5[4] = "The following line, line 5 of the input data file, is unrecognized or is out-of-order";
    Lines nul_5 = blank_5;
    nul_5[6] = "\\x00" + std::string(255, ' ');  // the line's one character, escaped, and 255 blanks
    const struct {
        std::string input;
        Lines block;
    } cases[] = {
        {us + "    \nEND\n", blank_5},
        {"QUARNP9\r\nOPTIONS\r\nUnits USCS\r\nEND OPTIONS\r\n\r\nEND\r\n", blank_5},
        // a NUL is no blank: it shows
        {us + std::string("\0\nEND\n", 6), nul_5},
        {us + "TITLE\n1\n2\n3\n4\n5\nPILE BATTER AND SLOPE\n0.0\n0.0\nLOADINGS\nEND\n",
         Unrecognized_Line_Block(14, "LOADINGS")},
    };
    for (const auto& c : cases) Check_Input_Text(c.input, 199, c.block);
}

// Input error 32 says when the file is not plain text: it begins with a UTF-16 byte-order mark
// (either byte order), or it holds NUL bytes anywhere (UTF-16 text without the mark, a binary
// file). A plain text file of another kind keeps the block without that line.
TEST(InputErrors, FileThatIsNotPlainText) {
    // ASCII text as UTF-16 in either byte order, with or without the byte-order mark.
    auto utf16 = [](const std::string& text, bool big_endian, bool mark) {
        std::string bytes = mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char c : text) bytes += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
        return bytes;
    };
    const std::string bom = "it begins with a UTF-16 byte-order mark";
    const std::string nul = "it holds NUL bytes";
    const struct {
        std::string input;
        Lines block;
    } cases[] = {
        {Input_Test_File("errors/utf16.dat"), Not_Plain_Text_Block("\xFF\xFEQ\\x00U\\x00A", bom)},
        {utf16("QUARNP9\nEND\n", true, true), Not_Plain_Text_Block("\xFE\xFF\\x00Q\\x00U\\x00", bom)},
        {utf16("QUARNP9\nEND\n", false, false), Not_Plain_Text_Block("Q\\x00U\\x00A\\x00R", nul)},
        {utf16("QUARNP9\nEND\n", true, false), Not_Plain_Text_Block("\\x00Q\\x00U\\x00A\\x00", nul)},
        {std::string("LPILE9\nEN\0D\n", 12), Not_Plain_Text_Block("LPILE9", nul)},
        // the bytes of a mark on a later line are no mark
        {"\n\xFF\xFELPILE9\nEND\n", Foreign_Tag_Block("\xFF\xFELPILE")},
    };
    for (const auto& c : cases) Check_Input_Text(c.input, 132, c.block);
}

}  // namespace
}  // namespace quarn_test
