/*
 * Fills and shows the final standings of a private room. RefreshAndShow takes its own copy of the
 * notice, sorts the players by money and passes the result to three steps: the player's own line,
 * the room's facts and the ranked list. The list reuses the rows that the template holds and
 * clones further ones when there are more players. The table code and stake come from EB_TableItem
 * and not from the notice, so the room's details must still be there.
 */
#include "games/eightball/private_room/history_page.h"

#include "engine/canvas/controls/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "framework/common/common_method.h"
#include "games/eightball/table_item.h"
#include "games/match/flow/match_flow.h"
#include "games/shared/time_utils.h"
#include "games/shared/user_ui_helper.h"

namespace games::eightball {
namespace {

using shared::TimeUtils;

// Offset of a cloned row from the row it copies, in local units.
constexpr Vec3 kEntryStep{0, 52, 0};
constexpr const char* kTimePattern = "M.d HH:mm";

std::string Profit(int money) { return CommonMethod::MoneyString(money, 0, true, ','); }

}  // namespace

void EbFdHistoryResultPage::OnCreate() {
  _entries = At("Bg/history/record/list/content");
  for (const Ref<SceneObject>& entry : _entries->Children()) {
    Log::Info("Get image component's enable status: {} for entry_{}", entry->At<Image>(".")->IsEnabled(),
              entry->SiblingIndex() + 1);
    // Stays hidden until ShowEntries fills it, so a room with fewer players than template rows
    // shows no blank ones.
    entry->SetActive(false);
  }
  At<Button>("Quit")->Clicked.Add(this, [] { match::MatchFlow::GetInstance()->QuitGame(); });
}

int EbFdHistoryResultPage::OwnMoney(const EbHistoryResultNotice& notice) {
  const auto own = std::ranges::find(notice.HistoryUsers, GdUtil::Player().iUserID, &EbHistoryUser::UserId);
  return own == notice.HistoryUsers.end() ? 0 : own->Money;
}

void EbFdHistoryResultPage::RefreshAndShow(EbHistoryResultNotice notice) {
  if (GetObject().IsActiveSelf()) return;
  GetObject().SetActive(true);  // First, as the avatar's download is a routine of this page.
  // Highest first, and players with equal money keep the server's order. A row's place in the list
  // is its rank, so this must come before ShowEntries.
  std::ranges::stable_sort(notice.HistoryUsers, std::greater(), &EbHistoryUser::Money);
  ShowOwnLine(OwnMoney(notice));
  ShowRoom(notice);
  ShowEntries(notice.HistoryUsers);
}

void EbFdHistoryResultPage::ShowOwnLine(int money) {
  const FactoryPlayerNode& player = GdUtil::Player();
  shared::UserUIHelper::UserIconSpriteObtain(this, player.iUserID, player.szShowUrl,
                                             [this](std::shared_ptr<Sprite> sprite) {
                                               At<Image>("Bg/tv/player/icon_mask/icon")->SetSprite(std::move(sprite));
                                             });
  At<Text>("Bg/tv/player/nick")->SetText(CommonMethod::GetHideNickName(player.szNickName));
  At<Text>("Bg/tv/amount/number")->SetText(Profit(money));
}

void EbFdHistoryResultPage::ShowRoom(const EbHistoryResultNotice& notice) {
  std::string range, duration;
  // Without a start time both texts are set to empty, which clears whatever the labels held
  // before.
  if (notice.StartTimestamp != 0) {
    range = TimeUtils::Format(notice.StartTimestamp, kTimePattern) + " - " +
            TimeUtils::Format(notice.EndTimestamp, kTimePattern);
    // Whole minutes, but at least 1 is shown: 150 seconds give 2, and 40 seconds give 0, which is
    // raised to 1.
    const int64_t minutes = (notice.EndTimestamp - notice.StartTimestamp) / TimeUtils::SECONDS_PER_MINUTE;
    duration = fmt::format("(Total duration: {}min)", std::max<int64_t>(1, minutes));
  }
  At<Text>("Bg/history/table/time/range")->SetText(range);
  At<Text>("Bg/history/table/time/count")->SetText(duration);

  const EbFdTableDetail& room = EB_TableItem::Instance().Room();
  At<Text>("Bg/history/table/id/number")->SetText(std::to_string(room.TableCode));
  At<Text>("Bg/history/table/hands/number")->SetText(std::to_string(notice.TotalGameHands));
  At<Text>("Bg/history/table/amount/number")->SetText(std::to_string(room.BasePoint));
}

void EbFdHistoryResultPage::ShowEntries(const std::vector<EbHistoryUser>& users) {
  for (int index = 0; const EbHistoryUser& user : users) {
    const Ref<SceneObject> entry = Entry(index++);
    // The row's own image is on just for the local player, which marks that line in the list.
    entry->At<Image>(".")->SetEnabled(user.UserId == GdUtil::Player().iUserID);
    entry->At<Text>("nick")->SetText(CommonMethod::GetHideNickName(user.Nickname));
    entry->At<Text>("hands")->SetText(std::to_string(user.PlayCount));
    entry->At<Text>("profit")->SetText(Profit(user.Money));
    entry->SetActive(true);
  }
}

Ref<SceneObject> EbFdHistoryResultPage::Entry(int index) {
  if (index < _entries->ChildCount()) return _entries->Child(index);
  // The clone joins the same list, so the next index finds it as its predecessor. With three
  // template rows, index 3 copies the third, becomes entry_4 with rank 4 and sits one kEntryStep
  // further. This needs at least one template row, and indexes that rise without gaps.
  const Ref<SceneObject> entry = _entries->Child(index - 1)->Clone(_entries);
  entry->SetName(fmt::format("entry_{}", index + 1));
  entry->SetLocalPosition(entry->LocalPosition() + kEntryStep);
  entry->At<Text>("rank")->SetText(std::to_string(index + 1));
  return entry;
}

void EbFdHistoryResultPage::Describe(Type<EbFdHistoryResultPage>& type) {
  type.Base<Component>().Method("Hide", &EbFdHistoryResultPage::Hide);
}

}  // namespace games::eightball
