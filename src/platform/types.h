// The types of this folder that scripts and templates reach.
#pragma once

namespace platform {
void RegisterPlatformTypes();
}
