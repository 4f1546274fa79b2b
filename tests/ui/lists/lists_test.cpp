/*
 * Drives the recycling lists in two ways. ListsPage works the lists of the gallery's page with
 * simulated clicks and drags, while Lists builds one small list from JSON and steers it through
 * Lua. The builder also publishes that list as a Lua global, so a script and the C++ checks look
 * at the same object. Most expected numbers follow from the row sizes in the JSON and the window's
 * 300 by 100.
 */
#include "tests/ui/gallery_test.h"
#include "ui/lists/chat_scroll_view.h"
#include "ui/lists/infinity_scroll_view.h"
#include "ui/lists/lua_chat_scroll_view.h"
#include "ui/lists/lua_grid_tressa.h"
#include "ui/lists/lua_multi_prefab_tressa.h"

namespace ui {
namespace {

using testing::ElementsAre;

// Holders are counted among the rows now on show, not among the items, so holder 0 is the topmost
// row and its ItemIndex tells which item it serves. At least one row must be showing.
int FirstShown(const RecyclingList& list) { return list.GetItemViewsHolder(0)->ItemIndex; }
ViewsHolder& LastRow(const RecyclingList& list) { return *list.GetItemViewsHolder(list.VisibleItemsCount() - 1); }
float TopOf(const ViewsHolder& row) { return row.root->WorldCorners()[1].y; }
float FootOf(const RectTransform& rect) { return rect.WorldCorners()[0].y; }

class ListsPage : public GalleryTest {
 protected:
  // The test framework constructs the fixture before it calls SetUp, so graphics are open by the
  // time the gallery scene loads.
  ListsPage() { Graphics::Open(); }
};

TEST_F(ListsPage, TenThousandRowsOfUnequalHeightScrollWithAScreenfulOfObjects) {
  const Target page = OpenPage("ListsPage"), object = page->At("Ranking/List");
  const auto list = object->Get<InfinityScrollView>();
  Screenshot("lists");
  ASSERT_EQ(list->GetItemsCount(), 10'000);
  EXPECT_GT(list->GetItemViewsHolder(2)->root->Size().y, list->GetItemViewsHolder(1)->root->Size().y + 20);

  for (int fling = 0; fling < 5; ++fling) {
    Drag(object, {0, 200});
    RunFor(0.5);
  }
  EXPECT_GT(FirstShown(*list), 30);
  // Ranks count from 1 and indices from 0. The match shows that a row reused after the drags was
  // filled again for its new item.
  EXPECT_EQ(list->GetItemViewsHolder(0)->root->At<Text>("Rank")->GetText(), std::to_string(FirstShown(*list) + 1));

  Click(page->At("Ranking/Second"));
  EXPECT_EQ(LastRow(*list).ItemIndex, 9'999);
  EXPECT_NEAR(FootOf(*LastRow(*list).root), FootOf(list->Frame()), 0.01f);
  // Ten thousand items may leave at most 12 objects under Content, even after a jump to the far
  // end, because rows are reused.
  EXPECT_LE(object->At("Content")->ChildCount(), 12);
}

TEST_F(ListsPage, TheChatKeepsItsPlaceAndTheGridFollowsItsItems) {
  const Target page = OpenPage("ListsPage");
  const auto chat = page->At<LuaChatScrollView>("Chat/List");
  // Held by reference, so the checks below follow this very row through the insertion: its index
  // goes up to 12 while its top edge stays where it was.
  ViewsHolder& last = LastRow(*chat);
  const float top = TopOf(last);
  chat->InsertOneAtStart(chat->GetChat(2)->Message(), true);
  EXPECT_EQ(last.ItemIndex, 12);
  EXPECT_NEAR(TopOf(last), top, 0.01f);

  Click(page->At("Chat/First"));
  RunFor(0.5);
  EXPECT_EQ(LastRow(*chat).ItemIndex, 13);
  EXPECT_NEAR(FootOf(*LastRow(*chat).root), FootOf(chat->Frame()), 0.01f);
  // Index 13 was the last one just above, so 14 is one past the end. The call logs exactly one
  // error and does not throw.
  chat->ScrollTo(14);
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("[LuaChatScrollView][ScrollTo]-> itemIndex >= Data.Count"));
  Click(page->At("Chat/Second"));
  EXPECT_EQ(chat->GetItemLua(0), nullptr);

  const auto grid = page->At<LuaGridTressa>("Prizes/List");
  // Holder 0 of a grid is a whole group of cells, hence the cast. The holder is looked up again on
  // every call, so a check after a click reads the cells as they are then.
  const auto cell = [&](int place) {
    return static_cast<CellGroup&>(*grid->GetItemViewsHolder(0)).cells[place]->views;
  };
  Click(&cell(1)->GetObject());
  Click(page->At("Prizes/First"));
  EXPECT_EQ(cell(0)->At<Text>("Amount")->GetText(), "5025");
  EXPECT_EQ(cell(2)->At<Text>("Amount")->GetText(), "100");
}

class Lists : public support::ContentTest {
 protected:
  static Value Lua(const std::string& source) { return lua::ClassLuaGlobal::Get()->ExecuteString(source); }

  /// In a window 100 high. Lua knows it as `list`.
  template <class List>
  Ref<List> Make(const std::string& members) {
    // Answers every asset request with a dummy text, so a template can name a script that has no
    // file. The real class must come from LoadClass.
    const auto script = [](const std::string& name, const std::type_info&) {
      return std::make_shared<TextAsset>(name, "x");
    };
    // The members are spliced into the List node behind its RectTransform. They must therefore
    // begin with a component and leave the node's closing brace to this string.
    const Target canvas = Build(
        R"({"Canvas": {}, "children": [{"name": "List", "RectTransform": {"size": [300, 100]}, )" + members + "}]}",
        script);
    const Ref<List> list = canvas->At<List>("List");
    // Each call rebinds the global, so after a second Make scripts reach only the newer list.
    lua::ClassLuaGlobal::Get()->State()->Globals()->Set("list", list.Get());
    return list;
  }
};

TEST_F(Lists, ARowServesOnlyItsOwnTemplateAndBadInputChangesNothing) {
  // Each row remembers the template it was created from and counts a mistake when a model of
  // another kind is attached. The second counter records how often a row is measured.
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class Row
    Row = {}
    measured, wrong = 0, 0
    function Row:OnViewsHolderCreated(prefab) self.prefab = prefab end
    function Row:OnModelAttached(model) if model.ModelData.kind ~= self.prefab then wrong = wrong + 1 end end
    function Row:OnUpdateItemSizeOnTwinPass() measured = measured + 1 end)");
  const auto list =
      Make<LuaMultiPrefabTressa>(R"("LuaMultiPrefabTressa": {"Parameters": {"prefabs": ["A", "B"]}}, "children": [
    {"name": "A", "active": false, "RectTransform": {"height": 20}, "LuaBehaviour": {"LuaCode": "Row"}},
    {"name": "B", "active": false, "RectTransform": {"height": 50}, "LuaBehaviour": {"LuaCode": "Row"}}])");
  Lua(R"(local items = {}
    for i = 1, 20 do items[i] = LuaMultiPrefabTressaLuaModel({kind = i % 2}, i % 2) end
    list:LuaResetItems(items) list:CheckInit())");
  // With 20 items and templates 0 and 1, each call breaks one bound: template 2, index 21, a range
  // of 19 + 2 = 21, and a negative count.
  for (const char* call :
       {"InsertOneAtEnd(1, 2)", "InsertOne(21, 1, 0)", "RemoveItems(19, 2)", "RemoveItemsFromEnd(-1)"}) {
    EXPECT_THROW(Lua(std::string("list:") + call), lua::LuaError) << call;
  }
  for (const char* end : {"End", "Start"}) {
    // The flag is cleared before each scroll, so the second pass cannot succeed on the callback of
    // the first.
    Lua(fmt::format("done = false list:SmoothScrollTo{}(2, 0, 0, nil, function() done = true end)", end));
    RunFor(2.1);
    EXPECT_EQ(Lua("return done"), true);
  }
  EXPECT_EQ(Lua("return wrong"), 0);
  // One measurement for each of the 20 items, although the list was scrolled to both ends.
  EXPECT_EQ(Lua("return measured"), 20);
  // Ten rows of 20 and ten of 50 make 200 + 500 = 700, so the refused calls left no trace in the
  // layout.
  EXPECT_EQ(list->GetContentSize(), 700);
}

TEST_F(Lists, OnlyAMarkedRowIsMeasuredAgainAndAHookMayChangeTheList) {
  const auto list =
      Make<InfinityScrollView>(R"("InfinityScrollView": {"Parameters": {"itemPrefab": "Row"}}, "children": [
    {"name": "Row", "active": false, "RectTransform": {"height": 20}, "LuaUpdateViewsHolder": {}}])");
  Lua("height = 40 list.onUpdateViewsHolder = function(row) row.root.height = height end list:CheckInit() "
      "list:SetCount(50)");
  // The jump to 30 takes the first rows out of the window. On return the hook asks for 30
  // everywhere, but only the marked item 1 is measured again; item 0 keeps its stored 40.
  Lua("list:JumpTo(30) height = 30 list:MarkItemSizeChange(1) list:JumpTo(0)");
  EXPECT_EQ(list->GetItemViewsHolder(0)->root->Size().y, 40);
  EXPECT_EQ(list->GetItemViewsHolder(1)->root->Size().y, 30);

  // The list shrinks while it is still filling rows. Items 0 and 1 do not pass the test for an
  // index above 5, so the hook does not fire again for the rows that remain.
  Lua("list.onUpdateViewsHolder = function(row) if row.ItemIndex > 5 then list:SetCount(2) end end list:JumpTo(20)");
  RunFrames(2);
  EXPECT_EQ(list->VisibleItemsCount(), 2);
}

TEST_F(Lists, AHorizontalGridFillsItsColumnsAndFollowsItsCount) {
  const auto grid = Make<GridInfinityScrollView>(
      R"("GridInfinityScrollView": {"Parameters": {"itemPrefab": "Cell", "horizontal": true}}, "children": [
    {"name": "Cell", "active": false, "RectTransform": {"size": [80, 50]}, "LuaUpdateViewsHolder": {}}])");
  Lua("list.onUpdateViewsHolder = function(cell) last = cell.ItemIndex end list:CheckInit() list:SetCount(100)");
  // Cells of 80 by 50 in a window 100 high stand two to a column, so 100 cells need 50 columns.
  EXPECT_EQ(grid->GetContentSize(), 50 * 80);
  // The width of 300 shows three columns and part of a fourth, so eight cells are filled and the
  // last has index 7.
  EXPECT_EQ(Lua("return last"), 7);

  // The 101st cell opens column 50. JumpTo counts columns here: cell 50 would sit in column 25,
  // and cell 100 would not be reached.
  Lua("list:Insert(100, 1) list:JumpTo(50)");
  EXPECT_EQ(Lua("return last"), 100);
  EXPECT_NEAR(LastRow(*grid).root->WorldCorners()[2].x, grid->Frame().WorldCorners()[2].x, 0.01f);
  // The last column holds one item, so its second cell is switched off.
  EXPECT_FALSE(static_cast<CellGroup&>(LastRow(*grid)).cells[1]->views->GetObject().IsActive());
  EXPECT_THROW(Lua("list:RemoveRange(100, 2)"), lua::LuaError);
  // Of 101 cells two remain, which is one column, and VisibleItemsCount counts columns.
  Lua("list:RemoveRange(0, 99)");
  EXPECT_EQ(grid->VisibleItemsCount(), 1);
}

TEST_F(Lists, AChatMessageWaitsForTheListAndTakesItsSendersSide) {
  const auto list = Make<ChatScrollView>(R"("ChatScrollView": {"Parameters": {"itemPrefab": "Row"}}, "children": [
    {"name": "Row", "active": false, "RectTransform": {"height": 30}, "ColumnLayout": {"padding": [10, 0, 60, 0]}, "children": [
      {"name": "LeftIconImage", "Image": {}}, {"name": "RightIconImage", "Image": {}},
      {"name": "MessageContentPanel", "Image": {}, "ColumnLayout": {}, "children": [
        {"name": "Image", "Image": {}}, {"name": "TimeText", "Text": {}}, {"name": "Text", "Text": {}}]}]}])");
  // CheckInit has not run here, so the message is held back: the count is still 0 now, and the row
  // exists two frames later.
  list->AddChat(kStartUtc, false, "", nullptr, nullptr, false);
  EXPECT_EQ(list->Count(), 0);
  RunFrames(2);
  const auto& row = static_cast<ChatMessageViewsHolder&>(LastRow(*list));
  EXPECT_EQ(row.timeText->GetText(), "22:13");
  EXPECT_EQ(row.messageContentPanelImage->Alpha(), 0);
  // The larger of the template's two paddings, 60, ends up on the left and the right icon is
  // hidden, as fits a message added with false.
  EXPECT_EQ(row.root->Get<ColumnLayout>()->padding.left, 60);
  EXPECT_FALSE(row.rightIcon->GetObject().IsActive());
}

}  // namespace
}  // namespace ui
