/*
 * Takes a client from its first configuration request to its profile. The guest and password
 * logins need no token: they look up the account by the ID in the request's head and answer with
 * its ID and token. The profile request must then carry both, because it goes through Requester.
 */
#include "standins/server/login/sign_in.h"

#include "engine/core/clock.h"
#include "engine/core/codec/crypto.h"
#include "net/login/answers.h"
#include "net/util/tools.h"
#include "standins/server/login/lobby.h"

namespace standins {
namespace {

constexpr int kWrongPassword = 5;
constexpr size_t kGuestCodeLength = 32;

/// A code of an earlier run is unknown, and gets a new guest.
Bytes SignGuestIn(Accounts& accounts, const SignedRequest& request) {
  Account* guest = accounts.Find(request.head.iUserID);
  const std::string code = request.As<GuestLoginReqDef>().szGuestCode;
  // An unknown ID, an empty code and a wrong code all lead to a new guest instead of an error. A
  // matching code gives the same account and token again.
  if (!guest || code.empty() || !SecretsEqual(ToBytes(guest->guestCode), ToBytes(code))) {
    guest = &accounts.Create("Guest");
    guest->guestCode = RandomKey(kGuestCodeLength);
  }
  return XConvert::ToByte(GuestLoginResDef{guest->id, guest->token, guest->guestCode});
}

Bytes CheckPassword(Accounts& accounts, const SignedRequest& request) {
  const Account* account = accounts.Find(request.head.iUserID);
  const std::string digest = request.As<UserIDPwdLoginReqDef>().szSecondPwd;
  // The client sends a digest, so the stored password is hashed before the comparison. An unknown
  // ID and a wrong password get the same answer, which does not tell which of them was wrong.
  if (!account || !SecretsEqual(ToBytes(Tools::StrToMD5(account->password)), ToBytes(digest))) {
    throw Refusal(kWrongPassword, "The user ID or the password is wrong.");
  }
  return XConvert::ToByte(UserIDPwdLoginResDef{account->id, account->token});
}

// Coins and experience travel as text, the time as whole seconds in 32 bits.
Bytes Profile(const Account& account) {
  return XConvert::ToByte(UserLoginResDef{.szNickName = account.nickname,
                                          .iSex = account.female,
                                          .szImgUrl = account.avatarUrl,
                                          .szMoney = std::to_string(account.coins),
                                          .szNowExp = std::to_string(account.experience),
                                          .iServerTimeStamp = static_cast<int32_t>(Clock::UtcSeconds()),
                                          .iRemainReliefTimes = account.reliefsLeft,
                                          .iAllGameNum = account.matches});
}

}  // namespace

void AddSignIn(Servers& servers) {
  SignedService& login = servers.login;
  // Sends the same limit that GrantRelief tests, so that client and server agree on who may ask.
  login.On(HttpMsgType::HANDLE_GAME_CONFIG,
           [](const SignedRequest&) { return XConvert::ToByte(GameConfResDef{.iShowAlmsMoney = kReliefBelow}); });
  login.On(HttpMsgType::HANDLE_APP_ACTIVATE, [](const SignedRequest&) { return Bytes(); });
  // It names no version, so that every client is new enough.
  login.On(HttpMsgType::HANDLE_VERSION_CHECK,
           [](const SignedRequest&) { return XConvert::ToByte(CheckVersionResDef{}); });

  Accounts& accounts = servers.Shared<Accounts>();
  // Without std::ref, bind_front would try to store a copy of the accounts, and new guests would
  // not reach the shared ones.
  login.On(HttpMsgType::HANDLE_GUEST_LOGIN, std::bind_front(SignGuestIn, std::ref(accounts)));
  login.On(HttpMsgType::HANDLE_USERID_PWD_LOGIN, std::bind_front(CheckPassword, std::ref(accounts)));
  login.On(HttpMsgType::HANDLE_USER_LOGIN,
           [&servers](const SignedRequest& request) { return Profile(Requester(servers, request)); });
}

}  // namespace standins
