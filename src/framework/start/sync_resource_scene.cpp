/*
 * Starts a game through the content catalog behind a progress bar. Once there is a start record, a
 * chain of routines updates the catalog, reads base_config, downloads the game's labels and loads
 * its scene without opening it. The routines write a target for the bar and a status; OnUpdate
 * moves the bar towards the target and opens the scene when the bar is full. Every step that fails
 * ends in Fail, which shows a message and stops the bar.
 */
#include "framework/start/sync_resource_scene.h"

#include "engine/assets/catalogs.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/config/server_profiles.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/start/game_tables.h"
#include "framework/start/start_services.h"
#include "net/web/http_helper.h"

namespace framework {
namespace {

constexpr char kTooLong[] = "The loading time is too long";
constexpr float kWidestBackground = 2.167f;  ///< Width to height.
constexpr float kPauseSeconds = 0.1f;
constexpr int kDotCount = 3;
constexpr double kDotSeconds = 0.35;

// Where the bar stands after each stage, and how it moves
constexpr float kInitialized = 0.05f, kChecked = 0.1f, kUpdated = 0.15f, kConfigured = 0.2f, kDownloaded = 0.8f;
// The bar therefore needs about 100 frames from empty to full, however fast the downloads are.
constexpr float kStepEachFrame = 0.01f;
constexpr float kLooksFull = 0.99f;
constexpr float kWorthLogging = 0.1f;

}  // namespace

void SyncResourceScene::OnFirstFrame() {
  const Ref<SceneObject> canvas = Scenes::Find("Canvas");
  m_loadingNum = canvas->At<Text>("progressNum");
  for (int dot = 1; dot <= kDotCount; ++dot) m_lisDots.push_back(canvas->At(fmt::format("dot{}", dot)));
  ShowProgress();

  const float ratio = Screen::Size().x / Screen::Size().y;
  // A 2400 by 1000 screen has a ratio of 2.4, so the background is stretched to about 1.11 times
  // its width. Narrower screens keep the scale.
  if (ratio > kWidestBackground) canvas->At("bg")->SetLocalScale({ratio / kWidestBackground, 1, 1});
  CallAfter(kPauseSeconds, [this] { Begin(); });
}

void SyncResourceScene::Begin() {
  // With a stored record the host is not asked, and PrepareDevice and Adopt are not run here. The
  // resource address must already be set by then.
  if (HasStartRecord()) {
    StartRoutine(LoadConfiguration());
  } else {
    AwaitHost([this] { Fail(kTooLong); });
  }
}

void SyncResourceScene::CallBackOrbelMessage(const std::string& text) {
  // Unlike in AppDelegate, nothing is filled in from the profiles: the user, the game and the
  // server address must all come with the record.
  OrbelUserLoginDataDef record = Receive(text).value_or(OrbelUserLoginDataDef());
  if (record.iUserID <= 0 || record.iGameID <= 0 || record.iServerIP == 0) {
    return Fail("Unable to obtain startup parameters");
  }
  PrepareDevice(record);
  Graphics::Settings().keepAwake = true;
  if (IsOverdue()) return Fail(kTooLong);
  Adopt(record);
  StartRoutine(LoadConfiguration());
}

void SyncResourceScene::Adopt(const OrbelUserLoginDataDef& record) {
  // Stored first, as ApplyTestProfile logs the stored record. The resource address set below is
  // what LoadConfiguration hands to the catalogs.
  Store(record);
  AgentProfiles::SetAgentConfig(record);
  AgentProfiles::GetAgentInfo().m_iGameID = record.iGameID;
  ServerProfiles::SetServerConfig(record);
  ClientAA::url() = record.szResourceUrl;
  net::Server::Init();
  ApplyTestProfile({{"iUserID", "szNickName", "iRoomCode"},
                    {"iEnterBolckCenterServerID", "iEnterBolckServerID", "iServerIP", "iServerPort", "iServerIP2",
                     "iServerPort2", "iProxyServerIP", "iProxyServerPort"},
                    {"szCocosWritablePath"},
                    {"szResourceUrl"}});
}

Routine SyncResourceScene::LoadConfiguration() {
  // Splits a failure in two: the technical cause goes to the log, and the short message is shown
  // to the player.
  const auto fail = [this](const std::string& cause, const char* message) {
    Log::Error(cause);
    Fail(message);
  };
  // Must be set before the catalogs are initialized and checked for updates.
  Catalogs::SetRemoteAddress(ClientAA::url());
  co_await Catalogs::Initialize();
  m_fTargetPercent = kInitialized;

  const auto check = Catalogs::CheckForUpdates();
  co_await check.State();
  if (check.Failed()) co_return fail(check.ErrorText(), "Check content catalog failed!");
  m_fTargetPercent = kChecked;

  // With no changed catalogs the update is skipped and the bar moves straight on.
  if (const std::vector<std::string> changed = check.Get(); !changed.empty()) {
    for (const std::string& name : changed) Log::Info("Check catalog[{}] need update", name);
    const auto update = Catalogs::Update(changed);
    co_await update.State();
    if (update.Failed()) co_return fail(update.ErrorText(), "Update content catalog failed!");
  }
  m_fTargetPercent = kUpdated;

  // Loaded after the update, so that the configuration comes from the same catalog as the labels
  // it names.
  const auto load = Catalogs::Load(kBaseConfigAddress, typeid(TextAsset));
  co_await load;
  if (load->Failed()) co_return fail(load->ErrorText(), "Load base_config failed!");
  Log::Info("Load base_config successfully");
  ApplyConfiguration(load->Result<TextAsset>()->text);
}

void SyncResourceScene::ApplyConfiguration(const std::string& xml) {
  GlobeData& data = GlobeData::GetInstance();
  // A game that is not listed gets an empty configuration, so it fails below just like an entry
  // without labels.
  data.m_resourceConfig = ReadBaseConfig(xml, data.GetOrbelUserLoginData().iGameID).value_or(ResourceConfig());
  m_fTargetPercent = kConfigured;
  if (data.m_resourceConfig.lisCatalogLabels.empty()) return Fail("Parse base_config failed!");
  // Set before the routine starts, since DownloadLabels goes on to the scene only if it still
  // finds this status.
  m_iLoadingStatus = Status::Downloading;
  StartRoutine(DownloadLabels(data.m_resourceConfig.lisCatalogLabels));
}

Routine SyncResourceScene::DownloadLabels(std::vector<std::string> labels) {
  // Each label gets an equal share of the bar between 0.2 and 0.8. With three labels a share is
  // 0.2, so the second one at half stands at 0.4 + 0.1 = 0.5. The list must not be empty, which
  // ApplyConfiguration has checked.
  const float band = (kDownloaded - kConfigured) / static_cast<float>(labels.size());
  float bandStart = kConfigured;
  for (const std::string& label : labels) {
    const auto download = Catalogs::DownloadFor({label});
    // The wait for the next frame is the loop's last clause, so "continue" waits as well. As the
    // count starts at 0 and the first share at 0.2, each label that is not done at once logs on
    // its first pass, then after each further gain of more than 0.1.
    for (float logged = 0; !download->IsDone(); co_await NextFrame()) {
      m_fTargetPercent = bandStart + band * download->Progress();
      if (m_fTargetPercent - logged <= kWorthLogging) continue;
      logged = m_fTargetPercent;
      Log::Info("[{}] loading{}", label, download->Progress());
    }
    if (download->Failed()) {
      Log::Error(download->ErrorText());
      co_return Fail("Download assets failed! [" + label + "]");
    }
    Log::Info("[{}] download file num: {}", label, download->Bundles().size());
    bandStart += band;
    co_await Seconds(kPauseSeconds);
  }
  // What the game scene loads by address as it opens, from the same catalog as the labels, at the end of their band.
  // Content without such an address has scenes that do not ask for it.
  for (const std::string& address : StartServices::Get().addressesOutsideLabels) {
    if (Catalogs::Locate(address).empty()) continue;
    const auto download = Catalogs::DownloadFor({address});
    while (!download->IsDone()) co_await NextFrame();
    if (download->Failed()) {
      Log::Error(download->ErrorText());
      co_return Fail("Download assets failed! [" + address + "]");
    }
    Log::Info("[{}] download file num: {}", address, download->Bundles().size());
  }
  // Fail can run while this routine is suspended; the status then differs and no scene is loaded.
  if (m_iLoadingStatus != Status::Downloading) co_return;
  StartRoutine(LoadGameScene(GlobeData::GetInstance().m_resourceConfig.strLoadingScene));
}

Routine SyncResourceScene::LoadGameScene(std::string address) {
  m_iLoadingStatus = Status::LoadingScene;
  m_fTargetPercent = kDownloaded;
  // The scene is loaded but not opened; OnUpdate calls Activate once the bar is full.
  const auto scene = Catalogs::LoadScene(address, false);
  co_await scene;
  if (scene->Failed()) {
    Log::Error(scene->ErrorText());
    co_return Fail("Load Scene[" + address + "] failed!");
  }
  Log::Info("Load scene {}", address);
  if (m_iLoadingStatus == Status::Failed) co_return;
  // Nothing is awaited from here to the end, so OnUpdate cannot see this status before the scene
  // is set.
  m_iLoadingStatus = Status::SceneLoaded;
  m_fTargetPercent = 1;
  m_targetScene = scene;
}

void SyncResourceScene::Fail(const std::string& message) {
  m_iLoadingStatus = Status::Failed;
  Log::Error("The start has failed: {}", message);
  pMsgLab->SetText(message);
  pMsgbox->GetObject().SetActive(true);
  // The handler is added on the first failure alone. A later one replaces the message, but a click
  // still quits once.
  if (!std::exchange(m_buttonArmed, true)) pOkBtn->Clicked.Add(this, AppBackCocosManager::QuitGame_ToLogin);
}

void SyncResourceScene::OnUpdate() {
  if (m_iLoadingStatus == Status::Failed) return;
  StepDots();
  // Relies on the order of the Status values. The bar keeps moving until the scene is loaded and
  // the bar has passed 0.99, so a fast load still shows it filling up.
  if (m_iLoadingStatus < Status::SceneLoaded || m_fNowPercent <= kLooksFull) {
    m_fNowPercent = std::min(m_fNowPercent + kStepEachFrame, m_fTargetPercent);
    ShowProgress();
  } else if (m_iLoadingStatus == Status::SceneLoaded) {
    // Changed before the call, so that later frames match neither branch and the scene is
    // activated once.
    m_iLoadingStatus = Status::Activating;
    m_targetScene->Activate();
  }
}

void SyncResourceScene::StepDots() {
  // A negative index means that no step has been made yet, so the first one does not wait.
  if (m_iDotIndex >= 0 && Clock::Real() - m_fLastDotTime <= kDotSeconds) return;
  m_fLastDotTime = Clock::Real();
  // The index runs 0, 1, 2, 3 and back to 0, showing that many dots; a full round takes about 1.4
  // seconds.
  m_iDotIndex = (m_iDotIndex + 1) % (kDotCount + 1);
  for (int dot = 0; dot < kDotCount; ++dot) m_lisDots[dot]->SetActive(dot < m_iDotIndex);
}

void SyncResourceScene::ShowProgress() {
  pProgress->SetFillAmount(m_fNowPercent);
  m_loadingNum->SetText(fmt::format("{}%", std::min(ToInt(m_fNowPercent * 100), 100)));
}

void SyncResourceScene::Describe(Type<SyncResourceScene>& type) {
  type.Base<StartComponent>()
      .Field("pProgress", &SyncResourceScene::pProgress)
      .Field("pMsgbox", &SyncResourceScene::pMsgbox)
      .Field("pOkBtn", &SyncResourceScene::pOkBtn)
      .Field("pMsgLab", &SyncResourceScene::pMsgLab);
}

}  // namespace framework
