#include "framework/host/native_bridge.h"

#include "engine/core/text/unicode.h"
#include "engine/host/host.h"

namespace framework {
namespace {

uint16_t FirstCharacter(const Value& text) {
  const std::u16string units = ToUnits(FromValue<std::string>(text));
  if (units.empty()) throw TypeError("expected a character but got an empty text");
  return units.front();
}

Value ConvertArgument(char letter, const Value& value, const std::string& methodSignature) {
  switch (letter) {
    case 'A':
      return ToValue(FromValue<std::optional<std::string>>(value));
    case 'B':
      return FromValue<uint8_t>(value);
    case 'C':
      return FirstCharacter(value);
    case 'D':
      return FromValue<double>(value);
    case 'F':
      return FromValue<float>(value);
    case 'I':
      return FromValue<int32_t>(value);
    case 'J':
      return FromValue<int64_t>(value);
    case 'S':
      return FromValue<int16_t>(value);
    case 'Z':
      return FromValue<bool>(value);
    default:
      throw Error("Error methodSignature: {}", methodSignature);
  }
}

}  // namespace

ValueList NativeBridge::ConvertLuaArgs(const std::string& methodSignature, const LuaArgs& luaArgs) {
  ValueList arguments;
  if (!luaArgs) return arguments;
  for (size_t letter = 1; letter + 2 < methodSignature.size(); ++letter) {
    const Value element = letter <= luaArgs->size() ? (*luaArgs)[letter - 1] : Value();
    arguments.push_back(ConvertArgument(methodSignature[letter], element, methodSignature));
  }
  return arguments;
}

uint16_t NativeBridge::CSharpCallStaticCharMethod(const std::string& className, const std::string& methodName,
                                                  const std::string& /*methodSignature*/, const std::string& args) {
  return FromValue<uint16_t>(Call(className, methodName, {args}));
}

Value NativeBridge::Call(const std::string& className, const std::string& methodName, const ValueList& arguments) {
  return Host::Call(className, methodName, arguments);
}

void NativeBridge::Describe(Type<NativeBridge>& type) {
  const ValueList noTable{Value()};
  type.Static("ConvertLuaArgs", ConvertLuaArgs, noTable)
      .Static("CallStaticVoidMethod", CallStaticMethod<void>, noTable)
      .Static("CallStaticStringMethod", CallStaticMethod<std::optional<std::string>>, noTable)
      .Static("CallStaticBooleanMethod", CallStaticMethod<bool>, noTable)
      .Static("CallStaticByteMethod", CallStaticMethod<uint8_t>, noTable)
      .Static("CallStaticCharMethod", CallStaticMethod<uint16_t>, noTable)
      .Static("CallStaticShortMethod", CallStaticMethod<int16_t>, noTable)
      .Static("CallStaticIntMethod", CallStaticMethod<int32_t>, noTable)
      .Static("CallStaticLongMethod", CallStaticMethod<int64_t>, noTable)
      .Static("CallStaticFloatMethod", CallStaticMethod<float>, noTable)
      .Static("CallStaticDoubleMethod", CallStaticMethod<double>, noTable)
      .Static("CSharpCallStaticCharMethod", CSharpCallStaticCharMethod);
}

}  // namespace framework
