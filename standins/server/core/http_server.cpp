/*
 * Puts an HTTP or HTTPS library server in front of handlers that run on the shared loop. A library
 * thread converts the request, notes it in Admit, waits there during a stall, then has Answer pick
 * a route on the loop and sends the result through Deliver. Routes need no lock because they are
 * used on the loop; the faults and the request log are shared among threads and guarded by a
 * mutex. Some faults are answered without reaching the loop at all.
 */
#include "standins/server/core/http_server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>

#include "engine/core/clock.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"

namespace standins {
namespace {

constexpr size_t kKeptRequests = 256;
constexpr size_t kLargestBody = size_t{64} << 20;
constexpr size_t kSplitChunk = 5;
constexpr size_t kThreads = 8;
constexpr std::chrono::milliseconds kPaceInterval(5);

HttpRequest Convert(const httplib::Request& in) {
  HttpRequest request{in.method, in.path, std::string(SplitOnce(in.target, "?").second)};
  // Names are lowercased to suit Header's lookup. If a name comes twice, the later value stays.
  for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;
  request.time = Clock::Real();
  return request;
}

httplib::ContentProvider Paced(HttpReply reply) {
  return [reply = std::move(reply), began = Clock::Real()](size_t offset, size_t length, httplib::DataSink& sink) {
    // The pace gives the total allowed since the reply began, not a step. At 1000 bytes a second,
    // half a second allows 500; with 480 already sent, 20 go now.
    const size_t allowed = std::min(reply.pace(Clock::Real() - began), offset + length);
    if (allowed > offset && !sink.write(&reply.body[offset], allowed - offset)) return false;
    // When nothing more is allowed yet, the library calls again with the same offset, and the
    // pause keeps that from spinning.
    if (allowed < offset + length) std::this_thread::sleep_for(kPaceInterval);
    return sink.is_writable();
  };
}

void Deliver(HttpReply reply, const HttpFaults& faults, httplib::Response& out) {
  out.status = reply.status;
  for (const auto& [name, value] : reply.headers) out.set_header(name, value);
  if (faults.drop) {
    // Announces a body and then fails at once, so the client sees the connection end early. The
    // extra byte keeps the length above zero even for an empty body.
    out.set_content_provider(reply.body.size() + 1, reply.contentType, [](size_t, size_t, auto&) { return false; });
  } else if (faults.split) {
    out.set_chunked_content_provider(reply.contentType, [body = reply.body](size_t offset, httplib::DataSink& sink) {
      // A body of 8 bytes leaves as chunks of 5 and 3, and the next call ends the stream. This
      // branch comes before pacing, so a split reply ignores its pace.
      if (offset < body.size()) return sink.write(&body[offset], std::min(kSplitChunk, body.size() - offset));
      sink.done();
      return true;
    });
  } else if (reply.pace && !reply.body.empty()) {
    out.set_content_provider(reply.body.size(), reply.contentType, Paced(reply));
  } else {
    out.set_content(reply.body, reply.contentType);
  }
}

}  // namespace

std::string HttpRequest::Parameter(std::string_view name) const {
  for (const std::string& pair : Split(query, "&")) {
    // The first match wins: "a=1&a=2" gives "1" for "a". Keys are compared as they were sent; just
    // the value is decoded.
    if (const auto [key, value] = SplitOnce(pair, "="); key == name) return PercentDecode(value);
  }
  return {};
}

std::string HttpRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? "" : found->second;
}

struct HttpServer::State {
  explicit State(EventLoop& loop) : loop(loop) {}

  /// On one of the library's threads.
  void Serve(const httplib::Request& in, httplib::Response& out) {
    HttpRequest request = Convert(in);
    const HttpFaults active = Admit(request);
    // Added after Admit, so the log keeps requests without their bodies, which may be up to 64
    // MiB.
    request.body = in.body;
    // Still goes through Deliver, so a fault status can be dropped or split as well.
    if (active.status != 0) return Deliver({"", active.status}, active, out);
    if (active.junk) return Deliver({"<html>not an answer</html>"}, active, out);
    Deliver(loop.Call([&] { return Answer(request); }), active, out);
  }

  /// Notes the request, sits out a stall, and gives the faults to answer with.
  HttpFaults Admit(const HttpRequest& request) {
    std::unique_lock lock(mutex);
    // Noted before the wait, so a stalled request is already listed. The log keeps the latest 256.
    requests.push_back(request);
    if (requests.size() > kKeptRequests) requests.pop_front();
    // Waiting releases the mutex, so SetFaults can get in to end the stall. The faults returned
    // are those in force on waking.
    faultsChanged.wait(lock, [&] { return !faults.stall; });
    return faults;
  }

  HttpReply Answer(const HttpRequest& request) {
    for (const auto& [path, handler] : routes) {
      // A route ending in a slash takes everything below it; another needs the exact path.
      // Descending order tries "/a/b/" before "/a/".
      if (path.ends_with('/') ? !request.path.starts_with(path) : request.path != path) continue;
      try {
        return handler(request);
      } catch (const std::exception& error) {
        Log::Warning("A request for {} is refused: {}", path, error.what());
        return {"", 400};
      }
    }
    return {"", 404};
  }

  EventLoop& loop;
  std::map<std::string, Handler, std::greater<>> routes;  ///< A path comes before its own beginnings.
  std::unique_ptr<httplib::Server> server;
  std::thread listener;

  std::mutex mutex;  ///< Guards the two below.
  HttpFaults faults;
  std::deque<HttpRequest> requests;
  std::condition_variable faultsChanged;
};

HttpServer::HttpServer(EventLoop& loop, const std::string& address, uint16_t port, const Certificate* certificate)
    : m_state(std::make_unique<State>(loop)), m_address(address), m_secure(certificate != nullptr) {
  m_state->server = certificate ? std::make_unique<httplib::SSLServer>(certificate->Public(), certificate->Key())
                                : std::make_unique<httplib::Server>();
  httplib::Server& server = *m_state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // One request per connection, so an idle client does not keep one of the eight threads.
  server.set_keep_alive_max_count(1).set_payload_max_length(kLargestBody);
  // The library's default would let two servers share one port.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  const auto serve = std::bind_front(&State::Serve, m_state.get());
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // Left to itself, the library waits for the body of a POST that announces none.
  server.set_pre_routing_handler([serve](const httplib::Request& in, httplib::Response& out) {
    using enum httplib::Server::HandlerResponse;
    // A request that announces no body is served right here; the others go on to the routes above
    // once their body has been read.
    if (in.has_header("Content-Length") || in.has_header("Transfer-Encoding")) return Unhandled;
    serve(in, out);
    return Handled;
  });

  const int bound = port == 0 ? server.bind_to_any_port(address) : server.bind_to_port(address, port) ? port : -1;
  if (bound < 0) throw Error("cannot listen on {}:{}", address, port);
  m_port = static_cast<uint16_t>(bound);
  m_state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // Before that, it would not hear a stop.
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Stop() {
  if (!m_state->listener.joinable()) return;
  m_state->server->stop();
  // Replaces a stall, so waiting requests wake and answer 503 without calling the loop. Otherwise
  // the join below would wait for them.
  SetFaults({.status = 503});
  m_state->listener.join();
}

std::string HttpServer::Url(std::string_view path) const {
  return fmt::format("{}://{}{}", m_secure ? "https" : "http", HostAndPort(), path);
}

void HttpServer::Route(std::string path, Handler handler) {
  // Changed on the loop, where Answer walks the map.
  m_state->loop.Call([&] { m_state->routes[std::move(path)] = std::move(handler); });
}

void HttpServer::SetFaults(const HttpFaults& faults) {
  const std::lock_guard lock(m_state->mutex);
  m_state->faults = faults;
  m_state->faultsChanged.notify_all();
}

std::vector<HttpRequest> HttpServer::Requests() const {
  const std::lock_guard lock(m_state->mutex);
  return {m_state->requests.begin(), m_state->requests.end()};
}

}  // namespace standins
