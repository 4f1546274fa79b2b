// The parameters and the results of statements, as scripts see them.
#pragma once

#include "platform/database/connection.h"

namespace platform {

/// One typed value with a name. No getter converts: one of another kind gives 0 or nothing.
class DataContainer : public Object {
 public:
  DataContainer() = default;
  explicit DataContainer(SqlField field) : m_field(std::move(field)) {}
  explicit DataContainer(int64_t value) : m_field{EContainerDataType::Long, value} {}
  explicit DataContainer(double value) : m_field{EContainerDataType::Double, value} {}
  explicit DataContainer(std::optional<std::string> text);
  explicit DataContainer(std::optional<Bytes> bytes);

  void SetName(std::string name) { m_field.name = std::move(name); }
  Value GetOriginValue() const;
  int64_t GetLong() const { return Held<int64_t>().value_or(0); }
  std::optional<std::string> GetString() const { return Held<std::string>(); }
  double GetDouble() const { return Held<double>().value_or(0); }
  const std::string& GetName() const { return m_field.name; }
  std::optional<Bytes> GetBytes() const { return Held<Bytes>(); }
  EContainerDataType GetDataType() const { return m_field.type; }
  const SqlField& Field() const { return m_field; }

  static void Describe(Type<DataContainer>& type);

 private:
  template <class T>
  std::optional<T> Held() const {
    const T* held = std::get_if<T>(&m_field.value);
    return held ? std::optional(*held) : std::nullopt;
  }

  SqlField m_field;
};
using Cell = std::shared_ptr<DataContainer>;

class DataTable;

/// Cells count from 0.
class TableRow : public Object {
 public:
  /// Null, with an error in the log, outside the row.
  Cell GetAt(int index) const;
  Cell GetKey() const { return ValidIndex(mKeyIndex) ? mRecords[mKeyIndex] : nullptr; }
  int RecordCount() const { return static_cast<int>(mRecords.size()); }
  void SetTable(Ref<DataTable> table) { mTable = table; }
  void AddRecord(Cell value) { mRecords.push_back(std::move(value)); }
  void SetKeyIndex(int index);

  static void Describe(Type<TableRow>& type);

 private:
  bool ValidIndex(int index) const { return index >= 0 && index < RecordCount(); }

  Ref<DataTable> mTable;
  std::vector<Cell> mRecords;
  int mKeyIndex = 0;
};

class DataTable : public Object {
 public:
  explicit DataTable(std::vector<SqlFields> rows = {});

  const std::vector<std::shared_ptr<TableRow>>& GetRows() const { return mRows; }
  void AddRow(std::shared_ptr<TableRow> row);

  static void Describe(Type<DataTable>& type);

 private:
  std::vector<std::shared_ptr<TableRow>> mRows;
};

/// The parameters of one statement. One with a blank name is not added.
class QueryParam : public Object {
 public:
  using Name = std::optional<std::string>;

  void AddLong(Name name, int64_t value) { Add(std::move(name), value); }
  void AddString(Name name, std::optional<std::string> value) { Add(std::move(name), std::move(value)); }
  void AddDouble(Name name, double value) { Add(std::move(name), value); }
  void AddBytes(Name name, std::optional<Bytes> value) { Add(std::move(name), std::move(value)); }
  const std::vector<Cell>& GetParams() const { return mParams; }

  /// A copy that a worker can keep; empty for null.
  static SqlFields Snapshot(const QueryParam* parameters);
  static void Describe(Type<QueryParam>& type);

 private:
  static bool IsValidName(const Name& name);
  void Add(Name name, auto value) {
    if (IsValidName(name)) mParams.emplace_back(std::make_shared<DataContainer>(std::move(value)))->SetName(*name);
  }

  std::vector<Cell> mParams;
};

/// The parameter sets of a batch.
class ListQueryParam : public Object {
 public:
  void AddParam(std::shared_ptr<QueryParam> parameters);
  const std::vector<std::shared_ptr<QueryParam>>& GetParams() const { return mParams; }

  std::vector<SqlFields> Snapshot() const;
  static void Describe(Type<ListQueryParam>& type);

 private:
  std::vector<std::shared_ptr<QueryParam>> mParams;
};

}  // namespace platform
