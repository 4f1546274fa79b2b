#include "engine/io/preferences.h"

#include "engine/core/service.h"
#include "engine/core/text/parse.h"
#include "engine/core/types/type.h"
#include "engine/io/folders.h"
#include "engine/io/stored_map.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

/// The first character of a stored value.
enum Kind : char { kInt = 'i', kFloat = 'f', kText = 't' };

struct PreferenceFile : Object, StoredMap {
  PreferenceFile() : StoredMap(Folders::Data() / "preferences.txt", FileAccess::Ordinary) {
    Engine::PauseChanged().Add(this, [this](bool) { Save(); });
  }
};

std::optional<std::string> Get(std::string_view key, Kind kind) {
  const auto value = Service<PreferenceFile>().Find(key);
  return value && value->starts_with(kind) ? std::optional(value->substr(1)) : std::nullopt;
}

void Set(std::string_view key, Kind kind, const auto& value) {
  Service<PreferenceFile>().Set(key, fmt::format("{}{}", static_cast<char>(kind), value));
}

}  // namespace

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) {
  return ParseInt(Get(key, kInt).value_or("")).value_or(fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
  return ParseFloat(Get(key, kFloat).value_or("")).value_or(fallback);
}
std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
  return Get(key, kText).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, kInt, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, kFloat, value); }
void Preferences::SetText(std::string_view key, std::string_view value) { Set(key, kText, value); }

bool Preferences::Has(std::string_view key) { return Service<PreferenceFile>().Find(key).has_value(); }
void Preferences::Remove(std::string_view key) { Service<PreferenceFile>().Remove(key); }
void Preferences::Clear() { Service<PreferenceFile>().Clear(); }
void Preferences::Save() { Service<PreferenceFile>().Save(); }

void Preferences::Describe(Type<Preferences>& type) {
  type.Static("GetInt", &GetInt, {0})
      .Static("GetFloat", &GetFloat, {0})
      .Static("GetText", &GetText, {""})
      .Static("SetInt", &SetInt)
      .Static("SetFloat", &SetFloat)
      .Static("SetText", &SetText)
      .Static("Has", &Has)
      .Static("Remove", &Remove)
      .Static("Clear", &Clear)
      .Static("Save", &Save);
}

}  // namespace engine
