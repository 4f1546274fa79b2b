// Lets scripts call any static method of the host by name.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// Scripts see CallStaticMethod under one name for each result, from "CallStaticVoidMethod" to
/// "CallStaticDoubleMethod". The name fixes the result's type; the signature's last letter is not read.
class NativeBridge {
 public:
  using LuaArgs = std::optional<ValueList>;

  /// A signature such as "(AIZ)V" has a letter for each argument: A text, B byte, C character, D double, F float,
  /// I, J and S integers of 32, 64 and 16 bits, Z flag. Throws Error for another letter or an argument that does not
  /// suit.
  static ValueList ConvertLuaArgs(const std::string& methodSignature, const LuaArgs& luaArgs);

  template <class Result>
  static Result CallStaticMethod(const std::string& className, const std::string& methodName,
                                 const std::string& methodSignature, const LuaArgs& luaArgs) {
    [[maybe_unused]] const Value result = Call(className, methodName, ConvertLuaArgs(methodSignature, luaArgs));
    if constexpr (!std::is_void_v<Result>) return FromValue<Result>(result);
  }

  /// With one text as the argument, whatever the signature says.
  static uint16_t CSharpCallStaticCharMethod(const std::string& className, const std::string& methodName,
                                             const std::string& methodSignature, const std::string& args);

  static void Describe(Type<NativeBridge>& type);

 private:
  static Value Call(const std::string& className, const std::string& methodName, const ValueList& arguments);
};

}  // namespace framework
