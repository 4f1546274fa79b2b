// The connection's failures, the background, relief, and the ways out.

#include "framework/config/globe_text.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/state/globe_data.h"
#include "games/match/flow/match_command.h"
#include "games/match/flow/match_flow.h"
#include "games/match/flow/match_scene.h"
#include "games/match/flow/views.h"
#include "net/login/answers.h"
#include "net/login/base_http_send_msg.h"

namespace games::match {
namespace {

// This is handed to the message box as its time, and RetryConnect is the handler given with it.
constexpr int kRetrySeconds = 3;
constexpr double kSecondsAwayToReconnect = 5;
constexpr double kSecondsAwayToForgetBlock = 10;
/// The kind of user-info refresh that asks for the holdings once relief has been paid.
constexpr int kRefreshAfterRelief = 1;

void CloseConnection() { InsideMsgUtil::SendInsideMsg(GameDefine::CLOSE_CONNECT); }

}  // namespace

int MatchFlow::ServerListGameId() const { return GlobeData::GetInstance().GetOrbelUserLoginData().iGameID; }

// The result is false only when the answer has been dealt with here by moving to another server.
// In the other cases it is true, and MustQuitType tells whether the player has to leave.
bool MatchFlow::HandleAuthenRes(const AuthenResDef& answer) {
  // Zero and negative codes both count as admission, so only a positive code is a refusal.
  m_bAdmitted = answer.ErrorCode <= 0;
  if (m_bAdmitted) return true;
  if (answer.ErrorCode == AuthenResDef::kInOtherGame) {
    GlobeData& data = GlobeData::GetInstance();
    std::vector<HttpRoomTypeInfo> rooms;
    std::vector<HttpServerInfo> servers;
    data.GetOneGameRoomInfo(ServerListGameId(), rooms, servers);
    // The list is searched by CenterServerID, while ServerID goes separately into
    // SetBlockServerID. The two are different numbers and must not be swapped.
    if (const auto holder = std::ranges::find(servers, answer.CenterServerID, &HttpServerInfo::iServerID);
        holder != servers.end()) {
      data.SetEnterServerInfo(*holder);
      data.SetBlockServerID(answer.ServerID);
      // The scene takes over the new server's address before RetryConnect asks for a connection,
      // so the attempt goes to the server that holds the player.
      m_scene->ChangeServer();
      RetryConnect();
      return false;
    }
    // This is reached only when the holding server is not in the room list. The answer is kept so
    // that ExitRecord can name the game and servers that block the player.
    m_msgAuthenWhenBlock = answer;
  }
  MustQuitType =
      answer.ErrorCode == AuthenResDef::kLoggedInElsewhere ? QuitType::QT_QUIT_TO_LOGIN : QuitType::QT_QUIT_GAME;
  return true;
}

// A notice-only result leaves MustQuitType as it was, so it does not cancel a way out that is
// already set.
bool MatchFlow::HandleKickOutServer(int result) {
  if (result == CommonClientResDef::kToLogin) {
    MustQuitType = QuitType::QT_QUIT_TO_LOGIN;
  } else if (result != CommonClientResDef::kNoticeOnly) {
    MustQuitType = QuitType::QT_QUIT_GAME;
  }
  return true;
}

void MatchFlow::GiveUpLink() {
  CloseConnection();
  // The count is raised before the comparison, so this failure is included: the attempt that goes
  // past kMostLinksGivenUp is the one that ends the game.
  HandleLinkFailure(++m_iLinksGivenUp > kMostLinksGivenUp);
}

// There are three outcomes. In the background the state is cleared without a message, and the
// return to the foreground reconnects. A link that once worked and is not already a retry gets a
// timed retry. Everything else, including any exhausted count, ends in the quit message.
void MatchFlow::HandleLinkFailure(bool exhausted) {
  if (m_bEnterBackGround && !exhausted) {
    // False is passed because the link is already gone and needs no closing.
    if (!m_bEnterBackGroundDisConnect) TryCloseConnet_OnBackGround(false);
  } else if (m_bSocketFirstSuccess && !m_bRetryConnect && !exhausted) {
    m_bLinkGivenUp = true;
    ClearAll(true);
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::networkUnstable), MsgBoxType::MESSAGE_TIP_TIMER,
                                MenuHandler(this, &MatchFlow::RetryConnect), nullptr, false, kRetrySeconds);
  } else {
    MustQuitType = QuitType::QT_QUIT_GAME;
    CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(Tips::networkException), MsgBoxType::MESSAGE_WORNING,
                                MenuHandler(this, &MatchFlow::QuitGame));
  }
}

void MatchFlow::RetryConnect() {
  // A link that has merely stalled, or has just been opened, is closed too: only a new one is authenticated.
  CloseConnection();
  // With this set, a failure of the new link in the foreground leads to the quit message and not
  // to another retry.
  m_bRetryConnect = true;
  if (const auto transport = DispatcherUtil::GetDispatcher(GdUtil::GlobalParams().m_strMainKey))
    transport->CleanAllMsg();
  Reconnect();
}

void MatchFlow::Reconnect() {
  m_bLinkGivenUp = false;
  ClearAll(true);
  // Locks are taken for strokes and glides under way; one still held when the link went must not
  // outlast it.
  Sender().UnLockMsg();
  ShowLoading();
  InsideMsgUtil::SendInsideMsg(GameDefine::TRY_CONNECT);
}

void MatchFlow::CallBack_OnBackGround() {
  m_bEnterBackGround = true;
  m_bEnterBackGroundDisConnect = false;
  // While the result is showing the link is left open, and the length of the absence then decides
  // in CallBack_OnForeGround.
  if (!m_gameResultManage->IsShow()) TryCloseConnet_OnBackGround(true);
}

void MatchFlow::TryCloseConnet_OnBackGround(bool sendClose) {
  if (!m_bEnterBackGround) return;
  // The flag goes up before the link is closed, so a failure reported for that link finds it set
  // in HandleLinkFailure and does not clear everything again.
  m_bEnterBackGroundDisConnect = true;
  ClearAll(true);
  ShowLoading();
  if (sendClose) CloseConnection();
}

// With the link left open, 3 seconds away changes nothing and 7 seconds closes it and reconnects.
// After 12 seconds the stored block answer is dropped as well, before any quit could write it into
// the exit record.
void MatchFlow::CallBack_OnForeGround(double secondsAway) {
  // The exchange makes a call without a preceding background call do nothing.
  if (!std::exchange(m_bEnterBackGround, false)) return;
  if (secondsAway >= kSecondsAwayToForgetBlock) m_msgAuthenWhenBlock.reset();
  if (MustQuitType != QuitType::QT_NONE) return Quit(MustQuitType);
  if (!m_bEnterBackGroundDisConnect) {
    if (secondsAway < kSecondsAwayToReconnect) return;
    CloseConnection();
    m_bEnterBackGroundDisConnect = true;
  }
  // A connection made on return is not a retry, so it may have one of its own if it fails.
  m_bRetryConnect = false;
  Reconnect();
}

void MatchFlow::TryGetAlms() {
  ShowLoading();
  BaseHttpSendMsg::SendGetRelief();
}

void MatchFlow::HandleGetRelief(ByteView answer) {
  const auto relief = MatchHttpCommand::ReadRelief(answer);
  // An amount of zero or less means there was no relief to give, and the player leaves by the
  // no-money way out.
  if (relief.iRelieMoney <= 0) return WarnAndQuit(Tips::lackOfGoldGet, QuitType::QT_QUIT_GAME_NO_MONEY);
  CMsgBox::ShareMsgBox().CloseDialog();
  m_gameAniLayer->ShowGetRelief(relief.iRelieMoney, MenuHandler(this, &MatchFlow::CallBack_ShowGetReliefOK));
  // The holdings shown locally rise at once; the refresh below then asks for them again.
  GdUtil::Player().iMoney += relief.iRelieMoney;
  GdUtil::Player().iRemainReliefTimes = relief.iLeftRelieNum;
  Sender().SendRefreshUserInfo(kRefreshAfterRelief);
}

void MatchFlow::SitAgain() {
  m_session.seatAsked = true;
  ShowLoading();
  Sender().SendSitReq();
}

void MatchFlow::AskToQuit() {
  CMsgBox& box = CMsgBox::ShareMsgBox();
  box.Show(GlobeText::GetBaseText(Tips::backTip), MsgBoxType::MESSAGE_ASK, MenuHandler(this, &MatchFlow::QuitGame));
  box.SetMsgBoxBtnName(m_profile.quitButton);
}

void MatchFlow::WarnAndQuit(Tips reason, QuitType wayOut) {
  CloseConnection();
  // It is stored as well as captured, so a player who returns from the background before the box
  // runs out leaves by the same way.
  MustQuitType = wayOut;
  CMsgBox::ShareMsgBox().Show(GlobeText::GetBaseText(reason), MsgBoxType::MESSAGE_WORING_TIMER,
                              MenuHandler(this, [wayOut](MatchFlow& flow) { flow.Quit(wayOut); }));
}

void MatchFlow::Quit(QuitType wayOut) {
  if (wayOut == QuitType::QT_QUIT_GAME_NO_MONEY) return QuitGameWithNoMoney();
  // Any value other than the no-money and login ones, QT_NONE included, ends in QuitGame.
  wayOut == QuitType::QT_QUIT_TO_LOGIN ? QuitGameToLogin() : QuitGame();
}

OrbelBackCocosDataDef MatchFlow::ExitRecord() const {
  if (!m_msgAuthenWhenBlock) return AppBackCocosManager::CreateCommData();
  OrbelBackCocosDataDef record = AppBackCocosManager::CreateBlockGameData();
  record.iBlockGameID = m_msgAuthenWhenBlock->GameID;
  record.iBlockCenterServerID = m_msgAuthenWhenBlock->CenterServerID;
  record.iBlockServerID = m_msgAuthenWhenBlock->ServerID;
  return record;
}

void MatchFlow::QuitGame() {
  OrbelBackCocosDataDef record = ExitRecord();
  AppBackCocosManager::SyncBaseUserBackData(record, GdUtil::Player());
  AppBackCocosManager::QuitGameWithData(std::move(record));
}

void MatchFlow::QuitGameToLogin() { AppBackCocosManager::QuitGame_ToLogin(); }

void MatchFlow::QuitGameWithNoMoney() { BackToLobby(AppBackCocosManager::CreateNoMoneyData()); }

void MatchFlow::BackToLobby(OrbelBackCocosDataDef record) {
  // The record is left with the player's model, since the change to the lobby takes no arguments.
  GdUtil::GetPlayer<MatchPlayer>()->m_dataBackLobby.data = std::move(record);
  ClearAll(true);
  MatchScene::BackToLobby();
}

}  // namespace games::match
