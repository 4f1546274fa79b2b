/*
 * Runs LogSystemInfo with no graphics open and again with them open, and searches the logged lines
 * for what each state should report.
 */
#include "tools/system_info.h"

#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "tests/support/engine_test.h"

namespace tools {
namespace {

using namespace engine;
using testing::ContainsRegex;
using SystemInfo = support::EngineTest;

TEST_F(SystemInfo, TellsWhatTheDeviceAndTheHostReport) {
  Host::Device().gyroscope = Host::Device().vibration = true;
  LogSystemInfo();
  std::string logged;
  // Each line ends in a newline, and the patterns start with one, so that a name matches only at
  // the start of a line. The very first line can't match this way.
  for (const std::string& line : TakeLogged(LogLevel::Info)) logged += line + "\n";
  EXPECT_THAT(logged, ContainsRegex("\ngyroscope +=  ?True\n"));
  EXPECT_THAT(logged, ContainsRegex("\nvibration +=  ?True\n"));
  EXPECT_THAT(logged, ContainsRegex("\naccelerometer +=  ?False\n"));
  EXPECT_THAT(logged, ContainsRegex("\naudio +=  ?False\n")) << "no device was opened";
  EXPECT_THAT(logged, ContainsRegex("\ngraphics device type += Null\n"));

  Graphics::Open();
  LogSystemInfo();
  // Without this, the checks below could be met by lines of the first report.
  logged.clear();
  for (const std::string& line : TakeLogged(LogLevel::Info)) logged += line + "\n";
  EXPECT_THAT(logged, ContainsRegex("\ngraphics device type += OpenGL ES 3\n"));
  EXPECT_THAT(logged, testing::HasSubstr("= " + Graphics::DeviceName() + "\n"));
  // With an empty name, the check above would accept any line that ends in "= ".
  EXPECT_FALSE(Graphics::DeviceName().empty());
}

}  // namespace
}  // namespace tools
