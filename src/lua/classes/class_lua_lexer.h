// The header of a class script:
//
//   ---@class Name : Base
//   ---@field public speed float
#pragma once

#include "lua/prelude.h"

namespace lua {

/// The script's first annotation is not a class line.
class ClassLuaSyntaxError : public Error {
 public:
  ClassLuaSyntaxError() : Error("class define syntax error : class must be declared in first line ") {}
};

struct Token {
  std::string name;
  std::string value;
};

struct FieldToken : Token {
  std::string mModifier;

  const std::string& GetFieldName() const { return name; }
  const std::string& GetFieldType() const { return value; }
  const std::string& GetModifier() const { return mModifier; }
};

class ClassLuaLexer {
 public:
  /// Throws ClassLuaSyntaxError.
  explicit ClassLuaLexer(std::string_view script);

  const std::string& GetLuaClassName() const { return mClassName; }
  /// Empty without one.
  const std::string& GetBaseClassName() const { return mBaseName; }
  /// From the class line on.
  const std::string& GetScript() const { return mScript; }
  /// How many lines came before that.
  int DroppedLines() const { return mDroppedLines; }

  /// The public ones of the field lines that follow the class line directly.
  std::vector<FieldToken> ReadFields() const;
  const std::vector<FieldToken>& GetScriptFields();

  /// True for a line that is not an annotation.
  static bool IsComment(std::string_view line);
  /// Removes each dot with the word characters after it.
  static std::string TrimExtension(std::string_view fileName);

 private:
  void PrepareScript(std::string_view script);
  void ReadClass(std::string_view line);

  std::string mScript, mClassName, mBaseName;
  std::optional<std::vector<FieldToken>> mFields;
  int mDroppedLines = 0;
};

}  // namespace lua
