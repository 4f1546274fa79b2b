#include "lobby/billiards/room_list_layer.h"

#include "engine/core/random.h"
#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "framework/models/gd_util.h"
#include "framework/state/globe_data.h"
#include "framework/timing/common_extensions.h"
#include "games/shared/constants.h"
#include "games/shared/sound_manage.h"
#include "lobby/billiards/logic_mediator.h"
#include "lobby/login_server.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

using Rooms = std::vector<HttpRoomTypeInfo>;

constexpr int kShown = BLD_RoomListLayer::kShownRooms;
constexpr int kEnteredTimer = 1;
constexpr int kMostInventedPlayers = 99;

struct OnlineCounts {
  std::map<int, RoomOnLineNumDef> m_sMapOnlineInfo;  ///< By server id.
};

int64_t Money() { return GdUtil::Player().iMoney; }
std::string Short(int64_t money) { return CommonMethod::MoneyString(money, 0); }

/// a becomes a a a a; a b becomes a a b b; a b c becomes a b c c.
void Pad(Rooms& rooms) {
  if (rooms.size() == 2) rooms.insert(rooms.begin(), rooms.front());
  while (std::ssize(rooms) < kShown) rooms.push_back(rooms.back());
}

/// The highest four whose last admits the money; else the highest four. Of more than four, the lowest never shows.
int FirstShown(const Rooms& rooms, int64_t money) {
  const int highest = static_cast<int>(rooms.size()) - kShown;
  for (int first = highest; first >= 1; --first) {
    const MoneyLimits limits(rooms[first + kShown - 1]);
    if (limits.least <= money && money <= limits.most) return first;
  }
  return highest;
}

}  // namespace

void BLD_RoomListLayer::BLD_RoomItem::OnCreate() {
  BindClick(this, "btn_room", &BLD_RoomItem::Onclick_Room);
  m_textLimitMoney = At<Text>("num_limit_moeny");
  m_textOnlineNum = At<Text>("num_online");
  m_textBasePoint = At<Text>("num_base_point");
}

void BLD_RoomListLayer::BLD_RoomItem::SetRoomInfo(Ref<BLD_RoomListLayer> roomList, const HttpRoomTypeInfo& roomInfo) {
  m_roomList = roomList;
  m_roomInfo = roomInfo;
  RefreshOnlineNum();
  m_textBasePoint->SetText(Short(roomInfo.iBasePoint));
  const MoneyLimits limits(roomInfo);
  m_textLimitMoney->SetText(Short(limits.least) + (limits.most < kNoMoneyLimit ? " ~ " + Short(limits.most) : " +"));
}

void BLD_RoomListLayer::BLD_RoomItem::RefreshOnlineNum() {
  m_textOnlineNum->SetText(std::to_string(m_roomList->GetRoomOnlineNum(m_roomInfo.iRoomID)));
}

void BLD_RoomListLayer::OnCreate() {
  BindClick(this, "btn_back", &BLD_RoomListLayer::OnClick_Quit);
  BindClick(this, "btn_rule", &BLD_RoomListLayer::OnClick_Rule);
  BindClick(this, "MoneyInfo/btn_shop", &BLD_RoomListLayer::OnClick_Shop);
  for (int i = 0; i < kShown; ++i) {
    m_roomItems[i] = At(fmt::format("RoomsNode/BgNode/room_{}", i + 1))->Add<BLD_RoomItem>();
  }
  m_imgTitle = At<Image>("RoomsNode/ImgTitle");
  m_imgTitleGlow = At<Image>("RoomsNode/ImgTitle/glow");
  m_textMoney = At<Text>("MoneyInfo/num_jb");
  m_goDisTouchLayer = At("BtnDisTouch");
  if (const Ref<SceneObject> blur = GetObject().Find("BgNode/bg_mohu")) blur->SetActive(false);
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, &BLD_RoomListLayer::CallBack_OnTimer);
  Hide();
}

bool BLD_RoomListLayer::ShowGameRoomList(int iGameID, bool bShow) {
  if (GetObject().IsActive()) return false;
  m_vcServerInfo.clear();
  m_vcRoomTypeInfo.clear();
  m_vcNowShowRoomTypeInfo.clear();
  GlobeData::GetInstance().GetOneGameRoomInfo(iGameID, m_vcRoomTypeInfo, m_vcServerInfo);
  if (m_vcRoomTypeInfo.empty()) return false;

  RefreshMoney();
  ShowTitle(iGameID);
  FillItems();

  GetObject().SetActive(bShow);
  CommonExtensions::KillAllTimer(&GetObject());
  CommonExtensions::SetTimer(&GetObject(), kEnteredTimer, Get<ClipPlayer>()->FindClip()->length, 1);
  m_goDisTouchLayer->SetActive(true);
  if (bShow) BaseHttpSendMsg::SendGetRoomOnlineNum(iGameID);
  return true;
}

void BLD_RoomListLayer::ShowTitle(int iGameID) {
  if (!BLD_LogicMediator::IsBilliardsGame(iGameID)) return;
  const char* title = iGameID == kSnookerGameId ? "bld_room_title_snooker" : "bld_room_title_8ball";
  for (const Ref<Image>& image : {m_imgTitle, m_imgTitleGlow}) CommonMethod::ChangeSpriteFromAssets(image, title);
}

void BLD_RoomListLayer::FillItems() {
  std::ranges::stable_sort(m_vcRoomTypeInfo, {}, &HttpRoomTypeInfo::iIfFreeRoom);
  Pad(m_vcRoomTypeInfo);
  const auto first = m_vcRoomTypeInfo.begin() + FirstShown(m_vcRoomTypeInfo, Money());
  m_vcNowShowRoomTypeInfo.assign(first, first + kShown);
  for (int i = 0; i < kShown; ++i) m_roomItems[i]->SetRoomInfo(this, first[i]);
}

void BLD_RoomListLayer::Hide() {
  GetObject().SetActive(false);
  CommonExtensions::KillAllTimer(&GetObject());
  m_goDisTouchLayer->SetActive(true);
}

void BLD_RoomListLayer::RefreshMoney() { m_textMoney->SetText(Short(Money())); }

void BLD_RoomListLayer::CallBack_OnTimer(int iTimerID, int) {
  if (iTimerID == kEnteredTimer) m_goDisTouchLayer->SetActive(false);
}

void BLD_RoomListLayer::CallBack_ClickRoom(const HttpRoomTypeInfo& room) {
  BLD_SoundManage::PlayBtnSound();
  const MoneyLimits limits(room);
  if (Money() < limits.least) return RefuseForLackOfMoney();
  if (Money() > limits.most) return Warn(Format(GlobeText::GetBaseText(Tips::tooMuchMoney), Short(limits.most)));

  std::vector<HttpServerInfo> open = m_vcServerInfo;
  std::erase_if(open, [&](const HttpServerInfo& server) {
    return server.iRoomID != room.iRoomID || !GlobeData::CheckRoomTime(server);
  });
  if (open.empty()) return Warn(Tips::roomFull);
  BLD_LogicMediator::ChooseRoom(open[Random::Int(0, static_cast<int>(open.size()))], room);
  BLD_LogicMediator::GetInstance()->EnterGame(room.iGameID);
}

void BLD_RoomListLayer::RefuseForLackOfMoney() {
  const auto affordable = [](const HttpRoomTypeInfo& room) { return Money() >= MoneyLimits(room).least; };
  if (std::ranges::any_of(m_vcNowShowRoomTypeInfo, affordable)) return Warn(Tips::lackOfGold);
  Ask(GlobeText::GetBaseText(Tips::lackOfGoldRecharge), MenuHandler(this, &BLD_RoomListLayer::OnClick_Shop));
  CMsgBox::ShareMsgBox().SetMsgBoxBtnName("8ball_btn_yellow_recharge");
}

void BLD_RoomListLayer::OnClick_Rule() { BLD_LogicMediator::GetInstance()->ShowRule(m_vcRoomTypeInfo.at(0).iGameID); }

void BLD_RoomListLayer::OnClick_Quit() { BLD_LogicMediator::GetInstance()->QuitRoomList(); }

void BLD_RoomListLayer::OnClick_Shop() {
  BLD_SoundManage::PlayBtnSound();
  BLD_LogicMediator::QuitGameWithNoMoney();
}

void BLD_RoomListLayer::SetOnlineNum(const RoomOnLineNumDef& count) {
  Service<OnlineCounts>().m_sMapOnlineInfo[count.iServerID] = count;
}

int BLD_RoomListLayer::GetOnlineNum(int iServerID) {
  const auto& counts = Service<OnlineCounts>().m_sMapOnlineInfo;
  return counts.contains(iServerID) ? counts.at(iServerID).iRoomOnLineNum : 0;
}

int BLD_RoomListLayer::GetRoomOnlineNum(int iRoomID) const {
  int64_t players = 0;
  for (const HttpServerInfo& server : m_vcServerInfo) {
    if (server.iRoomID == iRoomID) players += GetOnlineNum(server.iServerID);
  }
  if (players > 0) players += Random::Int(0, kMostInventedPlayers + 1);
  return static_cast<int>(std::clamp<int64_t>(players, 0, INT32_MAX));
}

void BLD_RoomListLayer::RefreshOnlineNum() {
  if (!GetObject().IsActive()) return;
  for (const Ref<BLD_RoomItem>& item : m_roomItems) item->RefreshOnlineNum();
}

}  // namespace lobby
