/*
 * Drives a private room's two pop-ups. The info pop-up reads the room from EB_TableItem each time
 * it is shown and writes its rules as text. The share pop-up connects its channel buttons once; a
 * click then builds the invitation and its link from the current room and passes them to the host
 * as JSON. Both share the conversion to minutes and the cost texts, which have a separate wording
 * for each pop-up.
 */
#include "games/eightball/private_room/pop_ups.h"

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"
#include "engine/core/types/json.h"
#include "engine/io/deployment.h"
#include "framework/config/agent_profiles.h"
#include "framework/host/platform_api.h"
#include "games/eightball/table_item.h"
#include "games/shared/constants.h"
#include "games/shared/time_utils.h"

namespace games::eightball {
namespace {

// The button's object name, the name for the log, and the number that the host gets as share_type.
struct ShareChannel {
  const char* button;
  const char* name;
  int type;
};

constexpr ShareChannel kChannels[] = {
    {"share", "Share", 0}, {"messenger", "Messenger", 2}, {"whatsApp", "WhatsApp", 3}};
// The same for all channels; the channel itself travels in share_type.
constexpr int kShareLink = 1;

struct CostTexts {
  const char* inRules;
  const char* inInvitation;
};

CostTexts TextsOf(FdCostMode mode) {
  switch (mode) {
    case FdCostMode::Free:
      return {"Free", "Free"};
    case FdCostMode::AA:
      return {"Cost Sharing", "Cost sharing"};
    case FdCostMode::Owner:
      return {"Table Owner bears the cost", "Table owner bears the cost"};
    // Also takes numbers outside the enum, since the mode is cast unchecked from the room's rule.
    // The rules then show an empty cost, while the invitation reads as it does for Loser.
    default:
      return {mode == FdCostMode::Loser ? "Table Loser bears the cost" : "", "Loser bears the cost"};
  }
}

// Reverses the conversion made when the rule was read, so nothing is lost in the division: 1800
// seconds give 30.
int64_t Minutes(const EbFdTableDetail& room) { return room.DurationOfSecond / shared::TimeUtils::SECONDS_PER_MINUTE; }

std::string InvitationLink(int tableCode) {
  // The agent picks the edition, and with it the settings: "share.store.packageId" for GP,
  // "share.official.packageId" otherwise.
  const bool store = AgentProfiles::GetAgentID() == static_cast<int>(shared::Agent::GP);
  const auto setting = [&](std::string_view name) {
    return Deployment::Get(fmt::format("share.{}.{}", store ? "store" : "official", name));
  };
  return fmt::format("{}?link={}?param=userId_{}_tableId_{}&apn={}&isi={}&ibi={}&st=[Click to join the table directly]",
                     setting("linkAddress"), Deployment::Get("share.webAddress"), GdUtil::Player().iUserID, tableCode,
                     setting("packageId"), setting("storeId"), setting("bundleId"));
}

}  // namespace

void EbFdTableInfoPopUp::OnCreate() {
  At<Button>("content_node/BtnClose")->Clicked.Add(this, [this] { Hide(); });
}

void EbFdTableInfoPopUp::Show() {
  const EbFdTableDetail& room = EB_TableItem::Instance().Room();
  // Rows are laid out alike, so the row's name is enough to reach its text.
  const auto fill = [this](std::string_view row, std::string text) {
    At("content_node/8Ball_Content/list")->At(row)->At<Text>("Bg/content")->SetText(std::move(text));
  };
  fill("mode", room.Mode == FdGameMode::Normal ? "Classic" : room.Mode == FdGameMode::Custom ? "Manual" : "");
  fill("amount", std::to_string(room.BasePoint));
  fill("duration", fmt::format("{} min", Minutes(room)));
  fill("cost", TextsOf(room.Cost.Mode).inRules);
  GetObject().SetActive(true);
}

void EbFdTableInfoPopUp::Describe(Type<EbFdTableInfoPopUp>& type) {
  type.Base<Component>().Method("Show", &EbFdTableInfoPopUp::Show).Method("Hide", &EbFdTableInfoPopUp::Hide);
}

void EbFdSharePopUp::OnCreate() {
  At<Button>("content_node/BtnClose")->Clicked.Add(this, [this] { Hide(); });
  for (const ShareChannel& channel : kChannels) {
    // The channel is captured by copy, so each handler keeps its own after the loop.
    At("content_node/8Ball_Content")->At<Button>(channel.button)->Clicked.Add(this, [this, channel] {
      Log::Info("click {}", channel.name);
      SendShare(channel.type);
    });
  }
}

// Also bound by name in Describe, so the type need not come from kChannels.
void EbFdSharePopUp::SendShare(int type) const {
  // The doubled braces in the format below come out as a literal {URL}. Code 1234 with stake 100
  // and 1800 seconds reads "Table Code: 1234 | Amount 100 | 30 Mins", followed by the cost.
  const EbFdTableDetail& room = EB_TableItem::Instance().Room();
  // The host puts the shortened link in place of "{URL}".
  const std::string content =
      fmt::format("#Parlowen# 8Ball Table Code: {} | Amount {} | {} Mins | {}\n{{URL}}", room.TableCode, room.BasePoint,
                  Minutes(room), TextsOf(room.Cost.Mode).inInvitation);
  const ValueMap request{
      {"share_type", type}, {"content", content}, {"short_url", 1}, {"share_url", InvitationLink(room.TableCode)}};
  PlatformAPI::ShareRequest(kShareLink, ToJson(request));
}

void EbFdSharePopUp::Describe(Type<EbFdSharePopUp>& type) {
  type.Base<Component>()
      .Method("Show", &EbFdSharePopUp::Show)
      .Method("Hide", &EbFdSharePopUp::Hide)
      .Method("SendShare", &EbFdSharePopUp::SendShare)
      .Method("Share2WorldChannel", &EbFdSharePopUp::Share2WorldChannel);
}

}  // namespace games::eightball
