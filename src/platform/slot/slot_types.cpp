#include "platform/slot/slot_types.h"

#include "net/util/tools.h"
#include "platform/slot/history.h"
#include "platform/slot/lua_scene_loader.h"
#include "platform/slot/object_pool.h"
#include "platform/slot/slot_scene.h"
#include "platform/slot/touches.h"

namespace platform::slot {
namespace {

struct KelbrinTools {
  static std::string GetMonyString(double JQ, int iType, bool bShowPlusFlag) {
    return net::Tools::GetMonyString(ToInt<int64_t>(JQ), iType, bShowPlusFlag);
  }
};

void DescribeMessages(Type<S_FactoryMessage>& type) {
  type.Constant("BET_SCOPES_COUNT", BET_SCOPES_COUNT)
      .Constant("GAME_PLAYER_INFO_MSG", S_FactoryMessage::GAME_PLAYER_INFO_MSG)
      .Constant("GAME_JP_INFO_MSG", S_FactoryMessage::GAME_JP_INFO_MSG)
      .Constant("GAME_EXTRAINFO_MSG", S_FactoryMessage::GAME_EXTRAINFO_MSG)
      .Constant("GAME_PLAYER_CHARGE_MSG", S_FactoryMessage::GAME_PLAYER_CHARGE_MSG)
      .Constant("GAME_REFRESH_USERINFO", S_FactoryMessage::GAME_REFRESH_USERINFO);
}

void DescribeInsideMessages(Type<S_GameDefine>& type) {
  type.Constant("SPIN", S_GameDefine::SPIN)
      .Constant("AUTOSPIN", S_GameDefine::AUTOSPIN)
      .Constant("ROLLREBOUND", S_GameDefine::ROLLREBOUND)
      .Constant("ALLROLLSTOP", S_GameDefine::ALLROLLSTOP)
      .Constant("CHANGEBET", S_GameDefine::CHANGEBET)
      .Constant("CHECKNEXTDOTHING", S_GameDefine::CHECKNEXTDOTHING);
}

void DescribeBets(Type<BaseInfoBase>& type) {
  type.Constructor<>()
      .Field("iBigWinGrade", &BaseInfoBase::iBigWinGrade)
      .Field("iGameType", &BaseInfoBase::iGameType)
      .Field("iUnitBet", &BaseInfoBase::iUnitBet)
      .Field("iBetNum", &BaseInfoBase::iBetNum)
      .Field("iLineNum", &BaseInfoBase::iLineNum)
      .Field("iFreeTotalRound", &BaseInfoBase::iFreeTotalRound)
      .Field("iFreeTotalWin", &BaseInfoBase::iFreeTotalWin)
      .Field("iFreeTimes", &BaseInfoBase::iFreeTimes)
      .Field("iAutoSpinTimes", &BaseInfoBase::iAutoSpinTimes)
      .Field("iBetPerReel", &BaseInfoBase::iBetPerReel)
      .Field("iBetScopes", &BaseInfoBase::iBetScopes)
      .Field("iMaxBetIndex", &BaseInfoBase::iMaxBetIndex)
      .Field("iMinBetIndex", &BaseInfoBase::iMinBetIndex);
}

void RegisterProtocol() {
  using enum S_GameDefine::S_GameStatus;
  using enum S_GameDefine::S_RollerState;
  RegisterEnum<S_GameDefine::S_GameStatus>("S_GameStatus", {{"Idle", Idle},
                                                            {"Starting", Starting},
                                                            {"Running", Running},
                                                            {"Stopping", Stopping},
                                                            {"FastStopping", FastStopping}});
  RegisterEnum<S_GameDefine::S_RollerState>("S_RollerState", {{"NORMAL", NORMAL},
                                                              {"BACKPULL", BACKPULL},
                                                              {"ROLLING", ROLLING},
                                                              {"STOPPING", STOPPING},
                                                              {"OUTBOUND", OUTBOUND},
                                                              {"REBOUND", REBOUND},
                                                              {"STOPPED", STOPPED}});
  Register<S_FactoryMessage>("S_FactoryMessage", DescribeMessages);
  Register<S_GameDefine>("S_GameDefine", DescribeInsideMessages);
  Register<BaseInfoBase>("BaseInfoBase", DescribeBets);
  Register<S_TableItem>("S_TableItem");
  Register<S_PlayerNode>("S_PlayerNode");
  Register<S_GlobalParams>("S_GlobalParams");
  Register<S_GameLogicCommand>("S_GameLogicCommand");
  Register<S_GameSendMsg>("S_GameSendMsg");
}

}  // namespace

void RegisterSlotTypes() {
  RegisterProtocol();
  Register<LocalHistoryBigWinDef>("LocalHistoryBigWinDef");
  Register<S_HistoryBigWin>("S_HistoryBigWin");
  Register<SlotScene>("SlotScene");
  Register<LuaSceneLoader>("LuaSceneLoader");
  Register<KelbrinGameObjectPoolContain>("KelbrinGameObjectPoolContain");
  Register<KelbrinTools>("KelbrinTools",
                         [](auto& type) { type.Static("GetMonyString", KelbrinTools::GetMonyString, {0, false}); });
  Register<Slot_Base_ClickClose>("Slot_Base_ClickClose");
  RegisterDerived<Slot_Base_ClickScale, Component>("Slot_Base_ClickScale");
}

}  // namespace platform::slot
