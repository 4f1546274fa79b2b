#include "platform/native/lua_relays.h"

#include "engine/core/types/json.h"

namespace platform {
namespace {

/// A string's characters, nothing for null, and the JSON of anything else. Throws when the member is missing.
std::string MemberText(const Value& json, std::string_view name) {
  const auto* members = json.If<ValueMap>();
  if (!members || std::ranges::find(*members, name, &ValueEntry::key) == members->end()) {
    throw FormatError("the message has no \"{}\"", name);
  }
  const Value& member = json[name];
  if (member.IsNil()) return {};
  return member.If<std::string>() ? *member.If<std::string>() : ToJson(member);
}

}  // namespace

void RelayToLua(const Ref<lua::LuaBehaviour>& tab, const std::string& message) {
  Log::Info(message);
  try {
    const Value json = ParseJson(message);
    const std::string function = MemberText(json, "returnFunStr");
    if (function.empty()) return;
    Log::Info(ToIndentedJson(json));
    tab->CallLua(function, ValueList{MemberText(json, "data")});
  } catch (const Error& error) {
    Log::Error("message Eroor{}", error.what());
  }
}

}  // namespace platform
