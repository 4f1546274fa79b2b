/*
 * Runs a match's scene from its creation through asset loading to the connection, and carries
 * changes of focus to the controller. InitBefore sets up the models, texts and screen,
 * GetSceneInitInfo names what to load, and the loading callbacks move the progress bar. When the
 * bar is finished, CallbackShowLoadSuccess assembles the views and hands them to the controller,
 * and only then does Begin connect. The server's address lives in the global parameters and is
 * copied into the dispatcher's info, so ChangeServer has to renew both. Failures leave for the
 * lobby or the login with a record of what happened.
 */
#include "games/match/flow/match_scene.h"

#include "engine/canvas/input/pointer_router.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "framework/common/common_method.h"
#include "framework/common/singleton.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/config/globe_text.h"
#include "framework/config/server_profiles.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/start/start_services.h"
#include "framework/state/globe_data.h"
#include "games/match/flow/match_command.h"
#include "games/match/flow/views.h"
#include "games/match/table/quality_manager.h"
#include "games/shared/panels/msg_box.h"
#include "games/shared/sound_manage.h"
#include "net/util/tools.h"

namespace games::match {
namespace {

using shared::BLD_LoadingLayer;

constexpr const char* kMusic = "sound_8ball_BGM";
constexpr const char* kFirstLoadedKey = "8ball_first_loaded";
constexpr int kStallSeconds = 8;
constexpr int kLongestDesignSide = 1560;
constexpr float kMillimetresPerInch = 25.4f;

const OrbelUserLoginDataDef& StartRecord() { return GlobeData::GetInstance().GetOrbelUserLoginData(); }

Ref<SceneObject> UiLayer(int order) { return Scenes::Find("UI_Root")->At(fmt::format("UI Canvas/{}", order)); }

void PlayMusic() {
  SoundFactory::GetInstance()->PlayBackGroundMusic(kMusic);
  SoundFactory::GetInstance()->SetBackGroundMusicVolume(1);
}

// The factory may be absent when the scene is torn down, so null is accepted.
void StopSounds(const Ref<SoundFactory>& sounds) {
  if (!sounds) return;
  sounds->StopAllEffectSound();
  sounds->StopBackGroundMusic();
}

/// Back to the host's login, as after any exception, with what the player holds and a text that says what went wrong.
void QuitOnException(const LogEntry& entry) {
  OrbelBackCocosDataDef record = AppBackCocosManager::CreateQuitToLoginData();
  AppBackCocosManager::SyncBaseUserBackData(record, GdUtil::Player());
  // The text is set after the user data has been synchronised into the record, so it is the one
  // that leaves with it.
  record.szBackEventValue = "Something wrong happened\nCheck the error detail!\n[Err A4]";
  AppBackCocosManager::QuitGameWithData(record, entry.message + "\n" + entry.trace);
}

void TakeServerToEnter() {
  const HttpServerInfo& server = GlobeData::GetInstance().GetEnterServerInfo();
  GdUtil::GlobalParams().SetGameInfo(Tools::GetStrIP(server.iServerIP), server.iServerPort,
                                     Tools::GetStrIP(server.iServerIP2), server.iServerPort2);
  // The sender's default key has to follow the main key after every change of server, or messages
  // would go out under the previous one.
  AG_SendMsg::GetInstance()->SetDefaultSendMsgKey(GdUtil::GlobalParams().m_strMainKey);
}

}  // namespace

Ref<MatchScene> MatchScene::Instance() { return Registered<MatchScene>(); }

void MatchScene::BackToLobby() {
  BLD_LoadingLayer::Instance()->ShowWhenChangeScene(BLD_LoadingLayer::ShowType::ST_LOBBY);
}

void MatchScene::OnCreate() {
  // The listener is registered under this object, and Destory removes it by the same key; it must
  // not outlive the scene.
  Log::Written().Add(this, [](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) QuitOnException(entry);
  });
  Log::Info("Awake Screen => width: [{}], height: [{}]", Screen::Width(), Screen::Height());
  // A pointer must travel about one millimetre before it drags. At 254 dots per inch that is 10
  // pixels; a screen that reports 0 gets the minimum of 1.
  Service<PointerRouter>().dragThreshold = std::max(1.f, Screen::Dpi() / kMillimetresPerInch);
  Engine::SetTargetFrameRate(60);
  GetObject().Add<QualityManager>();
  InitInfo();
  Registered<MatchScene>() = this;
}

void MatchScene::InitInfo() {
  SetLoadingStackTimeOut(kStallSeconds);
  const auto& setConsole = StartServices::Get().setConsole;
  // The console hook is optional, so it is tested before the call.
  if (StartRecord().szUseSection == "test" && setConsole) setConsole(GetObject(), ConsoleUse::FileOnly);
  InitScreenOrientation(true, false, 0);
  AppInfo::SetDesignInfo();
}

void MatchScene::InitBefore() {
  // The models come first because the global parameters used below belong to them, and the sender
  // must be installed before TakeServerToEnter gives it a key.
  AG_SendMsg::SetInstance(CreateModels());
  FactoryGlobalParams& params = GdUtil::GlobalParams();
  params.SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
  TakeServerToEnter();

  GlobeText::ReadBaseText(GlobeText::BaseTextAddress(params.m_iLanguageType), AssetUtil::kSceneAssets);
  AG_GameText::ClearText();
  if (AgentProfiles::IsTest()) BaseGameSendMsg::ResetGameStrVersion("V1.01");
  BaseGameSendMsg::ResetGameSelfVersion(1);
  shared::BLD_SoundManage::Init();
  SoundFactory::GetInstance()->SetAssetType(AssetUtil::kSceneAssets);
  FitScreen();
  // The first fit is made directly above; this repeats it whenever the screen's size changes.
  Screen::Resized().Add(this, &MatchScene::FitScreen);
  ShowLoadingScreen();
}

/// A screen narrower than 16:9 shows the game in a band of that shape. One wider than 19.5:9 is noted as such.
void MatchScene::FitScreen() {
  constexpr float kNarrowest = 16.f / 9, kWidest = 19.5f / 9;
  // At 4:3 the aspect is 1.333, which is below 1.778, so the usage is 0.75 and the viewport is
  // 0.75 high, starting at 0.125. At 21:9 the aspect is 2.333, so the usage is about 0.93 while
  // the viewport keeps its full height.
  const float aspect = Screen::Size().x / Screen::Size().y;
  _screenAdaptType = aspect < kNarrowest ? ScreenAdaptType::WidthTooSmall
                     : aspect > kWidest  ? ScreenAdaptType::WidthTooBig
                                         : ScreenAdaptType::Default;
  _screenUsagePercent = _screenAdaptType == ScreenAdaptType::WidthTooSmall ? aspect / kNarrowest
                        : _screenAdaptType == ScreenAdaptType::WidthTooBig ? kWidest / aspect
                                                                           : 1;
  const float band = _screenAdaptType == ScreenAdaptType::WidthTooSmall ? _screenUsagePercent : 1;
  Scenes::Find("UI_Root")->At<Camera>("UI Camera")->viewport = {0, (1 - band) / 2, 1, band};
  Get<CameraRig>()->AdaptScreen(_screenAdaptType, _screenUsagePercent);
  AdaptUI_Default();
  AddBlackMask_OutSafeArea(kLongestDesignSide);
}

void MatchScene::ShowLoadingScreen() {
  // A loading screen that is already up is kept, and its first-time flag is left alone.
  if (BLD_LoadingLayer::Instance()) return;
  const auto loading = BLD_LoadingLayer::Create(UiLayer(Canvas::kLoading));
  // The key is written only after a load has succeeded, so a first load that was broken off still
  // counts as the first next time.
  loading->IsFirstTime = Preferences::GetInt(kFirstLoadedKey) == 0;
  loading->Show(m_profile.loadingScreen);
}

// The result is a copy of the parameters at this moment, so it has to be made again after they
// change.
DispatcherInfo MatchScene::Connection() const {
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  return {.m_dispatcherKey = params.m_strMainKey,
          .m_strIp = params.m_strIP,
          .m_iPort = params.m_iMainPort,
          .m_vcProxyInfo = GlobeData::GetInstance().GetProxyInfo(),
          .m_strIntranetIp = params.m_strIntranetIP,
          .m_iIntranetPort = params.m_iIntranetMainPort};
}

std::optional<SceneInitInfo> MatchScene::GetSceneInitInfo() {
  std::vector<std::string> labels = GlobeData::GetInstance().m_resourceConfig.lisCatalogLabels;
  std::erase_if(labels, [](const std::string& label) { return label.ends_with("-m"); });
  // The count is taken after the filter and before the labels are moved away; both progress
  // callbacks divide by it.
  m_labelCount = static_cast<int>(labels.size());
  // The scene owns the controller through this member, while the info below holds only a bare
  // pointer to it.
  m_controller = CreateController();
  return SceneInitInfo{.m_bLoadAsset = true,
                       .m_lisAAResourceLabels = std::move(labels),
                       .m_wearseHouse = SceneObject::Create("wearseHouse"),
                       .m_bInitUIAsset = true,
                       .m_sUIAssetRootName = "UI_Root",
                       .m_iUIAssetType = AssetUtil::kSceneAssets,
                       .m_lisGameLogicCommand = {GetObject().Add<MatchCommand>()},
                       .m_lisGameLogicMediator = {m_controller.get()},
                       .dispatcherInfo = Connection()};
}

void MatchScene::CallbackLoadingBefore() {
  // With nothing loaded yet there is no progress to show. After the first of four labels the bar
  // aims at 0.25, and the music starts.
  if (m_iCurAssetLoadNum == 0) return;
  BLD_LoadingLayer::Instance()->SetTargetProcess(static_cast<float>(m_iCurAssetLoadNum) / m_labelCount);
  if (m_iCurAssetLoadNum == 1) PlayMusic();
}

void MatchScene::CallBackLoadingProcess(int type, float progress) {
  Log::Info("CallBackLoadingProcess iType={} iProgress={}", type, progress);
  const bool done = m_iCurAssetLoadNum >= m_labelCount;
  BLD_LoadingLayer::Instance()->SetTargetProcess(
      done ? 1 : std::min(1.f, static_cast<float>(m_iCurAssetLoadNum) / m_labelCount + progress));
}

void MatchScene::CallbackLoadingError(const std::string& error, int) {
  BackLobbyWithError("An error occurred while loading data game!\n[Err G5]", error);
}

void MatchScene::BackLobbyWithError(const std::string& errorText, const std::string& exceptionText,
                                    const std::string& extraText) {
  // The whole structure is replaced, so nothing of an earlier return to the lobby remains in it.
  // The game's number is put in front of the exception's text.
  GdUtil::GetPlayer<MatchPlayer>()->m_dataBackLobby = {AppBackCocosManager::CreateErrorMsgOnlyData(errorText),
                                                       fmt::format("[{}]{}", StartRecord().iGameID, exceptionText),
                                                       extraText};
  BackToLobby();
}

void MatchScene::InitStart() {
  SoundFactory::GetInstance()->SetBackGroundMusicVolume(1);
  // Loading is finished, but the views wait until the loading screen calls back.
  BLD_LoadingLayer::Instance()->AssetLoadOK(MenuHandler(this, &MatchScene::CallbackShowLoadSuccess));
}

void MatchScene::CallbackShowLoadSuccess() {
  // Without focus the music stays off; OnFocus starts it on return.
  if (_haveFocus) PlayMusic();  // In case its label was not the first.
  Preferences::SetInt(kFirstLoadedKey, 1);
  Preferences::Save();
  // The order matters: the panels need the assets and the canvases, and the connection must not
  // deliver messages to views that are not yet placed.
  InitAsset();
  InitMediator();
  InitCommand();
  Begin();
}

void MatchScene::Begin() {
  InitMsgForwardCenter();
  InitFinal();
}

void MatchScene::InitAsset() {
  AG_GameText::ReadText(true);
  ApplyCameraAndQuality();
  // The background is optional in the content, hence Find with a test.
  if (const auto background = UiLayer(Canvas::kTable)->Find("WhiteBg")) background->Destroy();
  shared::BLD_MsgBox::Install(UiLayer(Canvas::kMessages));
}

void MatchScene::ApplyCameraAndQuality() {
  QualityManager::Instance()->ApplyQualityWithAssets();
  Get<CameraRig>()->ApplyURPCamera();
}

void MatchScene::InitMediator() {
  BaseScene::InitMediator();
  // The atlases are registered before the panels are placed, so their sprites can be found from
  // the start.
  for (const char* atlas : m_profile.atlases) UISpriteAtlas::AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>(atlas));
  PlacePanels();
  PlaceOwnPanels();
  // The table's scene and the physics are set up after the panels that the controller refers to.
  m_controller->m_3DScene->InitMediator();
  m_controller->Physics().InitMediator();
}

Ref<SceneObject> MatchScene::PlaceObject(int order, const char* key, const char* name) {
  const Ref<SceneObject> layer = UiLayer(order);
  const Ref<SceneObject> object = key ? AssetsHelper::Get<SceneObject>(key) : SceneObject::Create(name, layer);
  if (name) object->SetName(name);
  // A new object has no layout of its own, so it is stretched over its whole layer. A loaded one
  // keeps the frame it came with.
  if (!key) {
    const auto frame = object->Add<RectTransform>();
    frame->SetAnchor(Anchor::Stretch);
    frame->SetMargins({});
  }
  object->SetParent(layer);
  object->SetActive(true);
  // Order 0, the table's canvas, is left out of the adjustment.
  if (order > 0) CommonMethod::AjustOrder(object);
  return object;
}

template <class T>
Ref<T> MatchScene::Place(int order, const Panel& panel, const char* name) {
  const Ref<SceneObject> object = PlaceObject(order, panel.key, name);
  // A component that the loaded object already carries is used as it is. Otherwise the one
  // registered under the panel's type name is added and converted to T.
  const Ref<T> present = object->Get<T>();
  return present ? present : FromValue<Ref<T>>(CallByName(*object, "Add", ValueList{panel.type}));
}

void MatchScene::PlacePanels() {
  MatchFlow& flow = *m_controller;
  const Ref<SceneObject> drag = PlaceObject(Canvas::kTable, m_profile.ballDrag.key, "BallMoveTouchLayer");
  // The touch component sits on a child of the placed object, not on the object itself.
  flow.m_ballMoveTouchLayer = drag->At("BallMoveTouchPanel")->GetOrAdd<BallDragArea>();
  // Panels on the same canvas draw in the order of these calls, since each becomes the last child.
  // Moving a line changes what covers what.
  flow.m_gameMainUI = Place<Hud>(Canvas::kTable, m_profile.hud, "MainUI");
  flow.m_stickTouchLayer = UiLayer(Canvas::kTable)->At("StickTouchPanel")->GetOrAdd<CueTouchArea>();
  flow.m_chatAniLayer = Place<ChatBubbles>(Canvas::kBubbles, m_profile.chatBubbles);
  flow.m_chatAniLayer->BaseOrder = Canvas::kBubbles;
  flow.m_faceAniLayer = Place<PropLayer>(Canvas::kProps, m_profile.props, "Face_Ani_Layer");
  flow.m_faceAniLayer->BaseOrder = Canvas::kProps;
  flow.m_playerDetailInfoLayer = Place<PlayerCard>(Canvas::kCards, m_profile.playerCard);
  flow.m_matchLayer = Place<MatchingScreen>(Canvas::kPanels, m_profile.matching, "Match_Layer");
  flow.m_chatLayer = Place<ChatPanel>(Canvas::kPanels, m_profile.chat, "Chat_Layer");
  PlaceRuleLayer();
  flow.m_setLayer = Place<shared::BLD_SetLayer>(Canvas::kPanels, "8ball_set_Layer", "Set_Layer");
  flow.m_ballSideLayer = Place<SpinPanel>(Canvas::kPanels, m_profile.spin, "BallSide_Layer");
  flow.m_gameResultManage = Place<ResultScreens>(Canvas::kPanels, m_profile.result, "Game_Result_Manage");
  flow.m_gameAniLayer = Place<GameAnimations>(Canvas::kAnimations, m_profile.animations, "Game_Ani_Layer");
  // This needs the settings and the rules to be in place. The rules are looked up by name because
  // PlaceRuleLayer does not return them.
  flow.m_gameAniLayer->HideBeneath({&flow.m_setLayer->GetObject(), UiLayer(Canvas::kPanels)->Find("Rule_Layer")});
}

void MatchScene::InitFinal() { CallBackLoadingFinal(); }

void MatchScene::CallBackLoadingFinal() {
  CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::loading), MsgBoxType::MESSAGE_TIP_ANI);
}

void MatchScene::ChangeServer() {
  // Before the scene has its start info there is no dispatcher to replace.
  if (!m_sceneInitInfo) return Log::Error("ChangeServer before the scene's start");
  InsideMsgUtil::SendInsideMsg(GameDefine::CLOSE_CONNECT);
  // At once: the old server has hung up, and this pump would report that as a failure of the new link.
  m_defaultMsgDispatch->DestroyNow();
  // The parameters are renewed first, because Connection reads them; the new dispatcher then
  // starts from the renewed info.
  TakeServerToEnter();
  m_sceneInitInfo->dispatcherInfo = Connection();
  StartDefaultMsgDispatch();
}

void MatchScene::OnFocus(bool focused) {
  // Sounds stop on every report of lost focus, even a repeated one. The exchange below lets only
  // real changes through to the rest.
  if (!focused) StopSounds(SoundFactory::GetInstance());
  if (std::exchange(_haveFocus, focused) == focused) return;
  if (!focused) {
    _enterBackGroundTime = Clock::Real();
    // Before the connection has begun there is no link to close or restore, so the controller is
    // not told.
    if (_beginConnectNet) m_controller->CallBack_OnBackGround();
    return;
  }
  const double secondsAway = Clock::Real() - _enterBackGroundTime;
  // After too long an absence the player goes back to the login, and neither the music nor the
  // link is resumed.
  if (secondsAway > m_iBackGroundMaxTime) return AppBackCocosManager::QuitGame_ToLogin();
  PlayMusic();
  if (_beginConnectNet) m_controller->CallBack_OnForeGround(secondsAway);
}

void MatchScene::Destory() {
  Log::Written().Remove(this);
  // The sender installed in InitBefore is given up here.
  AG_SendMsg::DestoryInstance();
  StopSounds(Registered<SoundFactory>());
}

}  // namespace games::match
