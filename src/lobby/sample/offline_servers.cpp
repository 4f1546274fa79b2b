#include "lobby/sample/offline_servers.h"

#include "net/login/base_http_send_msg.h"
#include "net/util/tools.h"

namespace lobby {
namespace {

constexpr int kUser = 10000;
constexpr char kToken[] = "404040";
constexpr int kGame = 76, kRoom = 7600, kPort = 8080;

Bytes Success(const auto&... records) { return XConvert::ToByte(Msg::CommonRes{}, records...); }

Bytes OneRoom(int32_t address, int32_t secondAddress) {
  return Success(RoomInfoRes{1, 1},
                 HttpRoomTypeInfo{.iGameID = kGame,
                                  .iRoomID = kRoom,
                                  .szMinMoneyLimit = "100000",
                                  .szMaxMoneyLimit = "10000000000",
                                  .iBasePoint = 10000,
                                  .iMinPoint = 10000,
                                  .iMaxPoint = 100000},
                 HttpServerInfo{.iGameID = kGame,
                                .iServerID = kRoom,
                                .iServerIP = address,
                                .iServerPort = kPort,
                                .iServerIP2 = secondAddress,
                                .iServerPort2 = kPort,
                                .iRoomID = kRoom,
                                .iLongTime = 24,
                                .iChecked = 1,
                                .iRoomOnlineNum = 10});
}

/// The transport's hold on a stub that the scene owns.
class Reached : public IVirtualServer {
 public:
  explicit Reached(Ref<OfflineServer> server) : m_server(std::move(server)) {}

  void HandleNetMsg(int iMsgType, ByteView pMsg) override {
    if (!m_server) return Log::Warning("The offline server is gone: message {} is dropped", iMsgType);
    m_server->HandleNetMsg(iMsgType, pMsg);
  }
  void RegisterQueueData(MsgQueue& queMsg, MsgQueue& queNoLockMsg, StatusQueue& queSocketExp) override {
    if (m_server) m_server->RegisterQueueData(queMsg, queNoLockMsg, queSocketExp);
  }

 private:
  Ref<OfflineServer> m_server;
};

}  // namespace

std::shared_ptr<IVirtualServer> OfflineServer::Reach(Ref<OfflineServer> server) {
  return std::make_shared<Reached>(std::move(server));
}

void LoginLogic::HandleNetMsg(int iMsgType, ByteView) {
  const auto answer = [&](const auto&... records) { SendMsgToClient(iMsgType, Success(records...)); };
  switch (iMsgType) {
    case HttpMsgType::HANDLE_APP_ACTIVATE:
      return answer();
    case HttpMsgType::HANDLE_VERSION_CHECK:
      return answer(CheckVersionResDef{"1.01", "1.01"});
    case HttpMsgType::HANDLE_GAME_CONFIG:
      return answer(GameConfResDef{});
    case HttpMsgType::HANDLE_FB_THIRD_LOGIN:
      return answer(ThirdLoginResDef{kUser, kToken});
    case HttpMsgType::HANDLE_GUEST_LOGIN:
      return answer(GuestLoginResDef{kUser, kToken});
    case HttpMsgType::HANDLE_USER_LOGIN:
      return answer(UserLoginResDef{.szNickName = "TEST",
                                    .iSex = 1,
                                    .szMoney = "100000000",
                                    .szNowExp = "5.0",
                                    .iServerTimeStamp = Tools::GetTimeStamp(),
                                    .szLotteryNum = "0"});
    case HttpMsgType::HANDLE_ALL_SERVER:
      return SendMsgToClient(iMsgType, OneRoom(serverAddress, secondServerAddress));
    default:
      Log::Error("LoginLogic HandleNetMsg,msgType={}", iMsgType);
  }
}

void LobbyLogic::HandleNetMsg(int iMsgType, ByteView) {
  if (iMsgType != HttpMsgType::HANDLE_GET_NEW_PROXY_INFO)
    return Log::Error("LobbyLogic HandleNetMsg,msgType={}", iMsgType);
  SendMsgToClient(iMsgType, Success(GetProxyInfoResDef{}));
}

}  // namespace lobby
