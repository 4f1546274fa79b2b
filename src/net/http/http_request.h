// One request of the HTTP transport, and its attempts.
#pragma once

#include "net/http/simple_http.h"

namespace net {

struct HttpSendOptions {
  std::string otherData;       ///< Follows the encoded record in the address.
  int timeOut = 10;            ///< Seconds for each attempt; 0 or less for no limit.
  int tryConnectMaxCount = 5;  ///< A failed attempt is repeated while no more than this many have been made.
};

class CHttpRequest {
 public:
  enum class Outcome { MayRetry = -1, Running = 0, Finished = 1 };

  /// With a `resolvedAddress`, the attempts alternate between the host's name and that address.
  CHttpRequest(std::string url, std::string backupUrl, std::string encodedRecord, int64_t requestId, int msgType,
               HttpSendOptions options, std::string resolvedAddress);

  /// Where the first attempt goes.
  void SetDefaultRequest(bool useBackup, bool useResolvedAddress);
  /// Starts an attempt, and cancels the one before.
  void Send();
  Outcome IsLoaded() const;
  bool IsTimeOut() const;
  /// There is a backup address, and it is not in use yet.
  bool NeedReSend() const { return !m_strURL2.empty() && !m_bRetry; }
  /// Starts an attempt on the backup address.
  void ReSend();
  void CancelRequest();

  int64_t GetUniqueID() const { return m_iReqID; }
  int GetMsgType() const { return m_iMsgType; }
  int Attempts() const { return m_iAlreadyTryConnect; }
  /// Empty while an attempt runs, and after a success.
  std::string GetError() const;
  std::string GetResMsg() const;
  bool UseRetry() const { return m_bRetry; }
  bool UseDplus() const;
  std::string GetUrl_Prefix() const { return WithoutQuery(ServerUrl()); }

 private:
  const std::string& ServerUrl() const { return m_bRetry ? m_strURL2 : m_strURL; }
  std::string RequestUrl() const;
  bool HasAnswer() const { return m_cSimpleHttp && m_cSimpleHttp->IsDone(); }

  const std::string m_strURL;
  const std::string m_strURL2;
  const std::string m_strMsg;
  const int64_t m_iReqID;
  const int m_iMsgType;
  const HttpSendOptions m_options;
  const std::string m_sDplusIP;

  std::unique_ptr<CSimpleHttp> m_cSimpleHttp;
  int m_iSendTime = 0;           ///< Whole seconds since start-up.
  int m_iAlreadyTryConnect = 0;  ///< While it is odd, the resolved address is next.
  bool m_bRetry = false;         ///< On the backup address.
  std::string m_strError;
};

}  // namespace net
