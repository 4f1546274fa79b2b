// The fixture of every test that runs frames: an engine of its own, on a clock that the test moves.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tests/support/temp_folder.h"

namespace support {

/// A test fails if an exception reaches the log and it does not claim it with TakeLogged.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1. / 60;
  static constexpr int64_t kStartUtc = 1'700'000'000;  ///< 2023-11-14 22:13:20.

  EngineTest();
  ~EngineTest() override;

  void RunFrame(double seconds = kFrameSeconds);
  void RunFrames(int count);
  void RunFor(double seconds);
  /// Runs frames until the condition holds, for at most `seconds` on the engine's clock.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
  /// For what another thread or process has to do first: runs frames, each `frameSeconds` long on the engine's clock
  /// and a millisecond apart, until the condition holds. Gives up after half a minute of the machine's time.
  [[nodiscard]] bool AwaitOutside(const std::function<bool()>& condition, double frameSeconds = 0);

  /// Builds an object from a template's text.
  engine::Ref<engine::SceneObject> Build(std::string_view json, engine::AssetResolver resolver = nullptr);

  /// The messages logged at that level since the last such call.
  std::vector<std::string> TakeLogged(engine::LogLevel level);

  /// Ends the engine and starts another, as a restart of the app would. Files stay.
  void RestartEngine();

 private:
  TempFolder m_dataFolder;  ///< What Folders::Data() gives.
  std::optional<engine::Engine> m_engine;
  std::vector<engine::LogEntry> m_log;
  engine::ListenerId m_logListener;
};

}  // namespace support
