#include "standins/server/resolver.h"

#include "net/http/http_dns.h"

namespace standins {

void AddResolver(Servers& servers) {
  servers.dns.Route("/d", [&options = servers.options](const HttpRequest& request) -> HttpReply {
    const std::string name = request.Parameter("dn");
    const std::string account = request.Parameter("id");
    if (account.empty()) return name.ends_with('.') ? HttpReply{options.address} : HttpReply{"", 400};
    if (account != options.resolverAccount) return {"", 403};
    if (DesEcbPKCS7Decrypt(name, options.resolverKey).empty()) return {"", 400};
    return {DesEcbPKCS7Encrypt(options.resolverKey, options.address)};
  });
}

}  // namespace standins
