// Fixed-column number and text fields.

#include "text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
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

// Appends s right-aligned in w columns; a text longer than w becomes w asterisks.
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
    line.append(width - s.size(), ' ');
    line.append(s);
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

// Fixed notation with d decimals; the point is kept even when d is 0 ("1235.").
void Fixed_Digits(double x, int d, Digit_Text& out) {
    d = std::max(d, 0);
    Digit_Text guarded;
    Guarded_Digits(std::fabs(x), std::chars_format::fixed, d, guarded);
    out.n = 0;
    if (x < 0) out.c[out.n++] = '-';
    Round_Decimal(guarded.View(), d, out);
}

// Scientific notation d.dddE+xx with d decimals.
void Exponent_Digits(double x, int d, Digit_Text& out) {
    d = std::max(d, 0);
    Digit_Text guarded;
    Guarded_Digits(std::fabs(x), std::chars_format::scientific, d, guarded);
    const std::string_view s = guarded.View();
    const std::size_t e = s.find('e');
    const std::size_t digits_at = e + (s[e + 1] == '+' ? 2 : 1);  // past "e" and a plus sign
    int exponent = 0;
    std::from_chars(s.data() + digits_at, s.data() + s.size(), exponent);
    out.n = 0;
    if (x < 0) out.c[out.n++] = '-';
    const std::size_t mantissa_at = out.n;
    Round_Decimal(s.substr(0, e), d, out);
    if (out.c[mantissa_at + 1] != '.') {  // 9.99.. rounded up to 10.0..: 1.00.. one power up
        out.c[mantissa_at + 1] = '.';
        out.c[mantissa_at + 2] = '0';
        --out.n;
        ++exponent;
    }
    if (x == 0.0) exponent = 0;
    const int magnitude = std::abs(exponent);
    out.c[out.n++] = 'E';
    out.c[out.n++] = exponent < 0 ? '-' : '+';
    if (magnitude < 10) out.c[out.n++] = '0';
    const auto r = std::to_chars(out.c + out.n, out.c + k_DigitRoom, magnitude);
    out.n = static_cast<std::size_t>(r.ptr - out.c);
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

void Put_F(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Put_Fit(line, Non_Finite(x), w);
    Digit_Text t;
    Fixed_Digits(x, d, t);
    if (static_cast<int>(t.n) > w) Without_Leading_Zero(t);
    With_Mark(t, mark);
    Put_Fit(line, t.View(), w);
}

void Put_ES(std::string& line, double x, int w, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Put_Fit(line, Non_Finite(x), w);
    Digit_Text t;
    Exponent_Digits(x, d, t);
    With_Mark(t, mark);
    Put_Fit(line, t.View(), w);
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
    Digit_Text t;
    Fixed_Digits(x, d, t);
    With_Mark(t, mark);
    return std::string(t.View());
}

std::string Fmt_ES(double x, int w, int d, Decimal_Mark mark) {
    std::string field;
    Put_ES(field, x, w, d, mark);
    return field;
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
