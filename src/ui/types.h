// Registers this folder's types.
#pragma once

namespace ui {

void RegisterUiTypes();

}  // namespace ui
