/*
 * Builds images from JSON with made-up sprites and compares the distinct x values of their mesh
 * vertices with the expected cuts. No pixels are looked at, and the numbers are canvas units from
 * the centre of the image's rectangle. The last test adds an effect to see the same mesh change
 * and change back.
 */
#include "engine/canvas/image.h"

#include "tests/engine/canvas/screen_test.h"

namespace engine {
namespace {

class ImageTest : public ScreenTest {
 protected:
  /// The sprite "plain" is 40 x 20 units, and "framed" the same with a border of 10. Any other is missing.
  Ref<Image> BuildImage(std::string_view json) {
    const auto find = [](const std::string& name, const std::type_info&) {
      const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(80, 40)));
      // At 200 pixels per unit the 80 x 40 texture measures 40 x 20 units, and a border of 20
      // pixels measures 10.
      sprite->pixelsPerUnit = 200;
      if (name == "framed") sprite->border = {20, 20, 20, 20};
      return name == "plain" || name == "framed" ? sprite : nullptr;
    };
    return Build(json, find)->Get<Image>();
  }

  /// Each x at which the mesh has a vertex.
  static std::set<float> Cuts(Graphic& graphic) {
    std::set<float> cuts;
    for (const Vertex& vertex : graphic.Mesh()->vertices) cuts.insert(vertex.position.x);
    return cuts;
  }
};

TEST_F(ImageTest, AnImageAndItsCopyAreCutWhereTheirFieldsSay) {
  // A fill of 0.25 from the right keeps 10 to 20 of the span -20 to 20. Two borders of 10 do not
  // fit into a height of 10, so they shrink to 5 and cut at -45 and 45. With no sprite the whole
  // rectangle is filled, but a sprite that is not found draws nothing.
  const std::pair<const char*, std::set<float>> cases[] = {
      {R"({"Image": {"sprite": "plain"}})", {-20, 20}},
      {R"({"Image": {"sprite": "plain", "fill": "right", "amount": 0.25}})", {10, 20}},
      {R"({"Image": {"sprite": "plain", "fill": "left", "amount": -1}})", {}},
      {R"({"Image": {"sprite": "plain", "keepAspect": true}, "RectTransform": {"size": [200, 40]}})", {-40, 40}},
      {R"({"Image": {"sprite": "framed"}, "RectTransform": {"size": [100, 60]}})", {-50, -40, 40, 50}},
      {R"({"Image": {"sprite": "framed"}, "RectTransform": {"size": [100, 10]}})", {-50, -45, 45, 50}},
      {R"({"Image": {}, "RectTransform": {"size": [100, 60]}})", {-50, 50}},
      {R"({"Image": {"sprite": "missing"}, "RectTransform": {"size": [100, 60]}})", {}},
  };
  for (const auto& [json, cuts] : cases) {
    const Ref<Image> image = BuildImage(json);
    EXPECT_EQ(Cuts(*image), cuts) << json;
    EXPECT_EQ(Cuts(*image->GetObject().Clone()->Get<Image>()), cuts) << json;
  }
}

TEST_F(ImageTest, AnEffectReworksTheMeshWhileItIsEnabled) {
  struct Shift : MeshEffect {
    void Modify(CanvasMesh& mesh) override {
      for (Vertex& vertex : mesh.vertices) vertex.position.x += 5;
    }
  };
  const Ref<Image> image = BuildImage(R"({"Image": {"sprite": "plain"}})");
  EXPECT_THAT(Cuts(*image), testing::ElementsAre(-20, 20));
  const Ref<Shift> shift = image->GetObject().Add<Shift>();
  EXPECT_THAT(Cuts(*image), testing::ElementsAre(-15, 25));
  // The shift must not stay behind in the mesh once the effect is off.
  shift->SetEnabled(false);
  EXPECT_THAT(Cuts(*image), testing::ElementsAre(-20, 20));
}

}  // namespace
}  // namespace engine
