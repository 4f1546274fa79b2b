// Registers the screens that both games have.
#pragma once

namespace games::match {

void RegisterScreenTypes();

}  // namespace games::match
