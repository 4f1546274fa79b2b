// The desktop host: it opens the window, plays the phone's part and runs the module's frames.
#pragma once

#include "standins/host/browser.h"
#include "standins/host/mouse_drag.h"
#include "standins/host/mouse_wheel.h"
#include "standins/host/options.h"
#include "standins/host/phone.h"

namespace standins {

class Desktop : public Object {
 public:
  /// Throws Error for a file, folder or display that cannot be used. `startRecord` is what the module is handed;
  /// screenshots are numbered on from `screenshotsTaken`.
  Desktop(HostOptions options, std::string startRecord, int screenshotsTaken = 0);

  const HostOptions& Options() const { return m_options; }
  /// Saves "<number>_<name>.png" and gives its path; nothing, without --screenshots.
  std::optional<Path> SaveScreenshot(std::string_view name);

  /// Until the module hands back its return record, which this gives, or the user ends the program.
  std::optional<std::string> Run();
  /// After Run: whether the user ended it, by closing the window or by a signal.
  bool WasEndedByUser() const { return m_endedByUser; }
  /// After Run: the scene that was shown last.
  const std::string& LastScene() const { return m_lastScene; }
  int ScreenshotsTaken() const { return m_screenshotCount; }

 private:
  void LoadSettings() const;
  void OpenDevices();
  void WatchScenes();

  const HostOptions m_options;
  std::optional<Phone> m_phone;  ///< Before the module, which may call it as it ends.
  module::Module m_module;
  std::optional<MouseDragThreshold> m_mouseDrags;  ///< With a window.
  std::optional<MouseWheelAim> m_wheelAim;
  Browser m_browser;
  bool m_minimised = false;
  bool m_pageSkipped = false;  ///< Without a browser, the player is away for one frame.
  int m_screenshotCount = 0;
  bool m_endedByUser = false;
  std::string m_lastScene;
};

/// What a program adds to the host. Each is called before the first scene, with the engine running.
struct DesktopExtras {
  std::function<void(Desktop&)> prepare;
  /// Called for --auto-play, which is refused without it.
  std::function<void(Desktop&)> startAutoPlay;
};

/// The whole of a program's `main`.
int RunDesktop(int argc, char** argv, const DesktopExtras& extras = {});

}  // namespace standins
