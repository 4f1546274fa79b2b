// Components that only carry data from a template to scripts.
#pragma once

#include "engine/canvas/controls/text_input.h"
#include "ui/prelude.h"

namespace ui {

/// Names a notification badge, and its place in a tree of them.
struct RedDotInfo : Component {
  std::string tree, parent, node;

  static void Describe(Type<RedDotInfo>& type) {
    type.Base<Component>()
        .Field("tree", &RedDotInfo::tree)
        .Field("parent", &RedDotInfo::parent)
        .Field("node", &RedDotInfo::node);
  }
};

struct UIInputfieldHider : Component {
  Ref<TextInput> mInput;
  bool mHideKeyoardOnEnter = true;

  static void Describe(Type<UIInputfieldHider>& type) {
    type.Base<Component>()
        .Field("mInput", &UIInputfieldHider::mInput)
        .Field("mHideKeyoardOnEnter", &UIInputfieldHider::mHideKeyoardOnEnter);
  }
};

struct EmptyComponent : Component {};

}  // namespace ui
