/*
 * Shows Lua values as rows and passes the events of the rows and of the list on to scripts. The
 * list makes a row, whose CollectViews finds the TressaItemHandle on its root; from then on the
 * row forwards filling and popup animation to that handle, which calls the script. Events of the
 * list as a whole go to the optional TressaScrollViewHandle. The size flag lives in the model: a
 * new message sets it, filling a row reads it, and the measuring pass clears it.
 */
#include "ui/lists/lua_chat_scroll_view.h"

namespace ui {
namespace {

/// For the scripts that animate their rows to share.
struct PopupSettings {
  // Scripts reach this as the static property POPUP_ANIMATION_TIME, so a value written through one
  // row applies to all. The row code here does not end an animation by it.
  float seconds = 0.2f;
};

}  // namespace

// Marks the size as pending even if the new value equals the old one, as the two are not compared.
void LuaChatMessageModel::SetMessage(Value message) {
  m_message = std::move(message);
  MarkPending();
}

void LuaChatMessageModel::Describe(Type<LuaChatMessageModel>& type) {
  using Self = LuaChatMessageModel;
  // Assigning Message from a script goes through SetMessage, so it marks the size too.
  type.Field("Message", &Self::Message, &Self::SetMessage)
      .Field("HasPendingVisualSizeChange", &Self::HasPendingVisualSizeChange);
}

void TressaItemHandle::OnCreateViewsHolder(const LuaChatParams& params, LuaChatMessageViewsHolder& row) {
  CallScript(mLua, "OnCreateViewsHolder", params, row);
}

void TressaItemHandle::Describe(Type<TressaItemHandle>& type) {
  type.Base<Component>().Field("mLua", &TressaItemHandle::mLua).Property("Table", &TressaItemHandle::Table);
}

void TressaScrollViewHandle::Describe(Type<TressaScrollViewHandle>& type) {
  type.Base<Component>().Field("luaBehaviour", &TressaScrollViewHandle::luaBehaviour);
}

// mHandle stays null for a prefab without the component. The other methods test for that, so such
// a row is shown but gets no script calls.
void LuaChatMessageViewsHolder::CollectViews() {
  FittedViewsHolder::CollectViews();
  mHandle = root->Get<TressaItemHandle>();
  if (mHandle) mHandle->CollectViews(*root);
}

void LuaChatMessageViewsHolder::UpdateFromModel(LuaChatMessageModel& model, int itemIndex) {
  if (mHandle) mHandle->UpdateFromModel(model, itemIndex);
}

void LuaChatMessageViewsHolder::OnCreateViewsHolder(const LuaChatParams& params) {
  if (mHandle) mHandle->OnCreateViewsHolder(params, *this);
}

// The handle is called before the two fields are set. During that call the row still reports its
// earlier start time and state, so the script should use the time it is given.
void LuaChatMessageViewsHolder::ActivatePopulAnimation(float time) {
  if (mHandle) mHandle->ActivatePopulAnimation(time);
  PopupAnimationStartTime = time;
  _IsAnimating = true;
}

// Leaves _IsAnimating as it is: an animation counts as active until DeactivatePopupAnimation is
// called, however much time has passed.
void LuaChatMessageViewsHolder::UpdatePopupAnimation(float time) {
  if (mHandle) mHandle->UpdatePopupAnimation(time);
}

// Also called for rows with no animation running, whenever they are recycled or disabled, so the
// script's function must cope with an idle row.
void LuaChatMessageViewsHolder::DeactivatePopupAnimation() {
  if (mHandle) mHandle->DeactivatePopupAnimation();
  _IsAnimating = false;
}

void LuaChatMessageViewsHolder::Describe(Type<LuaChatMessageViewsHolder>& type) {
  using Self = LuaChatMessageViewsHolder;
  type.Base<FittedViewsHolder>()
      .StaticProperty(
          "POPUP_ANIMATION_TIME", [] { return Service<PopupSettings>().seconds; },
          [](float seconds) { Service<PopupSettings>().seconds = seconds; })
      .Property("Table", &Self::Table)
      .Property("PopupAnimationStartTime", &Self::PopupAnimationStartTime)
      .Property("IsPopupAnimationActive", &Self::IsPopupAnimationActive)
      .Method("UpdateFromModel", &Self::UpdateFromModel)
      .Method("OnCreateViewsHolder", &Self::OnCreateViewsHolder)
      .Method("ActivatePopulAnimation", &Self::ActivatePopulAnimation)
      .Method("UpdatePopupAnimation", &Self::UpdatePopupAnimation)
      .Method("DeactivatePopupAnimation", &Self::DeactivatePopupAnimation);
}

// Inserts first, so that the scroll aims at an end that includes the new message. The duration
// matters only with scrollToBottom.
void LuaChatScrollView::InsertOneAtEndToBottom(const Value& message, bool freezeEndEdge, bool scrollToBottom,
                                               float duration) {
  InsertOneAtEnd(message, freezeEndEdge);
  if (scrollToBottom) SmoothScrollToBottom(duration);
}

// An empty list is left alone and asks for no removal of zero items.
void LuaChatScrollView::ClearItem(bool freezeEndEdge) {
  if (Count() > 0) RemoveItems(0, Count(), freezeEndEdge);
}

// The event comes after the base class has handled the change, so listeners see the list with its
// new count.
void LuaChatScrollView::ChangeItemsCount(CountChange mode, int count, int index, bool keepEnd, bool keepVelocity) {
  ScriptedList::ChangeItemsCount(mode, count, index, keepEnd, keepVelocity);
  HideGizmo();
}

// Counts among the visible rows, not the items. The result is also null for a row whose prefab has
// no handle or whose handle has no Lua instance.
std::shared_ptr<lua::LuaTable> LuaChatScrollView::GetItemLua(int visibleIndex) const {
  const Row row = GetItemViewsHolder(visibleIndex);
  return row ? static_cast<LuaChatMessageViewsHolder&>(*row).Table() : nullptr;
}

void LuaChatScrollView::CancelUserAnimations() {
  RecyclingList::CancelUserAnimations();
  if (handle) handle->CancelUserAnimations();
}

void LuaChatScrollView::OnPullReleased(float value) {
  if (handle) handle->OnPullReleased(value);
}

RecyclingList::Row LuaChatScrollView::CreateViewsHolder(int itemIndex) {
  const auto row = std::make_shared<LuaChatMessageViewsHolder>();
  // Has to come before OnCreateViewsHolder, which does nothing until CollectViews has found
  // mHandle.
  row->Init(Parameters.itemPrefab, Window().GetObject(), itemIndex);
  Guarded("making a row", [&] { row->OnCreateViewsHolder(Parameters); });
  return row;
}

void LuaChatScrollView::UpdateViewsHolder(ViewsHolder& row) {
  // Holding the shared pointer keeps the model alive if the script removes this item while filling
  // the row, and the flag can then be read without looking the index up again.
  const auto model = GetChat(row.ItemIndex);
  static_cast<LuaChatMessageViewsHolder&>(row).UpdateFromModel(*model, row.ItemIndex);
  // Read after the script has run, so a message changed during the fill is measured in the same
  // pass.
  if (model->HasPendingVisualSizeChange) row.MarkForRebuild();
}

void LuaChatScrollView::OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int) {
  // Stops the animation before the row is reused, or the next item would take over its
  // half-finished state.
  static_cast<LuaChatMessageViewsHolder&>(row).DeactivatePopupAnimation();
}

void LuaChatScrollView::OnScrollPositionChanged(double position) {
  if (handle) handle->OnScrollPositionChanged(position);
}

void LuaChatScrollView::Describe(Type<LuaChatScrollView>& type) {
  using Self = LuaChatScrollView;
  // {false} fills in freezeEndEdge when a script leaves it out. InsertOneAtEndToBottom has no such
  // default, so scripts pass all four arguments.
  DescribeRows(type)
      .Field("handle", &Self::handle)
      .Event("hideGizmo", &Self::hideGizmo)
      .Method("ResetItems", &Self::ResetItems, {false})
      .Method("InsterItems", &Self::InsterItems, {false})
      .Method("InsertItemsAtEnd", &Self::InsertItemsAtEnd, {false})
      .Method("InsertOne", &Self::InsertOne, {false})
      .Method("InsertOneAtStart", &Self::InsertOneAtStart, {false})
      .Method("InsertOneAtEnd", &Self::InsertOneAtEnd, {false})
      .Method("InsertOneAtEndToBottom", &Self::InsertOneAtEndToBottom)
      .Method("ClearItem", &Self::ClearItem, {false})
      .Method("GetChat", &Self::GetChat)
      .Method("HideGizmo", &Self::HideGizmo)
      .Method("OnPullReleased", &Self::OnPullReleased);
}

}  // namespace ui
