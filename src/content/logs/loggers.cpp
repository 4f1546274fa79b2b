#include "content/logs/loggers.h"

#include <fstream>

#include "content/utilities/extensions.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/io/folders.h"

namespace content {
namespace {

constexpr double kWriteInterval = 10;
constexpr size_t kEntriesPerWrite = 100;

std::ifstream OpenToRead(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || !FileExists(path)) throw FileError("Cannot read {}", path);
  return file;
}

void Append(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!(file << text << std::flush)) throw FileError("Cannot append to {}", path);
}

std::string Formatted(const LogEntry& entry) {
  const std::string line = fmt::format("{} {}\n", Extensions::SafeTimeStamp(DateTime::UtcNow()), entry.message);
  return entry.level == LogLevel::Info ? line : line + entry.trace + "\n";
}

}  // namespace

void CustomLogger::OnCreate() {
  mLogPath = Folders::Data() / "corvalelog.txt";
  CheckExpire(mPreservSeconds);
  Log::Written().Add(this, [this](const LogEntry& entry) {
    if (entry.level != LogLevel::Warning) OnLog(Formatted(entry));
  });
  Log::Info(mLogPath);
}

void CustomLogger::OnDestroy() {
  Log::Written().Remove(Owner(this));
  ForceWriteLog();
}

void CustomLogger::CheckExpire(int32_t interval) const {
  if (FileExists(mLogPath)) {
    std::string stamp;
    std::getline(OpenToRead(mLogPath), stamp);
    if (IsBlank(stamp)) return;
    const DateTime created = Extensions::DeserializeDateTime(stamp);
    if (created != DateTime() && DateTime::UtcNow().SecondsSince(created) <= interval) return;
  }
  WriteCreateStampToLog(mLogPath);
}

void CustomLogger::WriteCreateStampToLog(const std::string& path) {
  WriteTextFile(path, Extensions::SerializeDateTime(DateTime::UtcNow()) + "\n");
}

void CustomLogger::Describe(Type<CustomLogger>& type) {
  using Self = CustomLogger;
  type.Base<Component>()
      .Field("mPreservSeconds", &Self::mPreservSeconds)
      .Method("GetLogFilePath", &Self::GetLogFilePath)
      .Method("SetOverDateSeconds", &Self::SetOverDateSeconds)
      .Method("CheckExpire", &Self::CheckExpire)
      .Method("ForceWriteLog", &Self::ForceWriteLog)
      .Method("GetLogLength", &Self::GetLogLength)
      .Method("ReadLog", &Self::ReadLog);
}

void SyncLogger::OnLog(std::string entry) {
  mSb += entry;
  m_characters += UnitCount(entry);
  if (m_characters >= sLogThreshold) WriteLogs();
}

void SyncLogger::WriteLogs() {
  m_characters = 0;
  try {
    if (!mSb.empty()) Append(GetLogFilePath(), std::exchange(mSb, {}));
  } catch (const FileError&) {
    // The lines are given up, since a report would go to the same file.
  }
}

int64_t SyncLogger::GetLogLength() const {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(GetLogFilePath(), error);
  return error ? 0 : static_cast<int64_t>(size);
}

std::optional<std::string> SyncLogger::ReadLog(int64_t start, int64_t length) const {
  if (start < 0 || length < 0) return "";
  try {
    std::ifstream file = OpenToRead(GetLogFilePath());
    std::string bytes(std::clamp<int64_t>(GetLogLength() - start, 0, length), '\0');
    bytes.resize(file.seekg(start).read(bytes.data(), std::ssize(bytes)).gcount());
    return ValidUtf8(bytes);
  } catch (const FileError& error) {
    Log::Error("读取log错误{}", error.what());
    return "";
  }
}

void AsyncLogger::OnUpdate() {
  if (Clock::Real() - mWriteTime > kWriteInterval) WriteLogAsync();
}

std::string AsyncLogger::GetWriteLogs(size_t limit) {
  std::string text;
  for (; limit > 0 && !mQ.empty(); --limit, mQ.pop_front()) text += mQ.front();
  return text;
}

void AsyncLogger::WriteLogAsync() {
  mWriteTime = Clock::Real();
  if (mQ.empty()) return;
  const auto write = std::make_shared<std::packaged_task<void()>>(
      [path = GetLogFilePath(), text = GetWriteLogs(kEntriesPerWrite), earlier = m_lastWrite]() mutable {
        if (earlier.valid()) std::exchange(earlier, {}).wait();
        Append(path, text);
      });
  m_lastWrite = write->get_future();
  // Nobody waits for the task, so the engine logs its error.
  RunInBackground([write, outcome = m_lastWrite] {
    (*write)();
    outcome.get();
  });
}

void AsyncLogger::ForceWriteLog() {
  if (m_lastWrite.valid()) m_lastWrite.wait();
  if (!mQ.empty()) Append(GetLogFilePath(), GetWriteLogs(mQ.size()));
}

}  // namespace content
