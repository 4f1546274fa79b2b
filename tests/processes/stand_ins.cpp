/*
 * Starts the servers and clients that tests run as real processes, and packs content for them to
 * serve. The servers write a start record for each player, a client is started with the path of
 * one, and its return record is read from its output once it has ended. Screenshots are asked for
 * by signal and picked up as files.
 */
#include "tests/processes/stand_ins.h"

#include <csignal>

#include "engine/core/text/strings.h"
#include "engine/core/types/json.h"
#include "engine/io/folders.h"
#include "module/types.h"
#include "packer/pack.h"

namespace support {

using namespace engine;

namespace {

using Options = std::vector<std::string>;

Options With(Options options, const Options& more) {
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

Options ClientOptions(const Path& folder, const Path& startRecord, ClientProcess::Picture picture) {
  Options options = {"--start-record", startRecord, "--data-dir", folder / "data"};
  // Only Window shows a window. None is headless and saves no screenshots, and any other choice is
  // headless but does save them.
  if (picture != ClientProcess::Picture::Window) options.push_back("--headless");
  return picture == ClientProcess::Picture::None ? options : With(options, {"--screenshots", folder / "screenshots"});
}

}  // namespace

ServerProcess::ServerProcess(Options options)
    : Process("billiards-server", With(options, {"--deployment-dir", Path()})) {
  // The wait ends early if the servers die, so whether they still run is asked again. "ready" has
  // to be the last line of output at that moment.
  if (!Eventually([&] { return !IsRunning() || Output().ends_with("ready\n"); }) || !IsRunning()) {
    throw Error("The servers did not start: {}", Log());
  }
}

engine::Path ServerProcess::StartRecord(std::string_view game, int player) const {
  return Path() / fmt::format("{}_{}.json", game, player);
}

ClientProcess::ClientProcess(const engine::Path& startRecord, Picture picture, Options options,
                             const std::string& program)
    : Process(program, With(ClientOptions(Path(), startRecord, picture), options)) {}

Bitmap ClientProcess::Screenshot() {
  engine::Path file;
  const auto isSaved = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(Path() / "screenshots")) {
      if (entry.path().string().ends_with("_asked.png")) file = entry;
    }
    // Also true once the client has ended, so that a crash does not use up the whole wait; file
    // then stays empty and the error is thrown.
    return !file.empty() || !IsRunning();
  };
  Signal(SIGUSR1);
  if (!Eventually(isSaved) || file.empty()) throw Error("No screenshot came");
  const Bytes bytes = ReadFile(file);
  // Removed so that the next call cannot take this picture for its own.
  std::filesystem::remove(file);
  return Bitmap::Decode(bytes).value();
}

Value ClientProcess::ReturnRecord() {
  // No record is read if the client failed, was killed or is still running after the wait.
  // Otherwise it is the last line of output, whatever was printed before.
  if (Wait() != 0 || Output().empty()) return {};
  return ParseJson(SplitLines(Output()).back());
}

ServedContent::ServedContent(const std::map<std::string, std::string>& sources) {
  module::RegisterTypes();
  WriteTextFile(m_folder / "assets/pack.json", R"({"platform": "Android", "appVersion": "1"})");
  for (const auto& [name, text] : sources) WriteTextFile(m_folder / "assets" / name, text);
  // The key is kept in a file outside the temporary folder, so later packs are signed with the
  // same one.
  const Bytes key = packer::ReadOrMakeSigningKey(Folders::Packaged() / "../../content_signing.key");
  packer::Pack({.assets = m_folder / "assets", .output = Folder(), .signingKey = key});
}

}  // namespace support
