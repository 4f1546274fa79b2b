/*
 * Shows the start's progress by polling: StagePanel compares the starter's stage with its own on
 * each update, and calls the subclass's ShowInfo only while they match.
 */
#include "launcher/start/start_panels.h"

#include "content/settings/init_lang_util.h"
#include "engine/core/text/format.h"
#include "launcher/update/hur.h"

namespace launcher {
namespace {

using content::InitLangUtil;

/// Up to this many megabytes, a download just counts as loading.
constexpr float kLargestQuietDownload = 15;

}  // namespace

void StagePanel::OnEnable() {
  mBar->SetProgress(0);
  mText->SetText("");
}

void StagePanel::OnUpdate() {
  const Ref<GameStarter> starter = GameStarter::Get();
  const bool shown = starter && starter->GetStage() == m_stage;
  // Switches the bar and text objects, not the panel's own, so that OnUpdate keeps running and can
  // show them again.
  mBar->GetObject().SetActive(shown);
  mText->GetObject().SetActive(shown);
  if (shown) ShowInfo();
}

void StagePanel::Describe(Type<StagePanel>& type) {
  type.Base<Component>().Field("mBar", &StagePanel::mBar).Field("mText", &StagePanel::mText);
}

void UIInitLoading::ShowInfo() {
  mBar->SetProgress(GameStarter::Get()->GetLoadPercent());
  mText->SetText(GameStarter::Get()->GetLoadTip());
}

void UIHUInfo::ShowInfo() {
  const Ref<HUr> updater = HUr::Get();
  if (!updater) return;
  const float progress = updater->GetProgress(), size = Megabytes(updater->GetDownloadSize());
  mBar->SetProgress(progress);
  // Half of 40 MB reads as 20 of 40. At 15 MB or less, or with progress above 1, the loading tip
  // stands instead.
  mText->SetText(progress <= 1 && size > kLargestQuietDownload
                     ? Format(InitLangUtil::GetDownLoadTip(), progress * size, size)
                     : InitLangUtil::GetLoadingTip());
}

}  // namespace launcher
