/*
 * Runs SQL texts on one SQLite handle and gives back typed rows or a count of changes. A call
 * takes the lock, asks IsUsable, gets a Command from a small cache and lets it compile, bind, step
 * and rewind its statements. The mutex is not recursive, so the private helpers expect it to be
 * held and do not take it. Cached statements belong to the handle and have to go before it is
 * closed.
 */
#include "platform/database/connection.h"

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

#include "engine/core/text/strings.h"

namespace platform {
namespace {

using Type = EContainerDataType;

constexpr size_t kCommandsKept = 16;
// How long a statement waits for a lock that another connection holds before it fails as busy.
constexpr int kBusyMilliseconds = 2000;

// The text comes from the handle's latest error, so this has to follow the failed call directly.
// Only SQLITE_OK passes: the codes for a row and for the end of a statement would throw.
void Check(sqlite3* handle, int code) {
  if (code != SQLITE_OK) throw SqlError(sqlite3_errmsg(handle));
}

// Runs all statements of the text up to the first that fails, and drops their rows.
void Run(sqlite3* handle, const char* sql) { Check(handle, sqlite3_exec(handle, sql, nullptr, nullptr, nullptr)); }

/// A parameter may be named with its "@", ":" or "$", or without; a bare "?" takes the one at its position.
const SqlField& FindParameter(sqlite3_stmt* statement, int index, const SqlFields& parameters) {
  // Null for a bare "?". Indexes count from 1.
  const char* name = sqlite3_bind_parameter_name(statement, index);
  // `name + 1` skips the prefix, so "@id" is met by "@id" and by "id". The position is capped at
  // the size: a third "?" with two parameters given yields end(), which the next test turns into
  // an error.
  const auto found =
      name ? std::ranges::find_if(parameters, [&](auto& given) { return given.name == name || given.name == name + 1; })
           : parameters.begin() + std::min<size_t>(index - 1, parameters.size());
  if (found == parameters.end() || found->type == Type::None)
    throw SqlError("no value is given for {}", name ? name : "?");
  return *found;
}

// Goes by the content held, not by `type`: a text or byte array without a value falls through to
// NULL.
int Bind(sqlite3_stmt* statement, int index, const SqlField::Content& value) {
  if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  // An empty text is stored as NULL as well. SQLITE_STATIC means that SQLite makes no copy, so the
  // parameters have to outlive the stepping.
  if (const auto* text = std::get_if<std::string>(&value); text && !text->empty()) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (const auto* bytes = std::get_if<Bytes>(&value)) {
    // An empty array may have a null data pointer, which the blob call would store as NULL; the
    // zeroblob keeps it a blob of length 0.
    return bytes->empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                          : sqlite3_bind_blob64(statement, index, bytes->data(), bytes->size(), SQLITE_STATIC);
  }
  return sqlite3_bind_null(statement, index);
}

/// A NULL has the kind that its column was declared with.
SqlField NullCell(const char* declared) {
  // An expression has no declared type, so its NULL ends as an untyped cell, with an error logged.
  const std::string type = ToUpper(declared ? declared : "NULL");
  const auto mentions = [&](auto... words) { return (Contains(type, words) || ...); };
  // The first match wins, and numbers become 0: a NULL in an INTEGER column reads as 0, while one
  // in a VARCHAR(20) column is a text without a value.
  if (mentions("INT")) return {Type::Long, int64_t{0}};
  if (mentions("CHAR", "CLOB", "TEXT")) return {Type::String};
  if (mentions("BLOB")) return {Type::Btyes};
  if (mentions("REAL", "FLOA", "DOUB")) return {Type::Double, 0.0};
  Log::Error("unsupported type:{}", type);
  return {};
}

ByteView ColumnBytes(sqlite3_stmt* statement, int column) {
  // The blob has to be fetched before its length is asked. SQLite owns the memory and may reuse it
  // at the next step, so ReadCell copies it at once.
  const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
  return {data, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

SqlField ReadCell(sqlite3_stmt* statement, int column) {
  // SQLite types each value by itself, so the stored type decides; the column's declaration counts
  // only for NULL.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return {Type::Long, int64_t{sqlite3_column_int64(statement, column)}};
    case SQLITE_FLOAT:
      return {Type::Double, sqlite3_column_double(statement, column)};
    case SQLITE_TEXT:
      return {Type::String, std::string(AsText(ColumnBytes(statement, column)))};
    case SQLITE_BLOB:
      return {Type::Btyes, ToBytes(ColumnBytes(statement, column))};
    default:
      return NullCell(sqlite3_column_decltype(statement, column));
  }
}

SqlFields ReadRow(sqlite3_stmt* statement) {
  SqlFields row(sqlite3_column_count(statement));
  for (int column = 0; column < std::ssize(row); ++column) {
    SqlField& cell = row[column] = ReadCell(statement, column);
    cell.name = sqlite3_column_name(statement, column);
    // Byte arrays go by the column's name, so of two that share one the first counts.
    const SqlField& namesake = *std::ranges::find(row, cell.name, &SqlField::name);
    // The search cannot fail, as it reaches this cell at the latest; for a name met first, the
    // value is assigned to itself.
    if (cell.type == Type::Btyes && namesake.type == Type::Btyes) cell.value = namesake.value;
  }
  return row;
}

}  // namespace

/// The statements of one text. Each is compiled when its turn first comes, as it may need a table that an earlier one
/// makes.
class Connection::Command {
 public:
  // `m_uncompiled` points into `sql`, so `sql` has to be declared before it and a Command must not
  // be copied.
  Command(sqlite3* handle, std::string text) : sql(std::move(text)), m_handle(handle), m_uncompiled(sql.c_str()) {}
  Command(const Command&) = delete;
  ~Command() {
    for (sqlite3_stmt* statement : m_statements) sqlite3_finalize(statement);
  }

  /// Gives the number of rows changed.
  int Run(const SqlFields& parameters, std::vector<SqlFields>* rows = nullptr) {
    for (const SqlField& parameter : parameters) {
      if (parameter.type == Type::None) Log::Error("not supported dataContainer type");
    }
    int changed = 0;
    // The first run compiles as it goes; later ones find the statements ready. After a failure the
    // next run starts again at the first statement and compiles on from where the text was left.
    for (size_t index = 0; index < m_statements.size() || CompileNext(); ++index) {
      const int before = sqlite3_total_changes(m_handle);
      Step(m_statements[index], parameters, rows);
      // sqlite3_changes still gives the last write's number after a SELECT. With an INSERT of 3
      // rows and then a SELECT, the total stands still over the second, so the result is 3, not 6.
      if (sqlite3_total_changes(m_handle) != before) changed += sqlite3_changes(m_handle);
    }
    return changed;
  }

  const std::string sql;

 private:
  bool CompileNext() {
    while (*m_uncompiled) {
      sqlite3_stmt* statement = nullptr;
      const char* rest = nullptr;
      Check(m_handle, sqlite3_prepare_v2(m_handle, m_uncompiled, -1, &statement, &rest));
      m_uncompiled = rest;
      // Blanks or a comment alone compile to a null statement, and the loop goes on to the rest.
      if (statement) return m_statements.emplace_back(statement);
    }
    return false;
  }

  void Step(sqlite3_stmt* statement, const SqlFields& parameters, std::vector<SqlFields>* rows) {
    const auto rewind = [](sqlite3_stmt* used) {
      sqlite3_reset(used);
      sqlite3_clear_bindings(used);
    };
    // Rewinds on exceptions too. A statement left unreset could not be bound again, and its
    // bindings would point at parameters that are gone.
    const std::unique_ptr<sqlite3_stmt, decltype(rewind)> rewound(statement);
    // Positions start anew in each statement of a text, so a bare "?" in the second one takes the
    // first parameter again.
    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
      Check(m_handle, Bind(statement, index, FindParameter(statement, index, parameters).value));
    }
    for (int code = 0; (code = sqlite3_step(statement)) != SQLITE_DONE;) {
      if (code != SQLITE_ROW) Check(m_handle, code);
      if (rows) rows->push_back(ReadRow(statement));
    }
  }

  sqlite3* m_handle;
  const char* m_uncompiled;
  std::vector<sqlite3_stmt*> m_statements;
};

Connection::Connection() = default;
Connection::~Connection() { Close(); }

Connection::State Connection::GetState() const {
  const std::lock_guard lock(m_mutex);
  return m_state;
}

void Connection::Open(const Path& file, std::string_view password) {
  const std::lock_guard lock(m_mutex);
  // Set first, so that a throw from any step below leaves the connection Broken.
  m_state = State::Broken;
  const int opened = sqlite3_open_v2(file.c_str(), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually gives a handle even when opening fails; the message is read from it, and Close
  // frees it.
  Check(m_handle, opened);
  // The key has to be set before anything reads the file.
  if (!password.empty()) Check(m_handle, sqlite3_key(m_handle, password.data(), static_cast<int>(password.size())));
  sqlite3_busy_timeout(m_handle, kBusyMilliseconds);
  Run(m_handle, "SELECT count(*) FROM sqlite_master");  // The key is not tried until something is read.
  m_state = State::Open;
}

void Connection::Close() {
  const std::lock_guard lock(m_mutex);
  // The statements go first, as sqlite3_close refuses a handle that still has some. Closing twice
  // is harmless, since it accepts null.
  mCmdCache.clear();
  sqlite3_close(std::exchange(m_handle, nullptr));
  m_state = State::Closed;
}

bool Connection::IsUsable() const {
  if (m_state == State::Broken) throw SqlError("the database is not open");
  return m_state == State::Open;
}

Connection::Command& Connection::CommandFor(const std::string& sql) {
  const auto kept = std::ranges::find(mCmdCache, sql, &Command::sql);
  if (kept != mCmdCache.end()) {
    // Moves the hit to the back: of A, B, C, asking for A leaves B, C, A. The front is thus the
    // one unused for longest, and is dropped when a 17th text comes.
    std::rotate(kept, kept + 1, mCmdCache.end());
  } else {
    if (mCmdCache.size() == kCommandsKept) mCmdCache.erase(mCmdCache.begin());
    mCmdCache.push_back(std::make_unique<Command>(m_handle, sql));
  }
  return *mCmdCache.back();
}

std::vector<SqlFields> Connection::Query(const std::string& sql, const SqlFields& parameters) {
  const std::lock_guard lock(m_mutex);
  std::vector<SqlFields> rows;
  // No transaction is opened here, and the rows of all statements in the text go into one list.
  if (IsUsable()) CommandFor(sql).Run(parameters, &rows);
  return rows;
}

int Connection::Execute(const std::string& sql, const SqlFields& parameters) {
  return Transact(sql, {&parameters, 1}, {"execute failed ", "rollback failed "});
}

int Connection::ExecuteMany(const std::string& sql, const std::vector<SqlFields>& batch) {
  return Transact(sql, batch, {"executemany failed ", "many execute rollback failed "});
}

int Connection::Transact(const std::string& sql, std::span<const SqlFields> batch, FailureTexts failure) {
  const std::lock_guard lock(m_mutex);
  if (!IsUsable()) return 0;
  // Takes the write lock at the start, so that waiting for it comes before any work. It stands
  // outside the try because there is nothing to roll back yet; its SqlError reaches the caller.
  Run(m_handle, "BEGIN IMMEDIATE");
  try {
    int changed = 0;
    // One failing set ends the loop, and the rollback undoes those before it.
    for (const SqlFields& parameters : batch) changed += CommandFor(sql).Run(parameters);
    Run(m_handle, "COMMIT");
    return changed;
  } catch (const std::exception& problem) {
    Log::Error("{}{}", failure.statement, problem.what());
  }
  // Called directly, as Run would throw. SQLite may have rolled back by itself after some errors;
  // this then fails and is logged.
  if (sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error("{}{}", failure.rollback, sqlite3_errmsg(m_handle));
  }
  return 0;
}

// A plain file cannot be given a key in place: it is copied into an enciphered one, which then takes its name.
void Connection::Encipher(const Path& file, const std::string& password) {
  Connection plain;
  // Reads the file without a key, so one that is enciphered already throws here.
  plain.Open(file, {});
  if (password.empty()) return;
  const Path draft = file.string() + ".enciphering";
  // A draft left by a run that broke off would be attached with its old content.
  std::filesystem::remove(draft);
  // The export does not carry over user_version, so it is read here and set on the draft.
  const int64_t version = std::get<int64_t>(plain.Query("PRAGMA user_version", {}).at(0).at(0).value);
  plain.Query("ATTACH DATABASE ? AS draft KEY ?", {{Type::String, draft.string()}, {Type::String, password}});
  Run(plain.m_handle, fmt::format("SELECT sqlcipher_export('draft'); PRAGMA draft.user_version = {}", version).c_str());
  // Both files have to be released before the draft takes the name. Until the rename, the plain
  // file is unchanged.
  plain.Close();
  std::filesystem::rename(draft, file);
}

}  // namespace platform
