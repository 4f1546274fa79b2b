#include "engine/core/text/strings.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "module/module.h"
#include "standins/server/servers.h"
#include "tests/ui/gallery_test.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ServicePages = GalleryTest;

TEST_F(ServicePages, TheEffectsAnswerTheirControls) {
  Graphics::Open();
  const Target page = OpenPage("EffectsPage");
  const Bitmap before = Graphics::Capture();
  Click(ControlOf("Darken"));
  Click(ControlOf("Materials"));
  Click(ControlOf("Slide"));
  RunFor(0.45);
  const Bitmap after = Screenshot("effects");
  // Takes a place as fractions of the part's rectangle, so the same spot can be compared in both
  // pictures.
  const auto at = [&](const Bitmap& picture, const char* part, Vec2 where) {
    const Vec2 point = ScreenPoint(page->At(part), where);
    return picture.At(ToInt(point.x), ToInt(point.y));
  };
  const Pixel left = at(after, "Poster", {0.3f, 0.5f}), right = at(after, "Poster", {0.7f, 0.5f});
  // The poster must be bluer on its left and redder on its right.
  EXPECT_TRUE(left.b > left.r && right.r > right.b);
  EXPECT_LT(at(after, "Prize/Trophy", {0.5f, 0.7f}).r, at(before, "Prize/Trophy", {0.5f, 0.7f}).r / 2);
  EXPECT_THAT(TakeLogged(LogLevel::Error), IsEmpty());
}

TEST_F(ServicePages, EachServiceDoesItsWorkAndABannerGoesToTheStoreAndBack) {
  // Declared first, so the servers outlive everything below that talks to them.
  standins::Servers servers;
  Deployment::Load(servers.WriteDeployment(Folders::Data()));
  module::Wire();
  Graphics::Open();
  const Target page = OpenPage("ServicesPage");
  const std::pair<const char*, const char*> cards[] = {{"Database", ">1<"},
                                                       {"Files", "4194304 bytes"},
                                                       {"LZ4", "pot pot pot again"},
                                                       {"Voice", "-999999"},
                                                       {"Banner", "and deleted"}};
  for (const auto& [card, note] : cards) {
    Click(ControlOf(card));
    // Waiting for each note before the next click keeps the services from overlapping, and so
    // fixes the order of the requests checked below.
    EXPECT_TRUE(AwaitOutside([&] { return Contains(page->At<Text>("Notes/Text")->GetText(), note); })) << card;
  }
  std::vector<std::string> methods;
  for (const auto& request : servers.web.Requests()) methods.push_back(request.method);
  EXPECT_THAT(methods, ElementsAre("PUT", "GET", "DELETE"));
  const Pixel medal = page->At<TextureImage>("Banner/Picture")->GetTexture()->Pixels().At(63, 90);
  EXPECT_GT(medal.g, 200);
  Screenshot("services");
}

}  // namespace
}  // namespace ui
