#include "engine/canvas/image.h"
#include "engine/host/host.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "framework/config/agent_profiles.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "games/eightball/logic_mediator.h"
#include "games/eightball/private_room/history_page.h"
#include "games/eightball/private_room/pop_ups.h"
#include "games/match/flow/views.h"
#include "tests/games/eightball/pictured_match.h"

namespace games::eightball {
namespace {

using testing::ElementsAre;
using Message = EB_FactoryMessage;

class PrivateRoom : public PicturedMatch {
 protected:
  void Enter(int owner = kOwnId) {
    LoadScene(kPrivateRoom, true);
    GdUtil::Player().szNickName = "Alex";
    Admit();
    Say(AG_FactoryMessage::GAME_INFO_RES_MSG,
        EbFdGameInfoRes{
            {.ResType = GameInfoNotifyType::SitDown, .MinStartNum = 2}, owner, 480913, 5, 77, 0, 0, "1,500,30,1,0,1"});
    Say(AG_FactoryMessage::GAME_PLAYER_INFO_MSG,
        ClientPlayerInfoDef{.UserID = kOwnId, .szNickName = "Alex", .cServerTablePos = 1});
    RunFor(1);
  }
  void PlayAGame() {
    Say(AG_FactoryMessage::GAME_PLAYER_INFO_MSG,
        ClientPlayerInfoDef{.UserID = kOtherId, .szNickName = "Mira", .cServerTablePos = 2});
    EbFdGameStartNotice start{{}, kStartUtc + 1800};
    for (int ball = 1; ball <= 15; ++ball) start.cBallIndex[ball - 1] = static_cast<int8_t>(ball);
    Say(match::MatchMessage::kGameStart, start);
    RunFor(6);
  }
  void Close(int64_t start, int64_t end, std::vector<EbHistoryUser> users) {
    Say(Message::FDTableHistoryResultNoticeMsgType, EbHistoryResultNotice{{}, 3, start, end, std::move(users)});
    RunFrames(2);
  }

  static EB_LogicMediator& Room() { return *EB_LogicMediator::GetInstance(); }
  /// "rank nick hands profit", with a star on the marked one.
  static std::vector<std::string> Lines(Ref<EbFdHistoryResultPage> page) {
    std::vector<std::string> lines;
    for (const Ref<SceneObject>& entry : page->At("Bg/history/record/list/content")->Children()) {
      if (!entry->IsActive()) continue;
      std::string& line = lines.emplace_back(entry->Get<Image>()->IsEnabled() ? "*" : "");
      for (const char* part : {"rank", "nick", "hands", "profit"}) line += entry->At<Text>(part)->GetText() + " ";
    }
    return lines;
  }
};

TEST_F(PrivateRoom, ShowsItsRulesAndSharesItsCode) {
  Enter();
  EXPECT_FALSE(Flow().IsShowingGuide());
  EXPECT_TRUE(UISpriteAtlas::GetSprite("8ball_game_ms_classic")) << "a private room adds its own atlas";
  Picture("room_waiting");
  Click(Flow().m_gameMainUI->At("FdRule"));
  Picture("room_rules");
  std::vector<std::string> rules;
  for (const auto& row : Room().FdTableInfoPopUp->At("content_node/8Ball_Content/list")->Children()) {
    rules.push_back(row->At<Text>("Bg/content")->GetText());
  }
  EXPECT_THAT(rules, ElementsAre("Classic", "500", "30 min", "Cost Sharing"));
  Click(Room().FdTableInfoPopUp->At("content_node/BtnClose"));

  std::vector<std::string> shared;
  Host::Provide("com.third.share.ShareManage", "ShareRequest", [&](Arguments arguments) {
    shared.push_back(fmt::format("{} {}", FromValue<int>(arguments[0]), FromValue<std::string>(arguments[1])));
    return Value();
  });
  AgentProfiles::GetAgentInfo().m_iAgentID = 110000;
  Deployment::Set("share.webAddress", "https://web");
  for (const std::string name : {"linkAddress", "packageId", "storeId", "bundleId"})
    Deployment::Set("share.store." + name, name);
  Click(Flow().m_gameMainUI->At("RuleDisplay/Invite"));
  Picture("room_share");
  Click(Room().FdSharePopUp->At("content_node/8Ball_Content/whatsApp"));
  EXPECT_THAT(
      shared,
      ElementsAre(R"(1 {"share_type":3,"content":"#Parlowen# 8Ball Table Code: 480913 | Amount 500 | 30 Mins | )"
                  R"(Cost sharing\n{URL}","short_url":1,"share_url":"linkAddress?link=https://web?param=userId_11_)"
                  R"(tableId_480913&apn=packageId&isi=storeId&ibi=bundleId&st=[Click to join the table directly]"})"));
}

TEST_F(PrivateRoom, AGameIsRecordedOnce) {
  Enter();
  const Path file = Folders::Data() / "fd_record_11/77.dat";
  EXPECT_FALSE(FileExists(file));
  PlayAGame();
  const std::string record = ReadTextFile(file);
  EXPECT_THAT(record, testing::MatchesRegex(R"(\{"game_id":2009,"fd_game_num":77,"room_code":480913,"end_type":0,)"
                                            R"("create_time":17000000[0-9]{2},"last_sync_time":0,"begin_time":0,)"
                                            R"("game_rules":"1,500,30,1,0,1","group_id":0,"details":\{\}\})"));
  PlayAGame();
  EXPECT_EQ(ReadTextFile(file), record);
}

TEST_F(PrivateRoom, OnlyItsOwnerAsksToDisbandItAndIsToldTheAnswer) {
  Enter();
  Click(Flow().m_gameMainUI->At("Btn_GameSet"));
  RunFor(0.5);
  Click(Flow().m_gameMainUI->At("GameSet_Layer/Bg_fd/Btn_Disband"));
  EXPECT_EQ(CountSent(Message::EarlyDisbandReqMsgType), 1);
  EB_TableItem::Instance().FdTableDetail->OwnerUserId = kOtherId;
  Room().TryDisband();
  EXPECT_EQ(CountSent(Message::EarlyDisbandReqMsgType), 1);

  const std::string later = "This room will be disband when current game is completed";
  for (const auto& [status, text] : {std::pair<int, std::string>{200, ""},
                                     {201, later},
                                     {500, ""},
                                     {402, later},
                                     {400, "This room is not belonged to you, you can not disband it"}}) {
    Say(Message::EarlyDisbandResMsgType, EbEarlyDisbandRes{{}, status});
    EXPECT_EQ(BoxText(), text) << status;
    RunFor(3.1);
  }
}

TEST_F(PrivateRoom, ItsHistoryRanksEveryPlayer) {
  Enter();
  Close(kStartUtc, kStartUtc + 30,
        {{5, -100'000, 1, "Kofi"}, {kOwnId, 100'500, 3, "Alex"}, {kOtherId, -500, 2, "Mira"}});
  const auto page = Room().WinResultPage;
  Picture("room_history_win");
  EXPECT_THAT(Lines(page), ElementsAre("*1 Alex 3 +100.5K ", "2 Mira 2 -500 ", "3 Kofi 1 -100K "));
  EXPECT_EQ(TextAt(page, "Bg/history/table/time/range"), "11.14 22:13 - 11.14 22:13");
  EXPECT_EQ(TextAt(page, "Bg/history/table/time/count"), "(Total duration: 1min)");
  EXPECT_FALSE(Room().LostResultPage->GetObject().IsActive());
}

TEST_F(PrivateRoom, OneThatNeverStartedEndsOnTheLosingPageWithoutTimes) {
  Enter();
  Close(0, kStartUtc, {{kOtherId, 0, 0, "Mira"}});
  const auto page = Room().LostResultPage;
  Picture("room_history_lose");
  EXPECT_THAT(Lines(page), ElementsAre("1 Mira 0 0 "));
  EXPECT_EQ(TextAt(page, "Bg/tv/amount/number"), "0");
  EXPECT_EQ(TextAt(page, "Bg/history/table/time/range") + TextAt(page, "Bg/history/table/time/count"), "");
  Click(page->At("Quit"));
  EXPECT_TRUE(RunUntil([&] { return !ReturnRecord().IsNil(); }, 5));
}

TEST(PrivateRoomRecords, BadRulesAndCountsAreRefused) {
  for (const char* rule : {"", "1,500,30,1,0", "1,500,x,1,0,1", "1,4294967296,30,1,0,1"}) {
    EXPECT_THROW(EbFdTableDetail({.RoomRule = rule}), FormatError) << rule;
  }
  Bytes notice = XConvert::ToByte(EbHistoryResultNotice{.HistoryUsers = {{}, {}}});
  notice.resize(notice.size() - 44);
  EXPECT_THROW(XConvert::ToObject<EbHistoryResultNotice>(notice), FormatError);
}

}  // namespace
}  // namespace games::eightball
