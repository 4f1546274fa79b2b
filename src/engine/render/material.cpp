/*
 * Keeps a material's shader values in one map and exposes them to scripts and files as two fields,
 * "values" for numbers and "textures" for pictures. Input from "Set" and "values" passes through
 * SetValue, which picks the stored type. SetBlend also overwrites the queue and the three
 * switches, so it has to come before any change made to those by hand.
 */
#include "engine/render/material.h"

#include "engine/core/types/type.h"

namespace engine {
namespace {

using Textures = std::map<std::string, std::shared_ptr<Texture>>;

void UseBuiltIn(Material& material, const std::string& name) {
  material.shader = Shader::BuiltIn(name);
  if (!material.shader) throw TypeError("there is no built-in shader \"{}\"", name);
}

// The kind decides the stored type, and Get finds a value only under that type: 3 becomes the
// float 3.0, and a Text is read as a colour and kept as a Vec4. Nil takes the texture path rather
// than removing the key.
void SetValue(Material& material, const std::string& key, const Value& value) {
  using enum Value::Kind;
  const Value::Kind kind = value.GetKind();
  if (kind == Int || kind == Float) return material.values.Set(key, FromValue<float>(value));
  if (kind == Text || kind == Color) return material.values.Set(key, read::Colour(value));
  if (kind == Object || kind == Nil) return material.values.Set(key, FromValue<std::shared_ptr<Texture>>(value));
  material.values.Set(key, read::Vector(value));
}

// Matrices and textures are left out. A colour comes back as a plain vector, since only its four
// channels were kept.
ValueMap NumbersOf(Material& material) {
  ValueMap numbers;
  for (const auto& [key, value] : material.values.All()) {
    if (const float* number = std::get_if<float>(&value)) numbers.push_back({key, *number});
    if (const Vec4* vector = std::get_if<Vec4>(&value)) numbers.push_back({key, *vector});
  }
  return numbers;
}

// Merges: keys that `numbers` does not name keep their values.
void SetNumbers(Material& material, const ValueMap& numbers) {
  for (const auto& [key, value] : numbers) SetValue(material, key, value);
}

Textures TexturesOf(Material& material) {
  Textures textures;
  for (const auto& [key, value] : material.values.All()) {
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) textures.emplace(key, *texture);
  }
  return textures;
}

void SetTextures(Material& material, const Textures& textures) {
  for (const auto& [key, texture] : textures) material.values.Set(key, texture);
}

}  // namespace

void ShaderValues::Set(std::string_view name, ShaderValue value) {
  m_values.insert_or_assign(std::string(name), std::move(value));
}

const ShaderValue* ShaderValues::Find(std::string_view name) const {
  // The map's std::less<> allows a search by string_view without building a string.
  const auto found = m_values.find(name);
  return found == m_values.end() ? nullptr : &found->second;
}

Color ShaderValues::GetColor(std::string_view name, Color fallback) const {
  const Vec4 color = Get(name, Vec4(fallback.r, fallback.g, fallback.b, fallback.a));
  return {color.r, color.g, color.b, color.a};
}

// SetBlend gives blend, queue and the three switches their first values; they have no defaults.
Material::Material(std::shared_ptr<Shader> shader, Blend blend) : shader(std::move(shader)) { SetBlend(blend); }

void Material::SetBlend(Blend mode) {
  blend = mode;
  depthTest = depthWrite = mode == Blend::Opaque;
  twoSided = !depthTest;
  queue = depthTest ? kOpaqueQueue : kBlendedQueue;
}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(shader, blend);
  copy->name = name;
  copy->values = values;
  // The constructor has just derived these four from the blend, so they are copied afterwards to
  // keep later changes. Textures stay shared with the original.
  copy->queue = queue;
  copy->depthTest = depthTest;
  copy->depthWrite = depthWrite;
  copy->twoSided = twoSided;
  return copy;
}

// A missing value reads as 0, which gives Off, Keep and reference 0. Clamping comes before the
// cast so that the result is a real enumerator: "_StencilComp" 3 is Equal, and 12 becomes 8,
// Always.
Stencil Material::StencilState() const {
  const auto number = [this](std::string_view key, auto last) {
    return static_cast<decltype(last)>(Clamp(ToInt(values.Get<float>(key)), 0, static_cast<int>(last)));
  };
  return {number("_StencilComp", StencilTest::Always), number("_StencilOp", StencilWrite::DecrementWrap),
          number("_Stencil", uint8_t{255})};
}

void Shader::Describe(Type<Shader>& type) { type.Property("name", &Shader::name).Static("BuiltIn", &Shader::BuiltIn); }

void Material::Describe(Type<Material>& type) {
  type.Constructor<>()
      .Field("name", &Material::name)
      .Field("shader", &Material::shader)
      .Property(
          "builtIn", [](Material& self) { return self.shader ? self.shader->name : ""; }, &UseBuiltIn)
      .Field("blend", &Material::blend, &Material::SetBlend)
      .Field("queue", &Material::queue)
      .Field("depthTest", &Material::depthTest)
      .Field("depthWrite", &Material::depthWrite)
      .Field("twoSided", &Material::twoSided)
      .Field("values", &NumbersOf, &SetNumbers)
      .Field("textures", &TexturesOf, &SetTextures)
      .Method("Copy", &Material::Copy)
      .Method("Has", [](Material& self, std::string key) { return self.values.Has(key); })
      .Method("GetFloat", [](Material& self, std::string key) { return self.values.Get<float>(key); })
      .Method("GetColor", [](Material& self, std::string key) { return self.values.GetColor(key); })
      .Method("Set", &SetValue);
}

}  // namespace engine
