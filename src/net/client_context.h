// What requests say about the player, the device and the app. The framework knows these things, and supplies them.
#pragma once

#include "net/prelude.h"

namespace net {

struct UserIdentity {
  int32_t iUserID = 0;
  std::string szUserToken;
};

/// Asked on the main thread, whenever a request is built.
class IClientContext {
 public:
  virtual ~IClientContext() = default;

  // The host's start record
  virtual UserIdentity StartUser() const = 0;
  virtual std::string DeviceUID() const = 0;

  // The scene's models
  /// 0 and an empty token without a player node.
  virtual UserIdentity ScenePlayer() const = 0;
  virtual int LanguageType() const = 0;
  /// The key of the scene's transport to the login server; empty when it has none.
  virtual std::string HttpKey() const = 0;

  // Profiles and texts
  virtual int AgentID() const = 0;
  virtual bool IsTestAgent() const = 0;
  virtual std::string CommErrLogURL() const = 0;
  virtual std::string InfullNoticeURL() const = 0;
  /// The base text of that key in the player's language, or the fallback.
  virtual std::string BaseText(const std::string& key, const std::string& fallback) const = 0;

  // The host app and the device
  virtual int PlatForm() const = 0;
  virtual std::string SelfAppVersion() const = 0;
  /// 0 without a network.
  virtual int NetStatusID() const = 0;
  virtual int PrivacyConsentState(int kind) const = 0;
  virtual std::string SystemLanguageName() const = 0;
  virtual std::string DeviceCountryCode() const = 0;
  virtual std::string DeviceMaker() const = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string MacAddress() const = 0;
  virtual std::string OsVersion() const = 0;
};

/// Lasts as long as the engine.
void SetClientContext(std::shared_ptr<const IClientContext> context);
/// Throws Error until one has been set.
const IClientContext& ClientContext();

}  // namespace net
