/*
 * Queues requests for pictures, downloads them one after another into a cache folder and calls
 * each requester back with a path or an error. Download adds to the queue and StartDownload makes
 * sure that one Serve routine works through it. Serve skips the network for a fresh file, stores
 * what it fetches and then answers everyone waiting for that name. Load does the same through one
 * shared instance, and the remaining static functions read and write small text files beside all
 * this.
 */
#include "ui/widgets/raw_image_download.h"

#include <sys/stat.h>

#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "lua/bridge/lua_state.h"
#include "net/util/file_tools.h"

namespace ui {
namespace {

struct Shared {
  Ref<UIRawImageDownLoad> g_pUIRawImageDownLoad;
};

std::string WithForwardSlashes(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

/// An empty path means failure.
void Answer(Value requester, const std::string& filePath, const std::string& error) {
  const bool failed = filePath.empty();
  Guarded("answering a picture's download", [&] {
    // A requester is either a C++ object with the interface or a Lua table. Any other object gets
    // no answer.
    if (auto* native = dynamic_cast<IUIRawImageDownLoadInterface*>(requester.GetObject())) {
      native->CallBackRawImageDownLoad(failed, filePath, error);
    } else if (const auto* table = dynamic_cast<lua::LuaTable*>(requester.GetObject())) {
      // The table goes first, as the method's self. The result is 0 or 1, and whichever of path
      // and error does not apply is nil.
      const ValueList arguments{requester, int{failed}, failed ? Value() : filePath, failed ? error : Value()};
      if (const auto method = table->GetAs<Callback>("CallBackRawImageDownLoad")) method->Call(arguments);
    }
  });
}

/// Gives the reason when the file could not be replaced.
std::string Store(const WebRequest& request, const std::string& filePath) try {
  // Leaves before writing, so an older copy of the file survives a failed request and Serve can
  // still hand it out.
  if (request.Failed()) return request.ErrorText();
  WriteFile(filePath, request.Response().body);
  return {};
} catch (const FileError& error) {
  return error.what();
}

void LogFailure(std::string_view reason) { Log::Info("Exception={}", reason); }

}  // namespace

void UIRawImageDownLoad::Load(const std::string& fileName, const std::string& url, const std::string& cachePath,
                              const Value& requester) {
  Ref<UIRawImageDownLoad>& shared = Service<Shared>().g_pUIRawImageDownLoad;
  if (!shared) shared = Create(cachePath, kDefaultMinutes);
  shared->Download(fileName, url, requester);
}

Ref<UIRawImageDownLoad> UIRawImageDownLoad::Create(const std::string& strCachePath, int iCacheMinutes) {
  constexpr char kName[] = "UIRawImageDownLoad";
  const Ref<SceneObject> found = Scenes::Find(kName);
  // An object of this name is reused, but the component is added anew, so each call gives an
  // instance with its own folder and queue.
  const auto made = (found ? found : SceneObject::Create(kName))->Add<UIRawImageDownLoad>();
  // Slashes are turned before the end is checked: a path that ends in a backslash then ends in a
  // slash and gets no second one.
  made->strCachePath = WithForwardSlashes(strCachePath);
  if (!made->strCachePath.ends_with('/')) made->strCachePath += '/';
  made->iCacheMinutes = iCacheMinutes;
  return made;
}

void UIRawImageDownLoad::Download(const std::string& fileName, const std::string& url, const Value& requester) {
  // These requests are dropped without an answer.
  if (fileName.empty() || url.empty() || !requester.GetObject()) return;
  if (!IsSafeRelativePath(fileName))
    return Answer(requester, {}, fmt::format("\"{}\" lies outside the cache", fileName));
  // Entries are matched by name alone, so while one is queued, the address of its first request is
  // the one fetched.
  const auto entry = std::ranges::find(m_lisDownLoadInfo, fileName, &DownLoadInfo::fileName);
  if (entry == m_lisDownLoadInfo.end()) {
    m_lisDownLoadInfo.push_back({fileName, url, ValueList(1, requester)});
  } else if (!std::ranges::count(entry->lisDownLoadInterface, requester)) {
    entry->lisDownLoadInterface.push_back(requester);
  }
  StartDownload();
}

void UIRawImageDownLoad::StartDownload() {
  // The flag is set before the routine starts, because an answer given within this call may ask
  // for another picture. That request then just joins the queue.
  if (!std::exchange(m_serving, true)) engine::StartRoutine(this, Serve());
}

Routine UIRawImageDownLoad::Serve() {
  for (; !m_lisDownLoadInfo.empty(); m_lisDownLoadInfo.pop_front()) {
    // The entry stays at the front until its answers are given, so late requests for the same name
    // still join it. Adding to the end of a deque leaves this reference valid.
    const DownLoadInfo& entry = m_lisDownLoadInfo.front();
    const std::string filePath = strCachePath + entry.fileName;
    std::string error;
    if (!IsFresh(filePath)) {
      const std::string address = WithForwardSlashes(entry.url);
      Log::Info("DownLoad={}", address);
      const auto request = WebRequest::Get(address);
      co_await request;
      error = Store(*request, filePath);
    }
    // The file on disk decides the outcome, not the error: after a failed download, an older copy
    // is answered as a success.
    const bool there = FileExists(filePath);
    // By index, since an answer may bring another requester.
    for (size_t i = 0; i < entry.lisDownLoadInterface.size(); ++i)
      Answer(entry.lisDownLoadInterface[i], there ? filePath : "", there ? "" : error);
  }
  m_serving = false;
}

bool UIRawImageDownLoad::IsFresh(const std::string& filePath) const {
  struct stat status;
  // Age counts from the file's last change. At the default of 7200 minutes, a file goes stale once
  // it is 432000 seconds old. The minutes are widened first, so that a large setting cannot
  // overflow.
  return stat(filePath.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         Clock::UtcSeconds() - status.st_mtime < int64_t{iCacheMinutes} * 60;
}

void UIRawImageDownLoad::SetUrl(const std::string& filePath, const std::string& url) try {
  WriteTextFile(filePath, url + "\n");
} catch (const FileError& error) {
  LogFailure(error.what());
}

std::string UIRawImageDownLoad::GetUrl(const std::string& filePath) try {
  const std::string text = FileExists(filePath) ? ReadTextFile(filePath) : "";
  // Drops the line end that SetUrl adds, in either style. Without one, the whole text is returned.
  return text.substr(0, text.find_first_of("\r\n"));
} catch (const FileError& error) {
  LogFailure(error.what());
  return {};
}

int UIRawImageDownLoad::GetTime(const std::string& filePath) try {
  // A missing file gives 0 without a log entry. Text that is no number, or too large a one, makes
  // stoi throw, and both errors derive from logic_error.
  return FileExists(filePath) ? std::stoi(GetUrl(filePath)) : 0;
} catch (const std::logic_error& error) {
  LogFailure(error.what());
  return 0;
}

std::shared_ptr<Sprite> UIRawImageDownLoad::GetSprite(const std::string& filePath) {
  return net::ImageTools::GetSprite(filePath);
}

void UIRawImageDownLoad::Describe(Type<UIRawImageDownLoad>& type) {
  using Self = UIRawImageDownLoad;
  type.Base<Component>()
      .Property("strCachePath", &Self::strCachePath)
      .Field("iCacheMinutes", &Self::iCacheMinutes)
      .Method("Download", &Self::Download)
      .Static("Load", &Load)
      .Static("Create", &Create)
      .Static("SetTime", &SetTime)
      .Static("GetTime", &GetTime)
      .Static("SetUrl", &SetUrl)
      .Static("GetUrl", &GetUrl)
      .Static("GetSprite", &GetSprite);
}

}  // namespace ui
