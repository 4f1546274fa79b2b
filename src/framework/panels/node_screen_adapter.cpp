/*
 * Shifts an object toward a screen edge by a share of the room that the screen has beyond the
 * design. OnCreate records the starting position; Apply goes back to it and adds the current
 * offset, on SetOffset, on enabling and on a resize. The static AddOffset converts the offset to
 * world space and also works without an adapter.
 */
#include "framework/panels/node_screen_adapter.h"

#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"

namespace framework {

Vec3 NodeScreenAdapter::GetOffset(DIR moveDir, float fPercent) {
  const auto room = [fPercent](float along, float across) {
    // Scales the screen to 720 across. At 2160 x 1080 LEFT gets 1440, so the room is (1440 - 1280)
    // / 2 = 80, and fPercent 0.5 makes it 40. TOP gets 360 there, which is clamped to 1280 and
    // leaves 0.
    const float length = Clamp(along * SCREEN_ADAPT_HEIGHT / across, MIN_SCREEN_ADAPT_WIDTH, MAX_SCREEN_ADAPT_WIDTH);
    return (length - MIN_SCREEN_ADAPT_WIDTH) / 2 * fPercent;
  };
  const Vec2 screen = Screen::Size();
  switch (moveDir) {
    case DIR::LEFT:
      return -kRight * room(screen.x, screen.y);
    case DIR::RIGHT:
      return kRight * room(screen.x, screen.y);
    case DIR::TOP:
      return kUp * room(screen.y, screen.x);
    case DIR::BOTTOM:
      return -kUp * room(screen.y, screen.x);
    default:
      return Vec3(0);
  }
}

void NodeScreenAdapter::SetAdapterInfo(Ref<SceneObject> go, DIR moveDir, float fPercent) {
  go->GetOrAdd<NodeScreenAdapter>()->SetOffset(moveDir, fPercent);
}

void NodeScreenAdapter::AddOffset(Ref<SceneObject> go, DIR moveDir, float fPercent) {
  Vec3 offset = GetOffset(moveDir, fPercent);
  if (!go || offset == Vec3(0)) return;
  // The w of 0 keeps the canvas's translation out, so only its scale and rotation act on the
  // offset.
  if (const Ref<Canvas> canvas = Canvas::RootOf(*go)) offset = canvas->GetObject().WorldMatrix() * Vec4(offset, 0);
  go->SetPosition(go->Position() + offset);
}

void NodeScreenAdapter::SetOffset(DIR moveDir, float fPercent) {
  m_dir = moveDir;
  m_fPercent = fPercent;
  Apply();
}

void NodeScreenAdapter::OnCreate() {
  const Vec3 local = GetObject().LocalPosition();
  const Ref<RectTransform> frame = Get<RectTransform>();
  m_posOrg = frame ? Vec3(frame->Offset(), local.z) : local;
  Screen::Resized().Add(this, [this] {
    // An adapter that is not running is placed by OnEnable later.
    if (IsRunning()) Apply();
  });
}

void NodeScreenAdapter::Apply() {
  // Until OnCreate has recorded a position, SetOffset only stores its values.
  if (!m_posOrg) return;
  if (const Ref<RectTransform> frame = Get<RectTransform>()) {
    frame->SetOffset(*m_posOrg);
  } else {
    GetObject().SetLocalPosition(*m_posOrg);
  }
  AddOffset(&GetObject(), m_dir, m_fPercent);
}

void NodeScreenAdapter::Describe(Type<NodeScreenAdapter>& type) {
  type.Base<Component>()
      .Field("m_dir", &NodeScreenAdapter::m_dir)
      .Field("m_fPercent", &NodeScreenAdapter::m_fPercent)
      .Method("SetOffset", &NodeScreenAdapter::SetOffset)
      .Static("GetOffset", GetOffset)
      .Static("SetAdapterInfo", SetAdapterInfo)
      .Static("AddOffset", AddOffset);
}

}  // namespace framework
