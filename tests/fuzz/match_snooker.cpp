// The messages that a live snooker table takes from the server; see match.h.
#include "tests/fuzz/match.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::LiveMatch match(fuzz::LiveMatch::kSnooker);
  match.Play({data, size});
  return 0;
}
