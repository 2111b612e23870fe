// The printed p-y curves of the loess, Piedmont residual soil, liquefied sand, hybrid
// liquefied sand and cemented silt criteria against curves computed by hand from the
// criteria's formulas (tests/soil/hand_curves_field_soils.py): the points of plot records 7
// and 8 in a 24 in pile, in US and in SI units; the secant moduli of US and SI runs of one
// problem against each other; the secant moduli under p- and y-multipliers and with soil
// movement on the hand-computed curves, with the load of the moving soil; cemented silt on
// sloping ground; and the normalized depth of liquefied sand below the first layer.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/model.h"
#include "print_cases.h"
#include "print_pass_model.h"
#include "rock_model.h"

namespace quarn_test {
namespace {

using namespace quarn;
using Lines = std::vector<std::string>;

// Criterion codes handed to the model setup. They also select the plot labels in k_Labels, and in
// the soil movement test they decide whether a load on the node is expected, so a case with the
// wrong code would be judged by another criterion's rules.
constexpr int k_LiquefiedSand = 8, k_HybridSand = 9, k_Piedmont = 12, k_Loess = 14, k_CementedSilt = 15;

// One soil, loading and depth with its hand-computed curve. The struct is an aggregate and k_Cases
// fills it by position, so a field added or moved here has to be added or moved in each row of the
// table too.
struct Curve_Case {
    const char* name;
    int code;
    bool cyclic;
    // Zero for the static rows, where cyclic is false. The cyclic rows give 5 or 10, which goes
    // unchanged into the run options.
    double cycles;
    // Stays in inches even for an SI run. Whoever needs it in the run's units multiplies by
    // Factors(units).length, so 48 in becomes 1.2192 m.
    double depth_us;  // depth of the printed curve (in)
    // Writes the soil properties into the shared model, scaled by the factors it is given. One
    // function therefore serves both unit systems, and the two runs describe the same physical
    // soil.
    Soil_Fill fill;
    // The two lists are separate hand calculations, not always conversions of each other: for
    // liquefied sand at 4 ft the second point is at 0.125 in but at 0.003 m, which is 0.118 in.
    // Both start at the origin. In all rows but the two of loess, point 17 repeats the resistance
    // of point 16 at a larger deflection, which gives the curve a flat end.
    std::vector<Point> us, si;  // the 17 printed points (in, lb/in; m, kN/m)
};

// Four of the tests loop over this table, so a new row is printed in both unit systems, compared
// between them, and run with multipliers and with soil movement. The last two read points 5, 10
// and 14 of the US list, which must be present with a deflection above zero. The hybrid rows
// differ in where the rising curve is cut: cases 0 and 1 share their first nine points up to
// 34.7665 lb/in at 3.1496 in, then case 0 stays at 37.1633 while case 1 climbs to 173.304.
const Curve_Case k_Cases[] = {
        {"loess, static, 4 ft", k_Loess, false, 0.0, 48.0, Fill_Loess,
         {
             {0, 0}, {0.02925, 657.250654}, {0.0585, 1090.43395}, {0.08775, 1401.94996},
             {0.117, 1638.58001}, {0.1755, 1976.00956}, {0.234, 2205.06513}, {0.351, 2493.76819},
             {0.468, 2666.04557}, {0.702, 2860.0552}, {0.936, 2966.52487}, {1.404, 3080.7121},
             {1.872, 3141.11997}, {2.691, 3198.38}, {3.51, 3229.78065}, {4.68, 3256.03902},
             {5.85, 3272}},
         {
             {0, 0}, {0.00074295, 115.102227}, {0.0014859, 190.964246}, {0.00222885, 245.51906},
             {0.0029718, 286.959331}, {0.0044577, 346.052301}, {0.0059436, 386.166077}, {0.0089154, 436.725732},
             {0.0118872, 466.896124}, {0.0178308, 500.872415}, {0.0237744, 519.518113}, {0.0356616, 539.51536},
             {0.0475488, 550.094399}, {0.0683514, 560.122167}, {0.089154, 565.621263}, {0.118872, 570.21981},
             {0.14859, 573.015005}}},
        {"loess, 5 cycles, 1 ft", k_Loess, true, 5.0, 12.0, Fill_Loess,
         {
             {0, 0}, {0.02925, 324.21177}, {0.0585, 537.894512}, {0.08775, 691.560633},
             {0.117, 808.286642}, {0.1755, 974.73552}, {0.234, 1087.72515}, {0.351, 1230.13799},
             {0.468, 1315.11981}, {0.702, 1410.82181}, {0.936, 1463.34169}, {1.404, 1519.66851},
             {1.872, 1549.4668}, {2.691, 1577.7123}, {3.51, 1593.20176}, {4.68, 1606.15462},
             {5.85, 1614.02793}},
         {
             {0, 0}, {0.00074295, 56.7781813}, {0.0014859, 94.1997637}, {0.00222885, 121.110825},
             {0.0029718, 141.552682}, {0.0044577, 170.702347}, {0.0059436, 190.489864}, {0.0089154, 215.430174},
             {0.0118872, 230.31277}, {0.0178308, 247.072759}, {0.0237744, 256.270399}, {0.0356616, 266.134737},
             {0.0475488, 271.353216}, {0.0683514, 276.299762}, {0.089154, 279.012383}, {0.118872, 281.280776},
             {0.14859, 282.659603}}},
        {"Piedmont, SPT", k_Piedmont, false, 0.0, 48.0, Fill_Piedmont_SPT,
         {
             {0, 0}, {0.024, 278.784}, {0.0865714286, 726.629541}, {0.149142857, 1048.03982},
             {0.211714286, 1301.42389}, {0.274285714, 1507.65445}, {0.336857143, 1677.71186}, {0.399428571, 1818.40371},
             {0.462, 1934.37205}, {0.524571429, 2028.98772}, {0.587142857, 2104.8107}, {0.649714286, 2163.85182},
             {0.712285714, 2207.73257}, {0.774857143, 2237.78833}, {0.837428571, 2255.13806}, {0.9, 2261.50373},
             {0.945, 2261.50373}},
         {
             {0, 0}, {0.0006096, 48.8225596}, {0.00219891429, 127.252332}, {0.00378822857, 183.539896},
             {0.00537754286, 227.914247}, {0.00696685714, 264.030752}, {0.00855617143, 293.812368}, {0.0101454857, 318.451286},
             {0.0117348, 338.760456}, {0.0133241143, 355.330198}, {0.0149134286, 368.608836}, {0.0165027429, 378.948521},
             {0.0180920571, 386.633218}, {0.0196813714, 391.896789}, {0.0212706857, 394.935192}, {0.02286, 396.04999},
             {0.024003, 396.04999}}},
        {"Piedmont, pressuremeter", k_Piedmont, false, 0.0, 48.0, Fill_Piedmont_PMT,
         {
             {0, 0}, {0.024, 148.896}, {0.0865714286, 388.086232}, {0.149142857, 559.748538},
             {0.211714286, 695.078667}, {0.274285714, 805.224533}, {0.336857143, 896.050651}, {0.399428571, 971.192888},
             {0.462, 1033.13053}, {0.524571429, 1083.66389}, {0.587142857, 1124.16026}, {0.649714286, 1155.69358},
             {0.712285714, 1179.12989}, {0.774857143, 1195.18241}, {0.837428571, 1204.44874}, {0.9, 1207.84858},
             {0.945, 1207.84858}},
         {
             {0, 0}, {0.0006096, 26.0756853}, {0.00219891429, 67.9643137}, {0.00378822857, 98.0269899},
             {0.00537754286, 121.726927}, {0.00696685714, 141.016424}, {0.00855617143, 156.922515}, {0.0101454857, 170.081937},
             {0.0117348, 180.92888}, {0.0133241143, 189.778628}, {0.0149134286, 196.870628}, {0.0165027429, 202.39296},
             {0.0180920571, 206.497287}, {0.0196813714, 209.308512}, {0.0212706857, 210.931295}, {0.02286, 211.526699},
             {0.024003, 211.526699}}},
        {"liquefied sand, 4 ft", k_LiquefiedSand, false, 0.0, 48.0, Fill_Liquefied_Sand,
         {
             {0, 0}, {0.125, 0.0844906937}, {0.25, 0.351202241}, {0.375, 0.808168448},
             {0.5, 1.45984142}, {1, 6.06811891}, {1.5, 13.9636417}, {2, 25.2233336},
             {2.5, 39.9020289}, {3, 58.0426319}, {3.5, 79.6805003}, {4, 104.845764},
             {4.5, 133.564705}, {5, 165.860657}, {5.5, 201.75461}, {5.90551181, 233.520984},
             {6.2007874, 233.520984}},
         {
             {0, 0}, {0.003, 0.0131689641}, {0.0065, 0.0645284686}, {0.01, 0.156421447},
             {0.0125, 0.24745076}, {0.015, 0.35994895}, {0.03, 1.49619884}, {0.045, 3.44297545},
             {0.06, 6.21924571}, {0.075, 9.83852989}, {0.09, 14.3114068}, {0.1, 17.7719057},
             {0.115, 23.6861584}, {0.125, 28.1142494}, {0.14, 35.4887802}, {0.15, 40.8957909},
             {0.1575, 40.8957909}}},
        {"liquefied sand, 8 ft", k_LiquefiedSand, false, 0.0, 96.0, Fill_Liquefied_Sand,
         {
             {0, 0}, {0.32061166, 3.03721487}, {0.64122332, 9.98951783}, {0.96183498, 20.0452052},
             {1.28244664, 32.8559127}, {1.6030583, 48.2028345}, {1.92366996, 65.9294597}, {2.24428162, 85.9155443},
             {2.56489328, 108.064375}, {2.88550494, 132.29563}, {3.2061166, 158.540998}, {3.52672826, 186.741308},
             {3.84733992, 216.844557}, {4.16795158, 248.804492}, {4.48856324, 282.579567}, {4.8091749, 318.132155},
             {5.04963365, 318.132155}},
         {
             {0, 0}, {0.00814353617, 0.531897828}, {0.0162870723, 1.74943264}, {0.0244306085, 3.51045336},
             {0.0325741447, 5.75395201}, {0.0407176808, 8.44160986}, {0.048861217, 11.5460176}, {0.0570047532, 15.0461174},
             {0.0651482893, 18.924972}, {0.0732918255, 23.1685149}, {0.0814353617, 27.7647832}, {0.0895788978, 32.7034144},
             {0.097722434, 37.9753011}, {0.10586597, 43.5723433}, {0.114009506, 49.4872653}, {0.122153043, 55.7134775},
             {0.128260695, 55.7134775}}},
        {"hybrid, N 10 to 12 (case 2)", k_HybridSand, false, 0.0, 48.0, Fill_Hybrid_N10,
         {
             {0, 0}, {0.426765126, 1.05421806}, {0.853530251, 4.38206539}, {1.28029538, 10.0837824},
             {1.7070605, 18.2149195}, {2.13382563, 28.8150747}, {2.56059075, 41.9152315}, {2.98735588, 57.540923},
             {3.41412101, 75.7139072}, {3.84088613, 96.4531646}, {4.26765126, 119.775544}, {4.69441638, 145.696204},
             {5.12118151, 174.228931}, {5.54794663, 205.386368}, {6.18252098, 212.936146}, {6.81709532, 219.985461},
             {10.225643, 219.985461}},
         {
             {0, 0}, {0.0108398342, 0.184621872}, {0.0216796684, 0.767417244}, {0.0325195026, 1.7659409},
             {0.0433593368, 3.1899212}, {0.054199171, 5.04629285}, {0.0650390052, 7.34048183}, {0.0758788393, 10.0769597},
             {0.0867186735, 13.2595369}, {0.0975585077, 16.8915375}, {0.108398342, 20.975912}, {0.119238176, 25.5153152},
             {0.13007801, 30.5121612}, {0.140917844, 35.9686646}, {0.157036033, 37.2908333}, {0.173154221, 38.5253576},
             {0.259731332, 38.5253576}}},
        {"hybrid, N 3 (case 2)", k_HybridSand, false, 0.0, 48.0, Fill_Hybrid_N3,
         {
             {0, 0}, {0.467340722, 1.27059336}, {0.934681443, 5.28147201}, {1.40202217, 12.1534505},
             {1.86936289, 21.9534806}, {2.33670361, 34.7292879}, {4.50303325, 43.2178396}, {6.66936289, 49.2632188},
             {8.83569253, 54.1055148}, {11.0020222, 58.2083793}, {13.1683518, 61.8023718}, {15.3346814, 65.0208918},
             {17.5010111, 67.9488924}, {19.6673407, 70.6442062}, {21.8336704, 73.1481902}, {24, 75.4915628},
             {36, 75.4915628}},
         {
             {0, 0}, {0.0118704543, 0.222514993}, {0.0237409087, 0.924927478}, {0.035611363, 2.12839531},
             {0.0474818173, 3.84464357}, {0.0593522717, 6.08203028}, {0.114377044, 7.56860348}, {0.169401817, 8.62731161},
             {0.22442659, 9.47532758}, {0.279451363, 10.1938493}, {0.334476136, 10.8232538}, {0.389500909, 11.386903},
             {0.444525681, 11.8996745}, {0.499550454, 12.3716963}, {0.554575227, 12.810211}, {0.6096, 13.2205985},
             {0.9144, 13.2205985}}},
        {"hybrid, Sr 300 psf, e50 0.02 (case 4)", k_HybridSand, false, 0.0, 48.0, Fill_Hybrid_Sr300,
         {
             {0, 0}, {0.683220768, 2.77334978}, {1.36644154, 11.5279756}, {2.0496623, 26.5275817},
             {2.73288307, 47.9183054}, {3.41610384, 75.8043181}, {4.09932461, 110.267128}, {4.78254538, 151.373907},
             {5.46576615, 199.181892}, {5.94323368, 204.820666}, {6.42070122, 210.164967}, {6.89816875, 215.25047},
             {7.37563628, 220.106399}, {7.85310382, 224.75703}, {8.33057135, 229.222776}, {8.80803889, 233.520984},
             {13.2120583, 233.520984}},
         {
             {0, 0}, {0.0173538075, 0.48568797}, {0.034707615, 2.01885788}, {0.0520614225, 4.64569144},
             {0.0694152301, 8.39178117}, {0.0867690376, 13.2753703}, {0.104122845, 19.3107332}, {0.121476653, 26.5096332},
             {0.13883046, 34.8820944}, {0.150958135, 35.869595}, {0.163085811, 36.8055256}, {0.175213486, 37.6961337},
             {0.187341162, 38.546537}, {0.199468837, 39.3609873}, {0.211596512, 40.1430593}, {0.223724188, 40.8957909},
             {0.335586282, 40.8957909}}},
        {"cemented silt, static, k 100 (type 1)", k_CementedSilt, false, 0.0, 48.0, Fill_Cemented_Silt_k100,
         {
             {0, 0}, {0.116884469, 561.045451}, {0.138662587, 561.75478}, {0.160440704, 562.361126},
             {0.182218822, 562.890709}, {0.20399694, 563.360849}, {0.225775058, 563.783591}, {0.247553176, 564.167648},
             {0.269331293, 564.519531}, {0.291109411, 564.844233}, {0.312887529, 565.145665}, {0.334665647, 565.426951},
             {0.356443764, 565.690624}, {0.378221882, 565.938768}, {0.4, 566.173116}, {0.9, 560.939519},
             {0.945, 560.939519}},
         {
             {0, 0}, {0.00296886551, 98.2541143}, {0.0035220297, 98.3783368}, {0.00407519389, 98.4845242},
             {0.00462835809, 98.5772684}, {0.00518152228, 98.6596026}, {0.00573468647, 98.733636}, {0.00628785066, 98.8008948},
             {0.00684101485, 98.862519}, {0.00739417904, 98.9193829}, {0.00794734323, 98.9721718}, {0.00850050743, 99.0214325},
             {0.00905367162, 99.0676088}, {0.00960683581, 99.1110654}, {0.01016, 99.1521059}, {0.02286, 98.2355627},
             {0.024003, 98.2355627}}},
        {"cemented silt, cyclic, default k (type 1)", k_CementedSilt, true, 10.0, 48.0, Fill_Cemented_Silt_Default_k,
         {
             {0, 0}, {0.0731677227, 421.446083}, {0.0983086671, 443.64301}, {0.123449611, 461.551837},
             {0.148590556, 476.661773}, {0.1737315, 489.787884}, {0.198872445, 501.427847}, {0.224013389, 511.909222},
             {0.249154334, 521.459755}, {0.274295278, 530.244586}, {0.299436222, 538.387499}, {0.324577167, 545.983809},
             {0.349718111, 553.108562}, {0.374859056, 559.821969}, {0.4, 566.173116}, {0.9, 443.183584},
             {0.945, 443.183584}},
         {
             {0, 0}, {0.00185846016, 73.8065187}, {0.00249704014, 77.6937964}, {0.00313562013, 80.8301125},
             {0.00377420012, 83.4762678}, {0.00441278011, 85.775002}, {0.0050513601, 87.813472}, {0.00568994008, 89.6490419},
             {0.00632852007, 91.3215965}, {0.00696710006, 92.8600563}, {0.00760568005, 94.2860989}, {0.00824426004, 95.6164165},
             {0.00888284002, 96.864152}, {0.00952142001, 98.0398498}, {0.01016, 99.1521059}, {0.02286, 77.6133385},
             {0.024003, 77.6133385}}},
        {"cemented silt, static, k 20 (type 2)", k_CementedSilt, false, 0.0, 48.0, Fill_Cemented_Silt_k20,
         {
             {0, 0}, {0.0419797802, 40.300589}, {0.0839595604, 80.601178}, {0.125939341, 120.901767},
             {0.167919121, 161.202356}, {0.209898901, 201.502945}, {0.251878681, 241.803534}, {0.293858462, 282.104123},
             {0.335838242, 322.404712}, {0.377818022, 362.705301}, {0.419797802, 403.00589}, {0.461777582, 443.306479},
             {0.503757363, 483.607068}, {0.545737143, 523.907657}, {0.587716923, 564.208246}, {0.9, 560.939519},
             {0.945, 560.939519}},
         {
             {0, 0}, {0.00106628642, 7.05771461}, {0.00213257284, 14.1154292}, {0.00319885925, 21.1731438},
             {0.00426514567, 28.2308584}, {0.00533143209, 35.2885731}, {0.00639771851, 42.3462877}, {0.00746400492, 49.4040023},
             {0.00853029134, 56.4617169}, {0.00959657776, 63.5194315}, {0.0106628642, 70.5771461}, {0.0117291506, 77.6348607},
             {0.012795437, 84.6925753}, {0.0138617234, 91.75029}, {0.0149280098, 98.8080046}, {0.02286, 98.2355627},
             {0.024003, 98.2355627}}},
        {"cemented silt, static, k 10 (type 3)", k_CementedSilt, false, 0.0, 48.0, Fill_Cemented_Silt_k10,
         {
             {0, 0}, {0.0779082665, 37.3959679}, {0.155816533, 74.7919358}, {0.233724799, 112.187904},
             {0.311633066, 149.583872}, {0.389541332, 186.97984}, {0.467449599, 224.375807}, {0.545357865, 261.771775},
             {0.623266132, 299.167743}, {0.701174398, 336.563711}, {0.779082665, 373.959679}, {0.856990931, 411.355647},
             {0.934899198, 448.751615}, {1.01280746, 486.147583}, {1.09071573, 523.543551}, {1.168624, 560.939519},
             {1.2270552, 560.939519}},
         {
             {0, 0}, {0.00197886997, 6.54903751}, {0.00395773994, 13.098075}, {0.0059366099, 19.6471125},
             {0.00791547987, 26.19615}, {0.00989434984, 32.7451876}, {0.0118732198, 39.2942251}, {0.0138520898, 45.8432626},
             {0.0158309597, 52.3923001}, {0.0178098297, 58.9413376}, {0.0197886997, 65.4903751}, {0.0217675697, 72.0394126},
             {0.0237464396, 78.5884501}, {0.0257253096, 85.1374876}, {0.0277041796, 91.6865251}, {0.0296830495, 98.2355627},
             {0.031167202, 98.2355627}}},
        {"hybrid, Sr 2000 psf, e50 0.005 (case 5)", k_HybridSand, false, 0.0, 48.0, Fill_Hybrid_Sr2000,
         {
             {0, 0}, {0.393700787, 0.893189479}, {0.787401575, 3.71271832}, {1.18110236, 8.54351554},
             {1.57480315, 15.4326463}, {1.96850394, 24.4136603}, {2.36220472, 35.5128082}, {2.75590551, 48.7517232},
             {3.1496063, 64.1488397}, {3.54330709, 81.720239}, {3.93700787, 101.480196}, {4.33070866, 123.441555},
             {4.72440945, 147.615995}, {5.11811024, 174.014229}, {5.51181102, 202.646157}, {5.90551181, 233.520984},
             {8.85826772, 233.520984}},
         {
             {0, 0}, {0.01, 0.156421447}, {0.02, 0.650196609}, {0.03, 1.49619884},
             {0.04, 2.70267051}, {0.05, 4.27548706}, {0.06, 6.21924571}, {0.07, 8.537735},
             {0.08, 11.2341833}, {0.09, 14.3114068}, {0.1, 17.7719057}, {0.11, 21.6179289},
             {0.12, 25.851522}, {0.13, 30.4745612}, {0.14, 35.4887802}, {0.15, 40.8957909},
             {0.225, 40.8957909}}},
        {"hybrid, 1 ft, Sr 200 psf, e50 0.002 (case 3)", k_HybridSand, false, 0.0, 12.0, Fill_Hybrid_Sr200,
         {
             {0, 0}, {0.339186958, 0.116930385}, {0.678373917, 0.687388672}, {1.01756088, 1.93731122},
             {1.35674783, 4.0408931}, {1.69593479, 7.14707918}, {2.03512175, 11.3887061}, {2.37430871, 16.8871092},
             {2.71349567, 23.7548533}, {3.05268263, 32.0975147}, {3.39186958, 42.0149242}, {3.73105654, 53.6020755},
             {4.0702435, 66.9498139}, {4.40943046, 82.1453737}, {4.74861742, 99.2728071}, {5.08780438, 118.413333},
             {7.63170656, 118.413333}},
         {
             {0, 0}, {0.00861534874, 0.0204776483}, {0.0172306975, 0.120380203}, {0.0258460462, 0.339275182},
             {0.034461395, 0.70766882}, {0.0430767437, 1.25164536}, {0.0516920925, 1.99446805}, {0.0603074412, 2.95738599},
             {0.0689227899, 4.16011227}, {0.0775381387, 5.62113616}, {0.0861534874, 7.35794071}, {0.0947688362, 9.38716185},
             {0.103384185, 11.724709}, {0.111999534, 14.3858593}, {0.120614882, 17.3853325}, {0.129230231, 20.7373523},
             {0.193845347, 20.7373523}}},
        {"hybrid, 1 ft, Sr 500 psf, e50 0.02 (case 1)", k_HybridSand, false, 0.0, 12.0, Fill_Hybrid_Sr500,
         {
             {0, 0}, {0.393700787, 0.171133897}, {0.787401575, 1.00603023}, {1.18110236, 2.83535899},
             {1.57480315, 5.91406403}, {1.96850394, 10.4601342}, {2.36220472, 16.6679828}, {2.75590551, 24.7151911},
             {3.1496063, 34.7665033}, {3.54330709, 46.9764362}, {3.93700787, 61.4910976}, {4.33070866, 78.4495157},
             {4.72440945, 97.9846476}, {5.11811024, 120.224165}, {5.51181102, 145.291084}, {5.90551181, 173.304272},
             {8.85826772, 173.304272}},
         {
             {0, 0}, {0.01, 0.0299701378}, {0.02, 0.176182891}, {0.03, 0.496547447},
             {0.04, 1.03571132}, {0.05, 1.83185019}, {0.06, 2.91901108}, {0.07, 4.3282932},
             {0.08, 6.08854769}, {0.09, 8.22683461}, {0.1, 10.7687413}, {0.11, 13.7386154},
             {0.12, 17.1597412}, {0.13, 21.0544776}, {0.14, 25.4443677}, {0.15, 30.3502286},
             {0.225, 30.3502286}}},
        {"hybrid, 1 ft, Sr 50 psf, e50 0.002 (case 0)", k_HybridSand, false, 0.0, 12.0, Fill_Hybrid_Sr50,
         {
             {0, 0}, {0.393700787, 0.171133897}, {0.787401575, 1.00603023}, {1.18110236, 2.83535899},
             {1.57480315, 5.91406403}, {1.96850394, 10.4601342}, {2.36220472, 16.6679828}, {2.75590551, 24.7151911},
             {3.1496063, 34.7665033}, {3.54330709, 37.1633333}, {3.93700787, 37.1633333}, {4.33070866, 37.1633333},
             {4.72440945, 37.1633333}, {5.11811024, 37.1633333}, {5.51181102, 37.1633333}, {5.90551181, 37.1633333},
             {8.85826772, 37.1633333}},
         {
             {0, 0}, {0.01, 0.0299701378}, {0.02, 0.176182891}, {0.03, 0.496547447},
             {0.04, 1.03571132}, {0.05, 1.83185019}, {0.06, 2.91901108}, {0.07, 4.3282932},
             {0.08, 6.08854769}, {0.09, 6.50829695}, {0.1, 6.50829695}, {0.11, 6.50829695},
             {0.12, 6.50829695}, {0.13, 6.50829695}, {0.14, 6.50829695}, {0.15, 6.50829695},
             {0.225, 6.50829695}}},
};

// Text around the numbers of the plot records, by criterion: the lead-in of the depth record in US
// and SI units, then the ending of the points record in US and SI units. The strings are compared
// as text, so uneven blanks such as those in "y(m),  p(kN/m)," count. The liquefied sand lead-ins
// name no unit and are alike in both systems; the other three criteria name in or m. A criterion
// new to k_Cases needs its row here as well.
const Plot_Labels k_Labels[] = {
    {k_LiquefiedSand, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
     "): y(in), p(lb/in), for liquefied sand", "): y(m),  p(kN/m),  for liquefied sand"},
    {k_HybridSand, "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ",
     "): y(in), p(lb/in), hybrid model for liquefied sand", "): y(m), p(kN/m), hybrid model for liquefied sand"},
    {k_Piedmont, "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for Piedmont residual soil", "): y(m),  p(kN/m),  for Piedmont residual soil"},
    {k_Loess, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ", "): y(in), p(lb/in), for Loess",
     "): y(m),  p(kN/m),  for Loess"},
    {k_CementedSilt, "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
     "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ",
     "): y(in), p(lb/in), for cemented c-phi", "): y(m),  p(kN/m),  for cemented c-phi"},
};

// Lays out the case's soil in the unit system with its loading.
void Set_Up_Case(const Curve_Case& c, int units) {
    // The criterion and unit system are chosen first, then the loading, and the soil values go in
    // last, on top of the prepared model.
    Set_Up_Print_Model(c.code, units);
    // Assigned for static cases as well, so that the flag and the cycle count of a cyclic case
    // cannot carry over to the static one that follows it in the table.
    Run_Options.b_CyclicLoading = c.cyclic;
    Run_Options.NumberOfCycles = c.cycles;
    c.fill(Factors(units));
}

// Prints the case's curve in the unit system and returns the plot records.
std::vector<std::string> Printed_Plot(const Curve_Case& c, int units) {
    // Opened before the setup and kept until the records are read, so that it spans everything
    // written for this one curve. The returned vector is built before the capture is destroyed.
    Channel_Capture capture;
    Set_Up_Case(c, units);
    // The depth goes in as inches in either unit system, while the caller converts the depth it
    // expects to find in the record: 48 here against 1.2192 in an SI record.
    Print_Curve_Of_Layer_1(c.depth_us);
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void. After an error the records are still returned and compared, so the report
    // shows both failures.
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    return capture.Plot();
}

TEST(PrintedFieldSoilCurves, PointsAgreeWithHandCalculationsInBothUnitSystems) {
    for (const Curve_Case& c : k_Cases) {
        // Each case is set up afresh for each unit system, since both runs write to the same
        // global model.
        for (int units : {k_USCS, k_SI}) {
            const bool us = units == k_USCS;
            SCOPED_TRACE(std::string(c.name) + (us ? ", US" : ", SI"));
            // The expected points come from the list of the unit system being run and are not
            // converted from the other one, because the spacing of the points can depend on the
            // units. Only the depth is converted.
            Expect_Printed_Curve(Printed_Plot(c, units), c.depth_us * Factors(units).length, us ? c.us : c.si,
                                 Labels_Of(k_Labels, c.code), us);
        }
    }
}

// Secant moduli of the grid's nodes at deflections falling from 1.2 in at the head, in
// the unit system. (lb/in^2; kN/m^2)
std::vector<double> Moduli(const Curve_Case& c, int units) {
    Channel_Capture capture;
    Set_Up_Case(c, units);
    // The deflections fall by a factor of 0.6 per node: 1.2, 0.72, 0.432, 0.259 in and so on. One
    // run thus samples both the stiff start and the flatter later part of a curve. They stay above
    // zero, so the secant modulus p / y is defined at each node. The loop has to follow the setup,
    // which provides the node count, and node numbers start at 1.
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j)
        Pile_Nodes.y_Node(j) = 1.2 * std::pow(0.6, j - 1) * Factors(units).length;
    // Runs the criterion as the analysis does, leaving a secant modulus in each node's Es_Node, in
    // place of printing a curve. The moduli are therefore checked apart from the plot records.
    Run_Criterion_Of_Layer_1();
    EXPECT_EQ(Run_State.i_ErrorFlag, 0);
    std::vector<double> es;
    // Copied out at once, because the next call sets the shared model up again in the other unit
    // system. Entry j - 1 of the vector belongs to node j.
    for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) es.push_back(Pile_Nodes.Es_Node(j));
    return es;
}

// Compares the code with itself in two unit systems and needs no hand values, so it also covers
// depths and deflections that the tables do not. Because the printed points of liquefied sand are
// spaced differently in US and SI units, agreement to one part in a million also requires moduli
// that do not depend on that spacing.
TEST(PrintedFieldSoilCurves, USAndSIRunsGiveTheSameModuli) {
    // A secant modulus is force per length over length, so lb/in over in is psi and kN/m over m is
    // kPa. For the second point of the Piedmont SPT row, 278.784 / 0.024 = 11616 psi and
    // 48.8225596 / 0.0006096 = 80089.5 kPa, which is 11616 times this factor.
    const double k_KPaPerPsi = 6.894757293168;
    for (const Curve_Case& c : k_Cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> us = Moduli(c, k_USCS), si = Moduli(c, k_SI);
        // Fatal, because the loop below indexes both vectors by the length of the first.
        ASSERT_EQ(us.size(), si.size());
        for (std::size_t j = 0; j < us.size(); ++j) {
            ASSERT_TRUE(std::isfinite(us[j])) << "node " << j + 1;
            // The tolerance is relative, with a small absolute part that keeps it above zero where
            // the modulus itself is zero.
            EXPECT_NEAR(si[j], us[j] * k_KPaPerPsi, 1e-6 * std::fabs(si[j]) + 1e-9) << "node " << j + 1;
        }
    }
}

// With a p-multiplier of 0.8 and a y-multiplier of 1.25 over the layer, a node at the
// printed depth deflected to 1.25 y_k of a hand-computed point (y_k, p_k) away from its
// breaks has the secant modulus 0.8 p_k / (1.25 y_k): the analysis pass reads the curve at
// the deflection over ym and scales the resistance by pm.
TEST(PrintedFieldSoilCurves, SecantModuliWithMultipliersLieOnTheHandCurves) {
    // Together they scale the secant modulus by 0.8 / 1.25 = 0.64. For point 5 of static loess,
    // (0.117, 1638.58), the node is deflected to 0.14625 in and the modulus must be 0.8 x 1638.58
    // / 0.14625 = 8963.2 lb/in^2, against 14005 without multipliers.
    constexpr double k_Pm = 0.8, k_Ym = 1.25;
    for (const Curve_Case& c : k_Cases) {
        // Point numbers count from 1 and the origin is point 1, which has no secant. In the static
        // cemented silt with k 100, for example, all three lie on the rising branch: point 14 is
        // at 0.378 in, just short of the peak at 0.4 in.
        for (const std::size_t k : {5u, 10u, 14u}) {
            SCOPED_TRACE(std::string(c.name) + ", point " + std::to_string(k));
            Channel_Capture capture;
            // Repeated for each point, since the lines below change the multipliers and move a
            // node in the shared model.
            Set_Up_Case(c, k_USCS);
            Run_Options.b_UsePYModifiers = true;
            // The multipliers are given as a table over depth. The second row is put at the bottom
            // of the layer, and equal values in both rows keep the multiplier constant between
            // them, so the expected modulus does not depend on how the table is interpolated.
            py_Modifiers.n_pyModRows = 2;
            py_Modifiers.X_pyMod(2) = k_PrintLayerBottomUS;
            py_Modifiers.pMult_pyMod(1) = py_Modifiers.pMult_pyMod(2) = k_Pm;
            py_Modifiers.yMult_pyMod(1) = py_Modifiers.yMult_pyMod(2) = k_Ym;
            // Resistance depends on depth, so the node has to sit exactly where the hand curve was
            // computed. Both coordinates are set to the same depth to keep them consistent. Only
            // node 2 is placed and checked; the other nodes are not compared.
            Pile_Nodes.X_Node(2) = Pile_Nodes.Z_Node(2) = c.depth_us;
            const Point& point = c.us[k - 1];
            // Stretched by the y-multiplier so that dividing by it lands back on the tabulated
            // deflection, where the resistance is known without interpolation.
            Pile_Nodes.y_Node(2) = k_Ym * point.y;
            Run_Criterion_Of_Layer_1();
            EXPECT_EQ(Run_State.i_ErrorFlag, 0);
            Expect_Six_Figures(Pile_Nodes.Es_Node(2), k_Pm * point.p / (k_Ym * point.y), "secant modulus");
        }
    }
}

// With soil movement in use, a node at the printed depth that the soil has moved 0.3 in
// and that has deflected 0.3 in + y_k of a hand-computed point has the secant modulus
// p_k / y_k. Liquefied and hybrid liquefied sand and cemented silt load the node with the
// moving soil, 0.3 in times that modulus; loess and Piedmont residual soil put no load on it.
TEST(PrintedFieldSoilCurves, SoilMovementShiftsTheCurveAndLoadsTheNode) {
    constexpr double k_Movement = 0.3;
    for (const Curve_Case& c : k_Cases) {
        SCOPED_TRACE(c.name);
        Channel_Capture capture;
        Set_Up_Case(c, k_USCS);
        // Switches soil movement on; the movement itself is entered below for node 2, the one node
        // that is checked.
        Run_Options.b_SoilMoveAllCases = true;
        Pile_Nodes.X_Node(2) = Pile_Nodes.Z_Node(2) = c.depth_us;
        Soil_Movement.y_SoilMovement(2) = k_Movement;
        // Index 9 is point 10 of the printed curve. Its deflection is above zero in each row, so
        // the division below is defined.
        const Point& point = c.us[9];
        // The pile has to move 0.3 in more than in still soil to have the same displacement
        // relative to the soil. A criterion that ignored the movement would read the curve at the
        // full deflection and give another modulus.
        Pile_Nodes.y_Node(2) = k_Movement + point.y;
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        // For liquefied sand at 4 ft, point 10 is (3, 58.0426), so the node is at 3.3 in and the
        // modulus is 19.3475 lb/in^2. The load is 0.3 x 19.3475 = 5.804 lb/in. The spring's 3.3 x
        // 19.3475 = 63.847 less that load leaves 58.043 lb/in, the resistance at the relative
        // displacement.
        const double es = point.p / point.y;
        Expect_Six_Figures(Pile_Nodes.Es_Node(2), es, "secant modulus");
        const bool loads = c.code != k_Loess && c.code != k_Piedmont;
        // The tolerance is scaled by the modulus and not by the load, because the expected load of
        // loess and Piedmont soil is zero and a relative tolerance would vanish there.
        EXPECT_NEAR(Pile_Nodes.q_DistLoad_Node(2), loads ? k_Movement * es : 0.0, 1e-6 * es) << "soil movement load";
    }
}

// Cemented silt (c = 200 psf, phi = 30 degrees) on ground sloping 10 degrees, printed at
// 4 ft: deflected the way the ground falls, the wedge is the shallower one (S = 1 + tan t
// tan beta) and the bearing factor takes Fa = 1 / (1 + tan t); deflected against it, S = 1 -
// tan t tan beta and Fb = 0.7071 cos t / cos(t + pi/4). Hand values of Pu,phi and Pu,c.
TEST(PrintedFieldSoilCurves, CementedSiltOnASlopeResistsByTheSideOfTheDeflection) {
    // A positive deflection goes the way the ground falls, a negative one against it. With t the
    // slope of 10 degrees, Fa = 1 / 1.17633 = 0.850 and Fb = 0.7071 x 0.98481 / 0.57358 = 1.214.
    // Their ratio of 1.428 is that of the two Pu,c values, 210.828 / 147.623. The values are kept
    // as text with leading blanks, since whole report lines are compared.
    const struct {
        double deflection;
        const char *pu_phi, *pu_c;
    } k_Sides[] = {{0.5, "     181.606 lb/in", "     147.623 lb/in"}, {-0.5, "     424.601 lb/in", "     210.828 lb/in"}};
    for (const auto& side : k_Sides) {
        SCOPED_TRACE(side.deflection);
        Channel_Capture capture;
        Set_Up_Print_Model(k_CementedSilt, k_USCS);
        Fill_Cemented_Silt_k100(Factors(k_USCS));
        // The angles are in radians. Both are set to the same slope, so the result does not depend
        // on which of them the criterion reads.
        Pile_Geometry.GroundSlopeAngle = Pile_Geometry.EffectiveSlopeAngle = 10.0 * std::numbers::pi / 180.0;
        // Must come before printing, because the side of the resistance is taken from the
        // deflection. All nodes get the same sign, so it does not matter which node supplies it
        // for the printed depth.
        for (int j = 1; j <= Pile_Nodes.n_Nodes; ++j) Pile_Nodes.y_Node(j) = side.deflection;
        Print_Curve_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        const std::vector<std::string> report = capture.Report();
        const std::vector<std::string> expected = {Parameter("Pu,phi", side.pu_phi), Parameter("Pu,c", side.pu_c)};
        // An offset rather than an iterator, so that it can be compared with the size: it equals
        // the size when the Pu,phi line is not found.
        const auto at = std::find(report.begin(), report.end(), expected[0]) - report.begin();
        // Guards the two-line slice below. It fails if the first line is missing or is the last of
        // the report, and being fatal it stops before iterators past the end are formed.
        ASSERT_LT(at + 1, static_cast<long>(report.size()));
        // Comparing the pair as one block also requires Pu,c to follow directly after Pu,phi.
        EXPECT_EQ(std::vector<std::string>(report.begin() + at, report.begin() + at + 2), expected);
    }
}

// Below the first layer the liquefied sand criteria take the normalized depth: at 10 ft,
// 5 ft under sand of 0.035 pci in sand of 0.040 pci, zn = 3.048 m x 0.0375 pci / 10 kN/m3
// = 3.103 m, and from it B = 2.8 (1 + zn)^0.11 and C = 2.85 (1 + zn)^-0.41.
TEST(PrintedFieldSoilCurves, LiquefiedSandBelowTheFirstLayerTakesTheNormalizedDepth) {
    // The two criteria share the formulas but not the report layout: the depth label of liquefied
    // sand ends in an asterisk, and hybrid sand prints the coefficients with one more decimal,
    // 3.270356 against 3.27036. The expected depth shows that the unit weight is averaged over
    // both layers: (5 x 0.035 + 5 x 0.040) / 10 = 0.0375 pci gives 3.103 m, whereas 0.040 pci
    // alone would give about 3.31 m.
    const struct {
        int code;
        Lines expected;
    } k_Rows[] = {
        {k_LiquefiedSand,
         {Parameter("Normalized depth below ground surface in meters*", "       3.103 m"),
          Parameter("B ", "     3.27036"), Parameter("C ", "     1.59768")}},
        {k_HybridSand,
         {Parameter("Normalized depth below ground surface in meters", "       3.103 m"),
          Parameter("B Coefficient ", "    3.270356"), Parameter("C Coefficient ", "    1.597676")}},
    };
    for (const auto& r : k_Rows) {
        SCOPED_TRACE(r.code);
        Channel_Capture capture;
        // This setup is used in place of Set_Up_Print_Model because it puts the criterion under
        // another layer, which the normalized depth needs in order to differ from a depth based on
        // one unit weight.
        Set_Up_Rock_Model(r.code, k_USCS);
        Print_Rock_Curve();
        EXPECT_EQ(Run_State.i_ErrorFlag, 0);
        const Lines report = capture.Report();
        // Each line is searched for in the whole report, so neither order nor position matters. A
        // missing line is not fatal, and the others are still checked and named.
        for (const std::string& line : r.expected)
            EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << line;
    }
}

}  // namespace
}  // namespace quarn_test
