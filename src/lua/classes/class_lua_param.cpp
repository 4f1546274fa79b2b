#include "lua/classes/class_lua_param.h"

#include "lua/bridge/host_array.h"

#include "engine/core/text/strings.h"
#include "lua/behaviours/class_behaviour.h"

namespace lua {

using ParamKind = ClassLuaParamType;

std::string ClassLuaParam::LowerTypeName() const { return ToLower(mTypeName); }

std::string ClassLuaParam::TypeName() const { return IsArray() ? Replace(mTypeName, "[]", "") : mTypeName; }

void ClassLuaParam::SetTypeName(std::string typeName) {
  mType = ConvertFieldType(typeName);
  mTypeName = std::move(typeName);
}

ParamKind ClassLuaParam::ConvertFieldType(std::string_view typeName) {
  const std::string name = ToLower(typeName);
  if (name == "number" || name == "system.int32") return ParamKind::Int;
  if (name == "float" || name == "system.single") return ParamKind::Float;
  if (name == "string" || name == "system.string") return ParamKind::String;
  if (name == "bool" || name == "system.boolean") return ParamKind::Boolean;
  return name.ends_with("[]") ? ParamKind::Array : ParamKind::None;
}

void ClassLuaParam::ClearValue(ParamKind type) {
  ClassLuaParam blank;
  blank.arryFold = arryFold;
  blank.CopyTo(*this);
  mType = type;
}

void ClassLuaParam::SetInt(int64_t value) {
  ClearValue(ParamKind::Int);
  intVal = value;
}

void ClassLuaParam::SetFloat(float value) {
  ClearValue(ParamKind::Float);
  floatVal = value;
}

void ClassLuaParam::SetBool(bool value) {
  ClearValue(ParamKind::Boolean);
  boolVal = value ? 1 : -1;
}

void ClassLuaParam::SetArray(std::vector<ClassLuaParam> value) {
  ClearValue(ParamKind::Array);
  arrObj = std::move(value);
}

void ClassLuaParam::SetString(std::string value) {
  ClearValue(ParamKind::String);
  stringVal = std::move(value);
}

void ClassLuaParam::SetEnumVal(int value) {
  ClearValue(ParamKind::Enum);
  enumVal = value;
}

void ClassLuaParam::SetValueObject(Value value) {
  ClearValue(ParamKind::Ref);
  valObj = std::move(value);
}

void ClassLuaParam::SetOrbelObject(Ref<Object> value) {
  ClearValue(ParamKind::OrbelObject);
  asset = value ? value->weak_from_this().lock() : nullptr;
  orbelObj = std::move(value);
}

void ClassLuaParam::CopyTo(ClassLuaParam& target) const {
  ClassLuaParam copy = *this;
  copy.name = target.name;
  copy.mTypeName = target.mTypeName;
  if (mType != target.mType) copy.mType = ConvertFieldType(target.mTypeName);
  target = std::move(copy);
}

Value ClassLuaParam::Cast() const { return mType == ParamKind::None ? TryCast() : CastAs(mType); }

Value ClassLuaParam::TryCast() const {
  const std::pair<bool, ParamKind> slots[] = {{orbelObj || asset, ParamKind::OrbelObject},
                                              {!valObj.IsNil(), ParamKind::Ref},
                                              {intVal != 0, ParamKind::Int},
                                              {floatVal != 0, ParamKind::Float},
                                              {boolVal != 0, ParamKind::Boolean},
                                              {!IsBlank(stringVal), ParamKind::String},
                                              {!arrObj.empty(), ParamKind::Array},
                                              {enumVal != -1, ParamKind::Enum}};
  for (const auto& [holdsSomething, type] : slots) {
    if (holdsSomething) return CastAs(type);
  }
  return {};
}

Value ClassLuaParam::CastAs(ParamKind type) const {
  switch (type) {
    case ParamKind::Int:
      return intVal;
    case ParamKind::Float:
      return floatVal;
    case ParamKind::Boolean:
      return Bool();
    case ParamKind::String:
      return stringVal;
    case ParamKind::Enum:
      return enumVal;
    case ParamKind::Ref:
      return valObj;
    case ParamKind::OrbelObject:
      if (const auto behaviour = orbelObj.As<ClassBehaviour>()) return ToValue(behaviour->GetLuaInstance());
      return orbelObj ? orbelObj.Get() : asset.get();
    case ParamKind::Array: {
      ValueList items;
      for (const ClassLuaParam& item : arrObj) items.push_back(item.Cast());
      return items.empty() ? Value() : ToValue(std::make_shared<HostArray>(std::move(items)));
    }
    default:
      return TryCast();
  }
}

void ClassLuaParam::Describe(Type<ClassLuaParam>& type) {
  using Self = ClassLuaParam;
  type.Constructor<>()
      .Field("name", &Self::name)
      .Field("mTypeName", &Self::RawTypeName, &Self::SetTypeName)
      .Field("mType", &Self::mType)
      .Field("intVal", &Self::intVal)
      .Field("floatVal", &Self::floatVal)
      .Field("boolVal", &Self::boolVal)
      .Field("stringVal", &Self::stringVal)
      .Field("enumVal", &Self::enumVal)
      .Field("orbelObj", &Self::orbelObj)
      .Field("asset", &Self::asset)
      .Field("valObj", &Self::valObj)
      .Field("arrObj", &Self::arrObj)
      .Property("ParamType", &Self::ParamType)
      .Property("TypeName", &Self::TypeName, &Self::SetTypeName)
      .Property("IsArray", &Self::IsArray)
      .Property("Int", &Self::intVal, &Self::SetInt)
      .Property("Float", &Self::floatVal, &Self::SetFloat)
      .Property("Bool", &Self::Bool, &Self::SetBool)
      .Property("BoolValue", &Self::boolVal)
      .Property("Array", &Self::arrObj, &Self::SetArray)
      .Property("String", &Self::stringVal, &Self::SetString)
      .Property("EnumVal", &Self::enumVal, &Self::SetEnumVal)
      .Property("ValueObject", &Self::valObj, &Self::SetValueObject)
      .Property("OrbelObject", &Self::orbelObj, &Self::SetOrbelObject)
      .Method("Cast", &Self::Cast);
}

}  // namespace lua
