// A chat-like list of Lua values in rows of any size, which keeps its place as they are added at either end.
#pragma once

#include "ui/lists/scripted_list.h"

namespace ui {

using LuaChatParams = ListParams;
class LuaChatMessageViewsHolder;

class LuaChatMessageModel : public Object {
 public:
  explicit LuaChatMessageModel(Value message) : m_message(std::move(message)) {}

  bool HasPendingVisualSizeChange = true;

  const Value& Message() const { return m_message; }
  void SetMessage(Value message);
  void MarkPending() { HasPendingVisualSizeChange = true; }

  static void Describe(Type<LuaChatMessageModel>& type);

 private:
  Value m_message;
};

/// On a row's root. It hands the row's events to its script; a row that is filled in C++ overrides them.
class TressaItemHandle : public Component {
 public:
  Ref<lua::LuaBehaviour> mLua;
  std::shared_ptr<lua::LuaTable> Table;

  virtual void CollectViews(RectTransform& /*root*/) { Table = mLua ? mLua->GetLuaInstance() : nullptr; }
  virtual void UpdateFromModel(LuaChatMessageModel& model, int itemIndex) {
    CallScript(mLua, "UpdateFromModel", model, itemIndex);
  }
  virtual void OnCreateViewsHolder(const LuaChatParams& params, LuaChatMessageViewsHolder& row);
  virtual void DeactivatePopupAnimation() { CallScript(mLua, "DeactivatePopupAnimation"); }
  virtual void ActivatePopulAnimation(float time) { CallScript(mLua, "ActivatePopulAnimation", time); }
  virtual void UpdatePopupAnimation(float time) { CallScript(mLua, "UpdatePopupAnimation", time); }

  static void Describe(Type<TressaItemHandle>& type);
};

/// Hands the events of the list as a whole to a script.
class TressaScrollViewHandle : public Component {
 public:
  Ref<lua::LuaBehaviour> luaBehaviour;

  virtual void OnScrollPositionChanged(double position) {
    CallScript(luaBehaviour, "OnScrollPositionChanged", position);
  }
  virtual void CancelUserAnimations() { CallScript(luaBehaviour, "CancelUserAnimations"); }
  virtual void OnPullReleased(float value) { CallScript(luaBehaviour, "OnPullReleased", value); }

  static void Describe(Type<TressaScrollViewHandle>& type);
};

class LuaChatMessageViewsHolder : public FittedViewsHolder {
 public:
  Ref<TressaItemHandle> mHandle;
  float PopupAnimationStartTime = 0;

  std::shared_ptr<lua::LuaTable> Table() const { return mHandle ? mHandle->Table : nullptr; }
  void UpdateFromModel(LuaChatMessageModel& model, int itemIndex);
  void OnCreateViewsHolder(const LuaChatParams& params);

  void ActivatePopulAnimation(float time);
  void UpdatePopupAnimation(float time);
  void DeactivatePopupAnimation();
  bool IsPopupAnimationActive() const { return _IsAnimating; }

  static void Describe(Type<LuaChatMessageViewsHolder>& type);

 private:
  void CollectViews() override;

  bool _IsAnimating = false;
};

/// With `freezeEndEdge` the content's end stays where it is on the screen.
class LuaChatScrollView : public ScriptedList<LuaChatMessageModel, LuaChatParams> {
 public:
  Ref<TressaScrollViewHandle> handle;
  Event<> hideGizmo;  ///< After every change of the count: time to hide the sign of a pull to refresh.

  void ResetItems(const ValueList& messages, bool freezeEndEdge = false) {
    mData.Reset(ModelsOf(messages), freezeEndEdge);
  }
  void InsterItems(int index, const ValueList& messages, bool freezeEndEdge = false) {
    mData.Insert(index, ModelsOf(messages), freezeEndEdge);
  }
  void InsertItemsAtEnd(const ValueList& messages, bool freezeEndEdge = false) {
    InsterItems(Count(), messages, freezeEndEdge);
  }
  void InsertOne(int index, const Value& message, bool freezeEndEdge = false) {
    InsterItems(index, ValueList(1, message), freezeEndEdge);
  }
  void InsertOneAtStart(const Value& message, bool freezeEndEdge = false) { InsertOne(0, message, freezeEndEdge); }
  void InsertOneAtEnd(const Value& message, bool freezeEndEdge = false) { InsertOne(Count(), message, freezeEndEdge); }
  void InsertOneAtEndToBottom(const Value& message, bool freezeEndEdge, bool scrollToBottom, float duration);
  void ClearItem(bool freezeEndEdge = false);
  void ChangeItemsCount(CountChange mode, int count, int index, bool keepEnd, bool keepVelocity) override;

  std::shared_ptr<LuaChatMessageModel> GetChat(int index) const { return mData.At(index); }
  /// Null beyond the visible rows.
  std::shared_ptr<lua::LuaTable> GetItemLua(int visibleIndex) const;

  void HideGizmo() { hideGizmo.Raise(); }
  void CancelUserAnimations() override;
  void OnPullReleased(float value);

  static void Describe(Type<LuaChatScrollView>& type);

 private:
  std::string_view LogName() const override { return "LuaChatScrollView"; }
  Row CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(ViewsHolder& row) override;
  void OnItemSizeChangedPreTwinPass(ViewsHolder& row) override {
    GetChat(row.ItemIndex)->HasPendingVisualSizeChange = false;
  }
  void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int newItemIndex) override;
  void OnScrollPositionChanged(double position) override;
};

}  // namespace ui
