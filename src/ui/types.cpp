#include "ui/types.h"

namespace ui {

void RegisterUiTypes() {}

}  // namespace ui
