// The note that each game of a private room leaves for the host app.
#pragma once

#include "games/eightball/table_item.h"

namespace games::eightball {

struct EBFDGameHelper {
  /// Once for each game number, and only in a private room. Throws FileError when it cannot be written.
  static void RecordFdGameNum(const EB_TableItem& table);
};

}  // namespace games::eightball
