/*
 * Makes itself the registered table scene, and has the derived class put its table view on a new
 * object under the scene's root.
 */
#include "games/match/table/table_scene.h"

#include "framework/common/singleton.h"

namespace games::match {

Ref<TableScene> TableScene::Instance() { return Registered<TableScene>(); }

void TableScene::OnCreate() {
  Registered<TableScene>() = this;
  m_go3DRoot = Scenes::Find("3D_Root");
  // The other methods use m_3dTable unchecked, so AddTable must not give null.
  m_3dTable = AddTable(*SceneObject::Create("TableRoot", m_go3DRoot));
}

void TableScene::Describe(Type<TableScene>& type) {
  type.Base<Component>()
      .StaticProperty("Instance", Instance)
      .Method("GetStick", &TableScene::GetStick)
      .Method("GetWhiteBall", &TableScene::GetWhiteBall)
      .Method("GetTable", &TableScene::GetTable);
}

}  // namespace games::match
