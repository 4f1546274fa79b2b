// Records that travel as JSON objects. One lists its keys once, in order, for reading, writing and scripts alike:
//
//   static void Keys(auto key) { key("iUserID", &Example::iUserID); ... }
#pragma once

#include "engine/core/types/json.h"
#include "framework/prelude.h"

namespace framework {

template <class Record>
std::string WriteJsonRecord(const Record& record) {
  ValueMap object;
  Record::Keys([&](const char* key, auto member) { object.push_back({key, ToValue(record.*member)}); });
  return ToJson(object);
}

/// A key that is absent or null leaves its field as it was made; unknown keys are ignored. Throws FormatError, which
/// quotes none of the text.
template <class Record>
Record ReadJsonRecord(std::string_view json) {
  const Value object = ParseJson(json);
  if (!object.If<ValueMap>()) throw FormatError("The JSON text is not an object");
  Record record;
  Record::Keys([&]<class Field>(const char* key, Field Record::* member) {
    try {
      if (!object[key].IsNil()) record.*member = FromValue<Field>(object[key]);
    } catch (const TypeError&) {
      throw FormatError("The value of \"{}\" is of the wrong kind or out of range", key);
    }
  });
  return record;
}

template <class Record>
void DescribeJsonRecord(Type<Record>& type) {
  type.template Constructor<>();
  Record::Keys([&](const char* key, auto member) { type.Field(key, member); });
}

}  // namespace framework
