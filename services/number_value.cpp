// The value of a typed or printed number, and its conversion to a 16-bit integer.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "services/screen_services.h"

namespace qv {
namespace {

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the text, skipping blanks, tabs and line breaks wherever they stand.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}
  char Peek() {
    while (position_ < text_.size() && IsIgnored(text_[position_])) ++position_;
    return position_ < text_.size() ? text_[position_] : '\0';
  }
  void Take() { ++position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};


// The decimal exponent of a gathered number's leading digit, saturated; only its sign matters.
long long OrderOfMagnitude(std::string_view number) {
  constexpr long long kLimit = 1'000'000'000;
  const std::size_t e = number.find('e');
  const std::string_view mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    const bool negative = number[e + 1] == '-';
    for (char c : number.substr(e + (negative ? 2 : 1))) {
      exponent = std::min(exponent * 10 + (c - '0'), kLimit);
    }
    if (negative) exponent = -exponent;
  }
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return -kLimit;  // all zeros
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const auto place = first < point ? static_cast<long long>(point - first - 1)
                                   : -static_cast<long long>(first - point);
  return place + exponent;
}

}  // namespace

double NumberValue(std::string_view text) {
  NumberReader reader(text);
  // The number is gathered in the plain form from_chars reads: [-]digits[.digits][e[-]digits].
  std::string number;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    if (reader.Peek() == '-') number.push_back('-');
    reader.Take();
  }
  bool has_digits = false;
  bool has_point = false;
  for (char c = reader.Peek(); IsDigit(c) || (c == '.' && !has_point); c = reader.Peek()) {
    has_point = has_point || c == '.';
    has_digits = has_digits || IsDigit(c);
    number.push_back(c);
    reader.Take();
  }
  if (!has_digits) return 0.0;
  const char marker = reader.Peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    reader.Take();
    std::string exponent = "e";
    if (reader.Peek() == '+' || reader.Peek() == '-') {
      if (reader.Peek() == '-') exponent.push_back('-');
      reader.Take();
    }
    bool exponent_digits = false;
    for (char c = reader.Peek(); IsDigit(c); c = reader.Peek()) {
      exponent.push_back(c);
      exponent_digits = true;
      reader.Take();
    }
    if (exponent_digits) number += exponent;
  }
  // strtod rather than from_chars: the browser build's library has no floating from_chars. The
  // reader never changes the C locale, so the decimal point is ".".
  errno = 0;
  double value = std::strtod(number.c_str(), nullptr);
  if (errno == ERANGE) {
    // Beyond any real: too large gives an infinity, which no conversion accepts; too small 0.
    value = OrderOfMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    if (number.front() == '-') value = -value;
  }
  return value == 0.0 ? 0.0 : value;  // "-0" reads as 0
}

Outcome ConvertToInteger(double value, std::int16_t& result) {
  if (std::isnan(value)) return Outcome::kOverflow;
  // Nearest integer, halves to the even neighbour, whatever the rounding mode in force.
  double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  if (whole < std::numeric_limits<std::int16_t>::min() ||
      whole > std::numeric_limits<std::int16_t>::max()) {
    return Outcome::kOverflow;
  }
  result = static_cast<std::int16_t>(whole);
  return Outcome::kOk;
}

}  // namespace qv
