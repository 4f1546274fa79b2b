// The deployment settings that lead the logins that have no start record, the sample's and the developer's, to servers.
#pragma once

#include <string_view>

namespace lobby {

// In place of the server profile's addresses
inline constexpr std::string_view kLoginUrlSetting = "login.url";
inline constexpr std::string_view kLoginBackupUrlSetting = "login.backupUrl";

// The deployment's game server, which the developer login then offers for every mode in place of the test servers
inline constexpr std::string_view kDeveloperServerSetting = "developerLogin.server";
inline constexpr std::string_view kDeveloperPortSetting = "developerLogin.port";

}  // namespace lobby
