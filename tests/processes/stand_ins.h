// `billiards-server` and `billiards` as processes, and content of a test's own for the one to serve to the other.
#pragma once

#include <map>

#include "engine/core/types/value.h"
#include "engine/pictures/bitmap.h"
#include "tests/processes/process.h"

namespace support {

/// Ready once it is made.
class ServerProcess : private TempFolder, public Process {
 public:
  explicit ServerProcess(std::vector<std::string> options = {});

  /// `game` is "eightball", "private" or "snooker"; players count from 1.
  engine::Path StartRecord(std::string_view game, int player) const;
};

/// It has a data folder of its own, empty at first.
class ClientProcess : private TempFolder, public Process {
 public:
  enum class Picture { None, OffScreen, Window };

  /// `program` is any that is made of the desktop host.
  ClientProcess(const engine::Path& startRecord, Picture picture, std::vector<std::string> options = {},
                const std::string& program = "billiards");

  /// Its screen as it is now. Only once it has logged something.
  engine::Bitmap Screenshot();
  /// Waits for the end. Nil unless that came with status 0 and a record.
  engine::Value ReturnRecord();
};

/// Sources packed and signed as a later version of the build's content, so that a client takes them from a server.
class ServedContent {
 public:
  explicit ServedContent(const std::map<std::string, std::string>& sources);

  /// For the server's option "--content".
  std::string Folder() const { return m_folder / "content"; }

 private:
  TempFolder m_folder;
};

}  // namespace support
