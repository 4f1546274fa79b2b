// A small store of values by key, in "UserPrefs.xml" in the data folder.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// FormatError is thrown for a damaged file, a value that is not of the kind asked for, and a key that cannot name an
/// XML element.
class UserPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static bool GetBool(const std::string& key, bool defaultValue = false);

  static void SetInt(const std::string& key, int value, bool save = true);
  static void SetFloat(const std::string& key, float value, bool save = true);
  static void SetString(const std::string& key, const std::string& value, bool save = true);
  static void SetBool(const std::string& key, bool value, bool save = true);
  static void Save();

  static void Describe(Type<UserPrefs>& type);
};

}  // namespace framework
