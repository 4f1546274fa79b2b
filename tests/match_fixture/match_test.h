// A real match scene on a real socket, with the test in the server's place. Its program links `test_match`.
#pragma once

#include <mutex>

#include "games/match/flow/match_flow.h"
#include "standins/host/phone.h"
#include "standins/server/core/game_server.h"
#include "tests/packing/content_test.h"

namespace support {

/// What has to outlast the engine.
struct MatchSurroundings {
  standins::EventLoop m_loop;
  standins::GameServer m_server{m_loop, "127.0.0.1", 0, 0};
  std::optional<standins::Phone> m_phone;
  std::mutex m_mutex;
  std::vector<std::pair<int, engine::Bytes>> m_sent;

  ~MatchSurroundings() { m_loop.Stop(); }
};

/// The player has the server's seat 0, and the opponent seat 1.
class MatchTest : private MatchSurroundings, public ContentTest {
 protected:
  static constexpr int kEightBall = 1009, kPrivateRoom = 2009, kSnooker = 37;
  static constexpr int kOwnId = 11, kOtherId = 22;

  MatchTest();

  /// Loads the game's scene, until all its views are in place.
  void LoadScene(int gameId, bool withTutorial = false);
  /// Waits for the next request to authenticate, and admits the player.
  void Admit();
  /// Tells of the rules, with `notifyType`, and of both players.
  void Introduce(int8_t notifyType = framework::GameInfoNotifyType::SitDown);
  /// All of the above, and the start of a game with the balls racked in order.
  void StartGame(int gameId);

  /// Sends records as one message, and runs frames until the client has read it off the socket.
  void Say(int msgType, const auto&... records) { SayBytes(msgType, net::XConvert::ToByte(records...)); }
  void SayBytes(int msgType, engine::Bytes message);
  /// Sends, and leaves it to the frames that follow to read it.
  void SendBytes(int msgType, engine::Bytes message);
  /// Sends the message over and over, as fast as the client takes it off the socket, while frames run and `running`
  /// holds. Gives how many were sent.
  int64_t Stream(int msgType, const engine::Bytes& message, const std::function<bool()>& running);
  /// The oldest message of that type that the client has sent and the test has not taken. Waits for it.
  engine::Bytes TakeSent(int msgType);
  template <class Record>
  Record TakeSent(int msgType) {
    return net::XConvert::ToObject<Record>(TakeSent(msgType));
  }
  /// How many are left to take, once all that the client has sent has arrived.
  int CountSent(int msgType);
  void CutLink();
  /// As a server that refuses does. The client's next tick finds both the message and the end of the link.
  void SayAndHangUp(int msgType, const auto& record) {
    m_loop.Call([&] { m_server.Links().back()->Send(msgType, record); });
    CutLink();
    AwaitLostLink();
  }
  bool IsLinked();
  /// The links that the server holds open.
  size_t OpenLinks();

  /// Shoots along a level direction, until the balls rest. Gives the shot's message.
  engine::Bytes Shoot(engine::Vec2 direction, float power);
  /// Moves a ball, or with no place takes it out of play.
  void Arrange(int ball, std::optional<engine::Vec2> place);

  games::match::MatchFlow& Flow() const { return *games::match::MatchFlow::GetInstance(); }
  /// The text of the message box; empty when none shows.
  static std::string BoxText();
  static void AnswerBox(bool confirm);
  /// Nil until the module has returned to the host.
  engine::Value ReturnRecord() const;

 private:
  void Synchronize();
  void AwaitLostLink();
  int Count(int msgType);
};

}  // namespace support
