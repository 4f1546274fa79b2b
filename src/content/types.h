// Puts the settings, utilities and content packages into the type registry.
#pragma once

namespace content {

void RegisterContentTypes();

}  // namespace content
