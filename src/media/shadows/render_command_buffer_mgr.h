// Keeps one command list for each kind of cheap shadow on a camera, and rebuilds it at most once a frame.
#pragma once

#include "engine/render/world/camera.h"
#include "engine/render/world/command_list.h"
#include "framework/common/singleton.h"
#include "media/prelude.h"

namespace media {

class RenderCommandBuffer;

enum class EBufferType { None = -1, Shadow, BlurShadow, BlurQuad, Count };

class RenderCommandBufferMgr : public framework::Singleton<RenderCommandBufferMgr> {
 public:
  /// Until there is one, the lists run nowhere.
  void SetTargetCamera(Ref<Camera> camera);
  void AddCommandBuffer(RenderCommandBuffer& buffer);
  void RemoveCommandBuffer(RenderCommandBuffer& buffer);
  /// These two rebuild at once.
  void ForceUpdateBuffer(RenderCommandBuffer& buffer);
  void UpdateAll();

  /// The one material that all of a kind are drawn with. Null until it is first needed.
  std::shared_ptr<Material> TryGetBufferMaterial(EBufferType type);
  /// Shows at the next rebuild.
  void SetBufferMaterial(EBufferType type, std::shared_ptr<Material> material);

  static void Describe(Type<RenderCommandBufferMgr>& type);

 private:
  struct Kind {
    const char* name;
    std::vector<Ref<RenderCommandBuffer>> buffers;
    std::shared_ptr<Material> material;
    std::shared_ptr<CommandList> commands;
    DrawStage stage = DrawStage::AfterOpaque;  ///< That of the first buffer.
    bool dirty = false;
  };

  void OnLateUpdate() override;
  void OnDestroy() override;

  /// Null for a type that is no kind.
  Kind* Find(EBufferType type);
  /// The buffer's kind, with its list made. Logs an error for a type that is no kind.
  Kind* GetCameraBuffer(RenderCommandBuffer& buffer);
  void UpdateBuffer(Kind& kind);
  void MoveLists(Ref<Camera> to);

  Ref<Camera> mMainCam;
  std::array<Kind, 3> m_kinds{{{"Shadow"}, {"BlurShadow"}, {"BlurQuad"}}};
};

}  // namespace media
