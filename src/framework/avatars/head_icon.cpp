/*
 * Picks the source of a player's avatar and puts the result into one image. SetHeadIconInfo tries
 * the memory cache, then the user's file, then a download, with the built-in portrait as the last
 * resort. Both kinds of load end in CallBack_DownLoadHeadIcon, which relies on the user, address
 * and save flag in the members, so at most one load may be pending.
 */
#include "framework/avatars/head_icon.h"

#include "engine/core/text/parse.h"
#include "framework/avatars/avatar_store.h"
#include "framework/common/common_method.h"
#include "framework/resources/cache_manage.h"

namespace framework {
namespace {

/// Anything shorter counts as no address.
constexpr size_t kShortestAddress = 11;

}  // namespace

void HeadIcon::SetHeadIconImg(Ref<Image> image) {
  if (image) m_imgHeadIcon = image;
}

void HeadIcon::SetHeadIconInfo(int userId, const std::string& urlOrNumber) {
  // Comes before m_iUserID changes: a load still pending for the previous user would otherwise be
  // cached under the new one.
  WithdrawLoad();
  BuiltInAvatars::RegisterAtlas();
  m_iUserID = userId;
  if (const auto texture = CacheManage::GetInstance()->GetCache<Texture>(std::to_string(userId))) {
    return SetHeadIconByTexture(texture);
  }

  const std::optional<int> number = ParseInt(urlOrNumber);
  m_iShowID = number.value_or(0);
  const bool hasAddress = !number && urlOrNumber.size() >= kShortestAddress;
  if (hasAddress && !IsWebAddress(urlOrNumber)) return SetHeadIconByShowID();

  const AvatarFiles files(userId);
  // A picture without a stored address counts as current, since value_or then compares urlOrNumber
  // with itself.
  const bool outdated = hasAddress && files.SourceAddress().value_or(urlOrNumber) != urlOrNumber;
  if (files.HasPicture() && !outdated) return LoadCacheFile(files.PictureAddress());
  if (hasAddress) return Download(urlOrNumber);
  SetHeadIconByShowID();
}

void HeadIcon::ResetHeadIconInfo() {
  BuiltInAvatars::RegisterAtlas();
  ClearHeadIcon(BuiltInAvatars::kEmptySeat);
}

void HeadIcon::ClearHeadIcon(const std::string& defaultSprite) {
  // Needed here because a named sprite is set without going through Show.
  WithdrawLoad();
  if (defaultSprite.empty()) return Show(nullptr);
  CommonMethod::ChangeSpriteFromAssets(Target(), defaultSprite);
}

void HeadIcon::SetHeadIconByTexture(const std::shared_ptr<Texture>& texture) {
  if (texture) Show(std::make_shared<Sprite>(texture, Vec2(0)));
}

void HeadIcon::SetHeadIconByShowID() { Show(BuiltInAvatars::Get(m_iShowID)); }

// Looked up when it is needed, since a hidden panel is filled in before its components are created.
Ref<Image> HeadIcon::Target() {
  if (!m_imgHeadIcon) m_imgHeadIcon = Find<Image>("ImgHeadIcon");
  return m_imgHeadIcon;
}

void HeadIcon::Show(std::shared_ptr<Sprite> sprite) {
  WithdrawLoad();
  if (Target()) Target()->SetSprite(std::move(sprite));
}

void HeadIcon::Download(const std::string& address) {
  m_strWWWURL = address;
  // The callback writes the file under m_strWWWURL if this is set; LoadCacheFile clears it, as its
  // picture is on disk already.
  m_bSaveImg = true;
  m_queue = HeadIcon_Manage::GetInstance();
  m_iDownloadIndex =
      m_queue->DownLoadHeadIconByNet(address, this, std::bind_front(&HeadIcon::CallBack_DownLoadHeadIcon, this));
}

void HeadIcon::LoadCacheFile(const std::string& address) {
  Log::Info("LoadLocalImg = {}", address);
  m_bSaveImg = false;
  m_cacheFileLoad = WebRequest::Get(address);
  // Captures a plain pointer, so that the request does not keep itself alive through its own
  // listener. It is compared before it is used: a mismatch means that the load was withdrawn or
  // replaced.
  m_cacheFileLoad->Then(this, [this, request = m_cacheFileLoad.get()] {
    if (m_cacheFileLoad.get() != request || request->Failed()) return;
    CallBack_DownLoadHeadIcon(Texture::Decode(request->Response().body), {});
  });
}

void HeadIcon::CallBack_DownLoadHeadIcon(const std::shared_ptr<Texture>& texture, ByteView bytes) {
  if (!texture) {
    if (m_bSaveImg && !bytes.empty()) AvatarFiles(m_iUserID).Store(bytes, m_strWWWURL);
    return SetHeadIconByShowID();
  }
  CacheManage::GetInstance()->AddCache(std::to_string(m_iUserID), texture);
  // Encoded anew, so the file holds a PNG whatever format was downloaded.
  if (m_bSaveImg) AvatarFiles(m_iUserID).Store(texture->Pixels().EncodePng(), m_strWWWURL);
  SetHeadIconByTexture(texture);
}

void HeadIcon::WithdrawLoad() {
  // The number is forgotten at once, so that a repeated call does not ask for the same withdrawal
  // again.
  if (m_queue) m_queue->RemoveDownLoad(std::exchange(m_iDownloadIndex, -1));
  m_cacheFileLoad = nullptr;
}

void HeadIcon::Describe(Type<HeadIcon>& type) {
  type.Base<Component>()
      .Field("m_imgHeadIcon", &HeadIcon::m_imgHeadIcon)
      .Method("SetHeadIconImg", &HeadIcon::SetHeadIconImg)
      .Method("SetHeadIconInfo", &HeadIcon::SetHeadIconInfo, {""})
      .Method("ResetHeadIconInfo", &HeadIcon::ResetHeadIconInfo)
      .Method("ClearHeadIcon", &HeadIcon::ClearHeadIcon, {""})
      .Method("SetHeadIconByTexture", &HeadIcon::SetHeadIconByTexture)
      .Method("SetHeadIconByShowID", &HeadIcon::SetHeadIconByShowID);
}

}  // namespace framework
