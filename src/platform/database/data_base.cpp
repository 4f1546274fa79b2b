/*
 * Runs statements on the shared Connection, at once or in a queue. A queued call copies its
 * parameters, and RunAsync chains the work behind the last queued task and returns an operation to
 * wait on. Direct calls do not join that queue; the connection's lock makes them take turns with
 * it.
 */
#include "platform/database/data_base.h"

namespace platform {

std::shared_ptr<DataTable> DataBase::Query(const std::string& sql, const QueryParam* parameters) {
  // An SqlError reaches the caller here, whereas CoQuery turns it into an empty table.
  return std::make_shared<DataTable>(mCon->Query(sql, QueryParam::Snapshot(parameters)));
}

int DataBase::Execute(const std::string& sql, const QueryParam* parameters) {
  return mCon->Execute(sql, QueryParam::Snapshot(parameters));
}

int DataBase::ExecuteMany(const std::string& sql, const ListQueryParam* batch) {
  return batch ? mCon->ExecuteMany(sql, batch->Snapshot()) : 0;
}

template <class Result, class Work>
Task<> DataBase::ChainTask(std::optional<Task<>> before, Work work, std::shared_ptr<Result> operation) {
  if (before) co_await *before;
  // The result is stored before Finish, so whoever waits for the end finds it there.
  operation->Store(co_await RunInBackground(std::move(work)));
  operation->Finish();
}

template <class Result, class Work>
std::shared_ptr<Result> DataBase::RunAsync(Work work) {
  // Holds the connection itself, not `this`, so the work outlives the database object. An
  // exception has to stop here: in ChainTask it would skip Finish. The empty result is no rows, or
  // 0.
  const auto quietly = [connection = mCon, work = std::move(work)]() -> decltype(work(*mCon)) {
    try {
      return work(*connection);
    } catch (const std::exception&) {
      return {};
    }
  };
  auto operation = std::make_shared<Result>();
  m_lastQueued = ChainTask(m_lastQueued, quietly, operation);
  return operation;
}

std::shared_ptr<QueryOperation> DataBase::CoQuery(std::string sql, const QueryParam* parameters) {
  return RunAsync<QueryOperation>([sql, fields = QueryParam::Snapshot(parameters)](Connection& connection) {
    return connection.Query(sql, fields);
  });
}

std::shared_ptr<ExecuteOperation> DataBase::CoExecute(std::string sql, const QueryParam* parameters) {
  return RunAsync<ExecuteOperation>([sql, fields = QueryParam::Snapshot(parameters)](Connection& connection) {
    return connection.Execute(sql, fields);
  });
}

std::shared_ptr<ExecuteManyOperation> DataBase::CoExecuteMany(std::string sql, const ListQueryParam* batch) {
  // A null batch gives 0 without touching the connection; an empty one still goes to ExecuteMany.
  const auto sets = batch ? std::optional(batch->Snapshot()) : std::nullopt;
  return RunAsync<ExecuteManyOperation>(
      [sql, sets](Connection& connection) { return sets ? connection.ExecuteMany(sql, *sets) : 0; });
}

void DataBase::Describe(Type<DataBase>& type) {
  type.Method("Open", &DataBase::Open)
      .Method("Close", &DataBase::Close)
      .Method("Query", &DataBase::Query, {nullptr})
      .Method("Execute", &DataBase::Execute, {nullptr})
      .Method("ExecuteMany", &DataBase::ExecuteMany, {nullptr})
      .Method("CoQuery", &DataBase::CoQuery, {nullptr})
      .Method("CoExecute", &DataBase::CoExecute, {nullptr})
      .Method("CoExecuteMany", &DataBase::CoExecuteMany, {nullptr});
}

}  // namespace platform
