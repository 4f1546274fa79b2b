/*
 * Loads eight-ball's rule texts into the layer once, at creation; after that the layer is just
 * shown and hidden.
 */
#include "games/eightball/rule_layer.h"

#include "framework/resources/asset_util.h"
#include "games/match/screens/screen_parts.h"
#include "games/shared/localized_texts.h"
#include "games/shared/sound_manage.h"

namespace games::eightball {

void EB_RuleLayer::OnCreate() {
  match::OnClick(At("content_node/BtnClose"), this, [this] { EventTrigger_OnPointerUp(); });
  const shared::LocalizedTexts texts(AssetUtil::GetAsset<TextAsset>("game_8ball_rule_conf"), "rule_");
  const Ref<SceneObject> content = At("content_node/8Ball_Content/Content");
  for (const auto& [key, path] : {std::pair{"text_1", "Shot/Text_Shot"}, {"text_2", "Choice/Text_Choice"}}) {
    if (const std::string text = texts.Get(key); !text.empty())
      content->At<Text>(path)->SetText(shared::WithLineBreaks(text));
  }
  // Last, so the layer starts out of sight and waits for Show.
  Hide();
}

// The close button runs this as well, so both ways of closing play the sound.
void EB_RuleLayer::EventTrigger_OnPointerUp() {
  shared::BLD_SoundManage::PlayBtnSound();
  Hide();
}

// Templates bind to these names, so renaming one breaks its binding. A touch bound to the Swallow
// method leaves the layer open.
void EB_RuleLayer::Describe(Type<EB_RuleLayer>& type) {
  type.Base<Component>()
      .Method("Show", &EB_RuleLayer::Show)
      .Method("Hide", &EB_RuleLayer::Hide)
      .Method("EventTrigger_OnPointerUp", &EB_RuleLayer::EventTrigger_OnPointerUp)
      .Method("EventTrigger_OnPointerUp_Swallow", &EB_RuleLayer::EventTrigger_OnPointerUp_Swallow);
}

}  // namespace games::eightball
