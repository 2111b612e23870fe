// The section "Soil and Rock Layering Information": layer blocks, notes and warnings,
// layer tops and Hoek-Brown constants completed in the model, the unit-weight check and
// the summary table.

#include <cmath>

#include "echo/echo_blocks.h"
#include "echo_fixture.h"
#include "engine/model.h"
#include "vod_run.h"

namespace quarn_test {
namespace {

using namespace quarn;

// Add_Layer builds the profile, the test fills in the strength values at the layer's two points,
// and Write_Soil_Layering_Echo writes the section. That call also completes the model by
// correcting layer tops and storing Hoek-Brown constants, so some tests read Soil_Profile again
// afterwards. Layer_Lines cuts one layer's block out of the report.
class SoilLayering : public EchoTest {
  protected:
    // Adds a layer of criterion number type from top to bottom with unit weights w_top, w_bottom.
    int Add_Layer(int type, double top, double bottom, double w_top = 60.0, double w_bottom = 60.0) {
        Soil_Profile_Data& s = Soil_Profile;
        // Layers are numbered from 1, so the count is raised before it is used as an index, and
        // the returned number is the one printed in the report.
        const int a = ++s.i_Number_of_Layers;
        s.i_SoilLayer_py_Type(a) = type;
        s.XLayerTop(a) = top;
        s.XLayerBottom(a) = bottom;
        // Layer a owns the points 2a - 1 at its top and 2a at its bottom, so layer 2 has points 3
        // and 4. Tests use these numbers to set properties directly. Profile and unit-weight
        // points share the same depths.
        s.X_ProfilePoint(2 * a - 1) = s.X_UnitWeightPoint(2 * a - 1) = top;
        s.X_ProfilePoint(2 * a) = s.X_UnitWeightPoint(2 * a) = bottom;
        s.Gamma_ProfilePoint(2 * a - 1) = w_top;
        s.Gamma_ProfilePoint(2 * a) = w_bottom;
        s.n_ProfilePoints = s.n_UnitWeightPoints = 2 * a;
        // The ground surface follows the top of the first layer, which need not be zero: the test
        // of the user-specified curves starts at 1.5 m.
        if (a == 1) s.X_GroundSurface = top;
        return a;
    }
    // The block of layer a: from "Layer a is ..." up to the next layer or the closing line.
    static Lines Layer_Lines(const Lines& report, int a) {
        // The word "is" belongs to the search text, so that layer 1 is not confused with layer 10
        // and the headings of the summary table, which also begin with "Layer", are not taken for
        // a block.
        const std::string head = "Layer " + std::to_string(a) + " is";
        auto b = std::find_if(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
        // The search starts one line after the title, since the title itself would match. The
        // layer must therefore have a block in the report. The line that ends the block is not
        // part of the result.
        auto e = std::find_if(b + 1, report.end(), [](const std::string& l) {
            return l.rfind("Layer ", 0) == 0 || l.rfind(" (Depth of the lowest", 0) == 0;
        });
        return Lines(b, e);
    }
};

TEST_F(SoilLayering, ClayOverSandWithSummaryTable) {
    Soil_Profile_Data& s = Soil_Profile;
    // The lowest layer ends at 40 ft, so a tip at 35 ft gives the 5.000 ft in the closing line.
    Pile_Geometry.X_PileTip = 35.0;
    Add_Layer(1, 0.0, 10.0, 50.0, 55.0);
    s.c_ProfilePoint(1) = 500.0;
    s.c_ProfilePoint(2) = 600.0;
    // Only the bottom value is given. The missing top value is enough for the note about default
    // Epsilon-50, and in the table it turns into "default" while the bottom row shows 0.01000.
    s.E50_ProfilePoint(2) = 0.01;
    Add_Layer(6, 12.0, 40.0, 62.5, 62.5);  // its top comes from the layer above
    s.Phi_ProfilePoint(3) = 30.0;
    s.Phi_ProfilePoint(4) = 35.0;
    Write_Soil_Layering_Echo();
    // The top of 12 ft entered for the sand is replaced by the bottom of the clay, 10 ft, which
    // closes the gap between the layers. The entry after the last layer receives the bottom of the
    // profile, 40 ft.
    EXPECT_EQ(s.XLayerTop(2), 10.0);
    EXPECT_EQ(s.XLayerTop(3), 40.0);
    // The table rows are assembled from their columns: three blanks between columns, five between
    // the layer number and the name, and a dash entry where a property does not apply to the soil
    // type.
    const std::string gap(3, ' '), gap5(5, ' '), none = "    --    ";
    const Lines expected = {
        std::string(80, '-'),
        "                       Soil and Rock Layering Information",
        std::string(80, '-'),
        "",
        "The soil profile is modelled using 2 layers",
        "",
        "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
        "",
        "   Distance from top of pile to top of layer           =       0.0000 ft",
        "   Distance from top of pile to bottom of layer        =    10.000000 ft",
        "   Effective unit weight at top of layer               =    50.000000 pcf",
        "   Effective unit weight at bottom of layer            =    55.000000 pcf",
        "   Undrained cohesion at top of layer                  =   500.000000 psf",
        "   Undrained cohesion at bottom of layer               =   600.000000 psf",
        "   Epsilon-50 at top of layer                          =       0.0000",
        "   Epsilon-50 at bottom of layer                       =     0.010000",
        "",
        "   NOTE: Default values for Epsilon-50 will be computed for this layer.",
        "",
        "",
        "Layer 2 is sand, p-y criteria by Reese et al., 1974",
        "",
        "   Distance from top of pile to top of layer           =    10.000000 ft",
        "   Distance from top of pile to bottom of layer        =    40.000000 ft",
        "   Effective unit weight at top of layer               =    62.500000 pcf",
        "   Effective unit weight at bottom of layer            =    62.500000 pcf",
        "   Friction angle at top of layer                      =    30.000000 deg.",
        "   Friction angle at bottom of layer                   =    35.000000 deg.",
        "   Subgrade k at top of layer                          =       0.0000 pci",
        "   Subgrade k at bottom of layer                       =       0.0000 pci",
        "",
        "   NOTE: Default values for subgrade k will be computed for this layer.",
        "",
        " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)",
        "",
        "",
        "",
        std::string(80, '-'),
        "                        Summary of Input Soil Properties",
        std::string(80, '-'),
        "",
        "Layer         Soil Type          Layer      Effective    Undrained    Angle of        E50                   ",
        "Layer           Name             Depth       Unit Wt.   " + std::string(" Cohesion ") + gap + " Friction " + gap +
            "    or    " + gap + "    kpy   " + gap,
        " Num.     (p-y Curve Type)        ft           pcf      " + std::string("    psf   ") + gap + "    deg.  " + gap +
            "    krm   " + gap + "    pci   " + gap,
        "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   ",
        "  1" + gap5 + "       Soft        " + gap + "      0.00" + gap + "   50.0000" + gap + "  500.0000" + gap +
            none + gap + "  default " + gap + none + gap,
        "        " + std::string("       Clay        ") + gap + "   10.0000" + gap + "   55.0000" + gap + "  600.0000" +
            gap + none + gap + "   0.01000" + gap + none + gap,
        "  2" + gap5 + "       Sand        " + gap + "   10.0000" + gap + "   62.5000" + gap + none + gap + "   30.0000" +
            gap + none + gap + "  default " + gap,
        "        " + std::string("  (Reese, et al.)  ") + gap + "   40.0000" + gap + "   62.5000" + gap + none + gap +
            "   35.0000" + gap + none + gap + "  default " + gap,
        ""};
    Expect_Same_Lines(Report(), expected);
    // The unit weights run from 50 to 62.5 pcf, well between the limits of 20 and 140 pcf, so the
    // check has nothing to report.
    EXPECT_TRUE(Messages().empty());
}

// The two notes follow different rules. For Epsilon-50 the top value alone decides, while for
// subgrade k both values must be zero. The first two layers each have one zero value that must not
// cause a note.
TEST_F(SoilLayering, NotesOnlyWhenTheTopEpsilonOrBothKAreMissing) {
    Soil_Profile_Data& s = Soil_Profile;
    Add_Layer(1, 0.0, 10.0);
    s.E50_ProfilePoint(1) = 0.01;  // bottom 0: no note
    Add_Layer(6, 10.0, 20.0);
    s.kLayerBottom(2) = 50.0;      // top 0: no note
    Add_Layer(3, 20.0, 30.0);      // both missing: both notes
    Write_Soil_Layering_Echo();
    const Lines report = Report();
    // The count covers the whole report, so the expected two notes are those of layer 3 and the
    // other layers must have contributed none.
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& l) { return l.find("NOTE:") != std::string::npos; }),
              2);
    const Lines stiff = Layer_Lines(report, 3);
    // Taking the last six lines fixes the order of the notes, Epsilon-50 before subgrade k, and
    // the single blank line after each.
    EXPECT_EQ(Lines(stiff.end() - 6, stiff.end()),
              (Lines{"   Subgrade k at bottom of layer                       =       0.0000 pci", "",
                     "   NOTE: Default values for Epsilon-50 will be computed for this layer.", "",
                     "   NOTE: Default values for subgrade k will be computed for this layer.", ""}));
}

TEST_F(SoilLayering, LiquefiedSandDepthLimitBothUnitSystems) {
    struct Case {
        int units;
        double bottom;
        bool warned;
    };
    // The limit is 6 m, which is 6 / 0.3048 = 19.68503937 ft. A layer that ends exactly there is
    // accepted, and the warning starts just below it, as with 19.69 ft.
    const Case cases[] = {{k_SI, 6.0, false}, {k_SI, 6.5, true}, {k_USCS, 19.68503937007874, false},
                          {k_USCS, 19.69, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        // Every case needs an empty model and an empty report, but the test framework prepares the
        // fixture once per test. The loop therefore clears the model, repeats SetUp and calls
        // TearDown itself. The units are chosen after SetUp so that the choice of the case is the
        // last one made.
        Clear_Model();
        SetUp();
        Use_Units(c.units);
        Add_Layer(8, 0.0, c.bottom);
        Write_Soil_Layering_Echo();
        EXPECT_EQ(Warning_Log.WarnCount(354), c.warned ? 1 : 0);
        const Lines block = Layer_Lines(Report(), 1);
        // The two unit systems have the same warning with different line breaks: "limit" begins
        // the second line in SI units and ends the first one in US units. Each needs its own list.
        if (c.warned && c.units == k_SI) {
            // The first six lines are the title, a blank line, two depths and two unit weights,
            // which are the same with and without a warning.
            EXPECT_EQ(Lines(block.begin() + 6, block.end()),
                      (Lines{"", "   Warning : The depth of this layer is deeper than the recommended depth ",
                             "             limit for using the p-y criteria for liquefied sand.", "",
                             "   Please consult the Quarn Technical Manual for additional background ",
                             "   information regarding limitations on the use of the liquefied sand ", "   criteria.",
                             "", ""}));
        } else if (c.warned) {
            EXPECT_EQ(Lines(block.begin() + 6, block.end()),
                      (Lines{"", "   Warning : The depth of this layer is deeper than the recommended depth limit ",
                             "             for using the p-y criteria for liquefied sand.", "",
                             "   Please consult the Quarn Technical Manual for additional background ",
                             "   information regarding limitations on the use of the liquefied sand criteria.", "",
                             ""}));
        } else {
            // Without the warning, the six common lines are followed by just the two blank lines
            // that close the block.
            EXPECT_EQ(block.size(), 8u);
        }
        TearDown();
    }
}

// The hybrid model prints either SPT blow counts or residual strength. The first layer has neither
// and gets the SPT lines with zeros and a note on the correlations. The second has both, and the
// residual strength takes precedence.
TEST_F(SoilLayering, HybridLiquefiedSandChoosesItsStrengthLines) {
    Use_Units(k_SI);
    Soil_Profile_Data& s = Soil_Profile;
    Add_Layer(9, 0.0, 5.0, 9.0, 9.0);
    // A value at the top alone is enough for the second note, which says that the entered
    // Epsilon-50 is used in place of the blow count.
    s.E50_ProfilePoint(1) = 0.02;
    Add_Layer(9, 5.0, 8.0, 9.0, 9.0);
    // Only the bottom strength is set, so one value other than zero is enough to choose the
    // residual strength lines. The top is then printed as 0.0000.
    s.Sr_ProfilePoint(4) = 5.0;
    s.SPT_ProfilePoint(3) = s.SPT_ProfilePoint(4) = 12.0;
    Write_Soil_Layering_Echo();
    const Lines report = Report();
    EXPECT_EQ(Layer_Lines(report, 1),
              (Lines{"Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013", "",
                     "   Distance from top of pile to top of layer           =       0.0000 m",
                     "   Distance from top of pile to bottom of layer        =     5.000000 m",
                     "   Effective unit weight at top of layer               =     9.000000 kN/m3",
                     "   Effective unit weight at bottom of layer            =     9.000000 kN/m3",
                     "   SPT (N1)60-cs at top of layer                       =       0.0000 blows/0.3 m",
                     "   SPT (N1)60-cs at bottom of layer                    =       0.0000 blows/0.3 m",
                     "   Epsilon-50 at top of layer                          =     0.020000",
                     "   Epsilon-50 at bottom of layer                       =       0.0000",
                     "",
                     "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                     "          so values of residual strength and epsilon-50 will be computed ",
                     "          from the correlations documented in the Quarn Technical Manual. ",
                     "",
                     "   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                     "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                     "          computing the hybrid p-y curves for liquefied sand. ",
                     "",
                     ""}));
    const Lines second = Layer_Lines(report, 2);
    EXPECT_EQ(Lines(second.begin() + 6, second.begin() + 8),
              (Lines{"   Residual Strength at top of layer                   =       0.0000 kPa",
                     "   Residual Strength at bottom of layer                =     5.000000 kPa"}));
    // 8 m below the ground: the hybrid model's own depth warning.
    EXPECT_EQ(second[11], "   Warning: The depth of this layer is deeper than the recommended depth ");
    EXPECT_EQ(second[16], "   sand model.");
    // The hybrid model counts its depth warning under the same number as the other liquefied sand
    // criterion. The first layer ends at 5 m and has no warning in its block, so the single count
    // comes from the second.
    EXPECT_EQ(Warning_Log.WarnCount(354), 1);
}

// The first layer gives intact rock modulus and GSI and so uses option 1. The second gives the
// rock mass modulus and uses option 2. They also differ in how the constant is found: from a rock
// type, or from an entered value.
TEST_F(SoilLayering, MassiveRockStoresItsHoekBrownConstant) {
    Soil_Profile_Data& s = Soil_Profile;
    Add_Layer(13, 0.0, 10.0, 140.0, 140.0);
    s.qu_ProfilePoint(1) = s.qu_ProfilePoint(2) = 5000.0;
    s.Poisson_ProfilePoint(1) = s.Poisson_ProfilePoint(2) = 0.25;
    s.GSI_ProfilePoint(1) = s.GSI_ProfilePoint(2) = 50.0;
    s.Ei_ProfilePoint(1) = s.Ei_ProfilePoint(2) = 2.0e6;
    // Rock type 35 is granite with the constant 32, which the echo is expected to store at both
    // points of the layer although the test sets no constant there.
    s.i_RockType_ProfilePoint(1) = s.i_RockType_ProfilePoint(2) = 35;
    Add_Layer(13, 10.0, 20.0, 140.0, 140.0);
    s.Em_ProfilePoint(3) = s.Em_ProfilePoint(4) = 1.0e6;
    s.mi_ProfilePoint(3) = 7.0;  // rock type 0: the top point keeps its constant
    Write_Soil_Layering_Echo();
    EXPECT_EQ(s.mi_ProfilePoint(1), 32.0);
    EXPECT_EQ(s.mi_ProfilePoint(2), 32.0);
    // For the layer without a rock type, the bottom point takes over the 7.0 entered at the top.
    EXPECT_EQ(s.mi_ProfilePoint(4), 7.0);
    const Lines report = Report();
    EXPECT_EQ(Layer_Lines(report, 1),
              (Lines{"Layer 1 is massive rock, p-y criteria by Liang et al., 2009", "",
                     "   Distance from top of pile to top of layer           =       0.0000 ft",
                     "   Distance from top of pile to bottom of layer        =    10.000000 ft",
                     "   Effective unit weight at top of layer               =   140.000000 pcf",
                     "   Effective unit weight at bottom of layer            =   140.000000 pcf",
                     "   Uniaxial compressive strength at top of layer       =        5000. psi",
                     "   Uniaxial compressive strength at bottom of layer    =        5000. psi",
                     "   Poisson's ratio at top of layer                     =     0.250000",
                     "   Poisson's ratio at bottom of layer                  =     0.250000",
                     "   Option 1: Intact rock modulus at top of layer       =     2000000. psi",
                     "             Intact rock modulus at bottom of layer    =     2000000. psi",
                     "   Option 1: Geologic Strength Index for layer         =    50.000000",
                     "   Option 2: Rock mass modulus at top of layer         =       0.0000 psi",
                     "             Rock mass modulus at bottom of layer      =       0.0000 psi",
                     "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                     "            in massive rock.",
                     "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32",
                     "",
                     ""}));
    const Lines second = Layer_Lines(report, 2);
    // The option text is followed directly by the closing blank lines. Rock type 0 is not in the
    // table, so no line about the rock type may appear between them.
    EXPECT_EQ(Lines(second.end() - 4, second.end()),
              (Lines{"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                     "            in massive rock.", "", ""}));
}

// The lower value lies exactly on the limit of 20 pcf and is already reported, so the limit itself
// does not count as inside. The upper value of 100 pcf is acceptable, hence the report names a
// minimum but no maximum.
TEST_F(SoilLayering, UnitWeightCheckUS) {
    Add_Layer(6, 0.0, 10.0, 20.0, 100.0);
    Write_Soil_Layering_Echo();
    // The message file has its own wording, "20 pcf or 140 pcf", and does not name the value. The
    // report says "to" and adds the minimum.
    EXPECT_EQ(Messages(), (Lines{"", "**** Warning - Possible Input Data Error ****", "",
                                 "Values entered for effective unit weights of soil were outside the limits of ",
                                 "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""}));
    const Lines expected = {"", "**** Warning - Possible Input Data Error ****", "",
                            "Values entered for effective unit weights of soil were outside the limits of ",
                            "20 pcf to 140 pcf.", "", "The minimum input value for effective unit weight = 20.00 pcf",
                            "", "This data may be erroneous. Please check your data.", ""};
    // Lines_From starts at the warning title, so the blank line before it is left out of the
    // expected list, which leaves nine of its ten lines.
    EXPECT_EQ(Lines_From(Report(), "**** Warning - Possible Input Data Error ****", 9),
              Lines(expected.begin() + 1, expected.end()));
}

// Both limits are broken here, 3.0 below 3.15 and 23.5 above 22, so the report names a minimum and
// a maximum. In SI units these lines follow the request to check the data, while in US units the
// minimum comes before it.
TEST_F(SoilLayering, UnitWeightCheckSIWithDecimalComma) {
    Use_Units(k_SI);
    Use_Decimal_Comma();
    Add_Layer(6, 0.0, 10.0, 3.0, 23.5);
    Write_Soil_Layering_Echo();
    // The limits are part of the fixed text and keep their decimal point even with the decimal
    // comma selected. Only the entered values appear as 3,00 and 23,50.
    const Lines block = {"", "**** Warning - Possible Input Data Error ****", "",
                         "Values entered for effective unit weights of soil were outside the limits of ",
                         "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.", ""};
    EXPECT_EQ(Messages(), block);
    Lines expected(block.begin() + 1, block.end());
    Append(expected, {"The minimum input value for effective unit weight = 3,00 kN/cu. m", "",
                      "The maximum input value for effective unit weight = 23,50 kN/cu. m", ""});
    EXPECT_EQ(Lines_From(Report(), "**** Warning - Possible Input Data Error ****", 10), expected);
}

// The counterpart to the two tests above, with values just inside both limits: 20.5 is above 20
// and 139 is below 140.
TEST_F(SoilLayering, PlausibleUnitWeightsWriteNoWarning) {
    Add_Layer(6, 0.0, 10.0, 20.5, 139.0);
    Write_Soil_Layering_Echo();
    EXPECT_TRUE(Messages().empty());
}

// Criterion 18 prints no block, but the layer still counts: the heading says 2 layers, and its
// bottom at 10 ft replaces the top of 5 ft entered for layer 2. The narrow report then stops after
// the line on the lowest layer, here 15 - 12 = 3 ft below the tip.
TEST_F(SoilLayering, NarrowReportEndsWithoutTheSummaryTable) {
    Run_Options.b_PrintNarrowReport = true;
    Pile_Geometry.X_PileTip = 12.0;
    Add_Layer(18, 0.0, 10.0);  // no block of its own
    Add_Layer(16, 5.0, 15.0);
    // Points 3 and 4 are the top and bottom of layer 2, the one with the elastic subgrade.
    Soil_Profile.kElastic_ProfilePoint(3) = Soil_Profile.kElastic_ProfilePoint(4) = 500.0;
    Write_Soil_Layering_Echo();
    EXPECT_EQ(Soil_Profile.XLayerTop(2), 10.0);
    Lines expected = {std::string(80, '-'), "                       Soil and Rock Layering Information",
                      std::string(80, '-'), "", "The soil profile is modelled using 2 layers", "",
                      "Layer 2 is modelled using an elastic subgrade modulus", "",
                      "   Distance from top of pile to top of layer           =    10.000000 ft",
                      "   Distance from top of pile to bottom of layer        =    15.000000 ft",
                      "   Effective unit weight at top of layer               =    60.000000 pcf",
                      "   Effective unit weight at bottom of layer            =    60.000000 pcf",
                      "   Elastic subgrade at top of layer                    =   500.000000 pci",
                      "   Elastic subgrade at bottom of layer                 =   500.000000 pci", "", "",
                      " (Depth of the lowest soil layer extends 3.000 ft below the pile tip)", "", ""};
    EXPECT_EQ(Report(), expected);
}

// With no layers there is no last one whose depth could be compared with the tip, so the section
// is just the heading, the count of 0 and two blank lines. The unit-weight check must stay silent
// as well when there are no points.
TEST_F(SoilLayering, ProfileWithoutLayersHasNoLowestLayerLine) {
    Run_Options.b_PrintNarrowReport = true;
    Write_Soil_Layering_Echo();
    EXPECT_EQ(Report(), (Lines{std::string(80, '-'), "                       Soil and Rock Layering Information",
                               std::string(80, '-'), "", "The soil profile is modelled using 0 layers", "", ""}));
    EXPECT_TRUE(Messages().empty());
}

// Numbers without a table entry must not stop the echo or shift other rows. Such layers have no
// block, but they keep their two rows in the summary table with a blank name.
TEST_F(SoilLayering, CriterionNumbersOutsideTheTableHaveNoBlockAndNoTitle) {
    Add_Layer(25, 0.0, 5.0);
    Add_Layer(0, 5.0, 10.0);
    Add_Layer(19, 10.0, 15.0);
    Write_Soil_Layering_Echo();
    const Lines report = Report();
    // Both conditions are needed: the table headings also begin with "Layer ", but only the title
    // of a block contains " is " as well.
    EXPECT_EQ(std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.rfind("Layer ", 0) == 0 &&
                                                                                       l.find(" is ") != std::string::npos; }),
              report.end());
    // Seven lines are the rule under the headings and two rows for each of the three layers.
    const Lines rows = Lines_From(report, "-----   -------------------   ----------   ----------   ", 7);
    ASSERT_EQ(rows.size(), 7u);
    // The blank stretch is five columns after the number, 19 for the missing name and three before
    // the depth. The row ends after the unit weight, since an unknown criterion contributes no
    // strength columns. A bottom row starts with eight blanks, which stand for the number and the
    // five columns after it.
    EXPECT_EQ(rows[1], "  1" + std::string(5 + 19 + 3, ' ') + "      0.00" + "   " + "   60.0000   ");
    EXPECT_EQ(rows[2], std::string(8 + 19 + 3, ' ') + "    5.0000" + "   " + "   60.0000   ");
    EXPECT_EQ(rows[6], std::string(8 + 19 + 3, ' ') + "   15.0000" + "   " + "   60.0000   ");
}

TEST_F(SoilLayering, UserCurvesAtTopAndBottom) {
    Use_Units(k_SI);
    Add_Layer(17, 1.5, 4.0, 9.0, 9.0);
    User_py_Curves_Data& c = User_py_Curves;
    // Index 0 of a curve holds its depth, and the points follow from index 1. Curve 1 belongs to
    // the top of the layer and curve 2 to the bottom, so the depths equal the layer limits.
    c.UserPY_p(1, 0) = 1.5;
    c.UserPY_p(2, 0) = 4.0;
    // Only point 2 is given values, so point 1 prints as the origin. The bottom curve has a single
    // point, which shows that the number of rows follows the count stored for that curve.
    c.n_UserPYPoints(1) = 2;
    c.UserPY_y(1, 2) = 0.01;
    c.UserPY_p(1, 2) = 50.0;
    c.n_UserPYPoints(2) = 1;
    Write_Soil_Layering_Echo();
    const Lines block = Layer_Lines(Report(), 1);
    EXPECT_EQ(Lines(block.begin() + 6, block.end()),
              (Lines{"", "", "", "User-specified p-y curve at top of layer 1 at depth = 1.5000 m", "",
                     "Point                y                     p     ", " No.              meters                  kN/m   ",
                     "-----          ------------          ------------",
                     "  1                  0.0000                0.0000",
                     "  2                0.010000             50.000000", "",
                     "User-specified p-y curve at bottom of layer 1 at depth = 4.0000 m", "",
                     "Point                y                     p     ", " No.              meters                  kN/m   ",
                     "-----          ------------          ------------",
                     "  1                  0.0000                0.0000", "", ""}));
}

TEST_F(SoilLayering, PiedmontFieldTests) {
    Soil_Profile_Data& s = Soil_Profile;
    Add_Layer(12, 0.0, 10.0);
    // The field test is set at the top point only, and that is enough to choose the text for the
    // whole layer. Code 3 selects the dilatometer and code 4, used for the second layer, the
    // pressuremeter.
    s.i_FieldTest_ProfilePoint(1) = 3;
    s.Ed_ProfilePoint(1) = 1500.0;
    s.Ed_ProfilePoint(2) = 2500.0;
    Add_Layer(12, 10.0, 20.0);
    s.i_FieldTest_ProfilePoint(3) = 4;
    Write_Soil_Layering_Echo();
    const Lines report = Report();
    const Lines first = Layer_Lines(report, 1);
    EXPECT_EQ(Lines(first.begin() + 6, first.end()),
              (Lines{"   The type of field test is the Dilatometer Test (DMT)",
                     "   Dilatometer modulus at top of layer                 =        1500. psi",
                     "   Dilatometer modulus at bottom of layer              =        2500. psi", "", ""}));
    EXPECT_EQ(Layer_Lines(report, 2)[6], "   The type of field test is the Pressuremeter Test (DMT)");
    const std::string gap(3, ' ');
    // The heading chosen for this profile has In-situ columns instead of cohesion and friction.
    // Entry 4 is the first row of layer 1, after three heading lines and the rule, and it shows
    // the short name of the test and the top modulus.
    EXPECT_EQ(Lines_From(report, "Layer         Soil Type          Layer      Effective   " + std::string("  In-situ ") +
                                     gap + "  In-situ " + gap, 8)[4],
              "  1" + std::string(5, ' ') + "     Piedmont      " + gap + "      0.00" + gap + "   60.0000" + gap +
                  "    DMT      " + "     1500." + gap);
}

// The columns are chosen for the profile as a whole. One massive-rock layer is enough to bring in
// the rock columns, and the clay row above must fill them too so that the rows stay aligned.
TEST_F(SoilLayering, MassiveRockColumnsShowForEveryLayer) {
    Soil_Profile_Data& s = Soil_Profile;
    Add_Layer(1, 0.0, 10.0, 60.0, 60.0);
    s.E50_ProfilePoint(1) = s.E50_ProfilePoint(2) = 0.01;
    Add_Layer(13, 10.0, 20.0, 140.0, 140.0);
    s.qu_ProfilePoint(3) = s.qu_ProfilePoint(4) = 5000.0;
    s.GSI_ProfilePoint(3) = s.GSI_ProfilePoint(4) = 50.0;
    s.Ei_ProfilePoint(3) = s.Ei_ProfilePoint(4) = 2.0e6;
    s.Poisson_ProfilePoint(3) = s.Poisson_ProfilePoint(4) = 0.25;
    // Only the top point gets a rock type. Code 1 has the constant 12, and 12.0000 is expected in
    // both rows of the layer, so the bottom point must have received it as well.
    s.i_RockType_ProfilePoint(3) = 1;
    Write_Soil_Layering_Echo();
    const std::string gap(3, ' '), none = "    --    ";
    // Eleven lines are the title, the rule, a blank line, three heading lines, another rule and
    // two rows for each of the two layers. The layers therefore start at entries 7 and 9.
    const Lines table = Lines_From(Report(), "                        Summary of Input Soil Properties", 11);
    ASSERT_EQ(table.size(), 11u);
    EXPECT_EQ(table[3], "Layer         Soil Type          Layer      Effective   " + std::string(" Undrained") + gap +
                            " Uniaxial " + gap + "    E50   " + gap + " Rock Mass" + gap + " Geologic " + gap +
                            " Int. Rock" + gap + "Hoek-Brown" + gap + "          " + gap);
    // In the clay row, columns that do not apply show either dashes or 0.00, depending on the
    // column. The Epsilon-50 column has the entered 0.01000 and not "default" because both points
    // were given a value.
    EXPECT_EQ(table[7], "  1" + std::string(5, ' ') + "       Soft        " + gap + "      0.00" + gap + "   60.0000" +
                            gap + "      0.00" + gap + none + gap + "   0.01000" + gap + none + gap + none + gap +
                            "      0.00" + gap + "      0.00" + gap + "      0.00");
    // No rock mass modulus was entered, so its column says "Internally" in the top row and
    // "Computed" in the bottom row, which read together as one remark. Intact modulus, GSI,
    // constant and Poisson's ratio are printed in both rows.
    EXPECT_EQ(table[9], "  2" + std::string(5, ' ') + "      Massive      " + gap + "   10.0000" + gap + "  140.0000" +
                            gap + none + gap + "     5000." + gap + none + gap + "Internally" + gap + "   50.0000" + gap +
                            "  2000000." + gap + "   12.0000" + gap + "    0.2500");
    EXPECT_EQ(table[10], std::string(8, ' ') + "       Rock        " + gap + "   20.0000" + gap + "  140.0000" + gap +
                            none + gap + "     5000." + gap + none + gap + " Computed " + gap + "   50.0000" + gap +
                            "  2000000." + gap + "   12.0000" + gap + "    0.2500");
}

}  // namespace
}  // namespace quarn_test
