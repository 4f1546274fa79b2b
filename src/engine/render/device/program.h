// A shader as the driver has compiled it.
#pragma once

#include <functional>

#include "engine/render/material.h"

namespace engine {

class Program {
 public:
  using Lookup = std::function<const ShaderValue*(std::string_view name)>;
  using TextureBinder = std::function<void(const std::shared_ptr<Texture>&)>;

  /// A shader that does not compile logs one error and gives a program that is not valid.
  Program(const Shader& shader, bool cutOut);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  bool IsValid() const { return m_name != 0; }
  /// Makes it current and sets every uniform. One without a value of its type is zero, or a null texture.
  void Use(const Lookup& lookup, const TextureBinder& bind) const;

 private:
  struct Uniform {
    std::string name;
    int location = 0;
    unsigned type = 0;
  };

  void ListUniforms();

  unsigned m_name = 0;
  std::vector<Uniform> m_uniforms;
};

}  // namespace engine
