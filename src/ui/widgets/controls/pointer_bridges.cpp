/*
 * Turns pointer actions into calls that scripts can hook. Clickable and Hoverable send each action
 * through Tell, to a named script function and then to an event, and Clickable also times presses
 * and releases. The listener looks its handler up in a table with one row for each action, and
 * afterwards derives hover, press and selection states from the same action. That table also
 * drives clearing and the registration of the fields, so the three stay in agreement.
 */
#include "ui/widgets/controls/pointer_bridges.h"

namespace ui {
namespace {

using enum PointerAction;
using Listener = UIEventTriggerListener;

struct Slot {
  PointerAction action;
  const char* name;
  Listener::Handler Listener::* handler;
  // Rows for Exit, Up and EndDrag leave this false, so what began while the control was
  // interactable still gets its end after the control is switched off.
  bool onlyIfInteractable = false;
};

constexpr Slot kSlots[] = {
    {Enter, "onPointerEnter", &Listener::onPointerEnter},
    {Exit, "onPointerExit", &Listener::onPointerExit},
    {Down, "onPointerDown", &Listener::onPointerDown},
    {Up, "onPointerUp", &Listener::onPointerUp},
    {Click, "onPointerClick", &Listener::onPointerClick, true},
    {Drag, "onDrag", &Listener::onDrag, true},
    {Drop, "onDrop", &Listener::onDrop, true},
    {Scroll, "onScroll", &Listener::onScroll, true},
    {Navigate, "onMove", &Listener::onMove, true},
    {WhileSelected, "onUpdateSelected", &Listener::onUpdateSelected},
    {PrepareDrag, "onInitializePotentialDrag", &Listener::onInitializePotentialDrag, true},
    {BeginDrag, "onBeginDrag", &Listener::onBeginDrag, true},
    {EndDrag, "onEndDrag", &Listener::onEndDrag},
    {Select, "onDoselect", &Listener::onDoselect},
    {Deselect, "onDeselect", &Listener::onDeselect},
    {Submit, "onSubmit", &Listener::onSubmit},
    {Cancel, "onCancel", &Listener::onCancel},
};
// OnPointer uses the row it finds without checking, so an action must not lack one.
static_assert(std::size(kSlots) == static_cast<size_t>(Count));

}  // namespace

void PointerBridge::Tell(const std::string& function, const Event<PointerEvent&>& event, PointerEvent& data) {
  // Only the script call runs inside Guarded; the event is raised after it, outside.
  Guarded("a pointer's script", [&] { lua::CallLuaHandler::SafeCallLua(lua, function, ValueList{&data}); });
  event.Raise(data);
}

void Clickable::OnPointer(PointerEvent& event) {
  if (event.action == Click) return Tell("OnPointerClick", onClick, event);
  const double now = Clock::Real();
  if (event.action == Down) {
    mCurDownTime = now;
    // Held until the release, the long press or disabling clears it.
    mPressEventData = usePress ? &event : nullptr;
    return Tell("OnPointerDown", onDown, event);
  }
  mPressEventData = nullptr;
  Tell("OnPointerUp", onUp, event);
  if (!useDouble) return;
  // The first release has nothing to compare with. With an interval of 0.2, releases at 10.00 and
  // 10.15 make a double click, and each release becomes the start of the next comparison.
  if (const auto last = std::exchange(mLastDownTime, now); last && now - *last < dobleInterval)
    Tell("OnDoubleClick", on2Click, event);
}

void Clickable::OnUpdate() {
  // Emptied before the call, so one press gives one long press at most. With a pressTime of 0.7, a
  // press at 5.0 fires on the first update after 5.7.
  if (mPressEventData && Clock::Real() - mCurDownTime > pressTime)
    Tell("OnPress", onPress, *std::exchange(mPressEventData, nullptr));
}

void Clickable::Describe(Type<Clickable>& type) {
  type.Base<Component>()
      .Field("lua", &Clickable::lua)
      .Field("useDouble", &Clickable::useDouble)
      .Field("dobleInterval", &Clickable::dobleInterval)
      .Field("usePress", &Clickable::usePress)
      .Field("pressTime", &Clickable::pressTime)
      .Event("onClick", &Clickable::onClick)
      .Event("onPress", &Clickable::onPress)
      .Event("on2Click", &Clickable::on2Click)
      .Event("onUp", &Clickable::onUp)
      .Event("onDown", &Clickable::onDown);
}

void Hoverable::OnPointer(PointerEvent& event) {
  event.action == Enter ? Tell("OnPointerEnter", onEnter, event) : Tell("OnPointerExit", onExit, event);
}

void Hoverable::Describe(Type<Hoverable>& type) {
  type.Base<Component>()
      .Field("lua", &Hoverable::lua)
      .Event("onEnter", &Hoverable::onEnter)
      .Event("onExit", &Hoverable::onExit);
}

void UIEventTriggerListener::OnCreate() {
  // Goes through GetObject because the static Get of this class hides the one inherited from
  // Component.
  if (!m_selectable) m_selectable = GetObject().Get<Control>();
}

bool UIEventTriggerListener::interactable() const { return !m_selectable || m_selectable->IsInteractable(); }

// Drops the handlers only; the control and the last reported states stay.
void UIEventTriggerListener::Clear() {
  for (const Slot& slot : kSlots) this->*slot.handler = nullptr;
  onClick = nullptr;
  onHover = onPress = onSelect = nullptr;
}

void UIEventTriggerListener::OnPointer(PointerEvent& event) {
  const PointerAction action = event.action;
  const Slot& slot = *std::ranges::find(kSlots, action, &Slot::action);
  // For a marked action this also skips what follows, so onClick stays silent too while the
  // control is not interactable.
  if (slot.onlyIfInteractable && !interactable()) return;
  // Copies are called, since a handler may replace itself.
  if (const Handler handler = this->*slot.handler) handler(GetObject(), event);
  // The handler may have destroyed this listener.
  if (!IsAlive()) return;
  if (const auto handler = onClick; handler && action == Click) handler(GetObject());
  // Enter on a control that is not interactable is reported as false, not left out. The same goes
  // for Down and Select below.
  if (action == Enter || action == Exit) OnHover(GetObject(), action == Enter && interactable());
  if (action == Down || action == Up) OnPress(GetObject(), action == Down && interactable());
  if (action == Select || action == Deselect) OnSelect(GetObject(), action == Select && interactable());
}

// Takes the handler by value, so it may replace itself while it runs. The state is stored first,
// so the handler already reads the new one.
void UIEventTriggerListener::Report(bool& kept, StateHandler handler, bool state) {
  if (!IsEnabled()) return;
  kept = state;
  if (handler) handler(GetObject(), state);
}

void UIEventTriggerListener::Describe(Type<UIEventTriggerListener>& type) {
  type.Base<Component>()
      .Field("onClick", &Listener::onClick)
      .Field("onHover", &Listener::onHover)
      .Field("onPress", &Listener::onPress)
      .Field("onSelect", &Listener::onSelect)
      .Field("m_selectable", &Listener::m_selectable)
      .Field("m_bHover", &Listener::m_bHover)
      .Field("m_bPressed", &Listener::m_bPressed)
      .Field("m_bSelected", &Listener::m_bSelected)
      .Property("interactable", &Listener::interactable)
      .Method("Clear", &Listener::Clear)
      .Static("Get", &Listener::Get);
  for (const Slot& slot : kSlots) type.Field(slot.name, slot.handler);
}

}  // namespace ui
