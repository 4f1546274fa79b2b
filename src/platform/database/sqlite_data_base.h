// A database that is one file in the data folder, enciphered if it has a password.
#pragma once

#include "platform/database/data_base.h"

namespace platform {

class SqliteDataBase : public DataBase {
 public:
  static constexpr const char* sDbDir = "ClientDataBase";

  static bool Exists(const std::string& fileName) { return FileExists(GetDbPath(fileName)); }
  /// Empties one that exists.
  static void CreateDBFile(const std::string& fileName) { WriteFile(GetDbPath(fileName), {}); }
  static void DeleteDBFile(const std::string& fileName) { std::filesystem::remove(GetDbPath(fileName)); }
  /// Gives a closed file its first password. Throws SqlError for one that has a password already.
  static void ChangePwd(const std::string& fileName, const std::optional<std::string>& password);

  SqliteDataBase(std::optional<std::string> dbPath, std::optional<std::string> password)
      : mDbPath(dbPath.value_or("")), mPwd(password.value_or("")) {}

  const std::string& GetName() const { return mDbPath; }
  bool IsOpen() const { return mCon->GetState() == Connection::State::Open; }
  /// The file must exist. After a failure, such as a wrong password, it must be closed before it is tried again.
  bool Open() override;
  void Close() override;

  static void Describe(Type<SqliteDataBase>& type);

 private:
  static Path GetDbPath(const std::string& fileName);
  void RequireName() const;

  const std::string mDbPath;
  const std::string mPwd;
};

void RegisterDatabaseTypes();

}  // namespace platform
