/*
 * Runs SQL on an SQLite file from Lua and from C++, and checks the values that come back, the rows
 * that a failed statement leaves, passwords, and closing while work is queued. The fixture creates
 * an empty game.db, and a test that needs the table opens it and runs the schema first. Execute
 * and Query give their result at once, while CoExecute and CoQuery return an operation to wait
 * for. Some failures are logged and yield 0 or false, others are thrown, and the tests pin down
 * which is which.
 */
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "platform/database/sqlite_data_base.h"
#include "tests/packing/script_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Two statements in one text, so running it also needs Execute to go on after the first semicolon.
constexpr const char* kSchema =
    "CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT, best REAL, replay BLOB); CREATE INDEX byName ON scores "
    "(name)";

class Database : public support::ScriptTest {
 protected:
  Database() { SqliteDataBase::CreateDBFile("game.db"); }

  // The variable db is global in Lua, so later scripts of the same test can use it. The schema is
  // put between single quotes and must not contain one.
  static void OpenInScript() {
    Lua(fmt::format("db = SqliteDataBase('game.db') assert(db:Open()) db:Execute('{}')", kSchema));
  }
  static int64_t CountRows(DataBase& base) {
    return base.Query("SELECT count(*) FROM scores")->GetRows().at(0)->GetKey()->GetLong();
  }
  // Searches the raw bytes of the file, so it finds stored text only while the file is not
  // enciphered.
  static bool FileShows(std::string_view text) {
    return Contains(ReadTextFile(Folders::Data() / "ClientDataBase/game.db"), text);
  }
};

TEST_F(Database, QueuedStatementsEndInOrderAndOutlastARestart) {
  OpenInScript();
  // The name holds SQL that would drop the table if it were pasted into the statement. Parameters
  // are found with or without their prefix, and the one with a blank name is not kept, hence
  // three. The broken query gives an empty table and does not hold up the update behind it. That
  // update counts three rows, though adding 1 to a NULL leaves it NULL.
  RunScript(R"lua(
    local p = QueryParam()
    p:AddString("name", "Mira'); DROP TABLE scores; --") p:AddDouble("@best", 1.5) p:AddBytes("replay", "\0\1") p:AddLong(" ", 1)
    assert(#p:GetParams() == 3)
    local first = db:CoExecute("INSERT INTO scores VALUES (1 << 40, @name, @best, :replay)", p)
    local second = db:CoExecute("INSERT INTO scores (id) VALUES (2), (3)")
    local broken = db:CoQuery("SELEKT")
    local third = db:CoExecute("UPDATE scores SET best = best + 1")
    assert(first.keepWaiting)
    wait(third)
    assert(first.rows == 1 and second.rows == 2 and third.rows == 3 and #broken.table:GetRows() == 0))lua");
  // After the restart the values can come only from the file, and the types have to be registered
  // again before a script names them.
  RestartEngine();
  module::RegisterTypes();
  // Sorted downwards, the first two rows are 1 << 40, which needs more than 32 bits, and 3. The
  // real 1.5 + 1 reads as 2.5, but as 0 when asked for as a whole number.
  RunScript(R"lua(
    local db = SqliteDataBase("game.db")
    assert(db:Open() and not db:Open() and db:IsOpen())
    local full, blank = table.unpack(wait(db:CoQuery("SELECT * FROM scores ORDER BY id DESC")):GetRows())
    assert(full:GetKey():GetLong() == 1 << 40 and full:GetAt(1):GetString():find("DROP") and full:GetAt(3):GetBytes() == "\0\1")
    assert(full:GetAt(2):GetDouble() == 2.5 and full:GetAt(2):GetLong() == 0 and full:GetAt(2):GetName() == "best")
    assert(blank:GetAt(1):GetDataType() == EContainerDataType.String and blank:GetAt(1):GetString() == nil)
    assert(blank:GetAt(2):GetOriginValue() == 0 and blank:GetAt(3):GetBytes() == nil and blank:GetAt(4) == nil))lua");
  // The columns count from 0 to 3, so GetAt(4) is one too far.
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("record index out of range"));
}

TEST_F(Database, AnEmptyTextBindsNullButEmptyBytesDoNot) {
  OpenInScript();
  Lua(R"lua(local p = QueryParam() p:AddString("a", "") p:AddString("b", nil) p:AddBytes("c", "") p:AddBytes("d", nil)
         kinds = db:Query("SELECT typeof(@a) || typeof(@b) || typeof(@c) || typeof(@d)", p):GetRows()[1]:GetKey():GetString())lua");
  EXPECT_EQ(Lua("return kinds"), "nullnullblobnull");
}

TEST_F(Database, AFailedBatchLeavesNoRows) {
  SqliteDataBase base("game.db", std::nullopt);
  ASSERT_TRUE(base.Open());
  base.Execute(kSchema);
  const auto insert = [&](std::initializer_list<int> ids) {
    ListQueryParam batch;
    for (const int id : ids) {
      const auto set = std::make_shared<QueryParam>();
      set->AddLong("id", id);
      batch.AddParam(set);
    }
    return base.ExecuteMany("INSERT INTO scores (id) VALUES (@id)", &batch);
  };
  // The second 1 breaks the primary key after two rows went in. They are taken back, so both the
  // result and the count are 0.
  EXPECT_EQ(insert({1, 2, 1, 3}), 0);
  EXPECT_EQ(CountRows(base), 0);
  EXPECT_EQ(insert({1, 2, 3}), 3);
  // The first statement alone would empty the table. The second one fails, and all three rows are
  // still there.
  EXPECT_EQ(base.Execute("DELETE FROM scores; DELETE FROM nowhere"), 0);
  EXPECT_EQ(CountRows(base), 3);
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              ElementsAre(StartsWith("executemany failed "), StartsWith("execute failed ")));
  EXPECT_THROW(base.Query("SELECT * FROM scores WHERE id = @unbound"), SqlError);
}

TEST_F(Database, APasswordEnciphersTheFileAndAWrongOneShowsAtOpen) {
  OpenInScript();
  Lua("db:Execute([[INSERT INTO scores (name) VALUES ('Mirabelle')]]) db:Close()");
  EXPECT_TRUE(FileShows("Mirabelle"));
  // The quote and the semicolon would end the password early if it were pasted into a list of
  // settings. What follows its equals sign is tried below as the wrong password.
  const std::string password = "a';Password=b";
  SqliteDataBase::ChangePwd("game.db", password);
  // A plain SQLite file starts with the name of its format, so the header has to be unreadable
  // too.
  EXPECT_FALSE(FileShows("Mirabelle") || FileShows("SQLite"));
  EXPECT_THROW(SqliteDataBase::ChangePwd("game.db", "other"), SqlError);

  SqliteDataBase wrong("game.db", "b");
  EXPECT_FALSE(wrong.Open());
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(StartsWith("open sqlite error")));
  EXPECT_THROW(wrong.Execute("DELETE FROM scores"), SqlError);
  wrong.Close();
  // After a failed Open a statement throws, but after Close it does nothing and returns 0.
  EXPECT_EQ(wrong.Execute("DELETE FROM scores"), 0);

  SqliteDataBase right("game.db", password);
  ASSERT_TRUE(right.Open());
  EXPECT_EQ(CountRows(right), 1);
}

TEST_F(Database, ClosingUnderAWorkerKeepsWhatWasCommitted) {
  SqliteDataBase base("game.db", std::nullopt);
  ASSERT_TRUE(base.Open());
  base.Execute(kSchema);
  std::vector<std::shared_ptr<ExecuteOperation>> inserts;
  for (int i = 0; i < 20; ++i) inserts.push_back(base.CoExecute("INSERT INTO scores (name) VALUES ('x')"));
  ASSERT_TRUE(AwaitOutside([&] { return inserts[2]->IsDone(); }));
  // At least three inserts are done, and the rest may still be queued. They must end as well, with
  // 0 rows, or whoever waits for them would wait forever.
  base.Close();
  ASSERT_TRUE(AwaitOutside([&] { return inserts.back()->IsDone(); }));
  EXPECT_EQ(inserts.back()->rows, 0);
  ASSERT_TRUE(base.Open());
  // An insert that reported a row has stored it, and one that reported none has not.
  EXPECT_EQ(CountRows(base), std::ranges::count(inserts, 1, &ExecuteOperation::rows));
}

TEST_F(Database, OnlyAFileInItsFolderOpens) {
  EXPECT_FALSE(SqliteDataBase("other.db", "").Open());
  EXPECT_FALSE(SqliteDataBase::Exists("other.db"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(HasSubstr("db file not exists")));
  EXPECT_THROW(SqliteDataBase(" ", "").Open(), Error);
  EXPECT_THROW(SqliteDataBase::CreateDBFile("../preferences"), FileError);
}

}  // namespace
}  // namespace platform
