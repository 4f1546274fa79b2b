// Tells a Lua function of any name where a plain scroll view has moved to.
#pragma once

#include "ui/lists/scripted_list.h"

namespace ui {

/// A template binds the view's "change" to OnValueChanged.
class ScrollViewOnValueChanged : public Component {
 public:
  Ref<lua::LuaBehaviour> luaScript;
  std::string funcName;

  void OnValueChanged(Vec2 value) {
    if (!funcName.empty()) CallScript(luaScript, funcName, value);
  }

  static void Describe(Type<ScrollViewOnValueChanged>& type) {
    using Self = ScrollViewOnValueChanged;
    type.Base<Component>()
        .Field("luaScript", &Self::luaScript)
        .Field("funcName", &Self::funcName)
        .Method("OnValueChanged", &Self::OnValueChanged);
  }
};

}  // namespace ui
