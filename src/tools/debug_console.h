// Keeps the log of a test build in a file, and shows it over the game.
#pragma once

#include "tools/prelude.h"

namespace tools {

/// All consoles of a process append to one file, in "log_debug" of the cache folder.
class DebugConsole : public Component {
 public:
  bool IsShowOnScreen = false;
  bool IsWriteToFile = true;

  static void Describe(Type<DebugConsole>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Hear(const LogEntry& entry);
  void Draw();

  std::map<LogLevel, std::string> m_pages;
  LogLevel type = LogLevel::Info;  ///< The page that shows.
  bool open = false;
  float m_scroll = 0;
};

}  // namespace tools
