// JSON text as a Value, and back.
#pragma once

#include "engine/core/types/value.h"

namespace engine {

/// Comments are allowed. Throws FormatError with the line and column; the message quotes none of the text, which may
/// hold a secret.
Value ParseJson(std::string_view text);

/// On one line. Throws TypeError for what JSON has no form of.
std::string ToJson(const Value& value);
/// The same, with each member on a line of its own.
std::string ToIndentedJson(const Value& value);

}  // namespace engine
