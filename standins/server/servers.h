// All the stand-in servers together, as `billiards-server` runs them and as a test starts them in its own process.
#pragma once

#include <filesystem>

#include "standins/server/core/game_server.h"
#include "standins/server/core/signed_service.h"

namespace standins {

/// Random hexadecimal digits, for keys and tokens.
std::string RandomKey(size_t length);

/// Port 0 takes a free one.
struct ServerOptions {
  std::string address = "127.0.0.1";
  uint16_t gamePort = 0;
  uint16_t intranetPort = 0;
  uint16_t loginPort = 0;
  uint16_t loginBackupPort = 0;
  uint16_t webPort = 0;
  uint16_t dnsPort = 0;
  uint16_t contentPort = 0;
  uint16_t snookerPort = 0;  ///< Eight-ball is at gamePort.

  /// What the packer wrote. Without it the content server has no files.
  std::filesystem::path contentFolder;
  /// Where the demo players' tokens are kept from one run to the next. Without it each run makes new ones.
  std::filesystem::path dataFolder;

  std::string signingKey = RandomKey(18);
  std::string resolverKey = RandomKey(8);
  std::string resolverAccount = "1";
  std::string receiptKey = RandomKey(32);
  std::string storeKeyId = RandomKey(24);
  std::string storeSecret = RandomKey(30);
};

/// They listen from construction to destruction. What they answer comes from features: each is a file of its own whose
/// `Add...(Servers&)` registers handlers, and has one line in AddFeatures.
class Servers {
 public:
  static constexpr char kLoginPath[] = "/login";

  explicit Servers(ServerOptions options = {});
  ~Servers();

  /// Waits for the HTTP answers under way and takes no more requests; the game server goes on. The destructor does
  /// this first, and a test whose handlers use its own members does it before they are destroyed.
  void StopHttp();

  /// The one T of these servers, for state that features share. It is made on first use, from the servers if it takes
  /// them. Touch it on the loop only: a test wraps its use in `loop.Call`.
  template <class T>
  T& Shared() {
    return *loop.Call([this] {
      for (const auto& [type, state] : m_shared) {
        if (*type == typeid(T)) return static_cast<T*>(state.get());
      }
      const std::shared_ptr<T> state = Make<T>();
      m_shared.emplace_back(&typeid(T), state);
      return state.get();
    });
  }

  /// The address as records carry it: the first number in the lowest byte.
  uint32_t WireAddress() const;
  std::string LoginUrl() const { return loginMain.Url(kLoginPath); }
  std::string LoginBackupUrl() const { return loginBackup.Url(kLoginPath); }

  /// Writes the certificate, and the deployment settings that lead a client here, into a folder. Gives the settings
  /// file.
  std::filesystem::path WriteDeployment(const std::filesystem::path& folder) const;

  const ServerOptions options;
  EventLoop loop;
  GameServer game;
  const Certificate certificate;
  SignedService login;  ///< Served by both loginMain and loginBackup.
  SignedService webMessages;
  HttpServer loginMain;
  HttpServer loginBackup;
  HttpServer web;  ///< HTTPS.
  HttpServer dns;
  HttpServer content;  ///< Catalogs, bundles and avatars.

 private:
  template <class T>
  std::shared_ptr<T> Make() {
    if constexpr (std::is_constructible_v<T, Servers&>) {
      return std::make_shared<T>(*this);
    } else {
      return std::make_shared<T>();
    }
  }

  std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> m_shared;  ///< Oldest first.
};

}  // namespace standins
