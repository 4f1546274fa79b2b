/*
 * Builds a page for each game and shows one at a time beside a shared scroll bar. OnCreate makes
 * the pages; tab clicks and Show both end in ShowItem, which switches the tabs and scrolls to the
 * top. The bar and the page follow each other: moving the bar places the content, and scrolling
 * the page sets the bar quietly. Entry heights are worked out in OnLateUpdate, once after the
 * layer is enabled.
 */
#include "games/shared/panels/rule_layer.h"

#include <ranges>

#include "framework/resources/asset_util.h"
#include "games/shared/constants.h"
#include "games/shared/localized_texts.h"
#include "games/shared/sound_manage.h"

namespace games::shared {
namespace {

constexpr float kTopMargin = 10;
constexpr float kEntryGap = 20;

}  // namespace

void BLD_RuleLayer::Page::Fill(const std::string& ruleText) const {
  const LocalizedTexts texts(AssetUtil::GetAsset<TextAsset>(AssetUtil::kSceneAssets, ruleText), "rule_");
  for (size_t i = 0; i < entries.size(); ++i) {
    // Entries come in pairs with one number: indices 4 and 5 get "title_3" and "text_3".
    const std::string number = std::to_string(i / 2 + 1);
    const std::string text = i % 2 ? WithLineBreaks(texts.Get("text_" + number)) : texts.Get("title_" + number);
    // A missing text leaves the template's wording in place.
    if (!text.empty()) entries[i]->SetText(text);
  }
}

void BLD_RuleLayer::Page::LayOut() const {
  // The first entry stays put and y runs downward from its lower edge. If it is 30 high, the next
  // starts at -40; with a preferred height of 80 that one takes 100, and the content ends up 140
  // high. There must be at least one entry.
  float y = -kTopMargin - entries.front()->Frame().Size().y;
  for (const Ref<Text>& entry : entries | std::views::drop(1)) {
    const float height = entry->PreferredHeight() + kEntryGap;
    const Vec3 place = entry->GetObject().LocalPosition();
    entry->GetObject().SetLocalPosition({place.x, y, place.z});
    entry->Frame().SetLength(1, height);
    y -= height;
  }
  content->SetLength(1, -y);
}

void BLD_RuleLayer::OnCreate() {
  At<Button>("content_node/BtnClose")->Clicked.Add(this, [this] { EventTrigger_OnPointerUp(); });
  for (const char* unused : {"content_node/Rank_Content", "content_node/Items/Rank"}) {
    if (const Ref<SceneObject> part = Find(unused)) part->Destroy();
  }
  m_scrollBar = At<ScrollBar>("content_node/Scrollbar");
  m_scrollBar->Changed.Add(this, [this](float value) { ScrollTo(value); });
  // The order of the names matters, not their wording: the position in the list decides which
  // numbered text an object receives.
  AddPage(kEightBallGameId, "8Ball", "game_8ball_rule_conf",
          {"Memukul", "Text_Memukul", "Freeball", "Text_Freeball", "Kalah", "Text_kalah"});
  AddPage(kSnookerGameId, "Snooker", "game_snooker_rule_conf",
          {"Skor", "Text_Skor", "AB", "Text_AB", "SFB", "Text_kalah", "AS", "Text_AS", "PADFJ", "Text_PADFJ"});
  // Gives Show(0) a current game to fall back on.
  ShowItem(kEightBallGameId);
  Hide();
}

void BLD_RuleLayer::AddPage(int gameId, const std::string& name, const std::string& ruleText,
                            std::initializer_list<const char*> entries) {
  Page& page = m_pages[gameId];
  page.view = At<ScrollView>("content_node/" + name + "_Content");
  // Set quietly, since the bar would otherwise answer with ScrollTo, which stops the page's
  // motion.
  page.view->Changed.Add(this, [this](Vec2 position) { m_scrollBar->SetValueQuietly(position.y); });
  page.content = page.view->At<RectTransform>("Content");
  for (const char* entry : entries) page.entries.push_back(page.content->At<Text>(entry));
  page.Fill(ruleText);

  page.tab = At("content_node/Items/" + name)->Add<BLD_Toggle_Ex>();
  page.tab->SetContent(&page.view->GetObject(), [this, gameId] {
    BLD_SoundManage::PlayBtnSound();
    ShowItem(gameId);
  });
}

void BLD_RuleLayer::Show(int iGameID) {
  BLD_SoundManage::PlayEffectSound("sound_8ball_rules");
  GetObject().SetActive(true);
  ShowItem(iGameID);
}

void BLD_RuleLayer::ShowItem(int iGameID) {
  if (iGameID > 0) m_iNowShowGameID = iGameID;
  // An id without a tab has been stored by now, which is why ScrollTo checks again.
  if (!m_pages.contains(m_iNowShowGameID)) return;
  for (const auto& [gameId, page] : m_pages) page.tab->SetIsOn(gameId == m_iNowShowGameID);
  m_scrollBar->GetObject().SetActive(true);
  m_scrollBar->SetValueQuietly(1);
  // The quiet change above does not move the content, so this does.
  ScrollTo(1);
}

void BLD_RuleLayer::ScrollTo(float barValue) {
  if (!m_pages.contains(m_iNowShowGameID)) return;
  const Page& page = m_pages.at(m_iNowShowGameID);
  // The part of the content that does not fit the view. With 900 in a view of 600 it is 300, and a
  // bar value of 0.25 shifts the content by 225; 1 is the top.
  const float hidden = page.content->Size().y - page.view->Frame().Size().y;
  // Otherwise an unfinished swipe would carry the content on from its new place.
  page.view->velocity = {};
  page.content->GetObject().SetLocalPosition({0, hidden * Clamp01(1 - barValue), 0});
}

void BLD_RuleLayer::OnLateUpdate() {
  if (!std::exchange(m_bAjustPos, false)) return;
  // Lays out the hidden pages too, so changing tabs needs no new layout.
  for (const Page& page : m_pages | std::views::values) page.LayOut();
}

void BLD_RuleLayer::EventTrigger_OnPointerUp() {
  BLD_SoundManage::PlayBtnSound();
  Hide();
}

void BLD_RuleLayer::Describe(Type<BLD_RuleLayer>& type) {
  type.Base<Component>()
      .Method("Show", &BLD_RuleLayer::Show)
      .Method("Hide", &BLD_RuleLayer::Hide)
      .Method("ShowItem", &BLD_RuleLayer::ShowItem)
      .Method("EventTrigger_OnPointerUp", &BLD_RuleLayer::EventTrigger_OnPointerUp)
      .Method("EventTrigger_OnPointerUp_Swallow", &BLD_RuleLayer::EventTrigger_OnPointerUp_Swallow);
}

}  // namespace games::shared
