// The HTTP-DNS resolver. Every name is at the same address.
#pragma once

#include "standins/server/servers.h"

namespace standins {

/// Answers an enciphered query of the right account in cipher, and a plain one in the clear.
void AddResolver(Servers& servers);

}  // namespace standins
