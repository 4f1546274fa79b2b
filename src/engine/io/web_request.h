// A web request that runs in the background and ends on the main thread.
#pragma once

#include "engine/io/web_transfer.h"
#include "engine/scene/work/operation.h"

namespace engine {

/// `co_await request;` or `request->Then(this, ...)`. It fails on a network error and on an HTTP error status alike;
/// Response tells them apart. Time-outs run on the machine's clock.
class WebRequest : public Operation {
 public:
  /// It runs to its end whether or not anybody keeps it, and never ends inside this call.
  static std::shared_ptr<WebRequest> Send(WebQuery query);
  static std::shared_ptr<WebRequest> Get(std::string url, double timeout = 0);
  /// Use Send.
  explicit WebRequest(WebQuery query) : m_url(query.url), m_transfer(std::move(query)) {}

  const std::string& Url() const { return m_url; }
  /// Blank until it has ended.
  const WebResponse& Response() const { return m_response; }
  int64_t ReceivedBytes() const { return m_transfer.ReceivedBytes(); }
  /// 0 while it is not known.
  int64_t ExpectedBytes() const { return m_transfer.ExpectedBytes(); }
  float Progress() const override;
  /// It soon ends with a network error.
  void Abort() { m_transfer.Abort(); }

  static void Describe(Type<WebRequest>& type);

 private:
  class InFlight;

  void Complete(WebResponse response);

  std::string m_url;
  WebTransfer m_transfer;
  WebResponse m_response;
};

void RegisterIoTypes();

}  // namespace engine
