// Writing and reading a message record.
#include <benchmark/benchmark.h>

#include "net/records/msg_head.h"

namespace net {
namespace {

/// Laid out as the authentication request.
struct Authentication : MsgHeadDef {
  int32_t user = 1001, server = 7;
  std::string token = "0123456789abcdef0123456789abcdef", version = "V1.01";
  std::array<int8_t, 4> login{};
  int32_t agent = 300;
  std::array<int8_t, 4> kinds{};
  int32_t group = 0, roomCode = 123456;
  std::string rules = R"({"rounds":3,"seconds":30})";

  void Fields(auto& io) {
    MsgHeadDef::Fields(io);
    io(user, server, Fixed<32>(token), Fixed<12>(version), login, agent, kinds, group, roomCode, Fixed<128>(rules));
  }
};

void RecordRoundTrip(benchmark::State& state) {
  if (XConvert::GetObjectSize<Authentication>() != 212) state.SkipWithError("the record is not 212 bytes long");
  Authentication request;
  for (auto _ : state) {
    benchmark::DoNotOptimize(request);
    auto read = XConvert::ToObject<Authentication>(XConvert::ToByte(request));
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(RecordRoundTrip);

}  // namespace
}  // namespace net
