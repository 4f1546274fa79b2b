// billiards-bench: times the work that has to fit into a frame.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  engine::Log::SetPrintLevel(engine::LogLevel::Warning);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
