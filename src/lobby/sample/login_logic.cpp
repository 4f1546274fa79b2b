#include "lobby/sample/login_logic.h"

#include "engine/core/text/parse.h"
#include "engine/io/preferences.h"
#include "framework/config/game_define.h"
#include "framework/host/platform_api.h"
#include "framework/state/globe_data.h"
#include "lobby/sample/login_models.h"
#include "lobby/sample/sample_scene.h"
#include "lobby/screens.h"

namespace lobby {
namespace {

using Request = HttpMsgType;

enum UpdateLevel { kNoUpdate, kOptionalUpdate, kForcedUpdate };

constexpr int kFirstLoginTodayBit = 2;
constexpr std::array kHandled{Request::HANDLE_APP_ACTIVATE, Request::HANDLE_VERSION_CHECK,
                              Request::HANDLE_GAME_CONFIG,  Request::HANDLE_FB_THIRD_LOGIN,
                              Request::HANDLE_GUEST_LOGIN,  Request::HANDLE_USER_LOGIN,
                              Request::HANDLE_ALL_SERVER,   Request::HANDLE_USERID_PWD_LOGIN};

bool IsHandled(int msgType) { return std::ranges::count(kHandled, msgType) > 0; }
ServerConfig& Config() { return GlobeData::GetInstance().GetServerConfig(); }
bool IsInReview() { return Config().iIfIOSReview == 1; }
CheckVersionUpdate& Update() { return GlobeData::GetInstance().GetCheckVersionUpdate(); }
LocalUserLoginInfo& Remembered() { return GdUtil::GetGlobalParams<LG_GlobalParams>()->GetLocalUserLoginInfo(); }

/// "1.05" is 105.
int Hundredths(const std::string& version) {
  return version.empty() ? 0 : ToInt(std::round(RequireNumber<double>(version) * 100));
}

void TakeActivation(const Answer& answer) {
  if (answer.Failed()) Log::Error(answer.ErrorText());
  if (!IsInReview()) return BaseHttpSendMsg::SendCheckVerUpdateInfo();
  Update().iUpdateLev = kNoUpdate;
}

void TakeVersion(Answer& answer) {
  const auto version = answer.Read<CheckVersionResDef>();
  CheckVersionUpdate update = Update();
  update.szNowVersionNum = version.szNowVersionNum;
  update.szNowVersionNumLast = version.szNowVersionNumLast;
  if (version.iUpdateMsgLen > 0 && version.iUpdateUrlLen > 0) {
    update.strUpdateMsg = answer.ReadText(version.iUpdateMsgLen);
    update.strUpdateUrl = answer.ReadText(version.iUpdateUrlLen);
  }
  const int own = GdUtil::GlobalParams().iVersion;
  if (own >= Hundredths(version.szNowVersionNum)) {
    update.iUpdateLev = kNoUpdate;
  } else {
    update.iUpdateLev = own < Hundredths(version.szNowVersionNumLast) ? kForcedUpdate : version.iUpdateLev;
  }
  Update() = std::move(update);
}

void TakeSignIn(const auto& answer) {
  GdUtil::Player().iUserID = answer.iUserID;
  GdUtil::Player().szUserToken = answer.szUserToken;
  BaseHttpSendMsg::SendUserLogin();
}

void SendGuestLogin() {
  const LocalUserLoginInfo& guest = Remembered();
  if (guest.iGuestUserID > 0 && !guest.szGuestCode.empty()) {
    GdUtil::Player().iUserID = guest.iGuestUserID;
    Log::Info("GuestLogin iGuestUserID={}", guest.iGuestUserID);
  }
  BaseHttpSendMsg::SendGuestLogin(guest.szGuestCode);
}

void TakeGuestLogin(const GuestLoginResDef& answer) {
  if (answer.iUserID > 0 && !answer.szGuestCode.empty()) {
    Remembered().iLastLoginType = LocalUserLoginInfo::kGuest;
    Remembered().iGuestUserID = answer.iUserID;
    Remembered().szGuestCode = answer.szGuestCode;
  }
  TakeSignIn(answer);
}

void TakeProfile(const UserLoginResDef& profile) {
  GdUtil::GetPlayer<LG_PlayerNode>()->TakeProfile(profile);
  if (GlobeData::GetUserInfoFlagOneBit(profile.iLoginFlagOne, kFirstLoginTodayBit)) {
    Preferences::SetInt(fmt::format("today_into_game_{}", GdUtil::Player().iUserID), 0);
  }
  Remembered().SaveUserLoginInfo();
  BaseHttpSendMsg::SendHttpRoomInfoReq();
}

void RunRememberedLogin() {
  const LocalUserLoginInfo& last = Remembered();
  if (last.iLastLoginType == LocalUserLoginInfo::kGuest) {
    InsideMsgUtil::SendInsideMsg(GameDefine::GuestLogin);
  } else if (last.iLastLoginType == LocalUserLoginInfo::kAccount) {
    InsideMsgUtil::SendInsideMsg(GameDefine::AccountLogin,
                                 AccountAndDigest{std::to_string(last.iAccountUserID), last.szAccountPassword});
  } else {
    CloseBox();
  }
}

void OpenUpdatePage() { PlatformAPI::OpenBrowser(Update().strUpdateUrl); }

}  // namespace

void LoginLogicCommand::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  if (!IsHandled(msgType)) return;
  try {
    Take(msgType, Answer(msg));
  } catch (const FormatError&) {
    InsideMsgUtil::SendInsideMsg(kSocketError);  // Or the wait box, which has no button, would stay for good.
    throw;                                       // The mediator must not act on this answer.
  }
}

void LoginLogicCommand::Take(int msgType, Answer answer) {
  if (msgType == Request::HANDLE_APP_ACTIVATE) return TakeActivation(answer);
  if (answer.Failed()) return;
  switch (msgType) {
    case Request::HANDLE_GAME_CONFIG:
      Config().Take(answer.Read<GameConfResDef>());
      return BaseHttpSendMsg::SendAppActivate();
    case Request::HANDLE_VERSION_CHECK:
      return TakeVersion(answer);
    case Request::HANDLE_FB_THIRD_LOGIN:
      return TakeSignIn(answer.Read<ThirdLoginResDef>());
    case Request::HANDLE_GUEST_LOGIN:
      return TakeGuestLogin(answer.Read<GuestLoginResDef>());
    case Request::HANDLE_USERID_PWD_LOGIN:
      return TakeAccountLogin(answer.Read<UserIDPwdLoginResDef>());
    case Request::HANDLE_USER_LOGIN:
      return TakeProfile(answer.Read<UserLoginResDef>());
    case Request::HANDLE_ALL_SERVER:
      return StoreRooms(answer);
  }
}

void LoginLogicCommand::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  const bool isGuest = msgType == GameDefine::GuestLogin, isAccount = msgType == GameDefine::AccountLogin;
  if (isAccount && content.IsEmpty()) return;
  if (!isGuest && !isAccount && msgType != kSocketLinkSuccess) {
    Log::Info("LoginLogicCommand HandleInsideMsg,msgType={}", msgType);
  } else if (msgType == kSocketLinkSuccess || Config().iIfGetGameConfig == 0) {
    BaseHttpSendMsg::SendGetGameConfReq();
  } else {
    isGuest ? SendGuestLogin() : SendAccountLogin(content.As<AccountAndDigest>());
  }
}

void LoginLogicCommand::SendAccountLogin(const AccountAndDigest& account) {
  const auto& [userId, digest] = account;
  GdUtil::Player().iUserID = RequireNumber<int32_t>(userId);
  m_digestOnTrial = digest;
  BaseHttpSendMsg::SendUserIDPwdLogin(digest, 0, "", 0);
}

void LoginLogicCommand::TakeAccountLogin(const UserIDPwdLoginResDef& answer) {
  Remembered().iLastLoginType = LocalUserLoginInfo::kAccount;
  Remembered().iAccountUserID = answer.iUserID;
  Remembered().szAccountPassword = m_digestOnTrial;
  TakeSignIn(answer);
}

void LoginLogicMediator::HandleNetMsg(int msgType, ByteView msg, const std::string&) {
  if (!IsHandled(msgType)) return;
  if (msgType == Request::HANDLE_APP_ACTIVATE) {
    if (IsInReview()) CloseBox();  // No version check follows.
  } else if (const Answer answer(msg); answer.Failed()) {
    const bool canRetry = msgType == Request::HANDLE_GAME_CONFIG;
    Warn(answer.ErrorText(), canRetry ? SEL_MenuHandler(BaseHttpSendMsg::SendGetGameConfReq) : nullptr);
  } else if (msgType == Request::HANDLE_VERSION_CHECK) {
    OfferUpdateOrSignIn();
  } else if (msgType == Request::HANDLE_ALL_SERVER) {
    LoadBuiltInScene(GameDefine::SampleLobby);
  }
}

void LoginLogicMediator::OfferUpdateOrSignIn() {
  if (Update().iUpdateLev == kForcedUpdate) return Warn(Update().strUpdateMsg, OpenUpdatePage);
  if (!m_bFirstLogin) return CloseBox();
  if (Update().iUpdateLev == kOptionalUpdate) return Ask(Update().strUpdateMsg, OpenUpdatePage, RunRememberedLogin);
  m_bFirstLogin = false;
  RunRememberedLogin();
}

void LoginLogicMediator::HandleInsideMsg(const std::string& msgType, const MsgContent& content) {
  if (msgType == GameDefine::AccountLogin && content.IsEmpty()) {
    accountPanel->ShowUI(true);
  } else if (msgType == kSocketLinkSuccess || msgType == GameDefine::GuestLogin ||
             msgType == GameDefine::AccountLogin) {
    // Without a network the command's request has been refused already, with a box that has to stay.
    if (PlatformAPI::GetNetStatusID() != 0) ShowWaitBox();
  } else if (!WarnOfNetworkTrouble(msgType, content)) {
    Log::Info("LoginLogicMediator HandleInsideMsg,msgType={}", msgType);
  }
}

}  // namespace lobby
