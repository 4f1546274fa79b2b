// An engine for the targets whose readers run inside one, on a clock that the target moves.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/folders.h"
#include "engine/scene/engine.h"

namespace fuzz {

class EngineFixture {
 public:
  EngineFixture() {
    engine::Clock::StartManual(1'700'000'000);
    engine::Random::Seed(1);
    m_engine.emplace();
    std::filesystem::create_directories(m_data);
    engine::Folders::SetData(m_data);
  }

  ~EngineFixture() {
    m_engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_data, ignored);
  }

  void RunFrame(double seconds) {
    engine::Clock::Advance(seconds);
    m_engine->RunFrame();
  }

 private:
  std::filesystem::path m_data = std::filesystem::temp_directory_path() / ("fuzz-data-" + std::to_string(::getpid()));
  std::optional<engine::Engine> m_engine;
};

}  // namespace fuzz
