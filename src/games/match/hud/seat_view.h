// One player's corner of the HUD: avatar, name and a row of balls.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "framework/avatars/head_icon.h"
#include "games/match/flow/match_table.h"

namespace games::match {

class SeatView : public Component {
 public:
  static void Describe(Type<SeatView>& type);

  /// Takes whoever sits at that seat of the table.
  virtual void SetPlayerInfo(int localSeat) = 0;
  virtual void RefreshBallInfo() = 0;
  virtual void RefreshInfo(const MatchPlayer& player);

  /// Marks the avatar while the player's link is down.
  void ShowOffline(bool offline);

  void HideBall(int index);
  void ClearAllBallInfo();
  /// In the world.
  Vec3 GetHeadPos() const { return (m_headIcon ? m_headIcon->GetObject() : GetObject()).Position(); }
  void OnClick_HeadIcon();

 protected:
  explicit SeatView(int ballSlots) : m_ballNodes(ballSlots) {}
  void OnCreate() override;

  /// Gives whether somebody sits there.
  bool TakePlayer(int localSeat);
  /// An index out of range does nothing.
  void ShowPicture(int index, const std::string& sprite, Color color = kWhite);

  std::shared_ptr<MatchPlayer> m_playerNode;
  Ref<Text> m_textUserName;
  Ref<HeadIcon> m_headIcon;

 private:
  Ref<SceneObject> m_goOffline;
  Ref<Image> BallAt(int index) const;

  std::vector<Ref<Image>> m_ballNodes;
};

}  // namespace games::match
