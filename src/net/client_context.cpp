/*
 * Keeps the client context that the network layer reads.
 */
#include "net/client_context.h"

namespace net {
namespace {

struct Installed {
  std::shared_ptr<const IClientContext> context;
};

}  // namespace

void SetClientContext(std::shared_ptr<const IClientContext> context) {
  Service<Installed>().context = std::move(context);
}

// Throws until a context has been set. Don't keep the reference, since setting another context may
// destroy this one.
const IClientContext& ClientContext() {
  const auto& context = Service<Installed>().context;
  if (!context) throw Error("The network layer has no client context");
  return *context;
}

}  // namespace net
