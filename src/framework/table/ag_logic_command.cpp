#include "framework/table/ag_logic_command.h"

#include "framework/config/game_define.h"
#include "framework/table/ag_send_msg.h"

namespace framework {
namespace {

using net::InsideMsgUtil;
using net::XConvert;

AG_TableItem& Table() { return AG_TableItem::Instance(); }

void HandleGameInfo(ByteView msg) {
  const auto info = XConvert::ToObject<GameInfoResDef>(msg);
  AG_TableItem& table = Table();
  table.GameInfoType = info.ResType;
  table.MinStartNum = info.MinStartNum;
  table.BasePoint = info.BasePoint;
  table.SendCardTime = info.SendCardTime;
  table.MaxTimeoutCount = info.MaxTimeoutCount;
  table.SyncGameInfoResData(msg);
  if (table.GameInfoType == GameInfoNotifyType::Normal) AG_SendMsg::GetInstance()->SendSitReq();
}

void HandleSitDown(const GameSitDownResDef& answer) {
  Table().TableID = answer.TableID;
  switch (answer.Result) {
    case SitDownStatus::Success:
      Table().GameState = A_GAME_NO;
      break;
    case SitDownStatus::Watch:
      Table().GameState = A_GAME_WATCH;
      break;
    case SitDownStatus::StandUp:
      Table().GameState = A_GAME_GETUP;
      break;
    default:
      Log::Warning("no such status: [{}]  for sit down res", answer.Result);
  }
}

void HandleReady(const GamePlayerReadyNoticeDef& notice) {
  if (const auto player = Table().ServerPlayer<AG_PlayerNode>(notice.cTableNumExtra - 1)) player->IfReady = 1;
}

void HandleRefresh(const RefreshUserInfoResDef& info) {
  if (GdUtil::Player().iUserID == info.iUserID) GdUtil::Player().iMoney = info.liMoney;
  if (const auto seated = Table().FindPlayerByUserID(info.iUserID)) seated->iMoney = info.liMoney;
}

void Fill(AG_PlayerNode& player, const ClientPlayerInfoDef& info) {
  player.iUserID = info.UserID;
  player.szUserName = info.szUserName;
  player.szNickName = info.szNickName;
  player.szShowUrl = info.szShowUrl;
  player.szLoginIP = info.szIP;
  player.iMoney = info.liMoney;
  player.NowExp = static_cast<float>(info.nowExp);
  player.WinNum = info.iWinNum;
  player.AllNum = info.iAllNum;
  player.iSexType = info.cSexType;
  player.IfReady = info.cIfReady;
  player.isOffline = info.cIfDis == 1;
  player.TimeoutCount = info.timeoutCount;
}

}  // namespace

void AG_LogicCommand::CheckNetMsg(int msgType, ByteView msg) {
  switch (msgType) {
    case AG_FactoryMessage::GAME_INFO_RES_MSG:
      XConvert::CheckWhole<GameInfoResDef>(msg);
      return Table().CheckGameInfoResData(msg);
    case AG_FactoryMessage::GAME_PLAYER_INFO_MSG:
      return XConvert::CheckWhole<ClientPlayerInfoDef>(msg);
    case AG_FactoryMessage::GAME_LEAVE_TABLE_MSG:
      return XConvert::CheckWhole<PlayerLeaveTableNoticeDef>(msg);
    case AG_FactoryMessage::GAME_READY_NOTICE_MSG:
      return XConvert::CheckWhole<GamePlayerReadyNoticeDef>(msg);
    case AG_FactoryMessage::GAME_SIT_DOWN_RES_MSG:
      return XConvert::CheckWhole<GameSitDownResDef>(msg);
    case AG_FactoryMessage::GAME_FACE_CHAT_MSG:
      return XConvert::CheckWhole<FaceChatMsgDef>(msg);
    case AG_FactoryMessage::GAME_UPDATE_LV_NOTICE:
      return XConvert::CheckWhole<PlayerUpdateLvdDef>(msg);
    case AG_FactoryMessage::GAME_REFRESH_USERINFO:
      return XConvert::CheckWhole<RefreshUserInfoResDef>(msg);
    default:
      return BaseGameLogicCommand::CheckNetMsg(msgType, msg);
  }
}

void AG_LogicCommand::HandleNetMsg(int msgType, ByteView msg, const std::string& key) {
  switch (msgType) {
    case AG_FactoryMessage::GAME_INFO_RES_MSG:
      return HandleGameInfo(msg);
    case AG_FactoryMessage::GAME_PLAYER_INFO_MSG:
      return HandlePlayerInfo(msg);
    case AG_FactoryMessage::GAME_LEAVE_TABLE_MSG:
      return HandleLeave(XConvert::ToObject<PlayerLeaveTableNoticeDef>(msg));
    case AG_FactoryMessage::GAME_READY_NOTICE_MSG:
      return HandleReady(XConvert::ToObject<GamePlayerReadyNoticeDef>(msg));
    case AG_FactoryMessage::GAME_SIT_DOWN_RES_MSG:
      return HandleSitDown(XConvert::ToObject<GameSitDownResDef>(msg));
    case AG_FactoryMessage::GAME_REFRESH_USERINFO:
      return HandleRefresh(XConvert::ToObject<RefreshUserInfoResDef>(msg));
    default:
      return BaseGameLogicCommand::HandleNetMsg(msgType, msg, key);
  }
}

void AG_LogicCommand::HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) {
  if (msgType == GameDefine::Exit) return CloseConnect();
  BaseGameLogicCommand::HandleInsideMsg(msgType, content);
}

void AG_LogicCommand::HandlePlayerInfo(ByteView msg) {
  const auto info = XConvert::ToObject<ClientPlayerInfoDef>(msg);
  const int seat = info.cServerTablePos - 1;
  Log::Info("iUserID:{},szNickName:{},iServerTablePos:{}", info.UserID, info.szNickName, seat);

  AG_TableItem& table = Table();
  if (info.UserID == GdUtil::Player().iUserID) {
    if (seat == AG_TableItem::kNoSeat) {
      // Somebody who has stood up watches from the first seat's side.
      table.MyServerTablePos = table.GameState == A_GAME_GETUP ? 0 : seat;
      return SetAuthenPlayerInfo(info);
    }
    if (table.IsPosLegal(seat)) table.MyServerTablePos = seat;
  }

  const auto player = table.AddPlayerNode(seat);
  if (!player) return Log::Error("HandlePlayerInfo iServerTablePos={}", seat);
  Fill(*player, info);
  player->SetPlayerInfo(msg);
  AddPlayerToTable(*player, msg);
}

void AG_LogicCommand::SetAuthenPlayerInfo(const ClientPlayerInfoDef& info) {
  GdUtil::Player().NowExp = static_cast<float>(info.nowExp);
  GdUtil::Player().iMoney = info.liMoney;
}

void AG_LogicCommand::AddPlayerToTable(AG_PlayerNode& player, ByteView) {
  if (Table().GameState > A_GAME_WATCH || player.IfReady == 1) return;
  if (Table().GetTablePlayerNum() >= Table().MinStartNum) AG_SendMsg::GetInstance()->SendReadyReq();
}

void AG_LogicCommand::HandleLeave(const PlayerLeaveTableNoticeDef& notice) {
  const int seat = notice.cTableNumExtra - 1;
  if (notice.iUserID == GdUtil::Player().iUserID) return HandleOwnLeave(notice.iLeaveState, seat);
  if (const auto player = Table().ServerPlayer<AG_PlayerNode>(seat)) HandleOtherLeave(notice.iLeaveState, *player);
}

void AG_LogicCommand::HandleOwnLeave(int state, int serverSeat) {
  switch (state) {
    case LeaveState::BackAgain:
      return MySelfAgainBack();
    case LeaveState::ChangeTable:
      ClearTable();
      if (std::exchange(m_bSitWhenChangeTable, true)) AG_SendMsg::GetInstance()->SendSitReq();
      return;
    case LeaveState::TableCleared:
      return ClearTable();
    case LeaveState::Exit:
      return InsideMsgUtil::SendInsideMsg(GameDefine::Exit);
    case LeaveState::StandUp:
      Table().GameState = A_GAME_GETUP;
      Table().SubPlayerNode(serverSeat);
      return PlayerStandUp();
  }
}

void AG_LogicCommand::HandleOtherLeave(int state, AG_PlayerNode& player) {
  switch (state) {
    case LeaveState::BackAgain:
      player.isOffline = false;
      return OtherPlayerAgainBack(player.LocalTablePos);
    case LeaveState::DroppedOut:
      player.isOffline = true;
      return OtherPlayerDisconnect(player.LocalTablePos);
    case LeaveState::Left:
    case LeaveState::ChangeTable:
    case LeaveState::TableCleared:
    case LeaveState::Exit:
    case LeaveState::StandUp:
      return Unseat(player.ServerTablePos);
  }
}

void AG_LogicCommand::Unseat(int serverSeat) {
  if (const auto player = Table().SubPlayerNode(serverSeat)) SubPlayerFromTable(*player);
}

void AG_LogicCommand::ClearTable() {
  for (int seat = 0; seat < Table().GetMaxPlayerNum(); ++seat) Unseat(seat);
  OneGameResetGameInfo();
}

void AG_LogicCommand::AddNoLockMsgType() {
  BaseGameLogicCommand::AddNoLockMsgType();
  ExemptFromLock(AG_FactoryMessage::GAME_FACE_CHAT_MSG);
}

void AG_LogicCommand::OnNetTestAnswered(int64_t milliseconds) {
  InsideMsgUtil::SendInsideMsg(AG_GameDefine::TEST_NET_NOTICE, milliseconds);
}

void AG_LogicCommand::OnNetTestFailed() { InsideMsgUtil::SendInsideMsg(AG_GameDefine::TEST_NET_DELAY_TOO_LONG); }

}  // namespace framework
