/*
 * Runs web queries for callers on the main thread and hands the answer back there. Send posts a
 * local file's read to the main thread, and gives any other address to InFlight, which blocks a
 * thread of its own on the transfer and posts the response. Both paths end in Complete.
 */
#include "engine/io/web_request.h"

#include <thread>

#include "engine/core/main_thread.h"
#include "engine/core/service.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"

namespace engine {

/// A thread each, since a slow server would otherwise hold up the pool. Only the main thread owns requests.
class WebRequest::InFlight : public Object {
 public:
  // Every transfer is told to stop before the map's destruction joins the first thread, so the
  // waits overlap instead of adding up.
  ~InFlight() override {
    for (const auto& [key, running] : m_running) running.request->Abort();
  }

  void Start(std::shared_ptr<WebRequest> request) {
    WebRequest* key = request.get();
    // The bare pointer stays valid because the map entry holds the request until its thread has
    // been joined.
    std::jthread thread([this, key, owner = Owner(this)] {
      WebResponse response;
      try {
        response = key->m_transfer.Run();
      } catch (const std::exception& problem) {
        response.error = problem.what();
      }
      // Extracting the entry first lets code that Complete resumes start further requests without
      // disturbing this one.
      MainThread::Post(owner, [this, key, response = std::move(response)]() mutable {
        m_running.extract(key).mapped().request->Complete(std::move(response));
      });
    });
    m_running[key] = {std::move(request), std::move(thread)};
  }

 private:
  struct Running {
    std::shared_ptr<WebRequest> request;
    std::jthread thread;  ///< Last, so that it is joined before the request goes.
  };
  std::map<WebRequest*, Running> m_running;
};

std::shared_ptr<WebRequest> WebRequest::Send(WebQuery query) {
  auto request = std::make_shared<WebRequest>(std::move(query));
  if (Folders::FileAt(request->Url())) {
    // Posted, not run here, so that the caller can attach to the request before it ends.
    MainThread::Post([request] { request->Complete(request->m_transfer.Run()); });
  } else {
    Service<InFlight>().Start(request);
  }
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, double timeout) { return Send({std::move(url), timeout}); }

float WebRequest::Progress() const {
  if (IsDone()) return 1;
  const int64_t expected = m_transfer.ExpectedBytes();
  // 50 of 200 bytes give 0.25; an unknown length gives 0.
  return expected > 0 ? Clamp01(static_cast<float>(ReceivedBytes()) / expected) : 0;
}

void WebRequest::Complete(WebResponse response) {
  // Stored before Finish, whose listeners may read the response at once.
  m_response = std::move(response);
  Finish(m_response.Succeeded() ? nullptr : std::make_exception_ptr(Error(m_response.error)));
}

void WebRequest::Describe(Type<WebRequest>& type) {
  type.Base<Operation>()
      .Static("Get", &WebRequest::Get, {0})
      .Property("url", &WebRequest::Url)
      .Property("status", [](WebRequest& self) { return self.m_response.status; })
      .Property("text", [](WebRequest& self) { return self.m_response.Text(); })
      .Property("data", [](WebRequest& self) { return self.m_response.body; })
      .Method("Abort", &WebRequest::Abort);
}

void RegisterIoTypes() {
  Register<WebRequest>("WebRequest");
  Register<Preferences>("Preferences");
}

}  // namespace engine
