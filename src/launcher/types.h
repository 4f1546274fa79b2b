// The types of this folder that scripts and templates reach.
#pragma once

namespace launcher {
void RegisterLauncherTypes();
}
