#include "lua/classes/class_lua_lexer.h"

namespace lua {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsWordCharacter(char c) {
  return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80);
}
bool IsTypeCharacter(char c) { return (IsWordCharacter(c) && !(c & 0x80)) || c == '.' || c == '[' || c == ']'; }

/// The class becomes a global of the joined scripts, whose registration names it in code: any other name would keep
/// the whole text from compiling.
bool IsLuaName(std::string_view word) {
  static constexpr std::array<std::string_view, 22> kReserved{
      "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
      "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
  return !word.empty() && !(word[0] >= '0' && word[0] <= '9') &&
         std::ranges::none_of(word, [](char c) { return c & 0x80; }) &&
         std::ranges::find(kReserved, word) == kReserved.end();
}

/// Reads a line from left to right. Written by hand: a regular expression would overflow the stack on a long one.
class Scanner {
 public:
  explicit Scanner(std::string_view line) : m_rest(line) {}

  std::string_view Take(bool (*matches)(char)) {
    const std::string_view taken = m_rest.substr(0, std::ranges::find_if_not(m_rest, matches) - m_rest.begin());
    m_rest.remove_prefix(taken.size());
    return taken;
  }
  /// After any white space.
  bool Accept(std::string_view text) {
    Take(IsSpace);
    if (!m_rest.starts_with(text)) return false;
    m_rest.remove_prefix(text.size());
    return true;
  }
  bool AcceptAnnotation(std::string_view tag) { return Accept("---") && Accept(tag); }
  /// After white space that must be there; empty without it.
  std::string NextWord(bool (*matches)(char) = IsWordCharacter) {
    return Take(IsSpace).empty() ? "" : std::string(Take(matches));
  }

 private:
  std::string_view m_rest;
};

std::string_view TakeLine(std::string_view& text) {
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
  return line;
}

}  // namespace

ClassLuaLexer::ClassLuaLexer(std::string_view script) {
  PrepareScript(script);
  std::string_view prepared = mScript;
  ReadClass(TakeLine(prepared));
}

void ClassLuaLexer::PrepareScript(std::string_view script) {
  for (mScript = "\n"; !script.empty(); ++mDroppedLines) {
    const std::string_view line = TakeLine(script);
    if (IsComment(line)) continue;
    mScript = fmt::format("{}\n{}", line, script);
    return;
  }
}

void ClassLuaLexer::ReadClass(std::string_view line) {
  Scanner scanner(line);
  if (scanner.AcceptAnnotation("@class")) mClassName = scanner.NextWord();
  if (!IsLuaName(mClassName)) throw ClassLuaSyntaxError();
  if (scanner.Accept(":") && scanner.Accept("")) mBaseName = scanner.Take(IsWordCharacter);
}

std::vector<FieldToken> ClassLuaLexer::ReadFields() const {
  std::vector<FieldToken> fields;
  std::string_view rest = mScript;
  for (TakeLine(rest);;) {
    Scanner scanner(TakeLine(rest));
    if (!scanner.AcceptAnnotation("@field")) return fields;
    FieldToken field;
    field.mModifier = scanner.NextWord();
    field.name = scanner.NextWord();
    field.value = scanner.NextWord(IsTypeCharacter);
    if (field.mModifier.empty() || field.name.empty() || field.value.empty()) return fields;
    if (field.mModifier == "public") fields.push_back(std::move(field));
  }
}

const std::vector<FieldToken>& ClassLuaLexer::GetScriptFields() {
  if (!mFields) mFields = ReadFields();
  return *mFields;
}

bool ClassLuaLexer::IsComment(std::string_view line) { return !Scanner(line).AcceptAnnotation("@"); }

std::string ClassLuaLexer::TrimExtension(std::string_view fileName) {
  std::string trimmed;
  bool inExtension = false;
  for (const char c : fileName) {
    inExtension = c == '.' || (inExtension && IsWordCharacter(c));
    if (!inExtension) trimmed += c;
  }
  return trimmed;
}

}  // namespace lua
