#include "ui/windows/window_manager.h"

#include "engine/render/screen.h"
#include "engine/render/world/command_list.h"

namespace ui {
namespace {

std::shared_ptr<TargetTexture> MakeTarget(std::string name, int width, int height) {
  auto target = std::make_shared<TargetTexture>(std::max(width, 1), std::max(height, 1));
  target->name = std::move(name);
  return target;
}

std::shared_ptr<Material> MakeFilter(std::shared_ptr<Shader> shader) {
  auto material = std::make_shared<Material>(std::move(shader));
  material->blend = Blend::Opaque;
  return material;
}

}  // namespace

void WindowManager::OnCreate() {
  SingletonObject::OnCreate();
  mLoader = GetObject().Add<WindowLoader>();
  mSorter = GetObject().Add<WindowSorter>();
  mLoader->SetWindowSorter(mSorter);
}

void WindowManager::OnDestroy() {
  SingletonObject::OnDestroy();
  WindowCommons::Get().globleBG = nullptr;
  texture = nullptr;
}

Task<> WindowManager::ShowBehindBlock(std::string name, WindowCallback onLoaded) {
  bool blocking = false;
  std::exception_ptr error;
  try {
    if (!FindWindow(name)) {
      blocking = true;
      ShowBlockWindow();
      name = WindowLoader::GetWindowPath(name);
    }
    co_await ShowWindowAsync(name, onLoaded);
  } catch (...) {
    error = std::current_exception();
  }
  if (blocking) HideBlockWindow();
  if (error) Log::Exception(error, "showing a window");
}

void WindowManager::ShowBlockWindow() {
  if (mBlockWaitCount++ == 0) ShowWindowSync(kBlockWindow);
}

void WindowManager::HideBlockWindow() {
  mBlockWaitCount = std::max(mBlockWaitCount - 1, 0);
  if (const Ref<BaseWindow> window = FindWindow(kBlockWindow); window && mBlockWaitCount == 0) window->Hide();
}

bool WindowManager::IsBlockWindowOpen() const {
  const Ref<BaseWindow> window = FindWindow(kBlockWindow);
  return window && window->GetObject().IsActiveSelf();
}

void WindowManager::AddCopyScreenCommandBuffer() {
  if (!m_Material) m_Material = MakeFilter(m_BlurShader);
  if (!m_CopyMaterial) m_CopyMaterial = MakeFilter(m_CopyShader);
  if (!texture) texture = MakeTarget("blurred screen", Screen::Width() / 2, Screen::Height() / 2);

  const PixelRect area = windowCamera->CurrentView().viewport;
  const auto screenCopy = MakeTarget("_ScreenCopyTexture", area.width, area.height);
  const auto blurred = MakeTarget("_Temp1", area.width / 2, area.height / 2);
  const auto spare = MakeTarget("_Temp2", area.width / 2, area.height / 2);

  const auto list = std::make_shared<CommandList>("Grab screen and blur");
  const auto blur = [&](const auto& from, const auto& to, Vec2 pixels) {
    ShaderValues values;
    values.Set("offsets", Vec4(pixels / Screen::Size(), 0, 0));
    list->Filter(from, to, m_Material, std::move(values));
  };
  list->Grab(screenCopy);
  list->Filter(screenCopy, blurred, MakeFilter(nullptr));
  for (const float step : {1.f, 2.f}) {
    blur(blurred, spare, {step, 0});
    blur(spare, blurred, {0, step});
  }
  list->Filter(blurred, texture, m_CopyMaterial);
  windowCamera->AddCommands(DrawStage::Last, list);
}

Routine WindowManager::EndCopying(std::function<void(bool)> callback) {
  co_await NextFrame();
  windowCamera->ClearCommands();
  const Ref<SceneObject> background = WindowCommons::Get().globleBG;
  if (callback) callback(background && background->IsActiveSelf());
}

void WindowManager::Describe(Type<WindowManager>& type) {
  using Self = WindowManager;
  DescribeSingleton(type)
      .Field("windowCamera", &Self::windowCamera)
      .Field("uiBaseCanvas", &Self::uiBaseCanvas)
      .Field("m_BlurShader", &Self::m_BlurShader)
      .Field("m_CopyShader", &Self::m_CopyShader)
      .Field("texture", &Self::texture)
      .Field("isBlur", &Self::isBlur)
      .Method("ShowWindowAsync", &Self::ShowWindowAsync, {nullptr})
      .Method("GetWindowAsync", &Self::GetWindowAsync)
      .Method("ShowWindowSync", &Self::ShowWindowSync)
      .Method("GetWindowSync", &Self::GetWindowSync)
      .Method("LuaShowWindowAsync", &Self::LuaShowWindowAsync, {nullptr})
      .Method("LuaGetWindowAsync", &Self::LuaGetWindowAsync, {nullptr})
      .Method("ShowWindowBlock", &Self::ShowWindowBlock, {nullptr})
      .Method("HideWindow", &Self::HideWindow)
      .Method("FindWindow", &Self::FindWindow)
      .Method("FindLuaWindow", &Self::FindLuaWindow)
      .Method("IsActiveWindow", &Self::IsActiveWindow)
      .Method("GetActiveWindows", &Self::GetActiveWindows)
      .Method("PushWindow", &Self::PushWindow)
      .Method("PopWindow", &Self::PopWindow)
      .Method("GetLoader", &Self::GetLoader)
      .Method("ShowBlockWindow", &Self::ShowBlockWindow)
      .Method("HideBlockWindow", &Self::HideBlockWindow)
      .Method("IsBlockWindowOpen", &Self::IsBlockWindowOpen)
      .Method("GetBlockWindowActive", &Self::GetBlockWindowActive)
      .Method("AddCopyScreenCommandBuffer", &Self::AddCopyScreenCommandBuffer)
      .Method("RemoveCommandBuffer", &Self::RemoveCommandBuffer);
}

}  // namespace ui
