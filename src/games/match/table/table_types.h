// Registers the types of the visible table.
#pragma once

namespace games::match {

void RegisterTableTypes();

}  // namespace games::match
