// The rooms of one game, four at a time, by stake.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "lobby/prelude.h"
#include "net/login/answers.h"

namespace lobby {

/// Goes on the template "bld_room_list_Layer", and hides that.
class BLD_RoomListLayer : public Component {
 public:
  static constexpr int kShownRooms = 4;

  class BLD_RoomItem : public Component {
   public:
    void SetRoomInfo(Ref<BLD_RoomListLayer> roomList, const HttpRoomTypeInfo& roomInfo);
    void RefreshOnlineNum();
    void Onclick_Room() { m_roomList->CallBack_ClickRoom(m_roomInfo); }

   private:
    void OnCreate() override;

    Ref<Text> m_textLimitMoney, m_textOnlineNum, m_textBasePoint;
    HttpRoomTypeInfo m_roomInfo;
    Ref<BLD_RoomListLayer> m_roomList;
  };

  /// False when the list is open already, or the game has no rooms. Throws FormatError for a limit that is no number.
  bool ShowGameRoomList(int iGameID, bool bShow);
  void Hide();
  void BackToLobby() { Hide(); }
  void RefreshMoney();
  /// Sorted, and padded to at least four.
  const std::vector<HttpRoomTypeInfo>& RoomTypes() const { return m_vcRoomTypeInfo; }

  /// Enters an open server of the room, or tells the player why not.
  void CallBack_ClickRoom(const HttpRoomTypeInfo& room);
  void CallBack_OnTimer(int iTimerID, int iLeft);
  void OnClick_Rule();
  void OnClick_Quit();
  void OnClick_Shop();

  // The counts outlive the scenes.

  static void SetOnlineNum(const RoomOnLineNumDef& count);
  static int GetOnlineNum(int iServerID);
  /// A room that is not empty is shown with up to 99 more, anew each time.
  int GetRoomOnlineNum(int iRoomID) const;
  void RefreshOnlineNum();

 private:
  void OnCreate() override;
  void ShowTitle(int iGameID);
  void FillItems();
  void RefuseForLackOfMoney();

  std::vector<HttpServerInfo> m_vcServerInfo;
  std::vector<HttpRoomTypeInfo> m_vcRoomTypeInfo;
  std::vector<HttpRoomTypeInfo> m_vcNowShowRoomTypeInfo;
  std::array<Ref<BLD_RoomItem>, kShownRooms> m_roomItems;
  Ref<SceneObject> m_goDisTouchLayer;
  Ref<Image> m_imgTitle, m_imgTitleGlow;
  Ref<Text> m_textMoney;
};

}  // namespace lobby
