// Whole files read and written on a worker, for scripts that must not stall the frame.
#pragma once

#include "platform/prelude.h"

namespace platform {

/// The work starts with the object, and runs to its end whether or not anybody keeps it.
class FileOperation : public Operation {
 public:
  std::optional<std::string> err;  ///< Why it failed.

  static void Describe(Type<FileOperation>& type);

 protected:
  void End(const Operation& work);
};

class CoReadAllBytes : public FileOperation {
 public:
  explicit CoReadAllBytes(const std::string& path);
  Value ResultValue() const override { return ToValue(bytes); }

  std::optional<Bytes> bytes;

  static void Describe(Type<CoReadAllBytes>& type);
};

class CoWriteAllBytes : public FileOperation {
 public:
  CoWriteAllBytes(const std::string& path, Bytes bytes);
  /// Several writes of one buffer share it.
  CoWriteAllBytes(const std::string& path, std::shared_ptr<const Bytes> bytes);

  static void Describe(Type<CoWriteAllBytes>& type);
};

/// A load test: five writes of 40 MB at once.
class TestAsyncIO : public Component {
  void OnFirstFrame() override;
};

void RegisterFileTypes();

}  // namespace platform
