// Turns a shader's source into the two stages that the driver compiles.
#pragma once

#include <string>

#include "engine/render/material.h"

namespace engine {

struct ShaderStages {
  std::string vertex;
  std::string fragment;
};

/// With `cutOut`, pixels that are all but transparent are discarded.
ShaderStages StagesOf(const Shader& shader, bool cutOut);

/// Blurs "_MainTex" along the edges that it finds, up to "_Reach" pixels each way.
std::shared_ptr<Shader> EdgeFilterShader();

}  // namespace engine
