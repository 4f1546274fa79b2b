// A chat whose rows have a fixed layout: a time, a text, a picture, and the sender's icon on one side.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/layout/layout_groups.h"
#include "engine/canvas/text/text.h"
#include "engine/core/text/date_time.h"
#include "ui/lists/model_list_view.h"

namespace ui {

struct ChatParams : ListParams {
  Color myPanelColor{0, 0.8f, 0};
  Color otherPanelColor = kWhite;

  static void Describe(Type<ChatParams>& type);
};

class ChatMessageModel : public Object {
 public:
  using Picture = std::shared_ptr<Sprite>;

  // The signed 32-bit count can hold at most 2147483647 seconds. It stays in UTC, and
  // TimestampAsDateTime converts it to local time at each call.
  int32_t timestampSec = 0;  ///< Since 1970, in UTC.
  bool IsMine = false;
  // True from the start, so a model that was never shown counts as unmeasured.
  // OnItemSizeChangedPreTwinPass clears it, and a changed text, image or icon sets it again.
  bool HasPendingVisualSizeChange = true;

  DateTime TimestampAsDateTime() const { return DateTime::FromUnixSeconds(timestampSec).ToLocal(); }
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { Change(m_text, text); }
  const Picture& GetImage() const { return m_image; }
  void SetImage(Picture image) { Change(m_image, image); }
  const Picture& GetIcon() const { return m_icon; }
  void SetIcon(Picture icon) { Change(m_icon, icon); }
  void MarkPending() { HasPendingVisualSizeChange = true; }

  static void Describe(Type<ChatMessageModel>& type);

 private:
  // Pictures are compared as shared pointers, so another Sprite with the same pixels still counts
  // as a change.
  template <class T>
  void Change(T& member, const T& value) {
    // The exchange stores the new value and returns the old one for the comparison. Setting "ok"
    // over "ok" leaves the flag as it was, while "ok" to "okay" sets it.
    if (std::exchange(member, value) != value) MarkPending();
  }

  std::string m_text;
  Picture m_image, m_icon;
};

class ChatMessageViewsHolder : public FittedViewsHolder {
 public:
  static constexpr float POPUP_ANIMATION_TIME = 0.2f;

  Ref<Text> timeText, text;
  Ref<Image> leftIcon, rightIcon, image, messageContentPanelImage;
  float PopupAnimationStartTime = 0;

  void UpdateFromModel(const ChatMessageModel& model, const ChatParams& params);

  /// The panel unfolds sideways.
  void ActivatePopulAnimation(float time);
  void UpdatePopupAnimation(float time);
  void DeactivatePopupAnimation();
  bool IsPopupAnimationActive() const { return _IsAnimating; }

  static void Describe(Type<ChatMessageViewsHolder>& type);

 private:
  void CollectViews() override;
  // Scales x alone: a scale of 0.5 gives half the width at full height, which is what makes the
  // panel unfold sideways.
  void SetPanelWidthScale(float scale) { messageContentPanelImage->GetObject().SetLocalScale({scale, 1, 1}); }

  Ref<ColumnLayout> _RootLayoutGroup, _MessageContentLayoutGroup;
  float paddingAtIconSide = 0, paddingAtOtherSide = 0;
  bool _IsAnimating = false;
};

class ChatScrollView : public ModelListView<ChatMessageModel, ChatParams> {
 public:
  // Either may be empty, and calling an empty std::function throws, so it has to be tested before
  // the call.
  std::function<void(ChatMessageViewsHolder&)> onCreateViewsHolder, onUpdateViewsHolder;

  /// Both wait until the list is initialised.
  void AddChat(int32_t time, bool isMine, std::string message, ChatMessageModel::Picture icon,
               ChatMessageModel::Picture image, bool freezeEndEdge);
  void RemoveChat(int index);
  std::shared_ptr<ChatMessageModel> GetChat(int index) const { return mData.At(index); }

  static void Describe(Type<ChatScrollView>& type);

 private:
  Row CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(ViewsHolder& row) override;
  // Clears the flag on the model and not on the row, because a row is reused for other items while
  // the model stays with its message.
  void OnItemSizeChangedPreTwinPass(ViewsHolder& row) override {
    GetChat(row.ItemIndex)->HasPendingVisualSizeChange = false;
  }
  void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int newItemIndex) override;

  Routine OnceInitialized(std::function<void()> change);
};

}  // namespace ui
