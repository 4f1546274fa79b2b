#include "engine/core/text/format.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"

namespace engine {
namespace {

constexpr int kWidestGap = 10'000;

/// A number as decimal digits, so that rounding sees 2.675 and not the binary fraction just below it.
struct Decimal {
  bool negative = false;
  std::string digits;  ///< The value is 0.digits x 10^point.
  int point = 0;

  static Decimal Of(double value, int significant) {
    std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const size_t e = text.find('e');
    return {value < 0, text.substr(0, e).erase(1, 1), *ParseInt(text.substr(e + 1)) + 1};
  }

  char Digit(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  void Round(int decimals) {
    const int kept = point + decimals;
    const bool up = Digit(kept) >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (!up) return;
    int index = kept - 1;
    while (index >= 0 && digits[index] == '9') digits[index--] = '0';
    if (index >= 0) {
      ++digits[index];
    } else {
      digits.insert(0, "1");
      ++point;
    }
  }
};

struct Layout {
  int leastWhole = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
  std::string_view before, after;
};

std::string Write(Decimal number, const Layout& layout) {
  number.Round(layout.mostDecimals);
  std::string text = number.negative && !number.IsZero() ? "-" : "";
  text += layout.before;
  for (int left = std::max(number.IsZero() ? 0 : number.point, layout.leastWhole); left > 0; --left) {
    text += number.Digit(number.point - left);
    if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
  }
  int decimals = layout.mostDecimals;
  while (decimals > layout.leastDecimals && number.Digit(number.point + decimals - 1) == '0') --decimals;
  if (decimals > 0) text += '.';
  for (int i = 0; i < decimals; ++i) text += number.Digit(number.point + i);
  return text += layout.after;
}

std::string WritePicture(const Decimal& number, std::string_view picture) {
  const size_t first = picture.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(picture);
  const size_t end = std::min(picture.find_first_not_of("0#,.", first), picture.size());
  const std::string_view body = picture.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  return Write(number, {.leastWhole = static_cast<int>(std::ranges::count(whole, '0')),
                        .leastDecimals = static_cast<int>(fraction.rfind('0') + 1),
                        .mostDecimals = static_cast<int>(fraction.size()),
                        .grouped = Contains(whole, ","),
                        .before = picture.substr(0, first),
                        .after = picture.substr(end)});
}

/// A letter and up to two digits, such as "N2".
struct Standard {
  char letter = 0;
  std::optional<int> precision;

  explicit Standard(std::string_view style) {
    if (style.empty() || style.size() > 3 || !Contains("DdFfNnXx", style.substr(0, 1))) return;
    if (style.find_first_not_of("0123456789", 1) != std::string_view::npos) return;
    letter = style[0];
    precision = ParseInt(style.substr(1));
  }
  bool Is(char upper) const { return letter == upper || letter == upper + ('a' - 'A'); }
};

std::string WriteStyled(const Decimal& number, std::string_view style) {
  const Standard standard(style);
  if (!standard.letter) return WritePicture(number, style);
  if (!standard.Is('F') && !standard.Is('N')) throw FormatError("The style \"{}\" is for whole numbers", style);
  const int decimals = standard.precision.value_or(2);
  return Write(number, {.leastDecimals = decimals, .mostDecimals = decimals, .grouped = standard.Is('N')});
}

std::string WriteReal(double value, int significant, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (style.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
  return WriteStyled(Decimal::Of(value, significant), style);
}

std::string WriteInteger(uint64_t bits, bool negative, size_t size, std::string_view style) {
  const Standard standard(style);
  if (standard.Is('X')) {
    const uint64_t mask = ~uint64_t{0} >> (64 - 8 * size);
    const std::string text = PadLeft(fmt::format("{:x}", bits & mask), standard.precision.value_or(0), '0');
    return standard.letter == 'X' ? ToUpper(text) : text;
  }
  const std::string digits = std::to_string(negative ? 0 - bits : bits);
  const Decimal number{negative, digits, static_cast<int>(digits.size())};
  if (!style.empty() && !standard.Is('D')) return WriteStyled(number, style);
  return Write(number, {.leastWhole = std::max(standard.precision.value_or(1), 1)});
}

std::string FillGap(std::string_view gap, std::span<const FormatArgument> arguments) {
  const auto [place, style] = SplitOnce(gap, ":");
  const auto [indexText, widthText] = SplitOnce(place, ",");
  const auto index = ParseInt<size_t>(indexText);
  const auto width = Contains(place, ",") ? ParseInt(widthText) : 0;
  if (!index || *index >= arguments.size() || !width || *width < -kWidestGap || *width > kWidestGap) {
    throw FormatError("The gap {{{}}} cannot be filled from {} values", gap, arguments.size());
  }
  const std::string text = arguments[*index].ToText(style);
  return *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

}  // namespace

std::string FormatArgument::ToText(std::string_view style) const {
  if (auto* text = std::get_if<std::string_view>(&m_value)) return std::string(*text);
  if (auto* whole = std::get_if<Integer>(&m_value))
    return WriteInteger(whole->bits, whole->negative, whole->size, style);
  if (auto* single = std::get_if<float>(&m_value)) return WriteReal(*single, 7, style);
  if (auto* real = std::get_if<double>(&m_value)) return WriteReal(*real, 15, style);
  return std::get<DateTime>(m_value).ToText(style.empty() ? DateTime::kDefaultPattern : style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += pattern[++i];
    } else {
      const size_t close = pattern.find('}', i);
      if (c == '}' || close == std::string_view::npos) throw FormatError("A stray brace in \"{}\"", pattern);
      text += FillGap(pattern.substr(i + 1, close - i - 1), arguments);
      i = close;
    }
  }
  return text;
}

}  // namespace engine
