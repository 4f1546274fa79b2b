// A named value that a template hands to a Lua instance as a field.
#pragma once

#include "lua/prelude.h"

namespace lua {

enum class ClassLuaParamType { None, Int, Float, Boolean, Array, String, Enum, Ref, OrbelObject };

/// Without a type, the first slot that holds something counts.
struct ClassLuaParam {
  std::string name;
  int64_t intVal = 0;
  float floatVal = 0;
  int boolVal = 0;  ///< 1 true, -1 false, 0 unset.
  std::string stringVal;
  int enumVal = -1;  ///< -1 is unset.
  Ref<Object> orbelObj;
  std::shared_ptr<Object> asset;  ///< An engine object too; a handle alone would not keep it loaded.
  Value valObj;
  std::vector<ClassLuaParam> arrObj;
  bool arryFold = false;

  ClassLuaParamType ParamType() const { return mType; }
  const std::string& RawTypeName() const { return mTypeName; }
  std::string LowerTypeName() const;
  /// Without the "[]" of an array.
  std::string TypeName() const;
  /// Sets the type that the name stands for, too.
  void SetTypeName(std::string typeName);
  bool IsArray() const { return mTypeName.ends_with("[]"); }
  bool Bool() const { return boolVal == 1; }

  /// Each of these empties the other slots and sets the type.
  void SetInt(int64_t value);
  void SetFloat(float value);
  void SetBool(bool value);
  void SetArray(std::vector<ClassLuaParam> value);
  void SetString(std::string value);
  void SetEnumVal(int value);
  void SetValueObject(Value value);
  void SetOrbelObject(Ref<Object> value);
  void ClearValue(ClassLuaParamType type);

  /// The values, not the name or the type's name.
  void CopyTo(ClassLuaParam& target) const;
  /// Nil when it holds nothing. A Lua behaviour gives its instance, so that scripts see each other's.
  Value Cast() const;
  Value TryCast() const;

  static ClassLuaParamType ConvertFieldType(std::string_view typeName);
  static void Describe(Type<ClassLuaParam>& type);

 private:
  Value CastAs(ClassLuaParamType type) const;

  std::string mTypeName;
  ClassLuaParamType mType = ClassLuaParamType::None;
};

}  // namespace lua
