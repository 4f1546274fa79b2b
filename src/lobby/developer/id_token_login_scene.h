// The developer's login, "IDTokenLogin": it starts a game without a host app, from a user id and a token.
#pragma once

#include "engine/canvas/controls/drop_down.h"
#include "engine/canvas/controls/text_input.h"
#include "engine/canvas/controls/toggle.h"
#include "lobby/prelude.h"

namespace lobby {

/// Its controls are found by name beneath its object. Whatever they are set to is remembered, and it is the remembered
/// values that a login uses.
class IDTokenLoginScene : public Component {
 public:
  /// Also sets the address and port to the mode's, or to the deployment's game server when it names one. Throws Error
  /// for an index that is no mode.
  void ChooseGameMode(int gameModeIndex);
  void ChooseServerType(int serverTypeIndex);
  /// Throws Error for the first value that is missing or malformed.
  void OnBtnLogin();
  /// Downloads nothing.
  static void LoadGameSceneDirect();

  /// An empty text is 0.
  static void UpdateNullableValue(const std::string& key, const std::string& value);
  // The token goes to the credential store and all else to the preferences, whatever `preferEditor` says.
  static void SaveCacheInt(const std::string& key, int value, bool preferEditor = false);
  static void SaveCacheString(const std::string& key, const std::string& value, bool preferEditor = false);
  static int GetCacheInt(const std::string& key, bool preferEditor = false);
  static std::string GetCacheString(const std::string& key, bool preferEditor = false);
  /// None unless it is above 0.
  static std::optional<int> GetIntNullable(const std::string& key);

  static void Describe(Type<IDTokenLoginScene>& type);

 private:
  void OnCreate() override;
  template <class T>
  Ref<T> Named(std::string_view name);
  void BindControls();
  void Restore();
  void ShowDefaultServer(int gameModeIndex);

  // The test servers, dotted
  std::string m_publicServer;
  std::string m_lanServer;

  Ref<TextInput> _idInput, _tokenInput, _serverIpInput, _serverPortInput, _roomCodeInput, _roomRuleInput;
  Ref<DropDown> _gamePicker, _serverTypePicker;
  Ref<Toggle> _goDownScene;
  Ref<Text> m_problem;  ///< Shows why a login has failed.
};

}  // namespace lobby
