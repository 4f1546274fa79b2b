#include "module/types.h"

namespace module {

void RegisterTypes() {}

}  // namespace module
