/*
 * Tracks whether a connection is up and spaces out its keep-alive messages. KeepAlive sends
 * nothing until FollowLink has seen the link succeed.
 */
#include "framework/session/session_link.h"

#include "framework/session/base_game_send_msg.h"

namespace framework {
namespace {

constexpr int kQuietSeconds = 20;

}  // namespace

bool SessionLink::FollowLink(const std::string& msgType, const net::MsgContent& content) {
  if (msgType == net::kSocketLinkSuccess) {
    m_bLinkSuccess = true;
    return true;
  }
  if (msgType != net::kSocketClose && msgType != net::kSocketNotLink && msgType != net::kSocketError) return false;
  // Only a close clears the flag; the other two events are just logged.
  if (msgType == net::kSocketClose) m_bLinkSuccess = false;
  const auto* detail = content.Find<net::SocketDetailInfo>();
  Log::Info(detail ? detail->errorContent : msgType);
  return true;
}

void SessionLink::KeepAlive(const std::string& key) {
  const int64_t now = Clock::UtcSeconds();
  // After a send at second 1000, second 1020 is still quiet and 1021 sends.
  if (!m_bLinkSuccess || now - m_iLastKeepTime <= kQuietSeconds) return;
  BaseGameSendMsg::SendCommonKeepAliveMsg(key);
  m_iLastKeepTime = now;
}

}  // namespace framework
