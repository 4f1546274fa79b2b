// The two TAB-separated text formats: key/value texts, and tables with a header line.
#pragma once

#include "content/prelude.h"
#include "engine/io/files.h"

namespace content {

using KeyValues = std::map<std::string, std::string, std::less<>>;

class ConfigRow {
 public:
  /// Until it is set, the first column's value.
  const std::string& GetId();
  /// Empty when there is no such column.
  std::string GetColumnValue(std::string_view column) const;
  void SetColumnValue(std::string_view column, std::string value);
  void ForEachColumn(const std::function<void(const std::string& name, const std::string& value)>& action) const;
  /// A blank name adds nothing.
  void AddColumn(std::string name, std::string value);
  std::string ToString() const;

  std::string id;

 private:
  struct Column {
    std::string name, value;
  };
  std::vector<Column> mCols;
};

/// Rows keep the order in which they were added.
class ConfigTable {
 public:
  /// A row without columns when there is none.
  ConfigRow& Find(std::string_view id);
  void ForEachRow(const std::function<void(ConfigRow&)>& action);
  /// Throws FormatError when the id is taken.
  void AddRow(ConfigRow row);
  void RemoveRow(std::string_view id);
  /// With an empty value for each field. It is not added.
  ConfigRow CreateRow() const;
  std::string ToString() const;

  std::vector<std::string> fields;

 private:
  friend struct ConfigUtil;

  /// A read row's id is its first value, also where that is empty and its first column has no name.
  void AddRow(std::string id, ConfigRow row);

  std::map<std::string, ConfigRow, std::less<>> mRows;
  std::vector<std::string> m_order;
  ConfigRow m_invalidRow;
};

struct ConfigUtil {
  /// Only lines with exactly one TAB count. Throws FormatError for a key that comes twice.
  static KeyValues ParseKVPair(std::string_view txt);
  template <class Dictionary>
  static std::string KVPairToString(const Dictionary& dic) {
    std::string text;
    for (const auto& [key, value] : dic) text += fmt::format("{}\t{}\n", key, value);
    return text;
  }

  /// A line of the wrong width is logged and skipped. Throws FormatError for an id that comes twice.
  static ConfigTable ParseTable(std::string_view txt);
  static std::optional<ConfigTable> CreateTable(std::vector<std::string> fields);
  static void ExportTable(const Path& path, const std::optional<ConfigTable>& table);
};

}  // namespace content
