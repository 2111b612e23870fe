// Fixed-column number and text fields.

#include "text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarn {

namespace {

// Right-aligns s in w columns; a text longer than w becomes w asterisks.
std::string Fit(std::string s, int w) {
    if (w <= 0) return s;
    const auto width = static_cast<std::size_t>(w);
    if (s.size() > width) return std::string(width, '*');
    return std::string(width - s.size(), ' ') + s;
}

std::string With_Mark(std::string s, Decimal_Mark mark) {
    if (mark == Decimal_Mark::Comma) std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Infinite and not-a-number values are spelt out rather than left to the C library.
std::string Non_Finite(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0 ? "-Infinity" : "Infinity";
}

// Drops the zero before the decimal point ("0.5" -> ".5", "-0.5" -> "-.5").
std::string Without_Leading_Zero(std::string s) {
    const std::size_t at = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (s.size() > at + 1 && s[at] == '0' && s[at + 1] == '.') s.erase(at, 1);
    return s;
}

// Digits printed beyond the last one kept before rounding by hand. Three guard digits
// decide the rounding unless the last two of them read "00", which a carry from further
// digits may have produced; then enough digits are printed that the one after the last
// kept is exact for any value a report shows.
constexpr int k_QuickGuardDigits = 3;
constexpr int k_GuardDigits = 25;

// |x| in the given notation with d + guard digits after the point, correctly rounded
// by the library (which breaks exact ties to even: the hand rounding below does not).
std::string Guarded_Digits(double a, std::chars_format notation, int d) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, a, notation, d + k_QuickGuardDigits);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t end = notation == std::chars_format::scientific ? text.find('e') : text.size();
    if (text.substr(end - 2, 2) != "00") return std::string(text);
    r = std::to_chars(buf, buf + sizeof buf, a, notation, d + k_GuardDigits);
    return std::string(buf, r.ptr);
}

// Rounds a plain decimal text of digits and at most one point (no sign) to d
// decimals, halves away from zero, as formatted output of reals conventionally does.
std::string Round_Decimal(const std::string& s, int d) {
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1);
    const std::size_t keep = point + static_cast<std::size_t>(d);
    const bool up = keep < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(0, 1, '1');
        else ++digits[i - 1];
    }
    const std::size_t int_len = digits.size() - static_cast<std::size_t>(d);
    return digits.substr(0, int_len) + "." + digits.substr(int_len);
}

// Fixed notation with d decimals; the point is kept even when d is 0 ("1235.").
std::string Fixed_Digits(double x, int d) {
    d = std::max(d, 0);
    return (x < 0 ? "-" : "") + Round_Decimal(Guarded_Digits(std::fabs(x), std::chars_format::fixed, d), d);
}

// Scientific notation d.dddE+xx with d decimals.
std::string Exponent_Digits(double x, int d) {
    d = std::max(d, 0);
    const std::string s = Guarded_Digits(std::fabs(x), std::chars_format::scientific, d);
    const std::size_t e = s.find('e');
    std::string mantissa = Round_Decimal(s.substr(0, e), d);
    int exponent = std::atoi(s.c_str() + e + 1);
    if (mantissa[1] != '.') {  // 9.99.. rounded up to 10.0..
        mantissa = Round_Decimal(mantissa.substr(0, 1) + "." + mantissa.substr(1, 1) +
                                     mantissa.substr(3),
                                 d);
        ++exponent;
    }
    if (x == 0.0) exponent = 0;
    const int magnitude = std::abs(exponent);
    const std::string exp_text = std::string("E") + (exponent < 0 ? '-' : '+') + (magnitude < 10 ? "0" : "") +
                                 std::to_string(magnitude);
    return (x < 0 ? "-" : "") + mantissa + exp_text;
}

}  // namespace

std::string Fmt_I(long value, int w, int m) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, m - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    return Fit(digits, w);
}

std::string Fmt_I0(long value) { return std::to_string(value); }

std::string Fmt_F(double x, int w, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Fit(Non_Finite(x), w);
    std::string s = Fixed_Digits(x, d);
    if (static_cast<int>(s.size()) > w) s = Without_Leading_Zero(s);
    return Fit(With_Mark(s, mark), w);
}

std::string Fmt_F0(double x, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Non_Finite(x);
    return With_Mark(Fixed_Digits(x, d), mark);
}

std::string Fmt_ES(double x, int w, int d, Decimal_Mark mark) {
    if (!std::isfinite(x)) return Fit(Non_Finite(x), w);
    return Fit(With_Mark(Exponent_Digits(x, d), mark), w);
}

std::string Fmt_A(std::string_view text, int w) {
    std::string s(text.substr(0, static_cast<std::size_t>(std::max(w, 0))));
    s.resize(static_cast<std::size_t>(std::max(w, 0)), ' ');
    return s;
}

std::string Fmt_X(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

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
