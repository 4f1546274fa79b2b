// The sample login's player, and the login that it remembers between runs.
#pragma once

#include "framework/models/gd_util.h"
#include "lobby/prelude.h"
#include "net/login/answers.h"

namespace lobby {

/// The open key, the guest code and the password digest each sign somebody in, and are kept in the credential store.
struct LocalUserLoginInfo {
  enum LoginType { kNone, kOutsideAccount, kGuest, kAccount };

  /// Also finds a guest code that an older version left in the clear.
  void SetLocalUserLoginInfo();
  void SaveUserLoginInfo() const;

  int iLastLoginType = kNone;
  std::string szThirdOpenID;
  std::string szThirdOpenKey;
  int iGuestUserID = 0;
  std::string szGuestCode;
  int iAccountUserID = 0;
  std::string szAccountPassword;  ///< Its MD5, in lower-case hexadecimal.
};

class LG_GlobalParams : public FactoryGlobalParams {
 public:
  LG_GlobalParams() { m_pLocalUserLoginInfo.SetLocalUserLoginInfo(); }
  LocalUserLoginInfo& GetLocalUserLoginInfo() { return m_pLocalUserLoginInfo; }

 private:
  LocalUserLoginInfo m_pLocalUserLoginInfo;
};

class LG_TableItem : public FactoryTableItem {};

/// What the sample lobby takes over from the login, beyond what every player has.
struct LoginExtras {
  int iLoginFlagOne = 0;
  int iLoginFlagTwo = 0;
  int iLoginFlagFour = 0;
  std::string szWhatsappID;
  std::string szUserRemark;
};

class LG_PlayerNode : public FactoryPlayerNode, public LoginExtras {
 public:
  /// A login award that is still to be handed over is left out of the money. Throws FormatError, and then changes
  /// nothing, when the money or the experience is no number.
  void TakeProfile(const UserLoginResDef& profile);

  int iSpreaderId = 0;
  int iLoginAwardDay = 0;
  int iLoginAwardState = 0;
  int iRegAgentID = 0;
  int iChargeFlagOne = 0;
  int iFBLoginAward = 0;
  int iAllGameNum = 0;
  int iAllGameTime = 0;
  int iExAwardMoney = 0;
  int iSpreaderLottery = 0;
  int iSpreaderNum = 0;
  int iExchangeHFNum = 0;
  int iCZDoubleTime = 0;
  std::string szBindPhone;
  std::string szSignInAwardInfo;
  int iVipBagState = 0;
  std::string szActiChargeKey;
  int iShowActiChargeState = 0;
  int iBeginVipExp = 0;
};

}  // namespace lobby
