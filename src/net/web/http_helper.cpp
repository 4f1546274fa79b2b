/*
 * Sends GET requests to the web server and hands each outcome to a handler. The entry points pack
 * owner and handler into a Caller and start a routine: FetchReply decodes a Base64 body, while
 * FetchStatus judges the HTTP status alone. One shared Channel holds the current instance and the
 * setting that names the host.
 */
#include "net/web/http_helper.h"

#include "engine/core/codec/encoding.h"
#include "engine/io/deployment.h"
#include "engine/io/web_request.h"
#include "net/client_context.h"
#include "net/http/http_text.h"
#include "net/http/settings.h"
#include "net/http/signature.h"

namespace net {
namespace {

using Common::CommonRes;

constexpr int kHttpOk = 200;

// `hostSetting` is the name of a deployment setting, looked up each time an address is built, so
// Init affects only addresses built after it. It is a view, so its text must outlive the service.
struct Channel {
  Ref<HttpHelper> instance;
  std::string_view hostSetting = settings::kWebHost;
};

std::string WebAddress(std::string_view path) {
  return fmt::format("https://{}{}", Deployment::Get(Service<Channel>().hostSetting), path);
}

std::shared_ptr<WebRequest> StartGet(const std::string& address, int timeOut) {
  // The query of a web message carries the serialized header with the user's token, so it is left
  // out of the log.
  Log::Info("http url: {}", WithoutQuery(address));
  return WebRequest::Get(address, timeOut);
}

/// None unless the reply holds at least a result.
std::optional<Bytes> DecodeReply(const WebResponse& response) {
  if (!response.Succeeded()) return std::nullopt;
  try {
    Bytes reply = FromBase64(response.Text());
    // Without this check, ReadInt would give 0 for a reply that is too short, and GetCommonRes
    // would take that for success.
    ByteReader(reply).Require(sizeof(int32_t));
    return reply;
  } catch (const FormatError& error) {
    Log::Error("HttpHelper cannot read a reply: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

void Server::Init() {
  if (ClientContext().IsTestAgent()) Service<Channel>().hostSetting = settings::kTestWebHost;
}

std::string Server::web_main_url() { return WebAddress("/data/handleMsg.do"); }
std::string Server::web_infull_url() { return WebAddress("/infull/index"); }
std::string Server::vac_url() { return WebAddress("/order/receipt/google"); }

Ref<HttpHelper> HttpHelper::Ins() { return Service<Channel>().instance; }

void HttpHelper::OnCreate() { Service<Channel>().instance = this; }

std::string HttpHelper::OnDealParams(ByteView serialized) {
  // The signature covers exactly the bytes that follow it, so they must not change after this
  // point.
  Bytes packet = ToBytes(SignatureOf(serialized));
  Append(packet, serialized);
  return ToBase64(packet);
}

std::string HttpHelper::UrlEncode(std::string_view text) { return PercentEncode(text); }

void HttpHelper::Caller::Answer(const CommonRes& result, ByteReader* stream) const {
  // The owner is checked when the answer arrives, because it may have gone while the request was
  // running.
  if (handler && owner.IsAlive()) handler(result, stream);
}

void HttpHelper::Send(const std::function<Bytes()>& serialize, Caller caller, int timeOut) {
  try {
    // `serialize` runs here, before Send returns, because Get's lambda refers to the caller's
    // message. Base64 may contain "+", "/" and "=", hence the encoding.
    StartRoutine(FetchReply(Server::web_main_url() + "?v=" + UrlEncode(OnDealParams(serialize())), caller, timeOut));
  } catch (const FormatError& error) {
    Log::Error("HttpHelper cannot write a message: {}", error.what());
    // Deferred, so that the handler does not run before Get has returned.
    CallAfter(0, [caller] { caller.Answer({CommonRes::kRequestFailed}); });
  }
}

void HttpHelper::UrlGet(std::string address, Owner owner, PostHandler handler, int timeOut) {
  StartRoutine(FetchReply(std::move(address), {std::move(owner), std::move(handler)}, timeOut));
}

void HttpHelper::UrlGetUncode(std::string address, Owner owner, PostHandler handler, int timeOut) {
  StartRoutine(FetchStatus(std::move(address), {std::move(owner), std::move(handler)}, timeOut));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first co_await.
Routine HttpHelper::FetchReply(std::string address, Caller caller, int timeOut) {
  const auto request = StartGet(address, timeOut);
  co_await request;
  const std::optional<Bytes> reply = DecodeReply(request->Response());
  if (!reply) co_return caller.Answer({CommonRes::kRequestFailed});
  ByteReader stream(*reply);
  // GetCommonRes moves the stream past the status before the handler sees it. The stream reads
  // from `reply`, which lives only as long as this routine.
  caller.Answer(MsgTransferHelp::GetCommonRes(stream), &stream);
}

Routine HttpHelper::FetchStatus(std::string address, Caller caller, int timeOut) {
  const auto request = StartGet(address, timeOut);
  co_await request;
  const WebResponse& response = request->Response();
  // Tested first, since without a connection there is no HTTP status to judge.
  if (response.outcome == WebOutcome::NetworkError) co_return caller.Answer({CommonRes::kRequestFailed});
  if (response.status == kHttpOk) co_return caller.Answer({});
  caller.Answer({CommonRes::kBadStatus, 0, fmt::format("Http response code err:{}", response.status)});
}

}  // namespace net
