// What sets one game's visible table apart from the other's, and the helpers that its views share.
#pragma once

#include <optional>
#include <string>

#include "games/prelude.h"

namespace games::match {

struct TableProfile {
  struct Placing {
    Vec3 position, scale;
  };

  // Keys of the scene's loaded assets.
  const char* table;
  const char* aimMarker;
  std::string (*ball)(int id);

  Vec3 ballsOffset;                  ///< Of the balls' parent.
  std::optional<Placing> cueSprite;  ///< Without one it stays as its template has it.
  float cueModelScale = 1;
  float aimLineGain = 0;  ///< The radii by which a line that leaves the contact grows with its share of the speed.
};

/// A shown copy of one of the scene's loaded objects. Throws Error when the content lacks it.
Ref<SceneObject> CopyLoaded(const std::string& key, SceneObject& parent, std::string name);

/// The turn about y that takes -z onto a direction, from -180 to 180.
inline float Heading(Vec3 direction) { return std::atan2(-direction.x, -direction.z) * kDegreesPerRadian; }

inline bool NearlyEqual(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace games::match
