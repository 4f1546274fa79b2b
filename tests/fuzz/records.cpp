// Every record of the protocols, read from any bytes. What a record reads it writes again, and what it writes reads
// back to the same record.
#include "games/eightball/records.h"
#include "framework/protocol/other_records.h"
#include "framework/protocol/table_records.h"
#include "games/eightball/private_room/records.h"
#include "games/match/flow/records.h"
#include "games/snooker/records.h"
#include "net/login/answers.h"
#include "net/login/requests.h"
#include "platform/slot/history.h"
#include "platform/slot/records.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

namespace {

template <class... Records>
struct RecordList {
  static constexpr size_t kCount = sizeof...(Records);

  template <class Visit>
  static void With(size_t index, Visit&& visit) {
    size_t i = 0;
    ((i++ == index ? visit(static_cast<Records*>(nullptr)) : void()), ...);
  }
};

namespace fw = framework;
namespace eb = games::eightball;
namespace mt = games::match;
namespace snk = games::snooker;
namespace slot = platform::slot;

using All = RecordList<
    // The game server's header, and what every session and table shares.
    net::MsgHeadDef, fw::CommonKeepAliveMsgDef, fw::CommonMsgDef, fw::CommonClientResDef, fw::NetWorkTestDef,
    fw::AuthenReqDef, fw::AuthenResDef, fw::CenterServerResDef, fw::ClientServerInfoDef, fw::ActivityInfoToClientMsgDef,
    fw::ActGameBaseTaskInfoMsgDef, fw::ActGameBaseTaskTipsMsgDef, fw::ActGameGetLiBaoMsgDef, fw::FdCreateRoomRes,
    fw::GameInfoResDef, fw::ClientPlayerInfoDef, fw::PlayerLeaveTableReqDef, fw::PlayerLeaveTableNoticeDef,
    fw::GamePlayerReadyNoticeDef, fw::GameSitDownReqDef, fw::GameSitDownResDef, fw::FaceChatMsgDef,
    fw::PlayerTuoguanDef, fw::RefreshUserInfoReqDef, fw::RefreshUserInfoResDef, fw::PlayerUpdateLvdDef,
    fw::GameChatInfoDef, fw::YBInfoToClientMsgDef, fw::ChangeServerMsgDef, fw::CommBullMsgDef, fw::GameAgainLoginResDef,
    fw::ClientGPSInfoReqDef, fw::GameIntoMoneyReqDef, fw::GameIntoMoneyResDef, fw::OneTaskMsgDef, fw::SendGiftPropDef,
    fw::FdJoinRoomRes,
    // The match, and each game's own.
    mt::MoveStickInfoDef, mt::MoveWhiteBallInfoDef, mt::HitReqDef, mt::HitResultInfoDef, mt::HitTimeDef,
    mt::GameResultExTipDef, eb::EB_GameStartServerDef, eb::EB_HitServerDef, eb::EB_HitResultInfoDef,
    eb::EB_GameResultServerDef, eb::EB_GameAgainLoginExtraDef, eb::EbFdGameInfoRes, eb::EbFdGameStartNotice,
    eb::EbEarlyDisbandRes, eb::EbHistoryUser, eb::EbHistoryResultNotice, snk::SNK_GameStartServerDef,
    snk::SNK_HitServerDef, snk::SNK_HitTimeOutDef, snk::SNK_ScoreInfoDef, snk::SNK_PlayerSurrenderDef,
    snk::SNK_GameResultServerDef, snk::SNK_MoveColorBallInfoDef, snk::SNK_SyncAllBallsPosition,
    snk::SNK_GameAgainLoginExtraDef, physics::EB_ObjectInfo, physics::EB_HRI_OneBallInfoDef,
    // The login server's requests and replies.
    net::LBMsgHeadDef, net::AppActivateReqDef, net::FBThirdLoginReqDef, net::GuestLoginReqDef, net::RoomInfoMsg,
    net::GetRoomOnLineNumReqDef, net::GameMobOrPCUserGameStateDef, net::GetOneUserGameInfoReqDef,
    net::SetUserInfoReqDef, net::GetProxyInfoReqDef, net::GetUserURLReqDef, net::FindUserNowGameReq,
    net::GetOtherAwardReqDef, net::SearchUserInfoReq, net::UserIDPwdLoginReqDef, net::Msg::CommonRes, net::CommonError,
    net::CheckVersionResDef, net::RollNoticeResDef, net::ThirdLoginResDef, net::GuestLoginResDef, net::UserLoginResDef,
    net::RoomInfoRes, net::GetRoomOnLineNumResDef, net::RoomOnLineNumDef, net::GetReliefRes,
    net::GameRecordGameStateResDef, net::GetOneUserGameInfoResDef, net::GetProxyInfoResDef, net::GetUserURLResDef,
    net::FindUserNowGameRes, net::GetAwardResDef, net::GetAwardInfoDef, net::RefreshInfullRes, net::SearchUserInfoRes,
    net::UserIDPwdLoginResDef, net::GameConfResDef, net::HttpRoomTypeInfo, net::HttpServerInfo, net::HttpProxyInfoDef,
    net::OneUserGameInfoDef,
    // The slot games' server.
    slot::ClientPlayerInfoDef, slot::JPInfoNoticeDef, slot::GameExtraInfoDef, slot::ClientPlayerChargeReqDef,
    slot::RefreshUserInfoReqDef, slot::RefreshUserInfoResDef, slot::BaseInfoBase, slot::LocalHistoryBigWinDef>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const ByteView bytes = fuzz::View(data + 1, size - 1);
  All::With(data[0] % All::kCount, [&]<class Record>(Record*) {
    fuzz::Refused([&] {
      size_t offset = 0;
      const auto record = net::XConvert::ToObject<Record>(bytes, offset);
      FUZZ_CHECK(offset <= bytes.size());
      // A fixed-width text may have been cut inside a character, which reads back as a replacement: so the bytes
      // settle only once they have been written twice.
      const Bytes once = net::XConvert::ToByte(record);
      const Bytes twice = net::XConvert::ToByte(net::XConvert::ToObject<Record>(once));
      FUZZ_CHECK(net::XConvert::ToByte(net::XConvert::ToObject<Record>(twice)) == twice);
    });
  });
  return 0;
}
