// Registers the lists for templates and scripts.
#pragma once

namespace ui {

void RegisterListTypes();

}  // namespace ui
