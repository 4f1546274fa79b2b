// The rules of both games, each on a tab of its own.
#pragma once

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/text/text.h"
#include "games/shared/panels/toggle_ex.h"

namespace games::shared {

/// Goes on the template "snk_Rule_Layer", and hides that. The rule texts must be in the asset cache by then.
class BLD_RuleLayer : public Component {
 public:
  void Show(int iGameID);
  void Hide() { GetObject().SetActive(false); }
  /// Scrolled to the top. 0 or less means the current game; one that has no tab leaves the tabs as they are.
  void ShowItem(int iGameID);

  // For a template to bind
  void EventTrigger_OnPointerUp();
  void EventTrigger_OnPointerUp_Swallow() {}

  static void Describe(Type<BLD_RuleLayer>& type);

 private:
  struct Page {
    void Fill(const std::string& ruleText) const;
    void LayOut() const;

    Ref<BLD_Toggle_Ex> tab;
    Ref<ScrollView> view;
    Ref<RectTransform> content;
    std::vector<Ref<Text>> entries;  ///< A title and its paragraph, in turn.
  };

  void OnCreate() override;
  void OnEnable() override { m_bAjustPos = true; }
  void OnLateUpdate() override;
  void AddPage(int gameId, const std::string& name, const std::string& ruleText,
               std::initializer_list<const char*> entries);
  void ScrollTo(float barValue);

  std::map<int, Page> m_pages;  ///< By game id.
  Ref<ScrollBar> m_scrollBar;   ///< Serves the page that is showing.
  int m_iNowShowGameID = 0;
  bool m_bAjustPos = false;
};

}  // namespace games::shared
