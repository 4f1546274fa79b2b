/*
 * Binds a login form to stored settings and starts a game from them. BindControls makes the
 * controls save their changes, Restore fills the form from what was saved, and OnBtnLogin reads
 * the saved values back rather than the controls, except for the download toggle, which it asks
 * directly. FillUserAndServer checks the values and moves them into GlobeData, whose start record
 * LoadGameSceneDirect then relies on for the game id. Saving and reading go through the same four
 * cache functions, which decide by key where a value lives.
 */
#include "lobby/developer/id_token_login_scene.h"

#include "engine/assets/catalogs.h"
#include "engine/io/credentials.h"
#include "engine/io/deployment.h"
#include "engine/io/preferences.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/game_define.h"
#include "framework/models/gd_util.h"
#include "framework/start/game_tables.h"
#include "lobby/developer/net_utils.h"
#include "lobby/screens.h"
#include "lobby/settings.h"
#include "net/web/http_helper.h"

namespace lobby {
namespace {

// A value is found again only under the key it was saved with, so renaming one loses what is
// remembered under the old name.
constexpr char kUserIdKey[] = "test_login_user_id";
constexpr char kTokenKey[] = "test_login_user_token";
constexpr char kGameKey[] = "test_login_game";
constexpr char kServerIpKey[] = "test_login_server_ip";
constexpr char kServerPortKey[] = "test_login_server_port";
constexpr char kRoomCodeKey[] = "test_login_fd_room_code";
constexpr char kRoomRuleKey[] = "test_login_fd_room_rule";
constexpr char kServerTypeKey[] = "test_server_type";
constexpr char kDownloadSceneKey[] = "go_scene_key";

// Compared with the index of the server type picker, so the order of that picker's options
// matters.
constexpr int kLanServerType = 0;
constexpr int kTestAgent = 110000;
constexpr int kSlotGame = 1111;

struct GameMode {
  const char* option;
  int gameId;
  int port;
};

// The position in this table is both the picker's index and the number saved under kGameKey.
// Reordering the rows makes a remembered number select another mode, so new modes belong at the
// end.
constexpr GameMode GameOptions[] = {{"8Ball_gd", GameIdEnum::BilliardsEightBall, 10067},
                                    {"8Ball_fd", GameIdEnum::BilliardsEightBallFd, 10101},
                                    {"glimmer_lot", kSlotGame, 10095}};

// The index may come from a preference as well as from the picker, hence the check on both ends:
// with three modes 0 to 2 pass, while -1 and 3 throw.
const GameMode& ModeAt(int index) {
  if (index < 0 || index >= std::ssize(GameOptions)) throw Error("GAME MODE required: {} is out of range", index);
  return GameOptions[index];
}

void Require(bool isGiven, const char* message) {
  if (!isGiven) throw Error("{}", message);
}

using Login = IDTokenLoginScene;

// The four values are read and checked before the first write, so a missing one leaves GlobeData
// as it was. A number of 0 counts as missing.
void FillUserAndServer(GlobeData& globe) {
  const int userId = Login::GetCacheInt(kUserIdKey), port = Login::GetCacheInt(kServerPortKey);
  const std::string token = Login::GetCacheString(kTokenKey), address = Login::GetCacheString(kServerIpKey);
  Require(userId > 0, "USER ID required");
  Require(!token.empty(), "USER TOKEN required");
  Require(!address.empty(), "SERVER IP required");
  Require(port > 0, "SERVER PORT required");

  OrbelUserLoginDataDef& start = globe.GetOrbelUserLoginData();
  HttpServerInfo& server = globe.GetEnterServerInfo();
  start.iUserID = userId;
  start.szUserToken = token;
  // One address serves as the start record's and as both addresses of the server, and the port
  // likewise. The numbers 1, 2, 3 and 4, in that order, become 0x04030201.
  start.iServerIP = server.iServerIP = server.iServerIP2 = NetUtils::LiteralIp2Int(address);
  start.iServerPort = server.iServerPort = server.iServerPort2 = port;
  start.szDeviceUID = "null";
}

}  // namespace

// The type and the exact name must both match, and the first match wins. A control that was
// renamed in the scene therefore fails as soon as the form is created, not at its first use.
template <class T>
Ref<T> IDTokenLoginScene::Named(std::string_view name) {
  for (const Ref<T>& control : GetObject().GetAllInChildren<T>()) {
    if (control->GetObject().Name() == name) return control;
  }
  throw Error("The developer login has no \"{}\"", name);
}

// BindControls has to run first, because Restore writes to the controls it finds.
void IDTokenLoginScene::OnCreate() {
  BindControls();
  Restore();
  // This is how the errors that LoadGameSceneDirect logs before it gives up reach the form; lesser
  // entries are passed over.
  Log::Written().Add(this, [this](const LogEntry& entry) {
    if (m_problem && entry.level >= LogLevel::Error) m_problem->SetText(entry.message);
  });
}

void IDTokenLoginScene::BindControls() {
  // The handler outlives this call, so it copies the key pointer and the save function. The
  // pointer stays good because the keys are constants of static storage.
  const auto remembered = [this](std::string_view name, const char* key, auto save) {
    const Ref<TextInput> input = Named<TextInput>(name);
    input->Changed.Add(this, [this, key, save](const std::string& text) {
      // Cleared before the save, so that a complaint caused by the save itself is not wiped out.
      if (m_problem) m_problem->SetText("");
      save(key, text);
    });
    return input;
  };
  // The conversion throws before anything is stored, so a malformed number leaves the last good
  // one remembered. The room code uses UpdateNullableValue instead, since it may be left empty.
  const auto asNumber = [](const char* key, const std::string& text) { SaveCacheInt(key, RequireNumber<int>(text)); };
  const auto asText = [](const char* key, const std::string& text) { SaveCacheString(key, text); };
  _idInput = remembered("InputUserId", kUserIdKey, asNumber);
  _tokenInput = remembered("InputUserToken", kTokenKey, asText);
  _serverIpInput = remembered("InputServerIp", kServerIpKey, asText);
  _serverPortInput = remembered("InputServerPort", kServerPortKey, asNumber);
  _roomCodeInput = remembered("InputRoomCode", kRoomCodeKey, UpdateNullableValue);
  _roomRuleInput = remembered("InputRoomRule", kRoomRuleKey, asText);

  std::vector<std::string> options;
  // Filled from the table in its own order, so that the picked index can go straight to ModeAt.
  for (const GameMode& mode : GameOptions) options.push_back(mode.option);
  _gamePicker = Named<DropDown>("GamePicker");
  _gamePicker->SetOptions(std::move(options));
  _gamePicker->Changed.Add(this, &IDTokenLoginScene::ChooseGameMode);
  _serverTypePicker = Named<DropDown>("ServerTypePicker");
  _serverTypePicker->Changed.Add(this, &IDTokenLoginScene::ChooseServerType);
  _goDownScene = Named<Toggle>("Toggle");
  _goDownScene->Changed.Add(this, [](bool on) { SaveCacheInt(kDownloadSceneKey, on); });
  Named<Button>("Button")->Clicked.Add(this, &IDTokenLoginScene::OnBtnLogin);
}

// The mode's address and port replace the remembered ones, so those need no restoring.
void IDTokenLoginScene::Restore() {
  // A saved 0 means no user id, and the field is then left alone instead of showing a zero.
  if (const auto userId = GetIntNullable(kUserIdKey)) _idInput->SetText(std::to_string(*userId));
  _tokenInput->SetText(GetCacheString(kTokenKey));
  _gamePicker->SetValue(GetCacheInt(kGameKey));
  ChooseGameMode(_gamePicker->GetValue());
  if (const auto roomCode = GetIntNullable(kRoomCodeKey)) _roomCodeInput->SetText(std::to_string(*roomCode));
  _roomRuleInput->SetText(GetCacheString(kRoomRuleKey));
  _serverTypePicker->SetValue(GetCacheInt(kServerTypeKey));
  _goDownScene->SetOn(GetCacheInt(kDownloadSceneKey) == 1);
}

// ModeAt throws before the save, so an index that is no mode is never remembered from here. The
// two room fields show only for games that IsFdGame accepts.
void IDTokenLoginScene::ChooseGameMode(int gameModeIndex) {
  const bool hasRoom = GameDefine::IsFdGame(ModeAt(gameModeIndex).gameId);
  SaveCacheInt(kGameKey, gameModeIndex);
  for (const Ref<TextInput>& input : {_roomCodeInput, _roomRuleInput}) input->GetObject().SetActive(hasRoom);
  ShowDefaultServer(gameModeIndex);
}

// Only the slot game's address depends on the server type. For the other modes the fields are left
// alone, which keeps an address typed by hand.
void IDTokenLoginScene::ChooseServerType(int serverTypeIndex) {
  SaveCacheInt(kServerTypeKey, serverTypeIndex);
  if (const int mode = GetCacheInt(kGameKey); ModeAt(mode).gameId == kSlotGame) ShowDefaultServer(mode);
}

// The LAN server needs both the slot game and server type 0. Without deployment settings, mode 2
// with type 0 gives the LAN server and port 10095, whereas mode 0 gives the public server and port
// 10067 for either type.
void IDTokenLoginScene::ShowDefaultServer(int gameModeIndex) {
  const GameMode& mode = ModeAt(gameModeIndex);
  const bool isOnLan = mode.gameId == kSlotGame && _serverTypePicker->GetValue() == kLanServerType;
  _serverIpInput->SetText(Deployment::Get(kDeveloperServerSetting, isOnLan ? m_lanServer : m_publicServer));
  _serverPortInput->SetText(Deployment::Get(kDeveloperPortSetting, std::to_string(mode.port)));
}

// FillUserAndServer comes first because it throws on missing values, before the game, the agent or
// the player is touched.
void IDTokenLoginScene::OnBtnLogin() {
  FillUserAndServer(GlobeData::GetInstance());
  OrbelUserLoginDataDef& start = GlobeData::GetInstance().GetOrbelUserLoginData();
  start.iGameID = ModeAt(GetCacheInt(kGameKey)).gameId;
  if (GameDefine::IsFdGame(start.iGameID)) {
    start.iRoomCode = GetCacheInt(kRoomCodeKey);
    start.roomRules = GetCacheString(kRoomRuleKey);
  }
  AgentProfiles::GetAgentInfo() = {start.iGameID, "test", kTestAgent};
  Server::Init();
  // Goes by the server type alone, even for modes whose default address ignores it.
  start.bLocalServer = GetCacheInt(kServerTypeKey) == kLanServerType;

  Service<GdUtil>() = {};  // Or the game would take over the player of the login before.
  Preferences::Save();
  _goDownScene->IsOn() ? LoadBuiltInScene("SyncResourceScene") : LoadGameSceneDirect();
}

// Needs the game id in the start record, which OnBtnLogin has set by then. Each of the three steps
// logs its failure and returns, so the login form stays open.
void IDTokenLoginScene::LoadGameSceneDirect() {
  const auto table = Catalogs::LoadNow<TextAsset>(kBaseConfigAddress);
  if (!table) return Log::Error("Load base_config.xml failed!");
  GlobeData& globe = GlobeData::GetInstance();
  ResourceConfig& content = globe.m_resourceConfig;
  // A table that cannot be read becomes an empty config, so the label check below catches it
  // together with a config that lists no labels. The previous config is replaced in either case.
  content = ReadBaseConfig(table->text, globe.GetOrbelUserLoginData().iGameID).value_or(ResourceConfig());
  if (content.lisCatalogLabels.empty()) return Log::Error("Parse base_config failed!");

  const auto scene = Catalogs::LoadNow<Template>(content.strLoadingScene);
  if (!scene) return Log::Error("Load Scene failed! {}", content.strLoadingScene);
  Scenes::Load(scene);
}

void IDTokenLoginScene::UpdateNullableValue(const std::string& key, const std::string& value) {
  SaveCacheInt(key, value.empty() ? 0 : RequireNumber<int>(value));
}

void IDTokenLoginScene::SaveCacheInt(const std::string& key, int value, bool) { Preferences::SetInt(key, value); }

// GetCacheString makes the same choice by key. The two must change together, or a saved token
// would not be found again.
void IDTokenLoginScene::SaveCacheString(const std::string& key, const std::string& value, bool) {
  if (key != kTokenKey) return Preferences::SetText(key, value);
  Credentials::Set(key, value);
}

int IDTokenLoginScene::GetCacheInt(const std::string& key, bool) { return Preferences::GetInt(key); }

std::string IDTokenLoginScene::GetCacheString(const std::string& key, bool) {
  // A token that was never stored reads as empty text, which FillUserAndServer then rejects.
  return key == kTokenKey ? Credentials::Find(key).value_or("") : Preferences::GetText(key);
}

// The counterpart of UpdateNullableValue: a cleared room code is saved as 0 and comes back as
// none, so Restore leaves its field alone.
std::optional<int> IDTokenLoginScene::GetIntNullable(const std::string& key) {
  const int value = GetCacheInt(key);
  return value > 0 ? std::optional(value) : std::nullopt;
}

// Lists the fields that no code here assigns. The other controls are missing on purpose, since
// BindControls looks them up by name.
void IDTokenLoginScene::Describe(Type<IDTokenLoginScene>& type) {
  type.Base<Component>()
      .Field("publicServer", &IDTokenLoginScene::m_publicServer)
      .Field("lanServer", &IDTokenLoginScene::m_lanServer)
      .Field("problem", &IDTokenLoginScene::m_problem);
}

}  // namespace lobby
