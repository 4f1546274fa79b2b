// The wait for an opponent, and the "VS" that leads to the table.
#pragma once

#include "games/match/screens/screen_parts.h"

namespace games::match {

/// Goes on "8ball_Match_Layer", and hides that. Seats are local.
class MatchingScreen : public Component {
 public:
  void Show();
  /// Also calls off a start that is under way.
  void Hide() { GetObject().SetActive(false); }
  bool IsShow() const { return GetObject().IsActiveSelf(); }

  void AddPlayerNode(int localSeat);
  void RemovePlayerNode(int localSeat);
  /// The cards do not show who is ready.
  void SetPlayerReady(int /*localSeat*/, bool /*ready*/) {}
  /// Shows the "VS" once the screen has opened, and 3 s later calls the controller's CallBack_GameStart.
  void GameStart();

  static void Describe(Type<MatchingScreen>& type);

  /// One player's card.
  struct Card {
    void Bind(Ref<SceneObject> object);
    /// Null shows an empty seat.
    void Show(const PlayerData* player) const;

    PlayerFace face;
    Ref<SceneObject> m_tsHeadRolling;  ///< Optional.
  };

 protected:
  virtual void PlayBackSound();

 private:
  void OnCreate() override;
  void OnClickBack();
  Routine CountTime();
  Routine Open();
  Routine HandOver();

  PerSeat<Card> m_cards;
  Ref<SceneObject> m_btnQuit;
  Ref<SceneObject> m_goMatching;
  Ref<Text> m_textTime;
  Ref<SceneObject> m_goVSAni;
  OwnSound m_soundMatching;
  bool m_bAniShowEnd = false;
  bool m_bGameStart = false;
};

}  // namespace games::match
