#include "platform/web/upload_system.h"

#include "engine/io/deployment.h"
#include "engine/io/web_request.h"

namespace platform {
namespace {

Uploaded NotStored(std::optional<std::string> why = {}) {
  return std::make_shared<UploadResult>(false, std::move(why));
}

void Exchange(WebQuery query) { ObjectStoreClient::Check(WebTransfer(std::move(query)).Run()); }

}  // namespace

UploadAsyncOperationHandler::UploadAsyncOperationHandler(std::string remotoFileName, std::string localFilePath) {
  const Task<Uploaded> upload =
      UploadSystem::Get()->UploadFileAsync(std::move(remotoFileName), std::move(localFilePath));
  upload.Then(this, [this](const Task<Uploaded>& ended) {
    result = ended.Failed() ? NotStored(ended.ErrorText()) : ended.Get();
    Finish();
  });
}

void UploadAsyncOperationHandler::Describe(Type<UploadAsyncOperationHandler>& type) {
  type.Base<Operation>().Constructor<std::string, std::string>().Field("result", &UploadAsyncOperationHandler::result);
}

std::shared_ptr<UploadSystem> UploadSystem::Get() {
  auto& mInstance = Service<std::shared_ptr<UploadSystem>>();
  if (!mInstance) {
    mInstance = std::make_shared<ALiSSOUploadSystem>();
    mInstance->InitSystem();
  }
  return mInstance;
}

std::shared_ptr<UploadAsyncOperationHandler> UploadSystem::UploadFileIEnumerator(std::string remotoFileName,
                                                                                 std::string localFilePath) {
  return std::make_shared<UploadAsyncOperationHandler>(std::move(remotoFileName), std::move(localFilePath));
}

Task<Uploaded> UploadSystem::UploadFileAsync(std::string, std::string) {
  co_await RealSeconds(0.005f);
  co_return nullptr;
}

void UploadSystem::Describe(Type<UploadSystem>& type) {
  type.Static("Get", &UploadSystem::Get)
      .Static("UploadFileIEnumerator", &UploadSystem::UploadFileIEnumerator)
      .Method("UploadFileAsync", &UploadSystem::UploadFileAsync)
      .Method("UploadFileSync", &UploadSystem::UploadFileSync)
      .Method("DeleteRemoteFile", &UploadSystem::DeleteRemoteFile);
}

void ALiSSOUploadSystem::InitSystem() {
  mOssClient = {.endpoint = Deployment::Get(settings::kStoreEndpoint),
                .region = Deployment::Get(settings::kStoreRegion, "auto"),
                .accessKeyId = Deployment::Get(settings::kStoreKeyId),
                .accessKeySecret = Deployment::Get(settings::kStoreSecret)};
  mBucketName = Deployment::Get(settings::kStoreBucket);
  mUrl = Deployment::Get(settings::kStorePublicUrl);
}

Uploaded ALiSSOUploadSystem::UploadFileSync(const std::string& remotoFileName, const std::string& localFilePath) {
  try {
    Exchange(mOssClient.PutQuery(mBucketName, remotoFileName, localFilePath));
  } catch (const Error& problem) {
    Log::Info("Put object failed, {0}", problem.what());
    return NotStored();
  }
  Log::Info("Put object succeeded");
  return Stored(remotoFileName);
}

Task<Uploaded> ALiSSOUploadSystem::UploadFileAsync(std::string remotoFileName, std::string localFilePath) {
  Log::Info("UploadFileAsync->{} file->{}", remotoFileName, localFilePath);
  const auto writeQuery =
      std::bind_front(&ObjectStoreClient::PutQuery, mOssClient, mBucketName, remotoFileName, localFilePath);
  std::shared_ptr<WebRequest> put;
  try {
    put = WebRequest::Send(co_await RunInBackground(writeQuery));
  } catch (const StoreError& refusal) {
    Log::Info("Failed with error code: {0}; Error info: {1}. RequestID:{2} HostID:{3}", refusal.code, refusal.what(),
              refusal.requestId, refusal.hostId);
    co_return NotStored(refusal.code + " " + refusal.what());
  } catch (const Error& problem) {
    Log::Info("Failed with error info: {0}", problem.what());
    co_return NotStored(problem.what());
  }

  co_await put;
  try {
    ObjectStoreClient::Check(put->Response());
  } catch (const Error& problem) {
    Log::Info("{}", problem.what());
    co_return NotStored();
  }
  const Uploaded stored = Stored(remotoFileName);
  Log::Info("Put object succeeded->{}", *stored->fileUrl);
  co_return stored;
}

void ALiSSOUploadSystem::DeleteRemoteFile(const std::string& fileUrl) {
  const std::string prefix = mUrl + "/";
  if (fileUrl.starts_with(prefix)) Exchange(mOssClient.DeleteQuery(mBucketName, fileUrl.substr(prefix.size())));
}

void RegisterUploadTypes() {
  Register<UploadResult>("UploadResult", [](auto& type) {
    type.template Constructor<>().Field("result", &UploadResult::result).Field("fileUrl", &UploadResult::fileUrl);
  });
  Register<UploadAsyncOperationHandler>("UploadAsyncOperationHandler");
  Register<UploadSystem>("UploadSystem");
  RegisterDerived<ALiSSOUploadSystem, UploadSystem>("ALiSSOUploadSystem");
}

}  // namespace platform
