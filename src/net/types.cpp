/*
 * Enters the two HTTP components in the type registry, each under its class name.
 */
#include "net/types.h"

#include "net/http/http_dispatcher.h"
#include "net/web/http_helper.h"

namespace net {

void RegisterNetTypes() {
  RegisterDerived<HttpDispatcher, Component>("HttpDispatcher");
  RegisterDerived<HttpHelper, Component>("HttpHelper");
}

}  // namespace net
