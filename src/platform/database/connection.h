// One database file behind SQLCipher. It deals in plain data, and any thread may use it: calls take turns.
#pragma once

#include <mutex>
#include <optional>
#include <variant>

#include "engine/io/files.h"
#include "platform/prelude.h"

struct sqlite3;

namespace platform {

class SqlError : public Error {
  using Error::Error;
};

enum class EContainerDataType { None, Long, Double, String, Btyes };

/// A cell of a result, or a parameter of a statement. A text or a byte array may be absent.
struct SqlField {
  using Content = std::variant<std::monostate, int64_t, double, std::string, Bytes>;

  EContainerDataType type = EContainerDataType::None;
  Content value;
  std::string name;
};
using SqlFields = std::vector<SqlField>;

/// Closed, it answers as if it had found nothing. Broken, after a failed Open, it throws SqlError until it is closed.
class Connection {
 public:
  enum class State { Closed, Open, Broken };

  Connection();
  ~Connection();

  State GetState() const;
  /// A blank password means none. Throws SqlError, also for a wrong password.
  void Open(const Path& file, std::string_view password);
  void Close();

  /// Throws SqlError.
  std::vector<SqlFields> Query(const std::string& sql, const SqlFields& parameters);
  /// Each is one transaction, and gives the number of rows changed. A failure is logged, undone, and gives 0.
  int Execute(const std::string& sql, const SqlFields& parameters);
  int ExecuteMany(const std::string& sql, const std::vector<SqlFields>& batch);

  /// Enciphers a file that has no password yet. Throws SqlError, and then leaves it as it was.
  static void Encipher(const Path& file, const std::string& password);

 private:
  class Command;
  struct FailureTexts {
    const char* statement;
    const char* rollback;
  };

  bool IsUsable() const;
  Command& CommandFor(const std::string& sql);
  int Transact(const std::string& sql, std::span<const SqlFields> batch, FailureTexts failure);

  mutable std::mutex m_mutex;
  State m_state = State::Closed;
  sqlite3* m_handle = nullptr;
  std::vector<std::unique_ptr<Command>> mCmdCache;  ///< The one used last is last.
};

}  // namespace platform
