#include "platform/database/sqlite_data_base.h"

#include "engine/core/text/strings.h"
#include "engine/io/folders.h"

namespace platform {

Path SqliteDataBase::GetDbPath(const std::string& fileName) { return JoinInside(Folders::Data() / sDbDir, fileName); }

void SqliteDataBase::ChangePwd(const std::string& fileName, const std::optional<std::string>& password) {
  if (!Exists(fileName)) return Log::Error("changepwd error not exists db ");
  Connection::Encipher(GetDbPath(fileName), password.value_or(""));
}

void SqliteDataBase::RequireName() const {
  if (IsBlank(mDbPath)) throw Error("sqlite dbPath not specified");
}

bool SqliteDataBase::Open() {
  RequireName();
  if (mCon->GetState() != Connection::State::Closed) return false;
  const Path file = GetDbPath(mDbPath);
  if (!FileExists(file)) {
    Log::Error("db file not exists{}", file.string());
    return false;
  }
  try {
    mCon->Open(file, mPwd);
  } catch (const SqlError& problem) {
    Log::Error("open sqlite error{}", problem.what());
  }
  return IsOpen();
}

void SqliteDataBase::Close() {
  RequireName();
  mCon->Close();
}

void SqliteDataBase::Describe(Type<SqliteDataBase>& type) {
  type.Base<DataBase>()
      .Constructor<std::optional<std::string>, std::optional<std::string>>({nullptr})
      .Static("Exists", &SqliteDataBase::Exists)
      .Static("CreateDBFile", &SqliteDataBase::CreateDBFile)
      .Static("DeleteDBFile", &SqliteDataBase::DeleteDBFile)
      .Static("ChangePwd", &SqliteDataBase::ChangePwd)
      .Method("GetName", &SqliteDataBase::GetName)
      .Method("IsOpen", &SqliteDataBase::IsOpen);
}

void RegisterDatabaseTypes() {
  using enum EContainerDataType;
  RegisterEnum<EContainerDataType>(
      "EContainerDataType", {{"None", None}, {"Long", Long}, {"Double", Double}, {"String", String}, {"Btyes", Btyes}});
  Register<DataContainer>("DataContainer");
  Register<TableRow>("TableRow");
  Register<DataTable>("DataTable");
  Register<QueryParam>("QueryParam");
  Register<ListQueryParam>("ListQueryParam");
  RegisterDerived<DBAsyncOperation, Operation>("DBAsyncOperation");
  Register<QueryOperation>("QueryOperation", [](auto& type) {
    type.template Base<DBAsyncOperation>().Field("table", &QueryOperation::table);
  });
  Register<ExecuteOperation>("ExecuteOperation", [](auto& type) {
    type.template Base<DBAsyncOperation>().Field("rows", &ExecuteOperation::rows);
  });
  RegisterDerived<ExecuteManyOperation, ExecuteOperation>("ExecuteManyOperation");
  Register<DataBase>("DataBase");
  Register<SqliteDataBase>("SqliteDataBase");
}

}  // namespace platform
