// What a match leaves for the lobby when it returns there.
#pragma once

#include "framework/host/host_records.h"
#include "games/prelude.h"

namespace games::shared {

struct BLD_BackLobbyData {
  std::optional<OrbelBackCocosDataDef> data;  ///< What the host would have been told.
  std::string strExceptionMsg;
  std::string strExInfo;
};

/// A second base of the billiards scenes' player nodes.
class I_BLD_BackLobby {
 public:
  virtual ~I_BLD_BackLobby() = default;
  /// Null when there is none.
  virtual BLD_BackLobbyData* GetBackLobbyData() = 0;
};

}  // namespace games::shared
