// Writing and reading a message record.
#include <benchmark/benchmark.h>

#include "framework/protocol/session_records.h"

namespace net {
namespace {

using framework::AuthenReqDef;

void RecordRoundTrip(benchmark::State& state) {
  // An error set before the loop keeps its body from running, so a record of another size is never
  // timed.
  if (XConvert::GetObjectSize<AuthenReqDef>() != 212) state.SkipWithError("the record is not 212 bytes long");
  AuthenReqDef request{.UserID = 1001,
                       .UserToken = "0123456789abcdef0123456789abcdef",
                       .VersionNum = "V1.01",
                       .RoomCode = 123456,
                       .RoomRules = R"({"rounds":3,"seconds":30})"};
  for (auto _ : state) {
    // Makes the compiler take the request as changed, so that it can't work out the bytes once for
    // all rounds.
    benchmark::DoNotOptimize(request);
    auto read = XConvert::ToObject<AuthenReqDef>(XConvert::ToByte(request));
    // Without a use of the result, the reading could be dropped.
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(RecordRoundTrip);

}  // namespace
}  // namespace net
