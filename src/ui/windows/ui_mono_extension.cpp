#include "ui/windows/ui_mono_extension.h"

namespace ui {
namespace {

using lua::LuaFun;

/// Logs when it is not.
bool IsValid(std::string_view operation, const LuaFun& luaFun, const LuaInstance& self) {
  const bool valid = UIMonoExtension::UIExtensionCbParamValid(luaFun, self);
  if (!valid) Log::Error("{}参数不能为空", operation);
  return valid;
}

}  // namespace

void LuaListeners::Add(const LuaInstance& table, const LuaFun& fun) {
  if (!Contains(table, fun)) mCbs.emplace_back(table, fun);
}

bool LuaListeners::Contains(const LuaInstance& table, const LuaFun& fun) const {
  return std::ranges::count(mCbs, std::pair(table, fun)) > 0;
}

void LuaListeners::Invoke(Arguments args) const {
  for (const auto& [table, fun] : std::vector(mCbs)) fun(table, args);
}

void UIMonoExtension::OnClick(Button& button, const LuaFun& luaFun, const LuaInstance& self) {
  if (!IsValid("OnClick", luaFun, self)) return;
  const Ref<UIExtensionCb> holder = button.GetObject().GetOrAdd<UIExtensionCb>();
  if (!holder->clicks) button.Clicked.Add(holder, [&listeners = holder->clicks.emplace()] { listeners.Invoke({}); });
  holder->clicks->Add(self, luaFun);
}

void UIMonoExtension::RemoveClick(Button& button, const LuaFun& luaFun, const LuaInstance& self) {
  const Ref<UIExtensionCb> holder = button.Get<UIExtensionCb>();
  if (IsValid("OnClick", luaFun, self) && holder && holder->clicks) holder->clicks->Remove(self, luaFun);
}

void UIMonoExtension::AddComplete(SkeletonGraphic& graphic, const LuaInstance& self, const LuaFun& luaFun) {
  if (!IsValid("AddComplete", luaFun, self)) return;
  const Ref<UIExtensionCb> holder = graphic.GetObject().GetOrAdd<UIExtensionCb>();
  if (!holder->completions) {
    graphic.Player().Completed.Add(holder,
                                   [&listeners = holder->completions.emplace()](int track, const std::string& clip) {
                                     listeners.Invoke(ValueList{ValueMap{{"track", track}, {"clip", clip}}});
                                   });
  }
  holder->completions->Add(self, luaFun);
}

void UIMonoExtension::RemoveComplete(SkeletonGraphic& graphic, const LuaInstance& self, const LuaFun& luaFun) {
  const Ref<UIExtensionCb> holder = graphic.Get<UIExtensionCb>();
  if (IsValid("RemoveComplete", luaFun, self) && holder && holder->completions)
    holder->completions->Remove(self, luaFun);
}

std::shared_ptr<ClipState> UIMonoExtension::GetAnimationState(ClipPlayer& player, const std::string& name) {
  return name.empty() ? nullptr : player.StateOf(name);
}

void UIMonoExtension::ChangeValues(TweenPlayer& tween, const Value& start, const Value& end, float duration) {
  tween.from = start;
  tween.to = end;
  if (duration > 0) tween.seconds = duration;
  if (tween.IsPlaying()) tween.Restart();
}

void UIMonoExtension::ChangeStartValue(TweenPlayer& tween, const Value& start, float duration) {
  ChangeValues(tween, start, tween.to, duration);
}

void UIMonoExtension::ChangeEndValue(TweenPlayer& tween, const Value& end, bool snapStartValue) {
  ChangeValues(tween, snapStartValue ? Value(tween.Read()) : tween.from, end, 0);
}

void UIMonoExtension::Describe(Type<UIMonoExtension>& type) {
  type.Static("UIExtensionCbParamValid", &UIExtensionCbParamValid, {nullptr, nullptr})
      .Static("OnClick", &OnClick, {nullptr, nullptr})
      .Static("RemoveClick", &RemoveClick, {nullptr, nullptr})
      .Static("AddComplete", &AddComplete, {nullptr, nullptr})
      .Static("RemoveComplete", &RemoveComplete, {nullptr, nullptr})
      .Static("GetAnimationState", &GetAnimationState, {""})
      .Static("ChangeValues", &ChangeValues, {0})
      .Static("ChangeStartValue", &ChangeStartValue, {0})
      .Static("ChangeEndValue", &ChangeEndValue, {false});
}

}  // namespace ui
