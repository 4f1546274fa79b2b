// The one queue behind all avatar downloads.
#pragma once

#include <deque>

#include "engine/pictures/texture.h"
#include "framework/prelude.h"

namespace framework {

/// The texture is null when no picture came; after a failure there are no bytes either.
using CallBack_DownLoadHeadIcon = std::function<void(const std::shared_ptr<Texture>& texture, ByteView bytes)>;

/// One download at a time. Requests for one address that wait together share a download.
class HeadIcon_Manage : public Component {
 public:
  static Ref<HeadIcon_Manage> GetInstance();

  /// Gives the request's number, counted from 1. The callback never runs inside this call, or once its owner has gone.
  int DownLoadHeadIconByNet(const std::string& url, Owner owner, CallBack_DownLoadHeadIcon callback);
  /// A download that has begun goes on.
  void RemoveDownLoad(int number);

 private:
  struct DownloadItem {
    int Index;
    Owner owner;
    CallBack_DownLoadHeadIcon CallBack;
  };
  struct DownloadInfo {
    std::string URL;
    std::deque<DownloadItem> Items;
  };

  void TakeNext();
  Routine DownloadAll();

  int m_iDownLoadIndex = 0;
  std::deque<DownloadInfo> m_allDownloadInfo;
  std::optional<DownloadInfo> m_nowDownloadingInfo;
};

}  // namespace framework
