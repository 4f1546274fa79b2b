// The types that slot scenes and their scripts reach.
#pragma once

namespace platform::slot {
void RegisterSlotTypes();
}
