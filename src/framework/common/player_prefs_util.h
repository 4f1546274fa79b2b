// Typed values in the preference store. What is not a plain number or text is kept under its key plus a suffix.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// A missing key reads as false, 0 or the empty text; a missing or empty array as one such element.
class PlayerPrefsUtil {
 public:
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key);
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);

  static void SetIntArray(const std::string& key, const std::vector<int32_t>& values);
  static std::vector<int32_t> GetIntArray(const std::string& key);
  static void SetFloatArray(const std::string& key, const std::vector<float>& values);
  static std::vector<float> GetFloatArray(const std::string& key);
  static void SetStringArray(const std::string& key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(const std::string& key);

  static void SetVector2(const std::string& key, Vec2 value);
  static Vec2 GetVector2(const std::string& key);
  static void SetVector3(const std::string& key, Vec3 value);
  static Vec3 GetVector3(const std::string& key);
  static void SetQuaternion(const std::string& key, Quat value);
  static Quat GetQuaternion(const std::string& key);

  /// Only that very key: those with a suffix stay.
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  static void Describe(Type<PlayerPrefsUtil>& type);
};

}  // namespace framework
