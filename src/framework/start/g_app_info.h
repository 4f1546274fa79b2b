// The few values that the shop keeps for the whole process.
#pragma once

#include "framework/prelude.h"

namespace framework {

struct g_app_info {
  static g_app_info& Get() { return Service<g_app_info>(); }

  int32_t iUserID = 0;
  int32_t iGoldNum = 0;
  int32_t iDiamondNum = 0;
  bool in_preview = false;
  bool bGCRefueled = false;  ///< A store purchase has been confirmed.
};

}  // namespace framework
