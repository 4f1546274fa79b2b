#include "net/http/simple_http.h"

#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"

namespace net {
namespace {

constexpr char kUserAgent[] = "Mozilla/4.0 (compatible; Desktop)";
constexpr char kFormType[] = "application/x-www-form-urlencoded";
constexpr char kCancelledText[] = "CSimpleHttp user cancelled http request.";
constexpr size_t kReadPiece = 10240;
constexpr size_t kLongestResponse = size_t{16} << 20;
constexpr int kFound = 302;

struct HttpHook {
  AddressHook hook;
};

TcpTarget TargetOf(const AddressHook& hook, const std::string& host) {
  try {
    return TcpTarget::Map(hook, host);
  } catch (const std::exception& error) {
    Log::Info("CAsyncTcpClient TcpClient(){}", error.what());
    return {host, IpFamily::Any};
  }
}

HttpAddress PlainAddress(const std::string& address) {
  const auto parsed = HttpAddress::Parse(address);
  if (!parsed || parsed->scheme != "http") throw FormatError("{:?} is no plain HTTP address", WithoutQuery(address));
  return *parsed;
}

}  // namespace

AddressHook& HttpAddressHook() { return Service<HttpHook>().hook; }

CSimpleHttp::~CSimpleHttp() {
  CancelRequest();
  if (m_worker.joinable()) m_worker.join();
}

Bytes CSimpleHttp::HttpGet(const std::string& address, const std::string& contentType) {
  WebQuery query{address};
  if (!contentType.empty()) query.headers.emplace_back("Content-Type", contentType);
  WebResponse response = WebTransfer(std::move(query)).Run();
  if (!response.Succeeded()) throw Error(response.error);
  return std::move(response.body);
}

void CSimpleHttp::AsyncVisit(const std::string& address) {
  if (m_worker.joinable()) throw Error("CSimpleHttp serves one exchange only");
  if (EqualsIgnoringCase(address.substr(0, 5), "https")) m_secureTransfer.emplace(SecureQuery(address));
  m_addressHook = HttpAddressHook();
  m_bCancelAsync = false;
  m_running = true;
  m_worker = std::thread(&CSimpleHttp::asyncSendHttp, this, address);
}

void CSimpleHttp::CancelRequest() {
  const std::lock_guard lock(m_mutex);
  m_bCancelAsync = true;
  if (m_sTcpClient) m_sTcpClient->Close();
  if (m_secureTransfer) m_secureTransfer->Abort();
}

std::string CSimpleHttp::Text() const {
  Log::Info("CSimpleHttp byte len:{}", m_response.body.size());
  return ValidUtf8(AsText(m_response.body));
}

void CSimpleHttp::asyncSendHttp(const std::string& address) {
  bool done = true;
  try {
    done = m_secureTransfer ? SyncVisit3(address) : SyncVisit(address);
  } catch (const std::exception& error) {
    m_strError = fmt::format("CSimpleHttp Exception: {}", error.what());
  }
  const std::lock_guard lock(m_mutex);
  m_sTcpClient.reset();
  m_bIsDone = done;
  m_running = false;
}

bool CSimpleHttp::SyncVisit(std::string address) {
  for (int redirects = 0;; ++redirects) {
    const std::string received = Exchange(PlainAddress(address));
    if (received.empty()) return false;
    m_response = ParseResponseHeader(received);

    const auto location = m_response.headers.find("location");
    if (m_response.status != kFound || location == m_response.headers.end() || redirects == kMostRedirects) break;
    if (HttpAddress::HostOf(location->second) != HttpAddress::HostOf(address)) DplusIP.clear();
    Host.clear();
    address = location->second;
  }
  if (!HasGoodStatus()) throw Error("CSimpleHttp Error StatusCode {}url:{}", m_response.status, WithoutQuery(address));
  return true;
}

std::string CSimpleHttp::Exchange(const HttpAddress& address) {
  {
    const std::lock_guard lock(m_mutex);
    if (m_bCancelAsync) throw Error(kCancelledText);
    m_sTcpClient.emplace();
  }
  const std::string target = DplusIP.empty() ? address.host : DplusIP;
  if (Host.empty()) Host = target;
  const std::string request = makeReqStr(address);
  m_sTcpClient->Connect(TargetOf(m_addressHook, target), address.port, ConnectTimeOut);
  m_sTcpClient->Send(AsBytes(HasBody() ? request + PostData : request));

  std::string received;
  std::array<uint8_t, kReadPiece> piece;
  while (const size_t count = m_sTcpClient->Receive(piece)) {
    received += AsText(ByteView(piece).first(count));
    if (received.size() > kLongestResponse) throw FormatError("the response is too long");
  }
  if (m_bCancelAsync) throw Error(kCancelledText);
  return received;
}

std::string CSimpleHttp::makeReqStr(const HttpAddress& address) const {
  // A resolver's answer may end up in Host.
  if (Host.find_first_of("\r\n") != std::string::npos) throw FormatError("the host holds a line break");
  std::string text = fmt::format(
      "{} {} HTTP/1.1\r\n"
      "Accept: */*\r\n"
      "Accept-Language: zh-cn\r\n"
      "User-Agent: {}\r\n"
      "Host: {}\r\n",
      Connection == ConnectionType::POST ? "POST" : "GET", address.target, kUserAgent, Host);
  if (HasBody()) text += fmt::format("Content-Length: {}\r\nContent-Type: {}\r\n", PostData.size(), kFormType);
  return text + "Connection: close\r\n\r\n";
}

WebQuery CSimpleHttp::SecureQuery(const std::string& address) const {
  return {.url = address,
          .method = HasBody() ? "POST" : "GET",
          .headers = {{"Content-Type", kFormType}, {"User-Agent", kUserAgent}},
          .body = HasBody() ? ToBytes(PostData) : Bytes(),
          .sizeLimit = kLongestResponse,
          .http10 = true};
}

bool CSimpleHttp::SyncVisit3(const std::string& address) {
  if (m_bCancelAsync) throw Error("user cancelled https request.");
  WebResponse response = m_secureTransfer->Run();
  if (response.outcome == WebOutcome::NetworkError) throw Error(response.error);
  m_response = {response.status, std::move(response.headers), std::move(response.body)};
  if (!HasGoodStatus()) throw Error("Error StatusCode {}url:{}", m_response.status, WithoutQuery(address));
  return !m_response.body.empty();
}

}  // namespace net
