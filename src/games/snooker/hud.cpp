/*
 * Shows the scores, the balls on, the record badges with their tips, and the surrender button.
 * SNK_GameMainUI finds the parts in OnCreate and passes refreshes on to them. They read the player
 * nodes and SNK_TableItem at the moment of the call and do not watch them, so the models have to
 * be updated before a refresh. Clicks go the other way: a badge opens the tip of its seat, and a
 * surrender goes out through Report.
 */
#include "games/snooker/hud.h"

#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "framework/config/globe_text.h"
#include "framework/resources/asset_util.h"
#include "games/match/hud/parts.h"
#include "games/snooker/table_item.h"

namespace games::snooker {
namespace {

using namespace match;

struct Badge {
  int above;
  const char* picture;
  const char* font;
  float numberY;
};

// The highest limit comes first, because the search takes the first row that the record exceeds:
// 61 gets the first badge, 41 to 60 the second, and 40 or less none.
constexpr Badge kBadges[] = {{60, "snooker_game_dg2", "snooker_num4", -7.45f},
                             {40, "snooker_game_dg1", "snooker_num3", -4.45f}};

constexpr int kRecordText = 25;

std::shared_ptr<SNK_PlayerNode> PlayerAt(int localSeat) {
  return MatchTable::Instance().LocalPlayer<SNK_PlayerNode>(localSeat);
}

}  // namespace

// One picture slot for each colour, all of which are needed when any colour may be played.
SNK_PlayerInfo::SNK_PlayerInfo() : SeatView(kColorCount) {}

void SNK_PlayerInfo::OnCreate() {
  SeatView::OnCreate();
  SetShown(PartOf(*this, "LevelIcon"), false);
  m_imgRecord = PartOf<Image>(*this, "Record");
  m_txtRecordNum = PartOf<Text>(*this, "Record/Num");
}

void SNK_PlayerInfo::SetPlayerInfo(int localSeat) {
  GetObject().SetActive(TakePlayer(localSeat));
  if (m_playerNode) RefreshInfo(*m_playerNode);
}

void SNK_PlayerInfo::RefreshBallInfo() {
  if (!m_playerNode) return;
  const auto show = [this](int slot, int value) { ShowPicture(slot, Format("snooker_game_topball_{0}", value)); };
  const int ballOn = SNK_TableItem::Instance().iPlayerNextBallIndex;
  // A single ball on fills slot 0 alone. The other slots are not cleared here;
  // RefreshPlayerBallInfo resets them beforehand.
  if (ballOn != SNK_TableItem::kAnyColorOn) return show(0, ballOn);
  // Relies on the colours having consecutive values from yellow upwards, so that slot 2 shows the
  // value two above yellow.
  for (int slot = 0; slot < kColorCount; ++slot) show(slot, SNK_TableItem::SCORE_BALL_YELLOW + slot);
}

void SNK_PlayerInfo::ShowPlayerHighestScore(int localSeat) {
  // An empty seat counts as a record of 0, which hides the badge.
  const int record = TakePlayer(localSeat) ? PlayerAt(localSeat)->m_iHighestComboRecord : 0;
  const Badge* badge = std::ranges::find_if(kBadges, [record](const Badge& each) { return record > each.above; });
  SetShown(m_imgRecord, badge != std::end(kBadges));
  if (badge == std::end(kBadges) || !m_txtRecordNum) return;
  CommonMethod::ChangeSpriteFromAssets(m_imgRecord, badge->picture);
  m_txtRecordNum->SetFont(AssetUtil::GetAsset<Font>(AssetUtil::kSceneAssets, badge->font));
  m_txtRecordNum->SetText(std::to_string(record));
  // The height is set along with the font because each badge has its own.
  m_txtRecordNum->GetObject().SetLocalPosition({0, badge->numberY, 0});
}

void SNK_PlayerScore::OnCreate() {
  m_txtScoreSelf = PartOf<Text>(*this, "skor_num1");
  m_txtScoreOther = PartOf<Text>(*this, "skor_num0");
  ResetScore();
}

void SNK_PlayerScore::ResetScore() {
  SetLabel(m_txtScoreSelf, "0");
  SetLabel(m_txtScoreOther, "0");
}

void SNK_PlayerScore::SetScore() {
  // A seat without a player keeps the score it shows.
  if (const auto own = PlayerAt(Hud::kOwnSeat)) SetLabel(m_txtScoreSelf, std::to_string(own->m_iGameScore));
  if (const auto other = PlayerAt(Hud::kOtherSeat)) SetLabel(m_txtScoreOther, std::to_string(other->m_iGameScore));
}

void SNK_MainUI_RecordTip::OnCreate() {
  m_txtTips = PartOf<Text>(*this, "ImgTip/Text");
  m_rtBG = PartOf<RectTransform>(*this, "ImgTip");
  // Being active doubles as the sign that a tip is open, so it has to start hidden.
  GetObject().SetActive(false);
}

void SNK_MainUI_RecordTip::ShowRecordTip(int record) {
  constexpr float kNarrowest = 160, kWidest = 500, kMargin = 20, kOneLine = 30, kTwoLines = 62;
  // Clicks on an open tip are ignored, so they neither extend its three seconds nor start a second
  // closing routine.
  if (GetObject().IsActiveSelf() || !m_txtTips) return;
  GetObject().SetActive(true);
  m_txtTips->SetText(Format(AG_GameText::GetText(kRecordText), record));

  // Measured after the new text is set, as the width depends on it.
  const float wanted = m_txtTips->PreferredWidth();
  // A text 230.4 wide gives 231 + 20 = 251, one of 100 gives 160 + 20 = 180, and one of 700 gives
  // 500 + 20 = 520.
  const float width = Clamp(std::ceil(wanted), kNarrowest, kWidest) + kMargin;
  // The unlimited width decides on the height: exactly 500 still fits on one line, anything wider
  // gets two.
  m_txtTips->Frame().SetSize({width, wanted > kWidest ? kTwoLines : kOneLine});
  m_rtBG->SetLength(0, width);
  // Keeps the right end in place for a background centred on its position. With a parent 300 wide,
  // a width of 251 gives x = 34.5 and one of 520 gives x = -100; adding half the width makes 160
  // both times.
  m_rtBG->GetObject().SetLocalPosition({(At<RectTransform>(".")->Size().x - width + kMargin) / 2, -55, 0});
  StartRoutine(AutoClosePopup(3));
}

Routine SNK_MainUI_RecordTip::AutoClosePopup(float seconds) {
  co_await Seconds(seconds);
  GetObject().SetActive(false);
}

void SNK_GameMainUI::OnCreate() {
  Hud::OnCreate();
  m_imgBtnSetBg = PartOf(*this, "GameSet_BG");
  for (const Ref<SceneObject>& part : {m_imgBtnSetBg, m_btnSet, m_goMenuLayer}) {
    LeanToward(part, NodeScreenAdapter::DIR::RIGHT);
  }
  BindMenu(PartOf(*this, "GameSet_Layer/Bg"));
  m_btnSurrender = PartOf(*this, "Btn_Surrender");
  SetClick(m_btnSurrender, this, &SNK_GameMainUI::OnClick_Surrender);

  AddRecordTip(kOwnSeat, "Self_RecordTip", "Self_Info/Record");
  AddRecordTip(kOtherSeat, "Other_RecordTip", "Other_Info/Record");
  m_playerScore = AddTo<SNK_PlayerScore>(PartOf(*this, "skor"));
  m_sysTime = AddTo<SNK_MainUI_SysTime>(PartOf(*this, "SystemTime"));
  m_netState = AddTo<SNK_ManiUI_NetState>(PartOf(*this, "Btn_NetTip"), "snooker_game_icon_wifi");
}

// Links a badge to the tip of the same seat. The seat number is also the index into
// m_playerRecordTip.
void SNK_GameMainUI::AddRecordTip(int localSeat, std::string_view tip, std::string_view badge) {
  m_playerRecordTip[localSeat] = AddTo<SNK_MainUI_RecordTip>(PartOf(*this, tip));
  SetClick(PartOf(*this, badge), this, [this, localSeat] { OnClick_Record(localSeat); });
}

void SNK_GameMainUI::Show() {
  // The button stays away at the start of a match until RefreshSurrenderButtonActive finds a
  // reason to show it.
  SetShown(m_btnSurrender, false);
  // Hiding the HUD ends the routine that would have closed a tip.
  for (const Ref<SNK_MainUI_RecordTip>& tip : m_playerRecordTip) SetShown(tip, false);
  Hud::Show();
  ShowCorners(true);
  RefreshPlayers();
  if (m_playerScore) m_playerScore->ResetScore();
}

void SNK_GameMainUI::ShowByGuideStep(int step) {
  Hud::ShowByGuideStep(step);
  ShowCorners(false);
}

void SNK_GameMainUI::ShowCorners(bool inMatch) {
  SetShown(m_imgBtnSetBg, inMatch);
  SetShown(m_netState, inMatch);
  // The clock is shown in the guide as well, unlike the settings background and the network state.
  if (m_sysTime) m_sysTime->ShowTime();
}

void SNK_GameMainUI::SetNetTimeDelay(int64_t milliseconds) {
  if (m_netState) m_netState->SetNetDelayTime(static_cast<float>(milliseconds));
}

void SNK_GameMainUI::RefreshPlayerBallInfo(int localSeat) {
  // Both seats are cleared first, so that the balls on appear only beside the player named by
  // localSeat.
  for (const Ref<SeatView>& seat : Seats()) seat.As<SNK_PlayerInfo>()->ResetBallInfo();
  if (const Ref<SeatView> seat = Seat(localSeat)) seat->RefreshBallInfo();
}

void SNK_GameMainUI::RefreshPlayerScore() {
  if (m_playerScore) m_playerScore->SetScore();
}

void SNK_GameMainUI::ShowPlayerHighestScore() {
  for (const int localSeat : {kOwnSeat, kOtherSeat}) {
    if (const auto seat = Seat(localSeat).As<SNK_PlayerInfo>()) seat->ShowPlayerHighestScore(localSeat);
  }
}

void SNK_GameMainUI::RefreshSurrenderButtonActive() {
  const SNK_TableItem& table = SNK_TableItem::Instance();
  const auto own = PlayerAt(kOwnSeat), other = PlayerAt(kOtherSeat);
  // True when clearing the table would at best draw level: with 20 against 55 and 35 points left,
  // 55 >= 20 + 35 holds. With a seat empty it is false.
  const bool hopeless = own && other && other->m_iGameScore >= own->m_iGameScore + table.TableRemainMaxScore();
  SetShown(m_btnSurrender, table.m_bCanSurrend && hopeless);
}

void SNK_GameMainUI::SurrenderCounter() {
  // The flag alone does not bring up the button, as the score must be hopeless too. It stays set,
  // so later refreshes can show the button once the score gets there.
  SNK_TableItem::Instance().m_bCanSurrend = true;
  RefreshSurrenderButtonActive();
}

void SNK_GameMainUI::OnClick_Surrender() {
  // Hidden before the report, so that a second click cannot send it again. A later refresh may
  // bring the button back, since m_bCanSurrend is not cleared here.
  SetShown(m_btnSurrender, false);
  Report(SNK_GameDefine::CLICK_SURRENDER, "");
}

void SNK_GameMainUI::OnClick_Record(int localSeat) {
  const auto player = PlayerAt(localSeat);
  if (!player || !m_playerRecordTip[localSeat]) return;
  // The record is read at the click, so the tip gives the current value even if the badge was
  // drawn earlier.
  m_playerRecordTip[localSeat]->ShowRecordTip(player->m_iHighestComboRecord);
}

void SNK_GameMainUI::Describe(Type<SNK_GameMainUI>& type) {
  // The text names are what callers by name depend on; the first is spelled differently from its
  // C++ method.
  type.Base<Hud>()
      .Method("ShowShootControll", &SNK_GameMainUI::ShowShootController)
      .Method("SurrenderCounter", &SNK_GameMainUI::SurrenderCounter)
      .Method("OnClick_Surrender", &SNK_GameMainUI::OnClick_Surrender)
      .Method("OnClick_Record", &SNK_GameMainUI::OnClick_Record);
}

void RegisterHudTypes() {
  Register<SNK_GameMainUI>("SNK_GameMainUI");
  RegisterDerived<SNK_MainUI_RecordTip, Component>("SNK_MainUI_RecordTip");
  RegisterDerived<SNK_PlayerInfo, SeatView>("SNK_PlayerInfo");
  RegisterDerived<SNK_PlayerScore, Component>("SNK_PlayerScore");
}

}  // namespace games::snooker
