/*
 * Downloads avatars one address at a time for those who ask. Requests for an address that is still
 * waiting share its entry, and DownloadAll works through the entries in order.
 * m_nowDownloadingInfo holds the current one and also tells whether that routine is running.
 */
#include "framework/avatars/head_icon_manage.h"

#include "engine/io/web_request.h"
#include "framework/common/singleton.h"

namespace framework {

Ref<HeadIcon_Manage> HeadIcon_Manage::GetInstance() {
  return RegisteredOrMade<HeadIcon_Manage>("HeadIconManage", Lasts::AcrossScenes);
}

int HeadIcon_Manage::DownLoadHeadIconByNet(const std::string& url, Owner owner, CallBack_DownLoadHeadIcon callback) {
  const auto waiting = std::ranges::find(m_allDownloadInfo, url, &DownloadInfo::URL);
  DownloadInfo& entry = waiting != m_allDownloadInfo.end() ? *waiting : m_allDownloadInfo.emplace_back(url);
  entry.Items.push_back({++m_iDownLoadIndex, std::move(owner), std::move(callback)});
  if (!m_nowDownloadingInfo) {
    // Filled before the routine starts, so that further requests only queue. `entry` must not be
    // used after this, as TakeNext removes the front entry.
    TakeNext();
    StartRoutine(DownloadAll());
  }
  return m_iDownLoadIndex;
}

void HeadIcon_Manage::RemoveDownLoad(int number) {
  const auto withdraw = [number](DownloadInfo& entry) {
    std::erase_if(entry.Items, [number](const DownloadItem& item) { return item.Index == number; });
  };
  // The current entry is emptied but kept, because DownloadAll is still using it. Waiting entries
  // left without items are dropped and never downloaded.
  if (m_nowDownloadingInfo) withdraw(*m_nowDownloadingInfo);
  std::ranges::for_each(m_allDownloadInfo, withdraw);
  std::erase_if(m_allDownloadInfo, [](const DownloadInfo& entry) { return entry.Items.empty(); });
}

void HeadIcon_Manage::TakeNext() {
  m_nowDownloadingInfo.reset();
  if (m_allDownloadInfo.empty()) return;
  m_nowDownloadingInfo = std::move(m_allDownloadInfo.front());
  m_allDownloadInfo.pop_front();
}

Routine HeadIcon_Manage::DownloadAll() {
  // Lets the first caller receive its number before its callback can run.
  co_await NextFrame();
  for (; m_nowDownloadingInfo; TakeNext()) {
    const std::shared_ptr<WebRequest> request = WebRequest::Get(m_nowDownloadingInfo->URL);
    co_await request;
    const ByteView bytes = request->Failed() ? ByteView() : ByteView(request->Response().body);
    const std::shared_ptr<Texture> texture = bytes.empty() ? nullptr : Texture::Decode(bytes);

    // One at a time, since a callback may withdraw the others.
    for (auto& items = m_nowDownloadingInfo->Items; !items.empty();) {
      // Moved out before the call, since RemoveDownLoad may erase from this same list during it.
      const DownloadItem item = std::move(items.front());
      items.pop_front();
      if (item.owner.IsAlive()) Guarded("an avatar's callback", [&] { item.CallBack(texture, bytes); });
    }
  }
}

}  // namespace framework
