#include "net/http/http_dispatcher.h"

#include <random>

#include "engine/core/codec/encoding.h"
#include "engine/core/text/format.h"
#include "net/http/http_dns.h"
#include "net/util/tools.h"

namespace net {
namespace {

constexpr int64_t kPollMilliseconds = 30;
constexpr int kReSendSeconds = 5;
constexpr float kLookUpSeconds = 2;

/// Where the last successful request of any HTTP transport went. New requests start there.
struct LastSuccess {
  bool m_bLastReqUseBakURL = false;
  bool m_bLastReqUseDplus = false;
};

/// How the log names a request, and the time.
std::string LogName(const CHttpRequest& request) {
  return fmt::format("ReqMsgType={},{} ,{}", Tools::IntTo0xStr(request.GetMsgType()), request.GetUrl_Prefix(),
                     Tools::getCurrentDateTimeStr());
}

}  // namespace

std::string HttpDataPackDefault::Pack(ByteView message) const { return ToBase64(message); }
Bytes HttpDataPackDefault::UnPack(std::string_view text) const { return FromBase64(text); }

void HttpDispatcher::Init(std::string key, std::shared_ptr<IAesDec> aesDec, std::shared_ptr<IHttpDataPack> httpDataPack,
                          std::shared_ptr<ILogicDataPack> logicDataPack) {
  m_strDispatcherKey = std::move(key);
  m_aesDec = std::move(aesDec);
  m_httpDataPack = std::move(httpDataPack);
  m_logicDataPack = std::move(logicDataPack);
  m_bStarListener = true;
  m_lastListenerRequest = Clock::UtcMilliseconds();
}

bool HttpDispatcher::Connect(const std::string& url, const std::string& backupUrl) {
  m_strURL = url;
  m_strBakURL = backupUrl;
  Log::Info("HttpDispatcher strUrl={},m_bUseDPlus={}", url, ToText(m_bUseDPlus));

  const std::string host = HttpAddress::HostOf(url);
  if (m_bUseDPlus && m_dicDPlusIPS.contains(host)) m_lisDplusIPS.push_back(m_dicDPlusIPS[host]);
  if (!m_bUseDPlus || !m_lisDplusIPS.empty()) {
    ReportLink();
  } else {
    m_checkDPlusLink.Stop();
    m_checkDPlusLink = CallAfter(kLookUpSeconds, [this] { CheckDPlusLink(); });
    StartRoutine(LookUpHost(host, std::bind_front(&HttpDispatcher::TakeAddresses, this)));
  }
  return true;
}

void HttpDispatcher::TakeAddresses(const std::vector<std::string>& addresses) {
  if (!m_lisDplusIPS.empty()) return;
  m_lisDplusIPS = addresses;
  ReportLink();
}

void HttpDispatcher::CheckDPlusLink() {
  if (m_lisDplusIPS.empty()) ReportLink();
}

void HttpDispatcher::ReportLink() {
  m_queSocketExp.Push({kSocketLinkSuccess, m_strURL});
  m_checkDPlusLink.Stop();
}

std::string HttpDispatcher::GetDplusIp() const {
  if (m_lisDplusIPS.empty()) return {};
  std::mt19937 draw(DateTime::LocalNow().Parts().second);
  return m_lisDplusIPS[draw() % m_lisDplusIPS.size()];
}

int HttpDispatcher::SendMsg(const RecordList& records, int msgType, HttpSendOptions options) {
  return SendMsg(records.Joined(), msgType, std::move(options));
}

int HttpDispatcher::SendMsg(Bytes message, int msgType, HttpSendOptions options) {
  if (message.empty()) return 0;
  if (!m_aesDec || !m_httpDataPack) throw Error("HttpDispatcher has no codecs");
  if (m_logicDataPack) m_logicDataPack->Pack(message, msgType);
  message = m_aesDec->Encrypt(std::move(message));

  CHttpRequest& request = m_readyHttpReq.emplace_back(m_strURL, m_strBakURL, m_httpDataPack->Pack(message),
                                                      GetNextRequestId(), msgType, std::move(options), GetDplusIp());
  const LastSuccess& last = Service<LastSuccess>();
  request.SetDefaultRequest(last.m_bLastReqUseBakURL, last.m_bLastReqUseDplus);
  return static_cast<int>(message.size());
}

void HttpDispatcher::CleanAllMsg() {
  m_queMsg.Clear();
  m_queSocketExp.Clear();
}

void HttpDispatcher::OnUpdate() {
  const int64_t now = Clock::UtcMilliseconds();
  if (!m_bStarListener || now - m_lastListenerRequest <= kPollMilliseconds) return;
  m_lastListenerRequest = now;
  ListenerRequest();
}

void HttpDispatcher::ListenerRequest() {
  if (m_bLock || m_readyHttpReq.empty()) return;
  CHttpRequest& request = m_readyHttpReq.front();
  if (!std::exchange(m_inFlight, true)) request.Send();

  const CHttpRequest::Outcome outcome = request.IsLoaded();
  if (outcome == CHttpRequest::Outcome::Finished) {
    const std::string error = request.GetError();
    error.empty() ? TakeReply() : LeaveAddress("HttpDispatcher connect fail,", error);
  } else if (request.IsTimeOut()) {
    request.CancelRequest();
    LeaveAddress("HttpDispatcher connect timeout,", "0");
  } else if (outcome == CHttpRequest::Outcome::MayRetry && !m_reSend.IsRunning()) {
    ArmReSend();
  }
}

void HttpDispatcher::ArmReSend() {
  const CHttpRequest& request = m_readyHttpReq.front();
  Log::Error("CHttpRequest msgType={},error={}", Tools::IntTo0xStr(request.GetMsgType()), request.GetError());
  Log::Info("HttpDispatcher {}s Num={}ReSend {}", kReSendSeconds, request.Attempts() + 1, LogName(request));
  m_reSend = CallAfter(kReSendSeconds, [this] { StartReSend(); });
}

void HttpDispatcher::StartReSend() {
  CHttpRequest& request = m_readyHttpReq.front();
  Log::Info("HttpDispatcher StartReSend Num={}{}", request.Attempts() + 1, LogName(request));
  request.Send();
}

void HttpDispatcher::LeaveAddress(std::string_view reason, const std::string& status) {
  m_reSend.Stop();
  if (m_readyHttpReq.front().NeedReSend()) return m_readyHttpReq.front().ReSend();
  Service<LastSuccess>() = {};
  Report(kSocketNotLink, reason, status);
  EndRequest();
}

void HttpDispatcher::TakeReply() {
  const CHttpRequest& request = m_readyHttpReq.front();
  Service<LastSuccess>() = {request.UseRetry(), request.UseDplus()};
  const std::string text = request.GetResMsg();
  Bytes reply;
  try {
    reply = m_httpDataPack->UnPack(text);
  } catch (const FormatError& error) {
    Log::Error("HttpDispatcher cannot read a reply: {}", error.what());
  }
  if (reply.empty()) {
    Report(kSocketError, text.empty() ? "HttpDispatcher Data is empty," : "HttpDispatcher invalid data,", "0");
  } else {
    m_queMsg.Push({request.GetMsgType(), m_aesDec->Decrypt(std::move(reply))});
  }
  EndRequest();
}

void HttpDispatcher::Report(const char* kind, std::string_view reason, const std::string& status) {
  const CHttpRequest& request = m_readyHttpReq.front();
  m_queSocketExp.Push(
      {kind, SocketDetailInfo{std::string(reason) + request.GetUrl_Prefix(), request.GetMsgType(), status}});
}

void HttpDispatcher::EndRequest() {
  m_readyHttpReq.pop_front();
  m_inFlight = false;
}

}  // namespace net
