#include "media/types.h"

namespace media {

void RegisterMediaTypes() {}

}  // namespace media
