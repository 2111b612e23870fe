// Fixed-column number and text fields.

#include "text_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quarn {

namespace {

constexpr std::size_t k_DigitRoom = 400;  // longest guarded text: 309 integer digits and the decimals

// A number's text built on the stack: the formatting of one field allocates nothing.
struct Digit_Text {
    char c[k_DigitRoom];
    std::size_t n = 0;
    std::string_view View() const { return {c, n}; }
};

// Appends s right-aligned in w columns (s alone when w is 0 or less); a text longer than w
// becomes w asterisks.
void Put_Fit(std::string& line, std::string_view s, int w) {
    if (w <= 0) {
        line.append(s);
        return;
    }
    const auto width = static_cast<std::size_t>(w);
    if (s.size() > width) {
        line.append(width, '*');
        return;
    }
    line.append(width, ' ');
    std::copy(s.begin(), s.end(), line.end() - static_cast<std::ptrdiff_t>(s.size()));
}

void With_Mark(Digit_Text& t, Decimal_Mark mark) {
    if (mark == Decimal_Mark::Comma) std::replace(t.c, t.c + t.n, '.', ',');
}

// Infinite and not-a-number values are spelt out rather than left to the C library.
std::string_view Non_Finite(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

// Drops the zero before the decimal point ("0.5" -> ".5", "-0.5" -> "-.5").
void Without_Leading_Zero(Digit_Text& t) {
    const std::size_t at = (t.n > 0 && t.c[0] == '-') ? 1 : 0;
    if (t.n > at + 1 && t.c[at] == '0' && t.c[at + 1] == '.') {
        std::copy(t.c + at + 1, t.c + t.n, t.c + at);
        --t.n;
    }
}

// Digits printed beyond the last one kept before rounding by hand. Three guard digits
// decide the rounding unless they read "500": only then can a carry from further digits
// (an exact 4999...) have changed the decision, and enough digits are printed that the one
// after the last kept is exact for any value a report shows. (A carry that leaves any other
// first guard digit decides the same way; one through a 9 rounds the kept digits up, as
// the exact digits would.)
constexpr int k_QuickGuardDigits = 3;
constexpr int k_GuardDigits = 25;

// |x| in the given notation with d + guard digits after the point, correctly rounded
// by the library (which breaks exact ties to even: the hand rounding below does not).
void Guarded_Digits(double a, std::chars_format notation, int d, Digit_Text& out) {
    auto r = std::to_chars(out.c, out.c + k_DigitRoom, a, notation, d + k_QuickGuardDigits);
    out.n = static_cast<std::size_t>(r.ptr - out.c);
    const std::string_view text = out.View();
    const std::size_t end = notation == std::chars_format::scientific ? text.find('e') : text.size();
    if (text.substr(end - 3, 3) != "500") return;
    r = std::to_chars(out.c, out.c + k_DigitRoom, a, notation, d + k_GuardDigits);
    out.n = static_cast<std::size_t>(r.ptr - out.c);
}

// Rounds a plain decimal text of digits, one point and more than d decimals (no sign) to d
// decimals, halves away from zero, as formatted output of reals conventionally does;
// appends the result to out.
void Round_Decimal(std::string_view s, int d, Digit_Text& out) {
    const std::size_t kept = s.find('.') + 1 + static_cast<std::size_t>(d);  // through the d-th decimal
    char* const first = out.c + out.n;
    std::copy(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(kept), first);
    out.n += kept;
    if (s[kept] < '5') return;
    for (char* c = out.c + out.n - 1; c >= first; --c) {
        if (*c == '.') continue;
        if (*c != '9') {
            ++*c;
            return;
        }
        *c = '0';
    }
    std::copy_backward(first, out.c + out.n, out.c + out.n + 1);  // all nines: a carry in front
    *first = '1';
    ++out.n;
}

// Exact decimal scaling for the common case. Reals of ordinary size are rounded from
// their binary value in 128-bit whole numbers: faster than guarded digits by an order of
// magnitude, and exact. Values or decimal counts beyond that range take guarded digits.
using U128 = unsigned __int128;

constexpr int k_FractionBits = std::numeric_limits<double>::digits - 1;  // 52 stored bits
constexpr int k_ExponentBias = std::numeric_limits<double>::max_exponent - 1 + k_FractionBits;  // 1075
constexpr int k_MaxScalePower = 22;  // 10^22 < 2^74: a 53-bit mantissa times it fits in 127 bits
constexpr int k_WorkBits = 127;      // room kept below 2^128 so that twice a rest still fits

constexpr auto k_PowersOfTen = [] {
    std::array<U128, k_MaxScalePower + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The same powers as doubles, each exact (5^22 < 2^53).
constexpr auto k_DoublePowersOfTen = [] {
    std::array<double, k_MaxScalePower + 1> p{};
    p[0] = 1.0;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10.0;
    return p;
}();

int Bit_Width(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(v));
}

// The binary value of a finite a >= 0 in whole numbers: a = m * 2^e exactly.
struct Binary_Value {
    std::uint64_t m;
    int e;
};

Binary_Value Binary_Parts(double a) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const auto biased = static_cast<int>(bits >> k_FractionBits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << k_FractionBits) - 1);
    if (biased == 0) return {fraction, 1 - k_ExponentBias};  // zero and subnormals
    return {fraction | (std::uint64_t{1} << k_FractionBits), biased - k_ExponentBias};
}

// a * 10^k split exactly into its whole part and whether the rest is a half or more.
struct Scaled_Value {
    std::uint64_t whole = 0;
    bool half_or_more = false;
};

// Scales a >= 0 (finite) by 10^k from its binary value a = m * 2^e, with no rounding on the
// way; false when the work would leave 127 bits or the whole part 64 bits.
bool Scale_Exactly(double a, int k, Scaled_Value& v) {
    if (k > k_MaxScalePower || k < -k_MaxScalePower) return false;
    const auto [m, e] = Binary_Parts(a);
    U128 num = m;
    if (k >= 0) num *= k_PowersOfTen[static_cast<std::size_t>(k)];
    if (e > 0) {
        if (Bit_Width(num) + e > k_WorkBits) return false;
        num <<= e;
    }
    U128 whole = 0;
    if (k >= 0 && e >= 0) {  // a whole number
        whole = num;
    } else if (k >= 0) {  // num / 2^-e: a shift
        const int shift = -e;
        if (shift > k_WorkBits) {  // num is below 2^127 and so below half of 2^shift
            v = {};
            return true;
        }
        whole = num >> shift;
        v.half_or_more = ((num >> (shift - 1)) & 1) != 0;
    } else {  // num / (10^-k * 2^-e)
        const U128 power = k_PowersOfTen[static_cast<std::size_t>(-k)];
        const int shift = e < 0 ? -e : 0;
        if (Bit_Width(power) + shift > k_WorkBits) {  // a divisor of 2^127 or more: below a half
            v = {};
            return true;
        }
        const U128 den = power << shift;
        whole = num / den;
        v.half_or_more = 2 * (num - whole * den) >= den;
    }
    if (whole > std::numeric_limits<std::uint64_t>::max()) return false;
    v.whole = static_cast<std::uint64_t>(whole);
    return true;
}

// "00" to "99": the digits of whole numbers are written two at a time.
constexpr auto k_DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// A field's text built from its end, in a buffer that starts blank: a field up to
// k_FieldRoom wide goes to its line in one piece, blanks and text together.
constexpr std::size_t k_FieldRoom = 64;  // an exact text has at most 20 whole digits, 22 decimals, point and sign

struct Field_Text {
    char text[k_FieldRoom];
    char* first;  // the text is [first, End())

    Field_Text() : first(text + k_FieldRoom) { std::fill_n(text, k_FieldRoom, ' '); }
    const char* End() const { return text + k_FieldRoom; }
    std::size_t Size() const { return static_cast<std::size_t>(End() - first); }
    std::string_view View() const { return {first, Size()}; }
    void Put(char c) { *--first = c; }
    void Put_Pair(std::size_t r) {  // two digits of r < 100
        first -= 2;
        std::copy_n(k_DigitPairs.data() + 2 * r, 2, first);
    }
};

// Puts the last n digits of q in front (zeros where q has fewer) and drops them from q.
void Put_Low_Digits(std::uint64_t& q, int n, Field_Text& t) {
    for (; n >= 2; n -= 2) {
        t.Put_Pair(static_cast<std::size_t>(q % 100));
        q /= 100;
    }
    if (n == 1) {
        t.Put(static_cast<char>('0' + q % 10));
        q /= 10;
    }
}

// Puts every digit of q in front, one at least.
void Put_All_Digits(std::uint64_t q, Field_Text& t) {
    for (; q >= 100; q /= 100) t.Put_Pair(static_cast<std::size_t>(q % 100));
    if (q >= 10) t.Put_Pair(static_cast<std::size_t>(q));
    else t.Put(static_cast<char>('0' + q));
}

char Point_Of(Decimal_Mark mark) { return mark == Decimal_Mark::Comma ? ',' : '.'; }

// x in fixed notation with d decimals, exactly rounded, put in t; the point is kept even
// when d is 0 ("1235."). A zero before the point is left out where the text would
// otherwise be wider than w ("-.50" for -0.5 in 4 columns). False, with t untouched, for
// values beyond the exact range.
bool Exact_Fixed_Text(double x, int d, int w, Decimal_Mark mark, Field_Text& t) {
    Scaled_Value v;
    if (!Scale_Exactly(std::fabs(x), d, v) || v.whole == std::numeric_limits<std::uint64_t>::max()) return false;
    std::uint64_t q = v.whole + (v.half_or_more ? 1 : 0);
    const std::size_t sign = x < 0 ? 1 : 0;
    Put_Low_Digits(q, d, t);
    t.Put(Point_Of(mark));
    if (q != 0 || static_cast<long>(t.Size() + 1 + sign) <= w) Put_All_Digits(q, t);
    if (sign) t.Put('-');
    return true;
}

// floor(log10(a)) for a > 0, most often exactly, else one less or one more: from the
// binary exponent (log10(2) = 0.30102999566398...) and a comparison with the power of ten
// above; the caller's exact check settles the rest.
int Power_Of_Ten_Estimate(double a) {
    constexpr int k_Log10Of2Scaled = 78913;  // log10(2) x 2^18, rounded down
    constexpr int k_Log10Of2Shift = 18;
    const Binary_Value b = Binary_Parts(a);
    const int log2_floor = b.e + std::bit_width(b.m) - 1;  // 2^log2_floor <= a
    const int estimate = (log2_floor * k_Log10Of2Scaled) >> k_Log10Of2Shift;  // true value or one less
    const int above = estimate + 1;
    if (above < -k_MaxScalePower || above > k_MaxScalePower) return estimate;
    const double power = k_DoublePowersOfTen[static_cast<std::size_t>(std::abs(above))];
    return (above >= 0 ? a >= power : a * power >= 1.0) ? above : estimate;
}

// The exact mantissa digits of a > 0 in scientific notation with d decimals: q of d + 1
// digits rounded halves up, and the power of ten; false outside the exact range.
bool Exact_Mantissa(double a, int d, std::uint64_t& q, int& exponent) {
    if (d + 1 > k_MaxScalePower) return false;
    exponent = Power_Of_Ten_Estimate(a);
    const auto low = static_cast<std::uint64_t>(k_PowersOfTen[static_cast<std::size_t>(d)]);
    const std::uint64_t high = 10 * low;
    Scaled_Value v;
    if (!Scale_Exactly(a, d - exponent, v)) return false;
    if (v.whole < low || v.whole >= high) {  // the estimate was one off near a power of ten
        exponent += v.whole < low ? -1 : 1;
        if (!Scale_Exactly(a, d - exponent, v) || v.whole < low || v.whole >= high) return false;
    }
    q = v.whole + (v.half_or_more ? 1 : 0);
    if (q == high) {  // 9.99.. rounded up to 10.0..: 1.00.. one power up
        q = low;
        ++exponent;
    }
    return true;
}

// Puts the exponent part E+xx (at least two digits) in front of t.
void Put_Exponent(int exponent, Field_Text& t) {
    Put_All_Digits(static_cast<std::uint64_t>(std::abs(exponent)), t);
    if (std::abs(exponent) < 10) t.Put('0');
    t.Put(exponent < 0 ? '-' : '+');
    t.Put('E');
}

// x in scientific notation d.dddE+xx with d decimals, exactly rounded, put in t; false,
// with t untouched, for values beyond the exact range.
bool Exact_Exponent_Text(double x, int d, Decimal_Mark mark, Field_Text& t) {
    const double a = std::fabs(x);
    std::uint64_t q = 0;
    int exponent = 0;
    if (a != 0.0 && !Exact_Mantissa(a, d, q, exponent)) return false;
    Put_Exponent(exponent, t);
    Put_Low_Digits(q, d, t);
    t.Put(Point_Of(mark));
    Put_All_Digits(q, t);
    if (x < 0) t.Put('-');
    return true;
}

// Values beyond the exact range: guarded library digits rounded by hand.

// Fixed notation with d decimals.
void Guarded_Fixed_Text(double x, int d, Digit_Text& out) {
    out.n = 0;
    if (x < 0) out.c[out.n++] = '-';
    Digit_Text guarded;
    Guarded_Digits(std::fabs(x), std::chars_format::fixed, d, guarded);
    Round_Decimal(guarded.View(), d, out);
}

// Scientific notation d.dddE+xx with d decimals.
void Guarded_Exponent_Text(double x, int d, Digit_Text& out) {
    out.n = 0;
    if (x < 0) out.c[out.n++] = '-';
    Digit_Text guarded;
    Guarded_Digits(std::fabs(x), std::chars_format::scientific, d, guarded);
    const std::string_view s = guarded.View();
    const std::size_t e = s.find('e');
    const std::size_t digits_at = e + (s[e + 1] == '+' ? 2 : 1);  // past "e" and a plus sign
    int exponent = 0;
    std::from_chars(s.data() + digits_at, s.data() + s.size(), exponent);
    const std::size_t mantissa_at = out.n;
    Round_Decimal(s.substr(0, e), d, out);
    if (out.c[mantissa_at + 1] != '.') {  // 9.99.. rounded up to 10.0..: 1.00.. one power up
        out.c[mantissa_at + 1] = '.';
        out.c[mantissa_at + 2] = '0';
        --out.n;
        ++exponent;
    }
    Field_Text tail;
    Put_Exponent(exponent, tail);
    const std::string_view exponent_text = tail.View();
    out.n = static_cast<std::size_t>(std::copy(exponent_text.begin(), exponent_text.end(), out.c + out.n) - out.c);
}

// Whether a text of n characters fits a field of w columns; a width of 0 or less takes any
// text as it is.
bool Fits(std::size_t n, int w) { return w <= 0 || n <= static_cast<std::size_t>(w); }

// Appends the field's text right-aligned in w columns (a field up to k_FieldRoom wide in one
// piece with the buffer's blanks before it); false, with line untouched, when it is wider.
[[nodiscard]] bool Put_Field(std::string& line, const Field_Text& t, int w) {
    const auto width = static_cast<std::size_t>(std::max(w, 0));
    if (t.Size() <= width && width <= k_FieldRoom) {
        line.append(t.End() - width, width);
        return true;
    }
    if (!Fits(t.Size(), w)) return false;
    Put_Fit(line, t.View(), w);
    return true;
}

// Values beyond the exact range, and texts too wide for their field, are written from
// guarded digits (rare: the exact path serves every ordinary value that fits).

// Appends a guarded text right-aligned in w columns with the decimal mark; false, with line
// untouched, when it is wider.
[[nodiscard]] bool Put_Digits(std::string& line, Digit_Text& g, int w, Decimal_Mark mark) {
    if (!Fits(g.n, w)) return false;
    With_Mark(g, mark);
    Put_Fit(line, g.View(), w);
    return true;
}

// x as Fw.d appended to line; false, with line untouched, when its text is wider than w.
[[nodiscard]] bool Put_Guarded_Fixed(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    Digit_Text g;
    Guarded_Fixed_Text(x, d, g);
    if (static_cast<int>(g.n) > w) Without_Leading_Zero(g);
    return Put_Digits(line, g, w, mark);
}

// x as ESw.d appended to line; false, with line untouched, when its text is wider than w.
[[nodiscard]] bool Put_Guarded_Exponent(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    Digit_Text g;
    Guarded_Exponent_Text(x, d, g);
    return Put_Digits(line, g, w, mark);
}

// Columns of the exponent form besides its decimals: the digit before the mark, the mark
// and E+xx.
constexpr int k_ExponentFormFrame = 6;

// ESw.k with the most decimals k, up to d, that fit w columns; w asterisks where not even
// ESw.0 fits.
void Put_Narrowed_Exponent(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    for (int k = d; k >= 0; --k)
        if (Put_Guarded_Exponent(line, x, w, k, mark)) return;
    line.append(static_cast<std::size_t>(w), '*');
}

// Fw.k with the most decimals k, up to d, that fit w columns (the zero before the point
// gives way before a decimal does); else the exponent form with as many decimals as the
// width holds.
void Put_Narrowed_Fixed(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    for (int k = d; k >= 0; --k)
        if (Put_Guarded_Fixed(line, x, w, k, mark)) return;
    Put_Narrowed_Exponent(line, x, w, w - k_ExponentFormFrame, mark);
}

}  // namespace

void Put_I(std::string& line, long value, int w, int m) {
    const unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    char digits[std::numeric_limits<unsigned long>::digits10 + 1];
    const auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
    const auto count = static_cast<std::size_t>(r.ptr - digits);
    const std::size_t zeros = m > 0 && static_cast<std::size_t>(m) > count ? static_cast<std::size_t>(m) - count : 0;
    const std::size_t length = (value < 0 ? 1 : 0) + zeros + count;
    if (w > 0 && length > static_cast<std::size_t>(w)) {
        line.append(static_cast<std::size_t>(w), '*');
        return;
    }
    if (w > 0) line.append(static_cast<std::size_t>(w) - length, ' ');
    if (value < 0) line.push_back('-');
    line.append(zeros, '0');
    line.append(digits, count);
}

// Fw.d: the exact text of an ordinary value goes straight to its field when it fits; any
// other value takes the narrowing path, which writes the same text wherever that fits.
void Put_F(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Put_Fit(line, Non_Finite(x), w);
    d = std::max(d, 0);
    Field_Text t;
    if (Exact_Fixed_Text(x, d, w, mark, t) && Put_Field(line, t, w)) return;
    Put_Narrowed_Fixed(line, x, w, d, mark);
}

// ESw.d, the same way; a text too wide (a sign and many decimals, a three-digit exponent)
// takes fewer decimals.
void Put_ES(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Put_Fit(line, Non_Finite(x), w);
    d = std::max(d, 0);
    Field_Text t;
    if (Exact_Exponent_Text(x, d, mark, t) && Put_Field(line, t, w)) return;
    Put_Narrowed_Exponent(line, x, w, d, mark);
}

void Put_X(std::string& line, int n) { line.append(static_cast<std::size_t>(std::max(n, 0)), ' '); }

std::string Fmt_I(long value, int w, int m) {
    std::string field;
    Put_I(field, value, w, m);
    return field;
}

std::string Fmt_I0(long value) { return std::to_string(value); }

std::string Fmt_F(double x, int w, int d, Decimal_Mark mark) {
    std::string field;
    Put_F(field, x, w, d, mark);
    return field;
}

std::string Fmt_F0(double x, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return std::string(Non_Finite(x));
    d = std::max(d, 0);
    Field_Text t;
    if (Exact_Fixed_Text(x, d, std::numeric_limits<int>::max(), mark, t)) return std::string(t.View());
    Digit_Text g;
    Guarded_Fixed_Text(x, d, g);
    With_Mark(g, mark);
    return std::string(g.View());
}

std::string Fmt_ES(double x, int w, int d, Decimal_Mark mark) {
    std::string field;
    Put_ES(field, x, w, d, mark);
    return field;
}

namespace {
// text without the trailing zeros of the decimals that end at position end (and without
// the decimal mark when no decimal is left).
std::string Drop_Trailing_Zeros(std::string text, std::size_t end, Decimal_Mark mark) {
    const std::size_t point = text.find(Point_Of(mark));
    if (point == std::string::npos || point >= end) return text;
    std::size_t last = end;
    while (last > point + 1 && text[last - 1] == '0') --last;
    if (last == point + 1) last = point;
    return text.erase(last, end - last);
}

constexpr int k_G0Decimals = 6;  // the decimals of Fmt_G0

// x as Fmt_G0 writes it, with d decimals in either form in place of six.
std::string G0_Text(double x, int d, Decimal_Mark mark) {
    constexpr double k_FixedFrom = 1e-4, k_FixedBelow = 1e9;
    const double a = std::fabs(x);
    if (x == 0.0) return "0";
    if (!std::isfinite(x)) return std::string(Non_Finite(x));
    if (a >= k_FixedFrom && a < k_FixedBelow) {
        std::string text = Fmt_F0(x, d, mark);
        return Drop_Trailing_Zeros(text, text.size(), mark);
    }
    std::string text = Trim(Fmt_ES(x, 3 * d, d, mark));
    return Drop_Trailing_Zeros(text, text.find('E'), mark);
}

}  // namespace

std::string Fmt_G0(double x, Decimal_Mark mark) { return G0_Text(x, k_G0Decimals, mark); }

std::string Fmt_G0_Beyond(double x, double end, Decimal_Mark mark) {
    // 17 significant digits tell any two doubles apart: 16 decimals of the exponent form, and
    // at most 20 of the fixed form, which starts at 1E-4.
    constexpr int k_AllDecimals = 20;
    int d = k_G0Decimals;
    for (; d < k_AllDecimals; ++d) {
        const std::string probe = G0_Text(x, d, Decimal_Mark::Point);
        double read = 0.0;
        const std::from_chars_result r = std::from_chars(probe.data(), probe.data() + probe.size(), read);
        if (r.ec != std::errc() || read != end) break;
    }
    return G0_Text(x, d, mark);
}

std::string Fmt_A(std::string_view text, int w) {
    std::string s(text.substr(0, static_cast<std::size_t>(std::max(w, 0))));
    s.resize(static_cast<std::size_t>(std::max(w, 0)), ' ');
    return s;
}

std::string Fmt_X(int n) {
    std::string field;
    Put_X(field, n);
    return field;
}

void Tab_To(std::string& line, int c) {
    const auto col = static_cast<std::size_t>(std::max(c - 1, 0));
    if (line.size() < col) line.resize(col, ' ');
}

std::string Trim(std::string_view text) {
    const std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const std::size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

}  // namespace quarn
