// Keeps one package's catalog up to date with the content server.
#pragma once

#include "content/packages/downloadable_content.h"

namespace content {

/// A catalog has four copies: the packaged one; the local one, which is loaded; the remote one; and the mirror, the
/// newest remote one seen, by which a download is sized. "Default" updates the engine's main catalog and loads no local
/// copy. An attached package lies in the main catalog too, so setting it up loads no catalog; its own catalog name and
/// server folder serve only its update checks and updates. While an update awaits its bundles, the local copy before it
/// is kept beside it ("Previous"), and a run that finds it there, after an update was cut off, puts it back. Without a
/// content server there is never anything to update. Owned by shared_ptr.
class AACatalogUtil : public Object {
 public:
  /// The bundles that do not ship with the app; empty after a failure.
  using Keys = std::optional<std::vector<std::string>>;

  static std::string GetMainCatalogName();
  /// The suffix is a package's name, or empty for the main catalog.
  static std::string AssembleCatalogName(std::string_view suffix);
  /// From the default package's "Configs/appConfigs"; -1 when that does not say.
  static int32_t GetLocalResVersion();

  AACatalogUtil(const std::string& name, Path workingDir, const DownloadableContent& dlc);

  bool IsDefault() const { return m_packageName == DownloadableContent::sDefaultDLCName; }
  bool IsAttach() const { return m_attached; }
  std::string GetWorkingDir() const { return mWorkingDir; }
  const std::string& GetCatalogName() const { return mCatalogName; }
  std::string GetLocalCatalogPath() const { return JoinInside(mWorkingDir, mCatalogName); }
  std::string GetLocalHashPath() const;
  std::string GetMirroredCatalogPath() const { return JoinInside(mWorkingDir / "Mirror", mCatalogName); }
  std::string GetRemoteCatalogPath() const;

  /// Registers the local copy, which comes from the packaged one or else from the server if it is missing. True at once
  /// for "Default" and the attached packages.
  Task<bool> InitCatalogAsync();
  /// Makes the local copy the same as the remote one.
  Task<bool> UpdateCatalogAsync();
  std::shared_ptr<AsyncOperationWrap> CoInitCatalog();
  std::shared_ptr<AsyncOperationWrap> CoUpdateCatalog();
  /// Lets go of the load; the catalog stays registered.
  void UnloadCatalog();

  /// Works out GetDownloadSize: bytes; -1 while it runs and when the mirror could not be brought up to date; 0 with no
  /// content server, and when the mirror cannot be read.
  Routine CheckUpdateInfo() { return Keeping(shared_from_this(), CheckUpdateInfoImpl()); }
  int64_t GetDownloadSize() const { return mSize; }
  /// Works out the two flags, which keep their values when the server does not say.
  Routine CheckForceUpdate() { return Keeping(shared_from_this(), CheckForceUpdateImpl()); }
  bool CanUpdateRes() const { return mCanUpdateRes; }
  bool IsForceUpdate() const { return mIsForceUpdate; }
  /// Puts the remote catalog into use.
  Task<Keys> UpdateCatalog();
  /// Follows UpdateCatalog. A new catalog stays, and outlasts this run, only when its bundles have all arrived;
  /// otherwise the one before it is put back. The one before a catalog that stays is kept, for PutBackLastWhole.
  void SettleCatalog(bool bundlesArrived);
  /// Makes that one the catalog of later set-ups again, for an update whose content turns out unusable. False when
  /// there is none.
  bool PutBackLastWhole();

  static void Describe(Type<AACatalogUtil>& type);

 private:
  bool UsesMainCatalog() const { return IsDefault(); }
  Task<bool> EnsureLocalCatalog();
  void CopyLocalCatalogToMirror() const;
  std::string GetPreviousCatalogPath() const;
  std::string GetBeforeCatalogPath() const;
  /// The hash of the catalog that PutBackLastWhole put out of use: the same one is not taken again.
  std::string GetRefusedHashPath() const;
  void KeepPrevious() const;
  /// False when there was none.
  bool PutBackPrevious() const;
  void DropPrevious() const;
  void TakeBackCutOffUpdate() const;
  Task<bool> UpdateMirror();
  int64_t CalcDownLoadSize() const;
  Routine CheckUpdateInfoImpl();
  Routine CheckForceUpdateImpl();
  void ReadVersionFile(std::string_view text);

  std::string m_packageName;
  bool m_attached;
  std::string mCatalogName;
  Path mWorkingDir;
  bool mCanUpdateRes = false;
  bool mIsForceUpdate = false;
  int64_t mSize = -1;
  LoadHandle mLoadOp;
};

class InitCatalogOperation : public AsyncOperationWrap {
 public:
  explicit InitCatalogOperation(AACatalogUtil& util) : AsyncOperationWrap(util.InitCatalogAsync()) {}

  static void Describe(Type<InitCatalogOperation>& type) {
    type.Base<AsyncOperationWrap>().Constructor<AACatalogUtil&>();
  }
};

class UpdateCatalogOperation : public AsyncOperationWrap {
 public:
  explicit UpdateCatalogOperation(AACatalogUtil& util) : AsyncOperationWrap(util.UpdateCatalogAsync()) {}

  static void Describe(Type<UpdateCatalogOperation>& type) {
    type.Base<AsyncOperationWrap>().Constructor<AACatalogUtil&>();
  }
};

}  // namespace content
