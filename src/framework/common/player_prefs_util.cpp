#include "framework/common/player_prefs_util.h"

#include "engine/core/text/format.h"
#include "engine/core/text/parse.h"
#include "engine/io/preferences.h"

namespace framework {
namespace {

/// The count lies under `key`, and each element under `key` plus its index.
void WriteArray(const std::string& key, const auto& values, auto write) {
  for (size_t i = 0; i < values.size(); ++i) write(key + std::to_string(i), values[i]);
  Preferences::SetInt(key, static_cast<int32_t>(values.size()));
}

template <class T>
std::vector<T> ReadArray(const std::string& key, auto read) {
  const int32_t count = Preferences::GetInt(key);
  std::vector<T> values(std::max(count, 1));
  for (int32_t i = 0; i < count; ++i) values[i] = read(key + std::to_string(i));
  return values;
}

}  // namespace

void PlayerPrefsUtil::SetBool(const std::string& key, bool value) { SetString(key + "Bool", ToText(value)); }
bool PlayerPrefsUtil::GetBool(const std::string& key) { return ParseBool(GetString(key + "Bool")).value_or(false); }
void PlayerPrefsUtil::SetString(const std::string& key, const std::string& value) { Preferences::SetText(key, value); }
std::string PlayerPrefsUtil::GetString(const std::string& key) { return Preferences::GetText(key); }
void PlayerPrefsUtil::SetFloat(const std::string& key, float value) { Preferences::SetFloat(key, value); }
float PlayerPrefsUtil::GetFloat(const std::string& key) { return Preferences::GetFloat(key); }
void PlayerPrefsUtil::SetInt(const std::string& key, int32_t value) { Preferences::SetInt(key, value); }

int32_t PlayerPrefsUtil::GetInt(const std::string& key, int32_t defaultValue) {
  return Preferences::GetInt(key, defaultValue);
}

void PlayerPrefsUtil::SetIntArray(const std::string& key, const std::vector<int32_t>& values) {
  WriteArray(key + "IntArray", values, SetInt);
}

std::vector<int32_t> PlayerPrefsUtil::GetIntArray(const std::string& key) {
  return ReadArray<int32_t>(key + "IntArray", [](const std::string& element) { return GetInt(element); });
}

void PlayerPrefsUtil::SetFloatArray(const std::string& key, const std::vector<float>& values) {
  WriteArray(key + "FloatArray", values, SetFloat);
}

std::vector<float> PlayerPrefsUtil::GetFloatArray(const std::string& key) {
  return ReadArray<float>(key + "FloatArray", GetFloat);
}

void PlayerPrefsUtil::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
  WriteArray(key + "StringArray", values, SetString);
}

std::vector<std::string> PlayerPrefsUtil::GetStringArray(const std::string& key) {
  return ReadArray<std::string>(key + "StringArray", GetString);
}

void PlayerPrefsUtil::SetVector2(const std::string& key, Vec2 value) {
  SetFloat(key + "Vector2X", value.x);
  SetFloat(key + "Vector2Y", value.y);
}

Vec2 PlayerPrefsUtil::GetVector2(const std::string& key) {
  return {GetFloat(key + "Vector2X"), GetFloat(key + "Vector2Y")};
}

void PlayerPrefsUtil::SetVector3(const std::string& key, Vec3 value) {
  SetFloat(key + "Vector3X", value.x);
  SetFloat(key + "Vector3Y", value.y);
  SetFloat(key + "Vector3Z", value.z);
}

Vec3 PlayerPrefsUtil::GetVector3(const std::string& key) {
  return {GetFloat(key + "Vector3X"), GetFloat(key + "Vector3Y"), GetFloat(key + "Vector3Z")};
}

void PlayerPrefsUtil::SetQuaternion(const std::string& key, Quat value) {
  SetFloat(key + "QuaternionX", value.x);
  SetFloat(key + "QuaternionY", value.y);
  SetFloat(key + "QuaternionZ", value.z);
  SetFloat(key + "QuaternionW", value.w);
}

Quat PlayerPrefsUtil::GetQuaternion(const std::string& key) {
  return {GetFloat(key + "QuaternionW"), GetFloat(key + "QuaternionX"), GetFloat(key + "QuaternionY"),
          GetFloat(key + "QuaternionZ")};
}

void PlayerPrefsUtil::DeleteKey(const std::string& key) { Preferences::Remove(key); }
void PlayerPrefsUtil::DeleteAll() { Preferences::Clear(); }

void PlayerPrefsUtil::Describe(Type<PlayerPrefsUtil>& type) {
  type.Static("SetInt", SetInt)
      .Static("GetInt", GetInt, {0})
      .Static("SetBool", SetBool)
      .Static("GetBool", GetBool)
      .Static("SetString", SetString)
      .Static("GetString", GetString)
      .Static("SetFloat", SetFloat)
      .Static("GetFloat", GetFloat)
      .Static("SetIntArray", SetIntArray)
      .Static("GetIntArray", GetIntArray)
      .Static("SetFloatArray", SetFloatArray)
      .Static("GetFloatArray", GetFloatArray)
      .Static("SetStringArray", SetStringArray)
      .Static("GetStringArray", GetStringArray)
      .Static("SetVector2", SetVector2)
      .Static("GetVector2", GetVector2)
      .Static("SetVector3", SetVector3)
      .Static("GetVector3", GetVector3)
      .Static("SetQuaternion", SetQuaternion)
      .Static("GetQuaternion", GetQuaternion)
      .Static("DeleteKey", DeleteKey)
      .Static("DeleteAll", DeleteAll);
}

}  // namespace framework
