// Registers the chat's common components.
#pragma once

namespace games::match {

void RegisterChatTypes();

}  // namespace games::match
