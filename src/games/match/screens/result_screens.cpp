/*
 * Runs the end of a game in two steps: a coroutine shows the banner, if there is one, and then
 * opens the panel. The object is active from Show to Hide, so IsShow covers the banner as well,
 * while Panel().IsShow() tells whether the second step has come. Level-up and regame news that
 * arrives before the panel is kept in m_levelUpMsg and m_dicUserRegameInfo, and handed over once
 * it opens.
 */
#include "games/match/screens/result_screens.h"

#include "framework/resources/asset_util.h"
#include "net/transport/receivers.h"

namespace games::match {
namespace {

constexpr Vec2 kShieldSize{1600, 1600};
constexpr Vec3 kBannerPlace{0, 110, 0};
constexpr float kBannerSeconds = 2;

}  // namespace

void ResultScreens::OnCreate() {
  RegisterBadges();
  const Ref<Image> shield = SceneObject::Create("dis_touch_layer", &GetObject())->Add<Image>();
  shield->SetAlpha(0);
  shield->Frame().SetSize(kShieldSize);

  m_gameEndAniTip = CopyLoaded("8ball_Tips", "GameResult_EndTip", GetObject())->Add<TipBanner>();
  m_gameEndAniTip->GetObject().SetLocalPosition(kBannerPlace);

  const Ref<SceneObject> panel = AssetsHelper::Get<SceneObject>("8ball_Gameresult_Layer");
  panel->SetName("GameResult_Layer");
  panel->SetParent(&GetObject());
  m_gameResultLayer = AddPanel(*panel);
  // Comes last, since it uses both the banner and the panel made above.
  Hide();
}

void ResultScreens::Show() {
  if (IsShow()) return;
  const Outcome outcome = Outcome::Read(Panel().Texts());
  GetObject().SetActive(true);
  StartRoutine(ShowBannerThenPanel(outcome.banner));
}

Routine ResultScreens::ShowBannerThenPanel(std::string banner) {
  if (!banner.empty()) {
    m_gameEndAniTip->ShowAniTip(banner, kBannerSeconds, "end_type", true);
    co_await Seconds(kBannerSeconds);
  }
  if (Panel().IsShow()) co_return;
  Panel().Show();
  // The exchange empties the store as it hands it over, so the same news is not shown a second
  // time.
  if (const auto message = std::exchange(m_levelUpMsg, {})) Panel().ShowLevelUp(*message);
  for (const auto& [seat, userId] : std::exchange(m_dicUserRegameInfo, {})) Panel().SetPlayerRegame(seat, userId);
  InsideMsgUtil::SendInsideMsg(GameDefine::GAME_RESULT_REAL_SHOW);
}

void ResultScreens::Hide(bool selfOnly) {
  GetObject().SetActive(false);
  m_levelUpMsg.reset();
  m_dicUserRegameInfo.clear();
  if (selfOnly) return;
  m_gameEndAniTip->Hide();
  Panel().Hide();
}

void ResultScreens::ShowLevelUp(ByteView message) {
  if (Panel().IsShow()) return Panel().ShowLevelUp(message);
  // Copies the bytes, as the view does not own them; a newer message replaces the one kept.
  m_levelUpMsg.emplace(message.begin(), message.end());
}

void ResultScreens::SetPlayerRegame(int localSeat, int userId) {
  if (Panel().IsShow()) return Panel().SetPlayerRegame(localSeat, userId);
  m_dicUserRegameInfo[localSeat] = userId;
}

void ResultScreens::Describe(Type<ResultScreens>& type) {
  type.Base<Component>()
      .Method("Show", &ResultScreens::Show)
      .Method("Hide", &ResultScreens::Hide, {false})
      .Method("IsShow", &ResultScreens::IsShow);
}

}  // namespace games::match
