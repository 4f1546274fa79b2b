// A live match of one game, headless, on a real socket with the fuzzer in the server's place. Each input is a run of
// messages that the server sends, one after another, to a game in progress:
//
//   a byte for the type (below 36, the table's type 40961 + it; above, one of the session's), two bytes of length, and
//   the record, whose header is filled in as a server's is.
//
// The match lasts from one input to the next while it stays on its table; each input starts by racking the balls
// again. One that ends it, by a kick-out, a lost link or a return to the host, has the next input start a new one.
// Whatever the server sends, nothing may reach the exception level: a line there, and so the way out that it leads
// to, is a fault.
#pragma once

#include <chrono>
#include <mutex>
#include <numeric>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/io/preferences.h"
#include "engine/scene/template.h"
#include "framework/config/agent_profiles.h"
#include "framework/scene/simple_msg_dispatch.h"
#include "framework/state/globe_data.h"
#include "games/eightball/records.h"
#include "games/match/flow/match_command.h"
#include "games/match/flow/match_flow.h"
#include "games/match/hud/hud.h"
#include "games/shared/loading_layer.h"
#include "games/snooker/records.h"
#include "module/module.h"
#include "module/types.h"
#include "standins/host/phone.h"
#include "standins/server/core/game_server.h"
#include "tests/fuzz/engine_fixture.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {

using namespace engine;
using namespace framework;
using Message = AG_FactoryMessage;

class LiveMatch {
 public:
  static constexpr int kEightBall = 1009, kSnooker = 37;
  static constexpr int kOwnId = 11, kOtherId = 22;

  explicit LiveMatch(int gameId) : m_gameId(gameId) {
    Quiet();
    Log::Written().Add(Owner::Nobody(), [](const LogEntry& entry) {
      if (entry.level != LogLevel::Exception) return;
      std::fprintf(stderr, "%s\n%s\n", entry.message.c_str(), entry.trace.c_str());
      Fail("nothing reaches the exception level", __FILE__, __LINE__);
    });
    for (int type = Message::GAME_INFO_RES_MSG; type < 41000; ++type) Record(type);
    for (const int type : {Message::AUTHEN_REQ_MSG, Message::NETWORK_TEST_MSG, Message::GAME_REFRESH_USERINFO}) {
      Record(type);
    }
  }
  ~LiveMatch() {
    End();
    m_loop.Stop();
  }

  void Play(ByteView input) {
    if (!m_live && !Start()) {
      Fail("the match cannot start", __FILE__, __LINE__);
    }
    Rack();
    ByteReader messages(input);
    while (m_live && messages.Remaining() >= 3) {
      const int type = TypeOf(messages.Read<uint8_t>());
      const ByteView record = messages.Take(std::min<size_t>(messages.Read<uint16_t>(), messages.Remaining()));
      Bytes message = ToBytes(record);
      message.resize(std::max(message.size(), sizeof(uint32_t) * 3));  // The server writes the header.
      Say(type, std::move(message));
      for (int frame = 0; frame < 10 && m_live; ++frame) RunFrame(0.1);
      m_live = m_live && IsOnTable();
    }
  }

 private:
  static int TypeOf(uint8_t code) {
    constexpr std::array kSessionTypes{Message::GAME_UPDATE_LV_NOTICE,
                                       Message::GAME_REFRESH_USERINFO,
                                       Message::COMMON_KICKOUT_MSG,
                                       Message::NETWORK_TEST_MSG,
                                       Message::CENTER_CLIENT_GET_CSERVER_LIST_MSG,
                                       Message::AUTHEN_RES_MSG,
                                       Message::FD_CREATE_ROOM_RES_MSG};
    constexpr int kTableTypes = 36;
    return code < kTableTypes ? Message::GAME_INFO_RES_MSG + code : kSessionTypes[code % kSessionTypes.size()];
  }

  void Record(int type) {
    m_server.On(type, [this, type](standins::Link&, ByteView message) {
      const std::lock_guard lock(m_mutex);
      if (type != Message::NETWORK_TEST_MSG ||
          net::XConvert::ToObject<NetWorkTestDef>(message).Type == NetWorkTestDef::kAcknowledgement) {
        ++m_counts[type];
      }
    });
  }

  int Count(int type) {
    const std::lock_guard lock(m_mutex);
    return m_counts[type];
  }

  bool Start() {
    End();
    m_engine.emplace();
    module::RegisterTypes();
    module::Wire();
    m_phone.emplace("", [](const std::string&) {});
    Preferences::SetInt("guide_ok", 1);

    GlobeData& data = GlobeData::GetInstance();
    OrbelUserLoginDataDef record;
    record.iUserID = kOwnId;
    record.iGameID = m_gameId;
    record.szUseSection = AgentProfiles::GetUseSection();
    record.iServerIP = 0x0100007f;
    record.iServerPort = m_server.Port();
    record.szCocosWritablePath = Folders::Data();
    data.SetOrbelUserLoginData(record);
    data.SetEnterServerInfo(record);
    const bool snooker = m_gameId == kSnooker;
    data.m_resourceConfig.lisCatalogLabels = {"common", "match", snooker ? "snooker" : "8ball"};
    const int authentications = Count(Message::AUTHEN_REQ_MSG);
    Scenes::LoadNow(
        *Assets::Get<Template>(snooker ? "snooker/scene/BLD_Scene_Snooker" : "eightball/scene/BLD_Scene_8Ball"));
    RunFrame(1. / 60);
    if (!Await([] { return games::shared::BLD_LoadingLayer::Instance()->TargetProcess() >= 1; }, 1e-3)) return false;
    if (!Await([] { return Flow() && Flow()->m_gameAniLayer; }, 1. / 60)) return false;
    if (!Await([&] { return Count(Message::AUTHEN_REQ_MSG) > authentications; }, 1. / 60)) return false;
    Scenes::FindFirst<games::match::MatchCommand>()->StopNetTest();
    m_live = true;
    Say(Message::AUTHEN_RES_MSG, net::XConvert::ToByte(AuthenResDef{.UserID = kOwnId}));
    Say(Message::GAME_INFO_RES_MSG, net::XConvert::ToByte(GameInfoResDef{.ResType = GameInfoNotifyType::SitDown,
                                                                         .MinStartNum = 2,
                                                                         .BasePoint = 100,
                                                                         .SendCardTime = 30,
                                                                         .MaxTimeoutCount = 3}));
    Say(Message::GAME_PLAYER_INFO_MSG,
        net::XConvert::ToByte(ClientPlayerInfoDef{.UserID = kOwnId, .liMoney = 5000, .cServerTablePos = 1}));
    Say(Message::GAME_PLAYER_INFO_MSG,
        net::XConvert::ToByte(ClientPlayerInfoDef{.UserID = kOtherId, .liMoney = 5000, .cServerTablePos = 2}));
    Rack();
    return m_live && Await([] { return Flow()->m_gameMainUI->IsShow(); }, 1. / 60);
  }

  /// A new game, the balls in order, the player to break.
  void Rack() {
    if (m_gameId == kSnooker) {
      Say(games::match::MatchMessage::kGameStart,
          net::XConvert::ToByte(Racked<games::snooker::SNK_GameStartServerDef>()));
    } else {
      Say(games::match::MatchMessage::kGameStart,
          net::XConvert::ToByte(Racked<games::eightball::EB_GameStartServerDef>()));
    }
  }

  template <class Start>
  static Start Racked() {
    Start start;
    std::iota(start.cBallIndex.begin(), start.cBallIndex.end(), 1);
    start.liPlayerMoney = {5000, 5000};
    return start;
  }

  void End() {
    m_live = false;
    m_loop.Call([this] {
      for (const auto& link : m_server.Links()) link->Close();
    });
    m_engine.reset();
    m_phone.reset();
  }

  static Ref<games::match::MatchFlow> Flow() { return games::match::MatchFlow::GetInstance(); }

  bool IsOnTable() { return Flow() && !m_server.Links().empty() && !m_phone->ReturnRecord(); }

  /// Sends, and runs frames until the client has read the message off the socket: it answers an echo that follows it.
  /// What a handler throws ends at the pump's tick, as in the app.
  void Say(int type, Bytes message) {
    if (!m_live) return;
    const int before = Count(Message::NETWORK_TEST_MSG);
    m_loop.Call([&] {
      if (const auto links = m_server.Links(); !links.empty()) {
        links.back()->SendBytes(type, std::move(message));
        links.back()->Send(Message::NETWORK_TEST_MSG, NetWorkTestDef{});
      }
    });
    // Each frame is a tick of the pump, which hands on what has arrived.
    const bool read = Await([&] { return Count(Message::NETWORK_TEST_MSG) > before || !IsOnTable(); },
                            SimpleMsgDispatch::kTickSeconds);
    m_live = read && IsOnTable();
  }

  void RunFrame(double seconds) { m_engine->RunFrame(seconds); }

  /// For what the socket or a worker does: frames a millisecond apart, for at most ten seconds.
  bool Await(const std::function<bool()>& condition, double frameSeconds) {
    using namespace std::chrono;
    for (const auto end = steady_clock::now() + 10s; !condition(); RunFrame(frameSeconds)) {
      if (steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  const int m_gameId;
  standins::EventLoop m_loop;
  standins::GameServer m_server{m_loop, "127.0.0.1", 0, 0};
  std::mutex m_mutex;
  std::map<int, int> m_counts;
  std::optional<EngineFixture> m_engine;
  std::optional<standins::Phone> m_phone;
  bool m_live = false;
};

}  // namespace fuzz
