// The envelope that the login server and the web server share: a signed record in, a result and an answer out.
#pragma once

#include "net/login/requests.h"
#include "standins/server/core/http_server.h"

namespace standins {

/// A request whose signature holds. Its time stamp is not checked: clients count it from their own time zone.
struct SignedRequest {
  LBMsgHeadDef head;  ///< A web message's header has the same layout.
  Bytes message;      ///< The whole of it, signature and header included.

  /// A login-server request record.
  template <class T>
  T As() const {
    return XConvert::ToObject<T>(message);
  }

  /// A web message, which does not count the signature among its fields.
  template <class T>
  T AsWebMessage() const {
    size_t offset = head.szSignature.size();
    return XConvert::ToObject<T>(message, offset);
  }
};

/// What a handler throws to answer with a result other than 0, and a text for the user.
struct Refusal : Error {
  static constexpr int kBadSignature = 1;
  static constexpr int kUnknownMessage = 2;

  Refusal(int result, const std::string& text, int errorType = 0) : Error(text), result(result), errorType(errorType) {}

  int result;
  int errorType;  ///< Only the web server sends it.
};

/// Any thread may call these; handlers run on the loop.
class SignedService {
 public:
  enum class Dialect { Login, Web };
  /// Gives what follows the result 0, usually XConvert::ToByte of the answer's records.
  using Handler = std::function<Bytes(const SignedRequest&)>;

  SignedService(EventLoop& loop, Dialect dialect, std::string signingKey);

  void ServeAt(HttpServer& server, std::string path);
  /// Replaces the type's handler.
  void On(int msgType, Handler handler);
  /// A fault switch: unless 0, every request is refused with this result.
  void SetForcedResult(int result) { m_forcedResult = result; }

 private:
  Bytes Answer(Bytes message) const;
  Bytes Refuse(const Refusal& refusal) const;

  EventLoop& m_loop;
  const Dialect m_dialect;
  const std::string m_signingKey;
  std::map<int, Handler> m_handlers;
  std::atomic<int> m_forcedResult = 0;
};

}  // namespace standins
