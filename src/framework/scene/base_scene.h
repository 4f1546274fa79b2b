// A scene's controller: it starts the scene in a fixed order, and clears up after it.
//
//   creation      InitInfo
//   first frame   InitBefore, GetSceneInitInfo
//   then          the wait for the orientation, the content labels in turn, and InitStart
#pragma once

#include "framework/resources/asset_loader.h"
#include "framework/scene/simple_msg_dispatch.h"

namespace framework {

class BasePanel;

class BaseScene : public Component, public IAssetLoadEvent {
 public:
  /// Call it from InitInfo. With `maxLongSideOf720Short` above 0, what lies outside the design area is masked.
  void InitScreenOrientation(bool landscape, bool autoAdaptUI, int maxLongSideOf720Short);
  void AdaptUI_Default();
  void AddBlackMask_OutSafeArea(int maxLongSideOf720Short);
  /// How long a progress report may stay the same before that is an error; at least 3 s.
  void SetLoadingStackTimeOut(int seconds) { m_iLoadingStackTimeOut = std::max(seconds, 3); }

  void DoEnterBackGround();
  /// After too long a stay in the background the scene is not told.
  void DoEnterForeGround();

  void SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) override;
  void LoadAssetError(const std::string& error) override;
  void LoadAssetFinal() override;

 protected:
  // The start

  virtual void InitInfo() {}
  /// The place for GdUtil::Init.
  virtual void InitBefore() {}
  /// Without one the start stops.
  virtual std::optional<SceneInitInfo> GetSceneInitInfo() { return SceneInitInfo(); }
  virtual void CallBackCheckOrientationOK() {}

  // Loading. After an error nothing goes on until the scene decides.

  /// Before each label.
  virtual void CallbackLoadingBefore() {}
  /// `labelNumber` counts from 1.
  virtual void CallBackCurrentProcess(int /*type*/, int /*current*/, int /*total*/, int /*labelNumber*/,
                                      int /*labelCount*/) {}
  /// Within one label; also 0 between labels, and 1 after the last.
  virtual void CallBackLoadingProcess(int /*type*/, float /*progress*/) {}
  /// `type` is -1 unless it is a stall.
  virtual void CallbackLoadingError(const std::string& /*error*/, int /*type*/) {}
  /// For the scene itself to call, when its loading screen may close.
  virtual void CallBackLoadingFinal() {}

  // Assembly

  /// Calls InitAsset, InitMediator, InitCommand, InitMsgForwardCenter and InitFinal.
  virtual void InitStart();
  /// Places the UI root.
  virtual void InitAsset();
  virtual void InitMediator();
  virtual void InitCommand();
  /// Starts the pump, and then calls InitOtherMsgForwardCenter.
  virtual void InitMsgForwardCenter();
  /// The place to open further transports.
  virtual void InitOtherMsgForwardCenter() {}
  virtual void InitFinal() {}
  /// Adds a pump for the description's transport and the scene's receivers, and starts it as the default one.
  void StartDefaultMsgDispatch();

  // Later life

  virtual void CallBackEnterBackGround() {}
  virtual void CallBackEnterForeGround() {}
  /// After the scene's caches have been cleared and its transports closed.
  virtual void Destory() {}

  void OnCreate() override { InitInfo(); }
  void OnFirstFrame() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  std::vector<Ref<BasePanel>> m_lisComponents;  ///< Those under the UI root.
  std::vector<net::MediatorRef> m_lisMediators;
  std::vector<net::CommandRef> m_lisCommands;
  int m_iCurAssetLoadNum = 0;       ///< How many labels have been loaded.
  int m_iCurScreenOrientation = 0;  ///< The one to wait for: 0 landscape, 1 portrait.
  std::optional<SceneInitInfo> m_sceneInitInfo;
  int m_iBackGroundMaxTime = 900;  ///< Seconds.
  Ref<SimpleMsgDispatch> m_defaultMsgDispatch;

 private:
  void CheckScreenOrientation();
  void LoadAsset();
  int LabelCount() const { return static_cast<int>(m_sceneInitInfo->m_lisAAResourceLabels.size()); }
  /// Notes the report. True when it has stayed the same for too long.
  bool HasStalled(int type, int current, int total, float progress);

  bool m_bUseDefaultAutoAdaptUI = false;
  int m_iMaxOfLongSideOf720Short = 0;
  Job m_orientationPoll;
  Job m_pendingStart;

  // The last progress report that differed from the one before. Times are real seconds.
  int m_iLastLoadingAssetLoadNum = -1;
  int m_iLastLoadingType = -1;
  int m_iLastLoadingCurNum = -1;
  int m_iLastLoadingTotalNum = -1;
  float m_fLastLoadingProcess = 0;
  double m_fLastLoadingStateTime = 0;
  int m_iLoadingStackTimeOut = 15;

  bool m_bLastHaveFocus = true;
  double m_fLastEnterBackGroundTime = 0;
};

}  // namespace framework
