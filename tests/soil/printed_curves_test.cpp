// The printed p-y curves of the clay, sand and user-curve criteria against curves
// computed by hand from the criteria's formulas (tests/soil/hand_curves.py): the points of
// plot records 7 and 8 at 4 ft in a 24 in pile, static and cyclic, in US and in SI units.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "print_pass_model.h"

namespace quarn_test {
namespace {

using namespace quarn;

// These codes do double duty: Set_Up_Print_Model receives them to choose the criterion that gets
// printed, and Labels_Of looks up the expected record texts by them. A new criterion therefore
// needs its code here, at least one row in k_Cases and one row in k_Labels.
constexpr int k_SoftClay = 1, k_SoftClayJ = 2, k_StiffClayFreeWater = 3, k_StiffClayNoFreeWater = 4,
              k_StiffClayNoFreeWaterK = 5, k_Sand = 6, k_APISand = 7, k_UserCurves = 17;

// One square foot is 144 square inches, so a strength quoted in psf is divided by this to reach
// the psi that the US stress factor starts from; 400 psf becomes 2.7778 psi.
constexpr double k_PsfPerPsi = 144.0;

// One point of a p-y curve: lateral deflection y and soil resistance p per unit length of pile,
// held in the units in which the run prints them, so the test compares without converting.
struct Point {
    double y, p;
};

// The soil columns of layer 1 in the units of the run (factors from US units).
using Soil_Fill = void (*)(const Unit_Factors&);

// Points 1 and 2 are the top and bottom of the layer, and the criterion works with a strength
// interpolated between them. The expected curves correspond to a depth one fifth of the way down,
// so 400 and 600 psf act as 440 psf, or 3.0556 psi. Different end values make the curves sensitive
// to that interpolation.
void Fill_Strength(const Unit_Factors& f, double top_psf, double bottom_psf) {
    Soil_Profile.c_ProfilePoint(1) = top_psf / k_PsfPerPsi * f.stress;
    Soil_Profile.c_ProfilePoint(2) = bottom_psf / k_PsfPerPsi * f.stress;
}

// Equal values at both points make the property constant over the layer, so interpolating to the
// output depth returns the same number. The columns are indexed from 1. No unit factor is applied,
// so this suits dimensionless properties and the friction angle in degrees.
void Fill_Both(Arr1<double, k_MaxSoilPoints>& column, double value) { column(1) = column(2) = value; }

void Fill_Soft_Clay(const Unit_Factors& f) {
    Fill_Strength(f, 400.0, 600.0);
    // With a strain of 0.01 and the 24 in pile, y50 is 2.5 * 0.01 * 24 = 0.6 in. The cyclic
    // curve's points at 1.8 in and 9 in are 3 and 15 times that.
    Fill_Both(Soil_Profile.E50_ProfilePoint, 0.01);
}

// The multipliers act on the finished curve. The unmodified ultimate resistance of 333.6533 lb/in
// becomes 0.8 * 333.6533 = 266.9227 lb/in, and the end of the rising branch moves from 8 * 0.6 =
// 4.8 in to 1.25 * 4.8 = 6 in.
void Fill_Soft_Clay_With_Multipliers(const Unit_Factors& f) {
    Fill_Soft_Clay(f);
    // The flag is global and nothing here switches it off again. The following soft clay case
    // expects unmultiplied resistances, so the model set-up that starts every curve has to clear
    // it.
    Run_Options.b_UsePYModifiers = true;
    py_Modifiers.n_pyModRows = 2;
    // The second row is placed at the layer bottom so that the table reaches below the output
    // depth. Both rows carry the same multipliers, so interpolation between them cannot alter the
    // 0.8 and 1.25.
    py_Modifiers.X_pyMod(2) = k_PrintLayerBottomUS * f.length;
    Fill_Both(py_Modifiers.pMult_pyMod, 0.8);
    Fill_Both(py_Modifiers.yMult_pyMod, 1.25);
}

void Fill_Soft_Clay_J(const Unit_Factors& f) {
    Fill_Soft_Clay(f);
    // J scales the part of the ultimate resistance that grows with depth over pile width. At 0.25
    // the expected ultimate is 296.9867 lb/in, against 333.6533 lb/in for the plain soft clay
    // criterion in the same soil.
    Fill_Both(Soil_Profile.J_ProfilePoint, 0.25);
}

// Checks the strain chosen by the program when the input gives zero. The expected curve ends its
// rise at 9.6 in, which is 8 * y50 with y50 = 1.2 in, and 1.2 / (2.5 * 24) gives a default strain
// of 0.02 for this strength.
void Fill_Soft_Clay_J_Default_E50(const Unit_Factors& f) {
    Fill_Soft_Clay_J(f);
    // This must follow the call above, which stores 0.01 in the same column; in the other order
    // the default would not be exercised.
    Fill_Both(Soil_Profile.E50_ProfilePoint, 0.0);
}

// At the output depth the strength is 1440 psf, or 10 psi. The strain of 0.005 gives y50 = 2.5 *
// 0.005 * 24 = 0.3 in for the criterion without free water, whose static curve reaches its
// ultimate at 16 * 0.3 = 4.8 in.
void Fill_Stiff_Clay(const Unit_Factors& f) {
    Fill_Strength(f, 1400.0, 1600.0);
    Fill_Both(Soil_Profile.E50_ProfilePoint, 0.005);
}

void Fill_Stiff_Clay_k(const Unit_Factors& f) {
    Fill_Stiff_Clay(f);
    // k is a force per length cubed, so it scales with the unit weight factor. In the criterion
    // without free water it caps the start of the curve at k * x * y: with 500 * 48 = 24000, the
    // static point at 0.00768 in gets 184.32 lb/in instead of 200.064, while at 0.02427 in the
    // line gives about 582 and the curve's own 266.752 stands.
    Soil_Profile.kLayerTop(1) = Soil_Profile.kLayerBottom(1) = 500.0 * f.unit_weight;
}

void Fill_Sand(const Unit_Factors& f) {
    Fill_Both(Soil_Profile.Phi_ProfilePoint, 35.0);
    // With k = 90 at 48 in, the initial line has a slope of 90 * 48 = 4320. The first point beyond
    // the origin lies on it: 4320 * 0.0447590884 = 193.359 lb/in.
    Soil_Profile.kLayerTop(1) = Soil_Profile.kLayerBottom(1) = 90.0 * f.unit_weight;
}

// Leaves the k columns as the set-up left them, so the program has to derive k from the friction
// angle. The expected first point, 201.25249 lb/in at 0.0489715641 in, has a slope of about 4110,
// which over 48 in means a k near 85.6 rather than the 90 of Fill_Sand.
void Fill_Sand_Default_k(const Unit_Factors&) { Fill_Both(Soil_Profile.Phi_ProfilePoint, 35.0); }

void Fill_API_Sand(const Unit_Factors& f) {
    Fill_Both(Soil_Profile.Phi_ProfilePoint, 32.0);
    // The expected curve bends from the start, so its first point lies a little below the line k *
    // x * y: 60 * 48 * 0.0289019169 is 83.24 lb/in, and the table has 82.18.
    Soil_Profile.kLayerTop(1) = Soil_Profile.kLayerBottom(1) = 60.0 * f.unit_weight;
}

// As in Fill_Sand_Default_k, k is not written. The slope to the first expected point is about
// 2589, against about 2844 when 60 is given, so the case can tell a derived k from the entered
// one.
void Fill_API_Sand_Default_k(const Unit_Factors&) { Fill_Both(Soil_Profile.Phi_ProfilePoint, 32.0); }

// Top curve (0, 0), (0.5 in, 500 lb/in), (2 in, 1000 lb/in); bottom curve with three times
// the resistance beyond the origin at 0.5 in and 3000 lb/in at 2 in.
void Fill_User_Curves(const Unit_Factors& f) {
    // The engine reads these curves from global storage, which is filled through this reference.
    // Curve 1 belongs to the layer top and curve 2 to the bottom, and the printed curve is
    // interpolated between them at the output depth. At 0.3 in the two give 300 and 900 lb/in, and
    // one fifth of the way down that makes 420 lb/in.
    User_py_Curves_Data& u = User_py_Curves;
    // Indexed by curve, point and then y or p, all from 0, whereas the engine's arrays count from
    // 1; hence the k - 1 and i - 1 below.
    const double points[2][3][2] = {{{0.0, 0.0}, {0.5, 500.0}, {2.0, 1000.0}}, {{0.0, 0.0}, {0.5, 1500.0}, {2.0, 3000.0}}};
    for (int k = 1; k <= 2; ++k) {
        u.n_UserPYPoints(k) = 3;
        // Element 0 of the resistance row holds the depth of the curve, not a resistance, so it
        // takes the length factor and the points start at 1.
        u.UserPY_p(k, 0) = k == 1 ? 0.0 : k_PrintLayerBottomUS * f.length;
        for (int i = 1; i <= 3; ++i) {
            u.UserPY_y(k, i) = points[k - 1][i - 1][0] * f.length;
            // Deflection and resistance need different factors, length and force per length. Past
            // the last point the expected resistance stays constant: at 2.4 in it is still 1000 +
            // 0.2 * 2000 = 1400 lb/in.
            u.UserPY_p(k, i) = points[k - 1][i - 1][1] * f.force_per_length;
        }
    }
}

// One soil and loading condition with its expected curve in both unit systems. The rows are
// brace-initialised by position, so reordering the members would mean reordering every row of
// k_Cases.
struct Curve_Case {
    const char* name;
    int code;
    // Sets the engine's loading flag and also lets the test pick the cyclic record text for
    // criteria that have one.
    bool cyclic;
    // Handed to the engine for static cases too. Its effect shows in the stiff clay without free
    // water, where deflection grows with the logarithm of the count: at ultimate, 4.8 in becomes
    // 4.8 + 0.3 * 9.6 * log10(100) = 10.56 in for 100 cycles and 7.68 in for 10.
    double cycles;
    Soil_Fill fill;
    // Both lists need all 17 entries, because the test indexes them up to 16 without checking
    // their size. The SI values are written out rather than converted at run time, so a wrong
    // factor in the engine is not repeated in the expectation.
    std::vector<Point> us, si;  // the 17 printed points (in, lb/in; m, kN/m)
};

// Each row is run on its own from a fresh set-up, so a fill function states just what differs from
// the default model. Rows come in pairs that vary the loading, and some also leave out k or the
// strain to reach the program's defaults; the user-input curves have a static row alone.
const Curve_Case k_Cases[] = {
        {"soft clay, static, p-multiplier 0.8, y-multiplier 1.25", k_SoftClay, false, 0.0, Fill_Soft_Clay_With_Multipliers,
         {
             {0, 0}, {0.00177777778, 17.7948444}, {0.0142222222, 35.5896889}, {0.048, 53.3845333},
             {0.113777778, 71.1793778}, {0.222222222, 88.9742222}, {0.384, 106.769067}, {0.609777778, 124.563911},
             {0.910222222, 142.358756}, {1.296, 160.1536}, {1.77777778, 177.948444}, {2.36622222, 195.743289},
             {3.072, 213.538133}, {3.90577778, 231.332978}, {4.87822222, 249.127822}, {6, 266.922667},
             {6.375, 266.922667}},
         {
             {0, 0}, {4.51555556e-05, 3.11635479}, {0.000361244444, 6.23270958}, {0.0012192, 9.34906437},
             {0.00288995556, 12.4654192}, {0.00564444444, 15.581774}, {0.0097536, 18.6981287}, {0.0154883556, 21.8144835},
             {0.0231196444, 24.9308383}, {0.0329184, 28.0471931}, {0.0451555556, 31.1635479}, {0.0601020444, 34.2799027},
             {0.0780288, 37.3962575}, {0.0992067556, 40.5126123}, {0.123906844, 43.6289671}, {0.1524, 46.7453219},
             {0.161925, 46.7453219}}},
        {"soft clay, cyclic", k_SoftClay, true, 10.0, Fill_Soft_Clay,
         {
             {0, 0}, {0.000655976676, 17.1861206}, {0.00524781341, 34.3722412}, {0.0177113703, 51.5583618},
             {0.0419825073, 68.7444824}, {0.0819970845, 85.930603}, {0.141690962, 103.116724}, {0.225, 120.302844},
             {0.335860058, 137.488965}, {0.478206997, 154.675085}, {0.655976676, 171.861206}, {0.873104956, 189.047327},
             {1.1335277, 206.233447}, {1.44118076, 223.419568}, {1.8, 240.605688}, {9, 62.1491784},
             {9.6, 62.1491784}},
         {
             {0, 0}, {1.66618076e-05, 3.00975091}, {0.000133294461, 6.01950182}, {0.000449868805, 9.02925273},
             {0.00106635569, 12.0390036}, {0.00208272595, 15.0487545}, {0.00359895044, 18.0585055}, {0.005715, 21.0682564},
             {0.00853084548, 24.0780073}, {0.0121464577, 27.0877582}, {0.0166618076, 30.0975091}, {0.0221768659, 33.10726},
             {0.0287916035, 36.1170109}, {0.0366059913, 39.1267618}, {0.04572, 42.1365127}, {0.2286, 10.8839889},
             {0.24384, 10.8839889}}},
        {"soft clay with J, static, default epsilon-50", k_SoftClayJ, false, 0.0, Fill_Soft_Clay_J_Default_E50,
         {
             {0, 0}, {0.00284444444, 19.7991111}, {0.0227555556, 39.5982222}, {0.0768, 59.3973333},
             {0.182044444, 79.1964444}, {0.355555556, 98.9955556}, {0.6144, 118.794667}, {0.975644444, 138.593778},
             {1.45635556, 158.392889}, {2.0736, 178.192}, {2.84444444, 197.991111}, {3.78595556, 217.790222},
             {4.9152, 237.589333}, {6.24924444, 257.388444}, {7.80515556, 277.187556}, {9.6, 296.986667},
             {10.2, 296.986667}},
         {
             {0, 0}, {7.22488889e-05, 3.46735567}, {0.000577991111, 6.93471134}, {0.00195072, 10.402067},
             {0.00462392889, 13.8694227}, {0.00903111111, 17.3367783}, {0.01560576, 20.804134}, {0.0247813689, 24.2714897},
             {0.0369914311, 27.7388454}, {0.05266944, 31.206201}, {0.0722488889, 34.6735567}, {0.0961632711, 38.1409124},
             {0.12484608, 41.608268}, {0.158730809, 45.0756237}, {0.198250951, 48.5429794}, {0.24384, 52.010335},
             {0.25908, 52.010335}}},
        {"soft clay with J, cyclic", k_SoftClayJ, true, 10.0, Fill_Soft_Clay_J,
         {
             {0, 0}, {0.03, 54.7054117}, {0.06, 68.9244998}, {0.12, 86.8394281},
             {0.18, 99.4063302}, {0.24, 109.410823}, {0.3, 117.859237}, {0.36, 125.244128},
             {0.48, 137.849}, {0.6, 148.493333}, {0.9, 169.982434}, {1.2, 187.089876},
             {1.5, 201.53646}, {1.8, 214.164446}, {5.4, 125.818367}, {9, 37.4722883},
             {9.6, 37.4722883}},
         {
             {0, 0}, {0.000762, 9.58038563}, {0.001524, 12.0705295}, {0.003048, 15.2079142},
             {0.004572, 17.408716}, {0.006096, 19.1607713}, {0.00762, 20.6403151}, {0.009144, 21.9336078},
             {0.012192, 24.141059}, {0.01524, 26.0051675}, {0.02286, 29.7684856}, {0.03048, 32.764458},
             {0.0381, 35.2944424}, {0.04572, 37.5059417}, {0.13716, 22.0341725}, {0.2286, 6.56240325},
             {0.24384, 6.56240325}}},
        {"stiff clay with free water, static", k_StiffClayFreeWater, false, 0.0, Fill_Stiff_Clay_k,
         {
             {0, 0}, {0.034019976, 493.361834}, {0.068039952, 697.718996}, {0.102059928, 811.673467},
             {0.136079904, 884.798401}, {0.17009988, 933.992323}, {0.204119856, 966.064247}, {0.238139832, 984.902124},
             {0.272159808, 993.014409}, {0.306179784, 992.144951}, {0.34019976, 983.570727}, {0.374219736, 968.263731},
             {0.408239712, 946.986409}, {0.68039952, 684.70678}, {0.952559328, 422.017756}, {1.22471914, 159.328731},
             {1.29275909, 159.328731}},
         {
             {0, 0}, {0.00086410739, 86.4008966}, {0.00172821478, 122.18932}, {0.00259232217, 142.145806},
             {0.00345642956, 154.951944}, {0.00432053695, 163.56712}, {0.00518464434, 169.183774}, {0.00604875173, 172.482792},
             {0.00691285912, 173.903471}, {0.00777696651, 173.751205}, {0.0086410739, 172.249629}, {0.00950518129, 169.568963},
             {0.0103692887, 165.842733}, {0.0172821478, 119.910532}, {0.0241950069, 73.906634}, {0.0311078661, 27.9027364},
             {0.0328360808, 27.9027364}}},
        {"stiff clay with free water, cyclic", k_StiffClayFreeWater, true, 10.0, Fill_Stiff_Clay_k,
         {
             {0, 0}, {0.0139481902, 141.804617}, {0.0278963803, 259.350467}, {0.0418445705, 354.20659},
             {0.0557927606, 428.059353}, {0.0697409508, 482.743687}, {0.083689141, 520.291406}, {0.0976373311, 543.013769},
             {0.111585521, 553.668115}, {0.125533711, 555.956}, {0.139481902, 553.668115}, {0.153430092, 543.013769},
             {0.167378282, 520.291406}, {0.278963803, 373.899416}, {0.390549324, 227.424016}, {0.502134846, 80.9486155},
             {0.530031226, 80.9486155}},
         {
             {0, 0}, {0.00035428403, 24.8337939}, {0.00070856806, 45.4192265}, {0.00106285209, 62.0310791},
             {0.00141713612, 74.9646798}, {0.00177142015, 84.5413742}, {0.00212570418, 91.1169873}, {0.00247998821, 95.0962829},
             {0.00283427224, 96.9621448}, {0.00318855627, 97.3628148}, {0.0035428403, 96.9621448}, {0.00389712433, 95.0962829},
             {0.00425140836, 91.1169873}, {0.0070856806, 65.4798214}, {0.00991995284, 39.8280481}, {0.0127542251, 14.1762749},
             {0.0134627931, 14.1762749}}},
        {"stiff clay without free water, static", k_StiffClayNoFreeWater, false, 0.0, Fill_Stiff_Clay,
         {
             {0, 0}, {9.48148148e-05, 66.688}, {0.00151703704, 133.376}, {0.00768, 200.064},
             {0.0242725926, 266.752}, {0.0592592593, 333.44}, {0.12288, 400.128}, {0.22765037, 466.816},
             {0.388361481, 533.504}, {0.62208, 600.192}, {0.948148148, 666.88}, {1.3881837, 733.568},
             {1.96608, 800.256}, {2.70800593, 866.944}, {3.64240593, 933.632}, {4.8, 1000.32},
             {6, 1000.32}},
         {
             {0, 0}, {2.4082963e-06, 11.6788584}, {3.85327407e-05, 23.3577168}, {0.000195072, 35.0365752},
             {0.000616523852, 46.7154336}, {0.00150518519, 58.3942919}, {0.003121152, 70.0731503}, {0.00578231941, 81.7520087},
             {0.00986438163, 93.4308671}, {0.015800832, 105.109726}, {0.024082963, 116.788584}, {0.0352598661, 128.467442},
             {0.049938432, 140.146301}, {0.0687833505, 151.825159}, {0.0925171105, 163.504017}, {0.12192, 175.182876},
             {0.1524, 175.182876}}},
        {"stiff clay without free water, cyclic, 100 cycles", k_StiffClayNoFreeWater, true, 100.0, Fill_Stiff_Clay,
         {
             {0, 0}, {0.000208592593, 66.688}, {0.00333748148, 133.376}, {0.016896, 200.064},
             {0.0533997037, 266.752}, {0.13037037, 333.44}, {0.270336, 400.128}, {0.500830815, 466.816},
             {0.854395259, 533.504}, {1.368576, 600.192}, {2.08592593, 666.88}, {3.05400415, 733.568},
             {4.325376, 800.256}, {5.95761304, 866.944}, {8.01329304, 933.632}, {10.56, 1000.32},
             {13.2, 1000.32}},
         {
             {0, 0}, {5.29825185e-06, 11.6788584}, {8.47720296e-05, 23.3577168}, {0.0004291584, 35.0365752},
             {0.00135635247, 46.7154336}, {0.00331140741, 58.3942919}, {0.0068665344, 70.0731503}, {0.0127211027, 81.7520087},
             {0.0217016396, 93.4308671}, {0.0347618304, 105.109726}, {0.0529825185, 116.788584}, {0.0775717054, 128.467442},
             {0.10986455, 140.146301}, {0.151323371, 151.825159}, {0.203537643, 163.504017}, {0.268224, 175.182876},
             {0.33528, 175.182876}}},
        {"stiff clay without free water with k, static", k_StiffClayNoFreeWaterK, false, 1.0, Fill_Stiff_Clay_k,
         {
             {0, 0}, {9.48148148e-05, 2.27555556}, {0.00151703704, 36.4088889}, {0.00768, 184.32},
             {0.0242725926, 266.752}, {0.0592592593, 333.44}, {0.12288, 400.128}, {0.22765037, 466.816},
             {0.388361481, 533.504}, {0.62208, 600.192}, {0.948148148, 666.88}, {1.3881837, 733.568},
             {1.96608, 800.256}, {2.70800593, 866.944}, {3.64240593, 933.632}, {4.8, 1000.32},
             {6, 1000.32}},
         {
             {0, 0}, {2.4082963e-06, 0.398510843}, {3.85327407e-05, 6.37617349}, {0.000195072, 32.2793783},
             {0.000616523852, 46.7154336}, {0.00150518519, 58.3942919}, {0.003121152, 70.0731503}, {0.00578231941, 81.7520087},
             {0.00986438163, 93.4308671}, {0.015800832, 105.109726}, {0.024082963, 116.788584}, {0.0352598661, 128.467442},
             {0.049938432, 140.146301}, {0.0687833505, 151.825159}, {0.0925171105, 163.504017}, {0.12192, 175.182876},
             {0.1524, 175.182876}}},
        {"stiff clay without free water with k, cyclic, 10 cycles", k_StiffClayNoFreeWaterK, true, 10.0, Fill_Stiff_Clay_k,
         {
             {0, 0}, {0.000151703704, 3.64088889}, {0.00242725926, 58.2542222}, {0.012288, 200.064},
             {0.0388361481, 266.752}, {0.0948148148, 333.44}, {0.196608, 400.128}, {0.364240593, 466.816},
             {0.62137837, 533.504}, {0.995328, 600.192}, {1.51703704, 666.88}, {2.22109393, 733.568},
             {3.145728, 800.256}, {4.33280948, 866.944}, {5.82784948, 933.632}, {7.68, 1000.32},
             {9.6, 1000.32}},
         {
             {0, 0}, {3.85327407e-06, 0.637617349}, {6.16523852e-05, 10.2018776}, {0.0003121152, 35.0365752},
             {0.000986438163, 46.7154336}, {0.0024082963, 58.3942919}, {0.0049938432, 70.0731503}, {0.00925171105, 81.7520087},
             {0.0157830106, 93.4308671}, {0.0252813312, 105.109726}, {0.0385327407, 116.788584}, {0.0564157857, 128.467442},
             {0.0799014912, 140.146301}, {0.110053361, 151.825159}, {0.148027377, 163.504017}, {0.195072, 175.182876},
             {0.24384, 175.182876}}},
        {"Reese sand, static", k_Sand, false, 0.0, Fill_Sand,
         {
             {0, 0}, {0.0447590884, 193.359262}, {0.0770537167, 231.022544}, {0.109348345, 259.094717},
             {0.141642973, 282.018313}, {0.173937602, 301.647979}, {0.20623223, 318.956992}, {0.238526858, 334.52713},
             {0.270821487, 348.737113}, {0.303116115, 361.848876}, {0.335410743, 374.051985}, {0.367705372, 385.488566},
             {0.4, 396.268233}, {0.65, 477.408871}, {0.9, 558.54951}, {1.08, 558.54951},
             {1.26, 558.54951}},
         {
             {0, 0}, {0.00113688085, 33.8623956}, {0.0019571644, 40.458247}, {0.00277744796, 45.3744379},
             {0.00359773152, 49.3889747}, {0.00441801508, 52.8266559}, {0.00523829864, 55.8579286}, {0.0060585822, 58.5846775},
             {0.00687886576, 61.073227}, {0.00769914932, 63.3694485}, {0.00851943288, 65.5065403}, {0.00933971644, 67.5093925},
             {0.01016, 69.3972016}, {0.01651, 83.6071048}, {0.02286, 97.8170079}, {0.027432, 97.8170079},
             {0.032004, 97.8170079}}},
        {"Reese sand, cyclic, default k", k_Sand, true, 10.0, Fill_Sand_Default_k,
         {
             {0, 0}, {0.0489715641, 201.25249}, {0.0808832401, 223.042268}, {0.112794916, 238.768984},
             {0.144706592, 251.272794}, {0.176618268, 261.744227}, {0.208529944, 270.80429}, {0.24044162, 278.820979},
             {0.272353296, 286.03163}, {0.304264972, 292.598876}, {0.336176648, 298.639374}, {0.368088324, 304.239841},
             {0.4, 309.46662}, {0.65, 349.093443}, {0.9, 388.720267}, {1.08, 388.720267},
             {1.26, 388.720267}},
         {
             {0, 0}, {0.00124387773, 35.2447116}, {0.0020544343, 39.0606866}, {0.00286499087, 41.8148565},
             {0.00367554744, 44.0046092}, {0.00448610401, 45.8384381}, {0.00529666058, 47.4250983}, {0.00610721715, 48.8290357},
             {0.00691777372, 50.0918141}, {0.00772833029, 51.2419152}, {0.00853888686, 52.2997684}, {0.00934944343, 53.2805605},
             {0.01016, 54.1959098}, {0.01651, 61.13563}, {0.02286, 68.0753501}, {0.027432, 68.0753501},
             {0.032004, 68.0753501}}},
        {"API sand, static", k_APISand, false, 0.0, Fill_API_Sand,
         {
             {0, 0}, {0.0289019169, 82.1840738}, {0.0578038338, 158.414386}, {0.0867057506, 224.345894},
             {0.115607668, 278.007696}, {0.144509584, 319.563929}, {0.173411501, 350.52285}, {0.202313418, 372.927714},
             {0.231215335, 388.803998}, {0.260117252, 399.886856}, {0.289019169, 407.542901}, {0.317921086, 412.793499},
             {0.346823003, 416.376536}, {0.375724919, 418.813324}, {0.404626836, 420.46673}, {0.433528753, 421.586836},
             {0.46243067, 422.34485}},
         {
             {0, 0}, {0.000734108689, 14.3926367}, {0.00146821738, 27.74261}, {0.00220232607, 39.2889865},
             {0.00293643475, 48.686608}, {0.00367054344, 55.9642195}, {0.00440465213, 61.3859574}, {0.00513876082, 65.3096504},
             {0.00587286951, 68.0900137}, {0.0066069782, 70.0309195}, {0.00734108689, 71.3716984}, {0.00807519558, 72.291219},
             {0.00880930426, 72.9187051}, {0.00954341295, 73.345452}, {0.0102775216, 73.6350077}, {0.0110116303, 73.8311685},
             {0.011745739, 73.963917}}},
        {"API sand, cyclic, default k", k_APISand, true, 10.0, Fill_API_Sand_Default_k,
         {
             {0, 0}, {0.0204069054, 52.8326189}, {0.0408138107, 101.837819}, {0.0612207161, 144.222361},
             {0.0816276215, 178.719233}, {0.102034527, 205.433954}, {0.122441432, 225.336118}, {0.142848338, 239.739245},
             {0.163255243, 249.945427}, {0.183662148, 257.070122}, {0.204069054, 261.991865}, {0.224475959, 265.367249},
             {0.244882864, 267.67063}, {0.26528977, 269.237137}, {0.285696675, 270.300041}, {0.306103581, 271.020109},
             {0.326510486, 271.507404}},
         {
             {0, 0}, {0.000518335396, 9.25240934}, {0.00103667079, 17.834535}, {0.00155500619, 25.2572056},
             {0.00207334159, 31.2985337}, {0.00259167698, 35.9769982}, {0.00311001238, 39.4624012}, {0.00362834777, 41.9847752},
             {0.00414668317, 43.7721516}, {0.00466501857, 45.0198769}, {0.00518335396, 45.8818061}, {0.00570168936, 46.4729265},
             {0.00622002476, 46.8763104}, {0.00673836015, 47.1506477}, {0.00725669555, 47.3367907}, {0.00777503095, 47.462894},
             {0.00829336634, 47.5482324}}},
        {"user-input curves", k_UserCurves, false, 0.0, Fill_User_Curves,
         {
             {0, 0}, {0.0048, 6.72}, {0.03, 42}, {0.06, 84},
             {0.09, 126}, {0.12, 168}, {0.15, 210}, {0.18, 252},
             {0.21, 294}, {0.24, 336}, {0.27, 378}, {0.3, 420},
             {0.33, 462}, {0.36, 504}, {0.96, 914.666667}, {1.8, 1306.66667},
             {2.4, 1400}},
         {
             {0, 0}, {0.00012192, 1.17685233}, {0.000762, 7.35532708}, {0.001524, 14.7106542},
             {0.002286, 22.0659812}, {0.003048, 29.4213083}, {0.00381, 36.7766354}, {0.004572, 44.1319625},
             {0.005334, 51.4872896}, {0.006096, 58.8426166}, {0.006858, 66.1979437}, {0.00762, 73.5532708},
             {0.008382, 80.9085979}, {0.009144, 88.263925}, {0.024384, 160.182679}, {0.04572, 228.832398},
             {0.06096, 245.177569}}},
};

// Line 7 label and Line 8 tail of a criterion in US and SI runs (cyclic tails only where
// they differ).
struct Plot_Labels {
    // Lookup key, one row per criterion; Labels_Of returns the first match, so a second row with
    // the same code would be ignored.
    int code;
    const char *line7_us, *line7_si, *line8_us, *line8_si, *cyclic8_us, *cyclic8_si;
};

// Compared character for character, so the uneven wording and the double spaces in the SI tails
// are part of the expectation and should not be tidied.
const Plot_Labels k_Labels[] = {
    {k_SoftClay, "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for soft clay",
     "): y(m),  p(kN/m),  for soft clay", nullptr, nullptr},
    {k_SoftClayJ, "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
     "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ",
     "): y(in), p(lb/in), for API soft clay", "): y(m),  p(kN/m),  for API soft clay", nullptr, nullptr},
    {k_StiffClayFreeWater, "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for static stiff clay w/free water", "): y(m),  p(kN/m),  for static stiff clay w/free water",
     "): y(in), p(lb/in), for cyclic stiff clay w/free water", "): y(m),  p(kN/m),  for cyclic stiff clay w/free water"},
    {k_StiffClayNoFreeWater, "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water", "): y(m),  p(kN/m),  for stiff clay w/o water", nullptr, nullptr},
    {k_StiffClayNoFreeWaterK,
     "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for stiff clay w/o water with k", "): y(m),  p(kN/m),  for stiff clay w/o water with k",
     nullptr, nullptr},
    {k_Sand, "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for sand",
     "): y(m),  p(kN/m),  for sand", nullptr, nullptr},
    {k_APISand, "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for API sand",
     "): y(m),  p(kN/m),  for API sand", nullptr, nullptr},
    {k_UserCurves, "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for user-input p-y curve", "): y(m),  p(kN/m),  for user-input p-y curve", nullptr, nullptr},
};

// Returns a reference into the constant table, which stays valid for the whole run.
const Plot_Labels& Labels_Of(int code) {
    for (const Plot_Labels& l : k_Labels)
        if (l.code == code) return l;
    // A code without a row falls back to the soft clay texts, so the omission appears as label
    // mismatches in the test instead of a crash.
    return k_Labels[0];
}

// Prints the case's curve in the unit system and returns the plot records.
std::vector<std::string> Printed_Plot(const Curve_Case& c, int units) {
    // Created before anything is printed so that the output lands in the capture, and kept alive
    // until the records have been read from it.
    Channel_Capture capture;
    // Has to come before the assignments below: it builds the common model for this criterion and
    // unit system, and the case then overrides the loading, the cycles and the soil columns.
    Set_Up_Print_Model(c.code, units);
    Run_Options.b_CyclicLoading = c.cyclic;
    Run_Options.NumberOfCycles = c.cycles;
    c.fill(Factors(units));
    Print_Curve_Of_Layer_1();
    // A non-fatal check, since the fatal ASSERT macros cannot be used in a function that returns a
    // value. After an engine error the records are still returned, and the caller's size check
    // deals with a short plot.
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    return capture.Plot();
}

// For every case and unit system the test prints the curve into a capture, checks the head record
// (depth, point count, label) and then compares the 17 point records with the table. Running both
// systems from one soil definition tests the engine's unit handling along with the formulas.
TEST(PrintedCurves, PointsAgreeWithHandCalculationsInBothUnitSystems) {
    for (const Curve_Case& c : k_Cases) {
        for (int units : {k_USCS, k_SI}) {
            const bool us = units == k_USCS;
            // Lives until the end of the loop body and adds the case and unit system to any
            // failure, including those raised inside Printed_Plot and the comparison helpers.
            SCOPED_TRACE(std::string(c.name) + (us ? ", US" : ", SI"));
            const std::vector<std::string> plot = Printed_Plot(c, units);
            const std::vector<Point>& expected = us ? c.us : c.si;
            // One head record plus 17 points. This check is fatal because the code below indexes
            // records 0 to 17; when it fails, the remaining cases are skipped as well.
            ASSERT_EQ(plot.size(), 18u);
            const Plot_Labels& l = Labels_Of(c.code);
            const std::vector<double> head = Plot_Numbers(plot[0], 1);
            // The expected depth is the 4 ft output depth converted to the run's length unit, 48
            // in or 1.2192 m.
            Expect_Six_Figures(head[0], k_PrintDepthUS * Factors(units).length, "output depth");
            // The point count is right-aligned in the five columns after the 15 columns of the
            // depth, so this pins the record layout as well as the number.
            EXPECT_EQ(plot[0].substr(15, 5), "   17");
            // The trailing 1 is the curve number that the record prints after its label.
            EXPECT_EQ(Plot_Label(plot[0]), std::string(us ? l.line7_us : l.line7_si) + "1");
            const char* tail = us ? l.line8_us : l.line8_si;
            // Criteria with null cyclic tails print the same text for both kinds of loading, so
            // the static tail chosen above stays in force for them.
            if (c.cyclic && l.cyclic8_us != nullptr) tail = us ? l.cyclic8_us : l.cyclic8_si;
            // k is the point number as printed. Record 0 is the head, so point k sits in plot[k]
            // but in expected[k - 1].
            for (std::size_t k = 1; k <= 17; ++k) {
                const std::vector<double> yp = Plot_Numbers(plot[k], 2);
                const std::string point = "point " + std::to_string(k);
                Expect_Six_Figures(yp[0], expected[k - 1].y, point + " y");
                Expect_Six_Figures(yp[1], expected[k - 1].p, point + " p");
                EXPECT_EQ(Plot_Label(plot[k]), "Line 8(" + std::to_string(k) + tail);
            }
        }
    }
}

}  // namespace
}  // namespace quarn_test
