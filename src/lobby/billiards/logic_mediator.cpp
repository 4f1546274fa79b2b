#include "lobby/billiards/logic_mediator.h"

#include "engine/assets/assets.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/config/game_define.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/resources/asset_util.h"
#include "framework/start/game_tables.h"
#include "games/shared/constants.h"
#include "games/shared/loading_layer.h"
#include "games/shared/player_node.h"
#include "games/shared/sound_manage.h"
#include "lobby/login_server.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

struct Registration {
  std::shared_ptr<BLD_LogicMediator> s_bldLogicInstance;
};

std::shared_ptr<BLD_LogicMediator>& Instance() { return Service<Registration>().s_bldLogicInstance; }

bool IsAwaited(int msgType) {
  return msgType == HttpMsgType::HANDLE_ALL_SERVER || msgType == HttpMsgType::HANDLE_USER_GAME_INFO;
}

bool IsRequestFailure(const std::string& msgType) {
  return msgType == kSocketNotLink || msgType == kSocketError || msgType == kHttpNetStatusError ||
         msgType == kHttpNoDispatcher;
}

std::string TextOf(const MsgContent& content) {
  if (const auto* detail = content.Find<SocketDetailInfo>()) return detail->errorContent;
  return content.Find<std::string>() ? content.As<std::string>() : std::string();
}

std::optional<ResourceConfig> ContentOf(int gameId) {
  const auto table = AssetUtil::LoadAssetAA<TextAsset>(kBaseConfigAddress, false);
  return table ? ReadBaseConfig(table->text, gameId) : std::nullopt;
}

void LeaveWith(OrbelBackCocosDataDef record) {
  AppBackCocosManager::SyncBaseUserBackData(record, GdUtil::Player());
  AppBackCocosManager::QuitGameWithData(std::move(record));
}

}  // namespace

std::shared_ptr<BLD_LogicMediator> BLD_LogicMediator::GetInstance() {
  if (!Instance()) Instance() = std::make_shared<BLD_LogicMediator>();
  return Instance();
}

void BLD_LogicMediator::DestoryInstance() { Instance() = nullptr; }

bool BLD_LogicMediator::IsCurrent() const { return Instance().get() == this; }

bool BLD_LogicMediator::IsBilliardsGame(int iGameID) { return games::shared::IsBilliardsGame(iGameID); }

void BLD_LogicMediator::ShowRoomList(int iGameID) {
  if (m_roomListLayer->ShowGameRoomList(iGameID, true)) return m_lobbyMainUI->HideToShowRoom();
  BLD_SoundManage::PlayBtnSound();
  Warn(Tips::maintenance);
}

void BLD_LogicMediator::QuitRoomList() {
  m_lobbyMainUI->ShowFromRoom();
  m_roomListLayer->BackToLobby();
}

void BLD_LogicMediator::ShowRule(int iGameID) {
  if (m_ruleLayer) m_ruleLayer->Show(iGameID);
}

void BLD_LogicMediator::ChooseRoom(const HttpServerInfo& server, const HttpRoomTypeInfo& room) {
  GlobeData& globe = GlobeData::GetInstance();
  globe.SetEnterServerInfo(server);
  globe.GetOrbelUserLoginData().szRoomMinLimitedMoney = room.szMinMoneyLimit;
  globe.GetOrbelUserLoginData().szRoomMaxLimitedMoney = room.szMaxMoneyLimit;
}

void BLD_LogicMediator::EnterGame(int iGameID) {
  using enum BLD_LoadingLayer::ShowType;
  const auto content = IsBilliardsGame(iGameID) ? ContentOf(iGameID) : std::nullopt;
  if (!content) return Warn(Tips::maintenance);
  GlobeData::GetInstance().GetOrbelUserLoginData().iGameID = iGameID;
  GlobeData::GetInstance().m_resourceConfig = *content;
  BLD_LoadingLayer::Instance()->ShowWhenChangeScene(iGameID == kSnookerGameId ? ST_SNOOKER : ST_8BALL);
}

void BLD_LogicMediator::QuitGame() { LeaveWith(AppBackCocosManager::CreateCommData()); }

void BLD_LogicMediator::QuitGameWithNoMoney() { LeaveWith(AppBackCocosManager::CreateNoMoneyData()); }

void BLD_LogicMediator::Report(BLD_Define::BHV behaviour, int button, const std::string& clicks) {
  BaseHttpSendMsg::SendRecordGameState(BLD_Define::BLD_BEHAVIOR_TYPE, behaviour, 0, AppInfo::GetAppVersion(), button,
                                       clicks, AppBehaviorDefine::GetAgentShortTag());
}

void BLD_LogicMediator::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  if (!IsCurrent() || (!IsAwaited(msgType) && msgType != HttpMsgType::HANDLE_GET_ROOM_ONLINE_NUM)) return;
  try {
    Answer answer(msg);
    if (!IsAwaited(msgType)) return TakeOnlineCounts(answer);
    if (answer.Failed()) return GiveUp(answer.ErrorText());
    msgType == HttpMsgType::HANDLE_ALL_SERVER ? TakeRooms(answer) : TakeStatistics(answer);
  } catch (const FormatError& error) {
    Log::Error("The login server's answer {} is malformed: {}", msgType, error.what());
    if (IsAwaited(msgType)) GiveUp(GlobeText::GetBaseText(Tips::networkException));
  }
}

void BLD_LogicMediator::TakeRooms(Answer& answer) {
  StoreRooms(answer);
  for (HttpRoomTypeInfo& room : GlobeData::GetInstance().m_vcRoomTypeInfo) {
    for (std::string* limit : {&room.szMinMoneyLimit, &room.szMaxMoneyLimit}) {
      if (limit->empty()) *limit = std::to_string(kNoMoneyLimit);
    }
  }
  BLD_PlayerNode::IsHaveGameInfo() ? FinishWaiting() : BaseHttpSendMsg::SendGetOneUserGameInfoReq();
}

void BLD_LogicMediator::TakeStatistics(Answer& answer) {
  const auto games = answer.Read<OneUserGameInfoDef>(answer.Read<GetOneUserGameInfoResDef>().iSize);
  BLD_PlayerNode::SetIsHaveGameInfo(true);
  std::ranges::for_each(games, BLD_PlayerNode::AddGameInfo);
  FinishWaiting();
  Report(BLD_Define::HTTP_OK);
}

void BLD_LogicMediator::TakeOnlineCounts(Answer& answer) {
  if (answer.Failed()) return;
  const auto counts = answer.Read<RoomOnLineNumDef>(answer.Read<GetRoomOnLineNumResDef>().iSize);
  std::ranges::for_each(counts, BLD_RoomListLayer::SetOnlineNum);
  m_roomListLayer->RefreshOnlineNum();
}

// The wait box goes first, since the lobby may answer with a box of its own.
void BLD_LogicMediator::FinishWaiting() {
  CloseBox();
  m_lobbyMainUI->CallBack_GetRoomInfo();
}

void BLD_LogicMediator::GiveUp(const std::string& reason) {
  m_lobbyMainUI->CallBack_GetRoomInfo();
  Warn(reason, QuitGame);
}

void BLD_LogicMediator::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (!IsCurrent()) return;
  Log::Info("BLD_LogicMediator.HandleInsideMsg {} {}", msgType, TextOf(content));
  if (IsRequestFailure(msgType)) {
    const auto* request = content.Find<SocketDetailInfo>();
    if (request && IsAwaited(request->reqType)) GiveUp(GlobeText::GetBaseText(Tips::networkException));
  } else if (msgType == GameDefine::BuySuccess) {
    m_lobbyMainUI->RefreshMoney();
    m_roomListLayer->RefreshMoney();
    Warn(GlobeText::GetBaseText(Tips::paySuccess, "Successful top-up"));
  }
}

}  // namespace lobby
