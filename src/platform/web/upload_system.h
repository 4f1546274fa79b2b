// Stores local files where anybody can fetch them, and deletes them again.
#pragma once

#include "platform/web/object_store.h"

namespace platform {

struct UploadResult : Object {
  explicit UploadResult(bool result = false, std::optional<std::string> fileUrl = {})
      : result(result), fileUrl(std::move(fileUrl)) {}

  bool result;
  std::optional<std::string> fileUrl;  ///< After a failure, at most a description of it.
};
using Uploaded = std::shared_ptr<UploadResult>;

class UploadAsyncOperationHandler : public Operation {
 public:
  UploadAsyncOperationHandler(std::string remotoFileName, std::string localFilePath);
  Value ResultValue() const override { return ToValue(result); }

  Uploaded result;

  static void Describe(Type<UploadAsyncOperationHandler>& type);
};

/// The base stores nothing.
class UploadSystem : public Object {
 public:
  static std::shared_ptr<UploadSystem> Get();
  static std::shared_ptr<UploadAsyncOperationHandler> UploadFileIEnumerator(std::string remotoFileName,
                                                                            std::string localFilePath);

  virtual Task<Uploaded> UploadFileAsync(std::string remotoFileName, std::string localFilePath);
  /// These two block until the store has answered.
  virtual Uploaded UploadFileSync(const std::string& /*remotoFileName*/, const std::string& /*localFilePath*/) {
    return nullptr;
  }
  virtual void DeleteRemoteFile(const std::string& /*fileUrl*/) {}

  static void Describe(Type<UploadSystem>& type);

 protected:
  virtual void InitSystem() {}
};

/// Keeps the files in the bucket that the deployment names.
class ALiSSOUploadSystem : public UploadSystem {
 public:
  Task<Uploaded> UploadFileAsync(std::string remotoFileName, std::string localFilePath) override;
  Uploaded UploadFileSync(const std::string& remotoFileName, const std::string& localFilePath) override;
  /// Ignores an address that is not the bucket's. Throws when the store refuses.
  void DeleteRemoteFile(const std::string& fileUrl) override;

 private:
  void InitSystem() override;
  Uploaded Stored(const std::string& key) const { return std::make_shared<UploadResult>(true, mUrl + "/" + key); }

  ObjectStoreClient mOssClient;
  std::string mBucketName;
  std::string mUrl;
};

void RegisterUploadTypes();

}  // namespace platform
