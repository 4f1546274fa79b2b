// A window: a Lua behaviour, and the way it enters and leaves the screen.
#pragma once

#include "engine/anim/clip.h"
#include "engine/anim/tween_player.h"
#include "engine/canvas/image.h"
#include "lua/behaviours/lua_behaviour.h"
#include "ui/windows/layer_manager.h"
#include "ui/windows/sorting/window_child_sorter.h"

namespace ui {

/// The part of a window that is covered while it waits for data.
struct WaitComp {
  Ref<SceneObject> waitArea;
  bool waitNeedBg = false;

  static void Describe(Type<WaitComp>& type);
};

/// What all windows have in common.
struct WindowCommons {
  std::string showAudio = "Default_Slide_M";
  std::string hideAudio = "Default_Window_Hide";
  Ref<SceneObject> globleBG;  ///< The background that was last made visible.

  static WindowCommons& Get() { return Service<WindowCommons>(); }
};

class BaseWindow : public lua::LuaBehaviour {
 public:
  EWindowType windowType = EWindowType::Normal;
  bool mBlockBehind = false;  ///< The windows below it are not drawn.
  bool needWait = false;
  WaitComp waitComp;
  bool needBG = true;
  bool transprentBG = false;
  bool clickHide = false;  ///< By a click on the background.
  bool hideLobby = false;  ///< A blurred copy of the screen lies behind it.
  bool ShowPrecondition = true;

  // A clip comes before a tween. An exit clip or tween has to end by calling HideWindow.
  bool needEnterAnim = true, needHideAnim = false;
  std::shared_ptr<Clip> enterAnimClip, hideAnimClip;
  bool useDGEnterTween = false, useDGHideTween = false;
  Ref<TweenPlayer> enterTween, hideTween;

  bool useShowAudio = false, useOtherShowAudio = false;
  bool useHideAudio = false, useOtherHideAudio = false;
  std::string otherShowAudio, otherHideAudio;

  /// Puts it on top of its layer, even if it is showing. A hide that is under way is completed first.
  virtual void Show();
  virtual void Hide();
  /// Completes a hide.
  void HideWindow();

  bool IsActive() const { return GetObject().IsActive(); }
  /// False from the start of a hide.
  bool IsShowing() const { return mIsShowing; }
  /// A window is active when it has just been loaded.
  void DeactivateUnlessShowing();

  void ShowBG(bool show);
  void ShowLobbyBG(bool show);
  void ShowWait() { SetWaiting(true); }
  void HideWait() { SetWaiting(false); }

  Ref<WindowChildSorter> GetWindowRootSorter() const { return mWindowRootSorter; }
  std::shared_ptr<lua::LuaTable> Table() { return GetLuaInstance(); }

  virtual void BeforeShow() { CallLuaFun("BeforeShow"); }
  virtual void BeforeHide() { CallLuaFun("BeforeHide"); }
  virtual void OnShow() { CallLuaFun("OnShow"); }
  virtual void OnAfterPushWindow() { CallLuaFun("OnAfterPushWindow"); }
  virtual void OnHide() { CallLuaFun("OnHide"); }

  static void Describe(Type<BaseWindow>& type);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetWaiting(bool waiting);
  void PrepareWaitArea();
  void MakeBackground();
  void ShowBlurredCopy();
  void TakeBlurredCopy();
  Routine InheritBlurredCopy();

  bool PlayClip(std::shared_ptr<Clip> clip);
  bool StartExitAnimation();
  void StopExitAnimation();

  Ref<WindowChildSorter> mWindowRootSorter;
  Ref<SceneObject> goBG;
  Ref<TextureImage> goLobbyBG;
  Ref<ClipPlayer> animBG;
  Ref<SceneObject> m_waitObject;

  bool mIsShowing = false;
  bool mIsHiding = false;
  Ref<ClipPlayer> m_addedPlayer;  ///< The clip player, when the window added it itself.
  bool m_leaving = false;         ///< Hiding, and HideWindow has not begun: an exit animation is running.
  bool mIsBlur = false;           ///< It owns the manager's blurred copy.
  bool mIsBlockOpen = false;      ///< The copy has another window's background in it, so its own stays off.
  /// By these a step that calls out, or waits, can tell that it has been overtaken.
  uint32_t m_showCount = 0, m_hideCount = 0;
};

/// For the classes that need a call in every frame.
class BaseUpdateWindow : public BaseWindow {
 protected:
  void OnUpdate() override { CallLua("Update"); }
  void OnLateUpdate() override { CallLua("LateUpdate"); }
};

}  // namespace ui
