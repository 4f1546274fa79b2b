// Registers this folder's types.
#pragma once

namespace media {

void RegisterMediaTypes();

}  // namespace media
