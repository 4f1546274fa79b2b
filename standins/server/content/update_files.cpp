/*
 * Turns an offer into tab-separated settings texts and publishes them through the content server,
 * together with a dummy app and release notes when an app is offered.
 */
#include "standins/server/content/update_files.h"

#include "standins/server/content/content_files.h"

namespace standins {
namespace {

constexpr int kNewApp = 2, kNewResources = 1;
// Versions are packed with the app in the high bits and resources in the low 16, so this is one
// more than the largest resource number, 65535.
constexpr int kAboveEveryResourceVersion = 1 << 16;
constexpr size_t kAppBytes = 6 << 20;

}  // namespace

void PublishUpdateFiles(Servers& servers, const UpdateOffer& offer) {
  ContentFiles& files = servers.Shared<ContentFiles>();
  // Gives back the file's address, so a file can be published while the settings line that names
  // it is being formatted.
  const auto publish = [&](const std::string& name, std::string text) {
    files.Publish(name, std::move(text));
    return servers.content.Url("/update/" + name);
  };

  std::string settings = fmt::format("forceAppUpdate\t{}\n", offer.app == UpdateOffer::App::Forced ? kNewApp : 0);
  if (offer.app != UpdateOffer::App::None) {
    // The packed version is 2 << 16 | 1, which is 131073. An optional offer writes these lines
    // too, but leaves forceAppUpdate at 0.
    settings += fmt::format(
        "latestAppVersion\t{}\nupdateAppTipsType\tAlways\ndownloadUrl\t{}\nnewVersionInfo\t{}\n",
        kNewApp << 16 | kNewResources, publish("billiards.apk", std::string(kAppBytes, '\0')),
        publish("release_notes.txt", "\n\n• A faster start\n• New cues and cloths\n• Fewer dropped connections"));
  }
  publish("Android_settings.txt", settings);
  publish("catalog_Android_1.ver.txt",
          fmt::format("forceResUpdate\t{}\ncanUpdateVersion\t{}\n", offer.forceContent ? kAboveEveryResourceVersion : 0,
                      kAboveEveryResourceVersion));
}

}  // namespace standins
