/*
 * Runs a window's life: building its background and wait area, showing it, playing its animations
 * and sounds, and taking it off the window stack when it hides. Show finishes any hide still in
 * progress, lets the script prepare or refuse, then activates and pushes the window. Hide starts
 * the exit animation, and HideWindow does the real removal, at once when there is none. A window
 * with hideLobby also puts a blurred copy of the screen behind itself; the manager's isBlur tells
 * that some window holds it, and mIsBlur that this one does. Script hooks may call Show or Hide
 * again, which the counters and flags allow for.
 */
#include "ui/windows/base_window.h"

#include "engine/canvas/controls/control.h"
#include "engine/core/afterwards.h"
#include "framework/resources/asset_util.h"
#include "framework/settings/quality_factory.h"
#include "media/sound/sound_manager.h"
#include "ui/windows/window_manager.h"

namespace ui {
namespace {

using framework::AssetUtil;
using media::SoundManager;

constexpr Color kDimming{0, 0, 0, 0.9f};
constexpr Vec2 kBackgroundSize{4000};

/// Empty when there is no such template.
Ref<SceneObject> Build(const std::string& address, Ref<SceneObject> parent) {
  const auto found = AssetUtil::LoadAssetAA<Template>(address);
  return found ? found->Instantiate(parent) : nullptr;
}

/// As the window's first child. Empty, and nothing is left, unless the template has that graphic.
template <class T>
Ref<T> BuildBehind(const std::string& address, SceneObject& window) {
  const Ref<SceneObject> built = Build(address, &window);
  // DestroyNow leaves the Ref empty, so the next line covers both a missing template and one
  // without the graphic.
  if (built && !built->Get<T>()) built->DestroyNow();
  if (!built) return nullptr;
  built->MoveToFirst();
  return built->Get<T>();
}

}  // namespace

void BaseWindow::OnCreate() {
  if (enterTween) enterTween->id = "enterTween";
  if (hideTween) hideTween->id = "hideTween";
  // A window whose script is at fault must still be sorted, or it would upset the order of all; the error goes on.
  AfterwardsToo([&] { LuaBehaviour::OnCreate(); },
                [&] {
                  mWindowRootSorter = GetObject().GetOrAdd<WindowChildSorter>();
                  mWindowRootSorter->LoadOrderables();
                });
}

void BaseWindow::OnEnable() {
  LuaBehaviour::OnEnable();
  // Show checks the same flag before it activates the window. This catches an activation that
  // comes from elsewhere.
  if (!ShowPrecondition) GetObject().SetActive(false);
}

void BaseWindow::Show() {
  // The exit animation is still running, so the window is still in the stack. The hide is
  // completed first, with its hooks, so that shows and hides stay paired.
  if (m_leaving) {
    StopExitAnimation();
    HideWindow();
  }
  if (needWait) PrepareWaitArea();
  if (needBG && !goBG) MakeBackground();
  BeforeShow();
  // Checked after BeforeShow, so that the script can still clear the flag there.
  if (!ShowPrecondition) return GetObject().SetActive(false);
  // With this setting kept, the window gives up its blurred copy, and the field stays false for
  // later shows as well.
  if (!framework::QualityFactory::KeptSetting("RenderPipelineAsset").IsNil()) hideLobby = false;

  GetObject().SetActive(true);
  mIsShowing = true;
  mIsHiding = false;
  ++m_showCount;
  const Ref<WindowManager> manager = WindowManager::Get();
  // Without a blurred copy, or while another window holds one, the window is pushed right away.
  // Otherwise the push waits until the copy is ready, in TakeBlurredCopy.
  if (!hideLobby || manager->isBlur) {
    manager->PushWindow(this);
    OnAfterPushWindow();
  }

  if (animBG && animBG->FindClip()) animBG->Play();
  if (needEnterAnim) {
    PlayClip(enterAnimClip);
  } else if (useDGEnterTween && enterTween) {
    enterTween->RestartAllAlike();
  }
  if (useShowAudio) SoundManager::PlayIfPresent(useOtherShowAudio ? otherShowAudio : WindowCommons::Get().showAudio);
  OnShow();

  // OnShow may have hidden the window again, and then it must not claim the copy.
  if (!hideLobby || !mIsShowing) return;
  if (manager->isBlur) {
    StartRoutine(InheritBlurredCopy());
  } else {
    TakeBlurredCopy();
  }
}

void BaseWindow::Hide() {
  const uint32_t showCount = m_showCount;
  // Makes a copy that is still being waited for ignore this window when it arrives.
  ++m_hideCount;
  // A second call during the exit animation must not start that animation again.
  if (!std::exchange(mIsHiding, true)) {
    ShowBG(false);
    ShowLobbyBG(false);
    m_leaving = StartExitAnimation();
    // With an animation running, the window stays active and in the stack until HideWindow is
    // called.
    if (!m_leaving) HideWindow();
  }
  // Only the window that claimed the copy releases it, so hiding another one leaves isBlur alone.
  if (hideLobby && std::exchange(mIsBlur, false)) WindowManager::Get()->isBlur = false;
  // OnHide may have shown the window again. If the count was 1 on entry and is 2 now, the window
  // is showing and must stay marked so.
  if (m_showCount == showCount) mIsShowing = false;
}

void BaseWindow::HideWindow() {
  // Cleared before any hook runs: a Show called from BeforeHide would otherwise come back here.
  m_leaving = false;
  // A script's error goes on to the caller, but only once the window is out of the stack: else it could never hide.
  AfterwardsToo([&] { BeforeHide(); },
                [&] {
                  WindowManager::Get()->PopWindow(this);
                  GetObject().SetActive(false);
                  if (useHideAudio)
                    SoundManager::PlayIfPresent(useOtherHideAudio ? otherHideAudio : WindowCommons::Get().hideAudio);
                });
  AfterwardsToo([&] { OnHide(); }, [&] { mIsHiding = m_leaving; });  // OnHide may have shown it and hidden it again.
}

void BaseWindow::DeactivateUnlessShowing() {
  if (!mIsShowing) GetObject().SetActive(false);
}

bool BaseWindow::PlayClip(std::shared_ptr<Clip> clip) {
  if (!clip) clip = AssetUtil::LoadAssetAA<Clip>("AnimationClip/eff_UI_cx");
  if (!clip) return false;
  Ref<ClipPlayer> player = GetObject().Get<ClipPlayer>();
  if (!player) {
    player = GetObject().Add<ClipPlayer>();
    m_addedPlayer = player;
  }
  // A template's player plays its default clip whenever the window is shown. One that the window added has no default
  // of its own: its first clip is just the first that the window played, perhaps the exit clip, so it plays nothing.
  if (player != m_addedPlayer) player->playOnEnable = true;
  // Clips are told apart by name, so one already listed under this name is played instead of the
  // one passed in.
  if (!player->FindClip(clip->name)) player->clips.push_back(clip);
  // Hide relies on this result: false means that there is nothing to wait for, and the window goes
  // at once.
  return player->IsRunning() && player->Play(clip->name);
}

bool BaseWindow::StartExitAnimation() {
  // The clip takes precedence. If it cannot play, the tween is not tried and the window hides at
  // once.
  if (needHideAnim) return PlayClip(hideAnimClip);
  if (!useDGHideTween || !hideTween) return false;
  hideTween->RestartAllAlike();
  return hideTween->IsPlaying();
}

void BaseWindow::StopExitAnimation() {
  // Nothing records which of the two was started, so both are stopped.
  if (const Ref<ClipPlayer> player = Get<ClipPlayer>()) player->Stop();
  if (hideTween) hideTween->Stop();
}

void BaseWindow::SetWaiting(bool waiting) {
  if (waitComp.waitArea) waitComp.waitArea->SetActive(waiting);
}

void BaseWindow::PrepareWaitArea() {
  const Ref<SceneObject> area = waitComp.waitArea;
  if (!area) return;
  if (waitComp.waitNeedBg) area->GetOrAdd<Image>()->SetColor(kDimming);
  // Built on the first show and kept, while the area itself is switched off again on every show.
  if (!m_waitObject) m_waitObject = Build("WaitObject", area);
  area->SetActive(false);
}

void BaseWindow::MakeBackground() {
  const Ref<Image> image = BuildBehind<Image>("WindowBG", GetObject());
  // goBG stays empty then, so the next Show tries again.
  if (!image) return;
  goBG = &image->GetObject();
  animBG = goBG->Get<ClipPlayer>();
  image->Frame().SetSize(kBackgroundSize);
  image->touchable = true;
  // A transparent background has no alpha but remains touchable, so clickHide works with it too.
  image->SetColor(transprentBG ? Color{0, 0, 0, 0} : kDimming);
  if (transprentBG && animBG) animBG->SetEnabled(false);
  goBG->SetActive(false);
  if (clickHide) goBG->Add<Button>()->Clicked.Add(this, &BaseWindow::Hide);
}

void BaseWindow::ShowBG(bool show) {
  if (!goBG) return;
  // An open block keeps the background hidden even when asked to show it.
  goBG->SetActive(show && !mIsBlockOpen);
  // Recorded just when it is really visible. Hiding leaves globleBG as it was.
  if (goBG->IsActiveSelf()) WindowCommons::Get().globleBG = goBG;
}

void BaseWindow::ShowLobbyBG(bool show) {
  if (goLobbyBG) goLobbyBG->GetObject().SetActive(show);
}

void BaseWindow::ShowBlurredCopy() {
  if (goLobbyBG) return ShowLobbyBG(true);
  goLobbyBG = BuildBehind<TextureImage>("LobbyBG", GetObject());
  if (!goLobbyBG) return;
  goLobbyBG->SetTexture(WindowManager::Get()->texture);
  // The copy is a child of the window, so it takes the inverse scale to keep its own size: a
  // window at 0.5 gives the copy 2. On an axis at 0 the inverse is infinite, and 1 is picked
  // instead.
  const Vec3 scale = GetObject().LocalScale();
  // An enter animation may be starting from nothing.
  goLobbyBG->GetObject().SetLocalScale(glm::mix(1.f / scale, Vec3(1), glm::equal(scale, Vec3(0))));
}

void BaseWindow::TakeBlurredCopy() {
  const Ref<WindowManager> manager = WindowManager::Get();
  // Claimed before the copy exists, so that a window shown in the meantime does not start a second
  // one.
  manager->isBlur = mIsBlur = true;
  mIsBlockOpen = false;
  manager->AddCopyScreenCommandBuffer();
  manager->RemoveCommandBuffer([self = Ref(this), manager, hideCount = m_hideCount](bool open) {
    // The window may be gone by now, or hidden since. If the count was 3 when the copy was asked
    // for and is 4 now, this copy is out of date, even if the window is showing again.
    if (!self || self->m_hideCount != hideCount) return;
    manager->PushWindow(self);
    self->ShowBlurredCopy();
    self->mIsBlockOpen = open;
    // Comes last, so the script finds the window pushed and its copy in place.
    self->OnAfterPushWindow();
  });
}

Routine BaseWindow::InheritBlurredCopy() {
  // Waits a frame so that the window holding the copy has time to hide, as when one window
  // replaces another.
  co_await NextFrame();
  const Ref<WindowManager> manager = WindowManager::Get();
  // Everything is checked again after the wait. If isBlur is still set, the other window keeps the
  // copy.
  if (!hideLobby || !mIsShowing || manager->isBlur) co_return;
  ShowBlurredCopy();
  manager->isBlur = mIsBlur = true;
}

void WaitComp::Describe(Type<WaitComp>& type) {
  type.Field("waitArea", &WaitComp::waitArea).Field("waitNeedBg", &WaitComp::waitNeedBg);
}

void BaseWindow::Describe(Type<BaseWindow>& type) {
  using Self = BaseWindow;
  // Exposes a member of the shared WindowCommons as a static property. It is looked up at every
  // access, so a change made by a script applies to all windows.
  const auto common = [&]<class T>(const char* name, T WindowCommons::* member) {
    type.StaticProperty(
        name, [member] { return WindowCommons::Get().*member; },
        [member](T value) { WindowCommons::Get().*member = std::move(value); });
  };
  // BlockBehind, NeedBG and TransprentBG are second names for fields listed here, and both names
  // reach the same member.
  type.Base<LuaBehaviour>()
      .Field("windowType", &Self::windowType)
      .Field("mBlockBehind", &Self::mBlockBehind)
      .Field("needWait", &Self::needWait)
      .Field("waitComp", &Self::waitComp)
      .Field("needBG", &Self::needBG)
      .Field("transprentBG", &Self::transprentBG)
      .Field("clickHide", &Self::clickHide)
      .Field("hideLobby", &Self::hideLobby)
      .Field("ShowPrecondition", &Self::ShowPrecondition)
      .Field("needEnterAnim", &Self::needEnterAnim)
      .Field("enterAnimClip", &Self::enterAnimClip)
      .Field("needHideAnim", &Self::needHideAnim)
      .Field("hideAnimClip", &Self::hideAnimClip)
      .Field("useDGEnterTween", &Self::useDGEnterTween)
      .Field("enterTween", &Self::enterTween)
      .Field("useDGHideTween", &Self::useDGHideTween)
      .Field("hideTween", &Self::hideTween)
      .Field("useShowAudio", &Self::useShowAudio)
      .Field("useOtherShowAudio", &Self::useOtherShowAudio)
      .Field("otherShowAudio", &Self::otherShowAudio)
      .Field("useHideAudio", &Self::useHideAudio)
      .Field("useOtherHideAudio", &Self::useOtherHideAudio)
      .Field("otherHideAudio", &Self::otherHideAudio)
      .Property("BlockBehind", &Self::mBlockBehind)
      .Property("NeedBG", &Self::needBG)
      .Property("TransprentBG", &Self::transprentBG)
      .Property("Table", &Self::Table)
      .Method("Show", &Self::Show)
      .Method("Hide", &Self::Hide)
      .Method("HideWindow", &Self::HideWindow)
      .Method("IsActive", &Self::IsActive)
      .Method("IsShowing", &Self::IsShowing)
      .Method("ShowBG", &Self::ShowBG)
      .Method("ShowLobbyBG", &Self::ShowLobbyBG)
      .Method("ShowWait", &Self::ShowWait)
      .Method("HideWait", &Self::HideWait)
      .Method("GetWindowRootSorter", &Self::GetWindowRootSorter)
      .Method("BeforeShow", &Self::BeforeShow)
      .Method("BeforeHide", &Self::BeforeHide)
      .Method("OnShow", &Self::OnShow)
      .Method("OnAfterPushWindow", &Self::OnAfterPushWindow)
      .Method("OnHide", &Self::OnHide);
  common("showAudio", &WindowCommons::showAudio);
  common("hideAudio", &WindowCommons::hideAudio);
  common("globleBG", &WindowCommons::globleBG);
}

}  // namespace ui
