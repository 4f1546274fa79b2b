// The development TLS certificate. It is made afresh for each run, and its key never leaves memory.
#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

namespace standins {

/// Self-signed, for "localhost", 127.0.0.1 and one more IP address.
class Certificate {
 public:
  explicit Certificate(const std::string& address);

  /// What a client has to trust.
  std::string Pem() const;
  x509_st* Public() const { return m_certificate.get(); }
  evp_pkey_st* Key() const { return m_key.get(); }

 private:
  std::shared_ptr<evp_pkey_st> m_key;
  std::shared_ptr<x509_st> m_certificate;
};

}  // namespace standins
