// Opens pages in the desktop's browser, and tells when the user has gone there.
#pragma once

#include <sys/types.h>

#include "standins/host/prelude.h"

namespace standins {

/// The user is at the page from when the window loses the keyboard, soon after Open, until it has it again.
class Browser : public Object {
 public:
  Browser();

  /// False when there is no browser to start.
  bool Open(std::string address);
  bool IsShowingPage() const { return m_showingPage; }

 private:
  void OnKeyboardFocus(bool focused);

  std::vector<pid_t> m_openers;  ///< Those that have not been seen to end.
  std::chrono::steady_clock::time_point m_expectedUntil;
  bool m_showingPage = false;
};

}  // namespace standins
