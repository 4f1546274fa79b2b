#include "content/settings/config_util.h"

#include "engine/core/text/strings.h"

namespace content {

const std::string& ConfigRow::GetId() {
  if (id.empty() && !mCols.empty()) id = mCols.front().value;
  return id;
}

std::string ConfigRow::GetColumnValue(std::string_view column) const {
  const auto found = std::ranges::find(mCols, column, &Column::name);
  return found == mCols.end() ? "" : found->value;
}

void ConfigRow::SetColumnValue(std::string_view column, std::string value) {
  const auto found = std::ranges::find(mCols, column, &Column::name);
  if (found != mCols.end()) found->value = std::move(value);
}

void ConfigRow::ForEachColumn(const std::function<void(const std::string&, const std::string&)>& action) const {
  if (!action) return;
  for (const auto& [name, value] : mCols) action(name, value);
}

void ConfigRow::AddColumn(std::string name, std::string value) {
  if (!IsBlank(name)) mCols.push_back({std::move(name), std::move(value)});
}

std::string ConfigRow::ToString() const {
  std::vector<std::string> values;
  values.reserve(mCols.size());
  for (const Column& column : mCols) values.push_back(column.value);
  return Join(values, "\t");
}

ConfigRow ConfigTable::sInvalidRow;

IConfigRow& ConfigTable::Find(std::string_view id) {
  const auto found = mRows.find(id);
  return found == mRows.end() ? sInvalidRow : found->second;
}

void ConfigTable::ForEachRow(const std::function<void(ConfigRow&)>& action) {
  if (!action) return;
  for (size_t i = 0; i < m_order.size(); ++i) {
    const auto found = mRows.find(m_order[i]);  // The action may have removed it.
    if (found != mRows.end()) action(found->second);
  }
}

void ConfigTable::AddRow(ConfigRow row) {
  const std::string id = row.GetId();
  AddRow(id, std::move(row));
}

void ConfigTable::AddRow(std::string id, ConfigRow row) {
  if (IsBlank(id)) return Log::Error("添加Row失败");
  if (!mRows.try_emplace(id, std::move(row)).second) throw FormatError("The row \"{}\" comes twice", id);
  m_order.push_back(id);
}

void ConfigTable::RemoveRow(std::string_view id) {
  const std::string removed(id);  // The view may point into the row.
  mRows.erase(removed);
  std::erase(m_order, removed);
}

ConfigRow ConfigTable::CreateRow() const {
  ConfigRow row;
  for (const std::string& field : fields) row.AddColumn(field, {});
  return row;
}

std::string ConfigTable::ToString() const {
  std::string text = Join(fields, "\t") + "\n";
  for (const std::string& id : m_order) text += mRows.at(id).ToString() + "\n";
  return text;
}

KeyValues ConfigUtil::ParseKVPair(std::string_view txt) {
  KeyValues entries;
  if (IsBlank(txt)) return entries;
  for (const std::string& line : SplitLines(txt)) {
    const std::vector<std::string> parts = Split(line, "\t");
    if (parts.size() == 2 && !entries.emplace(Trim(parts[0]), Trim(parts[1])).second) {
      throw FormatError("The key \"{}\" comes twice", Trim(parts[0]));
    }
  }
  return entries;
}

ConfigTable ConfigUtil::ParseTable(std::string_view txt) {
  ConfigTable table;
  const std::vector<std::string> lines = SplitLines(txt);
  if (lines.empty() || IsBlank(lines.front())) return table;
  table.fields = Split(lines.front(), "\t");

  for (const std::string& line : std::span(lines).subspan(1)) {
    if (line.empty()) continue;
    const std::vector<std::string> values = Split(line, "\t");
    if (values.size() != table.fields.size()) {
      Log::Error("解析行出现错误:{}", line);
      continue;
    }
    ConfigRow row;
    row.id = values.front();
    for (size_t i = 0; i < values.size(); ++i) row.AddColumn(table.fields[i], values[i]);
    const std::string id = row.id;
    table.AddRow(id, std::move(row));
  }
  return table;
}

std::optional<ConfigTable> ConfigUtil::CreateTable(std::vector<std::string> fields) {
  if (fields.empty()) {
    Log::Error("没有指定fields");
    return std::nullopt;
  }
  ConfigTable table;
  table.fields = std::move(fields);
  return table;
}

void ConfigUtil::ExportTable(const Path& path, const std::optional<ConfigTable>& table) {
  if (!table || IsBlank(path.string())) return Log::Error("导出table错误");
  WriteTextFile(path, table->ToString());
}

}  // namespace content
