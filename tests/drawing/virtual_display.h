// An X server of a test's own, for a real window that a real mouse and keyboard can be aimed at.
#pragma once

#include <sys/types.h>

#include <string>

namespace support {

/// Sets DISPLAY. It has to outlive the engine that opens a window on it: make it an earlier base of the fixture.
class VirtualDisplay {
 public:
  /// 1280 x 720, so that a window of that size fills it. Throws when Xvfb does not start.
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// Runs xdotool, as in `Act("mousemove 10 20 click 1")`; its y runs down. Throws when that fails.
  static void Act(const std::string& commands);

 private:
  pid_t m_server = 0;
};

}  // namespace support
