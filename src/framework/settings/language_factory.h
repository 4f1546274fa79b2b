// The current language, and the pictures and texts that follow it.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "framework/prelude.h"
#include "net/transport/held.h"

namespace framework {

enum class Language { CHINESE, ENGLISH };

class ILanguageSettingInterface {
 public:
  virtual ~ILanguageSettingInterface() = default;
  virtual void SetLanguageSetting(Language eLanguage) = 0;
};

class ILanguageImageInterface {
 public:
  virtual ~ILanguageImageInterface() = default;
  virtual void SetLanguageImage(Language eLanguage) = 0;
};

class ILanguageTextInterface {
 public:
  virtual ~ILanguageTextInterface() = default;
  virtual void SetLanguageText(Language eLanguage) = 0;
};

class LanguageFactory {
 public:
  /// Tells the receivers, in the order below, even when it is the same one.
  static void SetLanguage(Language eLanguage);

  /// Each receiver is told the current language at once.
  static void RegisterLanguageSetting(net::Held<ILanguageSettingInterface> receiver);
  static void RegisterLanguageImage(net::Held<ILanguageImageInterface> receiver);
  static void RegisterLanguageText(net::Held<ILanguageTextInterface> receiver);

  static void Describe(Type<LanguageFactory>& type) { type.Static("SetLanguage", SetLanguage); }
};

/// Shows a sprite by name. The language picks it through the atlas that has been registered for that language.
class LanguageImage : public Component, public ILanguageImageInterface {
 public:
  Ref<Image> mImage;
  std::string mName;

  void SetLanguageImage(Language eLanguage) override;
  static void Describe(Type<LanguageImage>& type);

 private:
  void OnFirstFrame() override { LanguageFactory::RegisterLanguageImage(this); }
};

/// Shows a text by key, from the tables that have been read for the language.
class LanguageText : public Component, public ILanguageTextInterface {
 public:
  Ref<Text> mText;
  std::string mKey;
  std::string mValue;  ///< For when the table lacks the key.
  bool mBase = false;  ///< A base text, and not a game text.

  void SetLanguageText(Language eLanguage) override;
  static void Describe(Type<LanguageText>& type);

 private:
  void OnFirstFrame() override { LanguageFactory::RegisterLanguageText(this); }
};

}  // namespace framework
