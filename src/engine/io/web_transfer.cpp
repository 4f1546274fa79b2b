/*
 * Carries out one HTTP exchange with curl, or reads a local file in its place, and turns either
 * result into a WebResponse. The constructor gathers the settings and makes the multi handle; Run
 * then picks the local file, refuses a malformed query, or builds a short-lived Exchange that
 * drives that handle. Abort works from another thread through an atomic flag and a wake-up of the
 * same handle. The byte counters are atomic too, so progress can be read while Run blocks.
 */
#include "engine/io/web_transfer.h"

#include <curl/curl.h>

#include <cstdlib>

#include "engine/core/codec/encoding.h"
#include "engine/core/math.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1000;
constexpr int kFirstErrorStatus = 400;

// The outcome and the status keep their defaults, NetworkError and 0.
WebResponse NetworkError(std::string error, bool timedOut = false) {
  return {.error = std::move(error), .timedOut = timedOut};
}

/// The environment's proxy is used, but never for this machine.
std::string DirectHosts() {
  const char* more = std::getenv("no_proxy");
  if (!more) more = std::getenv("NO_PROXY");
  if (more && std::string_view(more) == "*") return more;
  return fmt::format("localhost,127.0.0.1,::1,{}", more ? more : "");
}

// The explicit length of 3 makes the zero byte part of the search set; a zero byte would cut the
// text short where it is passed as a C string.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// A line break inside one of these texts would end its line in the request and start another
// header.
bool IsWellFormed(const WebQuery& query) {
  return !BreaksLine(query.url + query.method) && std::ranges::none_of(query.headers, [](const auto& header) {
    return BreaksLine(header.first + header.second);
  });
}

}  // namespace

// Owns the easy handle and the header list, and borrows the query and the multi handle from the
// transfer, which has to outlive it.
class WebTransfer::Exchange {
 public:
  explicit Exchange(WebTransfer& transfer) : m_transfer(transfer) {
    SetRequest(transfer.m_query);
    SetPolicy(transfer.m_query);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    // Added last, once all options are set.
    curl_multi_add_handle(transfer.m_driver, m_handle);
  }
  Exchange(const Exchange&) = delete;
  ~Exchange() {
    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list is freed only when no handle uses it any more.
    curl_multi_remove_handle(m_transfer.m_driver, m_handle);
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
  }

  // Each round moves data, looks for the end and then sleeps until there is traffic, a wake-up or
  // a second has passed. Only one easy handle is attached, so the first message is the end of this
  // exchange.
  WebResponse Run() {
    for (int count = 0; !m_transfer.m_aborted;) {
      const CURLMcode code = curl_multi_perform(m_transfer.m_driver, &count);
      if (code != CURLM_OK) return NetworkError(curl_multi_strerror(code));
      if (const CURLMsg* end = curl_multi_info_read(m_transfer.m_driver, &count)) return Finish(end->data.result);
      curl_multi_poll(m_transfer.m_driver, nullptr, 0, kPollMilliseconds, nullptr);
    }
    return NetworkError("Request aborted");
  }

 private:
  void Set(CURLoption option, auto value) { curl_easy_setopt(m_handle, option, value); }

  void SetRequest(const WebQuery& query) {
    // curl copies string options, so the temporary text may go at once.
    Set(CURLOPT_URL, Replace(query.url, " ", "%20").c_str());
    // POST and PUT set these even without a body, so that a length of 0 is sent. curl does not
    // copy the body, which therefore has to stay unchanged in the query until the exchange ends.
    // An empty one is passed as "", since a null pointer would make curl ask a read callback for
    // data.
    if (query.method == "POST" || query.method == "PUT" || !query.body.empty()) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(query.body.size()));
      Set(CURLOPT_POSTFIELDS, query.body.empty() ? "" : AsText(query.body).data());
    }
    if (query.method != "GET" && query.method != "POST") Set(CURLOPT_CUSTOMREQUEST, query.method.c_str());
    // For HEAD the method's name alone is not enough: curl would still wait for the body that the
    // length header announces.
    Set(CURLOPT_NOBODY, long{query.method == "HEAD"});
    if (query.http10) Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
    // An empty header keeps curl from asking for "100 Continue". A signed request goes without it: curl would name it
    // among the signed headers though it never sends it, and a store would then refuse every signature.
    if (query.signer.scope.empty()) m_headers = curl_slist_append(m_headers, "Expect:");
    for (const auto& [name, value] : query.headers)
      m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
    Set(CURLOPT_HTTPHEADER, m_headers);
    if (query.signer.scope.empty()) return;
    Set(CURLOPT_AWS_SIGV4, query.signer.scope.c_str());
    Set(CURLOPT_USERNAME, query.signer.keyId.c_str());
    Set(CURLOPT_PASSWORD, query.signer.secret.c_str());
  }

  void SetPolicy(const WebQuery& query) {
    // Without this curl may use signals for time-outs, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that begins with https may not be redirected to plain http. The scheme is compared
    // in lower case, as "HTTPS:" is just as valid.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(query.url).starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOPROXY, m_transfer.m_directHosts.c_str());
    if (query.timeout > 0) {
      // Rounded up, because 0 means no limit to curl: 0.0001 seconds become 1 millisecond, not 0.
      Set(CURLOPT_TIMEOUT_MS, long{CeilToInt(query.timeout * 1000)});
    } else {
      // With no limit on the whole, connecting may take 30 seconds, and a transfer is given up
      // after 30 seconds below one byte a second.
      Set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
      Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
      Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    }
    if (!m_transfer.m_trustFile.empty()) {
      Set(CURLOPT_CAINFO, m_transfer.m_trustFile.c_str());
      // Clears the default certificate directory, so that it adds nothing to the configured file.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
  }

  static size_t OnBody(char* data, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // The subtraction cannot wrap, since this check keeps the body within the limit. With a limit
    // of 10 and 8 bytes held, 2 more pass and 3 are refused; Finish then sees a write error.
    if (count > self.m_transfer.m_query.sizeLimit - self.m_body.size()) return CURL_WRITEFUNC_ERROR;
    Append(self.m_body, AsBytes({data, count}));
    curl_off_t length = 0;
    curl_easy_getinfo(self.m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl reports -1 for an unknown length, which becomes 0 here.
    self.m_transfer.m_expected = std::max<int64_t>(length, 0);
    self.m_transfer.m_received = std::ssize(self.m_body);
    return count;
  }

  WebResponse Finish(CURLcode code) {
    if (code == CURLE_OPERATION_TIMEDOUT) return NetworkError("Request timeout", true);
    if (code == CURLE_WRITE_ERROR) return NetworkError("The answer is too long");
    if (code != CURLE_OK) return NetworkError(curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{.outcome = WebOutcome::Success, .status = static_cast<int>(status), .body = std::move(m_body)};
    // The -1 selects the last request, so headers of earlier redirects stay out. When a name
    // repeats, the later value replaces the earlier.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_handle, CURLH_HEADER, -1, header));) {
      response.headers[ToLower(header->name)] = header->value;
    }
    // Only the outcome and the error change; the body and headers of an error answer are kept.
    if (status >= kFirstErrorStatus) {
      response.outcome = WebOutcome::HttpError;
      response.error = fmt::format("HTTP status {}", status);
    }
    return response;
  }

  WebTransfer& m_transfer;
  CURL* m_handle = curl_easy_init();
  curl_slist* m_headers = nullptr;
  Bytes m_body;
};

WebQuery WebQuery::Form(std::string url, const TextPairs& fields, double timeout) {
  std::vector<std::string> pairs;
  // Encoding both halves keeps an "&" or "=" inside a value from passing for a separator. The
  // pairs (a, 1) and (b, 2) give "a=1&b=2".
  for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
  return {.url = std::move(url),
          .timeout = timeout,
          .method = "POST",
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = ToBytes(Join(pairs, "&"))};
}

std::string WebResponse::Text() const { return ValidUtf8(WithoutByteOrderMark(AsText(body))); }

WebTransfer::WebTransfer(WebQuery query)
    : m_query(std::move(query)),
      m_localFile(Folders::FileAt(m_query.url)),
      m_trustFile(Deployment::Get(Deployment::kTrustFile)),
      m_directHosts(DirectHosts()) {
  // A static local, so that curl is set up exactly once and before the first handle is made.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  m_driver = curl_multi_init();
}

WebTransfer::~WebTransfer() { curl_multi_cleanup(m_driver); }

WebResponse WebTransfer::Run() {
  if (m_localFile) return ReadLocalFile();
  if (!IsWellFormed(m_query)) return NetworkError("The address or a header holds a line break");
  // The temporary Exchange detaches itself before Run returns, so the destructor finds the multi
  // handle empty.
  return Exchange(*this).Run();
}

void WebTransfer::Abort() {
  // The flag has to be set before the wake-up, or Run could wake, find it unset and sleep again. A
  // wake-up that comes before the poll is not lost: the next poll returns at once.
  m_aborted = true;
  curl_multi_wakeup(m_driver);
}

WebResponse WebTransfer::ReadLocalFile() {
  std::error_code missing;
  // On failure file_size returns the largest number there is, so the error code is tested as well;
  // a missing file then goes on to ReadFile, whose error gives the message.
  if (std::filesystem::file_size(*m_localFile, missing) > m_query.sizeLimit && !missing) {
    return NetworkError("The file is too long");
  }
  try {
    Bytes bytes = ReadFile(*m_localFile);
    m_received = m_expected = std::ssize(bytes);
    return {.outcome = WebOutcome::Success, .status = 200, .body = std::move(bytes)};
  } catch (const FileError& error) {
    return NetworkError(error.what());
  }
}

}  // namespace engine
