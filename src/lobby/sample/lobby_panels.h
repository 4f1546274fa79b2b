// The sample lobby's panels: the games, and the rooms of one game. They only send inside messages.
#pragma once

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "framework/panels/base_panel.h"
#include "framework/state/globe_data.h"
#include "lobby/prelude.h"

namespace lobby {

class UIGameInfo : public Component {
 public:
  void SetGameInfo(int iGameID);
  static void Describe(Type<UIGameInfo>& type);

 private:
  void OnFirstFrame() override;

  Ref<Button> btnPlay;
  Ref<Text> textGameID;
  int32_t m_iGameID = -1;
};

class UIRoomInfo : public Component {
 public:
  void SetRoomInfo(const RoomItemInfo& item);
  static void Describe(Type<UIRoomInfo>& type);

 private:
  void OnFirstFrame() override;

  Ref<Text> textPoint, textBasePoint, textTime;
  Ref<Button> btnPlay;
  RoomItemInfo roomItemInfo;
};

class LobbyPanel : public BasePanel {
 public:
  void InitUserInfo();
  /// Adds an entry for each game of the game list.
  void InitGameInfo();
  void OnClick(Ref<SceneObject> button) override;
  static void Describe(Type<LobbyPanel>& type);

 private:
  void OnCreate() override;

  Ref<Text> textNickName, textMoney;
  Ref<Button> btnExit, btnPlayNow;
  Ref<UIGameInfo> uiGameInfo;  ///< Hidden; the entries are copies of it.
};

class RoomPanel : public BasePanel {
 public:
  /// Adds the game's rooms to those that show, lowest stake first.
  void InitRoomInfo(int iGameID);
  void OnClick(Ref<SceneObject> button) override;
  static void Describe(Type<RoomPanel>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { ShowUI(false); }

  Ref<Text> textGame;
  Ref<Button> btnClose;
  Ref<UIRoomInfo> uiRoomInfo;  ///< Hidden; the entries are copies of it.
  std::vector<Ref<UIRoomInfo>> lisUIRoomInfo;
};

}  // namespace lobby
