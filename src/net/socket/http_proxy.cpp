#include "net/socket/http_proxy.h"

#include "engine/core/text/unicode.h"

namespace net {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

}  // namespace

void HttpProxy::SetConnectInfo(std::string aimHost, int port) {
  aimIp = std::move(aimHost);
  aimPort = port;
}

Bytes HttpProxy::SendConnectInfo() const {
  const std::string request = fmt::format("CONNECT {}:{} HTTP/1.1\r\n\r\n", aimIp, aimPort);
  Log::Info("HttpProxy aimResult:{}", request);
  return ToBytes(request);
}

TunnelStatus HttpProxy::JudgeConnectInfoSuccess(ByteView reply) {
  if (m_bSuccess) return TunnelStatus::Established;
  const std::string text = ValidUtf8(AsText(reply));
  Log::Info("HttpProxy receiveStr:{}", text);
  m_bSuccess = text.find("HTTP/1.0 200 Connection established") != std::string::npos;
  return m_bSuccess ? TunnelStatus::JustEstablished : TunnelStatus::NotEstablished;
}

TunnelStatus HttpProxy::GetConnectStatus() const {
  return m_bSuccess ? TunnelStatus::Established : TunnelStatus::NotEstablished;
}

ProxyReply::Progress ProxyReply::Push(ByteView received) {
  if (m_headSize > 0) throw Error("the proxy's answer is complete already");
  // The empty line may begin in what came before.
  const size_t from = m_reply.size() < kEndOfHead.size() ? 0 : m_reply.size() - (kEndOfHead.size() - 1);
  Append(m_reply, received);
  const size_t end = AsText(m_reply).find(kEndOfHead, from);
  if (end != std::string_view::npos && end + kEndOfHead.size() <= kLongest) {
    m_headSize = end + kEndOfHead.size();
    return Progress::Complete;
  }
  return m_reply.size() < kLongest ? Progress::Incomplete : Progress::TooLong;
}

void ProxyReply::Clear() {
  m_reply.clear();
  m_headSize = 0;
}

}  // namespace net
