#include "view/scene/scene_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace placegen::view {

namespace {

// Texts of exponents beyond these are no list number's own (a single's
// decimals span about 1E-45 to 3.4E+38); they count as their value.
constexpr int kLargestExponent = 400;
// Plain digits up to this many zeros after the point or before it, an
// exponent beyond.
constexpr int kLongestZeroRun = 20;

// A decimal held exactly: (-)digits x 10^exponent, its digits without
// leading zeros, none for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

std::string_view takeDigits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

void trimLeadingZeros(std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// The file's form: an optional "-", digits with an optional point, an
// optional exponent ("1.234568E+07", "-.5", "007.50", "5.", "1e-5").
bool readDecimal(std::string_view text, Decimal& decimal) {
  decimal.negative = text.starts_with('-');
  if (decimal.negative) text.remove_prefix(1);
  const std::string_view whole = takeDigits(text);
  std::string_view fraction;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    fraction = takeDigits(text);
  }
  if (whole.empty() && fraction.empty()) return false;
  int exponent = 0;
  if (text.starts_with('E') || text.starts_with('e')) {
    text.remove_prefix(1);
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exponent);
    if (error != std::errc() || std::abs(exponent) > kLargestExponent) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  }
  if (!text.empty()) return false;
  decimal.digits = std::string(whole) + std::string(fraction);
  decimal.exponent = exponent - static_cast<int>(fraction.size());
  trimLeadingZeros(decimal.digits);
  return true;
}

Decimal decimalOf(std::string_view text, double value) {
  Decimal decimal;
  if (readDecimal(text, decimal)) return decimal;
  std::array<char, 32> shortest{};
  const auto end = std::to_chars(shortest.data(), shortest.data() + shortest.size(), value).ptr;
  readDecimal(std::string_view(shortest.data(), static_cast<std::size_t>(end - shortest.data())),
              decimal);
  return decimal;
}

// Whether a's digits, as a number, are below b's; both without leading zeros.
bool digitsBelow(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// a + b or a - b of two digit strings of one exponent, a >= b for the
// difference: schoolbook, from the last digit on.
std::string addDigits(const std::string& a, const std::string& b, bool subtract) {
  std::string sum(std::max(a.size(), b.size()) + 1, '0');
  int carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
    const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
    int digit = subtract ? x - y - carry : x + y + carry;
    carry = subtract ? (digit < 0 ? 1 : 0) : digit / 10;
    digit = subtract ? (digit + 10) % 10 : digit % 10;
    sum[sum.size() - 1 - i] = static_cast<char>('0' + digit);
  }
  trimLeadingZeros(sum);
  return sum;
}

Decimal sum(Decimal a, Decimal b) {
  // Both at the lower exponent, where the sum is an integer of digits.
  const int exponent = std::min(a.exponent, b.exponent);
  if (!a.digits.empty()) a.digits.append(static_cast<std::size_t>(a.exponent - exponent), '0');
  if (!b.digits.empty()) b.digits.append(static_cast<std::size_t>(b.exponent - exponent), '0');
  Decimal result;
  result.exponent = exponent;
  if (a.negative == b.negative) {
    result.negative = a.negative;
    result.digits = addDigits(a.digits, b.digits, false);
  } else if (digitsBelow(a.digits, b.digits)) {
    result.negative = b.negative;
    result.digits = addDigits(b.digits, a.digits, true);
  } else {
    result.negative = a.negative;
    result.digits = addDigits(a.digits, b.digits, true);
  }
  return result;
}

// Half of a decimal, exactly: five times it, one decimal place lower.
Decimal half(Decimal d) {
  d.digits = addDigits(d.digits, "0", false);  // room for the carry
  std::string fivefold(d.digits.size() + 1, '0');
  int carry = 0;
  for (std::size_t i = d.digits.size(); i-- > 0;) {
    const int product = (d.digits[i] - '0') * 5 + carry;
    fivefold[i + 1] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  fivefold[0] = static_cast<char>('0' + carry);
  trimLeadingZeros(fivefold);
  d.digits = fivefold;
  d.exponent -= 1;
  return d;
}

// JSON's number form: plain digits where the zeros are few, else one digit,
// a point and an exponent; zero is 0, never -0.
std::string jsonNumber(Decimal d) {
  const std::size_t last = d.digits.find_last_not_of('0');
  if (last == std::string::npos) return "0";
  d.exponent += static_cast<int>(d.digits.size() - 1 - last);
  d.digits.erase(last + 1);
  std::string json = d.negative ? "-" : "";
  const int size = static_cast<int>(d.digits.size());
  const int pointAt = size + d.exponent;  // digits before the point
  if (d.exponent >= 0 && d.exponent <= kLongestZeroRun) {
    json += d.digits;
    json.append(static_cast<std::size_t>(d.exponent), '0');
  } else if (d.exponent < 0 && pointAt > 0) {
    json += d.digits.substr(0, static_cast<std::size_t>(pointAt));
    json += '.';
    json += d.digits.substr(static_cast<std::size_t>(pointAt));
  } else if (d.exponent < 0 && pointAt > -kLongestZeroRun) {
    json += "0.";
    json.append(static_cast<std::size_t>(-pointAt), '0');
    json += d.digits;
  } else {
    json += d.digits.front();
    if (size > 1) {
      json += '.';
      json += d.digits.substr(1);
    }
    json += 'E';
    json += pointAt - 1 < 0 ? '-' : '+';
    json += std::to_string(std::abs(pointAt - 1));
  }
  return json;
}

}  // namespace

void FieldBox::add(const ListLine& line) {
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double value = line.numbers[axis];
    if (count_ == 0 || value < low_[axis]) {
      low_[axis] = value;
      lowText_[axis] = line.numberTexts[axis];
    }
    if (count_ == 0 || value > high_[axis]) {
      high_[axis] = value;
      highText_[axis] = line.numberTexts[axis];
    }
  }
  ++count_;
}

std::array<double, 3> FieldBox::extents() const {
  std::array<double, 3> extents{};
  for (std::size_t axis = 0; axis < 3; ++axis) extents[axis] = high_[axis] - low_[axis];
  return extents;
}

std::string exactMidpoint(std::string_view lowText, double lowValue, std::string_view highText,
                          double highValue) {
  return jsonNumber(half(sum(decimalOf(lowText, lowValue), decimalOf(highText, highValue))));
}

FieldCentre fieldCentre(const FieldBox& box) {
  FieldCentre centre;
  if (box.count() == 0) return centre;
  for (std::size_t axis = 0; axis < 3; ++axis) {
    centre.json[axis] =
        exactMidpoint(box.lowText(axis), box.low(axis), box.highText(axis), box.high(axis));
    // from_chars rounds correctly, the same on every system.
    const std::string& text = centre.json[axis];
    std::from_chars(text.data(), text.data() + text.size(), centre.value[axis]);
  }
  return centre;
}

std::array<float, 3> positionInField(const std::array<double, 3>& position,
                                     const FieldCentre& centre) {
  std::array<float, 3> relative{};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // Adding zero turns minus zero into zero.
    relative[axis] = static_cast<float>(position[axis] - centre.value[axis] + 0.0);
  }
  return relative;
}

double meanSpacing(const std::array<double, 3>& extents, std::size_t count) {
  const double longest = std::max({extents[0], extents[1], extents[2]});
  if (count < 2 || !(longest > 0)) return 0;
  const double n = static_cast<double>(count);
  // (1 + X/s)(1 + Y/s)(1 + Z/s) falls from infinity to 1 as s grows: it is
  // at least n at L/(n - 1), L the longest extent, and below 2 at 4 L; the
  // root lies between, found by halving, which needs no library function
  // and so gives the same bits on every system.
  const auto cells = [&](double s) {
    return (1 + extents[0] / s) * (1 + extents[1] / s) * (1 + extents[2] / s);
  };
  double below = longest / (n - 1);
  double above = 4 * longest;
  for (int step = 0; step < 200 && below < above; ++step) {
    const double middle = below + (above - below) / 2;
    if (middle <= below || middle >= above) break;
    (cells(middle) > n ? below : above) = middle;
  }
  return below;
}

double placeholderLength(const std::array<double, 3>& extents, std::size_t count) {
  const double longest = std::max({extents[0], extents[1], extents[2]});
  if (count < 2 || !(longest > 0)) return kPointPlaceholderLength;
  const double length =
      std::clamp(meanSpacing(extents, count) * kPlaceholderSpacingShare,
                 longest * kPlaceholderLeastShare, longest * kPlaceholderMostShare);
  // The placeholder's data are singles.
  return std::min(length, static_cast<double>(std::numeric_limits<float>::max()));
}

}  // namespace placegen::view
