// Components that a developer puts into a scene to try one thing.
#pragma once

#include "engine/render/world/camera.h"
#include "engine/render/world/shapes.h"
#include "media/effects/ui_slide_texture.h"
#include "tools/prelude.h"
#include "ui/widgets/animation/bezier.h"

namespace tools {

/// S captures the screen into `texture`, at 1386 x 640; D into `texture2D`, at its own size.
class TestScreenCapture : public Component {
 public:
  std::shared_ptr<Texture> texture, texture2D;

  static void Describe(Type<TestScreenCapture>& type);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  Routine Capture(bool whole);
};

/// A tells its object that the app has gone to the background, and Z that it is back.
class TestEditorBackRun : public Component {
 public:
  void SendPause(bool paused);

  static void Describe(Type<TestEditorBackRun>& type);

 private:
  void OnUpdate() override;
  void OnPause(bool paused) override;
};

/// Builds what an emote's script expects, after a second. P then plays the emote from one marker to the other.
class TestInteractiveEmoji : public Component {
 public:
  /// What an editor does when the settings change: gives the emote its script.
  void OnEdited();

  static void Describe(Type<TestInteractiveEmoji>& type);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void BuildSetting();
  Camera& WindowCamera();

  Ref<SceneObject> emoji, mStartPos, mEndPos;
  Ref<Camera> mCamera;
  Ref<lua::LuaBehaviour> mEmojiLua;
};

/// Slides through its textures for ever.
class TestUISlide : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> textures;

  static void Describe(Type<TestUISlide>& type);

 private:
  void OnFirstFrame() override { StartRoutine(Cycle()); }
  Routine Cycle();

  Ref<media::UISlideTexture> slide;
  int interval = 1, wait = 5;  ///< Seconds.
};

/// Draws a curve of three segments with its line.
class TestBezier : public Component {
 public:
  static void Describe(Type<TestBezier>& type);

 private:
  void OnCreate() override;
  void OnEnable() override { lineRenderer->points = mBezier.CacluatePathPoints(40).value(); }

  Ref<WorldLine> lineRenderer;
  ui::CubicBezier mBezier;
};

struct SVNCommandEx {};

void RegisterHarnessTypes();

}  // namespace tools
