// A player's figures, and the props that can be thrown at the opponent.
#pragma once

#include "games/match/screens/screen_parts.h"

namespace games::match {

/// Throws one prop at the player of its card, and then has to cool down.
class PropButton : public Component {
 public:
  static constexpr float COLDING_TIME = 5;  ///< Real seconds.

  /// 1 to 6 are the ordinary props and 7 to 12 the VIP ones; any other changes nothing.
  void SetEmotionType(int type);

  int FaceID = 0;
  int LocalTablePos = 0;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnUpdate() override;
  void Throw();
  void Refresh();

  std::optional<double> m_fLastSendTime;  ///< While it is cooling down.
};

struct PlayerCardProfile {
  const char* body;  ///< The path from a card to the object that holds its parts.
  int gamesText;     ///< Game texts.
  int winRateText;
  const char* vipCard = nullptr;  ///< A third card, which hides with the others; none when null.
};

/// One player's card: their figures, and the props that can be thrown at them.
class PlayerDetails : public Component {
 public:
  explicit PlayerDetails(const PlayerCardProfile& profile) : m_profile(profile) {}

  void Show(const MatchPlayer& player, int localSeat);
  void Hide() { GetObject().SetActive(false); }
  /// The object that holds its parts.
  SceneObject& Body() const { return *m_body; }

 private:
  void OnCreate() override;

  const PlayerCardProfile m_profile;
  Ref<SceneObject> m_body;
};

/// Goes on a template with the cards "Self" and "Other", and hides that.
class PlayerCard : public Component {
 public:
  void Show(int localSeat);
  void Hide();

  static void Describe(Type<PlayerCard>& type);

 protected:
  explicit PlayerCard(PlayerCardProfile profile) : m_profile(profile) {}

  /// After the common parts have been filled.
  virtual void ShowExtras(SceneObject& body, const MatchPlayer& player) = 0;

 private:
  void OnCreate() override;

  const PlayerCardProfile m_profile;
  PerSeat<Ref<PlayerDetails>> m_cards;
  Ref<PlayerDetails> m_oternInfo_VIP;
  bool m_bPointerDownClose = false;
};

}  // namespace games::match
