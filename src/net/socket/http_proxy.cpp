#include "net/socket/http_proxy.h"

#include "engine/core/text/unicode.h"

namespace net {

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

}  // namespace net
