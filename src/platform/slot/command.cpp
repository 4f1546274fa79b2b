#include "platform/slot/command.h"

#include "net/transport/dispatcher_util.h"

namespace platform::slot {
namespace {

using framework::GdUtil;
using net::XConvert;

template <class Model>
Model& Required(const std::shared_ptr<Model>& model) {
  if (!model) throw Error("The scene \"{}\" is no slot scene", Scenes::ActiveName());
  return *model;
}

S_TableItem& TableItem() { return Required(GdUtil::GetTableItem<S_TableItem>()); }
S_PlayerNode& MyPlay() { return Required(GdUtil::GetPlayer<S_PlayerNode>()); }
S_GlobalParams& GlobalParams() { return Required(GdUtil::GetGlobalParams<S_GlobalParams>()); }

int32_t WithinSteps(int32_t index) { return Clamp(index, 0, BET_SCOPES_COUNT - 1); }

}  // namespace

void S_GameLogicCommand::HandleNetMsg(int msgType, ByteView msg, const std::string& key) {
  if (msgType == S_FactoryMessage::GAME_PLAYER_INFO_MSG) {
    const auto info = XConvert::ToObject<ClientPlayerInfoDef>(msg);
    MyPlay().iMoney = info.iMoney;
    MyPlay().NowExp = info.fExpTime;
  } else if (msgType == S_FactoryMessage::GAME_EXTRAINFO_MSG) {
    const auto info = XConvert::ToObject<GameExtraInfoDef>(msg);
    TableItem().iBetUnLockLevel = info.iBetUnLockLevel;
    TableItem().iBetUnLockVip = info.iBetUnLockVip;
    SetBetUnLockIndex();
  } else if (msgType == S_FactoryMessage::GAME_REFRESH_USERINFO) {
    XConvert::ToObject<RefreshUserInfoResDef>(msg);  // Nothing is kept, but a short one is an error.
  } else {
    BaseGameLogicCommand::HandleNetMsg(msgType, msg, key);
  }
}

void S_GameLogicCommand::SetBaseInfoBase(const BaseInfoBase& info) {
  S_TableItem& table = TableItem();
  table.iBigWinGrade = info.iBigWinGrade;
  table.iAutoSpinTimes = info.iAutoSpinTimes;
  table.iBetPerReel = info.iBetPerReel;
  table.iBetScopes = info.iBetScopes;

  S_PlayerNode& player = MyPlay();
  player.iGameType = info.iGameType;
  player.iUnitBet = info.iUnitBet;
  player.iBetNum = info.iBetNum;
  player.iLineNum = info.iLineNum;
  player.iFreeTotalRound = info.iFreeTotalRound;
  player.iFreeTotalWin = info.iFreeTotalWin;
  player.iFreeTimes = info.iFreeTimes;
  player.iMaxBetIndex = WithinSteps(info.iMaxBetIndex);
  player.iMinBetIndex = WithinSteps(info.iMinBetIndex);

  for (int step = player.iMinBetIndex; step <= player.iMaxBetIndex; ++step) {
    if (info.iBetScopes[step] != info.iUnitBet || info.iBetPerReel[step] != info.iBetNum) continue;
    player.iBetIndex = step;
    break;
  }
}

void S_GameLogicCommand::SetBetUnLockIndex() { MyPlay().iBetUnLockIndex = -1; }

void S_GameLogicCommand::CallBackHandleActiveMoney(int type, int count) {
  constexpr int kBalance = 0, kGain = 1;
  S_GlobalParams& params = GlobalParams();
  if (type == kGain && count > 0) params.iActivityNum = ToInt(1.0 * params.iActivityNum + count);
  if (type == kBalance) {
    MyPlay().iActiCoin = count;
    params.iActivityNum = 0;
  }
  params.bActOpen = true;
}

void S_GameLogicCommand::CallBackHandleActGameBaseTaskInfo(ByteView message) {
  const auto task = XConvert::ToObject<framework::ActGameBaseTaskInfoMsgDef>(message);
  S_GlobalParams& params = GlobalParams();
  params.iShowType = task.iShowType;
  params.szClientIcoName = task.szClientIcoName;
  params.szGameClientShowUrl = task.szGameClientShowUrl;
  params.szGameClientTile = task.szGameClientTile;
  CallBackHandleActGameBaseTaskTips(task.iState, task.szGameClientTips);
}

void S_GameLogicCommand::CallBackHandleActGameBaseTaskTips(int state, const std::string& tips) {
  GlobalParams().iState = state;
  GlobalParams().szGameClientTips = tips;
}

void S_GameLogicCommand::Describe(Type<S_GameLogicCommand>& type) {
  type.Base<BaseGameLogicCommand>()
      .Property("tableItem", [](S_GameLogicCommand&) { return GdUtil::GetTableItem<S_TableItem>(); })
      .Property("myPlay", [](S_GameLogicCommand&) { return GdUtil::GetPlayer<S_PlayerNode>(); })
      .Property("globalParams", [](S_GameLogicCommand&) { return GdUtil::GetGlobalParams<S_GlobalParams>(); })
      .Method("SetBaseInfoBase", &S_GameLogicCommand::SetBaseInfoBase)
      .Method("SetBetUnLockIndex", &S_GameLogicCommand::SetBetUnLockIndex);
}

void S_GameSendMsg::SendClientPlayerChargeReq(int iType, const std::string& sKey) {
  net::DispatcherUtil::SendMsg(S_FactoryMessage::GAME_PLAYER_CHARGE_MSG, ClientPlayerChargeReqDef{.iBuff = iType},
                               sKey);
}

void S_GameSendMsg::SendRefreshUserInfoReq(int iType, const std::string& sKey) {
  net::DispatcherUtil::SendMsg(S_FactoryMessage::GAME_REFRESH_USERINFO, RefreshUserInfoReqDef{.iType = iType}, sKey);
}

void S_GameSendMsg::Describe(Type<S_GameSendMsg>& type) {
  type.Static("SendClientPlayerChargeReq", SendClientPlayerChargeReq)
      .Static("SendRefreshUserInfoReq", SendRefreshUserInfoReq);
}

}  // namespace platform::slot
