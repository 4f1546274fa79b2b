#include "lobby/sample/login_models.h"

#include "engine/core/text/parse.h"
#include "engine/io/credentials.h"
#include "engine/io/preferences.h"
#include "framework/config/user_prefs.h"
#include "framework/state/globe_data.h"
#include "net/util/tools.h"

namespace lobby {
namespace {

constexpr char kLoginTypeKey[] = "last_login_type";
constexpr char kOpenIdKey[] = "facebook_login_open_id";
constexpr char kOpenKeyKey[] = "facebook_login_open_key";
constexpr char kGuestIdKey[] = "login_guest_userid";
constexpr char kGuestCodeKey[] = "login_guest_code";
constexpr char kAccountIdKey[] = "account_userid";
constexpr char kPasswordKey[] = "account_password";

constexpr int kOutsideAwardBit = 0;

int HeldBackAward(const UserLoginResDef& profile) {
  const bool isOutsideAwardDue = profile.iLoginType == 0 && profile.iFBLoginAward > 0 &&
                                 GlobeData::GetUserInfoFlagOneBit(profile.iLoginFlagOne, kOutsideAwardBit);
  return isOutsideAwardDue ? profile.iFBLoginAward : std::max(profile.iExAwardMoney, 0);
}

}  // namespace

void LocalUserLoginInfo::SetLocalUserLoginInfo() {
  iLastLoginType = Preferences::GetInt(kLoginTypeKey);
  szThirdOpenID = Preferences::GetText(kOpenIdKey);
  szThirdOpenKey = Credentials::Find(kOpenKeyKey).value_or("");
  iAccountUserID = Preferences::GetInt(kAccountIdKey);
  szAccountPassword = Credentials::Find(kPasswordKey).value_or("");

  iGuestUserID = Preferences::GetInt(kGuestIdKey);
  if (iGuestUserID == 0) iGuestUserID = UserPrefs::GetInt(kGuestIdKey);
  szGuestCode = Credentials::Find(kGuestCodeKey).value_or("");
  if (szGuestCode.empty()) szGuestCode = Preferences::GetText(kGuestCodeKey);
  if (szGuestCode.empty()) szGuestCode = UserPrefs::GetString(kGuestCodeKey);
}

void LocalUserLoginInfo::SaveUserLoginInfo() const {
  Credentials::Set(kOpenKeyKey, szThirdOpenKey);
  Credentials::Set(kPasswordKey, szAccountPassword);
  if (Credentials::Set(kGuestCodeKey, szGuestCode)) {
    Preferences::Remove(kGuestCodeKey);
    UserPrefs::SetString(kGuestCodeKey, "", /*save=*/false);
  }
  Preferences::SetInt(kLoginTypeKey, iLastLoginType);
  Preferences::SetText(kOpenIdKey, szThirdOpenID);
  Preferences::SetInt(kGuestIdKey, iGuestUserID);
  Preferences::SetInt(kAccountIdKey, iAccountUserID);
  Preferences::Save();
  UserPrefs::SetInt(kGuestIdKey, iGuestUserID);
}

void LG_PlayerNode::TakeProfile(const UserLoginResDef& profile) {
  const auto money = RequireNumber<int64_t>(profile.szMoney);
  const int award = HeldBackAward(profile);
  NowExp = RequireNumber<float>(profile.szNowExp);
  iMoney = std::max(money, INT64_MIN + award) - award;
  szNickName = profile.szNickName;
  iSexType = profile.iSex;
  szShowUrl = profile.szImgUrl;
  szLoginIP = Tools::GetStrIP(profile.iLoginIP);
  iClintLoginTime = Tools::GetTimeStamp();

  iServerTimeStamp = profile.iServerTimeStamp;
  iTotalInfullNum = profile.iTotalInfullNum;
  iRemainReliefTimes = profile.iRemainReliefTimes;
  iVipType = profile.iVipType;
  iServerID = profile.iServerID;
  iCenterServerID = profile.iCenterServerID;
  iGameID = profile.iGameID;
  iLoginFlagOne = profile.iLoginFlagOne;
  iLoginFlagTwo = profile.iLoginFlagTwo;
  iLoginFlagFour = profile.iLoginFlagFour;
  iSpreaderId = profile.iSpreaderId;
  iRegAgentID = profile.iRegAgentID;
  iLoginAwardDay = profile.iLoginAwardDay;
  iLoginAwardState = profile.iLoginAwardState;
  iLoginType = profile.iLoginType;
  iChargeFlagOne = profile.iChargeFlagOne;
  iFBLoginAward = profile.iFBLoginAward;
  iAllGameNum = profile.iAllGameNum;
  iAllGameTime = profile.iAllGameTime;
  iExAwardMoney = profile.iExAwardMoney;
  iSpreaderLottery = profile.iSpreaderLottery;
  iSpreaderNum = profile.iSpreaderNum;
  iExchangeHFNum = profile.iExchangeHFNum;
  szWhatsappID = profile.szWhatsappID;
  szUserRemark = profile.szUserRemark;
  iCZDoubleTime = profile.iCZDoubleTime;
  szBindPhone = profile.szBindPhone;
  szSignInAwardInfo = profile.szSignInAwardInfo;
  iVipBagState = profile.iVipBagState;
  szActiChargeKey = profile.szActiChargeKey;
  iShowActiChargeState = profile.iShowActiChargeState;
}

}  // namespace lobby
