/*
 * Brings a scene up in stages and takes it down again. The first frame fetches the scene's
 * description and polls until the device reports the wanted orientation. Then the canvases are
 * fitted, the content labels load one after another, and InitStart assembles the UI, the receivers
 * and the message pump. Loading moves on through the calls back into SetCurrentProcess,
 * LoadAssetError and LoadAssetFinal. The later stages share m_sceneInitInfo, so without it the
 * poll is never started.
 */
#include "framework/scene/base_scene.h"

#include "engine/core/text/format.h"
#include "framework/host/platform_api.h"
#include "framework/panels/base_panel.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/ui_font.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/resources/ui_sprite_frame.h"
#include "framework/scene/screen_fit.h"
#include "net/transport/dispatcher_util.h"

namespace framework {
namespace {

constexpr float kOrientationPollSeconds = 0.1f;
constexpr float kPauseAfterLoading = 0.1f;

}  // namespace

// Only notes the wishes and asks the platform to turn; the fitting itself waits for
// CheckScreenOrientation. Without this call the poll waits for landscape.
void BaseScene::InitScreenOrientation(bool landscape, bool autoAdaptUI, int maxLongSideOf720Short) {
  m_bUseDefaultAutoAdaptUI = autoAdaptUI;
  m_iMaxOfLongSideOf720Short = maxLongSideOf720Short;
  m_iCurScreenOrientation = landscape ? 0 : 1;
  PlatformAPI::SetScreenOrientation(landscape ? "0" : "1");
}

void BaseScene::AdaptUI_Default() { FitCanvasesToScreen(); }

void BaseScene::AddBlackMask_OutSafeArea(int maxLongSideOf720Short) { MaskOutsideDesignArea(maxLongSideOf720Short); }

void BaseScene::OnFirstFrame() {
  // Comes before the description is fetched, since that may read parameters which are set up here,
  // as LoginServerTransport does.
  InitBefore();
  m_sceneInitInfo = GetSceneInitInfo();
  if (!m_sceneInitInfo) return Log::Error("screen Init Info = null");
  m_orientationPoll.Stop();
  m_orientationPoll = CallRepeating(0, kOrientationPollSeconds, [this] { CheckScreenOrientation(); });
}

// Fitting and masking measure the screen, so they wait until it has turned. The poll is stopped
// first so that the steps after it run once.
void BaseScene::CheckScreenOrientation() {
  if (PlatformAPI::GetScreenOrientation() != m_iCurScreenOrientation) return;
  m_orientationPoll.Stop();
  CallBackCheckOrientationOK();
  if (m_bUseDefaultAutoAdaptUI) AdaptUI_Default();
  // A limit below the design's long side is raised to it: 1000 acts as 1280, while 1560 stays.
  if (m_iMaxOfLongSideOf720Short > 0) AddBlackMask_OutSafeArea(std::max(kDesignLongSide, m_iMaxOfLongSideOf720Short));

  if (m_sceneInitInfo->m_bLoadAsset && LabelCount() > 0) {
    LoadAsset();
  } else {
    InitStart();
  }
}

void BaseScene::LoadAsset() {
  CallbackLoadingBefore();
  const std::string& label = m_sceneInitInfo->m_lisAAResourceLabels.at(m_iCurAssetLoadNum);
  const Ref<SceneObject> holder = m_sceneInitInfo->m_wearseHouse;
  holder->GetOrAdd<AssetAALoader>()->StartLoad(this, holder, label);
  Log::Info("LoadAsset {}", label);
}

// Compares the report with the last one that differed, label number included, so equal figures
// under a new label count as fresh. No timer runs here: a stall is noticed only when the same
// report comes again after the limit, 15 s by default.
bool BaseScene::HasStalled(int type, int current, int total, float progress) {
  const auto report = std::tuple(m_iCurAssetLoadNum, type, current, total, progress);
  auto last = std::tie(m_iLastLoadingAssetLoadNum, m_iLastLoadingType, m_iLastLoadingCurNum, m_iLastLoadingTotalNum,
                       m_fLastLoadingProcess);
  if (m_iLastLoadingType >= 0 && last == report) {
    return Clock::Real() - m_fLastLoadingStateTime >= m_iLoadingStackTimeOut;
  }
  last = report;
  m_fLastLoadingStateTime = Clock::Real();
  return false;
}

void BaseScene::SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) {
  Log::Info("SetCurrentProcess({}, {}, {}, {})", iType, iCurrentNum, iTotalNum, fProgress);
  if (HasStalled(iType, iCurrentNum, iTotalNum, fProgress)) {
    const std::string error = Format("Loading Unknown Error![{0}:{1}:{2}/{3}:{4:0.00}]", m_iCurAssetLoadNum, iType,
                                     iCurrentNum, iTotalNum, fProgress);
    return CallbackLoadingError(error, iType);
  }
  CallBackCurrentProcess(iType, iCurrentNum, iTotalNum, m_iCurAssetLoadNum + 1, LabelCount());
  // With 2 of 4 items done and the next one half way, this is (0.5 + 2) / 4 = 0.625. A total of 0
  // gives 0 instead of a division by zero.
  CallBackLoadingProcess(iType, iTotalNum > 0 ? (fProgress + iCurrentNum) / iTotalNum : 0);
}

void BaseScene::LoadAssetError(const std::string& error) {
  Log::Error(error);
  CallbackLoadingError(error, -1);
}

void BaseScene::LoadAssetFinal() {
  Log::Info("LoadAssetFinal");
  // With two labels, the first call raises the counter to 1 and loads the label at index 1; the
  // second raises it to 2 and ends the loading.
  if (++m_iCurAssetLoadNum < LabelCount()) {
    CallBackLoadingProcess(AssetAALoader::kLabelLoading, 0);
    return LoadAsset();
  }
  m_sceneInitInfo->m_lisAAResourceLabels.clear();
  CallBackLoadingProcess(AssetAALoader::kLabelLoading, 1);
  AssetUtil::DestroyUnusedAssets();
  m_pendingStart.Stop();
  m_pendingStart = CallAfter(kPauseAfterLoading, [this] { InitStart(); });
}

// The pump takes its receivers from the lists when it starts, so mediators and commands must be in
// them before InitMsgForwardCenter.
void BaseScene::InitStart() {
  InitAsset();
  InitMediator();
  InitCommand();
  InitMsgForwardCenter();
  InitFinal();
}

void BaseScene::InitAsset() {
  const SceneInitInfo& info = *m_sceneInitInfo;
  if (!info.m_bInitUIAsset) return;
  const Ref<SceneObject> root = AssetUtil::GetAsset<SceneObject>(info.m_iUIAssetType, info.m_sUIAssetRootName);
  if (!root) return;
  if (const Ref<SceneObject> holder = root->Parent()) root->SetParent(holder->Parent());
  root->SetLocalPosition(Vec3(0));
  root->SetLocalScale(Vec3(1));
  root->SetActive(true);
  std::ranges::copy(root->GetAllInChildren<BasePanel>(), std::back_inserter(m_lisComponents));
}

void BaseScene::InitMediator() {
  std::ranges::copy(m_sceneInitInfo->m_lisGameLogicMediator, std::back_inserter(m_lisMediators));
}

void BaseScene::InitCommand() {
  std::ranges::copy(m_sceneInitInfo->m_lisGameLogicCommand, std::back_inserter(m_lisCommands));
}

void BaseScene::InitMsgForwardCenter() {
  StartDefaultMsgDispatch();
  InitOtherMsgForwardCenter();
}

void BaseScene::StartDefaultMsgDispatch() {
  m_defaultMsgDispatch = GetObject().Add<SimpleMsgDispatch>();
  m_defaultMsgDispatch->Init(m_sceneInitInfo->dispatcherInfo);
  m_defaultMsgDispatch->AddCommand(m_lisCommands);
  m_defaultMsgDispatch->AddMediator(m_lisMediators);
  m_defaultMsgDispatch->StartAction(true);
}

void BaseScene::OnFocus(bool focused) {
  // Repeated reports of the same state are dropped. The flag starts as true, so a first report of
  // having focus does nothing.
  if (std::exchange(m_bLastHaveFocus, focused) == focused) return;
  focused ? DoEnterForeGround() : DoEnterBackGround();
}

void BaseScene::DoEnterBackGround() {
  m_fLastEnterBackGroundTime = Clock::Real();
  CallBackEnterBackGround();
}

void BaseScene::DoEnterForeGround() {
  // With the default limit, a return after exactly 900 s is still told to the scene, and one after
  // 901 s is not.
  if (Clock::Real() - m_fLastEnterBackGroundTime <= m_iBackGroundMaxTime) CallBackEnterForeGround();
}

void BaseScene::OnDestroy() {
  Log::Info("Leaving the scene {}", Scenes::ActiveName());
  UIFont::Clear();
  UISpriteAtlas::Clear();
  UISpriteFrame::Clear();
  AssetUtil::DestoryAsset();
  net::DispatcherUtil::DestoryAllDispatcher();
  // Else receivers that others still hold would hear the inside messages of the scenes after it.
  if (m_defaultMsgDispatch) m_defaultMsgDispatch->EndInsideMsgs();
  Destory();
}

}  // namespace framework
