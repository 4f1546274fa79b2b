// A program of this build, run for real, whose output a test can read and wait for.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

#include "engine/io/files.h"
#include "tests/support/temp_folder.h"

namespace support {

/// Asks again and again until the condition holds, for at most so much of the machine's time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::seconds limit = std::chrono::seconds(60));

/// It never outlives the test. When the test has failed, the end of its log is printed, and the whole log and output
/// are kept where BILLIARDS_TEST_LOGS says.
class Process {
 public:
  /// `program` is a name in the build's "bin" folder.
  Process(const std::string& program, std::vector<std::string> arguments);
  Process(const Process&) = delete;
  ~Process();

  /// All that it has written so far to standard output, and to standard error.
  std::string Output() const;
  std::string Log() const;
  /// Waits until the log holds the text. Gives up early when the program has ended.
  [[nodiscard]] bool Logs(std::string_view text, std::chrono::seconds limit = std::chrono::seconds(60));

  bool IsRunning();
  pid_t Id() const { return m_id; }
  /// Writes to its standard input.
  void Write(std::string_view text);
  void Signal(int signal);
  /// Waits for the end, and gives the exit status: minus the signal that killed it, or nothing if it is still running.
  std::optional<int> Wait(std::chrono::seconds limit = std::chrono::seconds(60));
  /// Asks it to end, and waits.
  std::optional<int> Stop();
  /// Gives it no chance to say goodbye.
  void Kill();

 private:
  const std::string m_program;
  TempFolder m_folder;
  pid_t m_id = 0;
  int m_input = -1;
  std::optional<int> m_status;
};

}  // namespace support
