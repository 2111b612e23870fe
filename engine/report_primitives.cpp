// Report line writers and unit labels.

#include "report_primitives.h"

#include <array>
#include <cmath>

#include "output_files.h"
#include "codes.h"
#include "run_options.h"
#include "unit_constants.h"
#include "unit_labels.h"

namespace quarn {

namespace {

// Formats numbers, texts and headings for the report and fills its unit labels. The Put functions
// append to a line passed in and choose fixed or exponent form by magnitude, while the Write
// counterparts hand them the report channel's current line and its decimal mark. Field writers
// leave that line open, so a table row is a run of calls closed by ending the line. Text that
// carries a unit relies on the labels having been set beforehand.
constexpr double k_ZeroMagnitude = 1e-12;   // smaller magnitudes are written as 0
constexpr double k_TinyMagnitude = 1e-25;
constexpr std::string_view k_NotANumber = "  Not-a-Number";
constexpr int k_HeadingRuleWidth = 80;
constexpr int k_HeadingCentreColumn = 41;

// NaN fails the comparison and passes through unchanged, so callers can still test for it
// afterwards.
double Snap_To_Zero(double x) { return std::fabs(x) < k_ZeroMagnitude ? 0.0 : x; }

// The magnitude bands of a field of width w (1 to k_WidestReal), from 10 to a power
// exactly as std::pow gives it: computed once, for a report writes thousands of fields.
constexpr int k_WidestReal = 40;

struct Real_Bands {
    double upper;   // 10^(w - 3) - 1: above it, exponent form
    double middle;  // 10^(9 - w): above it (up to 1000), w - 6 decimals
    double lower;   // 10^(7 - w): from it, w - 5 decimals; below it, exponent form
};

// The limits follow from the columns each form needs. Up to 10^(w - 3) - 1 a number has w - 3
// digits, leaving room for a sign and a point in the w - 1 columns. For w = 10 the limits are
// 9999999, 0.1 and 0.001.
Real_Bands Bands_Of_Width(int w) {
    return {std::pow(10.0, w - 3) - 1.0, std::pow(10.0, 9 - w), std::pow(10.0, 7 - w)};
}

const std::array<Real_Bands, k_WidestReal + 1> k_BandsByWidth = [] {
    std::array<Real_Bands, k_WidestReal + 1> bands{};
    for (int w = 0; w <= k_WidestReal; ++w) bands[static_cast<std::size_t>(w)] = Bands_Of_Width(w);
    return bands;
}();

// The range check keeps the index inside the table; other widths are computed on the spot by the
// same formula.
Real_Bands Bands(int w) {
    return w >= 0 && w <= k_WidestReal ? k_BandsByWidth[static_cast<std::size_t>(w)] : Bands_Of_Width(w);
}

}  // namespace

// Fixed or exponential by magnitude; every form is one blank and a field of w - 1.
void Put_Real(std::string& line, double x, int w, Decimal_Mark mark) {
    const double x0 = Snap_To_Zero(x);
    const double a = std::fabs(x0);
    const auto [upper, middle, lower] = Bands(w);
    const int wf = w - 1;
    // NaN must be caught here, since it fails every comparison below and would end in the last
    // branch. The text is 14 characters long: wider fields pad it on the left, narrower ones cut
    // it, so w = 10 gives two blanks and "Not-a-Nu".
    if (std::isnan(x0)) {
        if (w < static_cast<int>(k_NotANumber.size())) {
            line.append(k_NotANumber.substr(0, static_cast<std::size_t>(std::max(w, 0))));
            return;
        }
        Put_X(line, w - static_cast<int>(k_NotANumber.size()));
        line.append(k_NotANumber);
        return;
    }
    line.push_back(' ');
    // The tests run from large to small, and each relies on the ones before it. With w = 10,
    // 1234.5 gets no decimals, 12.5 gets four, 0.05 gets five and 0.0005 goes to exponent form
    // with two. The w - 8 decimals of that form leave exactly enough room for a sign, one digit,
    // the point and a two-digit exponent.
    if (x0 == 0.0 || a < k_TinyMagnitude) Put_F(line, 0.0, wf, w - 8, mark);
    else if (a > upper) Put_ES(line, x0, wf, w - 8, mark);
    else if (a > 1000.0) Put_F(line, x0, wf, 0, mark);
    else if (a > middle) Put_F(line, x0, wf, w - 6, mark);
    else if (a >= lower) Put_F(line, x0, wf, w - 5, mark);
    else Put_ES(line, x0, wf, w - 8, mark);
}

std::string Real_Field(double x, int w, Decimal_Mark mark) {
    std::string field;
    Put_Real(field, x, w, mark);
    return field;
}

void Put_Real_12(std::string& line, double x, Decimal_Mark mark) {
    const double x0 = Snap_To_Zero(x);
    const double a = std::fabs(x0);
    if (std::isnan(x0)) {
        line.append("Not-a-Number");
        return;
    }
    // Zero is singled out first because it also lies below 0.00001 and would otherwise take the
    // exponent form. That form uses all 12 columns without a leading blank: 0.000005 becomes
    // 5.00000E-06, while 0.0005 stays fixed with eight decimals.
    const bool zero = x0 == 0.0 || a < k_TinyMagnitude;
    if (!zero && (a > 99999999.99 || a < 0.00001)) {
        Put_ES(line, x0, 12, 5, mark);
        return;
    }
    line.push_back(' ');
    if (zero) Put_F(line, 0.0, 11, 5, mark);
    else if (a > 99999.99999) Put_F(line, x0, 11, 0, mark);
    else if (a > 0.001) Put_F(line, x0, 11, 5, mark);
    else Put_F(line, x0, 11, 8, mark);
}

std::string Real_Field_12(double x, Decimal_Mark mark) {
    std::string field;
    Put_Real_12(field, x, mark);
    return field;
}

void Write_Real(double x, int w) { Put_Real(Out_Buffer(Channel::Report), x, w, Rpt_Mark()); }

void Write_Real_12(double x) { Put_Real_12(Out_Buffer(Channel::Report), x, Rpt_Mark()); }

void Write_Integer(int i, int& w) {
    if (w < 1 || w > 16) w = 10;
    Put_I(Out_Buffer(Channel::Report), i, w);
}

void Write_Blanks(int n) { Put_X(Out_Buffer(Channel::Report), n); }

void Write_Text10(std::string_view text) { Out(Channel::Report, Fmt_A(text, 10)); }

// Centres a 10-character text in w columns (10 to 20); other widths write nothing.
void Write_Centered_Text10(std::string_view text, int w) {
    if (w < 10 || w > 20) return;
    const int spare = w - 10;
    // An odd spare column goes to the left: w = 15 puts three blanks before the text and two
    // after.
    Out(Channel::Report, Fmt_X((spare + 1) / 2) + Fmt_A(text, 10) + Fmt_X(spare / 2));
}

// Gives an empty line only if nothing is pending; after field writers it closes the line they
// built.
void Write_Blank_Line() { Out_End_Line(Channel::Report); }

void Write_Text_Line(std::string_view text) { Rpt_Line(text); }

void Write_Text_Trimmed(std::string_view text) {
    std::string s(text);
    // For a text of blanks only, the search returns npos, which wraps to 0 when 1 is added, so the
    // whole string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    Rpt_Line(" " + s);
}

// The text starts at column 41 - L/2 between two rules of 80 dashes.
void Write_Centered_Heading(std::string_view text) {
    const int len = static_cast<int>(text.size());
    std::string line;
    // A 20-character heading starts at column 31 and ends at column 50.
    Tab_To(line, k_HeadingCentreColumn - len / 2);
    line += text;
    Out_Blank_Lines(Channel::Report, 1);
    Rpt_Line(std::string(k_HeadingRuleWidth, '-'));
    Rpt_Line(line);
    Rpt_Line(std::string(k_HeadingRuleWidth, '-'));
    Out_Blank_Lines(Channel::Report, 1);
}

double fn_Report_Depth(double x) { return Run_In_US_Units() ? x / k_InchesPerFoot : x; }

// Unit labels by system: 1 US customary, 2 SI, 3 generic; others keep the labels.
void Set_Unit_Labels(int system) {
    Unit_Labels_Data& u = Unit_Labels;
    u.c_UnitSlash.Set("/");
    u.c_UnitDash.Set("-");
    u.c_UnitSquare.Set("2");
    u.c_UnitCube.Set("3");
    u.c_UnitFourth.Set("4");
    u.c_UnitPower.Set("**");
    // The symbols above are set for any system; this return keeps the table index below within 0
    // to 2.
    if (system < 1 || system > 3) return;
    struct Labels { const char *large, *small, *length, *force, *stress, *soil, *fpl, *unitw, *subgrade, *moment; };
    // Entries are matched to the members by position, so both lists must keep the same order.
    static constexpr Labels k_BySystem[3] = {
        {"ft", "in", "in", "lbs", "psi", "psf", "lb/in", "pcf", "pci", "in-lb"},
        {"m", "mm", "m", "kN", "kPa", "kPa", "kN/m", "kN/m3", "kN/m3", "kN-m"},
        {"L", "L", "L", "F", "F/L2", "F/L2", "F/L", "F/L3", "F/L3", "F-L"},
    };
    const Labels& l = k_BySystem[system - 1];
    u.c_UnitLengthLarge.Set(l.large);
    u.c_UnitLengthSmall.Set(l.small);
    u.c_UnitLength.Set(l.length);
    u.c_UnitForce.Set(l.force);
    u.c_UnitStress.Set(l.stress);
    u.c_UnitSoilStress.Set(l.soil);
    u.c_UnitForcePerLength.Set(l.fpl);
    u.c_UnitUnitWeight.Set(l.unitw);
    u.c_UnitSubgradeModulus.Set(l.subgrade);
    u.c_UnitMoment.Set(l.moment);
    u.c_UnitMomentLong.Set(l.moment);
}

std::string fn_Thrust_Text(double thrust) {
    // The decimals follow the run's unit system but the label comes from the last Set_Unit_Labels
    // call, so the two must agree.
    const int decimals = Run_In_US_Units() ? 1 : 3;
    return Fmt_F0(thrust, decimals, Rpt_Mark()) + " " + Unit_Labels.c_UnitForce.Trimmed();
}

}  // namespace quarn
