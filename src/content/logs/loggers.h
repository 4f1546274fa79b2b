// Components that keep the log, warnings apart, in a file of the data folder.
#pragma once

#include <deque>
#include <future>

#include "content/prelude.h"

namespace content {

/// The file opens with the time of its creation, and is started anew by a logger that finds it too old. This base
/// writes no entries.
class CustomLogger : public Component {
 public:
  static constexpr size_t sLogThreshold = 4096;

  const std::string& GetLogFilePath() const { return mLogPath; }
  /// For the next expiry check.
  void SetOverDateSeconds(int32_t seconds) { mPreservSeconds = seconds; }
  /// A stamp that is no date has expired; a blank one has not. Throws FileError.
  void CheckExpire(int32_t interval) const;
  static void WriteCreateStampToLog(const std::string& path);

  /// Writes all that is pending before it returns.
  virtual void ForceWriteLog() {}
  /// In bytes, as are `start` and `length`. Only a SyncLogger reads its file back.
  virtual int64_t GetLogLength() const { return 0; }
  virtual std::optional<std::string> ReadLog(int64_t /*start*/, int64_t /*length*/) const { return std::nullopt; }

  static void Describe(Type<CustomLogger>& type);

 protected:
  /// An entry as it goes into the file.
  virtual void OnLog(std::string /*entry*/) {}

 private:
  void OnCreate() override;
  void OnQuit() override { ForceWriteLog(); }
  void OnDestroy() override;

  std::string mLogPath;
  int32_t mPreservSeconds = 3 * 24 * 3600;
};

/// Appends on the main thread, whenever sLogThreshold characters have gathered.
class SyncLogger : public CustomLogger {
 public:
  void ForceWriteLog() override { WriteLogs(); }
  int64_t GetLogLength() const override;
  /// An error is logged, and gives the empty text.
  std::optional<std::string> ReadLog(int64_t start, int64_t length) const override;

 private:
  void OnLog(std::string entry) override;
  void WriteLogs();

  std::string mSb;
  size_t m_characters = 0;
};

/// Appends up to 100 entries on a pool thread, at most once in 10 seconds.
class AsyncLogger : public CustomLogger {
 public:
  void ForceWriteLog() override;

 private:
  void OnLog(std::string entry) override { mQ.push_back(std::move(entry)); }
  void OnUpdate() override;
  void WriteLogAsync();
  /// Takes the oldest off the queue.
  std::string GetWriteLogs(size_t limit);

  std::deque<std::string> mQ;
  double mWriteTime = 0;
  std::shared_future<void> m_lastWrite;
};

}  // namespace content
