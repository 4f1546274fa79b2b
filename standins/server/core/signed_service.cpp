/*
 * Unpacks a signed record from a Base64 parameter, hands it to the handler for its type and packs
 * the answer the same way. Answer throws a Refusal when a check fails; the route in ServeAt
 * catches that, or one from a handler, and Refuse writes it in the service's dialect. The routes
 * hold a pointer to the service, so it must outlive them.
 */
#include "standins/server/core/signed_service.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "net/http/signature.h"
#include "net/login/answers.h"

namespace standins {

SignedService::SignedService(EventLoop& loop, Dialect dialect, std::string signingKey)
    : m_loop(loop), m_dialect(dialect), m_signingKey(std::move(signingKey)) {}

void SignedService::ServeAt(HttpServer& server, std::string path) {
  server.Route(std::move(path), [this](const HttpRequest& request) -> HttpReply {
    try {
      return {ToBase64(Answer(FromBase64(request.Parameter("v"))))};
    } catch (const Refusal& refusal) {
      return {ToBase64(Refuse(refusal))};
    }
  });
}

void SignedService::On(int msgType, Handler handler) {
  m_loop.Call([&] { m_handlers[msgType] = std::move(handler); });
}

Bytes SignedService::Answer(Bytes message) const {
  // Braces evaluate from left to right, so the header is read before the message is moved away.
  const SignedRequest request{XConvert::ToObject<LBMsgHeadDef>(message), std::move(message)};
  const std::string expected = SignatureOf(ByteView(request.message).subspan(kSignatureSize), m_signingKey);
  if (!SecretsEqual(AsBytes(request.head.szSignature), AsBytes(expected))) {
    throw Refusal(Refusal::kBadSignature, "The request's signature is wrong.");
  }
  // Checked after the signature, so a badly signed request still gets kBadSignature.
  if (const int result = m_forcedResult) throw Refusal(result, "The server refuses every request just now.");
  const auto handler = m_handlers.find(request.head.iMsgType);
  if (handler == m_handlers.end()) throw Refusal(Refusal::kUnknownMessage, "The server does not know this request.");

  Bytes reply = XConvert::ToByte(Msg::CommonRes{0});
  Append(reply, handler->second(request));
  return reply;
}

Bytes SignedService::Refuse(const Refusal& refusal) const {
  const CommonError text{refusal.what()};
  return m_dialect == Dialect::Web ? XConvert::ToByte(refusal.result, refusal.errorType, text)
                                   : XConvert::ToByte(refusal.result, text);
}

}  // namespace standins
