#include "engine/io/credentials.h"

#include "engine/core/service.h"
#include "engine/io/folders.h"
#include "engine/io/stored_map.h"

namespace engine {
namespace {

struct CredentialFile : StoredMap {
  CredentialFile() : StoredMap(Folders::Data() / "credentials.txt", FileAccess::OwnerOnly) {}
};

}  // namespace

std::optional<std::string> Credentials::Find(std::string_view key) { return Service<CredentialFile>().Find(key); }

bool Credentials::Set(std::string_view key, std::string_view secret) {
  Service<CredentialFile>().Set(key, secret);
  return Service<CredentialFile>().Save();
}

bool Credentials::Remove(std::string_view key) {
  Service<CredentialFile>().Remove(key);
  return Service<CredentialFile>().Save();
}

}  // namespace engine
