/*
 * Moves a package's catalog and its hash file between the app's packaged files, the working
 * directory and the content server. A check compares hashes, refreshes the mirror and sums
 * download sizes, while an update replaces the local copy, or hands the work to the engine for the
 * main catalog, and lists the bundles still to fetch. UpdateCatalog has to be followed by
 * SettleCatalog, which keeps the new catalog or restores the one before. In the kept copies the
 * catalog is written first and the hash last, so a hash file that exists marks a whole pair.
 */
#include "content/delivery/aa_catalog_util.h"

#include "content/delivery/catalog_transfer.h"
#include "content/packages/file_system.h"
#include "content/settings/app_settings.h"
#include "content/utilities/extensions.h"
#include "engine/assets/catalogs.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/format.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "lua/bridge/lua_state.h"

namespace content {
namespace {

bool HasServer() { return AppSettings::GetCDNLength() > 0; }

// Errors are dropped, so removing a file that does not exist is fine.
void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// True for a file that ships with the app as well as for one already in the cache; neither needs a
// download.
bool AssetExist(const std::string& path) {
  return FileSystem::Get().AssetExist(path) || FileSystem::Get().AssetCached(path);
}

/// A script gives a table, which gets the keys appended.
Task<bool> AppendKeys(Task<AACatalogUtil::Keys> update, std::shared_ptr<lua::LuaTable> list) {
  // The update runs even when the script gave no table; the result then tells only whether it
  // succeeded.
  const AACatalogUtil::Keys keys = co_await update;
  if (!keys || !list) co_return keys.has_value();
  // Lua lists count from 1, so the first empty slot ends the list: a table with two entries gets
  // the new keys at 3 and 4.
  int last = 0;
  while (!list->Get(last + 1).IsNil()) ++last;
  for (const std::string& key : *keys) list->Set(++last, key);
  co_return true;
}

}  // namespace

std::string AACatalogUtil::GetMainCatalogName() { return Catalogs::MainId(); }

std::string AACatalogUtil::AssembleCatalogName(std::string_view suffix) {
  // With platform "Android" and app version "1.2", the suffix "pets" gives
  // "catalog_Android_1.2_pets.json" and an empty one "catalog_Android_1.2.json".
  return fmt::format("catalog_{}_{}{}{}.json", AppSettings::GetPlatform(), AppSettings::GetAppVersion(),
                     suffix.empty() ? "" : "_", suffix);
}

int32_t AACatalogUtil::GetLocalResVersion() {
  try {
    const auto table = FileSystem::Get().GetAsset<TextAsset>("Configs", "appConfigs");
    // A missing asset, a value that is no number and a thrown Error all end in -1, so callers need
    // no handling of their own.
    if (table) return ParseInt(ConfigUtil::ParseTable(table->text).Find("1").GetColumnValue("ResVersion")).value_or(-1);
  } catch (const Error& error) {
    Log::Error(error.what());
  }
  return -1;
}

AACatalogUtil::AACatalogUtil(const std::string& name, Path workingDir, const DownloadableContent& dlc)
    : m_packageName(dlc.GetName()),
      m_attached(dlc.IsAttach()),
      mCatalogName(AssembleCatalogName(name)),
      mWorkingDir(std::move(workingDir)) {
  // Runs last because it needs the package name, the catalog name and the working directory. It
  // comes before any load, so an unsettled catalog is not the one that gets registered.
  TakeBackCutOffUpdate();
}

std::string AACatalogUtil::GetLocalHashPath() const { return HashPathOf(GetLocalCatalogPath()); }

std::string AACatalogUtil::GetRemoteCatalogPath() const {
  // An unknown resource version counts as 1 here. App version "1.2" with resource version 7 and
  // package "pets" gives the folder "1.2.7.0.0/pets"; with -1 it is "1.2.1.0.0/pets". The folder
  // is appended to the CDN address as it stands, with no separator added.
  const int32_t version = GetLocalResVersion();
  const std::string folder = fmt::format("{0}.{1}.0.0/{2}", AppSettings::GetAppVersion(), version == -1 ? 1 : version,
                                         PercentEncode(m_packageName));
  return Extensions::CombineUrl(AppSettings::GetSplicedCDN() + folder, PercentEncode(mCatalogName));
}

Task<bool> AACatalogUtil::EnsureLocalCatalog() {
  const std::string local = GetLocalCatalogPath();
  // Both files must be there: a catalog without its hash counts as missing and is fetched again.
  if (FileExists(local) && FileExists(HashPathOf(local))) co_return true;
  const bool catalogCopied = co_await CopyCatalogFromStreamingAsset(mCatalogName, local);
  const bool hashCopied = co_await CopyCatalogFromStreamingAsset(HashPathOf(mCatalogName), HashPathOf(local));
  if (catalogCopied && hashCopied) co_return true;

  const std::string remote = GetRemoteCatalogPath();
  // The server is asked only when the packaged pair could not be copied in full.
  if (HasServer() && co_await DownLoadHashAndCatalog(local, remote)) co_return true;
  Log::Error("下zai失败 catalog:{}", remote);
  co_return false;
}

Task<bool> AACatalogUtil::InitCatalogAsync() {
  if (IsDefault() || IsAttach()) co_return true;  // Their bundles lie in the main catalog.
  if (!co_await EnsureLocalCatalog()) co_return false;
  const std::string local = GetLocalCatalogPath();
  // A catalog that is already registered is not loaded a second time.
  if (Catalogs::Find(local)) co_return true;

  // Callers that arrive during a load share it. A finished one, such as a failed load, is
  // replaced, so a later call tries again.
  if (!mLoadOp || mLoadOp->IsDone()) mLoadOp = Catalogs::Add(local).State();
  // Held in a local, since another call may clear or replace mLoadOp before this coroutine
  // resumes.
  const LoadHandle load = mLoadOp;
  co_await load;
  if (load->Failed()) Log::Error("载入catalog失败:{} error: {} ", local, load->ErrorText());
  co_return load->Succeeded();
}

// Decides by the remote hash alone whether to download. Having no server, an equal hash and a
// refused hash all count as success and leave the local copy as it is; a hash that is missing or
// blank is a failure.
Task<bool> AACatalogUtil::UpdateCatalogAsync() {
  if (!co_await EnsureLocalCatalog()) co_return false;
  if (!HasServer()) co_return true;
  const std::string remote = GetRemoteCatalogPath();
  const auto hash = GetRequest(HashPathOf(remote), kSmallFileTimeout);
  co_await hash;

  if (hash->Failed()) {
    Log::Error("更新catalog失败 未能获取到hash文件:{}", hash->ErrorText());
  } else if (IsBlank(hash->Response().Text())) {
    Log::Error("更新catalog失败: 空的hash");
  } else if (hash->Response().body == TryReadFile(GetLocalHashPath())) {
    // This also covers a second try after the catalog arrived but its bundles did not: the hashes
    // match, and UpdateCatalog goes on to list the missing bundles.
    co_return true;
  } else if (hash->Response().body == TryReadFile(GetRefusedHashPath())) {
    Log::Error("The catalog at {} was put back once as its scripts did not load, and is not taken again", remote);
    co_return true;
  } else {
    // Must come before the download, which writes over the local pair.
    KeepPrevious();
    if (co_await DownLoadHashAndCatalog(GetLocalCatalogPath(), remote)) {
      // The mirror follows, so that the next size check starts from the catalog now in use.
      CopyLocalCatalogToMirror();
      co_return true;
    }
    // A catalog without its hash, or without its bundles, would leave the package with nothing to load.
    PutBackPrevious();
    Log::Error("更新catalog失败");
  }
  co_return false;
}

std::shared_ptr<AsyncOperationWrap> AACatalogUtil::CoInitCatalog() {
  return std::make_shared<InitCatalogOperation>(*this);
}

std::shared_ptr<AsyncOperationWrap> AACatalogUtil::CoUpdateCatalog() {
  return std::make_shared<UpdateCatalogOperation>(*this);
}

void AACatalogUtil::UnloadCatalog() {
  // A load that still runs is kept, so that InitCatalogAsync can join it instead of starting
  // another.
  if (mLoadOp && mLoadOp->IsDone()) mLoadOp = nullptr;
}

void AACatalogUtil::CopyLocalCatalogToMirror() const {
  // The hash goes last because UpdateMirror takes its presence to mean that the mirror is filled.
  WriteFile(GetMirroredCatalogPath(), ReadFile(GetLocalCatalogPath()));
  WriteFile(HashPathOf(GetMirroredCatalogPath()), ReadFile(GetLocalHashPath()));
}

Routine AACatalogUtil::CheckUpdateInfoImpl() {
  Log::Info("CheckUpdateInfoImpl start");
  // Without a server the size is 0 at once. Otherwise -1 stands until the sum is done, and the
  // early return after a failed mirror leaves it there.
  mSize = HasServer() ? -1 : 0;
  if (!HasServer()) co_return;

  const auto mirror = std::make_shared<AsyncOperationWrap>(UpdateMirror());
  co_await mirror;
  if (!mirror->IsSucceed()) co_return;
  Log::Info("CheckUpdateInfoImpl download hash finished");
  co_await CoInitCatalog();
  mSize = CalcDownLoadSize();
  Log::Info("{0} downLoadSize:{1}", GetMirroredCatalogPath(), mSize);
}

// Only the mirror changes here when a newer catalog is found; the local copy in use stays until an
// update is asked for.
Task<bool> AACatalogUtil::UpdateMirror() {
  const std::string mirror = GetMirroredCatalogPath();
  // The first check seeds the mirror from the local copy, which gives a hash to compare with.
  if (!FileExists(HashPathOf(mirror))) {
    if (!co_await EnsureLocalCatalog()) co_return false;
    CopyLocalCatalogToMirror();
    Log::Info("CheckUpdateInfoImpl copy local");
  }

  const std::string remote = GetRemoteCatalogPath();
  Log::Error("checkUpdateInfo:{}", remote);
  const auto request = GetRequest(HashPathOf(remote), kSmallFileTimeout);
  co_await request;
  const std::string remoteHash = request->Response().Text();
  if (request->Failed()) {
    Log::Error("未能获取到hash文件:{} path:{}", request->ErrorText(), HashPathOf(remote));
  } else if (IsBlank(remoteHash)) {
    Log::Error("空的hash");
  } else {
    const std::string mirrorHash = ReadTextFile(HashPathOf(mirror));
    Log::Info("CheckUpdateInfoImpl local Hash:{} remote Hash:{}", mirrorHash, remoteHash);
    // Equal hashes end the check without a download; otherwise the remote pair is written over the
    // mirror.
    if (mirrorHash == remoteHash || co_await DownLoadHashAndCatalog(mirror, remote)) co_return true;
    Log::Info("CheckUpdateInfoImpl download hash and catalog failed!!!");
  }
  co_return false;
}

int64_t AACatalogUtil::CalcDownLoadSize() const {
  try {
    const auto catalog = Catalogs::Read(GetMirroredCatalogPath());
    int64_t size = 0;
    // Adds up what the engine reports for each bundle of the mirrored catalog; one without bundles
    // gives 0.
    for (const auto& bundle : catalog->Bundles()) size += Catalogs::DownloadSize(Location{bundle});
    return size;
  } catch (const Error& error) {
    Log::Error(error.what());
    return 0;
  }
}

Routine AACatalogUtil::CheckForceUpdateImpl() {
  Log::Info("CheckForceUpdateImpl start");
  if (!HasServer()) co_return;
  const std::string path = BesideCatalog(GetRemoteCatalogPath(), ".ver.txt");
  const auto request = GetRequest(path, kSmallFileTimeout);
  co_await request;
  // Stands before the failure exit so that a version file that does not exist permits updates,
  // while other failures leave both flags alone.
  if (request->Response().status == 404) mCanUpdateRes = true;
  if (request->Failed()) co_return;

  Log::Info("CheckForceUpdateImpl mCanUpdateRes:{}", ToText(mCanUpdateRes));
  try {
    ReadVersionFile(request->Response().Text());
  } catch (const FormatError& error) {
    Log::Error("解析{}时错误{}", path, error.what());
  }
}

void AACatalogUtil::ReadVersionFile(std::string_view text) {
  // A blank file changes neither flag.
  if (IsBlank(text)) return;
  const int32_t version = GetLocalResVersion();
  KeyValues entries = ConfigUtil::ParseKVPair(text);
  // Each entry is a bound that the local version must lie below: with local version 7,
  // "forceResUpdate" 8 forces an update and 7 does not. An unknown version, -1, lies below every
  // bound from 0 up. An entry that is absent or no number leaves its flag unchanged.
  if (const auto forced = ParseInt(entries["forceResUpdate"])) mIsForceUpdate = version < *forced;
  if (const auto allowed = ParseInt(entries["canUpdateVersion"])) mCanUpdateRes = version < *allowed;
  Log::Info("CheckForceUpdateImpl mCanUpdateRes:{} mIsForceUpdate:{}", ToText(mCanUpdateRes), ToText(mIsForceUpdate));
}

Task<AACatalogUtil::Keys> AACatalogUtil::UpdateCatalog() {
  // Attached packages take the local path here, although InitCatalogAsync treats them like the
  // default one.
  const std::string id = UsesMainCatalog() ? GetMainCatalogName() : GetLocalCatalogPath();
  if (!UsesMainCatalog()) {
    // The files on disk must be new before the engine is told to update the catalog of this id
    // below.
    const auto local = CoUpdateCatalog();
    co_await local;
    if (!local->IsSucceed()) {
      Log::Error("catalog失败: {}", id);
      co_return std::nullopt;
    }
  }

  // Only the default package with a server passes a remote address; otherwise the engine updates
  // the catalog by its id.
  const Task<> update =
      UsesMainCatalog() && HasServer() ? Catalogs::UpdateMainFrom(GetRemoteCatalogPath()) : Catalogs::Update({id});
  co_await update.State();
  // An update can end without failure and still leave no catalog under the id, so both are
  // checked.
  const auto catalog = Catalogs::Find(id);
  if (update.Failed() || !catalog) {
    Log::Error(update.Failed() ? "更新catalog失败: " + update.ErrorText() : "未找到locator");
    co_return std::nullopt;
  }

  // An empty list means success with nothing to download, which callers must tell apart from the
  // nullopt of a failure.
  std::vector<std::string> keys;
  for (const auto& bundle : catalog->Bundles()) {
    if (!AssetExist(bundle->file)) keys.push_back(bundle->file);
  }
  Log::Info("UpdateCatalog finished: {}", id);
  co_return keys;
}

void AACatalogUtil::SettleCatalog(bool bundlesArrived) {
  if (UsesMainCatalog()) return Catalogs::EndMainTrial(bundlesArrived);
  if (bundlesArrived) {
    const std::string previous = GetPreviousCatalogPath();
    // There is a previous copy only if this update replaced the catalog. If it was up to date
    // already, the "Before" copy stays as it was.
    if (FileExists(HashPathOf(previous))) {
      WriteFile(GetBeforeCatalogPath(), ReadFile(previous));
      WriteFile(HashPathOf(GetBeforeCatalogPath()), ReadFile(HashPathOf(previous)));
    }
    // Dropped only after the copy to "Before", which reads from it. If it stayed, the next
    // construction would take the update for a cut-off one and undo it.
    return DropPrevious();
  }
  // With nothing kept, the local catalog was not replaced, so there is nothing to register again.
  if (!PutBackPrevious()) return;
  UnloadCatalog();
  Catalogs::Add(GetLocalCatalogPath());  // Nobody waits: the engine logs what goes wrong.
}

bool AACatalogUtil::PutBackLastWhole() {
  // Unlike SettleCatalog, this sends attached packages to the main catalog too, since their set-up
  // loads from there.
  if (IsDefault() || IsAttach()) return Catalogs::PutBackMainBefore();
  const std::string before = GetBeforeCatalogPath();
  if (!FileExists(HashPathOf(before))) return false;
  // The refused hash has to be saved before the local hash is overwritten below;
  // UpdateCatalogAsync compares the server's hash with it.
  WriteFile(GetRefusedHashPath(), ReadFile(GetLocalHashPath()));
  WriteFile(GetLocalCatalogPath(), ReadFile(before));
  WriteFile(GetLocalHashPath(), ReadFile(HashPathOf(before)));
  // The copy is used up: a second call returns false until another update has been settled.
  RemoveFile(HashPathOf(before));
  RemoveFile(before);
  UnloadCatalog();
  Catalogs::Add(GetLocalCatalogPath());  // Nobody waits: the engine logs what goes wrong.
  return true;
}

std::string AACatalogUtil::GetPreviousCatalogPath() const { return JoinInside(mWorkingDir / "Previous", mCatalogName); }
std::string AACatalogUtil::GetBeforeCatalogPath() const { return JoinInside(mWorkingDir / "Before", mCatalogName); }
std::string AACatalogUtil::GetRefusedHashPath() const {
  return HashPathOf(JoinInside(mWorkingDir / "Refused", mCatalogName).string());
}

void AACatalogUtil::KeepPrevious() const {
  const std::string previous = GetPreviousCatalogPath();
  if (FileExists(HashPathOf(previous))) return;  // From the first of several tries, which the bundles still await.
  // Without the check above, a second try would save the new catalog over the last one known to
  // have its bundles.
  WriteFile(previous, ReadFile(GetLocalCatalogPath()));
  WriteFile(HashPathOf(previous), ReadFile(GetLocalHashPath()));  // Last: it marks the copy as whole.
}

bool AACatalogUtil::PutBackPrevious() const {
  const std::string previous = GetPreviousCatalogPath();
  if (!FileExists(HashPathOf(previous))) return false;
  // The kept pair is dropped only after both files are written back. If the run ends in between,
  // it is still whole and the next construction restores it again.
  WriteFile(GetLocalCatalogPath(), ReadFile(previous));
  WriteFile(GetLocalHashPath(), ReadFile(HashPathOf(previous)));
  DropPrevious();
  return true;
}

void AACatalogUtil::DropPrevious() const {
  const std::string previous = GetPreviousCatalogPath();
  // The hash goes first: if only that removal happens, the catalog left behind is unmarked and
  // ignored.
  RemoveFile(HashPathOf(previous));
  RemoveFile(previous);
}

void AACatalogUtil::TakeBackCutOffUpdate() const {
  // The main catalog keeps no previous copy here; the engine runs its trial, which SettleCatalog
  // ends.
  if (UsesMainCatalog()) return;
  try {
    if (PutBackPrevious()) Log::Warning("An update of {} was cut off: the catalog before it is back", mCatalogName);
  } catch (const Error& error) {
    // Logged and not passed on, so that a file error does not stop the package from being
    // constructed.
    Log::Error(error.what());
  }
}

// Gives scripts the members by name. UpdateCatalog is wrapped because its optional list becomes a
// bool plus keys appended to a table, which the script may leave out.
void AACatalogUtil::Describe(Type<AACatalogUtil>& type) {
  using Self = AACatalogUtil;
  type.Constructor<std::string, std::string, const DownloadableContent&>()
      .Static("GetMainCatalogName", &GetMainCatalogName)
      .Static("AssembleCatalogName", &AssembleCatalogName, {""})
      .Method("IsDefault", &Self::IsDefault)
      .Method("IsAttach", &Self::IsAttach)
      .Method("GetWorkingDir", &Self::GetWorkingDir)
      .Method("GetCatalogName", &Self::GetCatalogName)
      .Method("GetLocalCatalogPath", &Self::GetLocalCatalogPath)
      .Method("GetLocalHashPath", &Self::GetLocalHashPath)
      .Method("InitCatalogAsync", &Self::InitCatalogAsync)
      .Method("UpdateCatalogAsync", &Self::UpdateCatalogAsync)
      .Method("CoInitCatalog", &Self::CoInitCatalog)
      .Method("CoUpdateCatalog", &Self::CoUpdateCatalog)
      .Method("UnloadCatalog", &Self::UnloadCatalog)
      .Method("CheckUpdateInfo", &Self::CheckUpdateInfo)
      .Method("GetDownloadSize", &Self::GetDownloadSize)
      .Method("CheckForceUpdate", &Self::CheckForceUpdate)
      .Method("CanUpdateRes", &Self::CanUpdateRes)
      .Method("IsForceUpdate", &Self::IsForceUpdate)
      .Method("SettleCatalog", &Self::SettleCatalog)
      .Method("UpdateCatalog",
              [](Self& self, std::shared_ptr<lua::LuaTable> keys) { return AppendKeys(self.UpdateCatalog(), keys); },
              {nullptr});
}

}  // namespace content
