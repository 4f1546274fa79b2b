// The names of the network's deployment settings; see engine/io/deployment.h.
#pragma once

#include <string_view>

namespace net::settings {

/// 18 ASCII characters, for the login server and the web server alike.
inline constexpr std::string_view kSigningKey = "net.signingKey";

/// A host name, which may carry a port.
inline constexpr std::string_view kWebHost = "net.webHost";
inline constexpr std::string_view kTestWebHost = "net.testWebHost";

/// "http://" and the HTTP-DNS resolver's host. Without it nothing is looked up.
inline constexpr std::string_view kResolverEndpoint = "net.resolverEndpoint";
/// 8 ASCII characters.
inline constexpr std::string_view kResolverKey = "net.resolverKey";
/// Decimal digits.
inline constexpr std::string_view kResolverAccount = "net.resolverAccount";

}  // namespace net::settings
