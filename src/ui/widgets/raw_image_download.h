// Fetches pictures into a folder, one at a time, and keeps each for a while.
#pragma once

#include <deque>

#include "engine/pictures/sprite.h"
#include "ui/prelude.h"

namespace ui {

/// A second base for a requester in C++. In Lua, a requester is a table with a method of this name.
class IUIRawImageDownLoadInterface {
 public:
  /// 0 with the file's path, or 1 with an error.
  virtual void CallBackRawImageDownLoad(int result, const std::string& filePath, const std::string& error) = 0;

 protected:
  virtual ~IUIRawImageDownLoadInterface() = default;
};

class UIRawImageDownLoad : public Component {
 public:
  static constexpr int kDefaultMinutes = 5 * 24 * 60;

  std::string strCachePath = "RawImageCache/";
  int iCacheMinutes = kDefaultMinutes;

  /// Through the shared instance, whose folder is that of the first call.
  static void Load(const std::string& fileName, const std::string& url, const std::string& cachePath,
                   const Value& requester);
  static Ref<UIRawImageDownLoad> Create(const std::string& strCachePath, int iCacheMinutes);
  /// Requests for one name share a download. A fresh file is answered within the call, and so is a name that would
  /// leave the folder. When a download fails, a stale copy serves.
  void Download(const std::string& fileName, const std::string& url, const Value& requester);

  /// Files of one line. These log what goes wrong, and then give 0 or nothing.
  static void SetTime(const std::string& filePath, int iTime) { SetUrl(filePath, std::to_string(iTime)); }
  static int GetTime(const std::string& filePath);
  static void SetUrl(const std::string& filePath, const std::string& url);
  static std::string GetUrl(const std::string& filePath);
  static std::shared_ptr<Sprite> GetSprite(const std::string& filePath);

  static void Describe(Type<UIRawImageDownLoad>& type);

 private:
  struct DownLoadInfo {
    std::string fileName, url;
    ValueList lisDownLoadInterface;
  };

  void StartDownload();
  Routine Serve();
  bool IsFresh(const std::string& filePath) const;

  std::deque<DownLoadInfo> m_lisDownLoadInfo;  ///< The first is being served.
  bool m_serving = false;
};

}  // namespace ui
