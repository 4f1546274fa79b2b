/*
 * Plays the server for a real match scene and records what the client sends back. The server's
 * handlers append each recorded message to `m_sent` under `m_mutex`, and the test counts and takes
 * messages from there under the same lock. Sending and closing go through `m_loop.Call`, so that
 * they run on the server's loop. A message said to the client is followed by an echo, whose
 * acknowledgement tells that the message was read. A game needs the order of StartGame: load the
 * scene, admit, introduce, then send the start record.
 */
#include "tests/match_fixture/match_test.h"

#include <atomic>
#include <numeric>
#include <thread>

#include "engine/core/types/json.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "framework/config/agent_profiles.h"
#include "framework/scene/simple_msg_dispatch.h"
#include "framework/state/globe_data.h"
#include "games/eightball/records.h"
#include "games/match/flow/match_command.h"
#include "games/match/flow/views.h"
#include "games/shared/loading_layer.h"
#include "games/snooker/records.h"
#include "module/module.h"
#include "net/transport/dispatcher_util.h"

namespace support {

using namespace engine;
using namespace framework;
using games::match::MatchMessage;
using Message = AG_FactoryMessage;

namespace {

constexpr uint32_t kLoopback = 0x0100007f;
constexpr double kFrame = 1. / 60;

Ref<MsgBoxLogic> Box() { return CMsgBox::ShareMsgBox().m_sMsgBoxImp.As<MsgBoxLogic>(); }

template <class Start>
Start RackedInOrder() {
  Start start;
  // The first place gets ball 1, the second ball 2, and so on, so that each run starts from the
  // same rack.
  std::iota(start.cBallIndex.begin(), start.cBallIndex.end(), 1);
  start.liPlayerMoney = {5000, 5000};
  return start;
}

}  // namespace

MatchTest::MatchTest() {
  Log::SetPrintLevel(LogLevel::Warning);
  const auto record = [this](int msgType) {
    m_server.On(msgType, [this, msgType](standins::Link&, ByteView message) {
      const std::lock_guard lock(m_mutex);
      m_sent.emplace_back(msgType, ToBytes(message));
    });
  };
  // The bound is exclusive, so 40999 is the last type of the range. A type that is registered
  // neither here nor below never reaches `m_sent`, and TakeSent would wait for it and then throw.
  for (int msgType = Message::GAME_INFO_RES_MSG; msgType < 41000; ++msgType) record(msgType);
  for (const int msgType : {Message::AUTHEN_REQ_MSG, Message::NETWORK_TEST_MSG, Message::GAME_REFRESH_USERINFO})
    record(msgType);
}

void MatchTest::LoadScene(int gameId, bool withTutorial) {
  module::Wire();
  m_phone.emplace("", [](const std::string&) {});
  // Set before the scene loads, so that the scene's code finds it from the start. With a tutorial
  // the preference stays as it was.
  if (!withTutorial) Preferences::SetInt("guide_ok", 1);

  GlobeData& data = GlobeData::GetInstance();
  OrbelUserLoginDataDef record;
  record.iUserID = kOwnId;
  record.iGameID = gameId;
  record.szUseSection = AgentProfiles::GetUseSection();
  // Address and port of the test's own server, so that the client connects back to this process.
  record.iServerIP = kLoopback;
  record.iServerPort = m_server.Port();
  record.szCocosWritablePath = Folders::Data();
  data.SetOrbelUserLoginData(record);
  data.SetEnterServerInfo(record);
  // Whatever is not kSnooker, the private room included, gets the 8ball label and scene.
  data.m_resourceConfig.lisCatalogLabels = {"common", "match", gameId == kSnooker ? "snooker" : "8ball"};
  Scenes::LoadNow(*Assets::Get<Template>(gameId == kSnooker ? "snooker/scene/BLD_Scene_Snooker"
                                                            : "eightball/scene/BLD_Scene_8Ball"));
  RunFrame();
  // Time stands still while the labels load, or a slow machine would look like a stall.
  ASSERT_TRUE(AwaitOutside([] { return games::shared::BLD_LoadingLayer::Instance()->TargetProcess() >= 1; }, 1e-3));
  // The labels are in by now, so the frames may have their usual length again.
  ASSERT_TRUE(AwaitOutside([this] { return static_cast<bool>(Flow().m_gameAniLayer); }, kFrame));
}

// Takes the request out of the record, so that a second call after a new connection waits for a
// new request and does not find the old one.
void MatchTest::Admit() {
  TakeSent(Message::AUTHEN_REQ_MSG);
  // The test's clock runs far ahead of the socket, so probes would go unanswered.
  Scenes::FindFirst<games::match::MatchCommand>()->StopNetTest();
  Say(Message::AUTHEN_RES_MSG, AuthenResDef{.UserID = kOwnId});
}

// Table positions go out counted from 1, so positions 1 and 2 are the seats 0 and 1.
void MatchTest::Introduce(int8_t notifyType) {
  Say(Message::GAME_INFO_RES_MSG,
      GameInfoResDef{
          .ResType = notifyType, .MinStartNum = 2, .BasePoint = 100, .SendCardTime = 30, .MaxTimeoutCount = 3});
  Say(Message::GAME_PLAYER_INFO_MSG,
      ClientPlayerInfoDef{.UserID = kOwnId, .szNickName = "Alex", .liMoney = 5000, .cServerTablePos = 1});
  Say(Message::GAME_PLAYER_INFO_MSG,
      ClientPlayerInfoDef{.UserID = kOtherId, .szNickName = "Mira", .liMoney = 5000, .cServerTablePos = 2});
}

void MatchTest::StartGame(int gameId) {
  LoadScene(gameId);
  Admit();
  Introduce();
  if (gameId == kSnooker) {
    Say(MatchMessage::kGameStart, RackedInOrder<games::snooker::SNK_GameStartServerDef>());
  } else {
    Say(MatchMessage::kGameStart, RackedInOrder<games::eightball::EB_GameStartServerDef>());
  }
  ASSERT_TRUE(RunUntil([this] { return Flow().m_gameMainUI->IsShow(); }));
}

void MatchTest::SayBytes(int msgType, Bytes message) {
  SendBytes(msgType, std::move(message));
  Synchronize();
}

void MatchTest::SendBytes(int msgType, Bytes message) {
  // Needs an open link, and takes the newest. The lambda may borrow the message, because Call
  // returns only after it has run.
  m_loop.Call([&] { m_server.Links().back()->SendBytes(msgType, message); });
}

// A second thread keeps the link's backlog filled while this one runs frames, which read the
// messages off again. `sent` needs no atomic, since it is read only after the join. It counts what
// was handed to the link, which can be more than the client has read.
int64_t MatchTest::Stream(int msgType, const Bytes& message, const std::function<bool()>& running) {
  // A little more than a socket takes at once, so that the client never waits for the server.
  constexpr size_t kAhead = size_t{64} << 10;
  std::atomic<bool> stop = false;
  int64_t sent = 0;
  std::thread feeder([&] {
    while (!stop) {
      // False when no link is left. The feeder then ends by itself, while the frames go on until
      // `running` gives false.
      const bool open = m_loop.Call([&] {
        const auto links = m_server.Links();
        if (links.empty()) return false;
        // Checked before each send, so the backlog passes the mark by one message at most.
        while (links.back()->Backlog() < kAhead) {
          links.back()->SendBytes(msgType, message);
          ++sent;
        }
        return true;
      });
      if (!open) return;
      std::this_thread::yield();
    }
  });
  while (running()) RunFrame();
  stop = true;
  feeder.join();
  return sent;
}

/// The client acknowledges an echo even while it is locked, and a socket keeps its order.
void MatchTest::Synchronize() {
  // Counted before the echo goes out. Counted later, it might include the acknowledgement already,
  // and the wait would see no rise.
  const int before = Count(Message::NETWORK_TEST_MSG);
  m_loop.Call([&] {
    if (const auto links = m_server.Links(); !links.empty())
      links.back()->Send(Message::NETWORK_TEST_MSG, NetWorkTestDef{});
  });
  const auto pump = Scenes::FindFirst<SimpleMsgDispatch>();
  ASSERT_TRUE(AwaitOutside([&] {
    pump->RefreshNetMsg();
    // A lost link ends the wait too, since no acknowledgement can come over it.
    return Count(Message::NETWORK_TEST_MSG) > before || !IsLinked();
  }));
}

// Echo messages count only if they are acknowledgements. One of another kind would otherwise end
// the wait in Synchronize too early.
int MatchTest::Count(int msgType) {
  const std::lock_guard lock(m_mutex);
  return static_cast<int>(std::ranges::count_if(m_sent, [&](const auto& sent) {
    return sent.first == msgType &&
           (msgType != Message::NETWORK_TEST_MSG ||
            net::XConvert::ToObject<NetWorkTestDef>(sent.second).Type == NetWorkTestDef::kAcknowledgement);
  }));
}

int MatchTest::CountSent(int msgType) {
  Synchronize();
  return Count(msgType);
}

// Entries stand in order of arrival, so the first match is the oldest. The lock is let go between
// the count and the search, which does no harm because the handlers only append and nothing else
// erases.
Bytes MatchTest::TakeSent(int msgType) {
  const bool arrived = AwaitOutside([&] {
    if (const auto pump = Scenes::FindFirst<SimpleMsgDispatch>()) pump->RefreshNetMsg();
    return Count(msgType) > 0;
  });
  if (!arrived) throw Error("The client has not sent {}", msgType);
  const std::lock_guard lock(m_mutex);
  const auto found = std::ranges::find_if(m_sent, [&](const auto& sent) { return sent.first == msgType; });
  Bytes message = std::move(found->second);
  m_sent.erase(found);
  return message;
}

void MatchTest::CutLink() {
  m_loop.Call([this] {
    for (const auto& link : m_server.Links()) link->Close();
  });
}

// Runs no frames, so the client's own code first meets the loss at its next tick, as SayAndHangUp
// needs. The limit is ten seconds of real time.
void MatchTest::AwaitLostLink() {
  const auto transport = net::DispatcherUtil::GetDispatcher(GdUtil::GlobalParams().m_strMainKey);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (transport->IsConnect() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_FALSE(transport->IsConnect());
}

bool MatchTest::IsLinked() { return !m_server.Links().empty(); }

size_t MatchTest::OpenLinks() { return m_server.Links().size(); }

Bytes MatchTest::Shoot(Vec2 direction, float power) {
  Flow().m_3DScene->GetStick()->SetAimDir({direction.x, 0, direction.y}, false, false);
  RunFrame();
  bool ended = false;
  // Added before the shot is sent, so that an end that comes at once is heard as well.
  const ListenerId listener = Flow().ShotEnded.Add(Owner::Nobody(), [&] { ended = true; });
  net::InsideMsgUtil::SendInsideMsg(games::match::GameDefine::DRAG_TO_SHOOT, power);
  // An EXPECT goes on after a timeout, so the listener is still removed before `ended`, which it
  // refers to, goes out of scope.
  EXPECT_TRUE(RunUntil([&] { return ended; }));
  Flow().ShotEnded.Remove(listener);
  return TakeSent(MatchMessage::kHitResult);
}

// With a place, the ball is set down there at its resting height. Without one, it takes two steps:
// the pose goes to the potted height, and the table is told that the ball is in a pocket.
void MatchTest::Arrange(int id, std::optional<Vec2> place) {
  physics::BallListener& ball = Flow().Physics().Ball(id);
  if (place) return ball.MoveTo({place->x, Flow().Physics().BallHeight(), place->y});
  ball.SetPose({.position = {0, physics::EB_ObjectInfo::kPottedY, 0}});
  ball.SyncToTargetImmediately();
  Flow().Table().SetBallIntoPocket(id);
}

std::string MatchTest::BoxText() { return Box()->IsVisible() ? Box()->Message() : std::string(); }

void MatchTest::AnswerBox(bool confirm) { confirm ? Box()->CallClickConfirm() : Box()->CallClickCancel(); }

Value MatchTest::ReturnRecord() const {
  return m_phone->ReturnRecord() ? ParseJson(*m_phone->ReturnRecord()) : Value();
}

}  // namespace support
