#include "platform/types.h"

#include "platform/database/sqlite_data_base.h"
#include "platform/files/file_operation.h"
#include "platform/files/lz4.h"
#include "platform/native/native_helper.h"
#include "platform/slot/slot_types.h"
#include "platform/web/http_request.h"
#include "platform/web/upload_system.h"

namespace platform {

void RegisterPlatformTypes() {
  RegisterNativeTypes();
  RegisterDatabaseTypes();
  RegisterFileTypes();
  Register<LZ4>("LZ4");
  RegisterHttpTypes();
  RegisterUploadTypes();
  slot::RegisterSlotTypes();
}

}  // namespace platform
