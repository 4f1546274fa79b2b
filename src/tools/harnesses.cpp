/*
 * Drives single features of the engine by key press, timer or scene start, so that each can be
 * watched alone. The components share no state with one another. Describe publishes their fields
 * and methods, and RegisterHarnessTypes makes the types known by name. Work that spans frames runs
 * as a routine or a delayed call, so a key can arrive before its setting is built.
 */
#include "tools/harnesses.h"

#include "engine/audio/mixer.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "media/pictures/image_capturer.h"

namespace tools {

void TestScreenCapture::OnFirstFrame() { texture = std::make_shared<Texture>(Bitmap(1386, 640)); }

void TestScreenCapture::OnUpdate() {
  if (Input::WasKeyPressed(Key{'s'})) StartRoutine(Capture(false));
  if (Input::WasKeyPressed(Key{'d'})) StartRoutine(Capture(true));
}

Routine TestScreenCapture::Capture(bool whole) {
  // The read-back waits until the frame is over, so it is not taken in the middle of the updates.
  co_await EndOfFrame();
  const auto screen = media::ImageCapturer::GetTex2DByRect({0, 0, Screen::Size().x, Screen::Size().y});
  if (whole) {
    texture2D = screen;
  } else {
    // Writes into the texture made in OnFirstFrame, so its holders see the new picture; a 2772 x
    // 1280 screen is halved both ways. The other branch swaps in a new texture instead.
    texture->SetPixels(screen->Pixels().Scaled(texture->Width(), texture->Height()));
  }
}

void TestScreenCapture::Describe(Type<TestScreenCapture>& type) {
  type.Base<Component>()
      .Field("texture", &TestScreenCapture::texture)
      .Field("texture2D", &TestScreenCapture::texture2D);
}

// It stands in for the engine, and so reaches into it here and in OnPause.
void TestEditorBackRun::SendPause(bool paused) { detail::Lifecycle::TellPaused(GetObject(), paused); }

void TestEditorBackRun::OnUpdate() {
  if (Input::WasKeyPressed(Key{'a'})) SendPause(true);
  if (Input::WasKeyPressed(Key{'z'})) SendPause(false);
}

void TestEditorBackRun::OnPause(bool paused) {
  Log::Error("isPause: {}", paused);
  // Resuming sets the scale to 1, whatever it was before the pause.
  Clock::SetScale(paused ? 0 : 1);
  Service<detail::Mixer>().SetPaused(paused);
}

void TestEditorBackRun::Describe(Type<TestEditorBackRun>& type) {
  type.Base<Component>()
      .Method("SendPause", &TestEditorBackRun::SendPause)
      .Method("SendMessageTest", &TestEditorBackRun::SendPause);
}

void TestInteractiveEmoji::OnEdited() {
  // Repeated edits add no second script, and an existing one leaves mEmojiLua as it is.
  if (!emoji || emoji->Get<lua::LuaBehaviour>()) return;
  mEmojiLua = emoji->Add<lua::LuaBehaviour>();
  mEmojiLua->AttachLuaClass("InteractiveEmoji");
}

void TestInteractiveEmoji::OnFirstFrame() {
  CallAfter(1, [this] { BuildSetting(); });
}

Camera& TestInteractiveEmoji::WindowCamera() {
  // Looked up on first use and kept. The scene must hold a camera, since the result is
  // dereferenced.
  if (!mCamera) mCamera = Scenes::FindFirst<Camera>();
  return *mCamera;
}

void TestInteractiveEmoji::BuildSetting() {
  const Ref<SceneObject> globals = SceneObject::Create("Glable");
  for (const char* className : {"ResMgr", "Configs"}) globals->Add<lua::LuaBehaviour>()->AttachLuaClass(className);

  const Ref<SceneObject> parent = WindowCamera().GetObject().Parent();
  const Ref<Image> backdrop = SceneObject::Create("Image", parent)->Add<Image>();
  backdrop->SetColor({0.5f, 0.5f, 0.5f});
  backdrop->Frame().SetAnchor(Anchor::Stretch);
  backdrop->Frame().SetMargins({});
  mStartPos = SceneObject::Create("StartPos", parent);
  mEndPos = SceneObject::Create("EndPos", parent);
  Log::Info("初始化环境完成");
  Log::Info("P键播放指定表情");
}

void TestInteractiveEmoji::OnUpdate() {
  // P is ignored while either marker is missing, as it can be before BuildSetting has run.
  if (!Input::WasKeyPressed(Key{'p'}) || !mStartPos || !mEndPos) return;
  const auto seen = [&camera = WindowCamera()](SceneObject& marker) {
    return camera.ScreenToWorld(camera.WorldToScreen(marker.Position()));
  };
  mEmojiLua->CallLua("Show", ValueList{seen(*mStartPos), seen(*mEndPos), 1});
}

void TestInteractiveEmoji::Describe(Type<TestInteractiveEmoji>& type) {
  using Self = TestInteractiveEmoji;
  type.Base<Component>()
      .Field("emoji", &Self::emoji)
      .Field("mStartPos", &Self::mStartPos)
      .Field("mEndPos", &Self::mEndPos)
      .Field("mCamera", &Self::mCamera)
      .Field("mEmojiLua", &Self::mEmojiLua)
      .Method("OnEdited", &Self::OnEdited);
}

Routine TestUISlide::Cycle() {
  // An empty list ends the routine, also when it is emptied later. Three textures go 0, 1, 2, 0,
  // one every 6 seconds at the defaults of 1 and 5; both times are read anew each round.
  for (size_t index = 0; !textures.empty(); ++index) {
    slide->SetSlideInterval(interval);
    slide->SetSlideTexture(textures[index % textures.size()]);
    co_await Seconds(interval + wait);
  }
}

void TestUISlide::Describe(Type<TestUISlide>& type) {
  type.Base<Component>()
      .Field("textures", &TestUISlide::textures)
      .Field("slide", &TestUISlide::slide)
      .Field("interval", &TestUISlide::interval)
      .Field("wait", &TestUISlide::wait);
}

void TestBezier::OnCreate() {
  // The points must be in place before OnEnable, which computes the path from them.
  mBezier.AddContolPoints({0.5f, 0.5f, 0}, {0.8f, 1, 0}, {2, 0, 0});
  mBezier.AddContolPoints({2, -1, 0}, {4, -1, 0}, {4, 0, 0});
  mBezier.AddContolPoints({4, 1, 0}, {6, 1, 0}, {6, 0, 0});
}

void TestBezier::Describe(Type<TestBezier>& type) {
  type.Base<Component>().Field("lineRenderer", &TestBezier::lineRenderer);
}

void RegisterHarnessTypes() {
  Register<TestBezier>("TestBezier");
  Register<TestScreenCapture>("TestScreenCapture");
  Register<TestEditorBackRun>("TestEditorBackRun");
  Register<TestInteractiveEmoji>("TestInteractiveEmoji");
  Register<TestUISlide>("TestUISlide");
}

}  // namespace tools
