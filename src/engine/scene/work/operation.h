// Things that can be waited for.
#pragma once

#include <exception>

#include "engine/core/types/type.h"

namespace engine {

/// A routine that awaits one (by shared_ptr) asks it at once and then once a frame.
class Waitable : public Object {
 public:
  virtual bool keepWaiting() = 0;

  static void Describe(Type<Waitable>& type);
};

/// Work that ends once, in success or with an error. Owned by shared_ptr; main thread only.
class Operation : public Waitable {
 public:
  bool keepWaiting() final { return !m_done; }
  bool IsDone() const { return m_done; }
  bool Succeeded() const { return m_done && !m_error; }
  bool Failed() const { return GetError() != nullptr; }
  /// Null unless it failed.
  std::exception_ptr GetError() const;
  std::string ErrorText() const;
  /// From 0 to 1.
  virtual float Progress() const { return m_done ? 1 : 0; }
  /// What it gave, for scripts.
  virtual Value ResultValue() const { return {}; }

  /// Calls `done` when it has ended, and never inside this call.
  void Then(Owner owner, std::function<void()> done);

  static void Describe(Type<Operation>& type);

 protected:
  /// Only the first call counts.
  void Finish(std::exception_ptr error = nullptr);
  /// The error, if nobody has asked for it.
  std::exception_ptr UnseenError() const { return m_errorSeen ? nullptr : m_error; }

 private:
  Event<> m_finished;
  std::exception_ptr m_error;
  bool m_done = false;
  mutable bool m_errorSeen = false;
};

}  // namespace engine
