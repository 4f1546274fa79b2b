// The loading screen, which also covers the change between the lobby and a match.
#pragma once

#include <deque>

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "games/prelude.h"

namespace games::shared {

/// Goes on the template at kAddress, and hides that.
class BLD_LoadingLayer : public Component {
 public:
  enum class ShowType { ST_NO_TYPE, ST_LOBBY, ST_8BALL, ST_SNOOKER };
  using CallBack_ShowLoadOK = std::function<void()>;

  static constexpr const char* kAddress = "Games_Resource/Billiards_Game/Prefabs/UI/lobby/bld_loading_Layer.prefab";

  /// The newest one, while it lives.
  static Ref<BLD_LoadingLayer> Instance();
  /// Builds the screen, hidden. Throws AssetError when the content lacks it.
  static Ref<BLD_LoadingLayer> Create(Ref<SceneObject> parent);

  /// From progress 0, with the tips of that kind. There is no minimum time, whatever is asked.
  void Show(ShowType showType, float fMinShowTime = 0);
  /// Covers the screen and loads the scene of that kind, if there is one. Until then this and Show do nothing.
  void ShowWhenChangeScene(ShowType showType);
  void Close() { Hide(); }
  void Hide() { GetObject().SetActive(false); }

  /// The bar creeps up to it by 0.01 a frame.
  void SetTargetProcess(float fProcess) { m_fTargetProcess = fProcess; }
  float TargetProcess() const { return m_fTargetProcess; }
  void SetProcess(float fProcess);
  /// The callback runs once, as soon as the bar has passed 0.99.
  void AssetLoadOK(CallBack_ShowLoadOK callBackShowLoadOK);

  static void Describe(Type<BLD_LoadingLayer>& type);

  bool IsFirstTime = false;  ///< Set before Show: the percentage gets a decimal, and a first-load tip leads.

 private:
  void OnCreate() override;
  void OnUpdate() override;

  const std::vector<std::string>& TipsOf(ShowType showType);
  void StartTips(ShowType showType);
  void ShowNextTip();
  /// False until the content is loaded and the bar is full.
  bool FinishIfLoaded();
  Routine ChangeScene(std::string sceneName);

  Ref<SceneObject> m_imgLogo, m_imgBall;
  Ref<Image> m_imgProcess;
  Ref<Text> m_textProcessPercent, m_textTip;

  float m_fProcessLoadRes = 0;
  float m_fTargetProcess = 0;
  bool m_bIsAssetLoadOK = false;
  CallBack_ShowLoadOK m_callback_showloadOK;
  bool m_bShowChangeScene = false;

  std::map<ShowType, std::vector<std::string>> m_dicTip;
  std::optional<std::string> m_strFirstLoadTips;
  std::deque<std::string> m_listNowUseToShow;  ///< The next one first, and the one that shows last.
};

}  // namespace games::shared
