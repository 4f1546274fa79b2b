#include "tools/console_window.h"

#include "engine/core/text/date_time.h"
#include "engine/core/text/strings.h"

namespace tools {
namespace {

using Window = UITestViewConsoleWindow;

void ShowSelected(Graphic& button, bool selected) {
  constexpr Color mSelectedColor{0, 1, 1, 0.4f}, mUnSelectedColor{1, 1, 1, 0.4f};
  button.SetColor(selected ? mSelectedColor : mUnSelectedColor);
}

Window::MyLogType OrbelLogType2MyLogType(LogLevel level) {
  if (level == LogLevel::Info) return Window::Log;
  return level == LogLevel::Warning ? Window::Warn : Window::Error;
}

}  // namespace

ConsoleLogInfo::ConsoleLogInfo(const LogEntry& entry)
    : condition(fmt::format("[{}] {}", DateTime::LocalNow().ToText("HH:mm:ss"), entry.message)),
      stackTrace(entry.trace),
      type(entry.level) {}

void UITestViewConsoleStackWindow::Show(const ConsoleLogInfo& info) {
  txt->SetText(info.condition + "\n" + info.stackTrace);
  txt->SetColor(Window::GetLogTextColor(info.type));
  GetObject().SetActive(true);
}

void UITestViewConsoleStackWindow::Describe(Type<UITestViewConsoleStackWindow>& type) {
  using Self = UITestViewConsoleStackWindow;
  type.Base<Component>().Field("txt", &Self::txt).Method("Hide", &Self::Hide);
}

void UITestViewConsoleItem::UpdateFromModel(ui::LuaChatMessageModel& model, int) {
  mInfo = FromValue<Ref<ConsoleLogInfo>>(model.Message());
  txt->SetText(mInfo->condition);
  txt->SetColor(Window::GetLogTextColor(mInfo->type));
}

void UITestViewConsoleItem::Describe(Type<UITestViewConsoleItem>& type) {
  using Self = UITestViewConsoleItem;
  type.Base<TressaItemHandle>()
      .Field("txt", &Self::txt)
      .Field("stackWindow", &Self::stackWindow)
      .Method("OnClick", &Self::OnClick);
}

Color Window::GetLogTextColor(LogLevel level) {
  constexpr Color kRed{0.754717f, 0.1950872f, 0.1950872f}, kYellow{1, 0.92f, 0.016f};
  if (level == LogLevel::Info) return kBlack;
  return level == LogLevel::Warning ? kYellow : kRed;
}

void Window::OnFirstFrame() {
  logOSA->CheckInit();
  SetCurLogType(Log | Error);
  stackWindow->Hide();
  engine::Log::Written().Add(this, &Window::Hear);
  OnSwitchClick();
}

void Window::Hear(const LogEntry& entry) {
  const auto& info = mLogList.emplace_back(std::make_shared<ConsoleLogInfo>(entry));
  info->arrival = mLogList.size();
  mLogDic[OrbelLogType2MyLogType(info->type)].push_back(info);
  if (logOSA->GetObject().IsActiveSelf() && Passes(*info)) logOSA->InsertOneAtEnd(info.get());
}

size_t Window::CountOf(MyLogType kind) const {
  const auto found = mLogDic.find(kind);
  return found == mLogDic.end() ? 0 : found->second.size();
}

Window::Entries Window::Shown() const {
  Entries shown;
  for (const auto& [kind, entries] : mLogDic) {
    if (!(mCurLogType & kind)) continue;
    const auto middle = static_cast<ptrdiff_t>(shown.size());
    std::ranges::copy_if(entries, std::back_inserter(shown), [this](const auto& info) { return Passes(*info); });
    std::ranges::inplace_merge(shown, shown.begin() + middle, {}, &ConsoleLogInfo::arrival);
  }
  return shown;
}

bool Window::Passes(const ConsoleLogInfo& info) const {
  const auto matches = [this](const std::string& text) {
    return mCaseSensitive ? Contains(text, mSearchStr) : Contains(ToLower(text), ToLower(mSearchStr));
  };
  return (mCurLogType & OrbelLogType2MyLogType(info.type)) &&
         (mSearchStr.empty() || matches(info.condition) || matches(info.stackTrace));
}

void Window::Rebuild() {
  ValueList shown;
  for (const auto& info : Shown()) shown.emplace_back(info.get());
  logOSA->ResetItems(shown);
}

void Window::SetSearchStr(const std::string& text) {
  if (std::exchange(mSearchStr, text) != text) Rebuild();
}

void Window::SetCaseSensitive(bool sensitive) {
  if (std::exchange(mCaseSensitive, sensitive) == sensitive) return;
  ShowSelected(*btnCase, sensitive);
  if (!mSearchStr.empty()) Rebuild();
}

void Window::SetCurLogType(int mask) {
  mCurLogType = mask;
  ShowSelected(*btnErr, mask & Error);
  ShowSelected(*btnLog, mask & Log);
  ShowSelected(*btnWarn, mask & Warn);
  Rebuild();
}

void Window::OnSwitchClick() {
  const bool visible = !logOSA->GetObject().IsActiveSelf();
  logOSA->GetObject().SetActive(visible);
  goBlock->SetActive(visible);
  SetCurLogType(mCurLogType);
}

void Window::OnClearClick() {
  mLogList.clear();
  mLogDic.clear();
  logOSA->ClearItem();
  OnSwitchClick();
}

void Window::Describe(Type<Window>& type) {
  type.Base<Component>()
      .Field("logOSA", &Window::logOSA)
      .Field("stackWindow", &Window::stackWindow)
      .Field("goBlock", &Window::goBlock)
      .Field("btnCase", &Window::btnCase)
      .Field("btnLog", &Window::btnLog)
      .Field("btnWarn", &Window::btnWarn)
      .Field("btnErr", &Window::btnErr)
      .Property("SearchStr", &Window::mSearchStr, &Window::SetSearchStr)
      .Property("CaseSensitive", &Window::mCaseSensitive, &Window::SetCaseSensitive)
      .Property("CurLogType", &Window::mCurLogType, &Window::SetCurLogType)
      .Property("IsLogState", [](Window& self) { return (self.mCurLogType & Log) != 0; })
      .Property("IsWarnState", [](Window& self) { return (self.mCurLogType & Warn) != 0; })
      .Property("IsErrState", [](Window& self) { return (self.mCurLogType & Error) != 0; })
      .Method("OnLogClick", [](Window& self) { self.SetCurLogType(self.mCurLogType ^ Log); })
      .Method("OnWarnClick", [](Window& self) { self.SetCurLogType(self.mCurLogType ^ Warn); })
      .Method("OnErrorClick", [](Window& self) { self.SetCurLogType(self.mCurLogType ^ Error); })
      .Method("OnCaseClick", [](Window& self) { self.SetCaseSensitive(!self.mCaseSensitive); })
      .Method("OnEditValueChanged", &Window::SetSearchStr)
      .Method("OnSwitchClick", &Window::OnSwitchClick)
      .Method("OnClearClick", &Window::OnClearClick);
}

void RegisterConsoleWindowTypes() {
  Register<UITestViewConsoleStackWindow>("UITestViewConsoleStackWindow");
  Register<UITestViewConsoleItem>("UITestViewConsoleItem");
  Register<UITestViewConsoleWindow>("UITestViewConsoleWindow");
}

}  // namespace tools
