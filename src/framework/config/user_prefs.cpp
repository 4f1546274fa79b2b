#include "framework/config/user_prefs.h"

#include <pugixml.hpp>

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"

namespace framework {
namespace {

constexpr std::string_view kRoot = "UserDefaultRoot";

struct Entry {
  std::string key, value;
};
using Entries = std::vector<Entry>;  ///< In the file's order.

struct Store {
  std::optional<Entries> m_dicXML;
};

Path File() { return Folders::Data() / "UserPrefs.xml"; }

Entry* Find(Entries& entries, const std::string& key) {
  const auto found = std::ranges::find(entries, key, &Entry::key);
  return found == entries.end() ? nullptr : &*found;
}

bool IsElementName(std::string_view key) {
  const auto mayStart = [](unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; };
  const auto mayFollow = [&](unsigned char c) { return mayStart(c) || std::isdigit(c) || c == '-' || c == '.'; };
  return !key.empty() && mayStart(key.front()) && std::ranges::all_of(key, mayFollow);
}

std::string Escape(std::string text) {
  for (const auto& [plain, escaped] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\r", "&#xD;"}}) {
    text = Replace(text, plain, escaped);
  }
  return text;
}

void Write(const Entries& entries) {
  std::string xml = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<{}>\n", kRoot);
  for (const auto& [key, value] : entries) xml += fmt::format("\t<{0}>{1}</{0}>\n", key, Escape(value));
  WriteTextFile(File(), xml + fmt::format("</{}>", kRoot));
}

Entries Read() {
  if (!FileExists(File())) Write({});
  const std::string xml = ReadTextFile(File());
  pugi::xml_document document;
  const bool parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed || document.document_element().name() != kRoot) throw FormatError("{} is damaged", File().string());

  Entries entries;
  for (const pugi::xml_node element : document.document_element()) {
    if (element.type() != pugi::node_element) continue;
    if (Find(entries, element.name())) throw FormatError("{} has \"{}\" twice", File().string(), element.name());
    entries.push_back({element.name(), element.text().get()});
  }
  return entries;
}

Entries& Loaded() {
  std::optional<Entries>& entries = Service<Store>().m_dicXML;
  if (!entries) entries = Read();
  return *entries;
}

template <class T>
T GetNumber(const std::string& key, T defaultValue) {
  const Entry* entry = Find(Loaded(), key);
  return entry ? RequireNumber<T>(entry->value) : defaultValue;
}

}  // namespace

int UserPrefs::GetInt(const std::string& key, int defaultValue) { return GetNumber(key, defaultValue); }

float UserPrefs::GetFloat(const std::string& key, float defaultValue) { return GetNumber(key, defaultValue); }

std::string UserPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const Entry* entry = Find(Loaded(), key);
  return entry ? entry->value : defaultValue;
}

bool UserPrefs::GetBool(const std::string& key, bool defaultValue) {
  const Entry* entry = Find(Loaded(), key);
  if (!entry) return defaultValue;
  if (const auto flag = ParseBool(entry->value)) return *flag;
  throw FormatError("The preference \"{}\" is neither true nor false", key);
}

void UserPrefs::SetInt(const std::string& key, int value, bool save) { SetString(key, std::to_string(value), save); }

void UserPrefs::SetFloat(const std::string& key, float value, bool save) {
  SetString(key, fmt::format("{}", value), save);
}

void UserPrefs::SetBool(const std::string& key, bool value, bool save) {
  SetString(key, value ? "True" : "False", save);
}

void UserPrefs::SetString(const std::string& key, const std::string& value, bool save) {
  if (!IsElementName(key)) throw FormatError("\"{}\" cannot be the key of a preference", key);
  if (Entry* entry = Find(Loaded(), key)) {
    entry->value = value;
  } else {
    Loaded().push_back({key, value});
  }
  if (save) Save();
}

void UserPrefs::Save() { Write(Loaded()); }

void UserPrefs::Describe(Type<UserPrefs>& type) {
  type.Static("GetInt", GetInt, {0})
      .Static("GetFloat", GetFloat, {0.f})
      .Static("GetString", GetString, {""})
      .Static("GetBool", GetBool, {false})
      .Static("SetInt", SetInt, {true})
      .Static("SetFloat", SetFloat, {true})
      .Static("SetString", SetString, {true})
      .Static("SetBool", SetBool, {true})
      .Static("Save", Save);
}

}  // namespace framework
