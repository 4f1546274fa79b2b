// Shows a player's avatar: from memory, from the cache file, from a download, or a built-in portrait.
#pragma once

#include "engine/canvas/image.h"
#include "engine/io/web_request.h"
#include "framework/avatars/head_icon_manage.h"

namespace framework {

/// It draws in the image of its child "ImgHeadIcon", whose size it leaves alone. The scene's assets must hold the atlas
/// of BuiltInAvatars. Whatever it is told to show withdraws the load that was running.
class HeadIcon : public Component {
 public:
  /// An empty handle is ignored.
  void SetHeadIconImg(Ref<Image> image);
  /// `urlOrNumber` is an http or https address, or the number of a built-in portrait.
  void SetHeadIconInfo(int userId, const std::string& urlOrNumber);
  /// Shows the picture of an empty seat.
  void ResetHeadIconInfo();
  /// Shows the sprite of that name, or none.
  void ClearHeadIcon(const std::string& defaultSprite = {});
  void SetHeadIconByTexture(const std::shared_ptr<Texture>& texture);
  void SetHeadIconByShowID();

  static void Describe(Type<HeadIcon>& type);

 private:
  void OnDestroy() override { WithdrawLoad(); }
  Ref<Image> Target();
  void Show(std::shared_ptr<Sprite> sprite);
  void Download(const std::string& address);
  void LoadCacheFile(const std::string& address);
  void CallBack_DownLoadHeadIcon(const std::shared_ptr<Texture>& texture, ByteView bytes);
  void WithdrawLoad();

  Ref<Image> m_imgHeadIcon;
  int m_iUserID = 0;
  int m_iShowID = 0;
  std::string m_strWWWURL;  ///< The address that is being downloaded.
  bool m_bSaveImg = false;
  Ref<HeadIcon_Manage> m_queue;
  int m_iDownloadIndex = -1;
  std::shared_ptr<WebRequest> m_cacheFileLoad;
};

}  // namespace framework
