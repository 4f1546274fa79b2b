// The controller of a match's scene: it loads the content behind the loading screen, assembles the views, and connects.
#pragma once

#include "framework/scene/base_scene.h"
#include "games/match/flow/match_flow.h"
#include "games/match/table/camera_rig.h"
#include "games/shared/loading_layer.h"

namespace games::match {

/// An exception that reaches the log while it lives ends the module.
class MatchScene : public BaseScene {
 public:
  static Ref<MatchScene> Instance();
  static void BackToLobby();
  /// Leaves for the lobby, which shows the error.
  static void BackLobbyWithError(const std::string& errorText, const std::string& exceptionText = {},
                                 const std::string& extraText = {});

  /// Points the connection at the server that is now the one to enter.
  void ChangeServer();

  static void Describe(Type<MatchScene>& type) { type.Base<Component>(); }

 protected:
  /// A view: the key of its loaded object, or none for a new one, and the registered name of its component.
  struct Panel {
    const char* key;
    const char* type;
  };

  struct Profile {
    shared::BLD_LoadingLayer::ShowType loadingScreen;
    std::vector<const char*> atlases;
    Panel ballDrag, hud, chatBubbles, props, playerCard, matching, chat, spin, result, animations;
  };

  explicit MatchScene(Profile profile) : m_profile(std::move(profile)) {}

  /// Makes the scene's models with GdUtil::Init, and gives the game's sender.
  virtual std::shared_ptr<MatchSender> CreateModels() = 0;
  virtual std::shared_ptr<MatchFlow> CreateController() = 0;
  /// It lies between the chat and the settings.
  virtual void PlaceRuleLayer() = 0;
  /// Above the common ones.
  virtual void PlaceOwnPanels() {}
  /// Everything is in place: connects, and waits for a seat.
  virtual void Begin();

  /// The orders of the canvases under "UI Canvas"; each draws over those of lower orders.
  struct Canvas {
    static constexpr int kTable = 0, kBubbles = 10, kProps = 20, kCards = 40, kPanels = 50, kAnimations = 60,
                         kTutorial = 70, kRoomPages = 80, kLoading = 90, kMessages = 100;
  };

  /// As the last child of "UI Canvas/<order>". Throws Error when the content lacks it.
  Ref<SceneObject> PlaceObject(int order, const char* key, const char* name = nullptr);
  template <class T>
  Ref<T> Place(int order, const char* key, const char* name = nullptr) {
    return PlaceObject(order, key, name)->GetOrAdd<T>();
  }

  void InitOtherMsgForwardCenter() override { _beginConnectNet = true; }
  void InitFinal() override;
  void CallBackLoadingFinal() override;

  std::shared_ptr<MatchFlow> m_controller;

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void InitInfo() override;
  void InitBefore() override;
  std::optional<SceneInitInfo> GetSceneInitInfo() override;
  void CallbackLoadingBefore() override;
  void CallBackLoadingProcess(int type, float progress) override;
  void CallbackLoadingError(const std::string& error, int type) override;
  void InitStart() override;
  void InitAsset() override;
  void InitMediator() override;
  void Destory() override;

  void FitScreen();
  /// The quality level's assets, and then the camera type.
  void ApplyCameraAndQuality();
  void ShowLoadingScreen();
  void CallbackShowLoadSuccess();
  void PlacePanels();
  template <class T>
  Ref<T> Place(int order, const Panel& panel, const char* name = nullptr);
  DispatcherInfo Connection() const;

  const Profile m_profile;
  int m_labelCount = 0;
  bool _haveFocus = true;
  bool _beginConnectNet = false;
  double _enterBackGroundTime = 0;
  ScreenAdaptType _screenAdaptType = ScreenAdaptType::Default;
  float _screenUsagePercent = 1;  ///< Of the screen's height when it is too narrow, of its width when too wide.
};

}  // namespace games::match
