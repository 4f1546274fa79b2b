// What eight-ball's controller does for a private room's pages and its end.

#include "games/eightball/hud.h"
#include "games/eightball/logic_mediator.h"
#include "games/eightball/private_room/game_record.h"
#include "games/eightball/private_room/history_page.h"
#include "games/eightball/private_room/pop_ups.h"
#include "games/eightball/send_msg.h"
#include "games/match/screens/result_screens.h"

namespace games::eightball {
namespace {

constexpr int kDisbandTipSeconds = 2;

std::string Summary(const EbHistoryResultNotice& notice) {
  std::string users;
  for (const EbHistoryUser& user : notice.HistoryUsers) {
    // The text is empty just for the first user, so a comma goes before each later one.
    users += fmt::format("{}UserId: {}, Money: {}, PlayCount: {}, NickName: [{}]", users.empty() ? "" : ",",
                         user.UserId, user.Money, user.PlayCount, user.Nickname);
  }
  return fmt::format("TotalGameHands: {}, StartTimestamp: {}, EndTimestamp: {}, HistoryUsers: [{}]",
                     notice.TotalGameHands, notice.StartTimestamp, notice.EndTimestamp, users);
}

}  // namespace

void EB_LogicMediator::CallBack_GameStart() {
  // Does nothing outside a private room. When the file cannot be written this throws, and the
  // shared start below does not run.
  EBFDGameHelper::RecordFdGameNum(Model());
  MatchFlow::CallBack_GameStart();
}

// The pop-ups are set only in a private room, so this and ShowRoomShare must be called only there.
void EB_LogicMediator::ShowRoomInfo() { FdTableInfoPopUp->Show(); }
void EB_LogicMediator::ShowRoomShare() { FdSharePopUp->Show(); }

void EB_LogicMediator::TryDisband() {
  const auto& room = Model().FdTableDetail;
  // The room's details are empty outside a private room, so they are tested before the owner is
  // asked for. The server's answer arrives later in HandleEarlyDisbandRes.
  if (room && room->IsOwner()) return EB_SendMsg::GetInstance()->SendEarlyDisbandReq();
  Log::Info("you are not the owner of current table, can not try to disband");
}

void EB_LogicMediator::HandleEarlyDisbandRes(int status) {
  CMsgBox& box = CMsgBox::ShareMsgBox();
  switch (status) {
    // No message box here: the history notice follows, and its page is what the player sees.
    case EbEarlyDisbandRes::kDisbanded:
      return Log::Info("disband success, wait for the history result and then leave the game");
    case EbEarlyDisbandRes::kAfterThisGame:
    case EbEarlyDisbandRes::kAskedAlready:
      return box.Show("This room will be disband when current game is completed", MsgBoxType::MESSAGE_TIP_TIMER,
                      nullptr, nullptr, false, kDisbandTipSeconds);
    case EbEarlyDisbandRes::kNotTheOwner:
      return box.Show("This room is not belonged to you, you can not disband it", MsgBoxType::MESSAGE_TIP);
    default:
      Log::Info("unexpected status: [{}] when try to disband table early", status);
  }
}

void EB_LogicMediator::HandleHistoryResultNotice(const EbHistoryResultNotice& notice) {
  Log::Info("get the history result notice: [{}]", Summary(notice));
  // The last game's result screens are put away and the HUD is brought back before the final page
  // shows.
  m_gameResultManage->Hide();
  Hud().Show();
  // Money of 50 opens WinResultPage; -50 opens LostResultPage, and so does 0, whether the player
  // broke even or is not listed. The other page is hidden first, so the two do not show together.
  const bool won = EbFdHistoryResultPage::OwnMoney(notice) > 0;
  (won ? LostResultPage : WinResultPage)->Hide();
  (won ? WinResultPage : LostResultPage)->RefreshAndShow(notice);
}

}  // namespace games::eightball
