#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/format.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/core/types/json.h"
#include "engine/host/host.h"
#include "engine/io/folders.h"
#include "engine/io/web_request.h"
#include "lua/library/library.h"
#include "lua/prelude.h"

namespace lua {
namespace {

struct App {};
struct Strings {};
struct Codec {};
struct Json {};
struct Paths {};

void DescribeClock(Type<Clock>& type) {
  type.StaticProperty("frame", &Clock::Frame)
      .StaticProperty("delta", &Clock::Delta)
      .StaticProperty("unscaledDelta", &Clock::UnscaledDelta)
      .StaticProperty("now", &Clock::Now)
      .StaticProperty("real", &Clock::Real)
      .StaticProperty("scale", &Clock::Scale, &Clock::SetScale)
      .StaticProperty("localOffsetSeconds", &Clock::LocalOffsetSeconds);
}

void DescribeWait(Type<Wait>& type) {
  type.Static("Frames", &Frames)
      .Static("Seconds", &Seconds)
      .Static("RealSeconds", &RealSeconds)
      .Static("EndOfFrame", &EndOfFrame)
      .Static("Until", &Until)
      .Static("While", &While);
}

void DescribeDateTime(Type<DateTime>& type) {
  type.Constructor<int64_t>()
      .Static("Of",
              [](int year, int month, int day, int hour, int minute, int second) {
                return DateTime::FromParts({year, month, day, hour, minute, second});
              },
              {0, 0, 0})
      .Static("UtcNow", &DateTime::UtcNow)
      .Static("LocalNow", &DateTime::LocalNow)
      .Static("FromUnixSeconds", &DateTime::FromUnixSeconds)
      .Static("Parse", &DateTime::Parse)
      .Property("ticks", &DateTime::Ticks)
      .Property("unixSeconds", &DateTime::UnixSeconds)
      .Property("unixMilliseconds", &DateTime::UnixMilliseconds)
      .Property("dayOfWeek", &DateTime::DayOfWeek)
      .Method("Date", &DateTime::Date)
      .Method("AddSeconds", &DateTime::AddSeconds)
      .Method("SecondsSince", &DateTime::SecondsSince)
      .Method("ToLocal", &DateTime::ToLocal)
      .Method("ToUtc", &DateTime::ToUtc)
      .Method("ToText", &DateTime::ToText, {ToValue(DateTime::kDefaultPattern)});
}

void DescribeLog(Type<Log>& type) {
  type.Static("Info", [](std::string message) { Log::Info(std::move(message)); })
      .Static("Warning", [](std::string message) { Log::Warning(std::move(message)); })
      .Static("Error", [](std::string message) { Log::Error(std::move(message)); });
}

void DescribeApp(Type<App>& type) {
  type.StaticProperty("platform", [] { return Host::Device().platform; })
      .StaticProperty("deviceModel", [] { return Host::Device().model; })
      .StaticProperty("memoryMegabytes", [] { return Host::Device().memoryMegabytes; })
      .StaticProperty("isOnline", [] { return Host::Device().network != Network::None; })
      .StaticProperty("hasFocus", &Engine::HasFocus)
      .StaticProperty("targetFrameRate", &Engine::TargetFrameRate, &Engine::SetTargetFrameRate)
      .Static("Quit", &Engine::RequestQuit);
}

std::string FormatValues(std::string_view pattern, Rest rest) {
  std::vector<FormatArgument> arguments;
  for (const Value& value : rest.values) {
    if (const auto* text = value.If<std::string>()) {
      arguments.emplace_back(*text);
    } else if (const auto* integer = value.If<int64_t>()) {
      arguments.emplace_back(*integer);
    } else if (const auto* flag = value.If<bool>()) {
      arguments.emplace_back(*flag);
    } else if (value.GetObject()) {
      arguments.emplace_back(FromValue<DateTime>(value));
    } else {
      arguments.emplace_back(read::Real(value));
    }
  }
  return FormatList(pattern, arguments);
}

void DescribeStrings(Type<Strings>& type) {
  type.Static("Format", &FormatValues)
      .Static("Split", [](std::string_view text, std::string_view separator) { return Split(text, separator); })
      .Static("Trim", [](std::string_view text) { return std::string(Trim(text)); })
      .Static("ValidUtf8", &ValidUtf8);
}

void DescribeCodec(Type<Codec>& type) {
  type.Static("Md5", &Md5)
      .Static("Sha256", &Sha256)
      .Static("ToHex", &ToHex)
      .Static("FromHex", &FromHex)
      .Static("ToBase64", &ToBase64)
      .Static("FromBase64", &FromBase64)
      .Static("PercentEncode", &PercentEncode);
}

void DescribePaths(Type<Paths>& type) {
  type.StaticProperty("data", [] { return Folders::Data().string(); })
      .StaticProperty("cache", [] { return Folders::Cache().string(); })
      .StaticProperty("packaged", &Folders::PackagedAddress)
      .Static("Join", [](std::string folder, std::string name) { return (Path(folder) / name).string(); })
      .Static("Folder", [](std::string path) { return Path(path).parent_path().string(); })
      .Static("Name", [](std::string path) { return Path(path).filename().string(); })
      .Static("Extension", [](std::string path) { return Path(path).extension().string(); });
}

using TextMap = std::map<std::string, std::string>;

void DescribeWebQuery(Type<WebQuery>& type) {
  type.Constructor<std::string>()
      .Static("Form",
              [](std::string url, TextMap fields) { return WebQuery::Form(url, {fields.begin(), fields.end()}); })
      .Field("url", &WebQuery::url)
      .Field("timeout", &WebQuery::timeout)
      .Field("method", &WebQuery::method)
      .Field("body", &WebQuery::body)
      .Method("SetHeader",
              [](WebQuery& self, std::string name, std::string value) { self.headers.emplace_back(name, value); })
      .Method("Send", [](WebQuery& self) { return WebRequest::Send(self); });
}

}  // namespace

void RegisterSystemLibrary() {
  Register<Clock>("Clock", DescribeClock);
  Register<Random>("Random",
                   [](auto& type) { type.Static("Int", &Random::Int).Static("Float", &Random::Float, {0, 1}); });
  Register<Wait>("Wait", DescribeWait);
  Register<DateTime>("DateTime", DescribeDateTime);
  Register<Log>("Log", DescribeLog);
  Register<App>("App", DescribeApp);
  Register<Strings>("Strings", DescribeStrings);
  Register<Codec>("Codec", DescribeCodec);
  Register<Json>("Json", [](auto& type) { type.Static("Parse", &ParseJson); });
  Register<Paths>("Paths", DescribePaths);
  Register<WebQuery>("WebQuery", DescribeWebQuery);
}

}  // namespace lua
