/*
 * Turns the command line into HostOptions. Describe and DescribeNative tie each option to a field
 * by reference, so parsing writes straight into the struct and an option that is not given keeps
 * the field's initial value. Checks that need the finished struct, for the speed and the default
 * deployment file, come after parsing. The struct must therefore outlive the parse.
 */
#include "standins/host/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/render/screen.h"

namespace standins {
namespace {

constexpr double kSlowest = 0.01, kFastest = 1000;

// A side that is no number becomes 0 and fails the same range check as one that is too small:
// "1280xabc" reads as 1280 and 0 and is refused.
void ReadSize(HostOptions& options, const std::string& text) {
  const auto [width, height] = SplitOnce(text, "x");
  options.width = ParseInt(width).value_or(0);
  options.height = ParseInt(height).value_or(0);
  if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > Screen::kLongestSide) {
    throw Error("--size: \"{}\" is not WxH with sides from 1 to {}", text, Screen::kLongestSide);
  }
}

void ReadPreferences(HostOptions& options, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    const auto [key, value] = SplitOnce(text, "=");
    // A key equal to the whole text means that there was no "=". "=5" is refused for its empty
    // key, while "name=" passes with an empty value.
    if (key.empty() || key == text) throw Error("--pref: \"{}\" is not KEY=VALUE", text);
    options.preferences.emplace_back(key, value);
  }
}

template <class Choice>
void AddChoice(CLI::App& app, const char* name, Choice& chosen, std::map<std::string, Choice> choices,
               const char* help) {
  // The map is copied into the callback, since the parameter is gone by the time of parsing, but
  // `chosen` is held by reference and must still exist then. The membership check runs before the
  // callback, so at() finds the word.
  app.add_option_function<std::string>(
         name, [&chosen, choices](const std::string& word) { chosen = choices.at(word); }, help)
      ->check(CLI::IsMember(choices));
}

// The defaults named in these help texts are the initialisers in NativeAnswers, so the two must be
// changed together.
void DescribeNative(CLI::App& app, NativeAnswers& answers) {
  using Link = NativeAnswers::Link;
  AddChoice(app, "--network", answers.network,
            {{"wifi", Link::Wifi}, {"cellular", Link::Cellular}, {"none", Link::None}},
            "The link that the phone reports; by default wifi");
  using Install = NativeAnswers::Install;
  AddChoice(app, "--install", answers.install, {{"granted", Install::Granted}, {"denied", Install::Denied}},
            "The permission to install a new app; by default granted");
  using Store = NativeAnswers::StoreUpdate;
  AddChoice(app, "--store-update", answers.storeUpdate,
            {{"done", Store::Done}, {"cancelled", Store::Cancelled}, {"error", Store::Error}},
            "How an update by the store ends; by default done");
  using enum PermissionAnswer;
  AddChoice(app, "--permissions", answers.permissions,
            {{"granted", Granted}, {"denied", Denied}, {"never", DeniedForGood}},
            "The answer to any other permission, such as the microphone's; by default granted");
}

void Describe(CLI::App& app, HostOptions& options) {
  // A missing file is refused while parsing, before anything is loaded or opened.
  app.add_option("--start-record", options.startRecord, "The JSON that the host app hands to the module")
      ->check(CLI::ExistingFile);
  app.add_option("--deployment", options.deployment,
                 "Keys and hosts; by default deployment.conf beside the start record")
      ->check(CLI::ExistingFile);
  app.add_option("--data-dir", options.dataFolder, "Preferences, caches and logs; by default under $XDG_DATA_HOME");
  // std::ref is needed because bind_front copies its arguments; without it the values would land
  // in a copy of the options.
  app.add_option_function<std::vector<std::string>>("--pref", std::bind_front(ReadPreferences, std::ref(options)),
                                                    "KEY=VALUE: sets a stored preference first");
  app.add_option("--scene", options.scene, "The first scene")->capture_default_str();
  app.add_option_function<std::string>("--size", std::bind_front(ReadSize, std::ref(options)),
                                       "WxH: the window's size; by default 1280x720");
  app.add_flag("--headless", options.headless, "No window and no sound device");
  app.add_option("--screenshots", options.screenshotFolder,
                 "Saves a picture there of each scene, of the last frame, and at each SIGUSR1");
  app.add_flag("--auto-play", options.autoPlay, "The automatic player takes the seat and confirms boxes");
  app.add_option("--matches", options.matches, "The automatic player leaves after so many; by default never");
  using enum PurchaseOutcome;
  AddChoice(app, "--purchase", options.purchase,
            {{"paid", Paid}, {"cancelled", Cancelled}, {"forged", Forged}, {"garbled", Garbled}, {"silent", Silent}},
            "How a purchase in the phone's store ends; by default paid");
  app.add_option("--speed", options.speed, "All clocks run this many times as fast");
}

}  // namespace

std::optional<HostOptions> ParseHostOptions(int argc, char** argv) {
  CLI::App app("Eight-ball and snooker. Logs go to standard error; the return record is the last line of the output.");
  HostOptions options;
  Describe(app, options);
  DescribeNative(app, options.native);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    app.exit(help);
    return std::nullopt;
  }
  // Written as a negated range so that NaN is refused too, since every comparison with it is
  // false. The lower bound also keeps zero out of FramePacer's division.
  if (!(options.speed >= kSlowest && options.speed <= kFastest)) {
    throw Error("--speed must be from {} to {}", kSlowest, kFastest);
  }
  // An explicit --deployment wins. For "data/start.json" this looks for "data/deployment.conf",
  // and for a bare file name in the working directory. Finding none is no error; the option just
  // stays empty.
  if (options.deployment.empty() && !options.startRecord.empty()) {
    const Path beside = options.startRecord.parent_path() / "deployment.conf";
    if (FileExists(beside)) options.deployment = beside;
  }
  return options;
}

}  // namespace standins
