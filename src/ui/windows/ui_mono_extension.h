// Small operations that scripts call as methods of buttons and animations.
#pragma once

#include "engine/anim/clip.h"
#include "engine/anim/figures.h"
#include "engine/anim/tween_player.h"
#include "engine/canvas/controls/control.h"
#include "lua/classes/class_lua_env.h"
#include "ui/prelude.h"

namespace ui {

using LuaInstance = std::shared_ptr<lua::LuaTable>;

/// Methods of Lua instances that listen to one event; each pair counts once.
class LuaListeners {
 public:
  void Add(const LuaInstance& table, const lua::LuaFun& fun);
  void Remove(const LuaInstance& table, const lua::LuaFun& fun) { std::erase(mCbs, std::pair(table, fun)); }
  bool Contains(const LuaInstance& table, const lua::LuaFun& fun) const;
  /// What a listener adds or removes counts from the next call on. An error stops the rest.
  void Invoke(Arguments args) const;

 private:
  std::vector<std::pair<LuaInstance, lua::LuaFun>> mCbs;
};

/// The Lua listeners of one object. Each kind is made, and hooked to its event, on first use.
class UIExtensionCb : public Component {
 public:
  std::optional<LuaListeners> clicks, completions;

 private:
  void OnDestroy() override { clicks = completions = std::nullopt; }
};

struct UIMonoExtension {
  static bool UIExtensionCbParamValid(const lua::LuaFun& luaFun, const LuaInstance& self) { return luaFun && self; }

  static void OnClick(Button& button, const lua::LuaFun& luaFun, const LuaInstance& self);
  static void RemoveClick(Button& button, const lua::LuaFun& luaFun, const LuaInstance& self);
  /// Mind the order, which differs. The function gets a table with the `track` and the name of the `clip`.
  static void AddComplete(SkeletonGraphic& graphic, const LuaInstance& self, const lua::LuaFun& luaFun);
  static void RemoveComplete(SkeletonGraphic& graphic, const LuaInstance& self, const lua::LuaFun& luaFun);

  static std::shared_ptr<ClipState> GetAnimationState(ClipPlayer& player, const std::string& name);

  /// A tween that is playing starts again. A duration of 0 or less keeps the one it has.
  static void ChangeValues(TweenPlayer& tween, const Value& start, const Value& end, float duration);
  static void ChangeStartValue(TweenPlayer& tween, const Value& start, float duration);
  static void ChangeEndValue(TweenPlayer& tween, const Value& end, bool snapStartValue);

  static void Describe(Type<UIMonoExtension>& type);
};

}  // namespace ui
