// The frame loop, and the lifetime of everything that the engine holds.
#pragma once

#include "engine/core/event.h"

namespace engine {

/// Where the engine's systems take their turn. A frame runs, in this order:
///
///   posted jobs, Input, first frames, timed calls, updates, routines, Animation, late updates, deferred destruction,
///   Layout, Draw, routines that wait for the end of the frame, the scene change, freeing, End.
enum class Phase { Input, Animation, Layout, Draw, End };

/// One exists at a time, on the main thread. Its end destroys every object, job and service.
class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  ~Engine();

  /// The frame lasts as long as the clock has moved since the previous one.
  void RunFrame();

  /// The host tells of the app's going to the background and coming back.
  static void SetFocus(bool focused);
  static void SetPaused(bool paused);
  static bool HasFocus();

  static Event<>& On(Phase phase);
  /// These two are raised after the components have been told.
  static Event<bool>& PauseChanged();
  static Event<>& Quitting();

  /// Wishes that the host's loop honours.
  static void RequestQuit();
  static bool IsQuitRequested();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

/// Registers this folder's types. An Engine does so itself.
void RegisterSceneTypes();

}  // namespace engine
