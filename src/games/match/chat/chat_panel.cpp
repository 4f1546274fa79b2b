/*
 * Builds the chat picker's two tabs and turns clicks on them into reports to the match controller.
 * At creation, one emote object and one phrase object found in the layout are each cloned until
 * there are ChatData::kChoices, and each copy then gets a button component and an id. A click on
 * one goes through ReportClicks to MatchController::Instance(), looked up at that moment, so the
 * panel keeps no pointer to the controller. SelectTab switches the views and leaves the look of
 * the tabs to Refresh.
 */
#include "games/match/chat/chat_panel.h"

#include "engine/anim/figures.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "games/match/flow/match_controller.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

using shared::BLD_SoundManage;

constexpr const char* kEmoteTab = "button_bq";
constexpr const char* kEmoteView = "BQ_Layer";
constexpr const char* kPhraseView = "Chat_Layer";
constexpr int kEmoteColumns = 3;
constexpr Vec2 kEmoteCell{130, 162};

/// `first` and a copy of it for each further choice, in rows from left to right.
std::vector<Ref<SceneObject>> LayOutChoices(Ref<SceneObject> first, int columns, Vec2 cell) {
  // The original counts as choice 0, so the index in the result is the choice's id.
  std::vector<Ref<SceneObject>> all{first};
  for (int k = 1; k < ChatData::kChoices; ++k) {
    const Ref<SceneObject> copy = all.emplace_back(first->Clone(first->Parent()));
    copy->SetName(fmt::format("{}_{}", first->Name(), k));
    // Rows go down, hence the minus. With 3 columns and a cell of 130 by 162, k = 4 is column 1 of
    // row 1, at (130, -162) from the first.
    copy->SetLocalPosition(first->LocalPosition() + Vec3(Vec2(k % columns, -(k / columns)) * cell, 0));
  }
  return all;
}

bool IsChoice(int id) { return id >= 0 && id < ChatData::kChoices; }

/// The clicks on the owner's object, once it has an id.
void ReportClicks(Component& owner, void (MatchController::*report)(int), const int& id) {
  // The id is captured by reference, so the handler reads the owner's field at the time of the
  // click and may be added before the id is set. Until then the field is -1, and a click neither
  // sounds nor reports.
  owner.GetObject().GetOrAdd<Button>()->Clicked.Add(&owner, [report, &id] {
    if (!IsChoice(id)) return;
    BLD_SoundManage::PlayBtnSound();
    if (MatchController* controller = MatchController::Instance()) (controller->*report)(id);
  });
}

}  // namespace

void ChatPanel::OnCreate() {
  CloseOnRelease(GetObject());
  for (const bool emotes : {true, false}) {
    At<Button>(emotes ? kEmoteTab : m_profile.phraseTab)->Clicked.Add(this, [this, emotes] {
      BLD_SoundManage::PlayBtnSound();
      SelectTab(emotes);
    });
  }
  // Both lists are filled before the first tab is selected, and the panel hides last, so the first
  // Show opens on the emotes.
  BuildEmoteGrid();
  BuildPhraseList();
  SelectTab(true);
  Hide();
}

void ChatPanel::CloseOnRelease(SceneObject& area) {
  const Ref<PointerRelay> relay = area.GetOrAdd<PointerRelay>();
  relay->Pressed.Add(this, [](PointerEvent&) {});  // A release goes to whoever took the press.
  relay->Released.Add(this, [this](PointerEvent&) {
    BLD_SoundManage::PlayBtnSound();
    Hide();
  });
}

void ChatPanel::SelectTab(bool showEmoji) {
  At(kEmoteView)->SetActive(showEmoji);
  At(kPhraseView)->SetActive(!showEmoji);
  Refresh(*At(kEmoteTab), *At(m_profile.phraseTab), showEmoji);
}

void ChatPanel::BuildEmoteGrid() {
  const auto buttons = LayOutChoices(At(kEmoteView)->At("SpineAni"), kEmoteColumns, kEmoteCell);
  for (int id = 0; id < ChatData::kChoices; ++id) {
    buttons[id]->Add<EmoteButton>()->SetEmotionID(id);
  }
}

void ChatPanel::BuildPhraseList() {
  // With one column, k % 1 is 0 and k / 1 is k, so phrase k sits k spacings below the first.
  const auto buttons = LayOutChoices(At(kPhraseView)->At("TextItem"), 1, {0, m_profile.phraseSpacing});
  for (int id = 0; id < ChatData::kChoices; ++id) {
    buttons[id]->Add<PhraseButton>(m_profile.data)->SetWordInfo(id);
  }
}

void ChatPanel::EmoteButton::OnCreate() { ReportClicks(*this, &MatchController::CallBack_ChatFaceAni, m_iEmotionID); }

void ChatPanel::EmoteButton::SetEmotionID(int id) {
  if (!IsChoice(id)) return;
  m_iEmotionID = id;
  const auto figure = At<SkeletonGraphic>(".");
  figure->SetSkeleton(ChatData::FindEmote(id));
  figure->Play(ChatData::kEmoteClip, true);
}

void ChatPanel::PhraseButton::OnCreate() { ReportClicks(*this, &MatchController::CallBack_ChatQuickWord, m_iWordID); }

void ChatPanel::PhraseButton::SetWordInfo(int id) {
  if (!IsChoice(id)) return;
  m_iWordID = id;
  At<Text>("Text")->SetText(m_data.GetChatWord(id));
}

void ChatPanel::Describe(Type<ChatPanel>& type) {
  type.Base<Component>().Method("Show", &ChatPanel::Show).Method("Hide", &ChatPanel::Hide);
}

}  // namespace games::match
