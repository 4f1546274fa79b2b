// The start from the built-in game table: it attaches the game's controller, so that the game runs in the first scene.
#pragma once

#include "engine/canvas/text/text.h"
#include "framework/start/start_component.h"

namespace framework {

/// Every failure ends the module with a return record. What the start record lacks comes from the profiles.
class AppDelegate : public StartComponent {
 public:
  void CallBackOrbelMessage(const std::string& text) override;

  static void Describe(Type<AppDelegate>& type);

  Ref<Text> m_textTip;

 private:
  void OnCreate() override;
  void OnException(const std::string& detail) override;

  void GiveUpOnHost();
  void EnterGame(int gameId);
  void Attach(const std::string& className);

  /// Each controller's content labels, since no "base_config.xml" is read on this road.
  std::map<std::string, std::vector<std::string>> m_labels;
  /// The templates of the cameras, canvases and views that controllers expect around them. One that has a stage goes on
  /// the stage's object of its own name; any other on this object.
  std::map<std::string, std::string> m_stages;
  Ref<SceneObject> m_cover;  ///< What shows until a controller takes over.
  int m_iEnterGameID = 0;
};

}  // namespace framework
