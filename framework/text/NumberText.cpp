// Numbers to text and back, independent of the locale. Val reads '.' as the
// decimal point (codes typed by the user); Format writes numbers the French
// way: thousands grouped with a narrow no-break space, a decimal comma.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "framework/text/Text.h"

namespace fw {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What Format writes for a pattern's ',' and '.': U+202F NARROW NO-BREAK
// SPACE, which keeps a number on one line, and the decimal comma.
constexpr std::string_view kGroupSign = "\u202F";
constexpr char kDecimalSign = ',';

// The parts of a number pattern.
struct Pattern {
  int requiredIntDigits = 0;  // '0' in the integer part
  bool grouping = false;      // ',' in the integer part
  int decimals = 0;           // '#' and '0' after the point
  int requiredDecimals = 0;   // up to the last '0' after the point
};

Pattern ParsePattern(std::string_view pattern) {
  Pattern p;
  const std::size_t dot = pattern.find('.');
  const std::string_view intPart = pattern.substr(0, dot);
  for (char c : intPart) {
    if (c == '0') ++p.requiredIntDigits;
    if (c == ',') p.grouping = true;
  }
  if (dot != std::string_view::npos) {
    for (char c : pattern.substr(dot + 1)) {
      if (c == '#' || c == '0') ++p.decimals;
      if (c == '0') p.requiredDecimals = p.decimals;
    }
  }
  return p;
}

// Decimal digits of |value| × 10^decimals, rounded half away from zero, with
// no leading zeros ("0" for zero). The rounding works on the shortest decimal
// text that reads back as the same double, so 0.0005 rounds up to .001 as
// written, not down as its binary neighbour would.
String ScaledDigits(double magnitude, int decimals) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e = sci.find('e');
  String mantissa;
  for (char c : sci.substr(0, e)) {
    if (IsDigit(c)) mantissa.push_back(c);
  }
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  // value = 0.mantissa × 10^(exponent + 1); keep the digits before the
  // scaled point.
  const long long keep = static_cast<long long>(exponent) + 1 + decimals;
  if (keep < 0) return "0";
  String digits = mantissa.substr(0, static_cast<std::size_t>(std::min<long long>(keep, mantissa.size())));
  digits.resize(static_cast<std::size_t>(keep), '0');
  const bool roundUp = static_cast<std::size_t>(keep) < mantissa.size() && mantissa[keep] >= '5';
  if (roundUp) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  const std::size_t first = digits.find_first_not_of('0');
  return first == String::npos ? String("0") : digits.substr(first);
}

String Grouped(const String& digits) {
  String out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += kGroupSign;
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace

String Str(std::int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return String(buf, res.ptr);
}

double Val(std::string_view s) noexcept {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // The longest prefix of the form digits[.digits][e[+-]digits].
  const std::size_t start = i;
  std::size_t mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) {
    ++i;
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return 0;
  bool negativeExponent = false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    } else {
      negativeExponent = false;  // "5e" or "5e-": the number ends before the 'e'
    }
  }
  double value = 0;
  const auto res = std::from_chars(s.data() + start, s.data() + i, value);
  if (res.ec == std::errc::result_out_of_range) value = negativeExponent ? 0.0 : HUGE_VAL;
  return negative ? -value : value;
}

String Format(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const Pattern pat = ParsePattern(pattern);
  const String scaled = ScaledDigits(std::fabs(value), pat.decimals);
  const bool isZero = scaled == "0";

  // Split the scaled digits at the decimal point.
  const std::size_t d = static_cast<std::size_t>(pat.decimals);
  String intDigits = scaled.size() > d ? scaled.substr(0, scaled.size() - d) : String();
  String fraction = scaled.size() > d ? scaled.substr(scaled.size() - d) : scaled;
  if (fraction.size() < d) fraction.insert(0, d - fraction.size(), '0');
  if (intDigits == "0") intDigits.clear();  // an optional digit shows no lone zero

  if (intDigits.size() < static_cast<std::size_t>(pat.requiredIntDigits))
    intDigits.insert(0, pat.requiredIntDigits - intDigits.size(), '0');
  // Optional decimals drop their trailing zeros.
  while (fraction.size() > static_cast<std::size_t>(pat.requiredDecimals) && fraction.back() == '0')
    fraction.pop_back();

  // A number never formats to nothing: zero under an all-optional pattern is "0".
  if (intDigits.empty() && fraction.empty()) return String(1, '0');

  String out;
  if (value < 0 && !isZero) out.push_back('-');
  out += pat.grouping ? Grouped(intDigits) : intDigits;
  if (!fraction.empty()) {
    out.push_back(kDecimalSign);
    out += fraction;
  }
  return out;
}

}  // namespace fw
