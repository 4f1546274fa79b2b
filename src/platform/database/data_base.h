// A database as scripts use it: statements run at once, or one after another on a worker.
#pragma once

#include "platform/database/data_table.h"

namespace platform {

/// A queued statement. It always ends in success: one that failed has found and changed nothing.
class DBAsyncOperation : public Operation {
  friend class DataBase;
};

struct QueryOperation : DBAsyncOperation {
  Value ResultValue() const override { return ToValue(table); }
  void Store(std::vector<SqlFields> rows) { table = std::make_shared<DataTable>(std::move(rows)); }

  std::shared_ptr<DataTable> table;
};

struct ExecuteOperation : DBAsyncOperation {
  Value ResultValue() const override { return rows; }
  void Store(int changed) { rows = changed; }

  int rows = 0;
};

struct ExecuteManyOperation : ExecuteOperation {};

/// Parameters may be null. See Connection for what the statements give.
class DataBase : public Object {
 public:
  virtual bool Open() = 0;
  /// Waits for the statement that is running; those still queued find a closed database.
  virtual void Close() = 0;

  std::shared_ptr<DataTable> Query(const std::string& sql, const QueryParam* parameters = nullptr);
  int Execute(const std::string& sql, const QueryParam* parameters = nullptr);
  int ExecuteMany(const std::string& sql, const ListQueryParam* batch = nullptr);

  /// These copy their parameters, and run to their end even if the database object is let go.
  std::shared_ptr<QueryOperation> CoQuery(std::string sql, const QueryParam* parameters = nullptr);
  std::shared_ptr<ExecuteOperation> CoExecute(std::string sql, const QueryParam* parameters = nullptr);
  std::shared_ptr<ExecuteManyOperation> CoExecuteMany(std::string sql, const ListQueryParam* batch = nullptr);

  static void Describe(Type<DataBase>& type);

 protected:
  const std::shared_ptr<Connection> mCon = std::make_shared<Connection>();

 private:
  template <class Result, class Work>
  std::shared_ptr<Result> RunAsync(Work work);
  template <class Result, class Work>
  static Task<> ChainTask(std::optional<Task<>> before, Work work, std::shared_ptr<Result> operation);

  std::optional<Task<>> m_lastQueued;
};

}  // namespace platform
