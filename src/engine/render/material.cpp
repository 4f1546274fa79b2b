#include "engine/render/material.h"

namespace engine {

void ShaderValues::Set(std::string_view name, ShaderValue value) {
  m_values.insert_or_assign(std::string(name), std::move(value));
}

const ShaderValue* ShaderValues::Find(std::string_view name) const {
  const auto found = m_values.find(name);
  return found == m_values.end() ? nullptr : &found->second;
}

Color ShaderValues::GetColor(std::string_view name, Color fallback) const {
  const Vec4 color = Get(name, Vec4(fallback.r, fallback.g, fallback.b, fallback.a));
  return {color.r, color.g, color.b, color.a};
}

Material::Material(std::shared_ptr<Shader> shader, Blend blend)
    : shader(std::move(shader)),
      blend(blend),
      queue(blend == Blend::Opaque ? kOpaqueQueue : kBlendedQueue),
      depthTest(blend == Blend::Opaque),
      depthWrite(blend == Blend::Opaque),
      twoSided(blend != Blend::Opaque) {}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(shader, blend);
  copy->name = name;
  copy->values = values;
  copy->queue = queue;
  copy->depthTest = depthTest;
  copy->depthWrite = depthWrite;
  copy->twoSided = twoSided;
  return copy;
}

Stencil Material::StencilState() const {
  const auto number = [this](std::string_view key, auto last) {
    return static_cast<decltype(last)>(Clamp(ToInt(values.Get<float>(key)), 0, static_cast<int>(last)));
  };
  return {number("_StencilComp", StencilTest::Always), number("_StencilOp", StencilWrite::DecrementWrap),
          number("_Stencil", uint8_t{255})};
}

}  // namespace engine
