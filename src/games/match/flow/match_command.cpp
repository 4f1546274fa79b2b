#include "games/match/flow/match_command.h"

#include "games/match/flow/events.h"
#include "games/match/flow/match_controller.h"
#include "games/match/flow/match_table.h"
#include "games/match/hud/hud.h"
#include "net/login/requests.h"

namespace games::match {
namespace {

constexpr float kProbeSeconds = 5;
constexpr int kProbesUnanswered = 3;

/// A local seat says only on which side of the screen a player sits; the server's seat and the user id say who it is.
std::string WhoSits(int localSeat) {
  const auto player = MatchTable::Instance().LocalPlayer<MatchPlayer>(localSeat);
  if (!player) return fmt::format("The player at local seat {}", localSeat);
  return fmt::format("The opponent at local seat {} (server seat {}, user {})", localSeat, player->ServerTablePos,
                     player->iUserID);
}

}  // namespace

void MatchCommand::HandleNetMsg(int msgType, ByteView msg, const std::string& key) {
  if (msgType == MatchMessage::kGameStart || msgType == AG_FactoryMessage::GAME_AGAIN_LOGIN_MSG) {
    MatchTable::Instance().GameState = A_GAME_START;
  } else if (msgType == MatchMessage::kGameResult) {
    MatchTable::Instance().GameState = A_ONE_GAME_END;
    // cIfLeaveTable opens both games' results.
    ByteReader result(msg);
    XConvert::ToObject<MsgHeadDef>(result);
    if (result.Read<int8_t>() == AfterGame::kAnotherTable) m_bSitWhenChangeTable = false;
  } else if (msgType != AG_FactoryMessage::GAME_FACE_CHAT_MSG) {
    // Table chat is the match controller's, and may come many times a second: it is not logged as unknown here.
    AG_LogicCommand::HandleNetMsg(msgType, msg, key);
  }
}

void MatchCommand::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (msgType == GameDefine::CLOSE_CONNECT) return CloseConnect();
  if (msgType == GameDefine::TRY_CONNECT) return TryConnet();
  if (msgType == GameDefine::CLICK_CONTINUE) {
    MatchTable::Instance().GameState = A_GAME_NO;
    return;
  }
  if (msgType == kSocketLinkSuccess) StartNetTest(kProbeSeconds, kProbesUnanswered);
  if (msgType == kSocketClose || msgType == kSocketError || msgType == kSocketNotLink ||
      msgType == kSocketProxyNotLink) {
    StopNetTest();
  }
  AG_LogicCommand::HandleInsideMsg(msgType, content);
}

void MatchCommand::CloseConnect() {
  MatchTable::Instance().GameState = A_GAME_NO;
  AG_LogicCommand::CloseConnect();
  m_reconnect.Stop();
}

// The server keeps the seat of a player whose link drops until the player comes back or the match is forfeit.
void MatchCommand::OtherPlayerDisconnect(int localSeat) {
  Log::Info("{} has dropped out", WhoSits(localSeat));
  if (const MatchController* controller = MatchController::Instance(); controller && controller->m_gameMainUI)
    controller->m_gameMainUI->SetPlayerOffline(localSeat, true);
}

void MatchCommand::OtherPlayerAgainBack(int localSeat) {
  Log::Info("{} is back", WhoSits(localSeat));
  if (const MatchController* controller = MatchController::Instance(); controller && controller->m_gameMainUI)
    controller->m_gameMainUI->SetPlayerOffline(localSeat, false);
}

void MatchCommand::TryConnet() {
  MatchTable::Instance().GameState = A_GAME_NO;
  m_reconnect.Stop();
  // In the next frame, so that the loading box is on the screen while the connect blocks.
  m_reconnect = CallAfter(0, [this] { ChangeConnect(); });
}

GetReliefRes MatchHttpCommand::ReadRelief(ByteView answer) {
  ByteReader reader(answer);
  const bool granted = XConvert::ToObject<Msg::CommonRes>(reader).iResult == 0;
  return granted ? XConvert::ToObject<GetReliefRes>(reader) : GetReliefRes();
}

void MatchHttpCommand::CheckNetMsg(int msgType, ByteView msg) {
  if (msgType == HttpMsgType::HANDLE_USER_RELIEF) ReadRelief(msg);
}

void MatchHttpCommand::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  if (msgType == HttpMsgType::HANDLE_USER_RELIEF)
    InsideMsgUtil::SendInsideMsg(GameDefine::HANDLE_GET_RELIEF, ToBytes(msg));
}

void MatchHttpCommand::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  const auto* detail = content.Find<SocketDetailInfo>();
  if (!detail || (msgType != kSocketNotLink && msgType != kSocketError)) return;
  Log::Error(detail->errorContent);
  // Relief is all that a match asks the login server for. Without an answer its loading box would stay for ever.
  InsideMsgUtil::SendInsideMsg(GameDefine::HANDLE_GET_RELIEF, XConvert::ToByte(int32_t{-1}));
}

}  // namespace games::match
