/*
 * Runs the module in rounds: RunDesktop makes a Desktop for a start record, lets Run drive frames
 * until a quit or a signal, prints the return record and, after a match, goes round again with a
 * record for the lobby. Signal handlers only set two global flags, which Run reads between frames.
 * The screenshot count is handed from one Desktop to the next, so the numbering goes on.
 */
#include "standins/host/desktop.h"

#include <malloc.h>

#include <csignal>
#include <thread>

#include "engine/audio/sound.h"
#include "engine/core/text/parse.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/pictures/picture_file.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "standins/host/hall.h"

namespace standins {
namespace {

constexpr int kBadArgumentStatus = 2;
constexpr int kUsualFrameRate = 60;
constexpr float kSceneSettleSeconds = 0.5f;

// Little else may be done in a signal handler, so pictures and the orderly end are left to the
// frame loop.
std::atomic<bool> g_interrupted, g_screenshotWanted;

void CatchSignals() {
  for (const int ending : {SIGINT, SIGTERM, SIGHUP}) std::signal(ending, [](int) { g_interrupted = true; });
  std::signal(SIGUSR1, [](int) { g_screenshotWanted = true; });
  // Writing to a closed pipe or socket then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
}

/// Frames come as much more often as the clocks run faster. One that is late is not made up for.
class FramePacer {
 public:
  explicit FramePacer(double speed) : m_speed(speed) {}

  void Wait() {
    using namespace std::chrono;
    const int rate = Engine::TargetFrameRate() > 0 ? Engine::TargetFrameRate() : kUsualFrameRate;
    // At 60 frames and speed 2 the period is 1/120 s, about 8.3 ms. If the frame took 20 ms, the
    // due time has passed, so it becomes now and the next period counts from there.
    m_due = std::max(m_due + round<nanoseconds>(duration<double>(1 / (rate * m_speed))), steady_clock::now());
    std::this_thread::sleep_until(m_due);
  }

 private:
  double m_speed;
  std::chrono::steady_clock::time_point m_due = std::chrono::steady_clock::now();
};

}  // namespace

Desktop::Desktop(HostOptions options, std::string startRecord, int screenshotsTaken)
    : m_options(std::move(options)), m_screenshotCount(screenshotsTaken) {
  LoadSettings();
  // Made here and not in the initialiser list, because the callback uses m_browser, which is
  // declared after m_phone and would not exist yet.
  m_phone.emplace(
      std::move(startRecord),
      [this](const std::string& address) { m_pageSkipped = m_options.headless || !m_browser.Open(address); },
      m_options.purchase);
  ProvideNativeSide(m_options.native);
  OpenDevices();
  WatchScenes();
}

void Desktop::LoadSettings() const {
  for (const Path& folder : {m_options.dataFolder, m_options.screenshotFolder}) {
    std::error_code error;
    // An empty path means that the option was not given. A folder that exists already is no error.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) throw Error("cannot make the folder {}: {}", folder.string(), error.message());
  }
  if (!m_options.dataFolder.empty()) Folders::SetData(std::filesystem::absolute(m_options.dataFolder));
  if (!m_options.deployment.empty()) Deployment::Load(m_options.deployment);
  for (const auto& [key, value] : m_options.preferences) {
    // The kind of the stored value follows from its text: "5" is stored as an integer, "five" as
    // text.
    const std::optional<int32_t> number = ParseInt(value);
    number ? Preferences::SetInt(key, *number) : Preferences::SetText(key, value);
  }
}

void Desktop::OpenDevices() {
  Screen::SetSize(m_options.width, m_options.height);
  // With neither a window nor screenshots nothing is drawn for anyone, so graphics stay closed.
  // Headless with screenshots still opens them, without a window.
  if (m_options.headless && m_options.screenshotFolder.empty()) {
    SkipPicturePixels();
  } else {
    Graphics::Open({.window = !m_options.headless});
  }
  if (!m_options.headless) {
    if (!Audio::OpenDevice()) Log::Warning("There is no sound device");
    m_mouseDrags.emplace();
    m_wheelAim.emplace();
  }
  Graphics::MinimisedChanged().Add(this, [this](bool minimised) { m_minimised = minimised; });
  Graphics::CloseRequested().Add(this, [this] {
    m_endedByUser = true;
    Engine::RequestQuit();
  });
}

void Desktop::WatchScenes() {
  Scenes::Loaded().Add(this, [this](const std::string& scene) {
    Log::Info("The scene is now {}", scene);
    CallAfter(this, kSceneSettleSeconds, [this, scene] {
      // The scene may have changed during the delay, and the picture would then carry the wrong
      // name.
      if (Scenes::ActiveName() == scene) SaveScreenshot(scene);
    });
  });
}

std::optional<Path> Desktop::SaveScreenshot(std::string_view name) {
  if (m_options.screenshotFolder.empty()) return std::nullopt;
  // The count goes up before use: after 4 earlier pictures the next is "005_" and the name.
  const Path file = JoinInside(m_options.screenshotFolder, fmt::format("{:03}_{}.png", ++m_screenshotCount, name));
  WriteFile(file, Graphics::Capture().EncodePng());
  Log::Info("Saved the screenshot {}", file.string());
  return file;
}

std::optional<std::string> Desktop::Run() {
  m_module.Start(m_options.scene);
  for (FramePacer pacer(m_options.speed); !Engine::IsQuitRequested() && !g_interrupted; pacer.Wait()) {
    m_module.RunFrame();
    // The exchange stands first because || stops at the first true term. Placed later, the flag
    // would outlast a minimised spell and cost a background frame afterwards.
    m_module.SetInBackground(std::exchange(m_pageSkipped, false) || m_minimised || m_browser.IsShowingPage());
    if (g_screenshotWanted.exchange(false)) SaveScreenshot("asked");
  }
  // A signal counts as the user's own ending, so RunDesktop does not go on to the lobby.
  m_endedByUser |= g_interrupted;
  m_lastScene = Scenes::ActiveName();
  SaveScreenshot("last");
  return m_phone->ReturnRecord();
}

int RunDesktop(int argc, char** argv, const DesktopExtras& extras) {
  // Bundles and sounds pass through memory as they load. Large blocks with mappings of their own go back to the system.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  try {
    const std::optional<HostOptions> options = ParseHostOptions(argc, argv);
    if (!options) return 0;
    // Checked before a Desktop exists, so a refused run opens no window and makes no folder.
    if (options->autoPlay && !extras.startAutoPlay) throw Error("--auto-play: this program has no automatic player");
    CatchSignals();
    Clock::Start(options->speed);

    HostOptions each = *options;
    std::string startRecord = options->startRecord.empty() ? "" : ReadTextFile(options->startRecord);
    for (int screenshots = 0;;) {
      // Destroyed at the end of each round, before the next is made, so two never exist together.
      // It gets copies, since the start record is needed again for the lobby.
      Desktop desktop(each, startRecord, screenshots);
      if (extras.prepare) extras.prepare(desktop);
      if (each.autoPlay) extras.startAutoPlay(desktop);
      const std::optional<std::string> returnRecord = desktop.Run();
      if (!returnRecord) return 0;
      fmt::print("{}\n", *returnRecord);
      // Output to a pipe is held back in a buffer, and a reader would otherwise wait through the
      // next round for this record.
      std::fflush(stdout);
      // The automatic player decides for itself how many matches it plays.
      if (each.autoPlay || desktop.WasEndedByUser() || !IsMatchScene(desktop.LastScene())) return 0;
      const std::optional<std::string> lobby = LobbyStartRecord(startRecord, *returnRecord);
      if (!lobby) return 0;
      Log::Info("Back from the match, so to the lobby");
      startRecord = *lobby;
      screenshots = desktop.ScreenshotsTaken();
      each.scene = module::Module::kFirstScene;
      each.preferences.clear();  // The player may have changed them since.
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "billiards: {}\n", error.what());
    // Any standard exception from the rounds ends here too, not just a bad argument.
    return kBadArgumentStatus;
  }
}

}  // namespace standins
