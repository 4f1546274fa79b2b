/*
 * Gathers each log entry into one text page per level, appends it to a file, and draws the chosen
 * page with its buttons over the game. OnEnable subscribes Hear and Draw and opens the file;
 * OnDisable undoes both. The path and the stream sit in a service shared by the consoles, so a
 * console that is enabled again goes on with the same file.
 */
#include "tools/debug_console.h"

#include <fstream>

#include "engine/canvas/debug_overlay.h"
#include "engine/core/text/date_time.h"
#include "engine/io/folders.h"
#include "engine/render/screen.h"

namespace tools {
namespace {

struct LogFile {
  std::optional<Path> m_strLogFilePath;  ///< Blank when its folder could not be made.
  std::ofstream m_streamWrite;
};

struct Page {
  LogLevel level;
  const char* name;
  float tabHeight, clearDistance;  ///< Of its two buttons: above the screen's bottom, and from its right edge.
};
constexpr Page kPages[] = {{LogLevel::Info, "Log", 450, 700},
                           {LogLevel::Error, "Error", 350, 550},
                           {LogLevel::Exception, "Exception", 250, 400},
                           {LogLevel::Warning, "Warning", 150, 250}};

Path NewFilePath() {
  const Path folder = Folders::Cache() / "log_debug";
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  return failure ? Path() : folder / fmt::format("log_{0}.txt", DateTime::LocalNow().ToText("yyyy_MM_dd_HH_mm_ss"));
}

/// Laying out more, again with every message, would stall the game that is being watched.
std::string LatestLines(const std::string& page) {
  constexpr size_t kMostBytes = 16'000;
  // Every entry ends in a blank line, so the search finds a newline; at npos substr would throw. A
  // page of 20,000 bytes is searched from byte 4,000 on.
  return page.size() <= kMostBytes ? page : page.substr(page.find('\n', page.size() - kMostBytes));
}

}  // namespace

void DebugConsole::OnEnable() {
  Log::Written().Add(this, &DebugConsole::Hear);
  DebugOverlay::Pass().Add(this, &DebugConsole::Draw);
  auto& [path, stream] = Service<LogFile>();
  // An unset path is tried once. A blank one, left by a folder that failed, counts as set and
  // keeps the file closed from then on.
  if (!path) path = NewFilePath();
  if (stream.is_open() || path->empty()) return;
  Log::Info("open log file : {}", path->string());
  stream.open(*path, std::ios::app);
}

void DebugConsole::OnDisable() {
  IsShowOnScreen = false;
  Log::Written().Remove(this);
  DebugOverlay::Pass().Remove(this);
  Service<LogFile>().m_streamWrite.close();
}

void DebugConsole::Hear(const LogEntry& entry) {
  const std::string text = fmt::format("{}\n{}\n\n", entry.message, entry.trace);
  m_pages[entry.level] += text;
  std::ofstream& stream = Service<LogFile>().m_streamWrite;
  if (!IsWriteToFile || !stream.is_open()) return;
  const DateTime now = DateTime::LocalNow();
  // kPages needs a row for each level that can arrive, since the result is dereferenced unchecked.
  const char* kind = std::ranges::find(kPages, entry.level, &Page::level)->name;
  stream << fmt::format("--- type : {} --- time : {}:{} ---\n{}", kind, now.ToText(), now.Parts().millisecond, text)
         << std::flush;
}

void DebugConsole::Draw() {
  if (!IsShowOnScreen) return;
  constexpr float kWidth = 100, kHeight = 50;
  const Vec2 screen = Screen::Size();
  // On a 1280 x 720 screen the Log tab starts at (1180, 270) and its Clear button at (580, 670).
  const auto button = [&](float distance, float height, const std::string& label) {
    return DebugOverlay::Button({screen.x - distance, screen.y - height, kWidth, kHeight}, label);
  };
  if (button(kWidth, kHeight, open ? "Close Log" : "Open Log")) open = !open;
  if (!open) return;
  for (const Page& page : kPages) {
    if (button(kWidth, page.tabHeight, page.name)) type = page.level;
    // Empties the page in memory only; the file keeps its entries.
    if (button(page.clearDistance, kHeight, fmt::format("Clear {}", page.name))) m_pages[page.level].clear();
  }
  m_scroll =
      DebugOverlay::ScrollingText({0, 0, screen.x - kWidth, screen.y - kHeight}, LatestLines(m_pages[type]), m_scroll);
}

void DebugConsole::Describe(Type<DebugConsole>& type) {
  type.Base<Component>()
      .Field("IsShowOnScreen", &DebugConsole::IsShowOnScreen)
      .Field("IsWriteToFile", &DebugConsole::IsWriteToFile);
}

}  // namespace tools
