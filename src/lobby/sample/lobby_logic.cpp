/*
 * Handles the sample lobby's messages in two halves that share GlobeData. On PlayNow and PlayGame
 * the command records the server to enter, and the mediator admits the player or explains the
 * refusal. EnterChosenServer reads what the command has just stored, so the command has to handle
 * PlayNow before the mediator does. Replies from the network matter to the command alone, which
 * takes the proxy list from them.
 */
#include "lobby/sample/lobby_logic.h"

#include "engine/core/text/format.h"
#include "engine/io/preferences.h"
#include "framework/config/game_define.h"
#include "framework/models/gd_util.h"
#include "lobby/login_server.h"
#include "lobby/sample/sample_scene.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

constexpr char kLastGameKey[] = "LastGamePlayed";
constexpr int kDefaultGame = 10;
constexpr int kMostProxies = 100;
constexpr int kClosedRoomSeconds = 2;

// The count is checked before it sizes a read: -1 or 101 drops the reply and keeps the old
// proxies, while 0 empties the list. The entries are read in full before the clearing, so a reply
// cut short also leaves the old ones.
void StoreProxies(Answer& answer) {
  const int count = answer.Read<GetProxyInfoResDef>().iSize;
  if (count < 0 || count > kMostProxies) return;
  const auto proxies = answer.Read<HttpProxyInfoDef>(count);
  GlobeData::GetInstance().ClearProxyInfo();
  for (const HttpProxyInfoDef& proxy : proxies) GlobeData::GetInstance().AddProxyInfo(proxy);
}

void EnterChosenServer() {
  // A game id of 0 is taken to mean that no server could be chosen for the player's coins.
  if (GlobeData::GetInstance().GetEnterServerInfo().iGameID != 0) return LoadBuiltInScene(GameDefine::SampleGame);
  Warn(GlobeText::GetBaseText(Tips::lackOfGoldGet, "Lack of gold coins. Please get enough coins to start the game."));
}

// The opening time is tested first, so the limits of a closed room are not even parsed. The lower
// limit is inclusive and the upper is not: with limits of 100 and 500, a player with 100 or 499
// coins enters, and one with 500 is sent to higher rooms.
void EnterRoom(const RoomItemInfo& room) {
  const FactoryPlayerNode& player = GdUtil::Player();
  if (!GlobeData::IsRoomTimeAvailable(room, player.GetServerTime())) {
    const std::string text =
        GlobeText::GetBaseText(Tips::roomNotOpen, "The room is not open,please choose another room");
    return CMsgBox::ShareMsgBox().Show(text, MsgBoxType::MESSAGE_TIP_TIMER, nullptr, nullptr, false,
                                       kClosedRoomSeconds);
  }
  const MoneyLimits limits(room.pHttpRoomTypeInfo);
  if (player.iMoney >= limits.most) {
    constexpr char kDefault[] = "Up to {0} coins you have.Please enter to higher rooms and start your game.";
    Warn(Format(GlobeText::GetBaseText(Tips::tooMuchMoney, kDefault), player.iMoney));
  } else if (player.iMoney < limits.least) {
    Warn(GlobeText::GetBaseText(Tips::lackOfGoldRecharge,
                                "Lack of gold coins,please recharge or switch to other rooms."));
  } else {
    LoadBuiltInScene(GameDefine::SampleGame);
  }
}

}  // namespace

void LobbyLogicCommand::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  if (msgType != HttpMsgType::HANDLE_GET_NEW_PROXY_INFO) {
    // The answer is parsed in the other branch only, because its layout is known for this one
    // message type. A failed answer is dropped without a word to the player.
    Log::Info("LobbyLogicCommand HandleNetMsg,msgType={}", msgType);
  } else if (Answer answer(msg); !answer.Failed()) {
    StoreProxies(answer);
  }
}

void LobbyLogicCommand::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  GlobeData& globe = GlobeData::GetInstance();
  if (msgType == kSocketLinkSuccess) {
    if (!globe.IfGetProxyInfo()) return;
    // With no proxy known as unreachable, the request still goes out, with an empty list.
    BaseHttpSendMsg::SendGetProxyInfoReq(globe.GetNotConnectProxyIP().value_or(std::vector<int32_t>()));
  } else if (msgType == GameDefine::PlayNow) {
    // Until a room has been picked once, the default game is used.
    const int gameId = Preferences::GetInt(kLastGameKey, kDefaultGame);
    globe.SetEnterServerInfo(globe.FindCanPlayServerInfo(gameId, GdUtil::Player().iMoney));
  } else if (msgType == GameDefine::PlayGame) {
    const auto& room = content.As<RoomItemInfo>();
    // Recorded on the click itself, before EnterRoom decides, so a refused room also counts as the
    // last game.
    globe.SetEnterServerInfo(room.pHttpServerInfo);
    Preferences::SetInt(kLastGameKey, room.iGameID);
    Preferences::Save();
  } else {
    Log::Info("LobbyLogicCommand HandleInsideMsg,msgType={}", msgType);
  }
}

void LobbyLogicMediator::HandleNetMsg(int msgType, ByteView, const std::string&) {
  Log::Info("LobbyLogicMediator HandleNetMsg,msgType={}", msgType);
}

// Both panel references must be set before messages arrive, as they are used unchecked.
void LobbyLogicMediator::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (msgType == kSocketLinkSuccess) {
    lobbyPanel->InitUserInfo();
    lobbyPanel->InitGameInfo();
  } else if (msgType == GameDefine::PlayNow) {
    EnterChosenServer();
  } else if (msgType == GameDefine::ShowRoomList) {
    // UIGameInfo sends its int32_t field, and the type read here has to agree with it.
    roomPanel->InitRoomInfo(content.As<int32_t>());
  } else if (msgType == GameDefine::PlayGame) {
    EnterRoom(content.As<RoomItemInfo>());
  } else if (msgType == GameDefine::Exit) {
    AskToLogOut(QuitLobby);
  } else if (!WarnOfNetworkTrouble(msgType, content)) {
    Log::Info("LobbyLogicMediator HandleInsideMsg,msgType={}", msgType);
  }
}

void LobbyLogicMediator::QuitLobby() { LoadBuiltInScene(GameDefine::SampleLogin); }

}  // namespace lobby
