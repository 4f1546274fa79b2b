/*
 * Calls the platform interface while a Phone exists and checks which addresses it opens, what it
 * logs and which return record it keeps.
 */
#include "standins/host/phone.h"

#include "framework/host/platform_api.h"
#include "tests/support/engine_test.h"

namespace standins {
namespace {

using framework::PlatformAPI;
using DesktopPhone = support::EngineTest;

TEST_F(DesktopPhone, OpensOnlyWebAddressesAndKeepsTheFirstReturnRecord) {
  std::vector<std::string> opened;
  const Phone phone("", [&](const std::string& address) { opened.push_back(address); });
  for (const char* address : {"file:///etc/passwd", "--help", "https://shop/?token=s3cret"})
    PlatformAPI::OpenBrowser(address);
  EXPECT_THAT(opened, testing::ElementsAre("https://shop/?token=s3cret"));
  // The logged address stops before the query, so the token is not written to the log.
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::ElementsAre("Opening https://shop/"));

  PlatformAPI::OpenActivity("", "first");
  PlatformAPI::OpenActivity("", "second");
  // The later record does not replace the first.
  EXPECT_EQ(phone.ReturnRecord(), "first");
  EXPECT_TRUE(Engine::IsQuitRequested());
}

}  // namespace
}  // namespace standins
