// Registers the widgets and their helpers for templates and scripts.
#pragma once

namespace ui {

void RegisterWidgetTypes();

}  // namespace ui
