// The keys of the common base texts.
#pragma once

#include <string>

namespace framework {

enum class Tips {
  loading,
  networkException,
  roomFull,
  loginInOtherDevice,
  connectFail,
  gameIsClosed,
  roomIsFull,
  maintenance,
  roomNotOpen,
  accountInOtherGames,
  networkUnstable,
  disconnect,
  lackOfGold,
  tooMuchMoney,
  getOrder,
  failToGetOrder,
  getChargeResult,
  getChargeResultTimeOut,
  askIfPayOK,
  lackOfGoldRecharge,
  higherGold,
  payFail,
  paySuccess,
  lackOfGoldGet,
  backTip,
  logout,
  logoutPlayGame,
  reduceQuality,
  lackOfGoldLobby,
  shopTitle,
  loadingTips,
};

/// The member's name, under which its text is looked up; the number for one that is no member.
std::string KeyOf(Tips tip);

void RegisterTips();

}  // namespace framework
