// The game server's byte stream: cut into frames whole, and again as it arrives in pieces, which must agree.
#include "net/socket/frames.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

namespace {

struct Cut {
  std::vector<Bytes> payloads;
  int last = 0;  ///< What the last PushData gave.
};

Cut Take(net::DataPackDefault& frames, int pushed) {
  Cut cut{.last = pushed};
  while (auto payload = frames.GetData()) cut.payloads.push_back(std::move(*payload));
  return cut;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  // The first byte sets the size of the pieces.
  const size_t piece = data[0] % 32 + 1;
  const ByteView stream = fuzz::View(data + 1, size - 1);

  net::DataPackDefault whole;
  const Cut all = Take(whole, whole.PushData(stream));

  net::DataPackDefault pieces;
  Cut parts;
  for (size_t at = 0; at < stream.size(); at += piece) {
    Cut more = Take(pieces, pieces.PushData(stream.subspan(at, std::min(piece, stream.size() - at))));
    std::ranges::move(more.payloads, std::back_inserter(parts.payloads));
    parts.last = more.last;
  }
  FUZZ_CHECK(parts.payloads == all.payloads);
  FUZZ_CHECK(stream.empty() || (parts.last < 0) == (all.last < 0));

  const net::LogicDataPack head;
  for (const Bytes& payload : all.payloads) {
    fuzz::Refused([&] { head.UnPack(payload); });
    // What was cut out frames again as it came.
    net::DataPackDefault again;
    FUZZ_CHECK(again.PushData(whole.Pack(payload, false)) == 1);
    FUZZ_CHECK(again.GetData() == payload);
  }
  return 0;
}
