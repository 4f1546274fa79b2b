// The page that ends a private room: who won and lost how much in all its games.
#pragma once

#include "games/eightball/private_room/fd_table_detail.h"

namespace games::eightball {

class EbFdHistoryResultPage : public Component {
 public:
  /// Does nothing while it shows.
  void RefreshAndShow(EbHistoryResultNotice notice);
  void Hide() { GetObject().SetActive(false); }

  /// 0 for a player who is not listed.
  static int OwnMoney(const EbHistoryResultNotice& notice);

  static void Describe(Type<EbFdHistoryResultPage>& type);

 private:
  void OnCreate() override;
  void ShowOwnLine(int money);
  void ShowRoom(const EbHistoryResultNotice& notice);
  void ShowEntries(const std::vector<EbHistoryUser>& users);
  /// One beyond the template's is a copy of the one before.
  Ref<SceneObject> Entry(int index);

  Ref<SceneObject> _entries;
};

}  // namespace games::eightball
