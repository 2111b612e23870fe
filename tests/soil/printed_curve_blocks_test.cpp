// The report blocks of the printed p-y curves of the clay, sand and user-curve criteria,
// compared whole: the heading, every parameter line with its value and unit, the notes and
// the table heading (and the table rows where noted), in US and SI runs. The values are
// those of tests/soil/hand_curves.py for the problems of printed_curves_test.cpp.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "print_cases.h"
#include "print_pass_model.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Names for the bool that the helpers below take, so that a call shows its unit system.
constexpr bool k_US = true, k_SIUnits = false;

// The lists one after the other.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    // The parts are copied in the order given, and that order is part of what is tested: a block
    // with the right lines in another order fails.
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Two empty lines, then each title line followed by an empty line.
Lines Title(std::initializer_list<const char*> titles) {
    // The two empty strings are the blank lines that open a block. One title therefore gives four
    // lines and the two titles of the stiff clay with k give six.
    Lines lines = {"", ""};
    // Each title goes in together with its blank line, so a second title is separated from the
    // first as well as from the parameters.
    for (const char* t : titles) lines.insert(lines.end(), {t, ""});
    return lines;
}

// Layer 1 and the depths of its top (0) and of the curve (4 ft; 1.219 m) below the head
// and the ground; then the equivalent depth under its label unless the label is empty.
Lines Depths(bool us, const std::string& equivalent_label) {
    // The numbers are right-aligned in 12 characters before the unit, and the spaces count in the
    // comparison. The curve depth of 48 in is 4 ft, or 1.2192 m, which prints as 1.219.
    const std::string top = us ? "       0.000 ft" : "       0.000 m", depth = us ? "       4.000 ft" : "       1.219 m";
    // Pile head and ground surface are both at depth zero in the print model, so the two curve
    // depths share one text.
    Lines lines = {Parameter("Soil Layer Number", "           1"), Parameter("Depth of top of Layer 1 below pile head", top),
                   Parameter("Depth of p-y curve below pile head", depth),
                   Parameter("Depth of p-y curve below ground surface", depth)};
    // The label is passed in because the criteria word it differently, even between US and SI runs
    // of one criterion. The value is the actual depth again, as the only layer starts at the
    // ground surface and no layer above changes it. The user-input curves print no such line and
    // pass an empty label.
    if (!equivalent_label.empty()) lines.push_back(Parameter(equivalent_label, depth));
    return lines;
}

// The pile diameter (24 in; 609.6 mm) under its label.
Lines Diameter(bool us, const std::string& label = "Pile diameter") {
    // The diameter is printed in millimeters in SI runs although lengths in the model are in
    // meters: 24 in is 0.6096 m and prints as 609.600 mm. The sand block passes its own label,
    // with a capital D.
    return {Parameter(label, us ? "      24.000 in" : "     609.600 mm")};
}

// Flat ground and a vertical pile.
Lines Flat_Angles() {
    // All three angles are zero because the print model sets neither a ground slope nor a pile
    // batter. The clay with free water, the clay with k and the user-input curves print no angles,
    // so their blocks leave this part out.
    return {Parameter("Ground slope angle", "       0.000 degrees"), Parameter("Pile batter angle", "       0.000 degrees"),
            Parameter("Effective slope angle", "       0.000 degrees")};
}

// The sloping ground factors of flat ground.
Lines Flat_Ground_Factors() {
    // Used by the soft clay blocks. With factors of 1 the static pu printed after them equals the
    // flat ground value before them, 333.653 lb/in in the first block.
    return {Parameter("Positive-y Sloping Ground Factor", "       1.000"),
            Parameter("Negative-y Sloping Ground Factor", "       1.000"),
            Parameter("Sloping Ground Factor", "       1.000")};
}

// The p- and y-multipliers, both of the given value text.
Lines Multipliers(const std::string& value) {
    // The text is passed in because the number of decimals depends on the criterion: 1.000 for
    // soft clay and user-input curves, 1.00000 for stiff clay and sand. One text serves both
    // lines, so this fits only equal multipliers.
    return {Parameter("p-multiplier", value), Parameter("y-multiplier", value)};
}

// An empty line and the table heading of the unit system.
Lines Table_Heading(bool us) {
    // The leading empty line separates the parameters from the table. Spaces at the end of the
    // column titles are part of the expected text and must survive an edit.
    return {"", us ? "   y, inches         p, lbs/in   " : "   y, meters          p, kN/m    ",
            "---------------   ---------------"};
}

// soft clay, static, p-multiplier 0.8, y-multiplier 1.25 US
Lines SoftClayStaticUS() {
    // At 4 ft the cohesion is 440 psf, or 3.056 psi. Then pu_s is (3 + 0.035 * 48 / 3.056 + 0.5 *
    // 48 / 24) * 3.056 * 24 = 333.653 lb/in, below pu_d = 9 * 3.056 * 24 = 660, so it controls.
    // The parameters are printed before the multipliers act, the table after: it levels off at 0.8
    // * 333.653 = 266.923 lb/in, and at 8 * y_50 * 1.25 = 6 in. The two multipliers differ, so
    // Multipliers cannot be used here.
    return Join({
        Title({"p-y Curve Computed Using the Soft Clay Criteria for Static Loading"}),
        Depths(k_US, "Equiv. depth of p-y curve below ground surface"),
        Flat_Angles(),
        Diameter(k_US),
        Lines{Parameter("Average effective unit weight", "     0.03500 pci"),
              Parameter("Average effective unit weight", "      60.480 pcf"),
              Parameter("Undrained cohesion", "       3.056 psi"),
              Parameter("Undrained cohesion", "     440.000 psf"),
              Parameter("Epsilon_50", "      0.0100"),
              Parameter("J (default value)", "      0.5000"),
              Parameter("Transition depth Xr", "      15.486 ft"),
              Parameter("Static pu_s for flat ground", "     333.653 lb/in"),
              Parameter("Static pu_d for flat ground", "     660.000 lb/in"),
              Parameter("y_50", "     0.60000 in"),
              Parameter("p-multiplier", "       0.800"),
              Parameter("y-multiplier", "       1.250")},
        Flat_Ground_Factors(),
        Lines{Parameter("Positive-y, static pu", "     333.653 lb/in")},
        Table_Heading(k_US),
        Lines{"       0.00000           0.00000",
              "       0.00178          17.79484",
              "       0.01422          35.58969",
              "       0.04800          53.38453",
              "       0.11378          71.17938",
              "       0.22222          88.97422",
              "       0.38400         106.76907",
              "       0.60978         124.56391",
              "       0.91022         142.35876",
              "       1.29600         160.15360",
              "       1.77778         177.94844",
              "       2.36622         195.74329",
              "       3.07200         213.53813",
              "       3.90578         231.33298",
              "       4.87822         249.12782",
              "       6.00000         266.92267",
              "       6.37500         266.92267"}});
}

// soft clay, cyclic SI
Lines SoftClayCyclicSI() {
    // The soil is that of the US block without multipliers, so pu_s is the same resistance
    // converted: 333.653 lb/in is 58.432 kN/m. The cyclic pu is the static one times half the cube
    // root of 3, or 0.7211, which gives 42.137. The cohesion and the unit weight take one line
    // each here, against two in the US block. The block ends at the table heading, so the rows of
    // this curve are not compared.
    return Join({
        Title({"p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"}),
        Depths(k_SIUnits, "Equiv. depth of p-y curve below ground surface"),
        Flat_Angles(),
        Diameter(k_SIUnits),
        Lines{Parameter("Average effective unit weight", "     9.50065 kN/m3"),
              Parameter("Undrained cohesion", "      21.067 kPa"),
              Parameter("Epsilon_50", "      0.0100"),
              Parameter("J (default value)", "      0.5000"),
              Parameter("Transition depth Xr", "       4.720 m"),
              Parameter("Static pu_s for flat ground", "      58.432 kN/m"),
              Parameter("Static pu_d for flat ground", "     115.584 kN/m"),
              Parameter("y_50", "     0.01524 m")},
        Multipliers("       1.000"),
        Lines{Parameter("Number of cycles of loading", "         10. cycles")},
        Flat_Ground_Factors(),
        Lines{Parameter("Positive-y, static pu", "      58.432 kN/m"),
              Parameter("Positive-y, cyclic pu", "      42.137 kN/m")},
        Table_Heading(k_SIUnits)});
}

// soft clay with J, cyclic US
Lines SoftClayJCyclicUS() {
    // Halving J from 0.5 to 0.25 lowers the depth term from 1 to 0.5, and pu_s from 333.653 to
    // 296.987 lb/in; pu_d has no J and stays at 660. The cyclic value is again 0.7211 of the
    // static one, 214.164. This criterion has its own labels and formats, such as epsilon-50 with
    // three decimals and the number of cycles without a point or unit, so its lines cannot be
    // shared with the criterion above.
    return Join({
        Title({"p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"}),
        Depths(k_US, "Equiv. depth of p-y curve below ground surface"),
        Flat_Angles(),
        Diameter(k_US),
        Lines{Parameter("Average effective unit weight", "    60.48000 pcf"),
              Parameter("Undrained cohesion", "     440.000 psf"),
              Parameter("Epsilon_50", "       0.010"),
              Parameter("J parameter", "       0.250"),
              Parameter("pu_s", "     296.987 lb/in"),
              Parameter("pu_d", "     660.000 lb/in"),
              Parameter("y_50", "     0.60000 in")},
        Multipliers("       1.000"),
        Lines{Parameter("Number of cycles of loading", "          10")},
        Flat_Ground_Factors(),
        Lines{Parameter("pu_static", "     296.987 lb/in"),
              Parameter("pu_cyclic", "     214.164 lb/in")},
        Table_Heading(k_US)});
}

// soft clay with J, static, default epsilon-50 SI
Lines SoftClayJStaticSI() {
    // Epsilon-50 is filled as zero, and the printed 0.020 shows that the default was taken. It
    // doubles y_50 against the soft clay with 0.01: 2.5 * 0.020 * 0.6096 m = 0.03048 m. The
    // resistances do not depend on it, so pu_s is the 296.987 lb/in of the US block converted. A
    // static run prints no cycles and no pu_cyclic line.
    return Join({
        Title({"p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading"}),
        Depths(k_SIUnits, "Equiv. depth of p-y curve below ground surface"),
        Flat_Angles(),
        Diameter(k_SIUnits),
        Lines{Parameter("Average effective unit weight", "     9.50065 kN/m3"),
              Parameter("Undrained cohesion", "      21.067 kPa"),
              Parameter("Epsilon_50", "       0.020"),
              Parameter("J parameter", "       0.250"),
              Parameter("pu_s", "      52.010 kN/m"),
              Parameter("pu_d", "     115.584 kN/m"),
              Parameter("y_50", "     0.03048 m")},
        Multipliers("       1.000"),
        Flat_Ground_Factors(),
        Lines{Parameter("pu_static", "      52.010 kN/m")},
        Table_Heading(k_SIUnits)});
}

// stiff clay with free water, static US
Lines StiffClayFreeWaterStaticUS() {
    // Two cohesions appear because they serve different formulas. The strength at the curve, 1440
    // psf or 10 psi, gives pcd = 11 * 10 * 24 = 2640 lb/in. The average from the surface down,
    // (1400 + 1440) / 2 = 1420 psf, gives pct = 1853.187, and pc is the smaller of the two. Here
    // y50 is 0.005 * 24 = 0.12 in, without the factor 2.5 of the other clay criteria. Ac is
    // printed in a static run too, marked as not used.
    return Join({
        Title({"p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"}),
        Depths(k_US, "Equivalent depth of p-y curve"),
        Diameter(k_US),
        Lines{Parameter("Undrained cohesion at curve depth", "    1440.000 psf"),
              Parameter("Average cohesion between ground surface and depth", "  1420.00000 psf"),
              Parameter("Average Eff. Unit Weight", "      60.480 pcf"),
              Parameter("k", "     500.000 pci"),
              Parameter("Epsilon50", "     0.00500"),
              Parameter("y50", "       0.120 in"),
              Parameter("As", "     0.56700"),
              Parameter("Ac (not used)", "     0.30000"),
              Parameter("pct", "    1853.187 lb/in"),
              Parameter("pcd", "    2640.000 lb/in"),
              Parameter("pc", "    1853.187 lb/in"),
              Parameter("pu", "     159.329 lb/in")},
        Multipliers("     1.00000"),
        Table_Heading(k_US)});
}

// stiff clay with free water, cyclic SI
Lines StiffClayFreeWaterCyclicSI() {
    // The table peaks at Ac * pc = 0.3 * 324.543 = 97.363 kN/m and then falls to the residual pu
    // of 14.176, which the last two rows hold. The rows beside the peak are equal in pairs, such
    // as 96.962145 at 0.002834 and 0.003543 m, because the curve is symmetric there. Deflections
    // are printed to four significant figures, so their decimals change from row to row. Several
    // labels differ from the US block in wording or capitals, and each is compared letter by
    // letter.
    return Join({
        Title({"p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"}),
        Depths(k_SIUnits, "Equivalent Depth of p-y curve"),
        Diameter(k_SIUnits),
        Lines{Parameter("c (at curve depth)", "      68.948 kPa"),
              Parameter("Average cohesion between ground surface and depth", "      67.990 kPa"),
              Parameter("Average Eff. Unit Weight", "     9.50065 kN/m3"),
              Parameter("k", "  135723.569 kN/m3"),
              Parameter("Epsilon50", "     0.00500"),
              Parameter("y50", "       0.003 m"),
              Parameter("As", "       0.567"),
              Parameter("Ac", "     0.30000"),
              Parameter("pct", "     324.543 kN/m"),
              Parameter("pcd", "     462.335 kN/m"),
              Parameter("pc", "     324.543 kN/m"),
              Parameter("pu", "      14.176 kN/m")},
        Multipliers("     1.00000"),
        Lines{Parameter("Number of Cycles of Loading", "         10. cycles")},
        Table_Heading(k_SIUnits),
        Lines{"         0.0000           0.0000",
              "      0.0003543        24.833794",
              "      0.0007086        45.419227",
              "       0.001063        62.031079",
              "       0.001417        74.964680",
              "       0.001771        84.541374",
              "       0.002126        91.116987",
              "       0.002480        95.096283",
              "       0.002834        96.962145",
              "       0.003189        97.362815",
              "       0.003543        96.962145",
              "       0.003897        95.096283",
              "       0.004251        91.116987",
              "       0.007086        65.479821",
              "       0.009920        39.828048",
              "       0.012754        14.176275",
              "       0.013463        14.176275"}});
}

// stiff clay without free water, cyclic, 100 cycles US
Lines StiffClayNoFreeWaterCyclicUS() {
    // The layer top comes after the curve depths here and its label has a small l, so Depths does
    // not fit and the lines are written out. Pct uses the cohesion at the curve, not an average:
    // (3 + 0.035 * 48 / 10 + 0.5 * 48 / 24) * 10 * 24 = 1000.320 lb/in, below Pcd = 9 * 10 * 24 =
    // 2160. Pu equals Pct although the loading is cyclic; the 100 cycles appear only on their own
    // line in this block.
    return Join({
        Title({"p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"}),
        Lines{Parameter("Soil Layer Number", "           1"),
              Parameter("Depth of p-y curve below pile head", "       4.000 ft"),
              Parameter("Depth of p-y curve below ground surface", "       4.000 ft"),
              Parameter("Depth of top of layer 1 below pile head", "       0.000 ft"),
              Parameter("Equiv. depth of p-y curve below ground surface", "       4.000 ft")},
        Diameter(k_US),
        Flat_Angles(),
        Lines{Parameter("Undrained cohesion", "      10.000 psi"),
              Parameter("Undrained cohesion", "    1440.000 psf"),
              Parameter("Average effective unit weight", "     0.03500 pci"),
              Parameter("Average effective unit weight", "      60.480 pcf"),
              Parameter("Epsilon-50", "     0.00500"),
              Parameter("Pct", "    1000.320 lb/in"),
              Parameter("Pcd", "    2160.000 lb/in"),
              Parameter("Pu", "    1000.320 lb/in"),
              Parameter("y50", "     0.30000 in")},
        Multipliers("     1.00000"),
        Lines{Parameter("Number of cycles of loading", "        100. cycles")},
        Table_Heading(k_US)});
}

// stiff clay without free water, static SI
Lines StiffClayNoFreeWaterStaticSI() {
    // The same clay under static loading: Pct, Pcd and Pu are the values of the cyclic US block
    // converted, 1000.320 lb/in being 175.183 kN/m. Together the two blocks show that the loading
    // type leaves these three parameters alone. Cohesion and unit weight have one line each in SI,
    // and the line with the cycles is absent.
    return Join({
        Title({"p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water"}),
        Lines{Parameter("Soil Layer Number", "           1"),
              Parameter("Depth of p-y curve below pile head", "       1.219 m"),
              Parameter("Depth of p-y curve below ground surface", "       1.219 m"),
              Parameter("Depth of top of layer 1 below pile head", "       0.000 m"),
              Parameter("Equiv. depth of p-y curve below ground surface", "       1.219 m")},
        Diameter(k_SIUnits),
        Flat_Angles(),
        Lines{Parameter("Undrained cohesion", "      68.948 kPa"),
              Parameter("Average effective unit weight", "     9.50065 kN/m3"),
              Parameter("Epsilon-50", "     0.00500"),
              Parameter("Pct", "     175.183 kN/m"),
              Parameter("Pcd", "     378.274 kN/m"),
              Parameter("Pu", "     175.183 kN/m"),
              Parameter("y50", "     0.00762 m")},
        Multipliers("     1.00000"),
        Table_Heading(k_SIUnits)});
}

// stiff clay without free water with k, static US
Lines StiffClayNoFreeWaterKStaticUS() {
    // The second title line names the option and is followed by its own blank line. The soil is
    // the stiff clay of the criterion without k, so Pct, Pcd and y50 are repeated; only the k_py
    // line is new, printed without decimals. The case runs with a cycle count of 1, and a static
    // block still shows no line for it.
    return Join({
        Title({"p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water", "with Option of Defining Initial k"}),
        Depths(k_US, "Equivalent depth of p-y curve"),
        Diameter(k_US),
        Lines{Parameter("Undrained cohesion", "    1440.000 psf"),
              Parameter("Average eff. unit weight", "      60.480 pcf"),
              Parameter("k_py", "        500. pci"),
              Parameter("Epsilon_50", "     0.00500"),
              Parameter("Pct", "    1000.320 lb/in"),
              Parameter("Pcd", "    2160.000 lb/in"),
              Parameter("Pu", "    1000.320 lb/in"),
              Parameter("y50", "       0.300 in")},
        Multipliers("     1.00000"),
        Table_Heading(k_US)});
}

// stiff clay without free water with k, cyclic, 10 cycles SI
Lines StiffClayNoFreeWaterKCyclicSI() {
    // This block differs from its US counterpart in label text as well as units: kpy for k_py,
    // Epsilon-50 for Epsilon_50 and a capital D in the depth label. The y50 of 0.00762 m shows as
    // 0.008 because this criterion prints three decimals, while the criterion without k prints
    // five. The k of 500 pci appears rounded to a whole number, 135724.
    return Join({
        Title({"p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water", "with Option of Defining Initial k"}),
        Depths(k_SIUnits, "Equivalent Depth of p-y curve"),
        Diameter(k_SIUnits),
        Lines{Parameter("Undrained cohesion", "      68.948 kPa"),
              Parameter("Average Eff. Unit Weight", "     9.50065 kN/m3"),
              Parameter("kpy", "     135724. kN/m3"),
              Parameter("Epsilon-50", "     0.00500"),
              Parameter("Pct", "     175.183 kN/m"),
              Parameter("Pcd", "     378.274 kN/m"),
              Parameter("Pu", "     175.183 kN/m"),
              Parameter("y50", "       0.008 m")},
        Multipliers("     1.00000"),
        Lines{Parameter("Number of Cycles of Loading", "         10. cycles")},
        Table_Heading(k_SIUnits)});
}

// Reese sand, static US
Lines SandStaticUS() {
    // The values can be followed from Ps = 377.398 lb/in, the smaller of Pst and Psd. Pm is 1.05 *
    // Ps = 396.268 at Ym = 24 / 60 = 0.4 in, and Pu is 1.48 * Ps = 558.550 at Yu = 0.9 in. Then m
    // = 162.281 / 0.5 = 324.56 and n = 396.268 / (324.56 * 0.4) = 3.052. The initial slope is k *
    // x = 90 * 48 = 4320, and it meets the parabola at Yk. Since 0.0448 < 0.4 < 0.9, the note
    // about the normal shape is expected.
    return Join({
        Title({"p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"}),
        Depths(k_US, "Equiv. depth of p-y curve below ground surface"),
        Flat_Angles(),
        Diameter(k_US, "Pile Diameter"),
        Lines{Parameter("Angle of Friction", "      35.000 degrees"),
              Parameter("Average Effective Unit Weight", "      60.480 pcf"),
              Parameter("k_py", "      90.000 pci"),
              Parameter("K active", "       0.271"),
              Parameter("K passive", "       3.690"),
              Parameter("K0", "       0.400"),
              Parameter("Pst", "     377.398 lb/in"),
              Parameter("Psd", "    2168.952 lb/in"),
              Parameter("Ps = Pst (shallow controls)", "     377.398 lb/in"),
              Parameter("A (static)", "      1.4800"),
              Parameter("B (static)", "      1.0500"),
              Parameter("C = Pm/(Ym^(1/n))", "    535.0101"),
              Parameter("n = Pm/(m Ym)", "      3.0523"),
              Parameter("m = (Pu-Pm)/(Yu-Ym)", "    324.5626"),
              Parameter("Yk = [c/(kx)]^(n/(n-1))", "      0.0448 in"),
              Parameter("Pk", "     193.359 lb/in"),
              Parameter("Ym = b/60", "      0.4000 in"),
              Parameter("Pm = B ps", "     396.268 lb/in"),
              Parameter("Yu = 3b/80", "      0.9000 in"),
              Parameter("Pu = A Ps", "     558.550 lb/in"),
              Parameter("Maximum Es value", "    4320.000 lb/in/in")},
        Multipliers("     1.00000"),
        Lines{"",
              "This p-y curve is computed using the equivalent depth.",
              "",
              "This curve has the normal shape where Yk < Ym < Yu."},
        Table_Heading(k_US)});
}

// Reese sand, cyclic, default k SI
Lines SandCyclicDefaultKSI() {
    // Cyclic loading changes A and B, so Pm is 0.82 * 66.093 = 54.196 kN/m and Pu is 1.03 * 66.093
    // = 68.075. The table runs from the origin to Yk, in equal steps to Ym at 0.01016 m, through
    // one point halfway to Yu at 0.02286 m, and stays at Pu in the last two rows. The note about
    // the default k follows the rows, so the whole table has to be listed to reach it. C and m
    // depend on the units and cannot be compared with the US block.
    return Join({
        Title({"p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"}),
        Depths(k_SIUnits, "Equiv. depth of p-y curve below ground surface"),
        Flat_Angles(),
        Diameter(k_SIUnits, "Pile Diameter"),
        Lines{Parameter("Angle of Friction", "      35.000 degrees"),
              Parameter("Average Effective Unit Weight", "       9.501 kN/m3"),
              Parameter("k_py", "   23240.278 kN/m3"),
              Parameter("K active", "       0.271"),
              Parameter("K passive", "       3.690"),
              Parameter("K0", "       0.400"),
              Parameter("Pst", "      66.093 kN/m"),
              Parameter("Psd", "     379.842 kN/m"),
              Parameter("Ps = Pst (shallow controls)", "      66.093 kN/m"),
              Parameter("A (cyclic)", "      1.0300"),
              Parameter("B (cyclic)", "      0.8200"),
              Parameter("C = Pm/(Ym^(1/n))", "    138.7747"),
              Parameter("n = Pm/(m Ym)", "      4.8810"),
              Parameter("m = (Pu-Pm)/(Yu-Ym)", "   1092.8693"),
              Parameter("Yk = [c/(kx)]^(n/(n-1))", "      0.0012 m"),
              Parameter("Pk", "      35.245 kN/m"),
              Parameter("Ym = b/60", "      0.0102 m"),
              Parameter("Pm = B ps", "      54.196 kN/m"),
              Parameter("Yu = 3b/80", "      0.0229 m"),
              Parameter("Pu = A Ps", "      68.075 kN/m"),
              Parameter("Maximum Es value", "   28334.547 kN/m/m")},
        Multipliers("     1.00000"),
        Lines{"",
              "This p-y curve is computed using the equivalent depth.",
              "",
              "This curve has the normal shape where Yk < Ym < Yu."},
        Table_Heading(k_SIUnits),
        Lines{"       0.00000           0.00000",
              "       0.00124          35.24471",
              "       0.00205          39.06069",
              "       0.00286          41.81486",
              "       0.00368          44.00461",
              "       0.00449          45.83844",
              "       0.00530          47.42510",
              "       0.00611          48.82904",
              "       0.00692          50.09181",
              "       0.00773          51.24192",
              "       0.00854          52.29977",
              "       0.00935          53.28056",
              "       0.01016          54.19591",
              "       0.01651          61.13563",
              "       0.02286          68.07535",
              "       0.02743          68.07535",
              "       0.03200          68.07535",
              "",
              "The above p-y curve was computed using internal default values of k.",
              ""}});
}

// API sand, static US
Lines APISandStaticUS() {
    // At x / D = 2 the static A is 3 - 0.8 * 2 = 1.4. Pus is (C1 * 48 + C2 * 24) * 0.035 * 48 =
    // 302.804 lb/in and Pud is C3 * 24 * 0.035 * 48 = 1484.340, so the shallow value becomes Pu.
    // Pu is printed before A is applied. The unit weight comes ahead of the angles in this
    // criterion, which is why it has a list of its own.
    return Join({
        Title({"p-y Curve Computed Using API Sand Criteria for Static Loading"}),
        Depths(k_US, "Equiv. depth of p-y curve below ground surface"),
        Diameter(k_US),
        Lines{Parameter("Average effective unit weight", "      60.480 pcf")},
        Flat_Angles(),
        Lines{Parameter("Angle of friction", "      32.000 degrees"),
              Parameter("A", "     1.40000"),
              Parameter("k_py", "      60.000 pci"),
              Parameter("C1", "     2.28134"),
              Parameter("C2", "     2.94733"),
              Parameter("C3", "    36.81400"),
              Parameter("Pus", "     302.804 lb/in"),
              Parameter("Pud", "    1484.340 lb/in"),
              Parameter("Pu", "     302.804 lb/in")},
        Multipliers("     1.00000"),
        Lines{"",
              "This p-y curve is computed using the equivalent depth."},
        Table_Heading(k_US)});
}

// API sand, cyclic, default k SI
Lines APISandCyclicDefaultKSI() {
    // The cyclic A is 0.9 whatever the depth, so the curve tends to 0.9 * 53.029 = 47.726 kN/m. It
    // follows a hyperbolic tangent and approaches that limit without reaching it: the last row has
    // 47.54823. The second deflection, below 0.001 m, is printed with eight decimals and the later
    // ones with five. The note on the default k closes the report and uses other words than the
    // sand note.
    return Join({
        Title({"p-y Curve Computed Using API Sand Criteria for Cyclic Loading"}),
        Depths(k_SIUnits, "Equivalent depth of p-y curve below ground surface"),
        Diameter(k_SIUnits),
        Lines{Parameter("Average effective unit weight", "     9.50065 kN/m3")},
        Flat_Angles(),
        Lines{Parameter("Angle of friction", "      32.000 degrees"),
              Parameter("A", "     0.90000"),
              Parameter("k_py", "   14828.612 kN/m3"),
              Parameter("C1", "     2.28134"),
              Parameter("C2", "     2.94733"),
              Parameter("C3", "    36.81400"),
              Parameter("Pus", "      53.029 kN/m"),
              Parameter("Pud", "     259.948 kN/m"),
              Parameter("Pu", "      53.029 kN/m")},
        Multipliers("     1.00000"),
        Lines{"",
              "This p-y curve is computed using the equivalent depth."},
        Table_Heading(k_SIUnits),
        Lines{"       0.00000           0.00000",
              "    0.00051834           9.25241",
              "       0.00104          17.83454",
              "       0.00156          25.25721",
              "       0.00207          31.29853",
              "       0.00259          35.97700",
              "       0.00311          39.46240",
              "       0.00363          41.98478",
              "       0.00415          43.77215",
              "       0.00467          45.01988",
              "       0.00518          45.88181",
              "       0.00570          46.47293",
              "       0.00622          46.87631",
              "       0.00674          47.15065",
              "       0.00726          47.33679",
              "       0.00778          47.46289",
              "       0.00829          47.54823",
              "",
              "The above p-y curve was computed using the internal default value of k.",
              ""}});
}

// user-input curves US
Lines UserCurvesUS() {
    // The curve depth of 48 in is one fifth of the 240 in layer, so each resistance is the top
    // curve plus 0.2 of the difference to the bottom curve. At 0.3 in that is 300 + 0.2 * (900 -
    // 300) = 420 lb/in. At 0.96 in, on the second segments, it is 653.333 + 0.2 * (1960 - 653.333)
    // = 914.667. The last row, at 2.4 in, lies beyond the last input point at 2 in and keeps its
    // resistance of 1400.
    return Join({
        Title({"p-y Curve Computed by Interpolation Between User-input Curves"}),
        Depths(k_US, ""),
        Diameter(k_US),
        Multipliers("       1.000"),
        Table_Heading(k_US),
        Lines{"       0.00000           0.00000",
              "       0.00480           6.72000",
              "       0.03000          42.00000",
              "       0.06000          84.00000",
              "       0.09000         126.00000",
              "       0.12000         168.00000",
              "       0.15000         210.00000",
              "       0.18000         252.00000",
              "       0.21000         294.00000",
              "       0.24000         336.00000",
              "       0.27000         378.00000",
              "       0.30000         420.00000",
              "       0.33000         462.00000",
              "       0.36000         504.00000",
              "       0.96000         914.66667",
              "       1.80000        1306.66667",
              "       2.40000        1400.00000"}});
}

// One run of the print pass: the criterion and its loading, the soil to fill in and the block the
// report must begin with.
struct Block_Case {
    const char* name;
    // Passed to Set_Up_Print_Model as the soil type of the only layer, so it decides which
    // criterion runs. It must suit the fill, which sets only the columns its soil needs.
    int code;
    int units;
    bool cyclic;
    // The count reaches the report only in cyclic cases.
    double cycles;
    // Called with the factors of this case's units, so one soil serves US and SI runs.
    void (*fill)(const Unit_Factors&);
    // A function rather than a stored list, so the lines are built only when the case runs.
    Lines (*expected)();
};

// Codes 1 to 7 each have a US and an SI case, one static and the other cyclic, so both unit
// systems and both loadings are seen without running all four combinations. The user-input curves
// have a single US case.
const Block_Case k_Cases[] = {
    {"soft clay, static, US", 1, k_USCS, false, 0.0, Fill_Soft_Clay_With_Multipliers, SoftClayStaticUS},
    {"soft clay, cyclic, SI", 1, k_SI, true, 10.0, Fill_Soft_Clay, SoftClayCyclicSI},
    {"soft clay with J, cyclic, US", 2, k_USCS, true, 10.0, Fill_Soft_Clay_J, SoftClayJCyclicUS},
    {"soft clay with J, static, SI", 2, k_SI, false, 0.0, Fill_Soft_Clay_J_Default_E50, SoftClayJStaticSI},
    {"stiff clay with free water, static, US", 3, k_USCS, false, 0.0, Fill_Stiff_Clay_k, StiffClayFreeWaterStaticUS},
    {"stiff clay with free water, cyclic, SI", 3, k_SI, true, 10.0, Fill_Stiff_Clay_k, StiffClayFreeWaterCyclicSI},
    {"stiff clay without free water, cyclic, US", 4, k_USCS, true, 100.0, Fill_Stiff_Clay, StiffClayNoFreeWaterCyclicUS},
    {"stiff clay without free water, static, SI", 4, k_SI, false, 0.0, Fill_Stiff_Clay, StiffClayNoFreeWaterStaticSI},
    {"stiff clay without free water with k, static, US", 5, k_USCS, false, 1.0, Fill_Stiff_Clay_k,
     StiffClayNoFreeWaterKStaticUS},
    {"stiff clay without free water with k, cyclic, SI", 5, k_SI, true, 10.0, Fill_Stiff_Clay_k,
     StiffClayNoFreeWaterKCyclicSI},
    {"Reese sand, static, US", 6, k_USCS, false, 0.0, Fill_Sand, SandStaticUS},
    {"Reese sand, cyclic, default k, SI", 6, k_SI, true, 10.0, Fill_Sand_Default_k, SandCyclicDefaultKSI},
    {"API sand, static, US", 7, k_USCS, false, 0.0, Fill_API_Sand, APISandStaticUS},
    {"API sand, cyclic, default k, SI", 7, k_SI, true, 10.0, Fill_API_Sand_Default_k, APISandCyclicDefaultKSI},
    {"user-input curves, US", 17, k_USCS, false, 0.0, Fill_User_Curves, UserCurvesUS},
};

// The block from its first line as long as the expected one (the whole report where the
// expected block holds the table rows too).
TEST(PrintedCurveBlocks, ReportBlocksAreWrittenWhole) {
    for (const Block_Case& c : k_Cases) {
        // All cases share one test, so the name is needed to tell which of them a failure belongs
        // to.
        SCOPED_TRACE(c.name);
        Channel_Capture capture;
        // This clears the whole model, so it has to come before the loading and the soil are set;
        // the other way round it would wipe them. It also keeps one case's soil and multipliers
        // from reaching the next.
        Set_Up_Print_Model(c.code, c.units);
        Run_Options.b_CyclicLoading = c.cyclic;
        Run_Options.NumberOfCycles = c.cycles;
        // The factors must come from the same units as the setup above, or the soil and the pile
        // would be in different systems.
        c.fill(Factors(c.units));
        Print_Curve_Of_Layer_1();
        const Lines report = capture.Report();
        const Lines expected = c.expected();
        // The comparison below takes as many lines as are expected, so a shorter report would be
        // read past its end. This check ends the test at that point, and the remaining cases do
        // not run.
        ASSERT_GE(report.size(), expected.size());
        // Only the beginning of the report is compared. Where the expected block stops at the
        // table heading, the rows after it are ignored. A mismatch here is reported and the loop
        // goes on to the next case.
        EXPECT_EQ(Lines(report.begin(), report.begin() + static_cast<long>(expected.size())), expected);
    }
}

}  // namespace
}  // namespace quarn_test
