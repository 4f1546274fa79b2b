/*
 * Runs the player's session on the main connection. A new link leads to an authentication request,
 * and the answer either admits the player or closes the connections. While the link is up, each
 * tick keeps it alive and, if StartNetTest has been called, sends probes whose echoes
 * HandleNetTest counts as signs of life. A redirect stores a new address, closes the main
 * transport and connects again after a short pause. Keys and addresses come from the global
 * parameters at the time of use.
 */
#include "framework/session/base_game_logic_command.h"

#include "framework/models/gd_util.h"
#include "framework/session/base_game_send_msg.h"
#include "net/socket/socket_dispatcher.h"
#include "net/transport/dispatcher_util.h"
#include "net/util/tools.h"

namespace framework {
namespace {

using net::DispatcherUtil;
using net::XConvert;

constexpr float kRedirectPause = 0.1f;

const std::string& MainKey() { return GdUtil::GlobalParams().m_strMainKey; }

/// False without a transport.
bool IsClosed(const net::DispatcherRef& transport) { return transport && !transport->IsConnect(); }

}  // namespace

void BaseGameLogicCommand::HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) {
  FollowLink(msgType, content);
  if (msgType == net::kSocketLinkSuccess) {
    // The exemptions are set on each new link and before the request goes out, so they are in
    // place when the server first answers.
    AddNoLockMsgType();
    BaseGameSendMsg::SendAuthenReq(MainKey());
  } else if (msgType == net::kSocketNotLink) {
    CloseConnect();
  }
}

void BaseGameLogicCommand::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  switch (msgType) {
    case FactoryMessage::AUTHEN_RES_MSG:
      return HandleAuthenRes(XConvert::ToObject<AuthenResDef>(msg));
    case FactoryMessage::NETWORK_TEST_MSG:
      return HandleNetTest(XConvert::ToObject<NetWorkTestDef>(msg));
    case FactoryMessage::COMMON_KICKOUT_MSG:
      if (XConvert::ToObject<CommonClientResDef>(msg).iResult != CommonClientResDef::kNoticeOnly) CloseConnect();
      return;
    case FactoryMessage::CENTER_CLIENT_GET_CSERVER_LIST_MSG:
      return HandleRedirect(msg);
    case FactoryMessage::FD_CREATE_ROOM_RES_MSG:
      return HandleCreateRoomRes(XConvert::ToObject<FdCreateRoomRes>(msg));
    default:
      if (!HandleNotice(msgType, msg)) Log::Info("BaseGameLogicCommand HandleNetMsg,msgType={:X}", msgType);
  }
}

void BaseGameLogicCommand::UpdateFiftyMs() {
  if (!m_bLinkSuccess) return;
  KeepAlive(MainKey());
  ProbeIfDue();
}

void BaseGameLogicCommand::HandleAuthenRes(const AuthenResDef& answer) {
  FactoryPlayerNode& player = GdUtil::Player();
  if (answer.ErrorCode > 0) {
    // The three ids are taken over only as a complete set. If one of them is 0, the player keeps
    // the earlier three.
    if (answer.ServerID > 0 && answer.CenterServerID > 0 && answer.GameID > 0) {
      player.iServerID = answer.ServerID;
      player.iCenterServerID = answer.CenterServerID;
      player.iGameID = answer.GameID;
    }
    return CloseConnect();
  }
  player.iUserID = answer.UserID;
  player.iClintLoginTime = net::Tools::GetTimeStamp();
  player.iServerTimeStamp = answer.ServerTime;
  Log::Info("User {} is admitted to game {} on server {} of centre {} (\"{}\") at server time {}", answer.UserID,
            answer.GameID, answer.ServerID, answer.CenterServerID, answer.ServerName, answer.ServerTime);
  CallBackAuthenResOK();
}

void BaseGameLogicCommand::HandleRedirect(ByteView msg) {
  ByteReader in(msg);
  // Both reads share one reader, so the second starts where the count's structure ends. Of a list
  // of 3 servers only the first is used; an empty list ends the session.
  if (XConvert::ToObject<CenterServerResDef>(in).iNum <= 0) return CloseConnect();
  const auto server = XConvert::ToObject<ClientServerInfoDef>(in);
  GdUtil::GlobalParams().SetOnlyGameInfo(net::Tools::GetStrIP(server.iIP), server.iPort,
                                         net::Tools::GetStrIP(server.iIP2), server.iPort2);

  const net::DispatcherRef transport = DispatcherUtil::GetDispatcher(MainKey());
  if (auto* socket = transport.As<net::SocketDispatcher2>()) {
    socket->CloseDirectly();
  } else if (transport) {
    transport->Close();
  }
  // Stops keep-alives and probes in UpdateFiftyMs during the pause, when there is no link to send
  // them on.
  m_bLinkSuccess = false;
  // The address is read from the parameters when the pause ends, not now.
  CallAfter(kRedirectPause, [this] { ConnectToChildServer(); });
}

void BaseGameLogicCommand::HandleCreateRoomRes(const FdCreateRoomRes& result) {
  if (result.ErrorType == 0) {
    return Log::Info("create fd room success, roomCode: [{0}], gameNum: [{1}]", result.RoomCode, result.FdGameNum);
  }
  Log::Error("create fd room failed, result code: [{0}], message: [{1}]", result.ErrorType, result.ErrorMsg);
  CloseConnect();
}

void BaseGameLogicCommand::HandleServiceReloadNotice() {
  Log::Info("current connected game service was outdated, Logic-Command should try reconnect");
}

void BaseGameLogicCommand::StartNetTest(float seconds, int maxCount) {
  // Values out of range are ignored, and a test that is already running goes on unchanged.
  if (seconds <= 0.5f || maxCount <= 0) return;
  m_fTestNetTime = seconds;
  m_iTestNetCount = 0;
  m_iKickMaxCount = maxCount;
  // Counts as a probe sent long ago, so the first one is due at the next tick with a link.
  m_iTestNetSendTime = 0;
}

void BaseGameLogicCommand::StopNetTest() {
  m_fTestNetTime = 0;
  m_iTestNetCount = 0;
}

void BaseGameLogicCommand::ProbeIfDue() {
  const int64_t now = Clock::UtcMilliseconds();
  // Both times are cut to whole seconds, and the difference must exceed the interval. With an
  // interval of 3, a probe sent at 10.9 s is followed at 14.0 s, since 13 - 10 is not more than 3
  // but 14 - 10 is.
  const int64_t wholeSeconds = now / 1000 - m_iTestNetSendTime / 1000;
  if (m_fTestNetTime <= 0 || static_cast<double>(wholeSeconds) <= m_fTestNetTime) return;
  BaseGameSendMsg::SendTestNetReq(MainKey(), NetWorkTestDef::kProbe);
  m_iTestNetSendTime = now;
  // An echo sets the count back to 0, so only probes without an echo in between add up. With a
  // limit of 3, the third such probe reports the failure as soon as it is sent, without waiting
  // for its echo.
  if (++m_iTestNetCount < m_iKickMaxCount) return;
  // Comes before the callback, so that a test started anew from there is not stopped again.
  StopNetTest();
  OnNetTestFailed();
}

void BaseGameLogicCommand::HandleNetTest(const NetWorkTestDef& echo) {
  if (echo.Type != NetWorkTestDef::kProbe) return;
  m_iTestNetCount = 0;
  m_iTestNetGetTime = Clock::UtcMilliseconds();
  // Measured from the latest probe sent.
  const int64_t delay = m_iTestNetGetTime - m_iTestNetSendTime;
  Log::Info("m_iTestNetGetTime={}", delay);
  BaseGameSendMsg::SendTestNetReq(MainKey(), NetWorkTestDef::kAcknowledgement);
  OnNetTestAnswered(delay);
}

void BaseGameLogicCommand::AddNoLockMsgType() {
  ExemptFromLock(FactoryMessage::COMMON_KICKOUT_MSG);
  ExemptFromLock(FactoryMessage::NETWORK_TEST_MSG);
}

void BaseGameLogicCommand::ExemptFromLock(int msgType) {
  if (const auto transport = DispatcherUtil::GetDispatcher(MainKey())) transport->AddNoLockMsgType(msgType);
}

void BaseGameLogicCommand::CloseConnect() {
  // The list holds copies of both keys, so the loop does not depend on the parameters while a
  // transport closes.
  for (const std::string& key : {MainKey(), GdUtil::GlobalParams().m_strAllKey}) {
    const net::DispatcherRef transport = DispatcherUtil::GetDispatcher(key);
    if (transport && transport->IsConnect()) transport->Close();
  }
}

void BaseGameLogicCommand::ChangeConnect() {
  if (IsClosed(DispatcherUtil::GetDispatcher(MainKey()))) ConnectToChildServer();
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  // IsClosed is false for a missing transport, so inside the branch there is one. An open
  // connection is left alone.
  if (const auto second = DispatcherUtil::GetDispatcher(params.m_strAllKey); IsClosed(second)) {
    second->ChangeConnect(params.m_strIP, params.m_iAllPort, params.m_strIntranetIP, params.m_iIntranetAllPort);
  }
}

void BaseGameLogicCommand::ConnectToChildServer() {
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  if (const auto transport = DispatcherUtil::GetDispatcher(params.m_strMainKey)) {
    transport->ChangeConnect(params.m_strIP, params.m_iMainPort, params.m_strIntranetIP, params.m_iIntranetMainPort);
  }
}

}  // namespace framework
