// How a new scene's model takes over from the one before.
#pragma once

#include "framework/prelude.h"

namespace framework {

class ISyncData {
 public:
  virtual ~ISyncData() = default;
  /// Copies from the model of the same kind that is stored for that scene, if there is one.
  virtual void SyncData(const std::string& sceneName) = 0;
};

}  // namespace framework
