#include "net/http/http_request.h"

#include "engine/core/text/strings.h"
#include "net/util/tools.h"

namespace net {
namespace {

/// The connect outlasts the attempt, so that a silent server counts as a time-out and not as a failure to repeat.
constexpr std::chrono::seconds kConnectMargin{5};

}  // namespace

CHttpRequest::CHttpRequest(std::string url, std::string backupUrl, std::string encodedRecord, int64_t requestId,
                           int msgType, HttpSendOptions options, std::string resolvedAddress)
    : m_strURL(std::move(url)),
      m_strURL2(std::move(backupUrl)),
      m_strMsg(std::move(encodedRecord)),
      m_iReqID(requestId),
      m_iMsgType(msgType),
      m_options(std::move(options)),
      m_sDplusIP(std::move(resolvedAddress)) {}

void CHttpRequest::SetDefaultRequest(bool useBackup, bool useResolvedAddress) {
  m_bRetry = useBackup && !m_strURL2.empty();  // The last success may have been another transport's.
  m_iAlreadyTryConnect = useResolvedAddress && !m_sDplusIP.empty() ? 1 : 0;
}

std::string CHttpRequest::RequestUrl() const {
  const std::string& url = ServerUrl();
  const char* joint = !Contains(url, "?") ? "?v=" : Contains(url, "?v=") || Contains(url, "&v=") ? "" : "&v=";
  return url + joint + m_strMsg + m_options.otherData;
}

void CHttpRequest::Send() {
  m_cSimpleHttp = std::make_unique<CSimpleHttp>();
  m_cSimpleHttp->ConnectTimeOut = std::chrono::seconds(std::max(m_options.timeOut, 0)) + kConnectMargin;
  m_cSimpleHttp->Host = HttpAddress::HostOf(ServerUrl());
  if (!m_sDplusIP.empty() && m_iAlreadyTryConnect % 2 == 1) m_cSimpleHttp->Host = m_cSimpleHttp->DplusIP = m_sDplusIP;
  m_cSimpleHttp->AsyncVisit(RequestUrl());
  m_iSendTime = ToInt(Clock::Real());
  ++m_iAlreadyTryConnect;
  Log::Info("CHttpRequest Send msgType={},time={},attempt={}/{},backup={},id={},dplus={}",
            Tools::IntTo0xStr(m_iMsgType), m_iSendTime, m_iAlreadyTryConnect, m_options.tryConnectMaxCount, m_bRetry,
            m_iReqID, m_sDplusIP);
}

CHttpRequest::Outcome CHttpRequest::IsLoaded() const {
  if (!HasAnswer()) return Outcome::Running;
  const bool isLast = m_iAlreadyTryConnect > m_options.tryConnectMaxCount;
  return GetError().empty() || isLast ? Outcome::Finished : Outcome::MayRetry;
}

bool CHttpRequest::IsTimeOut() const {
  if (m_options.timeOut <= 0 || Clock::Real() - m_iSendTime <= m_options.timeOut) return false;
  Log::Info("CHttpRequest 请求 {}超时", Tools::IntTo0xStr(m_iMsgType));
  return true;
}

void CHttpRequest::ReSend() {
  if (!NeedReSend()) return;
  m_bRetry = true;
  Send();
}

void CHttpRequest::CancelRequest() {
  m_cSimpleHttp.reset();
  m_strError = "request is timeout.";
}

std::string CHttpRequest::GetError() const { return HasAnswer() ? m_cSimpleHttp->GetError() : m_strError; }

std::string CHttpRequest::GetResMsg() const { return HasAnswer() ? m_cSimpleHttp->Text() : ""; }

bool CHttpRequest::UseDplus() const { return HasAnswer() && m_cSimpleHttp->DplusIP == m_cSimpleHttp->Host; }

}  // namespace net
