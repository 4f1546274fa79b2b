// Every return record, and the way out of the module.
#pragma once

#include "framework/host/host_records.h"
#include "framework/models/factory_player_node.h"

namespace framework {

class AppBackCocosManager {
 public:
  /// Where the host goes on.
  enum BackScene { BS_STAY_CURRENT, BS_QUIT_TO_LOGIN };
  /// Why the module ended.
  enum BackEventType {
    ET_START_ERR = -1,
    ET_NOTHING,
    ET_NO_MONEY,
    ET_BLOCK_GAME,  ///< The account is held in another game.
    ET_NO_GEM,
    ET_MSG_BOX_WARNING = 98,
    ET_LOBBY_EVENT,
  };

  /// A run that began with this built-in scene has no host, and every exit leads back there.
  static constexpr std::string_view kDeveloperLoginScene = "IDTokenLogin";

  static OrbelBackCocosDataDef CreateQuitToLoginData() { return {.iBackScene = BS_QUIT_TO_LOGIN}; }
  static OrbelBackCocosDataDef CreateCommData() { return {}; }
  static OrbelBackCocosDataDef CreateNoMoneyData() { return {.iBackEventType = ET_NO_MONEY}; }
  static OrbelBackCocosDataDef CreateBlockGameData() { return {.iBackEventType = ET_BLOCK_GAME}; }
  static OrbelBackCocosDataDef CreateNoGemData() { return {.iBackEventType = ET_NO_GEM}; }
  static OrbelBackCocosDataDef CreateWarningMsgData() { return {.iBackEventType = ET_MSG_BOX_WARNING}; }
  static OrbelBackCocosDataDef CreateLobbyEventData() { return {.iBackEventType = ET_LOBBY_EVENT}; }
  static OrbelBackCocosDataDef CreateErrorMsgOnlyData(const std::string& text = {}) {
    return {.iBackEventType = ET_START_ERR, .szBackEventValue = text};
  }
  /// Copies the player's id, experience and balances, all but the second currency.
  static void SyncBaseUserBackData(OrbelBackCocosDataDef& record, const FactoryPlayerNode& player);

  /// Without a record, to the host's login.
  static void QuitGameWithData(std::optional<OrbelBackCocosDataDef> record, const std::string& exceptionText = {});
  static void QuitGame_ErrMsgOnly(const std::string& text, const std::string& exceptionText = {});
  static void QuitGame_ToLogin() { QuitGameWithData(CreateQuitToLoginData()); }

  static void Describe(Type<AppBackCocosManager>& type);
};

}  // namespace framework
