#include "lobby/billiards/lobby_player_info.h"

#include "framework/avatars/head_icon.h"
#include "framework/common/common_method.h"
#include "games/shared/player_node.h"
#include "games/shared/sound_manage.h"
#include "lobby/billiards/lobby_text.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

// The two zero-width spaces tell these from the sprites of the match's player card.
constexpr char kGirlSprite[] = "8ball_grxx_\u200B\u200Bgender_girl";
constexpr char kBoySprite[] = "8ball_grxx_\u200B\u200Bgender_boy";
constexpr int kFemale = 1;

int WinPercent(const OneUserGameInfoDef& played) {
  if (played.iAllGameNum <= 0) return 0;
  return std::clamp(ToInt(static_cast<float>(played.iWinNum) * 100 / static_cast<float>(played.iAllGameNum)), 0, 100);
}

std::string Statistic(BLD_LobbyText::Line label, const std::string& value) {
  return fmt::format("<color=#426DABFF>{0}</color><color=#B86291FF>{1}</color>", BLD_LobbyText::GetText(label), value);
}

}  // namespace

void BLD_LobbyPlayerInfo::OnCreate() {
  BindClick(this, "BtnFullScreenClose", &BLD_LobbyPlayerInfo::OnClick_Close);
  const Ref<SceneObject> facts = At("RootNode_NoRank/ImgBg/PlayerInfoNode");
  m_textAllGameNum = facts->At<Text>("text_game_num");
  m_textWinRate = facts->At<Text>("text_win_rate");
  m_textMoney = facts->At<Text>("text_money");

  const FactoryPlayerNode& player = GdUtil::Player();
  facts->At<Text>("text_id")->SetText(fmt::format("ID : {0}", player.iUserID));
  facts->At<Text>("text_nick_name")->SetText(CommonMethod::GetHideNickName(player.szNickName));
  CommonMethod::ChangeSpriteFromAssets(facts->At<Image>("img_sex"),
                                       player.iSexType == kFemale ? kGirlSprite : kBoySprite);
  RefreshMoney();
  Hide();
}

void BLD_LobbyPlayerInfo::OnFirstFrame() {
  const auto avatar = At("RootNode_NoRank/ImgBg/HeadIcon/HeadIcon_Mask")->GetOrAdd<HeadIcon>();
  avatar->SetHeadIconInfo(GdUtil::Player().iUserID, GdUtil::Player().szShowUrl);
}

void BLD_LobbyPlayerInfo::Show() {
  BLD_SoundManage::PlayEffectSound("sound_8ball_profile");
  GetObject().SetActive(true);
  RefreshMoney();
  RefreshGameInfo();
}

void BLD_LobbyPlayerInfo::RefreshMoney() {
  m_textMoney->SetText(CommonMethod::MoneyString(GdUtil::Player().iMoney, 1));
}

void BLD_LobbyPlayerInfo::RefreshGameInfo() {
  const OneUserGameInfoDef played = BLD_PlayerNode::GetBilliardsGameInfo();
  m_textAllGameNum->SetText(Statistic(BLD_LobbyText::kGameCount, std::to_string(played.iAllGameNum)));
  m_textWinRate->SetText(Statistic(BLD_LobbyText::kWinRate, fmt::format("{}%", WinPercent(played))));
}

void BLD_LobbyPlayerInfo::OnClick_Close() {
  BLD_SoundManage::PlayBtnSound();
  Hide();
}

}  // namespace lobby
