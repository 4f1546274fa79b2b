// What every file of the stand-in servers takes for granted.
#pragma once

#include "net/prelude.h"

namespace standins {
using namespace net;
}
