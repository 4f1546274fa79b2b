// How a surface is drawn: a shader, the values that it reads, and how its result meets what is already there.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/pictures/texture.h"

namespace engine {

/// GLSL ES 3.00 in the form that docs/content.md describes. It is compiled when it is first drawn with.
class Shader : public Object {
 public:
  static void Describe(Type<Shader>& type);

  Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {}

  /// "unlit", "lit" or "ball"; null for any other name.
  static std::shared_ptr<Shader> BuiltIn(std::string_view name);

  const std::string name;
  const std::string source;
};

/// A whole number is held as a float, and a colour as its four channels.
using ShaderValue = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

/// Values for a shader's uniforms, by name.
class ShaderValues {
 public:
  void Set(std::string_view name, ShaderValue value);
  void Set(std::string_view name, Color color) { Set(name, Vec4(color.r, color.g, color.b, color.a)); }
  const ShaderValue* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  /// `fallback` when there is no such value of this type.
  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : fallback;
  }
  Color GetColor(std::string_view name, Color fallback = kWhite) const;
  const auto& All() const { return m_values; }

 private:
  std::map<std::string, ShaderValue, std::less<>> m_values;
};

enum class Blend { Opaque, Alpha, Add, Multiply };

/// Materials hold these two as numbers, so their order is fixed.
enum class StencilTest { Off, Never, Less, Equal, LessOrEqual, Greater, NotEqual, GreaterOrEqual, Always };
enum class StencilWrite { Keep, Zero, Replace, Increment, Decrement, Invert, IncrementWrap, DecrementWrap };

/// A pixel is drawn when `reference <test> stored value` holds, and the stored value is then changed by `write`.
/// A draw that changes the stencil leaves out the pixels that are all but transparent.
struct Stencil {
  StencilTest test = StencilTest::Off;
  StencilWrite write = StencilWrite::Keep;
  uint8_t reference = 0;
  bool hidden = false;  ///< Draws into the stencil only.

  bool operator==(const Stencil&) const = default;
};

class Material : public Object {
 public:
  static void Describe(Type<Material>& type);

  /// Queues up to this one are drawn first, whatever their sorting order.
  static constexpr int kLastOpaqueQueue = 2500;
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kBlendedQueue = 3000;

  /// No shader means "unlit": "_MainTex" times "_Color" times the vertex colour.
  explicit Material(std::shared_ptr<Shader> shader = nullptr, Blend blend = Blend::Alpha);
  std::shared_ptr<Material> Copy() const;
  /// Also sets the queue and the three switches to what suits it.
  void SetBlend(Blend mode);

  /// What the values "_Stencil", "_StencilComp" and "_StencilOp" ask for.
  Stencil StencilState() const;

  std::string name;
  std::shared_ptr<Shader> shader;
  ShaderValues values;
  Blend blend;
  int queue;        ///< Lower is drawn earlier.
  bool depthTest;   ///< Hidden behind what has written its depth.
  bool depthWrite;  ///< These two start on for an opaque material only.
  bool twoSided;    ///< Otherwise only triangles that are seen clockwise are drawn.
};

}  // namespace engine
