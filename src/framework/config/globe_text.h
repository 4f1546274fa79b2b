// The texts that the player sees: by key, and by line number.
#pragma once

#include "framework/config/tips.h"
#include "framework/prelude.h"

namespace framework {

/// A file ends at its first empty line. One that is missing or empty is logged, and gives nothing.
class GlobeText {
 public:
  using Table = std::map<std::string, std::string>;
  /// As a `type`: a built-in text, not one from the asset cache.
  static constexpr int kBuiltIn = -1;

  /// Where the scenes read the base texts in a language (`GlobalParams().m_iLanguageType`).
  static std::string BaseTextAddress(int languageType);
  /// Each reads only while it has nothing, so the first file stays until ResetText.
  static void ReadBaseText(const std::string& fileName, int type = kBuiltIn);
  static void ReadGameText(const std::string& fileName, int type = kBuiltIn);
  static void ReadForbiddenText(const std::string& fileName, int type = kBuiltIn);
  static void ResetText() { Service<GlobeText>() = {}; }

  /// Lines of "key = value", always by address in the content catalog. Throws FormatError for a repeated key.
  static Table ReadDicText(const std::string& fileName, int type = kBuiltIn);
  /// Throws Error for a text that the asset cache lacks.
  static std::vector<std::string> ReadListText(const std::string& fileName, int type = kBuiltIn);

  /// Without the text, the default; without that, the key.
  static std::string GetBaseText(const std::string& key, const std::string& defaultValue = {});
  static std::string GetBaseText(Tips tip, const std::string& defaultValue = {});
  static std::string GetGameText(const std::string& key, const std::string& defaultValue = {});
  static const std::vector<std::string>& ForbiddenTexts() { return Service<GlobeText>().ForbiddenTextList; }

  static void Describe(Type<GlobeText>& type);

 private:
  Table BaseTextDictionary;
  Table GameTextDictionary;
  std::vector<std::string> ForbiddenTextList;
};

/// The current game's texts. Text n is line n of its file, and text 0 the file's name.
class AG_GameText {
 public:
  /// Tries once, until it is cleared or forced. The format takes the game's id and the language.
  static void ReadText(const std::string& format, bool force);
  static void ReadText(bool force = false) { ReadText("game_text_{0}_{1}", force); }
  /// From the scene's loaded assets.
  static void ReadTextFromFile(const std::string& name);
  static void ClearText() { Service<AG_GameText>() = {}; }

  /// Empty when there is no such line.
  static std::string GetText(int index);
  static std::string GetBastText(Tips tip) { return GlobeText::GetBaseText(tip); }

  static void Describe(Type<AG_GameText>& type);

 private:
  std::vector<std::string> g_listGameText;
  bool g_bIsAlreadReadText = false;
};

}  // namespace framework
