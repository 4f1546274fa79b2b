// Texts to show for the members of an enumeration.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// An enumeration E lists its members in a function `EnumLabels(E)` beside it, which returns a range of these.
template <class E>
struct EnumLabelAttribute {
  E member;
  std::string_view name;
  std::optional<std::string_view> Label;

  /// Throws Error for a member without a label.
  static std::string GetEnumLabel(E member) {
    std::string name = std::to_string(static_cast<int64_t>(member));
    for (const EnumLabelAttribute& entry : EnumLabels(member)) {
      if (entry.member != member) continue;
      if (entry.Label) return std::string(*entry.Label);
      name = entry.name;
    }
    throw Error("No [enumLabelAttribute] in such enum: [enumType.{}]", name);
  }
};

}  // namespace framework
