// A panel that lists the log, with filters by kind and by text, and a window for one entry's trace.
#pragma once

#include "engine/canvas/text/text.h"
#include "tools/prelude.h"
#include "ui/lists/lua_chat_scroll_view.h"

namespace tools {

struct ConsoleLogInfo : Object {
  explicit ConsoleLogInfo(const LogEntry& entry);

  std::string condition;  ///< The time and the message.
  std::string stackTrace;
  LogLevel type;
  size_t arrival = 0;  ///< Its place in the whole log.
};

class UITestViewConsoleStackWindow : public Component {
 public:
  void Show(const ConsoleLogInfo& info);
  void Hide() { GetObject().SetActive(false); }

  static void Describe(Type<UITestViewConsoleStackWindow>& type);

 private:
  Ref<Text> txt;
};

class UITestViewConsoleItem : public ui::TressaItemHandle {
 public:
  void UpdateFromModel(ui::LuaChatMessageModel& model, int itemIndex) override;
  void OnClick() { stackWindow->Show(*mInfo); }

  static void Describe(Type<UITestViewConsoleItem>& type);

 private:
  Ref<Text> txt;
  Ref<UITestViewConsoleStackWindow> stackWindow;
  Ref<ConsoleLogInfo> mInfo;
};

class UITestViewConsoleWindow : public Component {
 public:
  /// Flags. An exception counts as an error.
  enum MyLogType { None = 0, Log = 1, Warn = 2, Error = 4, All = 7 };

  static Color GetLogTextColor(LogLevel level);

  void SetSearchStr(const std::string& text);
  void SetCaseSensitive(bool sensitive);
  void SetCurLogType(int mask);
  /// Shows or hides the list.
  void OnSwitchClick();
  void OnClearClick();
  /// How many of the log's entries are of that kind.
  size_t CountOf(MyLogType kind) const;

  static void Describe(Type<UITestViewConsoleWindow>& type);

 private:
  void OnFirstFrame() override;
  void Hear(const LogEntry& entry);
  bool Passes(const ConsoleLogInfo& info) const;
  void Rebuild();

  Ref<ui::LuaChatScrollView> logOSA;
  Ref<UITestViewConsoleStackWindow> stackWindow;
  Ref<SceneObject> goBlock;
  Ref<Graphic> btnCase, btnLog, btnWarn, btnErr;
  using Entries = std::vector<std::shared_ptr<ConsoleLogInfo>>;
  /// What a filter shows, in the order of arrival. Only the lists of the kinds that it shows are read.
  Entries Shown() const;

  Entries mLogList;
  std::map<MyLogType, Entries> mLogDic;
  std::string mSearchStr;
  bool mCaseSensitive = false;
  int mCurLogType = None;
};

void RegisterConsoleWindowTypes();

}  // namespace tools
