// The deployment settings that lead the sample login, which has no start record, to a login server.
#pragma once

#include <string_view>

namespace lobby {

// In place of the server profile's addresses
inline constexpr std::string_view kLoginUrlSetting = "login.url";
inline constexpr std::string_view kLoginBackupUrlSetting = "login.backupUrl";

}  // namespace lobby
