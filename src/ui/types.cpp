/*
 * Makes the window, list and widget types known to the engine's type registry through one entry
 * point, RegisterUiTypes.
 */
#include "ui/types.h"

#include "ui/lists/list_types.h"
#include "ui/widgets/widget_types.h"
#include "ui/windows/messages/message_windows.h"
#include "ui/windows/messages/ui_mgr.h"
#include "ui/windows/ui_mono_extension.h"
#include "ui/windows/window_manager.h"

namespace ui {
namespace {

// Shared by AsyncGetWindow and AsyncShowWindow, which have the same base and the same constructor:
// two strings and a callback that defaults to null.
template <class T>
void DescribeWindowWait(Type<T>& type) {
  type.template Base<WindowWait>().template Constructor<std::string, std::string, LuaWindowCallback>({nullptr});
}

void RegisterWindows() {
  RegisterWindowTypeEnum();
  Register<LayerManager>("LayerManager");
  Register<WindowChildSorter>("WindowChildSorter");
  Register<ChildAutoSorter>("ChildAutoSorter");
  Register<ChildIncrementSorter>("ChildIncrementSorter");
  Register<WaitComp>("WaitComp");
  Register<BaseWindow>("BaseWindow");
  RegisterDerived<BaseUpdateWindow, BaseWindow>("BaseUpdateWindow");
  // Registered ahead of the two waits below, which name it as their base.
  Register<WindowWait>("WindowWait");
  Register<AsyncGetWindow>("AsyncGetWindow", DescribeWindowWait);
  Register<AsyncShowWindow>("AsyncShowWindow", DescribeWindowWait);
  Register<WindowLoader>("WindowLoader");
  Register<WindowManager>("WindowManager");
  Register<MsgBoxWindow>("MsgBoxWindow");
  Register<LightMsgWindow>("LightMsgWindow");
  Register<UIMgr>("UIMgr");
  Register<UIMonoExtension>("UIMonoExtension");
  // Refers to the class by the name it was registered under just above, so the two strings have to
  // change together.
  lua::AddExtensionClass("UIMonoExtension");
}

}  // namespace

void RegisterUiTypes() {
  RegisterWindows();
  RegisterListTypes();
  RegisterWidgetTypes();
}

}  // namespace ui
