// The signature in front of every request to the login server and the web server.
#pragma once

#include "net/prelude.h"

namespace net {

inline constexpr size_t kSignatureSize = 32;

/// The MD5 of all that follows the signature and then the key, in lower-case hexadecimal.
std::string SignatureOf(ByteView body, std::string_view key);
/// With the deployment's key.
std::string SignatureOf(ByteView body);

}  // namespace net
