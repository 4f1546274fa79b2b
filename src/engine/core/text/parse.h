// Numbers from text. Blanks around a number and one sign are allowed; anything else gives no result.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/error.h"

namespace engine {

namespace detail {
/// Without the blanks, and without a plus sign.
std::string_view NumberText(std::string_view text);

template <class T, class Style>
std::optional<T> ParseAll(std::string_view text, Style style) {
  text = NumberText(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, style);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}
}  // namespace detail

/// Empty too when the number does not fit the type.
template <std::integral I = int32_t>
std::optional<I> ParseInt(std::string_view text, int base = 10) {
  return detail::ParseAll<I>(text, base);
}

/// The decimal mark is a point. Only finite numbers are taken.
template <std::floating_point F = float>
std::optional<F> ParseFloat(std::string_view text) {
  const auto value = detail::ParseAll<F>(text, std::chars_format::general);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// For where a text that is no number is an error: throws FormatError.
template <class T>
T RequireNumber(std::string_view text) {
  std::optional<T> value;
  if constexpr (std::integral<T>) {
    value = ParseInt<T>(text);
  } else {
    value = ParseFloat<T>(text);
  }
  if (!value) throw FormatError("\"{}\" is not a number, or is out of range", text);
  return *value;
}

}  // namespace engine
