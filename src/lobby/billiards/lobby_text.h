// The lobby's own texts, by line number.
#pragma once

#include "lobby/prelude.h"

namespace lobby {

/// Text n is line n of the file, and text 0 the file's name.
class BLD_LobbyText {
 public:
  enum Line { kGameCount = 2, kWinRate, kNineBallTip, kSnookerLocked };

  /// Tries once, until it is cleared or forced. The format takes the scene's language.
  static void ReadText(const std::string& fileFormat, bool bForce);
  static void ReadText(bool bForce) { ReadText("bld_lobby_text_{0}", bForce); }
  /// From the scene's loaded assets.
  static void ReadTextFromFile(const std::string& name);
  static void ClearText() { Service<BLD_LobbyText>() = {}; }
  /// Empty when there is no such line.
  static std::string GetText(int index);

 private:
  std::vector<std::string> g_listGameText;
  bool g_bIsAlreadReadText = false;
};

}  // namespace lobby
