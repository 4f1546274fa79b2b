// billiards-server: runs the stand-in servers until it is interrupted.

#include <malloc.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/clock.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "standins/server/content/content_files.h"
#include "standins/server/content/update_files.h"
#include "standins/server/fault_switches.h"
#include "standins/server/game/opponents.h"
#include "standins/server/start_records.h"

namespace standins {
namespace {

constexpr int kBadArgumentStatus = 2;
/// As the desktop host allows.
constexpr double kSlowest = 0.01, kFastest = 1000;

struct CommandLine {
  ServerOptions options{.contentFolder = Folders::Packaged()};
  std::vector<std::string> faults;
  std::string deploymentFolder;
  UpdateOffer offer;
  bool callOpponents = false;
  bool faultInput = false;
  double speed = 1;
};

void Describe(CLI::App& app, CommandLine& arguments) {
  ServerOptions& options = arguments.options;
  app.add_option("--address", options.address, "The IPv4 address to listen on")->capture_default_str();
  app.add_option("--game-port", options.gamePort, "The game server; every port is a free one by default");
  app.add_option("--intranet-port", options.intranetPort, "The game server as proxies reach it");
  app.add_option("--login-port", options.loginPort, "The login server");
  app.add_option("--backup-port", options.loginBackupPort, "The login server's backup address");
  app.add_option("--web-port", options.webPort, "The web server (HTTPS)");
  app.add_option("--dns-port", options.dnsPort, "The HTTP-DNS resolver");
  app.add_option("--snooker-port", options.snookerPort, "The game server's snooker room");
  app.add_option("--content-port", options.contentPort, "The content server");
  app.add_option("--content", options.contentFolder, "The packed content to serve; by default the build's own")
      ->check(CLI::ExistingDirectory);
  app.add_flag_callback(
      "--offer-app", [&] { arguments.offer.app = UpdateOffer::App::Optional; }, "Tells scripted content of a new app");
  app.add_flag_callback(
      "--force-app", [&] { arguments.offer.app = UpdateOffer::App::Forced; },
      "The same, and the old app may not go on");
  app.add_flag("--force-content", arguments.offer.forceContent, "An update of the content cannot be skipped");
  app.add_option("--data-dir", options.dataFolder, "Where to keep the demo players' tokens from one run to the next");
  app.add_option("--deployment-dir", arguments.deploymentFolder,
                 "Where to write this run's certificate and keys, and the demo accounts' start records");
  app.add_flag("--call-opponents", arguments.callOpponents,
               "Prints opponent=START_RECORD when somebody waits alone, and opponent= when none is needed any more")
      ->needs("--deployment-dir");
  app.add_option("--speed", arguments.speed, "Time limits run out this many times as fast")
      ->check(CLI::Validator(
          [](const std::string& text) {
            const double speed = std::strtod(text.c_str(), nullptr);
            return speed >= kSlowest && speed <= kFastest ? std::string()
                                                          : fmt::format("must be from {} to {}", kSlowest, kFastest);
          },
          "0.01 to 1000"));
  app.add_option("--fault", arguments.faults, kFaultHelp);
  app.add_flag("--fault-input", arguments.faultInput,
               "Reads lines of faults from standard input, each replacing those in force (an empty one clears them), "
               "and answers each with faults=LINE");
}

/// A "name=value" line each, and then "ready".
void Announce(Servers& servers, const std::string& deploymentFolder) {
  if (!deploymentFolder.empty()) {
    fmt::print("deployment={}\n", servers.WriteDeployment(deploymentFolder).string());
    WriteStartRecords(servers, deploymentFolder);
    WriteDemoLogin(servers, deploymentFolder);
  }
  fmt::print("game_port={}\nintranet_port={}\n", servers.game.Port(), servers.game.IntranetPort());
  fmt::print("login_url={}\nbackup_url={}\n", servers.LoginUrl(), servers.LoginBackupUrl());
  fmt::print("content_url={}\n", servers.Shared<ContentFiles>().Address());
  fmt::print("web_url={}\ndns_url={}\nready\n", servers.web.Url(), servers.dns.Url());
  std::fflush(stdout);
}

void CallOpponents(Servers& servers, const Path& file) {
  const auto announce = [file](const std::string& startRecord) {
    if (!startRecord.empty()) WriteTextFile(file, startRecord, FileAccess::OwnerOnly);
    fmt::print("opponent={}\n", startRecord.empty() ? "" : file.string());
    std::fflush(stdout);
  };
  servers.loop.Call([&] { servers.Shared<Opponents>().Watch(announce); });
}

/// Sets the faults of each whole line that has come in. Gives false once the input has ended.
bool ReadFaults(Servers& servers, std::string& pending) {
  char bytes[512];
  const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (count <= 0) return count < 0 && errno == EINTR;
  pending.append(bytes, count);
  for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
    const std::string line = pending.substr(0, end);
    try {
      SetFaults(servers, Split(line, " ", EmptyPieces::Drop));
      fmt::print("faults={}\n", line);
    } catch (const Error& error) {
      fmt::print("faults=? {}\n", error.what());
    }
    std::fflush(stdout);
  }
  return true;
}

/// Until one of the endings is heard, and meanwhile reads faults from standard input if asked to.
void WaitForEnd(Servers& servers, const sigset_t& endings, bool faultInput) {
  const int heard = signalfd(-1, &endings, SFD_CLOEXEC);
  if (heard < 0) throw Error("cannot wait for signals");
  pollfd watched[] = {{.fd = heard, .events = POLLIN}, {.fd = faultInput ? STDIN_FILENO : -1, .events = POLLIN}};
  std::string pending;
  while (!(watched[0].revents & POLLIN)) {
    if (poll(watched, std::size(watched), -1) < 0 && errno != EINTR) break;
    if (watched[1].revents && !ReadFaults(servers, pending)) watched[1].fd = -1;
  }
  close(heard);
}

void Serve(const CommandLine& arguments) {
  // Blocked before any thread starts, so that only the wait below hears them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  Clock::Start(arguments.speed);
  Servers servers(arguments.options);
  SetFaults(servers, arguments.faults);
  PublishUpdateFiles(servers, arguments.offer);
  Announce(servers, arguments.deploymentFolder);
  if (arguments.callOpponents) CallOpponents(servers, Path(arguments.deploymentFolder) / "opponent.json");
  WaitForEnd(servers, endings, arguments.faultInput);
}

}  // namespace
}  // namespace standins

int main(int argc, char** argv) {
  // The content server holds each file that it sends in memory. Blocks that large come from the system and go back to
  // it; left to itself, glibc raises this bound after freeing the first, and from then on every worker thread that has
  // sent the largest bundle keeps the freed copy in an arena of its own, so that the server grows with each one.
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  CLI::App app("Stand-ins for the game, login, web and content servers and the HTTP-DNS resolver.");
  try {
    standins::CommandLine arguments;
    standins::Describe(app, arguments);
    app.parse(argc, argv);
    standins::Serve(arguments);
    return 0;
  } catch (const CLI::Success& help) {
    return app.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "billiards-server: {}\n", error.what());
    return standins::kBadArgumentStatus;
  }
}
