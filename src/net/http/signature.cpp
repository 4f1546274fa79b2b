#include "net/http/signature.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/io/deployment.h"
#include "net/http/settings.h"

namespace net {

std::string SignatureOf(ByteView body, std::string_view key) {
  Bytes keyed = ToBytes(body);
  Append(keyed, AsBytes(key));
  return ToHex(Md5(keyed));
}

std::string SignatureOf(ByteView body) { return SignatureOf(body, Deployment::Get(settings::kSigningKey)); }

}  // namespace net
