/*
 * Builds a short-lived self-signed certificate on a new P-256 key and writes it out as PEM text.
 * The constructor fills in the fields, adds the address extension and signs last. Check turns any
 * failed library call into an exception, so a constructed object holds a complete certificate.
 */
#include "standins/server/core/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "standins/server/prelude.h"

namespace standins {
namespace {

constexpr long kDay = 24 * 3600;

void Check(bool succeeded) {
  if (!succeeded) throw Error("cannot make the development certificate");
}

void AddExtension(X509* certificate, int id, const std::string& value) {
  // Adding an extension stores a copy in the certificate, so this one stays ours to free. The
  // position -1 appends it.
  const std::shared_ptr<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()),
                                                  X509_EXTENSION_free);
  Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

Certificate::Certificate(const std::string& address)
    : m_key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_certificate(X509_new(), X509_free) {
  Check(m_key && m_certificate);
  X509* certificate = Public();
  X509_NAME* name = X509_get_subject_name(certificate);
  const ByteView commonName = AsBytes("Billiards development");
  // The chain stops at the first call that fails. Using the subject as issuer too is what makes
  // the certificate self-signed.
  Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName.data(), std::ssize(commonName), -1, 0) &&
        X509_set_issuer_name(certificate, name) && X509_set_version(certificate, X509_VERSION_3) &&
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) && X509_set_pubkey(certificate, Key()) &&
        X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), 90 * kDay));
  AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:" + address);
  // The signature covers every field, so nothing may change after this.
  Check(X509_sign(certificate, Key(), EVP_sha256()));
}

std::string Certificate::Pem() const {
  const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
  Check(memory && PEM_write_bio_X509(memory.get(), Public()));
  char* text = nullptr;
  // The pointer leads into the BIO's own buffer; the returned string copies the text before the
  // BIO is freed.
  const long length = BIO_get_mem_data(memory.get(), &text);
  return {text, static_cast<size_t>(length)};
}

}  // namespace standins
