// Opening a tunnel to the game server through a proxy.
#pragma once

#include <string>

#include "net/prelude.h"

namespace net {

enum class TunnelStatus { NotEstablished = 0, JustEstablished = 1, Established = 2 };

class IProxy {
 public:
  virtual ~IProxy() = default;
  /// Forgets an earlier success.
  virtual void Init() = 0;
  virtual void SetConnectInfo(std::string aimHost, int port) = 0;
  /// The request that asks for the tunnel.
  virtual Bytes SendConnectInfo() const = 0;
  virtual TunnelStatus JudgeConnectInfoSuccess(ByteView reply) = 0;
  virtual TunnelStatus GetConnectStatus() const = 0;
};

/// An HTTP CONNECT tunnel. Only an HTTP/1.0 status line counts as success.
class HttpProxy : public IProxy {
 public:
  void Init() override { m_bSuccess = false; }
  void SetConnectInfo(std::string aimHost, int port) override;
  Bytes SendConnectInfo() const override;
  TunnelStatus JudgeConnectInfoSuccess(ByteView reply) override;
  TunnelStatus GetConnectStatus() const override;

 private:
  std::string aimIp;
  int aimPort = 0;
  bool m_bSuccess = false;
};

/// Gathers a proxy's answer, which may come in any number of reads, to the empty line that ends its head.
class ProxyReply {
 public:
  /// A proxy's answer that has not ended by then is no answer.
  static constexpr size_t kLongest = 16384;
  enum class Progress { Incomplete, Complete, TooLong };

  /// Once it is Complete, Head has the head with its empty line and Rest what came after it, until Clear.
  Progress Push(ByteView received);
  ByteView Head() const { return ByteView(m_reply).first(m_headSize); }
  ByteView Rest() const { return ByteView(m_reply).subspan(m_headSize); }
  void Clear();

 private:
  Bytes m_reply;
  size_t m_headSize = 0;
};

}  // namespace net
