// billiards: the module in a window, with this program in the place of the phone and its app.
#include <fstream>
#include <iostream>

#include "engine/core/types/json.h"
#include "engine/io/folders.h"
#include "standins/host/desktop.h"
#include "standins/player/auto_player.h"

namespace {

using namespace standins;

/// It tells of the match on standard output, and keeps the table at each turn in "turns.jsonl" in the data folder.
void StartAutoPlay(Desktop& desktop) {
  const auto turns = std::make_shared<std::ofstream>(Folders::Data() / "turns.jsonl");
  Service<std::optional<AutoPlayer>>().emplace(
      AutoPlayer::Options{.matches = desktop.Options().matches,
                          .say = [](const std::string& line) { std::cout << line << std::endl; },
                          .noteTable = [turns](const Value& table) { *turns << ToJson(table) << std::endl; },
                          .showOff = [&desktop](const std::string& name) { desktop.SaveScreenshot(name); },
                          // Faster clocks are for tests and the soak, which want the matches over.
                          .playersPace = desktop.Options().speed == 1});
}

}  // namespace

int main(int argc, char** argv) { return RunDesktop(argc, argv, {.startAutoPlay = StartAutoPlay}); }
