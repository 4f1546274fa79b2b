/*
 * Shows chat messages as the rows of a recycling list. AddChat and RemoveChat wait until the list
 * is initialized and then change its data; CreateViewsHolder makes a row, and UpdateViewsHolder
 * fills it from the message at its index. A row serves one message after another, so filling it
 * sets both sides of every choice, and a row that leaves the view has its popup animation ended.
 */
#include "ui/lists/chat_scroll_view.h"

namespace ui {

void ChatParams::Describe(Type<ChatParams>& type) {
  ListParams::Describe(type);
  type.Field("myPanelColor", &ChatParams::myPanelColor).Field("otherPanelColor", &ChatParams::otherPanelColor);
}

void ChatMessageModel::Describe(Type<ChatMessageModel>& type) {
  using Self = ChatMessageModel;
  // Text, Image and Icon go through their accessors, so a write from outside runs the setter too.
  type.Field("timestampSec", &Self::timestampSec)
      .Field("IsMine", &Self::IsMine)
      .Field("HasPendingVisualSizeChange", &Self::HasPendingVisualSizeChange)
      .Field("Text", &Self::GetText, &Self::SetText)
      .Field("Image", &Self::GetImage, &Self::SetImage)
      .Field("Icon", &Self::GetIcon, &Self::SetIcon);
}

void ChatMessageViewsHolder::CollectViews() {
  FittedViewsHolder::CollectViews();
  if (ContentSizeFitter) ContentSizeFitter->SetEnabled(false);
  _RootLayoutGroup = root->At<ColumnLayout>(".");
  // Read here, before UpdateFromModel overwrites them. The prefab must be laid out as one's own
  // message, with the icon on the right: paddings of 20 left and 80 right stay so for mine and
  // become 80 and 20 for others.
  paddingAtIconSide = _RootLayoutGroup->padding.right;
  paddingAtOtherSide = _RootLayoutGroup->padding.left;
  leftIcon = root->At<Image>("LeftIconImage");
  rightIcon = root->At<Image>("RightIconImage");

  const Ref<SceneObject> panel = root->At("MessageContentPanel");
  _MessageContentLayoutGroup = panel->At<ColumnLayout>(".");
  messageContentPanelImage = panel->At<Image>(".");
  image = panel->At<Image>("Image");
  timeText = panel->At<Text>("TimeText");
  text = panel->At<Text>("Text");
}

void ChatMessageViewsHolder::UpdateFromModel(const ChatMessageModel& model, const ChatParams& params) {
  const bool mine = model.IsMine, hasText = !model.GetText().empty();
  timeText->SetText(model.TimestampAsDateTime().ToText("HH:mm"));
  text->GetObject().SetActive(hasText);
  text->SetText(model.GetText());
  image->GetObject().SetActive(model.GetImage() != nullptr);
  image->SetSprite(model.GetImage());
  leftIcon->GetObject().SetActive(!mine);
  rightIcon->GetObject().SetActive(mine);
  (mine ? rightIcon : leftIcon)->SetSprite(model.GetIcon());

  const Color color = mine ? params.myPanelColor : params.otherPanelColor;
  // A message with only a picture keeps its panel object, since the picture lies within it, and
  // just loses the background.
  messageContentPanelImage->SetColor(hasText ? color : color.WithAlpha(0));
  // Both pivots lie outside the panel, on the sender's side: 1.4 is 40% of the width beyond the
  // right edge, and -0.4 mirrors it on the left.
  messageContentPanelImage->Frame().SetPivot({mine ? 1.4f : -0.4f, 0.5f});
  const Align side = mine ? Align::Right : Align::Left;
  text->SetAlignment(side);
  _RootLayoutGroup->align = _MessageContentLayoutGroup->align = side;
  _RootLayoutGroup->padding.right = mine ? paddingAtIconSide : paddingAtOtherSide;
  _RootLayoutGroup->padding.left = mine ? paddingAtOtherSide : paddingAtIconSide;
  _RootLayoutGroup->InvalidateLayout();
}

void ChatMessageViewsHolder::ActivatePopulAnimation(float time) {
  SetPanelWidthScale(0);
  PopupAnimationStartTime = time;
  _IsAnimating = true;
}

void ChatMessageViewsHolder::UpdatePopupAnimation(float time) {
  // The time must come from the same clock as the one given to ActivatePopulAnimation. Halfway
  // through, the width is sin(45 degrees), about 0.71, so the panel opens fast and settles slowly.
  // From 1 on, the animation ends at exactly full width.
  const float progress = (time - PopupAnimationStartTime) / POPUP_ANIMATION_TIME;
  progress < 1 ? SetPanelWidthScale(std::sin(progress * kPi / 2)) : DeactivatePopupAnimation();
}

void ChatMessageViewsHolder::DeactivatePopupAnimation() {
  SetPanelWidthScale(1);
  _IsAnimating = false;
}

void ChatMessageViewsHolder::Describe(Type<ChatMessageViewsHolder>& type) {
  using Self = ChatMessageViewsHolder;
  type.Base<FittedViewsHolder>()
      .Property("text", &Self::text)
      .Property("timeText", &Self::timeText)
      .Property("image", &Self::image)
      .Property("IsPopupAnimationActive", &Self::IsPopupAnimationActive)
      .Method("ActivatePopulAnimation", &Self::ActivatePopulAnimation)
      .Method("UpdatePopupAnimation", &Self::UpdatePopupAnimation)
      .Method("DeactivatePopupAnimation", &Self::DeactivatePopupAnimation);
}

void ChatScrollView::AddChat(int32_t time, bool isMine, std::string message, ChatMessageModel::Picture icon,
                             ChatMessageModel::Picture image, bool freezeEndEdge) {
  const auto model = std::make_shared<ChatMessageModel>();
  model->timestampSec = time;
  model->IsMine = isMine;
  model->SetText(std::move(message));
  model->SetIcon(std::move(icon));
  model->SetImage(std::move(image));
  // The lambda copies what it needs, since it can run after this call has returned. Count() is
  // read only then, so messages that were waiting together still go in one behind the other.
  engine::StartRoutine(this, OnceInitialized([=, this] { mData.Insert(Count(), {model}, freezeEndEdge); }));
}

void ChatScrollView::RemoveChat(int index) {
  // The index applies to the list as it stands when the removal runs, not when it was asked for.
  engine::StartRoutine(this, OnceInitialized([=, this] { RemoveOne(index); }));
}

// The change is taken by value so that it lives in the routine; a reference could dangle after the
// first wait.
Routine ChatScrollView::OnceInitialized(std::function<void()> change) {
  while (!IsInitialized()) co_await NextFrame();
  change();
}

RecyclingList::Row ChatScrollView::CreateViewsHolder(int itemIndex) {
  const auto row = std::make_shared<ChatMessageViewsHolder>();
  // Init comes before the callback, which is handed the finished row.
  row->Init(Parameters.itemPrefab, Window().GetObject(), itemIndex);
  if (onCreateViewsHolder) Guarded("making a row", [&] { onCreateViewsHolder(*row); });
  return row;
}

void ChatScrollView::UpdateViewsHolder(ViewsHolder& row) {
  // The cast holds because CreateViewsHolder makes rows of this type only.
  auto& message = static_cast<ChatMessageViewsHolder&>(row);
  const auto model = GetChat(row.ItemIndex);
  message.UpdateFromModel(*model, Parameters);
  if (onUpdateViewsHolder) onUpdateViewsHolder(message);
  // Checked after the callback, so a size change that it flags on the model is still picked up.
  if (model->HasPendingVisualSizeChange) row.MarkForRebuild();
}

void ChatScrollView::OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int) {
  // Without this, a row taken away in mid-animation would come back for another message with its
  // panel partly open.
  static_cast<ChatMessageViewsHolder&>(row).DeactivatePopupAnimation();
}

void ChatScrollView::Describe(Type<ChatScrollView>& type) {
  using Self = ChatScrollView;
  // The defaults given for AddChat stand for its last three parameters: no icon, no image, and
  // freezeEndEdge off.
  type.Base<RecyclingList>()
      .Field("Parameters", &Self::Parameters)
      .Field("onCreateViewsHolder", &Self::onCreateViewsHolder)
      .Field("onUpdateViewsHolder", &Self::onUpdateViewsHolder)
      .Method("AddChat", &Self::AddChat, {nullptr, nullptr, false})
      .Method("RemoveChat", &Self::RemoveChat)
      .Method("GetChat", &Self::GetChat);
}

}  // namespace ui
