// The start of scripted content: it prepares the process, loads the packages' scripts, and hands over to the scene.
#pragma once

#include "framework/common/singleton.h"
#include "launcher/prelude.h"
#include "launcher/start/progress_noticer.h"

namespace launcher {

/// An error ends the start where it is, is logged, and shows a message whose button leaves the app. When an update has
/// broken the scripts, the content before it is put back and the start begins again.
class GameStarter : public framework::Singleton<GameStarter> {
 public:
  /// Says which panel shows. Whoever runs the hot update sets HU, and fills the step of that name.
  enum class EStartStage { Invalid, HU, InitEnv };
  enum Step { kRegistry, kHotUpdate, kSetUpBegun, kSetUpDone, kHandedOver, kStepCount };

  Ref<SceneObject> levelStarter;  ///< Activated last.

  EStartStage GetStage() const { return mStage; }
  void SetStage(EStartStage stage) { mStage = stage; }
  float GetLoadPercent() const { return mNoticer.GetTotalPercent(); }
  std::string GetLoadTip() const;
  void SetInitProgress(int stage, float progress) { mNoticer.SetPercent(stage, progress); }

  /// Brings up the window manager, unless there is one.
  void SetUpUI();
  /// Starts over from the run's first scene, with the content as it now is.
  void ReloadScene();
  /// Ends the sockets, the sounds and the Lua environment of an earlier start.
  void DestroyGlobals();
  void DebugStartGameAsync();

  /// For an app with a splash screen or a statistics service, which NativeHelper reaches.
  void HideSplashScreen() {}
  void SendReport() {}

  static void Describe(Type<GameStarter>& type);

 private:
  void OnFirstFrame() override;

  Task<> StartGameAsync();
  Task<> InitDefaultAndAttachDLC();
  Routine OnClassLoaded();
  void ShowStartFailure(const std::string& detail);

  EStartStage mStage = EStartStage::Invalid;
  ProgressNoticer mNoticer{kStepCount};
  int32_t mReportCode = 2042;
};

/// Only marks its object.
class DebugGameStarter : public Component {};

}  // namespace launcher
