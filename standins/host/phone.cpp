/*
 * Answers the calls that the module makes to its host app, by registering handlers with Host while
 * a Phone is being constructed. Handlers that need the start record, the page opener or the return
 * record capture the Phone itself, so it must neither move nor end while they can still be called;
 * the others carry their own copies. The start record goes out when the module registers its
 * callback, and the return record comes in when it finishes.
 */
#include "standins/host/phone.h"

#include <sys/utsname.h>

#include "engine/core/text/strings.h"
#include "engine/host/host.h"

namespace standins {
namespace {

constexpr char kApp[] = "com.base.AndroidApi";

std::string TextAt(Arguments arguments, size_t index) {
  // The message counts from one: index 1 with a single argument says that 2 are needed.
  if (index >= arguments.size()) throw HostError("The host's method needs {} arguments", index + 1);
  return FromValue<std::string>(arguments[index]);
}

/// "en" and "US" of "en_US.UTF-8", which also stands for a locale that names no country.
std::pair<std::string, std::string> LanguageAndCountry() {
  const char* locale = std::getenv("LANG");
  // An unset LANG is read as empty text, which leaves the country empty; so does "de", whose
  // language is then dropped too.
  const auto [language, country] = SplitOnce(SplitOnce(locale ? locale : "", ".").first, "_");
  if (country.empty()) return {"en", "US"};
  return {std::string(language), std::string(country)};
}

void ProvideFacts() {
  utsname system{};
  uname(&system);
  const auto [language, country] = LanguageAndCountry();
  const std::pair<const char*, Value> facts[] = {
      {"GetSelfAppVersion", Phone::kAppVersion},
      {"GetOsTypeName", std::string(system.sysname)},
      {"GetOsVersion", std::string(system.release)},
      {"GetSysLanguageName", language},
      {"GetCountryName", country},
      {"GetDeviceManufacturer", "Generic"},
      {"GetDeviceUserName", Host::Device().model},
      {"GetIMEI", ""},
      {"GetMacAddress", ""},
      {"GetPrivacyState", 0},
  };
  // Copies the answer, because the table is gone by the time the handler runs.
  for (const auto& [method, answer] : facts) Host::Provide(kApp, method, [answer](Arguments) { return answer; });
}

void ProvideWhatIsLacking() {
  const auto lacking = [](const char* className, const char* method, const char* deed) {
    // Keeps just the pointer, so `deed` must be a string literal or live as long as the handler.
    Host::Provide(className, method, [deed](Arguments) {
      Log::Info("A phone would now {}", deed);
      return Value();
    });
  };
  lacking("com.third.share.ShareManage", "ShareRequest", "offer to share");
  Host::Vibrated().Add(Owner::Nobody(), [] { Log::Info("A phone would now vibrate"); });
}

}  // namespace

Phone::Phone(std::string startRecord, std::function<void(const std::string&)> openPage, PurchaseOutcome purchase)
    : m_startRecord(std::move(startRecord)), m_openPage(std::move(openPage)) {
  ProvideHandOver();
  ProvidePages();
  ProvideFacts();
  ProvideAppStore(purchase);
  ProvideWhatIsLacking();
}

void Phone::ProvideHandOver() {
  Host::Provide(kApp, "SetCallBack", [this](Arguments arguments) {
    const std::string object = TextAt(arguments, 0);
    // With an empty object name nothing is sent, and the second argument may then be missing.
    if (!object.empty()) Host::Send(object, TextAt(arguments, 1), m_startRecord);
    return Value();
  });
  Host::Provide(kApp, "FinishActivity", [this](Arguments arguments) {
    // A later call leaves the first record alone but still asks for the quit.
    if (!m_returnRecord) m_returnRecord = TextAt(arguments, 1);
    Engine::RequestQuit();
    return Value();
  });
}

void Phone::ProvidePages() {
  const auto open = [this](Arguments arguments) {
    const std::string address = TextAt(arguments, 0);
    if (address.starts_with("http://") || address.starts_with("https://")) {
      // A query may carry the user's token.
      Log::Info("Opening {}", SplitOnce(address, "?").first);
      m_openPage(address);
    } else {
      Log::Warning("Only http and https addresses are opened");
    }
    return Value();
  };
  Host::Provide(kApp, "OpenBrowser", open);
  Host::Provide(kApp, "OpenWebView", open);
}

}  // namespace standins
