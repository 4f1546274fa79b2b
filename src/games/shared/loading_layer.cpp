/*
 * Drives a progress bar, changing tips and a cover for scene changes on one screen. Show resets
 * the bar and starts the tips; OnUpdate then moves the bar toward the target, and the callback
 * given to AssetLoadOK waits until both the content is reported and the bar has passed its
 * threshold. ShowWhenChangeScene is the other path: it strips the screen to a bare cover and
 * starts a routine that loads the scene. m_bShowChangeScene keeps the two paths apart while that
 * routine runs.
 */
#include "games/shared/loading_layer.h"

#include "engine/core/random.h"
#include "engine/core/text/format.h"
#include "framework/common/singleton.h"
#include "framework/resources/asset_util.h"
#include "framework/timing/common_extensions.h"
#include "games/shared/localized_texts.h"
#include "games/shared/scene_constants.h"

namespace games::shared {
namespace {

using ShowType = BLD_LoadingLayer::ShowType;

constexpr const char* kTipsAddress = "Games_Resource/Billiards_Game/Data/bld_loading_tips_conf.txt";
constexpr int kMostTips = 15;
constexpr int kTipTimer = 1;
constexpr float kSecondsPerTip = 5;
constexpr float kStepPerFrame = 0.01f;
// The bar must go beyond this, so creeping toward a target of 0.99 or less does not finish the
// load.
constexpr float kFull = 0.99f;
constexpr float kBarLeft = -452, kBarLength = 890;

struct Destination {
  ShowType type;
  const char* tipKey;
  const char* scene;
};

constexpr Destination kDestinations[] = {
    {ShowType::ST_LOBBY, "text_lobby_", SceneConstants::LobbyScene},
    {ShowType::ST_8BALL, "text_8ball_", SceneConstants::EightBallScene},
    {ShowType::ST_SNOOKER, "text_snooker_", SceneConstants::SnookerScene},
};

// Null for ST_NO_TYPE, which has no row: such a screen gets no tips and changes no scene.
const Destination* DestinationOf(ShowType type) {
  const auto found = std::ranges::find(kDestinations, type, &Destination::type);
  return found == std::end(kDestinations) ? nullptr : found;
}

void Shuffle(std::deque<std::string>& tips) {
  const int count = static_cast<int>(tips.size());
  // Swaps as many random pairs as there are tips. Both draws may hit the same tip, which then
  // stays where it is.
  for (int i = 0; i < count; ++i) {
    const int first = Random::Int(0, count);
    tips[first].swap(tips[Random::Int(0, count)]);
  }
}

}  // namespace

Ref<BLD_LoadingLayer> BLD_LoadingLayer::Instance() { return Registered<BLD_LoadingLayer>(); }

Ref<BLD_LoadingLayer> BLD_LoadingLayer::Create(Ref<SceneObject> parent) {
  const auto screen = AssetUtil::LoadAssetAA<Template>(kAddress, false);
  if (!screen) throw AssetError("There is no loading screen at {}", kAddress);
  return screen->Instantiate(parent)->Add<BLD_LoadingLayer>();
}

void BLD_LoadingLayer::OnCreate() {
  Registered<BLD_LoadingLayer>() = this;
  m_imgProcess = At<Image>("ProgressBar/ImgBar");
  m_imgBall = At("ProgressBar/ball");
  m_textProcessPercent = At<Text>("TextPercent");
  m_textTip = At<Text>("TextTip");
  m_imgLogo = At("ImgLogo");
  Hide();
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, [this](int, int) { ShowNextTip(); });
}

void BLD_LoadingLayer::Show(ShowType showType, float) {
  if (m_bShowChangeScene) return;
  m_textTip->SetText("");
  // Must come before StartTips, which may set the timer again. With one tip or none it sets no
  // timer, and one left over would let ShowNextTip read the front of a list that may be empty.
  CommonExtensions::KillAllTimer(&GetObject());
  GetObject().SetActive(true);
  // TipsOf uses the destination without a check, so a type without one must not get there.
  if (DestinationOf(showType)) StartTips(showType);
  m_imgLogo->SetActive(showType == ShowType::ST_8BALL);
  SetProcess(0);
}

const std::vector<std::string>& BLD_LoadingLayer::TipsOf(ShowType showType) {
  std::vector<std::string>& tips = m_dicTip[showType];
  // An empty result does not count as cached, so the text is read again at the next Show.
  if (!tips.empty()) return tips;

  const LocalizedTexts texts(AssetUtil::LoadAssetAA<TextAsset>(kTipsAddress, false), "lang_");
  for (int i = 1; i <= kMostTips; ++i) {
    std::string tip = texts.Get(DestinationOf(showType)->tipKey + std::to_string(i));
    // Numbers start at 1 and must have no gap: without "text_lobby_3", "text_lobby_4" is not read
    // either.
    if (tip.empty()) break;
    tips.push_back(std::move(tip));
  }
  if (IsFirstTime && !m_strFirstLoadTips) m_strFirstLoadTips = texts.Get("first_show_tip");
  return tips;
}

void BLD_LoadingLayer::StartTips(ShowType showType) {
  const std::vector<std::string>& tips = TipsOf(showType);
  // A copy, because shuffling and rotating change the order and the cache should keep its own.
  m_listNowUseToShow.assign(tips.begin(), tips.end());
  if (tips.size() >= 3) Shuffle(m_listNowUseToShow);
  // Added after the shuffle so that it stays at the back, the place that is shown first.
  if (IsFirstTime && !m_strFirstLoadTips.value_or("").empty()) m_listNowUseToShow.push_back(*m_strFirstLoadTips);

  // With A, B, C in the list, C shows now and the timer then brings A, B, C and so on.
  if (!m_listNowUseToShow.empty()) m_textTip->SetText(m_listNowUseToShow.back());
  if (m_listNowUseToShow.size() > 1) CommonExtensions::SetTimer(&GetObject(), kTipTimer, kSecondsPerTip);
}

void BLD_LoadingLayer::ShowNextTip() {
  m_textTip->SetText(m_listNowUseToShow.front());
  std::ranges::rotate(m_listNowUseToShow, m_listNowUseToShow.begin() + 1);
}

void BLD_LoadingLayer::OnUpdate() {
  // The minimum also works downward: a bar ahead of its target drops back to it in one frame.
  if (!FinishIfLoaded()) SetProcess(std::min(m_fProcessLoadRes + kStepPerFrame, m_fTargetProcess));
}

void BLD_LoadingLayer::SetProcess(float fProcess) {
  // Keeps the value as given; only the display is limited to 0 to 1.
  m_fProcessLoadRes = fProcess;
  const float shown = Clamp01(fProcess);
  m_imgProcess->SetFillAmount(shown);
  m_textProcessPercent->SetText(IsFirstTime ? Format("{0:0.0}%", shown * 100) : Format("{0}%", ToInt(shown * 100)));
  Vec3 place = m_imgBall->LocalPosition();
  // Half full puts the ball at -452 + 0.5 * 890 = -7.
  place.x = kBarLeft + shown * kBarLength;
  m_imgBall->SetLocalPosition(place);
}

void BLD_LoadingLayer::AssetLoadOK(CallBack_ShowLoadOK callBackShowLoadOK) {
  m_callback_showloadOK = std::move(callBackShowLoadOK);
  m_bIsAssetLoadOK = true;
  // A bar that is already full need not wait for the next frame.
  FinishIfLoaded();
}

bool BLD_LoadingLayer::FinishIfLoaded() {
  if (!m_bIsAssetLoadOK || m_fProcessLoadRes <= kFull) return false;
  // The member is emptied before the call, so later frames do not repeat it, and a callback may
  // register a new one without losing it.
  if (const auto callback = std::exchange(m_callback_showloadOK, nullptr)) callback();
  return true;
}

void BLD_LoadingLayer::ShowWhenChangeScene(ShowType showType) {
  const Destination* destination = DestinationOf(showType);
  // Checked before anything changes, so a refused request leaves the screen as it was.
  if (m_bShowChangeScene || !destination || !SceneConstants::CanLoad(destination->scene)) return;
  m_bShowChangeScene = true;

  if (const Ref<SceneObject> topmost = Scenes::Find("UI_Root/UI Canvas/100")) GetObject().SetParent(topmost);
  GetObject().SetActive(true);
  for (const char* part : {"ProgressBar", "TextTip", "TextPercent", "ImgLogo"}) At(part)->SetActive(false);
  StartRoutine(ChangeScene(destination->scene));
}

// The name is taken by value because the routine still needs it after it has been suspended.
Routine BLD_LoadingLayer::ChangeScene(std::string sceneName) {
  co_await SceneConstants::AsyncChangeScene(sceneName, 0.1f);
  m_bShowChangeScene = false;
  // The scene could not be loaded, so the one beneath must not stay covered.
  if (Scenes::ActiveName() != sceneName) Hide();
}

void BLD_LoadingLayer::Describe(Type<BLD_LoadingLayer>& type) {
  type.Base<Component>()
      .StaticProperty("Instance", Instance)
      .Field("IsFirstTime", &BLD_LoadingLayer::IsFirstTime)
      .Method("Show", &BLD_LoadingLayer::Show, {0.f})
      .Method("ShowWhenChangeScene", &BLD_LoadingLayer::ShowWhenChangeScene)
      .Method("SetTargetProcess", &BLD_LoadingLayer::SetTargetProcess)
      .Method("SetProcess", &BLD_LoadingLayer::SetProcess)
      .Method("AssetLoadOK", &BLD_LoadingLayer::AssetLoadOK)
      .Method("Close", &BLD_LoadingLayer::Close)
      .Method("Hide", &BLD_LoadingLayer::Hide);
}

}  // namespace games::shared
