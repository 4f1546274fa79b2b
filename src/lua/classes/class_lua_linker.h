// Class scripts joined into one text, each followed by its registration, and the sources they are read from.
#pragma once

#include "lua/prelude.h"

namespace lua {

/// Joins class scripts, each followed by its registration, into one text.
class ClassLuaLinker {
 public:
  void AddScript(const std::string& script);
  void AppendScript(std::string_view content, std::string_view cmd = {});
  /// Empties the joined text only.
  void Clear() { mSb.clear(); }
  /// The scripts that are no classes, and then the joined text.
  std::vector<std::string> GetLinkedScripts() const;

 private:
  std::string mSb;
  std::vector<std::string> mNoClassLuaScripts;
};

/// A source of scripts that can be gone through once.
class ClassLuaScriptLoader {
 public:
  virtual ~ClassLuaScriptLoader() = default;

  /// Blank at the end.
  virtual std::string GetNextScript() = 0;
  void ForEach(const std::function<void(const std::string&)>& visit);
};

}  // namespace lua
