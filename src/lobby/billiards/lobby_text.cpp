#include "lobby/billiards/lobby_text.h"

#include "engine/assets/assets.h"
#include "engine/core/text/format.h"
#include "engine/core/text/strings.h"
#include "framework/models/gd_util.h"
#include "framework/resources/asset_util.h"

namespace lobby {

void BLD_LobbyText::ReadText(const std::string& fileFormat, bool bForce) {
  if (bForce) ClearText();
  if (std::exchange(Service<BLD_LobbyText>().g_bIsAlreadReadText, true)) return;
  ReadTextFromFile(Format(fileFormat, GdUtil::GlobalParams().m_iLanguageType));
}

void BLD_LobbyText::ReadTextFromFile(const std::string& name) {
  const auto file = AssetUtil::GetAsset<TextAsset>(AssetUtil::kSceneAssets, name);
  if (!file || file->text.empty()) return;
  std::vector<std::string>& lines = Service<BLD_LobbyText>().g_listGameText;
  lines.push_back(name);
  std::ranges::move(Split(file->text, "\n"), std::back_inserter(lines));
  Log::Info("BLD_LobbyText.ReadTextFromFile {0} Text.Count={1}", name, lines.size());
}

std::string BLD_LobbyText::GetText(int index) {
  const std::vector<std::string>& lines = Service<BLD_LobbyText>().g_listGameText;
  return index >= 0 && index < std::ssize(lines) ? lines[index] : std::string();
}

}  // namespace lobby
