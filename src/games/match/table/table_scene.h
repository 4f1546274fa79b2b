// The door to the visible table, on a match scene's controller object.
#pragma once

#include "games/match/table/table_view.h"

namespace games::match {

class TableScene : public Component {
 public:
  static void Describe(Type<TableScene>& type);
  /// Of whichever game is running; empty outside a match scene.
  static Ref<TableScene> Instance();

  /// Builds the table and the room, from the scene's loaded assets.
  void InitMediator() { m_3dTable->AddStaticTable(); }
  /// The shot engine must have built its balls by now.
  void OneGameStart() { m_3dTable->OneGameStart(); }
  void OneGameEnd() { m_3dTable->OneGameEnd(); }
  void BeginShoot() { GetStick()->BeginShoot(); }
  void PlayerShoot() {}

  /// These two are empty until the first game starts.
  Ref<CueView> GetStick() const { return m_3dTable->GetStick(); }
  Ref<CueBallView> GetWhiteBall() const { return m_3dTable->GetWhiteBall(); }
  Ref<TableView> GetTable() const { return m_3dTable; }

  Ref<SceneObject> m_go3DRoot;
  Ref<TableView> m_3dTable;

 protected:
  void OnCreate() override;
  virtual Ref<TableView> AddTable(SceneObject& tableRoot) = 0;
};

}  // namespace games::match
