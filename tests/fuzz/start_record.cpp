// The host's start record, a JSON object. What reads writes back as JSON that reads to the same record.
#include "framework/host/host_records.h"
#include "framework/host/json_record.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using framework::OrbelUserLoginDataDef;
  fuzz::Refused([&] {
    const auto record = framework::ReadJsonRecord<OrbelUserLoginDataDef>(fuzz::Text(data, size));
    const std::string written = framework::WriteJsonRecord(record);
    FUZZ_CHECK(framework::WriteJsonRecord(framework::ReadJsonRecord<OrbelUserLoginDataDef>(written)) == written);
  });
  return 0;
}
