#include "framework/config/tips.h"

#include "framework/prelude.h"

namespace framework {
namespace {

using enum Tips;
const std::initializer_list<std::pair<const char*, Tips>> kKeys = {
    {"loading", loading},
    {"networkException", networkException},
    {"roomFull", roomFull},
    {"loginInOtherDevice", loginInOtherDevice},
    {"connectFail", connectFail},
    {"gameIsClosed", gameIsClosed},
    {"roomIsFull", roomIsFull},
    {"maintenance", maintenance},
    {"roomNotOpen", roomNotOpen},
    {"accountInOtherGames", accountInOtherGames},
    {"networkUnstable", networkUnstable},
    {"disconnect", disconnect},
    {"lackOfGold", lackOfGold},
    {"tooMuchMoney", tooMuchMoney},
    {"getOrder", getOrder},
    {"failToGetOrder", failToGetOrder},
    {"getChargeResult", getChargeResult},
    {"getChargeResultTimeOut", getChargeResultTimeOut},
    {"askIfPayOK", askIfPayOK},
    {"lackOfGoldRecharge", lackOfGoldRecharge},
    {"higherGold", higherGold},
    {"payFail", payFail},
    {"paySuccess", paySuccess},
    {"lackOfGoldGet", lackOfGoldGet},
    {"backTip", backTip},
    {"logout", logout},
    {"logoutPlayGame", logoutPlayGame},
    {"reduceQuality", reduceQuality},
    {"lackOfGoldLobby", lackOfGoldLobby},
    {"shopTitle", shopTitle},
    {"loadingTips", loadingTips},
};

}  // namespace

std::string KeyOf(Tips tip) {
  for (const auto& [key, member] : kKeys) {
    if (member == tip) return key;
  }
  return std::to_string(static_cast<int>(tip));
}

void RegisterTips() { RegisterEnum<Tips>("Tips", kKeys); }

}  // namespace framework
