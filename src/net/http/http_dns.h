// Asking the HTTP-DNS resolver for a host's addresses.
#pragma once

#include "net/prelude.h"

namespace net {

/// Lower-case hexadecimal. A failure is logged and gives an empty text.
std::string DesEcbPKCS7Encrypt(std::string_view key, std::string_view text);
/// Empty for a text too short to hold a block. Throws FormatError for bad digits or padding.
std::string DesEcbPKCS7Decrypt(std::string_view text, std::string_view key);

/// Asks in cipher and then in the clear. Calls `answered` with the addresses, of which there may be none, or never
/// when the resolver has no answer.
Routine LookUpHost(std::string host, std::function<void(const std::vector<std::string>&)> answered);

}  // namespace net
