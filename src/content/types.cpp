#include "content/types.h"

#include "content/delivery/aa_downloadable_content.h"
#include "content/delivery/aa_file_system.h"
#include "content/logs/custom_profiler.h"
#include "content/logs/loggers.h"
#include "content/packages/asset_ref_tracer.h"
#include "content/packages/test_dlc.h"
#include "content/settings/channel_switch.h"
#include "content/utilities/delay_co.h"
#include "content/utilities/encrypt_until.h"
#include "content/utilities/extensions.h"
#include "content/utilities/file_utils.h"
#include "content/utilities/int_sorted_set.h"
#include "content/utilities/string_util.h"
#include "content/utilities/time_util.h"
#include "content/utilities/timer_util.h"

namespace content {
namespace {

void RegisterUtilities() {
  Register<Extensions>("Extensions");
  Register<TimeSpan>("TimeSpan");
  Register<TimeUtil>("TimeUtil");
  Register<StringUtil>("StringUtil");
  Register<TimerUtil>("TimerUtil");
  Register<DelayCo>("DelayCo");
  using enum IntSortedSet::ECondition;
  RegisterEnum<IntSortedSet::ECondition>(
      "ECondition",
      {{"Exceed", Exceed}, {"NotExceed", NotExceed}, {"LessThen", LessThen}, {"NotLessThen", NotLessThen}});
  Register<IntSortedSet>("IntSortedSet");
  Register<FileFailure>("FileFailure");
  Register<FileUtils>("FileUtils");
  Register<EncryptUntil>("EncryptUntil");
}

void RegisterPackages() {
  Register<CustomAsyncOperation>("CustomAsyncOperation");
  Register<AsyncOperationWrap>("AsyncOperationWrap");
  Register<AsyncLoadOperation>("AsyncLoadOperation");
  Register<AsyncInstantiateOperation>("AsyncInstantiateOperation");
  Register<InitDownloadableContentOperation>("InitDownloadableContentOperation");
  Register<SetUpLuaOperation>("SetUpLuaOperation");
  Register<LoadSceneOperation>("LoadSceneOperation");
  Register<ResCache>("ResCache");
  Register<EmptyResCache>("EmptyResCache", [](auto& type) { type.template Base<ResCache>().Constructor(); });
  Register<AssetRefTracer>("AssetRefTracer");
  Register<DownloadableContent>("DownloadableContent");
  Register<FileSystem>("FileSystem");
  RegisterDerived<TestDLC, Component>("TestDLC");
}

void RegisterDelivery() {
  Register<AACatalogUtil>("AACatalogUtil");
  Register<InitCatalogOperation>("InitCatalogOperation");
  Register<UpdateCatalogOperation>("UpdateCatalogOperation");
  Register<AALoadSceneAsyncOperation>("AALoadSceneAsyncOperation");
  Register<AADownloadableContent>("AADownloadableContent");
  Register<AAFileSystem>("AAFileSystem");
}

void RegisterLogs() {
  Register<CustomLogger>("CustomLogger");
  RegisterDerived<SyncLogger, CustomLogger>("SyncLogger");
  RegisterDerived<AsyncLogger, CustomLogger>("AsyncLogger");
  Register<CustomProfiler>("CustomProfiler");
}

}  // namespace

void RegisterContentTypes() {
  RegisterSettingTypes();
  Register<ChannelSwitch>("ChannelSwitch");
  RegisterUtilities();
  RegisterPackages();
  RegisterDelivery();
  RegisterLogs();
}

}  // namespace content
