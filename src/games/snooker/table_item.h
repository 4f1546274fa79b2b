// Snooker's model: balls 1 to 10 are the reds, and 11 to 16 the colours from yellow to black.
#pragma once

#include "games/match/flow/match_table.h"
#include "games/snooker/records.h"

namespace games::snooker {

class SNK_PlayerNode : public match::MatchPlayer {
 public:
  int m_iGameScore = 0;
  int m_iHighestComboScore = 0;   ///< The highest break of the frame, once it has ended.
  int m_iHighestComboRecord = 0;  ///< The player's highest ever.
};

using SNK_GlobalParams = AG_GlobalParams;

class SNK_TableItem : public match::MatchTable {
 public:
  enum BallScore {
    SCORE_BALL_RED = 1,
    SCORE_BALL_YELLOW,
    SCORE_BALL_GREEN,
    SCORE_BALL_BROWN,
    SCORE_BALL_BLUE,
    SCORE_BALL_PINK,
    SCORE_BALL_BLACK
  };
  /// Values of iPlayerNextBallIndex; from 2 on it is the value of the one colour that is on.
  static constexpr int kRedOn = 0, kAnyColorOn = 1;

  SNK_TableItem() : MatchTable(kBallCount, kSeatBase) {}
  static SNK_TableItem& Instance() { return Active<SNK_TableItem>(); }

  /// -1 for what is no object ball.
  static int GetBallScore(int id);
  static int ColorOfValue(int value) { return value + 9; }
  /// The most that the shooter can still score.
  int TableRemainMaxScore() const;
  /// The count of balls that went down stays.
  void BakcBallOnTable(int id) { m_iIsBallInPocket.at(id) = 0; }

  bool IsNowPlayerCanFirstHitBall(int id) const override;
  int GetNowPlayerFirstAimBall() const override;
  Result ReadResultOf(ByteView message) const override { return ReadResultAs<SNK_GameResultServerDef>(message); }
  std::shared_ptr<AG_PlayerNode> CreatePlayerNode() override { return std::make_shared<SNK_PlayerNode>(); }

  int iPlayerNextBallIndex = kRedOn;
  int iTurnTotalScore = 0;  ///< The break so far.
  bool m_bCanSurrend = false;
  bool m_bInHandOrFreedom = true;  ///< A cue ball in hand is held to the D.
  std::array<int, kColorCount> iColorBallAgainLoginState{};
  SNK_GameStartServerDef m_msgGameStart;           ///< Of this frame.
  SNK_GameAgainLoginExtraDef m_msgGameAgainExtra;  ///< The last table that a return to the game restored.
};

}  // namespace games::snooker
