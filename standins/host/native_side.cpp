/*
 * Receives the scripts' JSON messages and plays the phone's replies. Handle chooses by "msgtype",
 * and results go back through Notify as a name and a data string, not as the call's return value.
 * The answers are copied at registration, so later changes to the caller's struct have no effect.
 */
#include "standins/host/native_side.h"

#include "engine/core/types/json.h"
#include "engine/io/web_request.h"
#include "platform/native/native_variants.h"

namespace standins {
namespace {

using Bridge = platform::AndroidNativeHelper;

constexpr float kReportSeconds = 0.25f;
constexpr size_t kLargestApp = size_t{512} << 20;

void Notify(const char* name, const std::string& data) {
  Host::Send(Bridge::kObjectName, "OnReceiveMsg", ToJson(ValueMap{{"name", name}, {"data", data}}));
}

// The enum's number is sent as text: Link::None becomes "-1".
void Answer(const char* name, auto code) { Notify(name, std::to_string(static_cast<int>(code))); }

Routine DownloadApp(std::string url) {
  const auto request = WebRequest::Send({.url = url, .sizeLimit = kLargestApp});
  for (int64_t reported = 0;;) {
    co_await RealSeconds(kReportSeconds);
    // A failure ends the routine with a log line only; the scripts get no notice of it.
    if (request->Failed()) co_return Log::Warning("The new app could not be downloaded: {}", request->ErrorText());
    // Once done, the received size serves as the total, so the last report is complete even if the
    // expected size was never known.
    const int64_t received = request->ReceivedBytes(), total = request->IsDone() ? received : request->ExpectedBytes();
    // The previous count is replaced only when a total is known, and an unchanged count sends
    // nothing. With 400 of 1000 bytes the data is "1000-400".
    if (total > 0 && std::exchange(reported, received) != received) {
      Notify(Bridge::sDownloadProgress, fmt::format("{}-{}", total, received));
    }
    if (request->IsDone()) co_return Log::Info("A phone would now install the new app, of {} bytes", received);
  }
}

void Handle(const NativeAnswers& answers, const Value& request) {
  const std::string type = FromValue<std::string>(request["msgtype"]);
  if (type == Bridge::sOnNetStateBack) {
    Answer(Bridge::sOnNetStateBack, answers.network);
  } else if (type == "requestInstall") {
    Answer(Bridge::sOnInstallBack, answers.install);
  } else if (type == "hmUpdate") {
    Answer(Bridge::sHMUpdate, answers.storeUpdate);
  } else if (type == "openWeb") {
    Host::Call("com.base.AndroidApi", "OpenBrowser", {request["data"]["url"]});
  } else if (type == "updateApk") {
    StartRoutine(Owner::Nobody(), DownloadApp(FromValue<std::string>(request["data"]["url"])));
  } else {
    Log::Info("A phone would now handle \"{}\"", type);
  }
}

}  // namespace

void ProvideNativeSide(const NativeAnswers& answers) {
  Host::Provide(Bridge::GetJavaClassName(), Bridge::kJavaMethod, [answers](Arguments arguments) {
    // One call may carry several messages, and they are handled in order.
    for (const Value& request : arguments) Handle(answers, ParseJson(FromValue<std::string>(request)));
    return Value();
  });
  Host::SetPermissionPrompt([answers](const std::string& permission, const auto& answer) {
    Log::Info("A phone would now ask for {}", permission);
    answer(answers.permissions);
  });
}

}  // namespace standins
