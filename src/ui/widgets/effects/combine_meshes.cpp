/*
 * Bakes the source models into one world-space mesh and their textures into one square atlas.
 * Combine checks the sources and plans the layout first, and both steps can throw before the scene
 * is changed. One index ties together a source's model, texture and place in the atlas.
 */
#include "ui/widgets/effects/combine_meshes.h"

#include "engine/render/world/shapes.h"

namespace ui {
namespace {

constexpr int kAtlasSide = 4096;
constexpr int kPadding = 10;

using Textures = std::vector<std::shared_ptr<Texture>>;

/// On shelves, each at 1 / `divisor` of its size. Empty when they do not fit.
std::vector<PixelRect> Shelve(const Textures& textures, int divisor) {
  std::vector<PixelRect> places;
  int x = 0, y = 0, top = 0;
  for (const auto& texture : textures) {
    // Division may give 0 for a small or narrow texture, so at least one pixel is kept.
    const int width = std::max(1, texture->Width() / divisor), height = std::max(1, texture->Height() / divisor);
    // Two textures of 3000 by 1000 land at (0, 0) and (0, 1010), since 3010 + 3000 exceeds 4096.
    if (x + width > kAtlasSide) {
      x = 0;
      y = top + kPadding;
    }
    if (width > kAtlasSide || y + height > kAtlasSide) return {};
    places.push_back({x, y, width, height});
    x += width + kPadding;
    top = std::max(top, y + height);
  }
  return places;
}

std::vector<PixelRect> Pack(const Textures& textures) {
  // All textures shrink by the same power of two. Two of 4096 by 4096 end at 1024, not 2048,
  // because 2048 + 10 + 2048 is over 4096.
  for (int divisor = 1; divisor <= Bitmap::kLongestSide; divisor *= 2) {
    if (auto places = Shelve(textures, divisor); !places.empty()) return places;
  }
  throw Error("{} textures do not fit into one", textures.size());
}

void Append(Mesh& whole, const Model& model, PixelRect place) {
  const Mesh& mesh = *model.mesh;
  const Mat4& matrix = model.GetObject().WorldMatrix();
  // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (const auto& part : mesh.parts) {
    // Indices are shifted by the vertices already in the whole, so this must run before the loop
    // that adds this model's own.
    for (const uint32_t index : part) whole.parts[0].push_back(whole.vertices.size() + index);
  }
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = whole.vertices.emplace_back(mesh.vertices[i]);
    vertex.position = matrix * Vec4(vertex.position, 1);
    // A u of 0.5 in a place at x 2048, 1024 wide, becomes 2560 / 4096 = 0.625. Coordinates outside
    // 0 to 1 would reach beyond the place.
    vertex.uv = (Vec2(place.x, place.y) + vertex.uv * Vec2(place.width, place.height)) / float{kAtlasSide};
    whole.normals.push_back(i < mesh.normals.size() ? Normalized(normalMatrix * mesh.normals[i]) : kUp);
  }
}

}  // namespace

void CombineMeshes::Combine() {
  if (objCombines.empty()) return;
  std::vector<Ref<Model>> models;
  Textures textures;
  for (const Ref<SceneObject>& source : objCombines) {
    const Ref<Model> model = models.emplace_back(source->At<Model>("."));
    const auto material = model->SharedMaterial();
    textures.push_back(material ? material->values.Get<std::shared_ptr<Texture>>("_MainTex") : nullptr);
    if (!model->mesh || !textures.back()) throw Error("{} has no mesh with a texture to combine", source->Path());
  }

  const std::vector<PixelRect> places = Pack(textures);
  Bitmap atlas(kAtlasSide, kAtlasSide);
  const auto mesh = std::make_shared<Mesh>();
  mesh->parts.resize(1);
  for (size_t i = 0; i < models.size(); ++i) {
    atlas.Paste(textures[i]->Pixels().Scaled(places[i].width, places[i].height), places[i].x, places[i].y);
    Append(*mesh, *models[i], places[i]);
  }

  // Working on a copy leaves the first source's material unchanged; its other settings now hold
  // for the whole model.
  const auto material = models.front()->SharedMaterial()->Copy();
  material->values.Set("_MainTex", std::make_shared<Texture>(std::move(atlas)));
  const Ref<Model> combined = GetObject().Add<Model>();
  combined->mesh = mesh;
  combined->SetMaterial(material);
  GetObject().SetLocalEuler({0, -180, 0});
  for (const Ref<SceneObject>& source : objCombines) source->SetActive(false);
}

}  // namespace ui
