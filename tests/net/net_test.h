// The fixture of the network tests: a known player on a known device, and ways to wait for a transport.
#pragma once

#include "engine/io/deployment.h"
#include "net/client_context.h"
#include "net/transport/dispatcher.h"
#include "net/transport/receivers.h"
#include "standins/server/servers.h"
#include "tests/net/raw_peer.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace net {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct KnownClient : IClientContext {
  UserIdentity StartUser() const override { return {11, "start-token"}; }
  std::string DeviceUID() const override { return deviceUid; }
  UserIdentity ScenePlayer() const override { return {22, "scene-token"}; }
  int LanguageType() const override { return 2; }
  std::string HttpKey() const override { return httpKey; }
  int AgentID() const override { return 300; }
  bool IsTestAgent() const override { return isTest; }
  std::string CommErrLogURL() const override { return sideUrl; }
  std::string InfullNoticeURL() const override { return sideUrl; }
  std::string BaseText(const std::string&, const std::string& fallback) const override { return fallback; }
  int PlatForm() const override { return 1; }
  std::string SelfAppVersion() const override { return "1.2"; }
  int NetStatusID() const override { return netStatus; }
  int PrivacyConsentState(int kind) const override { return kind == 3; }
  std::string SystemLanguageName() const override { return "en"; }
  std::string DeviceCountryCode() const override { return "NZ"; }
  std::string DeviceMaker() const override { return "Maker"; }
  std::string DeviceModel() const override { return "A&B 7"; }
  std::string MacAddress() const override { return "0a:0b"; }
  std::string OsVersion() const override { return "OS 9"; }

  std::string deviceUid = "device";
  std::string httpKey = "http";
  std::string sideUrl;
  int netStatus = 1;
  bool isTest = false;
};

/// Notes what it hears in a list that several may share.
template <class Role>
struct Listener : Role {
  Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override {
    heard.push_back(fmt::format("{} {} {} {}", name, msgType, msg.size(), key));
  }
  void HandleInsideMsg(const std::string& msgType, const MsgContent& content) override {
    const auto* detail = content.Find<SocketDetailInfo>();
    heard.push_back(
        fmt::format("{} {} {}", name, msgType, detail ? std::to_string(detail->reqType) : content.As<std::string>()));
  }
  void UpdateFiftyMs() override {}

  std::string name;
  std::vector<std::string>& heard;
};

class NetTest : public support::EngineTest {
 protected:
  NetTest() { SetClientContext(client); }

  /// Starts the stand-ins, and loads the settings that lead to them.
  standins::Servers& StartServers() {
    m_servers.emplace();
    Deployment::Load(m_servers->WriteDeployment(folder.Path()));
    return *m_servers;
  }

  /// Waits for it. Frames of no length leave the clock where it is.
  Decompression NextMsg(IDispatcher& transport, double frameSeconds = 0) {
    return Next<Decompression>([&] { return transport.GetMsg(); }, frameSeconds);
  }

  /// The kind, a blank and the text.
  std::string NextStatus(IDispatcher& transport, double frameSeconds = 0) {
    const auto [kind, content] = Next<SocketStatusInfo>([&] { return transport.GetSocketStatus(); }, frameSeconds);
    if (const auto* detail = content.Find<SocketDetailInfo>()) lastDetail = *detail;
    return kind + " " + (content.Find<std::string>() ? content.As<std::string>() : lastDetail.errorContent);
  }

  const std::shared_ptr<KnownClient> client = std::make_shared<KnownClient>();
  support::TempFolder folder;
  SocketDetailInfo lastDetail;

 private:
  template <class T>
  T Next(const std::function<std::optional<T>()>& take, double frameSeconds) {
    std::optional<T> item;
    if (!AwaitOutside([&] { return (item = take()).has_value(); }, frameSeconds)) throw Error("Nothing arrived");
    return *item;
  }

  std::optional<standins::Servers> m_servers;
};

/// The message of what `action` throws; empty when it does not.
std::string ErrorOf(const auto& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return {};
}

}  // namespace net
