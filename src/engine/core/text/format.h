// Texts with numbered gaps, such as "{0:N2} of {1}", whose patterns may come from content. The locale plays no part.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/text/date_time.h"

namespace engine {

/// One value for a gap. It only refers to a text, so it must not outlive the call it is made for.
class FormatArgument {
 public:
  FormatArgument(bool value) : m_value(std::string_view(value ? "True" : "False")) {}
  FormatArgument(const char* text) : m_value(std::string_view(text ? text : "")) {}
  FormatArgument(std::string_view text) : m_value(text) {}
  FormatArgument(const std::string& text) : m_value(std::string_view(text)) {}
  FormatArgument(float value) : m_value(value) {}
  FormatArgument(double value) : m_value(value) {}
  FormatArgument(DateTime value) : m_value(value) {}
  template <std::integral I>
  FormatArgument(I value)
      : m_value(Integer{static_cast<uint64_t>(value), std::is_signed_v<I> && value < I{}, sizeof value}) {}
  /// Shown as its number.
  template <class E>
    requires std::is_enum_v<E>
  FormatArgument(E value) : FormatArgument(static_cast<std::underlying_type_t<E>>(value)) {}

  std::string ToText(std::string_view style) const;

 private:
  struct Integer {
    uint64_t bits;
    bool negative;
    size_t size;
  };
  std::variant<std::string_view, Integer, float, double, DateTime> m_value;
};

/// One value in one style. Halves round away from zero; a float has 7 significant digits, a double 15.
///
///   ""      12, 0.5, True        "D3"  012        "x3", "X"  00c, C         "F1"  1234.5      "N2"  1,234.50
///   "0.00kb", "00", "#,0.##"     a picture: 0 is a digit, # one that is left out when zero; other text stays
///
/// A date takes the patterns of DateTime::ToText; a text ignores the style.
inline std::string ToText(const FormatArgument& value, std::string_view style = {}) { return value.ToText(style); }

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// A gap is {index[,width][:style]}; a negative width pads on the right; "{{" and "}}" are braces. Throws FormatError
/// for a stray brace or an index without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
  return FormatList(pattern, list);
}

}  // namespace engine
