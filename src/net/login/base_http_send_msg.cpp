#include "net/login/base_http_send_msg.h"

#include <list>

#include "engine/core/codec/encoding.h"
#include "net/client_context.h"
#include "net/http/simple_http.h"
#include "net/transport/dispatcher_util.h"
#include "net/transport/receivers.h"
#include "net/util/tools.h"

namespace net {
namespace {

constexpr int kActivationConsentKind = 3;

struct Sender {
  std::string nextKey;
  std::list<CSimpleHttp> errorReports;  ///< Kept while they run.
};

void PostFailure(const char* kind, int msgType) {
  const std::string text = ClientContext().BaseText("networkException", "Network anomaly,please try again later!");
  InsideMsgUtil::SendInsideMsg(kNetStatusError, text);
  if (msgType != BaseHttpSendMsg::kNoMsgType) InsideMsgUtil::SendInsideMsg(kind, SocketDetailInfo{text, msgType, kind});
}

template <class Request = LBMsgHeadDef>
void Send(int msgType, const Request& request = {}) {
  const auto key = BaseHttpSendMsg::GetUseDispatcherKey(msgType);
  if (key && BaseHttpSendMsg::CheckNetStatusOK(msgType)) DispatcherUtil::SendMsg(msgType, request, *key);
}

}  // namespace

void BaseHttpSendMsg::UseDispatcherKey(std::string key) { Service<Sender>().nextKey = std::move(key); }

std::optional<std::string> BaseHttpSendMsg::GetUseDispatcherKey(int msgType) {
  std::string key = std::exchange(Service<Sender>().nextKey, {});
  if (key.empty()) key = ClientContext().HttpKey();
  if (!key.empty()) return key;
  PostFailure(kHttpNoDispatcher, msgType);
  Log::Error("strDispatcherKey null or empty");
  return std::nullopt;
}

bool BaseHttpSendMsg::CheckNetStatusOK(int msgType) {
  if (ClientContext().NetStatusID() != 0) return true;
  PostFailure(kHttpNetStatusError, msgType);
  return false;
}

void BaseHttpSendMsg::SendAppActivate() {
  const IClientContext& client = ClientContext();
  Send(HttpMsgType::HANDLE_APP_ACTIVATE,
       AppActivateReqDef{.szBuff = client.PrivacyConsentState(kActivationConsentKind) > 0 ? "1" : "0",
                         .szLanguageName = client.SystemLanguageName(),
                         .szDeviceCountryCode = client.DeviceCountryCode(),
                         .szDeviceLanguageName = client.SystemLanguageName(),
                         .szDeviceBrand = client.DeviceMaker(),
                         .szDeviceModel = client.DeviceModel()});
}

void BaseHttpSendMsg::SendCheckVerUpdateInfo() { Send(HttpMsgType::HANDLE_VERSION_CHECK); }

void BaseHttpSendMsg::SendGetGameConfReq() { Send(HttpMsgType::HANDLE_GAME_CONFIG); }

void BaseHttpSendMsg::SendFBThirdUserLogin(const std::string& openId, const std::string& openKey) {
  Send(HttpMsgType::HANDLE_FB_THIRD_LOGIN, FBThirdLoginReqDef{.szThirdOpenID = openId, .szThirdOpenKey = openKey});
}

void BaseHttpSendMsg::SendGuestLogin(const std::string& guestCode) {
  Send(HttpMsgType::HANDLE_GUEST_LOGIN,
       GuestLoginReqDef{.szGuestCode = guestCode, .szMobileName = ClientContext().DeviceModel()});
}

void BaseHttpSendMsg::SendUserLogin() { Send(HttpMsgType::HANDLE_USER_LOGIN); }

void BaseHttpSendMsg::SendHttpRoomInfoReq() { Send(HttpMsgType::HANDLE_ALL_SERVER, RoomInfoMsg{}); }

void BaseHttpSendMsg::SendGetRoomOnlineNum(int gameId) {
  Send(HttpMsgType::HANDLE_GET_ROOM_ONLINE_NUM, GetRoomOnLineNumReqDef{.iGameID = gameId});
}

void BaseHttpSendMsg::SendGetRelief() { Send(HttpMsgType::HANDLE_USER_RELIEF); }

void BaseHttpSendMsg::SendGetOneUserGameInfoReq() {
  Send(HttpMsgType::HANDLE_USER_GAME_INFO, GetOneUserGameInfoReqDef{.iUserId = ClientContext().ScenePlayer().iUserID});
}

void BaseHttpSendMsg::SendSetUserInfoReq(const std::string& nickName, int sex, int showId) {
  Send(HttpMsgType::HANDLE_SET_USER_INFO, SetUserInfoReqDef{.szNickName = nickName, .iSex = sex, .iShowID = showId});
}

void BaseHttpSendMsg::SendGetProxyInfoReq(const std::vector<int32_t>& unreachable) {
  GetProxyInfoReqDef request;
  auto& slots = request.iNotConnectIP;
  std::copy_n(unreachable.begin(), std::min(unreachable.size(), slots.size()), slots.begin());
  Send(HttpMsgType::HANDLE_GET_NEW_PROXY_INFO, request);
}

void BaseHttpSendMsg::SendGetUserURLReq(int userId) {
  Send(HttpMsgType::HANDLE_GET_USER_URL, GetUserURLReqDef{.iSearchUserID = userId});
}

void BaseHttpSendMsg::SendFindUserNowGame(int userId) {
  Send(HttpMsgType::HANDLE_FIND_USER_NOW_GAME, FindUserNowGameReq{.iSearchUserID = userId});
}

void BaseHttpSendMsg::SendGetOtherAwardReq(int type) {
  Send(HttpMsgType::HANDLE_GET_OTHER_AWARD, GetOtherAwardReqDef{.iType = type});
}

void BaseHttpSendMsg::SendRefreshInfull() { Send(HttpMsgType::HANDLE_REFRESH_INFULL); }

void BaseHttpSendMsg::SendSearchUserInfoReq() {
  Send(HttpMsgType::HANDLE_SEARCH_USERINFO, SearchUserInfoReq{.iSearchUserID = ClientContext().ScenePlayer().iUserID});
}

void BaseHttpSendMsg::SendUserIDPwdLogin(const std::string& secondPassword, int type, const std::string& msgCode,
                                         int ifNewPhone) {
  Send(HttpMsgType::HANDLE_USERID_PWD_LOGIN,
       UserIDPwdLoginReqDef{
           .szSecondPwd = secondPassword, .iType = type, .szMsgCode = msgCode, .iIfNewPhone = ifNewPhone});
}

void BaseHttpSendMsg::SendExceptionData(int type, const std::string& errorMsg, const std::string& exInfo) {
  if (errorMsg.empty() || !CheckNetStatusOK()) return;
  const IClientContext& client = ClientContext();
  const std::string address = fmt::format(
      "{0}?type={1}&mac={2}&userId={3}&agentId={4}&deviceType={5}&osVersion={6}&clientVersion={7}&exInfo={8}&errMsg={"
      "9}",
      client.CommErrLogURL(), type, PercentEncode(client.MacAddress()), client.ScenePlayer().iUserID, client.AgentID(),
      PercentEncode(client.DeviceModel()), PercentEncode(client.OsVersion()), PercentEncode(client.SelfAppVersion()),
      HexUtil::Bytes2HexString(AsBytes(exInfo)), HexUtil::Bytes2HexString(AsBytes(errorMsg)));

  auto& reports = Service<Sender>().errorReports;
  reports.remove_if([](const CSimpleHttp& report) { return !report.IsRunning(); });
  CSimpleHttp& report = reports.emplace_back();
  report.Connection = CSimpleHttp::ConnectionType::POST;
  report.AsyncVisit(address);
}

void BaseHttpSendMsg::SendGoogleVacData(const std::string& orderNo, const std::string& purchaseData,
                                        const std::string& dataSignature,
                                        const std::function<void(const Bytes&)>& result) {
  Bytes reply = ToBytes("-1#");
  if (CheckNetStatusOK()) {
    const std::string address =
        fmt::format("{0}?orderNo={1}&purchaseData={2}&dataSignature={3}", ClientContext().InfullNoticeURL(),
                    PercentEncode(orderNo), PercentEncode(purchaseData), PercentEncode(dataSignature));
    reply = CSimpleHttp::HttpGet(address, "text/html;charset=utf-8");
  }
  if (result) result(reply);
}

}  // namespace net
