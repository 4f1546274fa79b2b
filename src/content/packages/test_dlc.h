// A developer's harness: takes the package "Slot" from its registration, through an update, to its scene.
#pragma once

#include "content/packages/file_system.h"

namespace content {

class TestDLC : public Component {
 public:
  /// Does nothing when the package is registered already.
  void TestSlot();
  static FileSystem::Package GetSlotDLC();

 private:
  void OnEnable() override { TestSlot(); }

  Routine CoCheckSlotUpdate(FileSystem::Package slot);
  static Task<> SetUpSlot(FileSystem::Package slot);
};

}  // namespace content
