// Small things that the lobbies' and the logins' screens all do.
#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/controls/control.h"
#include "framework/config/globe_text.h"
#include "framework/panels/msg_box.h"
#include "lobby/prelude.h"

namespace lobby {

/// The canvas of that sorting order under the scene's "UI_Root".
inline Ref<SceneObject> UiLayer(int order) { return Scenes::Find("UI_Root")->At(fmt::format("UI Canvas/{}", order)); }

/// In place of the scene that is showing. Throws AssetError when there is none of that name.
inline void LoadBuiltInScene(std::string_view name) {
  const auto scene = Assets::BuiltIn<Template>(name);
  if (!scene) throw AssetError("There is no built-in scene \"{}\"", name);
  Scenes::Load(scene);
}

inline bool IsOf(const Ref<SceneObject>& clicked, const Ref<Button>& button) {
  return &*clicked == &button->GetObject();
}

/// Sends the clicks of the button at `path` to a method of the screen.
template <class Screen>
void BindClick(Screen* screen, std::string_view path, void (Screen::*method)()) {
  screen->template At<Button>(path)->Clicked.Add(screen, method);
}

/// A box with one button.
inline void Warn(const std::string& text, SEL_MenuHandler confirm = nullptr) {
  CMsgBox::ShareMsgBox().Show(text, MsgBoxType::MESSAGE_WORNING, std::move(confirm));
}
inline void Warn(Tips tip, SEL_MenuHandler confirm = nullptr) { Warn(GlobeText::GetBaseText(tip), std::move(confirm)); }

inline void Ask(const std::string& text, SEL_MenuHandler confirm, SEL_MenuHandler cancel = nullptr) {
  CMsgBox::ShareMsgBox().Show(text, MsgBoxType::MESSAGE_ASK, std::move(confirm), std::move(cancel));
}

/// A box without buttons, which stays until it is closed or replaced.
inline void ShowWaitBox() {
  CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading, "Retrieve data,please waiting."),
                              MsgBoxType::MESSAGE_TIP);
}
inline void CloseBox() { CMsgBox::ShareMsgBox().CloseDialog(); }

}  // namespace lobby
