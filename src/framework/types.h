// Makes the framework's classes known to templates, calls by name and scripts.
#pragma once

namespace framework {

/// Registers the engine's types that they build on, too.
void RegisterFrameworkTypes();

}  // namespace framework
