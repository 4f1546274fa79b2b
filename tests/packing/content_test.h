// The fixture of tests that use the module's own packed content. Their program links `packed_content`.
#pragma once

#include "engine/assets/assets.h"
#include "module/types.h"
#include "tests/support/canvas_test.h"

namespace support {

class ContentTest : public CanvasTest {
 protected:
  ContentTest() { module::RegisterTypes(); }

  /// Builds the template of that name, such as "kit/button".
  static engine::Ref<engine::SceneObject> Instantiate(std::string_view name,
                                                      engine::Ref<engine::SceneObject> parent = {}) {
    return engine::Assets::Get<engine::Template>(name)->Instantiate(parent);
  }
};

}  // namespace support
