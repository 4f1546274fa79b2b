/*
 * Answers a login request locally by pushing two replies, the login result and then the game
 * settings, into the queue given to RegisterQueueData. That call has to come first, since the
 * queue pointer is null until then. Other requests get no reply.
 */
#include "games/match/flow/single_server.h"

#include "framework/protocol/table_records.h"

namespace games::match {

using Message = AG_FactoryMessage;

void SingleServer::HandleNetMsg(int msgType, ByteView msg) {
  if (msgType == Message::AUTHEN_REQ_MSG) {
    // Keep-alive and network test messages are dropped silently; any other type is logged in
    // hexadecimal.
    HandleAuthenReq(msg);
  } else if (msgType != Message::KEEP_ALIVE_MSG && msgType != Message::NETWORK_TEST_MSG) {
    Log::Error("{} HandleNetMsg,msgType = {:X}", m_name, msgType);
  }
}

void SingleServer::HandleAuthenReq(ByteView msg) {
  const int userId = XConvert::ToObject<AuthenReqDef>(msg).UserID;
  Log::Info("HandleAuthenReq iUserID={}", userId);
  // The server time is cut to whole seconds.
  const AuthenResDef answer{.UserID = userId,
                            .GameID = 33,
                            .ServerID = 33010,
                            .CenterServerID = 33001,
                            .ServerName = "Eight Ball Single",
                            .ServerTime = static_cast<int32_t>(Clock::UtcTicks() / Clock::kTicksPerSecond)};
  // The turn length travels as SendCardTime.
  const GameInfoResDef info{
      .MinStartNum = 2, .BasePoint = 100000, .SendCardTime = m_turnSeconds, .MaxTimeoutCount = m_timeOutLimit};
  m_messages->Push({Message::AUTHEN_RES_MSG, XConvert::ToByte(answer)});
  m_messages->Push({Message::GAME_INFO_RES_MSG, XConvert::ToByte(info)});
}

}  // namespace games::match
