#include "standins/server/servers.h"

#include <arpa/inet.h>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/io/deployment.h"
#include "lobby/settings.h"
#include "lobby/shop/refule_point.h"
#include "net/http/settings.h"
#include "platform/web/object_store.h"
#include "standins/server/content/avatars.h"
#include "standins/server/content/bucket.h"
#include "standins/server/content/content_files.h"
#include "standins/server/game/private_rooms.h"
#include "standins/server/game/rooms.h"
#include "standins/server/game/sessions.h"
#include "standins/server/login/lobby.h"
#include "standins/server/login/sign_in.h"
#include "standins/server/referee/match_referee.h"
#include "standins/server/resolver.h"
#include "standins/server/web/shop.h"
#include "standins/store_receipt.h"

namespace standins {
namespace {

void AddFeatures(Servers& servers) {
  AddResolver(servers);
  AddContentFiles(servers);
  AddAvatars(servers);
  AddBucket(servers);
  AddRooms(servers);
  AddReferees(servers);
  AddSessions(servers);
  AddPrivateRooms(servers);
  AddLobby(servers);
  AddSignIn(servers);
  AddShop(servers);
}

}  // namespace

std::string RandomKey(size_t length) { return ToHex(SecureRandom(length)).substr(0, length); }

Servers::Servers(ServerOptions chosen)
    : options(std::move(chosen)),
      game(loop, options.address, options.gamePort, options.intranetPort),
      certificate(options.address),
      login(loop, SignedService::Dialect::Login, options.signingKey),
      webMessages(loop, SignedService::Dialect::Web, options.signingKey),
      loginMain(loop, options.address, options.loginPort),
      loginBackup(loop, options.address, options.loginBackupPort),
      web(loop, options.address, options.webPort, &certificate),
      dns(loop, options.address, options.dnsPort),
      content(loop, options.address, options.contentPort) {
  login.ServeAt(loginMain, kLoginPath);
  login.ServeAt(loginBackup, kLoginPath);
  webMessages.ServeAt(web, "/data/handleMsg.do");
  loop.Call([this] { AddFeatures(*this); });
}

Servers::~Servers() {
  // The HTTP threads wait on the loop, so they end first; a feature's state may use that of an older one.
  StopHttp();
  loop.Stop();
  while (!m_shared.empty()) m_shared.pop_back();
}

void Servers::StopHttp() {
  for (HttpServer* server : {&loginMain, &loginBackup, &web, &dns, &content}) server->Stop();
}

uint32_t Servers::WireAddress() const {
  std::array<uint8_t, 4> numbers{};
  inet_pton(AF_INET, options.address.c_str(), numbers.data());
  return numbers[0] | numbers[1] << 8 | numbers[2] << 16 | uint32_t{numbers[3]} << 24;
}

Path Servers::WriteDeployment(const Path& folder) const {
  const Path trustFile = std::filesystem::absolute(folder / "certificate.pem");
  WriteTextFile(trustFile, certificate.Pem());

  const std::pair<std::string_view, std::string> entries[] = {
      {Deployment::kTrustFile, trustFile.string()},
      {settings::kSigningKey, options.signingKey},
      {lobby::kLoginUrlSetting, LoginUrl()},
      {lobby::kLoginBackupUrlSetting, LoginBackupUrl()},
      {settings::kWebHost, web.HostAndPort()},
      {settings::kTestWebHost, web.HostAndPort()},
      {settings::kResolverEndpoint, dns.Url()},
      {settings::kResolverKey, options.resolverKey},
      {settings::kResolverAccount, options.resolverAccount},
      {lobby::RefulePoint::kPackageIdSetting, kPackageId},
      {kReceiptKeySetting, options.receiptKey},
      {lobby::kDeveloperServerSetting, options.address},
      {lobby::kDeveloperPortSetting, std::to_string(game.Port())},
      {"officialLink", "https://billiards.example/"},
      {"share.webAddress", "https://billiards.example/"},
      {"share.store.linkAddress", "https://link.billiards.example/"},
      {"share.official.linkAddress", "https://link.billiards.example/"},
      {platform::settings::kStoreEndpoint, web.Url()},
      {platform::settings::kStoreKeyId, options.storeKeyId},
      {platform::settings::kStoreSecret, options.storeSecret},
      {platform::settings::kStoreBucket, kBucket},
      {platform::settings::kStorePublicUrl, web.Url("/") + kBucket},
  };
  std::string text;
  for (const auto& [key, value] : entries) text += fmt::format("{} = {}\n", key, value);
  if (!options.contentFolder.empty()) text += fmt::format("cdn = {}\n", ContentFiles::AddressOn(*this));
  const Path file = folder / "deployment.conf";
  WriteTextFile(file, text, FileAccess::OwnerOnly);
  return file;
}

}  // namespace standins
