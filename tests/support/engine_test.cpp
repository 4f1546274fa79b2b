/*
 * Gives a test an engine on a manual clock and gathers what is logged. Time moves only in
 * RunFrame, which advances the clock before the engine's frame; the longer runs repeat it. The log
 * listener is the fixture's own, so it stays through RestartEngine.
 */
#include "tests/support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/io/folders.h"

namespace support {

using namespace engine;

EngineTest::EngineTest() {
  m_logListener = Log::Written().Add(Owner::Nobody(), [this](const LogEntry& entry) { m_log.push_back(entry); });
  RestartEngine();
}

EngineTest::~EngineTest() {
  // The engine ends while the listener is still there, so exceptions from its shutdown are caught
  // by the check below.
  m_engine.reset();
  Log::Written().Remove(m_logListener);
  EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::IsEmpty());
}

void EngineTest::RestartEngine() {
  m_engine.reset();
  // The clock and the seed are set before the engine is made, so that every start is the same.
  Clock::StartManual(kStartUtc);
  Random::Seed(1);
  m_engine.emplace();
  Folders::SetData(m_dataFolder.Path());
}

void EngineTest::RunFrame(double seconds) {
  Clock::Advance(seconds);
  m_engine->RunFrame();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void EngineTest::RunFor(double seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the deadline, so one that comes true in the last frame still
  // counts.
  for (const double end = Clock::Real() + seconds; !condition(); RunFrame()) {
    if (Clock::Real() >= end) return false;
  }
  return true;
}

bool EngineTest::AwaitOutside(const std::function<bool()>& condition, double frameSeconds) {
  using namespace std::chrono;
  // The limit is on the machine's clock because the engine's stands still when frameSeconds is 0.
  for (const auto end = steady_clock::now() + 30s; !condition(); RunFrame(frameSeconds)) {
    if (steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

Ref<SceneObject> EngineTest::Build(std::string_view json, AssetResolver resolver) {
  return Template::Parse("test.json", json, std::move(resolver))->Instantiate();
}

std::vector<std::string> EngineTest::TakeLogged(LogLevel level) {
  std::vector<std::string> messages;
  std::erase_if(m_log, [&](const LogEntry& entry) {
    if (entry.level == level) messages.push_back(entry.message);
    return entry.level == level;
  });
  return messages;
}

}  // namespace support
