// The two TAB-separated text formats: key/value texts, and tables with a header line.
#pragma once

#include "content/prelude.h"
#include "engine/io/files.h"

namespace content {

/// Texts by key, in the order in which the keys were first added.
class KeyValues {
 public:
  using Entry = std::pair<std::string, std::string>;
  using value_type = Entry;
  using const_reference = const Entry&;
  using iterator = std::vector<Entry>::iterator;
  using const_iterator = std::vector<Entry>::const_iterator;

  KeyValues() = default;
  KeyValues(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }

  iterator find(std::string_view key) {
    const auto found = m_index.find(key);
    return found == m_index.end() ? end() : begin() + static_cast<ptrdiff_t>(found->second);
  }
  const_iterator find(std::string_view key) const { return const_cast<KeyValues&>(*this).find(key); }
  bool contains(std::string_view key) const { return m_index.contains(key); }
  /// Adds the key last, unless it is there.
  std::pair<iterator, bool> emplace(std::string_view key, std::string_view value) {
    if (const auto found = find(key); found != end()) return {found, false};
    m_index.emplace(std::string(key), m_entries.size());
    m_entries.emplace_back(std::string(key), std::string(value));
    return {end() - 1, true};
  }
  std::string& operator[](std::string_view key) { return emplace(key, "").first->second; }

  bool operator==(const KeyValues& other) const { return m_entries == other.m_entries; }

 private:
  std::vector<Entry> m_entries;
  std::map<std::string, size_t, std::less<>> m_index;
};

/// What a table's reader sees of a row: it can change a value but not add a column.
class IConfigRow {
 public:
  virtual ~IConfigRow() = default;
  virtual std::string ToString() const = 0;
  /// Until it is set, the first column's value.
  virtual const std::string& GetId() = 0;
  /// Empty when there is no such column.
  virtual std::string GetColumnValue(std::string_view column) const = 0;
  /// Changes nothing when there is no such column.
  virtual void SetColumnValue(std::string_view column, std::string value) = 0;
  virtual void ForEachColumn(
      const std::function<void(const std::string& name, const std::string& value)>& action) const = 0;
};

class ConfigRow : public IConfigRow {
 public:
  const std::string& GetId() override;
  std::string GetColumnValue(std::string_view column) const override;
  void SetColumnValue(std::string_view column, std::string value) override;
  void ForEachColumn(
      const std::function<void(const std::string& name, const std::string& value)>& action) const override;
  /// A blank name adds nothing.
  void AddColumn(std::string name, std::string value);
  std::string ToString() const override;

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
  /// For a blank or unknown id, the one empty row that every table gives for a miss. It has no column and no id, and
  /// through IConfigRow nothing can give it one, so a miss reads the same to every caller.
  IConfigRow& Find(std::string_view id);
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
  static ConfigRow sInvalidRow;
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
