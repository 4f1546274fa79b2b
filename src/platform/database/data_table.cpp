/*
 * Converts between the plain fields that Connection deals in and the objects that scripts hold.
 * Results are wrapped on the way out: a field becomes a DataContainer, a list of fields a
 * TableRow, and the whole a DataTable. Parameters go the other way, and Snapshot copies them so
 * that queued work does not depend on objects a script may still change.
 */
#include "platform/database/data_table.h"

#include "engine/core/text/strings.h"

namespace platform {

// The type is set even without a text, so an absent one is still known as a string; Connection
// binds it as NULL.
DataContainer::DataContainer(std::optional<std::string> text) : m_field{EContainerDataType::String} {
  if (text) m_field.value = std::move(*text);
}

DataContainer::DataContainer(std::optional<Bytes> bytes) : m_field{EContainerDataType::Btyes} {
  if (bytes) m_field.value = std::move(*bytes);
}

// Hands out the content in the type it is held in; an absent one gives an empty Value.
Value DataContainer::GetOriginValue() const {
  const auto toValue = []<class T>(const T& held) {
    if constexpr (std::is_same_v<T, std::monostate>) {
      return Value();
    } else {
      return Value(held);
    }
  };
  return std::visit(toValue, m_field.value);
}

void DataContainer::Describe(Type<DataContainer>& type) {
  type.Constructor<>()
      .Constructor<int64_t>()
      .Constructor<double>()
      .Constructor<std::optional<std::string>>()
      .Constructor<std::optional<Bytes>>()
      .Method("SetName", &DataContainer::SetName)
      .Method("GetOriginValue", &DataContainer::GetOriginValue)
      .Method("GetLong", &DataContainer::GetLong)
      .Method("GetString", &DataContainer::GetString)
      .Method("GetDouble", &DataContainer::GetDouble)
      .Method("GetName", &DataContainer::GetName)
      .Method("GetBytes", &DataContainer::GetBytes)
      .Method("GetDataType", &DataContainer::GetDataType);
}

Cell TableRow::GetAt(int index) const {
  // A bad index is logged and gives null, so callers have to test the cell.
  if (ValidIndex(index)) return mRecords[index];
  Log::Error("record index out of range");
  return nullptr;
}

void TableRow::SetKeyIndex(int index) {
  // A negative index is ignored and the former one stays. The number of records is not consulted.
  if (index >= 0) mKeyIndex = index;
}

void TableRow::Describe(Type<TableRow>& type) {
  type.Constructor<>()
      .Method("GetAt", &TableRow::GetAt)
      .Method("GetKey", &TableRow::GetKey)
      .Property("RecordCount", &TableRow::RecordCount)
      .Method("SetTable", &TableRow::SetTable)
      .Method("AddRecord", &TableRow::AddRecord)
      .Method("SetKeyIndex", &TableRow::SetKeyIndex);
}

DataTable::DataTable(std::vector<SqlFields> rows) {
  // Taken by reference and not const, so that texts and byte arrays are moved into the cells, not
  // copied.
  for (SqlFields& fields : rows) {
    auto row = std::make_shared<TableRow>();
    for (SqlField& field : fields) row->AddRecord(std::make_shared<DataContainer>(std::move(field)));
    AddRow(std::move(row));
  }
}

void DataTable::AddRow(std::shared_ptr<TableRow> row) {
  // Tested before the row is used, so a null from a script ends as a TypeError and `mRows` holds
  // no null.
  if (!row) throw TypeError("a row is needed");
  row->SetTable(this);
  mRows.push_back(std::move(row));
}

void DataTable::Describe(Type<DataTable>& type) {
  type.Constructor<>().Method("GetRows", &DataTable::GetRows).Method("AddRow", &DataTable::AddRow);
}

// The null test has to come first, as the second reads the text.
bool QueryParam::IsValidName(const Name& name) { return name && !IsBlank(*name); }

SqlFields QueryParam::Snapshot(const QueryParam* parameters) {
  SqlFields fields;
  // No parameters is an empty list: a text without placeholders runs, and one with them fails when
  // it is bound.
  if (!parameters) return fields;
  // The order is kept, since a bare "?" is matched by position.
  for (const Cell& parameter : parameters->mParams) fields.push_back(parameter->Field());
  return fields;
}

void QueryParam::Describe(Type<QueryParam>& type) {
  type.Constructor<>()
      .Method("AddLong", &QueryParam::AddLong)
      .Method("AddString", &QueryParam::AddString)
      .Method("AddDouble", &QueryParam::AddDouble)
      .Method("AddBytes", &QueryParam::AddBytes)
      .Method("GetParams", &QueryParam::GetParams);
}

void ListQueryParam::AddParam(std::shared_ptr<QueryParam> parameters) {
  // Null sets are dropped, so they do not count as a run of the statement.
  if (parameters) mParams.push_back(std::move(parameters));
}

std::vector<SqlFields> ListQueryParam::Snapshot() const {
  std::vector<SqlFields> batch;
  // One list for each set: three sets make ExecuteMany run the text three times in one
  // transaction.
  for (const auto& parameters : mParams) batch.push_back(QueryParam::Snapshot(parameters.get()));
  return batch;
}

void ListQueryParam::Describe(Type<ListQueryParam>& type) {
  type.Constructor<>().Method("AddParam", &ListQueryParam::AddParam).Method("GetParams", &ListQueryParam::GetParams);
}

}  // namespace platform
