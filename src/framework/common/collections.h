// Small helpers for lists and enumerations.
#pragma once

#include "framework/prelude.h"

namespace framework {

struct ListUtil {
  /// Every order is equally likely.
  template <class T>
  static std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> shuffled;
    for (const T& element : list) {
      shuffled.insert(shuffled.begin() + Random::Int(0, static_cast<int>(shuffled.size()) + 1), element);
    }
    return shuffled;
  }
};

struct ArrayHelper {
  template <class T>
  static T& AddArrayElement(std::vector<T>& array, std::type_identity_t<T> element = {}) {
    return array.emplace_back(std::move(element));
  }

  template <class T>
  static void DeleteArrayElement(std::vector<T>& array, int index) {
    if (index < 0 || index >= std::ssize(array)) return Log::Warning("invalid index in DeleteArrayElement: {}", index);
    array.erase(array.begin() + index);
  }
};

struct EnumUtils {
  /// The member with that number, of an enumeration in the type registry. Throws Error when there is none.
  template <class T>
  static T ValueOf(int32_t value) {
    const TypeInfo* type = Types::Find(typeid(T));
    const auto hasValue = [value](const FieldInfo& member) { return member.get(nullptr) == Value(value); };
    if (type && std::ranges::any_of(type->fields, hasValue)) return static_cast<T>(value);
    throw Error("no such value for Enum: [{0}] with rawValue: [{1}]", ReadableName(typeid(T)), value);
  }
};

}  // namespace framework
