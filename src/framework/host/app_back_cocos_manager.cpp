#include "framework/host/app_back_cocos_manager.h"

#include "engine/assets/assets.h"
#include "framework/host/json_record.h"
#include "framework/host/platform_api.h"

namespace framework {
namespace {

/// Null unless the developer login is showing or began this run.
std::shared_ptr<Template> DeveloperLogin() {
  constexpr std::string_view kName = AppBackCocosManager::kDeveloperLoginScene;
  return Scenes::ActiveName() == kName || Scenes::FirstName() == kName ? Assets::BuiltIn<Template>(kName) : nullptr;
}

}  // namespace

void AppBackCocosManager::SyncBaseUserBackData(OrbelBackCocosDataDef& record, const FactoryPlayerNode& player) {
  record.iUserID = player.iUserID;
  record.fNowExp = player.NowExp;
  record.liMoney = player.iMoney;
  record.iGemValue = player.iGemValue;
  record.iTotalInfullNum = player.iTotalInfullNum;
  record.iActiCoin = player.iActiCoin;
  record.iRemainReliefTimes = player.iRemainReliefTimes;
}

void AppBackCocosManager::QuitGameWithData(std::optional<OrbelBackCocosDataDef> record,
                                           const std::string& exceptionText) {
  if (!record) record = CreateQuitToLoginData();
  Log::Info("Quit scene:{0} eventType:{1}", record->iBackScene, record->iBackEventType);
  if (record->iBackEventType == ET_START_ERR) Log::Info("Quit Error Msg : {0}", record->szBackEventValue);
  record->errorMessage = exceptionText;
  const std::string json = WriteJsonRecord(*record);
  Log::Info("OrbelBackCocosDataDef:\n{}", json);

  if (const auto login = DeveloperLogin()) {
    Scenes::Load(login);
  } else {
    PlatformAPI::OpenActivity("com.lobby.MainActivity", json);
  }
}

void AppBackCocosManager::QuitGame_ErrMsgOnly(const std::string& text, const std::string& exceptionText) {
  QuitGameWithData(CreateErrorMsgOnlyData(text), exceptionText);
}

void AppBackCocosManager::Describe(Type<AppBackCocosManager>& type) {
  // A script's record is changed where it lies, inside its box.
  const auto sync = [](Boxed<OrbelBackCocosDataDef>* record, FactoryPlayerNode* player) {
    if (record && player) SyncBaseUserBackData(record->value, *player);
  };
  type.Static("CreateQuitToLoginData", CreateQuitToLoginData)
      .Static("CreateCommData", CreateCommData)
      .Static("CreateNoMoneyData", CreateNoMoneyData)
      .Static("CreateBlockGameData", CreateBlockGameData)
      .Static("CreateNoGemData", CreateNoGemData)
      .Static("CreateWarningMsgData", CreateWarningMsgData)
      .Static("CreateLobbyEventData", CreateLobbyEventData)
      .Static("CreateErrorMsgOnlyData", CreateErrorMsgOnlyData, {""})
      .Static("SyncBaseUserBackData", sync)
      .Static("QuitGameWithData", QuitGameWithData, {nullptr, ""})
      .Static("QuitGame_ErrMsgOnly", QuitGame_ErrMsgOnly, {""})
      .Static("QuitGame_ToLogin", QuitGame_ToLogin);
}

}  // namespace framework
