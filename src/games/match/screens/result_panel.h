// Who won and how much, and the choice between another game and leaving.
#pragma once

#include "games/match/flow/events.h"
#include "games/match/screens/outcome.h"
#include "games/match/screens/result_row.h"

namespace games::match {

/// Goes on "8ball_Gameresult_Layer", and hides that. A game binds the button that it offers, and adds its own figures.
class ResultPanel : public Component {
 public:
  virtual std::span<const LossTexts> Texts() const = 0;

  /// Shows the result that the table's model holds. Left alone, it quits after half a minute.
  void Show();
  void Hide();
  bool IsShow() const { return GetObject().IsActiveSelf(); }
  /// Its award is announced once the coins have been counted.
  void ShowLevelUp(ByteView message);
  void SetPlayerRegame(int localSeat, int userId);

  // After OnClick_Quit, these do nothing.
  void OnClick_Continue() { GoOn(GameDefine::kRegame); }
  void OnClick_ChangeTable() { GoOn(GameDefine::kChangeTable); }
  void OnClick_Quit();

 protected:
  void OnCreate() override;
  /// Of the buttons in "root/Btn_Layer", shows only this one.
  void OfferButton(std::string_view name, std::function<void()> action);
  ResultRow& Row(int localSeat) const { return *m_rows.at(localSeat); }

  virtual int64_t ShownMoney(const Outcome& outcome) const = 0;
  /// After the rows have been filled.
  virtual void ShowExtras(const Outcome& outcome) = 0;
  /// Whenever the panel hides, from its creation on.
  virtual void HideExtras() {}

 private:
  void FillRow(int localSeat, const Outcome& outcome);
  void ShowWinner(PerSeat<bool> won);
  Routine CountCoins(float seconds);
  void CheckLevelUp();
  void GoOn(const char* how);

  PerSeat<Ref<ResultRow>> m_rows;
  Ref<SceneObject> m_goBtnLayer;
  std::optional<PlayerUpdateLvdDef> m_msgLevelUp;
  bool m_bCanShowLevelUpAni = false;
  bool m_bClickQuit = false;
};

}  // namespace games::match
