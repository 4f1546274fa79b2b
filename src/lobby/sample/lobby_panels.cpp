/*
 * Shows the lobby's games and the rooms of one game by copying hidden pattern entries. A click
 * never acts on the lobby directly: it plays the sound and sends an inside message that carries
 * the entry's own data. LobbyLogicMediator answers by calling InitUserInfo, InitGameInfo or
 * InitRoomInfo, so the panels and the logic meet only in the message names and content types.
 */
#include "lobby/sample/lobby_panels.h"

#include "framework/config/game_define.h"
#include "framework/config/game_profiles.h"
#include "framework/models/gd_util.h"
#include "lobby/sample/sample_scene.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

constexpr int kFewestRooms = 4;

// The pattern is inactive, and so the copy has to be activated. It goes under the pattern's parent
// with its position and scale reset, and the pattern itself stays hidden for further copies.
template <class Entry>
Ref<Entry> AddCopyOf(const Ref<Entry>& pattern) {
  const Ref<SceneObject> copy = pattern->GetObject().Clone(pattern->GetObject().Parent());
  copy->SetActive(true);
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalScale(Vec3(1));
  return copy->Get<Entry>();
}

void ClickAndSend(const char* msgType, const MsgContent& content = {}) {
  PlayClick();
  InsideMsgUtil::SendInsideMsg(msgType, content);
}

}  // namespace

void UIGameInfo::OnFirstFrame() {
  // The handler captures the entry, not the id, so it sends the id held at the time of the click
  // and does not depend on SetGameInfo having run before it is bound.
  btnPlay->Clicked.Add(this, [this] { ClickAndSend(GameDefine::ShowRoomList, m_iGameID); });
}

void UIGameInfo::SetGameInfo(int iGameID) {
  m_iGameID = iGameID;
  textGameID->SetText(std::to_string(iGameID));
}

void UIGameInfo::Describe(Type<UIGameInfo>& type) {
  type.Base<Component>().Field("btnPlay", &UIGameInfo::btnPlay).Field("textGameID", &UIGameInfo::textGameID);
}

void UIRoomInfo::OnFirstFrame() {
  btnPlay->Clicked.Add(this, [this] { ClickAndSend(GameDefine::PlayGame, roomItemInfo); });
}

void UIRoomInfo::SetRoomInfo(const RoomItemInfo& item) {
  // Kept as a whole because the click sends it later, and the mediator needs its times and limits
  // as well as its server.
  roomItemInfo = item;
  const HttpRoomTypeInfo& room = item.pHttpRoomTypeInfo;
  textPoint->SetText(fmt::format("{} {}", room.iMinPoint, room.iMaxPoint));
  textBasePoint->SetText(std::to_string(room.iBasePoint));
  textTime->SetText(fmt::format("{} {}", room.iMinTime, room.iMaxTime));
}

void UIRoomInfo::Describe(Type<UIRoomInfo>& type) {
  type.Base<Component>()
      .Field("textPoint", &UIRoomInfo::textPoint)
      .Field("textBasePoint", &UIRoomInfo::textBasePoint)
      .Field("textTime", &UIRoomInfo::textTime)
      .Field("btnPlay", &UIRoomInfo::btnPlay);
}

void LobbyPanel::OnCreate() {
  RegisterButtonClick();
  // Hides the pattern; AddCopyOf shows the copies again one by one.
  uiGameInfo->GetObject().SetActive(false);
}

void LobbyPanel::InitUserInfo() {
  const FactoryPlayerNode& player = GdUtil::Player();
  textNickName->SetText(fmt::format("{}(ID:{})", player.szNickName, player.iUserID));
  textMoney->SetText(std::to_string(player.iMoney));
}

void LobbyPanel::InitGameInfo() {
  for (const int gameId : GameProfiles::LobbyMainShowGameIdList()) AddCopyOf(uiGameInfo)->SetGameInfo(gameId);
}

void LobbyPanel::OnClick(Ref<SceneObject> button) {
  // Whatever is not the exit button counts as play now, so a further button on this panel needs a
  // case of its own.
  ClickAndSend(IsOf(button, btnExit) ? GameDefine::Exit : GameDefine::PlayNow);
}

void LobbyPanel::Describe(Type<LobbyPanel>& type) {
  type.Base<BasePanel>()
      .Field("textNickName", &LobbyPanel::textNickName)
      .Field("textMoney", &LobbyPanel::textMoney)
      .Field("btnExit", &LobbyPanel::btnExit)
      .Field("btnPlayNow", &LobbyPanel::btnPlayNow)
      .Field("uiGameInfo", &LobbyPanel::uiGameInfo);
}

void RoomPanel::OnCreate() {
  RegisterButtonClick();
  uiRoomInfo->GetObject().SetActive(false);
}

void RoomPanel::InitRoomInfo(int iGameID) {
  textGame->SetText(fmt::format("GAME_ID:{}", iGameID));
  std::vector<RoomItemInfo> rooms = GlobeData::GetInstance().FindAllRoomInfo(iGameID, kFewestRooms);
  // Stable, so rooms of equal order value keep the order in which they were found: 3, 1, 3 becomes
  // 1, 3, 3 with the earlier 3 still ahead.
  std::ranges::stable_sort(rooms, {}, &RoomItemInfo::iOrderValue);
  // Each entry is stored in the list as it is made, which is how OnClick finds it again for
  // removal.
  for (const RoomItemInfo& room : rooms) lisUIRoomInfo.emplace_back(AddCopyOf(uiRoomInfo))->SetRoomInfo(room);
  ShowUI(true);
}

void RoomPanel::OnClick(Ref<SceneObject>) {
  PlayClick();
  // The list is emptied in the same step that hands over its entries, so it holds no destroyed
  // ones when the panel opens for the next game. The pattern is not in the list and survives.
  for (const Ref<UIRoomInfo>& entry : std::exchange(lisUIRoomInfo, {})) entry->GetObject().Destroy();
  ShowUI(false);
}

void RoomPanel::Describe(Type<RoomPanel>& type) {
  type.Base<BasePanel>()
      .Field("textGame", &RoomPanel::textGame)
      .Field("btnClose", &RoomPanel::btnClose)
      .Field("uiRoomInfo", &RoomPanel::uiRoomInfo);
}

}  // namespace lobby
