/*
 * Starts xdg-open for a page and infers from the keyboard focus whether the user went there. Open
 * sets a deadline, and a loss of focus before it counts as going to the page.
 */
#include "standins/host/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/render/graphics.h"

namespace standins {
namespace {

constexpr std::chrono::seconds kLongestLaunch(15);

}  // namespace

Browser::Browser() {
  Graphics::KeyboardFocusChanged().Add(this, [this](bool focused) { OnKeyboardFocus(focused); });
}

bool Browser::Open(std::string address) {
  // waitpid gives 0 for a child that still runs, which stays listed. Ended ones are reaped here
  // and leave no zombies.
  std::erase_if(m_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

  // Standard output is kept for the return record.
  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  posix_spawn_file_actions_adddup2(&redirection, STDERR_FILENO, STDOUT_FILENO);
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t opener = 0;
  const int error = posix_spawnp(&opener, program.c_str(), &redirection, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&redirection);
  if (error != 0) {
    Log::Warning("Cannot run {}: {}", program, std::strerror(error));
    return false;
  }

  m_openers.push_back(opener);
  m_expectedUntil = std::chrono::steady_clock::now() + kLongestLaunch;
  return true;
}

void Browser::OnKeyboardFocus(bool focused) {
  // The deadline is used up by the first loss of focus. After Open at 0 s, a loss at 3 s shows the
  // page, but another at 8 s does not.
  m_showingPage = !focused && std::chrono::steady_clock::now() < std::exchange(m_expectedUntil, {});
}

}  // namespace standins
