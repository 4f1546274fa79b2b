// What the player has chosen, by key, kept in the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

template <class T>
class Type;

/// A key holds one value of one kind; reading it as another kind gives the fallback. Main thread only.
class Preferences {
 public:
  static int32_t GetInt(std::string_view key, int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Remove(std::string_view key);
  static void Clear();
  /// Also happens when the app is paused and when the engine ends. A failure is logged.
  static void Save();

  static void Describe(Type<Preferences>& type);
};

}  // namespace engine
