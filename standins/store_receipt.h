// How the desktop's store signs a purchase, and the web server checks it.
#pragma once

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"

namespace standins {

/// The deployment setting with the key that the two share.
inline constexpr std::string_view kReceiptKeySetting = "standin.receiptKey";

inline std::string SignReceipt(std::string_view key, std::string_view purchaseData) {
  return engine::ToBase64(engine::HmacSha256(engine::ToBytes(key), engine::ToBytes(purchaseData)));
}

}  // namespace standins
