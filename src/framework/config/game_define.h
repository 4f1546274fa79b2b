// Game ids, and the names of the framework's inside messages and sample scenes.
#pragma once

namespace framework {

struct GameIdEnum {
  enum : int { BilliardsSnooker = 37, BilliardsEightBall = 1009, BilliardsEightBallFd = 2009 };
};

struct GameDefine {
  static constexpr char NetStatusError[] = "netStatusError";
  static constexpr char HttpNetStatusError[] = "httpNetStatusError";
  static constexpr char HttpNoDispatcher[] = "httpNoDispatcher";
  static constexpr char QualityAnalyze[] = "qualityAnalyze";
  static constexpr char AccountLogin[] = "accountLogin";
  static constexpr char GuestLogin[] = "guestLogin";
  static constexpr char Exit[] = "exit";
  static constexpr char PlayNow[] = "playNow";
  static constexpr char PlayGame[] = "playGame";
  static constexpr char ShowRoomList[] = "showRoomList";
  static constexpr char BuySuccess[] = "buySucc";

  static constexpr char SampleLogin[] = "SampleLogin";
  static constexpr char SampleLobby[] = "SampleLobby";
  static constexpr char SampleGame[] = "SampleGame";

  /// Whether the game is played in a private room.
  static constexpr bool IsFdGame(int gameId) { return gameId >= 2000 && gameId <= 2999; }
};

}  // namespace framework
