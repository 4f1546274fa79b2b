// A speech bubble that fits itself to its text.
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "lobby/prelude.h"

namespace lobby {

/// Goes on a copy of "bld_lobby_tip", and hides that.
class BLD_LobbyTip : public Component {
 public:
  /// With no seconds it stays.
  void ShowTip(const std::string& text, float seconds);
  void Hide() { GetObject().SetActive(false); }

 private:
  void OnCreate() override;

  Ref<Image> m_imgBG;
  Ref<Text> m_textTip;
};

}  // namespace lobby
