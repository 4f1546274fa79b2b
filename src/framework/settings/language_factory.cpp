/*
 * Holds the current language and pushes it to three lists of receivers: settings, images and
 * texts. LanguageImage and LanguageText register themselves on their first frame, are told the
 * language then, and are told again at each SetLanguage. They ignore the language value and look
 * up their sprite or text anew.
 */
#include "framework/settings/language_factory.h"

#include "framework/config/globe_text.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/settings/receiver_list.h"

namespace framework {
namespace {

struct LanguageState {
  Language eLanguage = Language::ENGLISH;
  ReceiverList<ILanguageSettingInterface, &ILanguageSettingInterface::SetLanguageSetting> lisLanguageSettingInterface;
  ReceiverList<ILanguageImageInterface, &ILanguageImageInterface::SetLanguageImage> lisLanguageImageInterface;
  ReceiverList<ILanguageTextInterface, &ILanguageTextInterface::SetLanguageText> lisLanguageTextInterface;
};

LanguageState& State() { return Service<LanguageState>(); }

}  // namespace

void LanguageFactory::SetLanguage(Language eLanguage) {
  // Stored before anyone is notified, so a receiver that registers during the notification gets
  // the new language.
  State().eLanguage = eLanguage;
  // Settings come first, so a receiver there can change atlases or text tables before images and
  // texts look things up.
  State().lisLanguageSettingInterface.Notify(eLanguage);
  State().lisLanguageImageInterface.Notify(eLanguage);
  State().lisLanguageTextInterface.Notify(eLanguage);
}

void LanguageFactory::RegisterLanguageSetting(net::Held<ILanguageSettingInterface> receiver) {
  // Passing the current language spares a late receiver from waiting for the next SetLanguage.
  State().lisLanguageSettingInterface.Add(receiver, State().eLanguage);
}

void LanguageFactory::RegisterLanguageImage(net::Held<ILanguageImageInterface> receiver) {
  State().lisLanguageImageInterface.Add(receiver, State().eLanguage);
}

void LanguageFactory::RegisterLanguageText(net::Held<ILanguageTextInterface> receiver) {
  State().lisLanguageTextInterface.Add(receiver, State().eLanguage);
}

void LanguageImage::SetLanguageImage(Language /*eLanguage*/) {
  // Without an image or a name, nothing is looked up and the present picture stays.
  if (!mImage || mName.empty()) return;
  mImage->SetSprite(UISpriteAtlas::GetSprite(mName));
  // Sprites of different languages may differ in size, so the image is resized after each swap.
  mImage->UseNativeSize();
}

void LanguageImage::Describe(Type<LanguageImage>& type) {
  type.Base<Component>().Field("mImage", &LanguageImage::mImage).Field("mName", &LanguageImage::mName);
}

void LanguageText::SetLanguageText(Language /*eLanguage*/) {
  if (!mText || mKey.empty()) return;
  // mBase chooses the table, so the same key may give different texts.
  mText->SetText(mBase ? GlobeText::GetBaseText(mKey, mValue) : GlobeText::GetGameText(mKey, mValue));
}

void LanguageText::Describe(Type<LanguageText>& type) {
  type.Base<Component>()
      .Field("mText", &LanguageText::mText)
      .Field("mKey", &LanguageText::mKey)
      .Field("mValue", &LanguageText::mValue)
      .Field("mBase", &LanguageText::mBase);
}

}  // namespace framework
