// Fixed-column fields of the report, plot file, run log and moment-vs-EI files.
// Every number any file shows is formatted here. The field forms follow the
// classic edit descriptors: Iw, Iw.m, Fw.d, ESw.d, I0, F0.d, Aw, Tc and nX.
// A real too wide for its field keeps its w columns: Fw.d takes fewer decimals, down to
// none with the point kept ("1235."), and then the exponent form ESw.k with the most
// decimals k that fit ("1.2346E+09"); ESw.d takes fewer decimals. Only a field too narrow
// even for ESw.0 (6 columns, 7 with a sign, one more for a three-digit exponent) is
// written as w asterisks. Integer fields (Iw) too narrow for their value, and NaN and
// Infinity too wide for their field, are written as w asterisks.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

enum class Decimal_Mark { Point, Comma };

std::string Fmt_I(long value, int w, int m = 0);   // Iw, or Iw.m with at least m digits
std::string Fmt_I0(long value);                    // I0: as few columns as needed
std::string Fmt_F(double x, int w, int d, Decimal_Mark mark = Decimal_Mark::Point);   // Fw.d
std::string Fmt_F0(double x, int d, Decimal_Mark mark = Decimal_Mark::Point);         // F0.d
std::string Fmt_ES(double x, int w, int d, Decimal_Mark mark = Decimal_Mark::Point);  // ESw.d
// A real in as few columns as it needs, for message texts: fixed with at most six decimals
// from 1E-4 up to 1E9, exponent form otherwise; trailing zeros of the decimals dropped.
std::string Fmt_G0(double x, Decimal_Mark mark = Decimal_Mark::Point);
// x as Fmt_G0 writes it, with more decimals where that text would read as end (a range end
// that x lies beyond): the fewest that read as another number.
std::string Fmt_G0_Beyond(double x, double end, Decimal_Mark mark = Decimal_Mark::Point);
std::string Fmt_A(std::string_view text, int w);   // Aw: cut or blank-padded to w
std::string Fmt_X(int n);                          // nX: n blanks

// The same fields appended to line in place, without a text of their own: the writers of
// long tables put every field straight into the line being built.
void Put_I(std::string& line, long value, int w, int m = 0);
void Put_F(std::string& line, double x, int w, int d, Decimal_Mark mark = Decimal_Mark::Point);
void Put_ES(std::string& line, double x, int w, int d, Decimal_Mark mark = Decimal_Mark::Point);
void Put_X(std::string& line, int n);

// Tc: pads line with blanks so that the next field starts at column c (1-based);
// a line already past column c is left as it is.
void Tab_To(std::string& line, int c);

// The text stripped of leading and trailing blanks.
std::string Trim(std::string_view text);

}  // namespace quarn
