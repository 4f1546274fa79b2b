/*
 * Turns JSON text into a Value and back by way of nlohmann's ordered_json, which keeps members in
 * the order they were written. ParseJson has the library parse the whole text first, with
 * LimitNesting called along the way, and then ValueOf walks the result recursively. Both writers
 * build a tree with JsonOf and differ only in how they print it.
 */
#include "engine/core/types/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 128;

Value ValueOf(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Must come before the integer case, which is also true for unsigned numbers.
  // 9223372036854775808 does not fit an int64_t and becomes a double, at the cost of precision.
  if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    ValueList list;
    for (const Json& item : json) list.push_back(ValueOf(item));
    return list;
  }
  if (json.is_object()) {
    ValueMap map;
    for (const auto& item : json.items()) map.push_back({item.key(), ValueOf(item.value())});
    return map;
  }
  return {};
}

Json JsonOf(const Value& value) {
  if (value.IsNil()) return nullptr;
  if (const auto* flag = value.If<bool>()) return *flag;
  if (const auto* integer = value.If<int64_t>()) return *integer;
  if (const auto* number = value.If<double>()) return *number;
  if (const auto* text = value.If<std::string>()) return *text;
  if (const auto* list = value.If<ValueList>()) {
    Json json = Json::array();
    for (const Value& item : *list) json.push_back(JsonOf(item));
    return json;
  }
  if (const auto* map = value.If<ValueMap>()) {
    Json json = Json::object();
    // Assigning by key means that the last of several equal keys wins.
    for (const auto& [key, item] : *map) json[key] = JsonOf(item);
    return json;
  }
  throw TypeError("JSON cannot hold {}", value.KindName());
}

// Throwing from the callback stops the parse early, which also bounds the recursion of ValueOf.
bool LimitNesting(int depth, Json::parse_event_t, Json&) {
  if (depth > kDeepestNesting) throw FormatError("JSON is nested deeper than {}", kDeepestNesting);
  return true;
}

}  // namespace

Value ParseJson(std::string_view text) {
  try {
    return ValueOf(Json::parse(text, LimitNesting, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Json::parse_error& error) {
    // `byte` counts from 1, and 0 means that no position is known.
    const std::string_view before = text.substr(0, error.byte ? error.byte - 1 : 0);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    throw FormatError("malformed JSON at line {}, column {}", line, before.size() - (before.rfind('\n') + 1) + 1);
  } catch (const Json::exception&) {
    throw FormatError("malformed JSON: a number is too large");
  }
}

// With `replace`, text that is not valid UTF-8 is written with U+FFFD; the default handler would
// throw.
std::string ToJson(const Value& value) { return JsonOf(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string ToIndentedJson(const Value& value) {
  return JsonOf(value).dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
