// The transport to the login server: each message is one GET, and they go one at a time, with retries and a backup.
#pragma once

#include "net/http/http_request.h"
#include "net/transport/codecs.h"
#include "net/transport/dispatcher.h"

namespace net {

/// Standard Base64.
class HttpDataPackDefault : public IHttpDataPack {
 public:
  std::string Pack(ByteView message) const override;
  Bytes UnPack(std::string_view text) const override;
};

/// A reply is delivered under its request's message type. It has no closed state, and ends with its object.
class HttpDispatcher : public Component, public IDispatcher {
 public:
  /// The address hook of all HTTP transports. It is called on other threads.
  static AddressHook& GetIpAddrInfo() { return HttpAddressHook(); }

  /// Starts the polling. `logicDataPack` may be null.
  void Init(std::string key, std::shared_ptr<IAesDec> aesDec, std::shared_ptr<IHttpDataPack> httpDataPack,
            std::shared_ptr<ILogicDataPack> logicDataPack);
  /// Addresses by host name, which spare the look-up.
  void SetDPlusIP(std::map<std::string, std::string> presets) { m_dicDPlusIPS = std::move(presets); }

  /// Reports the link once the look-up has answered, and after 2 s at the latest; a later answer reports it again.
  bool Connect(const std::string& url, const std::string& backupUrl) override;
  bool Connect(const std::string&, uint32_t) override { return true; }
  using IDispatcher::ChangeConnect;
  void ChangeConnect(const std::string& url, const std::string& backupUrl) { Connect(url, backupUrl); }
  bool IsConnect() const override { return true; }

  using IDispatcher::SendMsg;
  int SendMsg(const Record auto& record, int msgType, HttpSendOptions options) {
    return SendMsg(XConvert::ToByte(record), msgType, std::move(options));
  }
  int SendMsg(const RecordList& records, int msgType, HttpSendOptions options);
  int SendMsg(Bytes message, int msgType, HttpSendOptions options);

  /// Stops the polling: no request starts, and no reply or failure is taken.
  void LockMsg() override { m_bLock = true; }
  void UnlockMsg() override { m_bLock = false; }
  /// Requests stay.
  void CleanAllMsg() override;
  std::optional<Decompression> GetMsg() override { return m_queMsg.Pop(); }
  std::optional<SocketStatusInfo> GetSocketStatus() override { return m_queSocketExp.Pop(); }

  const std::string& GetKey() const { return m_strDispatcherKey; }

  bool m_bUseDPlus = true;  ///< Connect asks the HTTP-DNS resolver.

 private:
  int SendBytes(Bytes message, int msgType) override { return SendMsg(std::move(message), msgType, {}); }
  int SendList(const RecordList& records, int msgType) override { return SendMsg(records, msgType, {}); }

  void OnUpdate() override;
  void ListenerRequest();
  void ArmReSend();
  void StartReSend();
  /// Moves the request in flight to the backup address, or else gives it up.
  void LeaveAddress(std::string_view reason, const std::string& status);
  void TakeReply();
  void Report(const char* kind, std::string_view reason, const std::string& status);
  void EndRequest();

  void TakeAddresses(const std::vector<std::string>& addresses);
  void CheckDPlusLink();
  void ReportLink();
  std::string GetDplusIp() const;
  int64_t GetNextRequestId() { return ++m_lCurrentRequestID; }

  std::string m_strDispatcherKey;
  std::shared_ptr<IAesDec> m_aesDec;
  std::shared_ptr<IHttpDataPack> m_httpDataPack;
  std::shared_ptr<ILogicDataPack> m_logicDataPack;
  std::string m_strURL;
  std::string m_strBakURL;

  std::deque<CHttpRequest> m_readyHttpReq;  ///< Oldest first; the one in flight stays at the front.
  bool m_inFlight = false;
  Job m_reSend;  ///< Pending only while the request in flight waits for its retry.
  int64_t m_lCurrentRequestID = 0;
  MsgQueue m_queMsg;
  StatusQueue m_queSocketExp;

  bool m_bLock = false;
  bool m_bStarListener = false;
  int64_t m_lastListenerRequest = 0;  ///< UTC milliseconds.

  std::vector<std::string> m_lisDplusIPS;
  std::map<std::string, std::string> m_dicDPlusIPS;
  Job m_checkDPlusLink;
};

}  // namespace net
