/*
 * Gathers buffers by kind and records each kind into one command list that the target camera runs.
 * Adding or removing a buffer only marks its kind dirty, and OnLateUpdate rebuilds the dirty
 * kinds. Lists are made on first need and can exist before there is a camera; MoveLists attaches
 * them once one is set.
 */
#include "media/shadows/render_command_buffer_mgr.h"

#include "media/shadows/shadow_buffers.h"

namespace media {

using Manager = RenderCommandBufferMgr;

Manager::Kind* Manager::Find(EBufferType type) {
  return type > EBufferType::None && type < EBufferType::Count ? &m_kinds[static_cast<int>(type)] : nullptr;
}

Manager::Kind* Manager::GetCameraBuffer(RenderCommandBuffer& buffer) {
  Kind* kind = Find(buffer.GetBufferType());
  if (!kind) Log::Error("错误的Renderbuffer类型");
  if (!kind || kind->commands) return kind;
  kind->commands = std::make_shared<CommandList>(kind->name);
  // The first buffer settles the stage for the whole kind; a later buffer's GetCameraEvent is not
  // asked.
  kind->stage = buffer.GetCameraEvent();
  if (mMainCam) mMainCam->AddCommands(kind->stage, kind->commands);
  return kind;
}

void Manager::SetTargetCamera(Ref<Camera> camera) {
  if (camera) MoveLists(camera);
}

void Manager::MoveLists(Ref<Camera> to) {
  for (const Kind& kind : m_kinds) {
    if (kind.commands && mMainCam) mMainCam->RemoveCommands(kind.stage, kind.commands);
    if (kind.commands && to) to->AddCommands(kind.stage, kind.commands);
  }
  mMainCam = to;
}

void Manager::AddCommandBuffer(RenderCommandBuffer& buffer) {
  Kind* kind = GetCameraBuffer(buffer);
  // A buffer listed twice would be drawn twice.
  if (!kind || std::ranges::count(kind->buffers, Ref<RenderCommandBuffer>(&buffer))) return;
  kind->buffers.emplace_back(&buffer);
  kind->dirty = true;
}

void Manager::RemoveCommandBuffer(RenderCommandBuffer& buffer) {
  Kind* kind = Find(buffer.GetBufferType());
  // Refs whose buffer has gone are swept out here as well.
  if (kind && std::erase_if(kind->buffers, [&](const auto& listed) { return !listed || listed.Get() == &buffer; }))
    kind->dirty = true;
}

// Leaves the dirty flag as it is, so a pending change still brings a rebuild in OnLateUpdate.
void Manager::ForceUpdateBuffer(RenderCommandBuffer& buffer) {
  if (Kind* kind = GetCameraBuffer(buffer)) UpdateBuffer(*kind);
}

void Manager::UpdateAll() {
  for (Kind& kind : m_kinds) UpdateBuffer(kind);
}

void Manager::UpdateBuffer(Kind& kind) {
  if (!kind.commands) return;
  kind.commands->Clear();
  for (const Ref<RenderCommandBuffer>& buffer : kind.buffers) {
    if (!buffer) continue;
    // The first buffer that can supply a material supplies it for the whole kind. It is then kept,
    // so later rebuilds load nothing and values set on it last.
    if (!kind.material) kind.material = buffer->GetMaterial();
    if (kind.material) {
      buffer->OnUpdateBuffer(kind.material, *kind.commands);
    } else {
      Log::Error("未能取到buffer的Material{}", buffer->GetObject().Name());
    }
  }
}

std::shared_ptr<Material> Manager::TryGetBufferMaterial(EBufferType type) {
  return Find(type) ? Find(type)->material : nullptr;
}

void Manager::SetBufferMaterial(EBufferType type, std::shared_ptr<Material> material) {
  if (Find(type) && material) Find(type)->material = std::move(material);
}

void Manager::OnLateUpdate() {
  for (Kind& kind : m_kinds) {
    if (std::exchange(kind.dirty, false)) UpdateBuffer(kind);
  }
}

void Manager::OnDestroy() {
  Singleton::OnDestroy();
  // SetTargetCamera ignores null, so the lists are taken off the camera through MoveLists.
  MoveLists(nullptr);
}

void Manager::Describe(Type<Manager>& type) {
  DescribeSingleton(type)
      .Field("mMainCam", &Manager::mMainCam, &Manager::SetTargetCamera)
      .Method("SetTargetCamera", &Manager::SetTargetCamera)
      .Method("AddCommandBuffer", &Manager::AddCommandBuffer)
      .Method("RemoveCommandBuffer", &Manager::RemoveCommandBuffer)
      .Method("ForceUpdateBuffer", &Manager::ForceUpdateBuffer)
      .Method("UpdateAll", &Manager::UpdateAll)
      .Method("TryGetBufferMaterial", &Manager::TryGetBufferMaterial)
      .Method("SetBufferMaterial", &Manager::SetBufferMaterial);
}

}  // namespace media
