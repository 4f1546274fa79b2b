// The requests to the login server. Their answers reach the scene's receivers under the request's message type.
#pragma once

#include "net/login/answers.h"
#include "net/login/requests.h"

namespace net {

/// Carries a text for the user.
inline constexpr char kNetStatusError[] = "netStatusError";
// These two carry a SocketDetailInfo.
inline constexpr char kHttpNoDispatcher[] = "httpNoDispatcher";
inline constexpr char kHttpNetStatusError[] = "httpNetStatusError";

/// Without a transport key or without a network a sender sends nothing, and posts the inside messages above.
class BaseHttpSendMsg {
 public:
  /// As a message type, it asks for "netStatusError" alone.
  static constexpr int kNoMsgType = -999;

  /// For the next request only, in place of the scene's HTTP key.
  static void UseDispatcherKey(std::string key);
  /// Uses that key up.
  static std::optional<std::string> GetUseDispatcherKey(int msgType);
  static bool CheckNetStatusOK(int msgType = kNoMsgType);

  static void SendAppActivate();
  static void SendCheckVerUpdateInfo();
  static void SendGetGameConfReq();
  static void SendFBThirdUserLogin(const std::string& openId, const std::string& openKey);
  static void SendGuestLogin(const std::string& guestCode);
  static void SendUserLogin();
  static void SendHttpRoomInfoReq();
  static void SendGetRoomOnlineNum(int gameId);
  static void SendGetRelief();
  /// The client reports no game states: nothing is sent.
  static void SendRecordGameState(int /*type*/, int /*value*/, int /*gameId*/, int /*buffA*/ = 0, int /*buffB*/ = 0,
                                  const std::string& /*buffC*/ = {}, const std::string& /*buffD*/ = {}) {}
  static void SendGetOneUserGameInfoReq();
  static void SendSetUserInfoReq(const std::string& nickName, int sex, int showId);
  /// Only the first five addresses are sent.
  static void SendGetProxyInfoReq(const std::vector<int32_t>& unreachable);
  static void SendGetUserURLReq(int userId);
  static void SendFindUserNowGame(int userId);
  static void SendGetOtherAwardReq(int type);
  static void SendRefreshInfull();
  static void SendSearchUserInfoReq();
  static void SendUserIDPwdLogin(const std::string& secondPassword, int type, const std::string& msgCode,
                                 int ifNewPhone);

  /// An error report that nobody waits for.
  static void SendExceptionData(int type, const std::string& errorMsg, const std::string& exInfo);
  /// Relays a purchase receipt, and blocks until `result` has had the reply: "-1#" without a network. A failed
  /// request throws.
  static void SendGoogleVacData(const std::string& orderNo, const std::string& purchaseData,
                                const std::string& dataSignature, const std::function<void(const Bytes&)>& result);
};

}  // namespace net
