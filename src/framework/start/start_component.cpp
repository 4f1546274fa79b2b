/*
 * The steps by which a start component gets its start record and puts it into effect. AwaitHost
 * starts a timer and names the callback, and Receive stops the timer and parses what came. The
 * derived class then calls PrepareDevice, Store and ApplyTestProfile in that order, since each
 * relies on what the one before has written. The start time taken in OnCreate is what IsOverdue
 * measures from.
 */
#include "framework/start/start_component.h"

#include "engine/io/folders.h"
#include "engine/render/screen.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/host/json_record.h"
#include "framework/host/platform_api.h"
#include "framework/start/start_services.h"
#include "framework/state/globe_data.h"
#include "net/util/tools.h"

namespace framework {
namespace {

constexpr float kHostWaitSeconds = 5;
// Fifteen minutes, counted from OnCreate.
constexpr double kLongestStartSeconds = 900;

/// The token cannot be told from the rest of a text that does not parse, so none of that is shown.
std::string WithoutToken(const std::string& text) {
  if (text.empty()) return text;
  try {
    auto entries = FromValue<ValueMap>(ParseJson(text));
    for (ValueEntry& entry : entries) {
      // The loop goes on after a match, so a repeated key would be blanked as well.
      if (entry.key == "szUserToken") entry.value = "";
    }
    return ToJson(entries);
  } catch (const Error&) {
    // Reached both for text that does not parse and for JSON of another kind; nine such bytes are
    // logged as "(9 bytes that are no JSON object)".
    return fmt::format("({} bytes that are no JSON object)", text.size());
  }
}

std::string FieldLine(const Value& record, std::string_view name) {
  const Value& value = record[name];
  // Goes by the end of the name: "iServerIP2" is printed as an address, "iServerPort2" as a plain
  // number.
  const bool isAddress = name.ends_with("IP") || name.ends_with("IP2");
  if (isAddress) return fmt::format("{}={}\n", name, net::Tools::GetStrIP(FromValue<int32_t>(value)));
  // Strings are written as they are, because ToJson would put quotes around them.
  return fmt::format("{}={}\n", name, value.If<std::string>() ? *value.If<std::string>() : ToJson(value));
}

}  // namespace

void StartComponent::OnCreate() {
  m_fStartedTime = Clock::Real();
  Log::Written().Add(this, [this](const LogEntry& entry) {
    // Entries of other levels are ignored, so the errors that this class logs itself do not end
    // the start.
    if (entry.level == LogLevel::Exception) OnException(entry.message + "\n" + entry.trace);
  });
}

bool StartComponent::HasStartRecord() { return GlobeData::GetInstance().GetOrbelUserLoginData().iUserID > 0; }

void StartComponent::AwaitHost(std::function<void()> timedOut) {
  // The timer is set before the callback is named, so a record that came at once would already
  // find a timer to stop.
  m_watch = CallAfter(kHostWaitSeconds, std::move(timedOut));
  // The host finds the method by this text, which must match the name published in Describe.
  PlatformAPI::SetCallBack(GetObject().Name(), "CallBackOrbelMessage");
}

std::optional<OrbelUserLoginDataDef> StartComponent::Receive(const std::string& text) {
  // Stopped before parsing, so the timeout cannot fire once the host has answered, even if the
  // answer is malformed.
  m_watch.Stop();
  Log::Info("CallBackOrbelEvent res: {}", WithoutToken(text));
  try {
    if (!text.empty()) return ReadJsonRecord<OrbelUserLoginDataDef>(text);
  } catch (const FormatError& error) {
    Log::Error("The start record is malformed: {}", error.what());
  }
  return std::nullopt;
}

bool StartComponent::IsOverdue() const { return Clock::Real() - m_fStartedTime > kLongestStartSeconds; }

void StartComponent::PrepareDevice(OrbelUserLoginDataDef& record) {
  Log::Info("iOrientationType = {}", record.iOrientationType);
  // Picks a definite side first, left for 0 and below, and then hands over to automatic rotation
  // between the landscape sides.
  Screen::SetOrientation(record.iOrientationType > 0 ? Orientation::LandscapeRight : Orientation::LandscapeLeft);
  Screen::SetOrientation(Orientation::AutomaticLandscape);

  // Joining with an empty part adds a trailing separator to the folder. The path is written back
  // into the record, so that Store keeps it too.
  if (record.szCocosWritablePath.empty()) record.szCocosWritablePath = (Folders::Data() / "").string();
  net::Tools::SetCacheResPath(record.szCocosWritablePath);
}

void StartComponent::Store(const OrbelUserLoginDataDef& record) {
  GlobeData& data = GlobeData::GetInstance();
  data.SetOrbelUserLoginData(record);
  data.SetEnterServerInfo(record);
  data.SetServerConfig(record);
  data.AddProxyInfo(record);
}

void StartComponent::ApplyTestProfile(const std::vector<std::vector<std::string_view>>& fieldGroups) {
  // Runs before the test check below, because outside a test profile the console still has to be
  // taken off.
  if (const auto& setConsole = StartServices::Get().setConsole) {
    setConsole(GetObject(), AgentProfiles::IsTest() ? ConsoleUse::OnScreen : ConsoleUse::None);
  }
  if (!AgentProfiles::IsTest()) return;

  Log::Info("App Version = {}", AppInfo::GetAppVersion());
  // Reads the stored record back, so Store must have run. The names in the groups are looked up as
  // keys of this JSON.
  const Value record = ParseJson(WriteJsonRecord(GlobeData::GetInstance().GetOrbelUserLoginData()));
  for (const auto& group : fieldGroups) {
    std::string lines;
    for (const std::string_view name : group) lines += FieldLine(record, name);
    Log::Info(lines);
  }
}

void StartComponent::Describe(Type<StartComponent>& type) {
  type.Base<Component>().Method("CallBackOrbelMessage", &StartComponent::CallBackOrbelMessage);
}

}  // namespace framework
