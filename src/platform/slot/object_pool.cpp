#include "platform/slot/object_pool.h"

#include "content/packages/file_system.h"
#include "framework/common/singleton.h"

namespace platform::slot {

using Pool = KelbrinGameObjectPoolContain;

Ref<Pool> Pool::GetInstance() { return framework::Registered<Pool>(); }

void Pool::OnCreate() { framework::Registered<Pool>() = this; }

Ref<Object> Pool::FindOriginal(int, const std::string& key) {
  const auto package = content::FileSystem::Get().GetDLC(DefaultDLC);
  return package ? package->GetAsset<Object>(key).get() : nullptr;
}

Pool::Copies* Pool::CopiesOf(SceneObject& original) {
  for (auto& [from, copies] : m_dicPool) {
    if (from.Get() == &original) return &copies;
  }
  return nullptr;
}

Ref<SceneObject> Pool::CreatePoolObject(SceneObject& objPre, Vec3 vPos) {
  if (!CopiesOf(objPre)) m_dicPool.emplace_back(&objPre, Copies());
  const Copies& copies = *CopiesOf(objPre);
  const auto idle = std::ranges::find_if(copies, [](const auto& copy) { return copy && !copy->IsActiveSelf(); });
  Ref<SceneObject> copy = idle != copies.end() ? *idle : nullptr;
  if (!copy) {
    const size_t number = copies.size();
    copy = objPre.Clone(objPre.Parent());  // Its scripts may use the pool, and move the lists.
    copy->SetName(fmt::format("{}{}", copy->Name(), number));
    copy->SetLocalRotation(Quat());
    CopiesOf(objPre)->push_back(copy);
  }
  copy->SetPosition(vPos);
  copy->SetLocalScale(objPre.LocalScale());
  copy->MoveToLast();
  copy->SetActive(true);
  return copy;
}

std::optional<Pool::Copies> Pool::GetList(SceneObject& objPre) {
  if (!CopiesOf(objPre)) return std::nullopt;
  Copies present = *CopiesOf(objPre);
  std::erase_if(present, [](const auto& copy) { return !copy; });
  return present;
}

void Pool::ClearList(SceneObject& objPre) {
  for (const auto& copy : GetList(objPre).value_or(Copies())) {
    if (copy) copy->SetActive(false);
  }
}

void Pool::Describe(Type<Pool>& type) {
  type.Base<GameObjectPoolContain>()
      .Static("GetInstance", GetInstance)
      .Field("DefaultDLC", &Pool::DefaultDLC)
      .Method("CreatePoolObject", &Pool::CreatePoolObject)
      .Method("GetList", &Pool::GetList)
      .Method("ClearList", &Pool::ClearList);
}

}  // namespace platform::slot
