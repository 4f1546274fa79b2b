// The text of HTTP: addresses and responses, taken apart.
#pragma once

#include <map>

#include "net/prelude.h"

namespace net {

/// Up to the first "?". Only this much of a request's address may be logged: its query carries a token.
std::string WithoutQuery(std::string_view address);

struct HttpAddress {
  std::string scheme;  ///< In lower case.
  std::string host;    ///< In lower case, and without the brackets of an IPv6 address.
  uint16_t port = 80;
  std::string target;  ///< Path and query, with blanks, control characters and all beyond ASCII percent-encoded.

  /// None unless it is an http or https address with a sound host and port.
  static std::optional<HttpAddress> Parse(std::string_view address);
  /// Empty for an address that does not parse.
  static std::string HostOf(std::string_view address);
};

struct HttpResponse {
  int status = 0;
  std::map<std::string, std::string> headers;  ///< Names are in lower case.
  Bytes body;
};

/// From all that a server sent before it closed. Throws FormatError for a missing status, and for a body that is
/// shorter than it is said to be.
HttpResponse ParseResponseHeader(std::string_view received);

}  // namespace net
