/*
 * Fills one player's corner of the HUD from the player who sits there. OnCreate finds the parts
 * and puts an empty picture into each ball slot. Subclasses remember a player with TakePlayer and
 * draw the balls with ShowPicture, while RefreshInfo writes name, avatar and offline mark.
 */
#include "games/match/hud/seat_view.h"

#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "games/match/flow/match_controller.h"
#include "games/match/hud/parts.h"
#include "games/shared/sound_manage.h"

namespace games::match {

void SeatView::OnCreate() {
  m_textUserName = PartOf<Text>(*this, "TextName");
  SetLabel(m_textUserName, {});
  m_headIcon = AddTo<HeadIcon>(PartOf(*this, "HeadIcon_Mask"));
  SetClick(PartOf(*this, "BtnHeadIcon"), this, &SeatView::OnClick_HeadIcon);
  m_goOffline = GetObject().Find("Offline");
  ShowOffline(false);
  for (size_t i = 0; i < m_ballNodes.size(); ++i) {
    // Slots count from 1 in the template and from 0 in the vector: index 0 is Ball_1. A missing
    // slot leaves its entry empty, and later calls pass over it.
    const Ref<SceneObject> slot = PartOf(*this, Format("Balls/Ball_{0}", i + 1));
    if (!slot) continue;
    m_ballNodes[i] = SceneObject::Create("ball", slot)->Add<Image>();
    m_ballNodes[i]->touchable = false;
  }
  // The new pictures have no sprite yet, so they stay hidden until ShowPicture gives them one.
  ClearAllBallInfo();
}

bool SeatView::TakePlayer(int localSeat) {
  // This replaces the earlier player even when nobody sits there; a click on the avatar then does
  // nothing.
  m_playerNode = MatchTable::Instance().LocalPlayer<MatchPlayer>(localSeat);
  return m_playerNode != nullptr;
}

void SeatView::RefreshInfo(const MatchPlayer& player) {
  SetLabel(m_textUserName, CommonMethod::GetHideNickName(player.szNickName));
  if (m_headIcon) m_headIcon->SetHeadIconInfo(player.iUserID, player.szShowUrl);
  ShowOffline(player.isOffline);
}

void SeatView::ShowOffline(bool offline) { SetShown(m_goOffline, offline); }

void SeatView::OnClick_HeadIcon() {
  MatchController* controller = MatchController::Instance();
  if (!m_playerNode || !controller) return;
  shared::BLD_SoundManage::PlayBtnSound();
  controller->ShowPlayerDetailInfo(m_playerNode->LocalTablePos);
}

Ref<Image> SeatView::BallAt(int index) const {
  // With 7 slots, 0 to 6 pass, while -1 and 7 give an empty reference.
  return index >= 0 && index < std::ssize(m_ballNodes) ? m_ballNodes[index] : nullptr;
}

void SeatView::ShowPicture(int index, const std::string& sprite, Color color) {
  const Ref<Image> ball = BallAt(index);
  if (!ball) return;
  SetShown(ball, true);
  CommonMethod::ChangeSpriteFromAssets(ball, sprite);
  // The picture is used again for other balls, so its colour is set each time; otherwise it would
  // keep the last one's.
  ball->SetColor(color);
}

void SeatView::HideBall(int index) { SetShown(BallAt(index), false); }

void SeatView::ClearAllBallInfo() {
  for (const Ref<Image>& ball : m_ballNodes) SetShown(ball, false);
}

void SeatView::Describe(Type<SeatView>& type) {
  type.Base<Component>()
      .Method("SetPlayerInfo", &SeatView::SetPlayerInfo)
      .Method("RefreshBallInfo", &SeatView::RefreshBallInfo)
      .Method("GetHeadPos", &SeatView::GetHeadPos)
      .Method("OnClick_HeadIcon", &SeatView::OnClick_HeadIcon);
}

}  // namespace games::match
