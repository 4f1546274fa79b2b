// A match scene that draws, and leaves pictures for a person to look at.
#pragma once

#include "engine/canvas/text/text.h"
#include "tests/drawing/drawing_test.h"
#include "tests/match_fixture/match_test.h"

namespace games {

class PicturedMatch : public support::MatchTest {
 protected:
  /// Opens the graphics only now, so that the frames before it are not drawn.
  void Picture(std::string_view name) {
    if (!std::exchange(m_draws, true)) engine::Graphics::Open();
    RunFrame();
    support::SaveScreenshot(engine::Graphics::Capture(), name);
  }

  static std::string TextAt(engine::Ref<engine::Component> view, std::string_view path) {
    return view->At<engine::Text>(path)->GetText();
  }

 private:
  bool m_draws = false;
};

}  // namespace games
