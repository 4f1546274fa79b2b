// What the fuzz targets share.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/core/bytes.h"
#include "engine/core/log.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, condition);
  std::abort();
}

/// A promise of the reader that the input has broken. The fuzzer reports it as a crash.
#define FUZZ_CHECK(condition) ((condition) ? void() : ::fuzz::Fail(#condition, __FILE__, __LINE__))

/// Runs a reader. The errors that it promises for bad input end the run quietly; anything else is a fault.
template <class Read>
void Refused(Read&& read) {
  try {
    read();
  } catch (const engine::Error&) {
  }
}

/// What a reader logs about bad input is no news, and would slow the fuzzer down.
inline void Quiet() { engine::Log::SetPrintLevel(engine::LogLevel::Exception); }

inline engine::ByteView View(const uint8_t* data, size_t size) { return {data, size}; }
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
